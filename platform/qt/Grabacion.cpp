/*
 * Collects pointers to the recorded primitives of one type, in the order they were drawn.
 */
#include "platform/qt/Grabacion.h"

std::vector<const Primitiva*> Grabacion::DeTipo(Primitiva::Tipo tipo) const
{
    std::vector<const Primitiva*> r;
    for (const Primitiva& p : lista)
        if (p.tipo == tipo)
            r.push_back(&p);
    return r;
}
