// Page "Escalas" of the drawing-options sheet: the scales of forces, moments
// and deformations, each with its unit and an "Automática" check box that
// disables its edit while the drawing computes the scale itself. The
// space-frame form numbers its unit texts 1224, 1225 and 1226.
#pragma once

#include "platform/qt/Controles.h"
#include "platform/qt/PropertySheet.h"

#include <string>

class CPropertyPageEscalas : public CPropertyPage {
public:
    explicit CPropertyPageEscalas(bool espacial = false);

    const bool Espacial;

    float Escala = 0;
    int AutoEscala = 0;
    std::string UnidadesEscala;
    float EscalaMomentos = 0;
    int AutoMomentos = 0;
    std::string UnidadesEscalaMomentos;
    float FactorDeformada = 0;
    int AutoDeformada = 0;
    std::string UnidadesFactor;

    CEdit EditEscala, EditEscalaMomentos, EditFactorDeformada;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnAutoDeformada();
    void OnAutoEscala();
    void OnAutoMomentos();
};
