// "Pandeo" page of the sheet "Opciones de cálculo": the buckling length rule
// of each plane (none, sway, non-sway, a given beta) for every bar.
#pragma once

#include "platform/qt/PropertySheet.h"

class CPropertyPageOpcionesPandeo : public CPropertyPage {
public:
    CPropertyPageOpcionesPandeo();

    double BetaXY = 0.0;
    double BetaXZ = 0.0;
    int PandeoXY = 0;   // 0 not checked, 1 sway, 2 non-sway, 3 beta given
    int PandeoXZ = 0;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
};
