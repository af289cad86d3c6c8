// The dialogs that put a load into a load case: a force at a node, an imposed
// displacement of a support, the loads on a bar (point force, distributed,
// thermal, shape error, prestress, point moment) and the prestress moment of
// a rotational spring. Each offers the load cases (starting on the active
// one) and the objects the load may act on, and returns the choice and the
// values; none changes the model. The bar dialogs share the case and bar
// lists; a form for another program overrides which elements are offered and
// the value checks. The space-frame forms (espacial) have three force and
// three moment components, six directions and twelve end values, on the same
// templates of the space program's resources.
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
    const bool Espacial;                  // the space-frame form

protected:
    explicit CDialogCarga(int idPlantilla, bool espacial = false);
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
    CDialogCargaElemento(int idPlantilla, std::string mensajeFalta, bool espacial = false);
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
// A rotational spring about X, Y or Z.
bool EsResorteGiro(const Elemento& e);

class CDialogCrearFuerzaNodal : public CDialogCarga {
public:
    explicit CDialogCrearFuerzaNodal(bool espacial = false);

    ::Nudo* NudoSeleccionado = nullptr;   // in
    ::Nudo* Nudo = nullptr;               // out
    float FX = 0.0f, FY = 0.0f, MZ = 0.0f;
    int NumeroGiro = 0;                   // order of the rotation that takes MZ; -1 when the node has none
    // The space form: the Z force, the X and Y moments and the order of the
    // rotation about each axis that takes its moment (-1: the node has none).
    float FZ = 0.0f, MX = 0.0f, MY = 0.0f;
    int NumeroGiroX = 0, NumeroGiroY = 0, NumeroGiroZ = 0;
    CComboBox ComboNudo;
    CSpinButtonCtrl SpinGiro;             // plane form; the space form's about Z
    CSpinButtonCtrl SpinGiroX, SpinGiroY;

    bool OnInitDialog() override;
    void OnChangeNudo();
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

class CDialogCrearDeformacion : public CDialogCarga {
public:
    explicit CDialogCrearDeformacion(bool espacial = false);

    ::Ligadura* Ligadura = nullptr;   // in: preselected; out: chosen
    float Valor = 0.0f;
    int Direccion = -1;               // plane: 0 DX, 1 DY, 2 GZ; space: the DireccionGDL kind
    int NumeroGiro = 0;               // shown only: the support's own rotation order
    int NumeroGiroX = 0, NumeroGiroY = 0, NumeroGiroZ = 0;   // space form, shown only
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
    // Plane: 0 X local, 1 Y local, 2 X general, 3 Y general; space: 0 .. 5
    // for X, Y, Z local, X, Y, Z general.
    int Ejes = -1;
    int Direccion = 0;    // out

protected:
    using CDialogCargaElemento::CDialogCargaElemento;
    void DoDataExchange(CDataExchange* pDX) override;
    bool CompruebaValores() override;
};

class CDialogCrearFuerzaPuntual : public CDialogCargaConDireccion {
public:
    explicit CDialogCrearFuerzaPuntual(bool espacial = false);

    float Fuerza = 0.0f, Distancia = 0.0f;
    int EnCentro = 0;     // space form: "En el centro de la viga", exchanged with its box

    bool Ofrece(const ::Elemento& e) const override;
    bool OnInitDialog() override;
    void OnEnCentro();
    void OnChangeBarra();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

class CDialogCrearFuerzaDist : public CDialogCargaConDireccion {
public:
    explicit CDialogCrearFuerzaDist(bool espacial = false);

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
    explicit CDialogCrearFuerzaTerm(bool espacial = false);

    float GradienteY = 0.0f, Media = 0.0f;
    float GradienteZ = 0.0f;   // space form

    bool Ofrece(const ::Elemento& e) const override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

// Six end values in the bar's local axes; the rotation fields follow the
// bar's kind. The prestress dialog runs the same code on its own template.
// The space form has twelve values (displacements or forces, then rotations
// or moments, at each end), every field open whatever the element.
class CDialogCrearFuerzaError : public CDialogCargaElemento {
public:
    explicit CDialogCrearFuerzaError(bool espacial = false);

    float X1 = 0.0f, Y1 = 0.0f, GiroZ1 = 0.0f, X2 = 0.0f, Y2 = 0.0f, GiroZ2 = 0.0f;
    float Z1 = 0.0f, Z2 = 0.0f, GiroX1 = 0.0f, GiroX2 = 0.0f, GiroY1 = 0.0f, GiroY2 = 0.0f;   // space form

    bool Ofrece(const ::Elemento& e) const override;
    bool OnInitDialog() override;
    void OnChangeBarra();

protected:
    CDialogCrearFuerzaError(int idPlantilla, bool espacial);
    void DoDataExchange(CDataExchange* pDX) override;
};

class CDialogCrearFuerzaPret : public CDialogCrearFuerzaError {
public:
    explicit CDialogCrearFuerzaPret(bool espacial = false);

    bool Ofrece(const ::Elemento& e) const override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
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

// The space program's prestress moment of a rotational spring about X, Y or
// Z: the moments at its two rotations.
class CDialogCrearMomentoMuelle : public CDialogCargaElemento {
public:
    CDialogCrearMomentoMuelle();

    float Momento1 = 0.0f, Momento2 = 0.0f;

    bool Ofrece(const ::Elemento& e) const override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
