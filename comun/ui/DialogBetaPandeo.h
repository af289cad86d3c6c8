// "Coeficientes beta de pandeo": an element's own buckling length factors and
// whether they replace the model's. Any number is taken: a factor of 0 gives
// no buckling length, and a negative one the length of its absolute value.
#pragma once

#include "platform/qt/Dialog.h"

class CDialogBetaPandeo : public CDialog {
public:
    CDialogBetaPandeo();

    double BetaXY = 0.0;
    double BetaXZ = 0.0;
    int UsarBetaPropios = 0;

    void DoDataExchange(CDataExchange* pDX) override;
};
