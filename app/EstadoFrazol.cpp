#include "app/EstadoFrazol.h"

#include "app/FrazolDoc.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"

#include <new>

int MAX_ESTADOS = 50;

EstadoFrazol::EstadoFrazol() = default;

EstadoFrazol::~EstadoFrazol() = default;

int EstadoFrazol::Captura(const std::string& texto, const CFrazolDoc& doc)
{
    Accion = texto;
    try {
        auto copia = std::make_unique<::Estructura>();
        copia->Biblioteca = doc.Biblioteca.get();
        CFrazolDoc::PonDefectosBarras(*copia);
        copia->Copia(*doc.Estructura);
        Estructura = std::move(copia);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    SiguienteNudo = doc.SiguienteNudo;
    SiguienteElemento = doc.SiguienteElemento;
    SiguienteHipotesis = doc.SiguienteHipotesis;
    Malla = doc.Malla;
    CalculoEstatico = doc.CalculoEstatico;
    CalculoEstabilidad = doc.CalculoEstabilidad;
    HipotesisActiva = nullptr;
    if (doc.HipotesisActiva)
        for (const auto& h : Estructura->ListaHipotesis)
            if (h->ID == doc.HipotesisActiva->ID)
                HipotesisActiva = h.get();
    return 1;
}
