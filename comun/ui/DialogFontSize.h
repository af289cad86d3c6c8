// "Tamaño de letra": the size of the view's text in model length units, with
// the name of the unit beside it.
#pragma once

#include "platform/qt/Dialog.h"

#include <string>

class CDialogFontSize : public CDialog {
public:
    explicit CDialogFontSize(CWnd* padre = nullptr);

    float TamanoLetra = 0;
    std::string Unidades;

    void DoDataExchange(CDataExchange* pDX) override;
};
