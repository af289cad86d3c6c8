#include "platform/core/ErrorFatal.h"

#include "platform/core/Mensajes.h"

#include <cstdlib>

namespace {

void SaleDelPrograma(const std::string&) { std::exit(1); }

FatalExitHook hookActual = &SaleDelPrograma;

void LanzaFatalExit(const std::string& texto) { throw FatalExit(texto); }

}  // namespace

void ErrorFatal(const std::string& texto)
{
    // The end of the program does not wait for a command's messages.
    MuestraMensajesPendientes();
    GetMessageSink().Show(texto, MB_OK | MB_ICONERROR);
    hookActual(texto);
    std::exit(1);
}

FatalExitHook SetFatalExitHook(FatalExitHook hook)
{
    FatalExitHook anterior = hookActual;
    hookActual = hook ? hook : &SaleDelPrograma;
    return anterior;
}

FatalThrows::FatalThrows() : Anterior(SetFatalExitHook(&LanzaFatalExit)) {}

FatalThrows::~FatalThrows() { SetFatalExitHook(Anterior); }
