/*
 * Records an undo snapshot through the base state; for a plane-frame document it also keeps the
 * grid spacing, and returns 0 when the base capture fails.
 */
#include "app/EstadoFrazol.h"

#include "app/FrazolDoc.h"

int EstadoFrazol::Captura(const std::string& texto, const CDocumentoEstructura& doc)
{
    if (!EstadoDocumento::Captura(texto, doc))
        return 0;
    if (const auto* plano = dynamic_cast<const CFrazolDoc*>(&doc))
        Malla = plano->Malla;
    return 1;
}
