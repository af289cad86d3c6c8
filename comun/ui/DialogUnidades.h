// "Unidades": the length and force units of a new, empty model.
#pragma once

#include "platform/qt/ComboBox.h"
#include "platform/qt/Dialog.h"

class CDialogUnidades : public CDialog {
public:
    CDialogUnidades();

    int UnidadLongitud = 1;   // 0 mm, 1 cm, 2 m
    int UnidadFuerza = 1;     // 0 N, 1 kg, 2 Tm
    CComboBox ComboLongitud;
    CComboBox ComboFuerza;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;
};
