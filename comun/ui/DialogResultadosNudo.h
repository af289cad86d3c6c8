// The read-only dialogs of a node's stored results for one load case:
// displacements (CDialogDeforNudo) and reactions (CDialogReacNudo), read from
// the case's result vectors through the node's equations. Where several
// rotations meet at a node, a number with a spin chooses which is shown.
// CDialogCargaPandeo shows the critical load factor of a load case.
// The space program derives its forms (three translations, three rotation
// kinds each with its own number and spin) through the hooks.
#pragma once

#include "platform/qt/ComboBox.h"
#include "platform/qt/Controles.h"
#include "platform/qt/Dialog.h"

#include <string>
#include <vector>

class Estructura;
class Hipotesis;
class Nudo;

// What both node dialogs share: the load-case and node choices, the reading
// of a value by equation and the rotation numbers.
class CDialogResultadosNudo : public CDialog {
public:
    ::Estructura* Estructura = nullptr;   // in
    ::Hipotesis* Hipotesis = nullptr;     // in: case to preselect; then the case shown
    ::Nudo* Nudo = nullptr;               // in: node to preselect; null the first
    int Modo = 0;                         // in: nonzero, with a Nudo, locks the node
    ::Nudo* NudoActual = nullptr;         // the node shown
    int Inicializado = 0;                 // the rotation numbers answer once it is 1
    CSpinButtonCtrl SpinGiro;             // the plane forms' one rotation spin
    CComboBox ComboNudo;
    CComboBox ComboHipotesis;

    bool OnInitDialog() override;
    void OnChangeNudo();
    // The rotation number of one kind (GX, GY or GZ) was changed.
    void OnChangeGiro(int direccion);

    // A rotation kind with its number edit and spin.
    struct CajaGiro {
        int Direccion;
        int IdNumero;
        int IdSpin;
    };

protected:
    explicit CDialogResultadosNudo(int idPlantilla);
    void DoDataExchange(CDataExchange* pDX) override;

    // The translations shown (plane: DX, DY) and the rotation kinds with
    // their boxes (plane: GZ with 1096 and spin 1098).
    virtual std::vector<int> Traslaciones() const;
    virtual std::vector<CajaGiro> CajasGiro() const;
    // The member that shows a direction's value and a rotation kind's number.
    virtual float& Valor(int direccion) = 0;
    virtual int& Numero(int direccion) = 0;
    // The case's value at an equation, with the guard message of its vector.
    virtual double LeeValor(const ::Hipotesis& hipotesis, int indice) const = 0;
    // Fills the node list (every node; the reactions one entry a support).
    virtual void RellenaNudos();

private:
    // The value of order 'orden' of a kind at the node shown: 0 when the
    // node has no such degree of freedom.
    double ValorDe(int direccion, int orden) const;
    bool EsTraslacion(int direccion) const;
    // The largest value of the load case over every node, translations and
    // rotations apart: what tells the solution's round-off from a value.
    void MideEscalas();
    double Escala[2] = {0.0, 0.0};
};

class CDialogDeforNudo : public CDialogResultadosNudo {
public:
    CDialogDeforNudo();

    float DespX = 0.0f, DespY = 0.0f, GiroZ = 0.0f;
    int NumeroGiro = 0;                   // order of the rotation shown

protected:
    explicit CDialogDeforNudo(int idPlantilla) : CDialogResultadosNudo(idPlantilla) {}
    void DoDataExchange(CDataExchange* pDX) override;
    float& Valor(int direccion) override;
    int& Numero(int direccion) override;
    double LeeValor(const ::Hipotesis& hipotesis, int indice) const override;
};

class CDialogReacNudo : public CDialogResultadosNudo {
public:
    CDialogReacNudo();

    float FY = 0.0f, FX = 0.0f, MZ = 0.0f;
    int NumeroGiro = 0;                   // order of the rotation shown

protected:
    explicit CDialogReacNudo(int idPlantilla) : CDialogResultadosNudo(idPlantilla) {}
    void DoDataExchange(CDataExchange* pDX) override;
    float& Valor(int direccion) override;
    int& Numero(int direccion) override;
    double LeeValor(const ::Hipotesis& hipotesis, int indice) const override;
    void RellenaNudos() override;
};

// The space forms: three translations (forces) and three rotation kinds
// (moments), each kind with its own order number and spin. Nodes are listed
// with their three coordinates.
class CDialogDeforNudo3D : public CDialogDeforNudo {
public:
    CDialogDeforNudo3D();

    float DespZ = 0.0f, GiroX = 0.0f, GiroY = 0.0f;
    int NumeroGiroX = 0, NumeroGiroY = 0, NumeroGiroZ = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    std::vector<int> Traslaciones() const override;
    std::vector<CajaGiro> CajasGiro() const override;
    float& Valor(int direccion) override;
    int& Numero(int direccion) override;
    void RellenaNudos() override;
};

class CDialogReacNudo3D : public CDialogReacNudo {
public:
    CDialogReacNudo3D();

    float FZ = 0.0f, MX = 0.0f, MY = 0.0f;
    int NumeroGiroX = 0, NumeroGiroY = 0, NumeroGiroZ = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    std::vector<int> Traslaciones() const override;
    std::vector<CajaGiro> CajasGiro() const override;
    float& Valor(int direccion) override;
    int& Numero(int direccion) override;
    void RellenaNudos() override;
};

// The critical load factor of the chosen load case (stability analysis).
class CDialogCargaPandeo : public CDialog {
public:
    CDialogCargaPandeo();

    ::Estructura* Estructura = nullptr;   // in
    ::Hipotesis* Hipotesis = nullptr;     // in: case to preselect; then the case shown
    CComboBox ComboHipotesis;
    float CargaCritica = 0.0f;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnChangeHipotesis();

protected:
    explicit CDialogCargaPandeo(int idPlantilla);
    void DoDataExchange(CDataExchange* pDX) override;
};
