// "General" page of the sheet "Opciones de cálculo": points per element,
// pivot tolerance, tolerance and iteration limit of the stability analysis.
// The space-frame form numbers the pivot tolerance 1206.
#pragma once

#include "platform/qt/Controles.h"
#include "platform/qt/PropertySheet.h"

class CPropertyPageOpcionesCalculo : public CPropertyPage {
public:
    explicit CPropertyPageOpcionesCalculo(bool espacial = false);

    const bool Espacial;

    int PuntosEsfuerzos = 0;
    int PuntosDeformada = 0;
    float TolerEstabilidad = 0.0f;
    float TolerPivot = 0.0f;
    int MaxIteraciones = 0;
    CSpinButtonCtrl SpinEsfuerzos;
    CSpinButtonCtrl SpinDeformada;
    CSpinButtonCtrl SpinIteraciones;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
};
