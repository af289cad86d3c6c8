#include "platform/core/ErrorFatal.h"

#include "platform/core/Mensajes.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

// The program ends where it stands, windows open and a command half done:
// running the destructors of static objects then would tear down what live
// objects still use. The written output is flushed; nothing else runs.
[[noreturn]] void Termina()
{
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(1);
}

void SaleDelPrograma(const std::string&) { Termina(); }

FatalExitHook hookActual = &SaleDelPrograma;

void LanzaFatalExit(const std::string& texto) { throw FatalExit(texto); }

}  // namespace

void ErrorFatal(const std::string& texto)
{
    // The end of the program does not wait for a command's messages.
    MuestraMensajesPendientes();
    GetMessageSink().Show(texto, MB_OK | MB_ICONERROR);
    hookActual(texto);
    Termina();
}

FatalExitHook SetFatalExitHook(FatalExitHook hook)
{
    FatalExitHook anterior = hookActual;
    hookActual = hook ? hook : &SaleDelPrograma;
    return anterior;
}

FatalThrows::FatalThrows() : Anterior(SetFatalExitHook(&LanzaFatalExit)) {}

FatalThrows::~FatalThrows() { SetFatalExitHook(Anterior); }
