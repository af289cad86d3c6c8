// "Coeficientes beta de pandeo": an element's own buckling length factors and
// whether they replace the model's. OK refuses a factor not above 0 while the
// own factors are in use: it multiplies the buckling length.
#pragma once

#include "platform/qt/Dialog.h"

class CDialogBetaPandeo : public CDialog {
public:
    CDialogBetaPandeo();

    double BetaXY = 0.0;
    double BetaXZ = 0.0;
    int UsarBetaPropios = 0;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};
