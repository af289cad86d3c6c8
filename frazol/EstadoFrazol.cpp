/*
 * Records the shared undo step and, for a plane-frame document, its grid spacing; returns 0 when
 * the shared capture fails.
 */
#include "frazol/EstadoFrazol.h"

#include "frazol/FrazolDoc.h"

int EstadoFrazol::Captura(const std::string& texto, const CDocumentoEstructura& doc)
{
    if (!EstadoDocumento::Captura(texto, doc))
        return 0;
    if (const auto* plano = dynamic_cast<const CFrazolDoc*>(&doc))
        Malla = plano->Malla;
    return 1;
}
