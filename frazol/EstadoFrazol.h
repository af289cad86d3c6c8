// One step of the plane-frame program's undo history: the shared step and
// the grid spacing.
#pragma once

#include "comun/app/EstadoDocumento.h"

class EstadoFrazol : public EstadoDocumento {
public:
    int Captura(const std::string& texto, const CDocumentoEstructura& doc) override;

    float Malla = 100.0f;
};
