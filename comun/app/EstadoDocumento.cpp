/*
 * Fills one undo step from the live document: it deep-copies the model, then the counters and
 * calculation flags, and re-points the active hypothesis into the copy.
 */
#include "comun/app/EstadoDocumento.h"

#include "comun/app/DocumentoEstructura.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"

#include <new>

int MAX_ESTADOS = 50;

EstadoDocumento::EstadoDocumento() = default;

EstadoDocumento::~EstadoDocumento() = default;

int EstadoDocumento::Captura(const std::string& texto, const CDocumentoEstructura& doc)
{
    Accion = texto;
    try {
        // The new model is built completely before it replaces Estructura, so a bad_alloc returns
        // 0 and leaves the step's previous model and values as they were; only Accion has already
        // changed.
        auto copia = std::make_unique<::Estructura>();
        copia->Biblioteca = doc.Biblioteca.get();
        // The library link and the bar defaults go onto the empty model first, and Copia then
        // fills it from the document's model.
        CDocumentoEstructura::PonDefectosBarras(*copia);
        copia->Copia(*doc.Estructura);
        Estructura = std::move(copia);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    SiguienteNudo = doc.SiguienteNudo;
    SiguienteElemento = doc.SiguienteElemento;
    SiguienteHipotesis = doc.SiguienteHipotesis;
    CalculoEstatico = doc.CalculoEstatico;
    CalculoEstabilidad = doc.CalculoEstabilidad;
    HipotesisActiva = nullptr;
    // The match is by ID, so the step points at its own copy of the hypothesis and not the
    // document's. With no match the pointer stays null.
    if (doc.HipotesisActiva)
        for (const auto& h : Estructura->ListaHipotesis)
            if (h->ID == doc.HipotesisActiva->ID)
                HipotesisActiva = h.get();
    return 1;
}
