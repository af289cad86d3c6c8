// The single way the programs end on an unrecoverable error (exhausted memory,
// an impossible size, an internal inconsistency): the message, then exit code 1.
// Tests replace the last step so that the error can be asserted.
#pragma once

#include <stdexcept>
#include <string>

// Shows texto in an OK box with the error icon, then ends the program.
[[noreturn]] void ErrorFatal(const std::string& texto);

// The step that ends the program; by default the output is flushed and the
// process ends with 1 at once (no exit handlers, no static destructors). A
// replacement must not return (tests throw); if it does, the program still
// ends the same way.
using FatalExitHook = void (*)(const std::string& texto);
FatalExitHook SetFatalExitHook(FatalExitHook hook);

// What the test hook throws in place of ending the program.
class FatalExit : public std::runtime_error {
public:
    explicit FatalExit(const std::string& texto) : std::runtime_error(texto) {}
};

// For tests: while alive, a fatal error throws FatalExit instead of exiting.
class FatalThrows {
public:
    FatalThrows();
    ~FatalThrows();
    FatalThrows(const FatalThrows&) = delete;
    FatalThrows& operator=(const FatalThrows&) = delete;

private:
    FatalExitHook Anterior;
};
