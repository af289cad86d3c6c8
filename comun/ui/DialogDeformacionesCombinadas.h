// Deflections combined over the load combinations, without partial factors
// (a nonzero group factor counts as 1 while the model's UsaCoeficientesGrupo
// is 0): "Deformaciones combinadas" shows the pessimal lateral deflection of a
// bar under one combination with the table of the cases that make it, and
// "Deformaciones máximas en los nudos" the two extreme combined displacements
// of a node in one direction. Both read the combinations the document made
// for them and change nothing. The space program derives its forms: the
// listed bars, the deflection searched (the worse lateral direction), the
// global components and the node texts and directions are virtual.
#pragma once

#include "platform/qt/ComboBox.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/ListCtrl.h"

#include <string>
#include <vector>

class Estructura;
class Elemento;
class Nudo;
class CombinacionHipotesis;

class CDialogDeformacionesCombinadas : public CDialog {
public:
    CDialogDeformacionesCombinadas();

    CComboBox ComboBarra;
    CComboBox ComboCombinacion;
    CListCtrl Lista;
    ::Estructura* Estructura = nullptr;   // in
    ::Elemento* Elemento = nullptr;       // in: the bar to preselect
    int Modo = 0;                         // in: nonzero locks a preselected bar
    std::string Axial, Lateral, Horizontal, Vertical, Posicion;
    int CombinacionPesima = -1;           // of the selected bar over every combination
    std::string TextoPesima;

    bool OnInitDialog() override;
    void OnChangeBarra();
    void OnChangeCombinacion();
    void OnBuscarPesima();
    void MuestraCombinacion();

    // A bar's pessimal combined deflection: the local vector (axial, the two
    // lateral ones), the lateral direction it was found in (2 local Y, 3
    // local Z), the deflection point, the combination index and the mode.
    struct Deformacion {
        double Local[3] = {0.0, 0.0, 0.0};
        int Direccion = 2;
        int Punto = 0;
        int Combinacion = -1;
        int Modo = 1;
    };

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The bars the dialog offers: every element but the plane springs.
    virtual bool Listada(const ::Elemento& elemento) const;
    // The search over the bar's deflection points for one combination (all
    // when comb is null): the plane form looks in local Y.
    virtual Deformacion Calcula(::Elemento* barra, const CombinacionHipotesis* comb);
    // The texts of the value boxes from a result; false, with the boxes
    // blank, when a value to show (local or global) is not finite.
    virtual bool PonValores(::Elemento* barra, const Deformacion& d);
    // The pessimal combination of the selected bar, stored and, when found,
    // selected and shown.
    void BuscaPesima();
    ::Elemento* BarraElegida() const;
    // x along the bar of a deflection point (0 with a single point).
    static double Abscisa(const ::Elemento& barra, int punto);
};

class CDialogDeformacionesMinMax : public CDialog {
public:
    CDialogDeformacionesMinMax();

    ::Estructura* Estructura = nullptr;   // in
    CComboBox ComboNudo;
    CComboBox ComboDireccion;
    std::string ValorMaximo, ValorMinimo;
    int CombinacionMaximo = 0, CombinacionMinimo = 0;
    std::string ModoMaximo, ModoMinimo;

    bool OnInitDialog() override;
    void OnChangeNudo();
    void MuestraMaxMin();
    void OnBuscarMaximo();

    // The extremes of a node's combined displacement in one direction.
    struct Extremos {
        double Maximo = 0.0, Minimo = 0.0;
        int CombMax = 0, CombMin = 0;
        int ModoMax = 1, ModoMin = 1;
    };
    // A node no element reaches in that direction has no equation there: its
    // displacement is 0 in every combination, found without asking the cases.
    Extremos Calcula(const Nudo& nudo, int direccion) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    virtual std::string TextoNudo(const Nudo& nudo) const;
    // The directions offered: texts, item data their DireccionGDL.
    virtual std::vector<std::string> Direcciones() const;
};

// The space form of "Deformaciones combinadas": the bars and beams of a space
// frame, the worse of the two lateral directions (local Y unless local Z is
// at least as large) with the full combined deflection vector in local and
// global axes. The base's Axial, Lateral, Horizontal and Vertical hold the
// local X and Y and the global X and Y components.
class CDialogDeformacionesCombinadasEspacio : public CDialogDeformacionesCombinadas {
public:
    std::string LocalZ, GeneralZ;
    std::string TextoDireccion;   // "Y local" or "Z local"

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool Listada(const ::Elemento& elemento) const override;
    Deformacion Calcula(::Elemento* barra, const CombinacionHipotesis* comb) override;
    bool PonValores(::Elemento* barra, const Deformacion& d) override;
};

// The space form of "Deformaciones máximas en los nudos": the space node texts
// and the third direction, Z.
class CDialogDeformacionesMinMaxEspacio : public CDialogDeformacionesMinMax {
protected:
    std::string TextoNudo(const Nudo& nudo) const override;
    std::vector<std::string> Direcciones() const override;
};
