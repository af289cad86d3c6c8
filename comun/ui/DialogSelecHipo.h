// "Seleccionar hipótesis": chooses the active load case among the model's.
#pragma once

#include "platform/qt/ComboBox.h"
#include "platform/qt/Dialog.h"

class Estructura;
class Hipotesis;

class CDialogSelecHipo : public CDialog {
public:
    CDialogSelecHipo();

    ::Estructura* Estructura = nullptr;   // in
    ::Hipotesis* Hipotesis = nullptr;     // in: the active case; out: the chosen one
    CComboBox ComboHipotesis;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;
};
