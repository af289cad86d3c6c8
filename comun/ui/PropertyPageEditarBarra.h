// "General" page of the sheet "Editar barra": chooses the element and shows
// its ends, rotation numbers, shear energy, foundation and buckling factors;
// it keeps the sheet's profile and material pages on the element's values.
// The document writes the page into the element with AplicaDatosElemento.
#pragma once

#include "platform/qt/Controles.h"
#include "comun/ui/PropertyPageBarra.h"

#include <string>

class Elemento;
class CPropertyPageMaterial;

class CPropertyPageEditarBarra : public CPropertyPageBarra {
public:
    CPropertyPageEditarBarra();

    ::Elemento* Elemento = nullptr;   // in: preselected; out: the element chosen
    int Modo = 0;                     // 1: the element is fixed
    CPropertyPageMaterial* PaginaMaterial = nullptr;   // in: the sheet's material page
    int EnergiaCortante = 0;
    int NumeroGiro1 = 0;
    int NumeroGiro2 = 0;
    float CoefBalasto = 0.0f;
    std::string TipoExtremo1;         // "Articulada" or "Empotrada"
    std::string TipoExtremo2;
    CComboBox ComboElemento;
    CComboBox ComboNudo1;
    CComboBox ComboNudo2;
    CSpinButtonCtrl SpinGiro1;
    CSpinButtonCtrl SpinGiro2;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnChangeElemento();
    // Leaving the page or OK: refuses rotation numbers the nodes cannot take
    // and a negative foundation modulus.
    bool OnKillActive() override;
    // OK of the sheet: reads the fields and refuses one node twice, coincident
    // nodes and a beam without bending inertia.
    bool OnApply() override;
    void OnOK() override;
    // After the sheet's OK: the page's values into the chosen element.
    void AplicaDatosElemento();
    // The chosen ends and rotation numbers alone, into e (the chosen element
    // or a copy of it, to see what the change would do to the nodes).
    void AplicaExtremos(::Elemento& e) const;

private:
    float BalastoMostrado = 0.0f;     // the modulus the page showed
    ::Elemento* ElementoElegido() const;
    void Lee();
};

// The space program's "General" page of "Editar barra": chooses the element
// (springs left out) and shows its ends, the three rotation numbers at each
// end, its local axes (angle or auxiliary point), shear energy and buckling
// factors; a pinned bar shows its ends only. AplicaDatosElemento writes it
// into the element after the sheet's OK.
class CPropertyPageEditarBarra3D : public CPropertyPageBarra {
public:
    CPropertyPageEditarBarra3D();

    ::Elemento* Elemento = nullptr;   // in: preselected; out: the element chosen
    int Modo = 0;                     // 1: the element is fixed
    CPropertyPageMaterial* PaginaMaterial = nullptr;   // in: the sheet's material page
    int NumeroGiroX1 = 0;
    int NumeroGiroX2 = 0;
    int NumeroGiroY1 = 0;
    int NumeroGiroY2 = 0;
    int NumeroGiroZ1 = 0;
    int NumeroGiroZ2 = 0;
    int Orientacion = -1;             // 0 by the angle, 1 by the auxiliary point
    double Angulo = 0.0;
    double PuntoAuxiliar[3] = {};
    int EnergiaCortante = 0;
    std::string TipoExtremo1;         // "Articulada" or "Empotrada"
    std::string TipoExtremo2;
    CComboBox ComboElemento;
    CComboBox ComboNudo1;
    CComboBox ComboNudo2;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnChangeElemento();
    void OnAngulo();
    void OnPuntoAuxiliar();
    // Orientation, shear energy and rotation numbers together.
    void HabilitaControles(bool habilitar);
    // Leaving the page or OK: refuses rotation numbers the nodes cannot take.
    bool OnKillActive() override;
    // OK of the sheet: reads the fields and refuses a missing end, one node
    // twice, coincident nodes and a beam whose profile lacks an inertia.
    bool OnApply() override;
    void OnOK() override;
    // After the sheet's OK: the page's values into the chosen element.
    void AplicaDatosElemento();

private:
    ::Elemento* ElementoElegido() const;
    void Lee();
};
