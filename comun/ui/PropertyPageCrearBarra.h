// "General" page of the sheet "Crear barra": the ends of the new bar, their
// fixity and rotation numbers, shear energy, elastic foundation and the
// element's own buckling factors. It only collects values: the document
// builds the element from them after OK.
#pragma once

#include "platform/qt/Controles.h"
#include "comun/ui/PropertyPageBarra.h"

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

// The space program's "General" page of "Crear viga empotrada" and "Crear
// barra articulada": the ends, three rotation numbers at each end, the local
// axes by an angle about the bar or by an auxiliary point, shear energy and
// the buckling factors. The command decides the kind of element; a pinned
// bar (BarraArticulada 1) takes its ends only.
class CPropertyPageCrearBarra3D : public CPropertyPageBarra {
public:
    CPropertyPageCrearBarra3D();

    int BarraArticulada = 0;     // in: 1 for a pin-jointed bar
    double Angulo = 0.0;         // local axes turned about the bar axis
    int Numero = 0;              // the number the element will get, shown only
    double PuntoAuxiliar[3] = {};
    int NumeroGiroX1 = 0;        // rotation numbers about X, Y, Z at each end
    int NumeroGiroX2 = 0;
    int NumeroGiroY1 = 0;
    int NumeroGiroY2 = 0;
    int NumeroGiroZ1 = 0;
    int NumeroGiroZ2 = 0;
    int EnergiaCortante = 0;
    int Orientacion = -1;        // 0 by the angle, 1 by the auxiliary point
    CComboBox ComboNudo1;
    CComboBox ComboNudo2;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnAngulo();
    void OnPuntoAuxiliar();
    // Leaving the page or OK: refuses rotation numbers the nodes cannot take.
    bool OnKillActive() override;
    // OK of the sheet: reads the fields and refuses a missing end, one node
    // twice, coincident nodes and a beam whose profile lacks an inertia.
    bool OnApply() override;
    void OnOK() override;

private:
    void LeeNudos();
};
