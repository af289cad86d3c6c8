// One step of the undo history: a deep copy of the model, without results,
// and the document values that go with it. The plane-frame program's step
// (EstadoFrazol) adds the grid spacing.
#pragma once

#include <memory>
#include <string>

class CDocumentoEstructura;
class Estructura;
class Hipotesis;

// Capacity of the undo history (50 unless the initialisation file says
// otherwise; a value below 1 counts as 50).
extern int MAX_ESTADOS;

class EstadoDocumento {
public:
    EstadoDocumento();
    virtual ~EstadoDocumento();
    EstadoDocumento(const EstadoDocumento&) = delete;
    EstadoDocumento& operator=(const EstadoDocumento&) = delete;

    // Copies the document's model and values under the action text; 0 when
    // the copy cannot be made.
    virtual int Captura(const std::string& texto, const CDocumentoEstructura& doc);

    std::string Accion;
    std::unique_ptr<::Estructura> Estructura;
    int SiguienteNudo = 1;
    int SiguienteElemento = 1;
    int SiguienteHipotesis = 1;
    int CalculoEstatico = 0;
    int CalculoEstabilidad = 0;
    Hipotesis* HipotesisActiva = nullptr;   // inside the copy
};
