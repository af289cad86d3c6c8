// Page "General" of the drawing-options sheet: the world window, the zoom
// step, the support grid, whether a mouse tool is kept, the two line widths.
// The sheet's owner fills the members before showing it and reads them after
// OK. The space-frame form has no support grid and numbers its line widths
// 1191 and 1192.
#pragma once

#include "platform/qt/PropertySheet.h"

class CPropertyPageOpcionesDibujo : public CPropertyPage {
public:
    explicit CPropertyPageOpcionesDibujo(bool espacial = false);

    const bool Espacial;

    float FactorZoom = 0;
    float XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    float TamanoMallaApoyo = 0;   // plane form only
    int MantenerHerramienta = 0;
    float GrosorEstructura = 0;
    float GrosorDeformada = 0;

    void DoDataExchange(CDataExchange* pDX) override;
};
