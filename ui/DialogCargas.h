// The dialogs that put a load into a load case: a force at a node, an imposed
// displacement of a support, the loads on a bar (point force, distributed,
// thermal, shape error, prestress, point moment) and the prestress moment of
// a rotational spring. Each offers the load cases (starting on the active
// one) and the objects the load may act on, and returns the choice and the
// values; none changes the model. The bar dialogs share the case and bar
// lists; a form for another program overrides which elements are offered and
// the value checks.
#pragma once

#include "platform/qt/ComboBox.h"
#include "platform/qt/Controles.h"
#include "platform/qt/Dialog.h"

#include <string>

class Elemento;
class Estructura;
class Hipotesis;
class Ligadura;
class Nudo;

// The load-case list every load dialog has.
class CDialogCarga : public CDialog {
public:
    ::Estructura* Estructura = nullptr;   // in
    ::Hipotesis* Hipotesis = nullptr;     // in: the case preselected; out: the one chosen
    int Modo = 0;                         // in: 1 locks the object list on the preselected object
    CComboBox ComboHipotesis;

protected:
    explicit CDialogCarga(int idPlantilla);
    void DoDataExchange(CDataExchange* pDX) override;
    void RellenaHipotesis();
    ::Hipotesis* HipotesisElegida() const;
};

// What the dialogs of a load on an element share: the element list, filtered
// by kind, and the checks at OK.
class CDialogCargaElemento : public CDialogCarga {
public:
    ::Elemento* ElementoSeleccionado = nullptr;   // in: preselected; null when none
    ::Elemento* Elemento = nullptr;               // out: the chosen one
    CComboBox ComboBarra;

    // Whether the dialog offers the element: the document refuses a context
    // command on an element of another kind.
    virtual bool Ofrece(const ::Elemento& e) const;

    bool OnInitDialog() override;
    void OnOK() override;

protected:
    CDialogCargaElemento(int idPlantilla, std::string mensajeFalta);
    void DoDataExchange(CDataExchange* pDX) override;
    ::Elemento* ElementoElegido() const;
    // "En el centro": ticked, the distance becomes half the chosen bar's
    // length and its edit is locked; unticked, the edit is free again.
    // Without a chosen bar, sinBarra is shown and nothing changes.
    void PonEnCentro(float& distancia, const char* sinBarra);
    // Further checks at OK after the case and the element; false keeps it open.
    virtual bool CompruebaValores() { return true; }

private:
    std::string MensajeFalta;
};

// Neither a rotational spring nor a beam on elastic foundation.
bool EsBarraSinFundacion(const Elemento& e);

class CDialogCrearFuerzaNodal : public CDialogCarga {
public:
    CDialogCrearFuerzaNodal();

    ::Nudo* NudoSeleccionado = nullptr;   // in
    ::Nudo* Nudo = nullptr;               // out
    float FX = 0.0f, FY = 0.0f, MZ = 0.0f;
    int NumeroGiro = 0;                   // order of the rotation that takes MZ; -1 when the node has none
    CComboBox ComboNudo;
    CSpinButtonCtrl SpinGiro;

    bool OnInitDialog() override;
    void OnChangeNudo();
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

class CDialogCrearDeformacion : public CDialogCarga {
public:
    CDialogCrearDeformacion();

    ::Ligadura* Ligadura = nullptr;   // in: preselected; out: chosen
    float Valor = 0.0f;
    int Direccion = -1;               // 0 DX, 1 DY, 2 GZ
    int NumeroGiro = 0;               // shown only: the support's own rotation order
    CComboBox ComboLigadura;

    bool OnInitDialog() override;
    void OnChangeLigadura();
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

// Point force and distributed force: a direction among the local and global
// axes. Direccion takes the DireccionCarga code of Ejes at OK.
class CDialogCargaConDireccion : public CDialogCargaElemento {
public:
    int Ejes = -1;        // 0 X local, 1 Y local, 2 X general, 3 Y general
    int Direccion = 0;    // out

protected:
    using CDialogCargaElemento::CDialogCargaElemento;
    void DoDataExchange(CDataExchange* pDX) override;
    bool CompruebaValores() override;
};

class CDialogCrearFuerzaPuntual : public CDialogCargaConDireccion {
public:
    CDialogCrearFuerzaPuntual();

    float Fuerza = 0.0f, Distancia = 0.0f;

    bool OnInitDialog() override;
    void OnEnCentro();
    void OnChangeBarra();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

class CDialogCrearFuerzaDist : public CDialogCargaConDireccion {
public:
    CDialogCrearFuerzaDist();

    float Q1 = 0.0f, Q2 = 0.0f;
    int CargaUniforme = 0;

    bool Ofrece(const ::Elemento& e) const override;
    bool OnInitDialog() override;
    void OnCargaUniforme();
    void OnChangeQ1();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

class CDialogCrearFuerzaTerm : public CDialogCargaElemento {
public:
    CDialogCrearFuerzaTerm();

    float GradienteY = 0.0f, Media = 0.0f;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

// Six end values in the bar's local axes; the rotation fields follow the
// bar's kind. The prestress dialog runs the same code on its own template.
class CDialogCrearFuerzaError : public CDialogCargaElemento {
public:
    CDialogCrearFuerzaError();

    float X1 = 0.0f, Y1 = 0.0f, GiroZ1 = 0.0f, X2 = 0.0f, Y2 = 0.0f, GiroZ2 = 0.0f;

    bool OnInitDialog() override;
    void OnChangeBarra();

protected:
    explicit CDialogCrearFuerzaError(int idPlantilla);
    void DoDataExchange(CDataExchange* pDX) override;
};

class CDialogCrearFuerzaPret : public CDialogCrearFuerzaError {
public:
    CDialogCrearFuerzaPret();
};

class CDialogCrearMomentoBarra : public CDialogCargaElemento {
public:
    CDialogCrearMomentoBarra();

    float Momento = 0.0f, Distancia = 0.0f;

    bool OnInitDialog() override;
    void OnEnCentro();
    void OnChangeBarra();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

class CDialogCrearMomentoPretResorteGZ : public CDialogCargaElemento {
public:
    CDialogCrearMomentoPretResorteGZ();

    float Momento1 = 0.0f, Momento2 = 0.0f;

    bool Ofrece(const ::Elemento& e) const override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
