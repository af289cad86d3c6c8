// "General" page of the sheet "Crear barra": the ends of the new bar, their
// fixity and rotation numbers, shear energy, elastic foundation and the
// element's own buckling factors. It only collects values: the document
// builds the element from them after OK.
#pragma once

#include "platform/qt/Controles.h"
#include "ui/PropertyPageBarra.h"

class CPropertyPageCrearBarra : public CPropertyPageBarra {
public:
    CPropertyPageCrearBarra();

    CButton CasillaEnergiaCortante;
    CButton CasillaFundacion;
    CComboBox ComboNudo1;
    CComboBox ComboNudo2;
    CEdit EditCoefBalasto;
    CSpinButtonCtrl SpinGiro1;
    CSpinButtonCtrl SpinGiro2;
    int NumeroGiro1 = 0;     // rotation of node 1 the element uses (fixed end)
    int NumeroGiro2 = 0;
    int Numero = 0;          // the number the element will get, shown only
    int Extremo1 = -1;       // 0 articulated, 1 fixed
    int Extremo2 = -1;
    int FundacionElastica = 0;
    float CoefBalasto = 0.0f;
    int EnergiaCortante = 0;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnArticulada1();
    void OnArticulada2();
    void OnEmpotrada1();
    void OnEmpotrada2();
    void OnFundacionElastica();
    void OnEnergiaCortante();
    // Leaving the page or OK: refuses rotation numbers the nodes cannot take
    // and a negative foundation modulus.
    bool OnKillActive() override;
    // OK of the sheet: reads the fields and refuses one node twice, coincident
    // nodes and a beam without bending inertia.
    bool OnApply() override;
    void OnOK() override;

private:
    void LeeNudos();
};
