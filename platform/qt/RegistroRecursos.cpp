/*
 * One file-level pointer holds the registered resources; SetRecursos swaps it and GetRecursos
 * reads it.
 */
#include "platform/qt/RegistroRecursos.h"

namespace {
const Recursos* Actuales = nullptr;
}

const Recursos* SetRecursos(const Recursos* recursos)
{
    const Recursos* anteriores = Actuales;
    Actuales = recursos;
    return anteriores;
}

const Recursos* GetRecursos()
{
    return Actuales;
}
