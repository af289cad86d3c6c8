// Page "General" of the drawing-options sheet: the world window, the zoom
// step, the support grid, whether a mouse tool is kept, the two line widths.
// The sheet's owner fills the members before showing it and reads them after OK.
#pragma once

#include "platform/qt/PropertySheet.h"

class CPropertyPageOpcionesDibujo : public CPropertyPage {
public:
    CPropertyPageOpcionesDibujo();

    float FactorZoom = 0;
    float XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    float TamanoMallaApoyo = 0;
    int MantenerHerramienta = 0;
    float GrosorEstructura = 0;
    float GrosorDeformada = 0;

    void DoDataExchange(CDataExchange* pDX) override;
};
