// The load-case dialogs that create or change cases: "Crear hipótesis de
// cargas" (number, title, self weight), "Editar hipótesis de carga" (a new
// name and self weight for a case) and "Crear suma de hipótesis" (a new case
// as a weighted sum of existing ones). Any name is taken. The self
// weight is a signed direction code (Hipotesis::AnadirPesoPropio); the space
// program's forms (espacial) offer the Z directions too.
#pragma once

#include "platform/qt/ComboBox.h"
#include "platform/qt/Dialog.h"

#include <string>
#include <vector>

class Estructura;
class Hipotesis;

// An entry of a self-weight list: its text and its direction code.
struct OpcionPesoPropio {
    const char* Texto;
    int Codigo;
};

class CDialogCrearHipo : public CDialog {
public:
    explicit CDialogCrearHipo(bool espacial = false);

    const bool Espacial;

    std::string Titulo;     // in/out: proposed "Hipotesis %d"
    int Numero = 0;         // the new case's number (shown only)
    int PesoPropio = 0;     // in/out: self-weight direction code
    CComboBox ComboPesoPropio;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnChangePesoPropio();

    // The self-weight list of this form, in its order.
    std::vector<OpcionPesoPropio> OpcionesPesoPropio() const;
};

class CDialogEditarHipotesis : public CDialog {
public:
    explicit CDialogEditarHipotesis(bool espacial = false);

    const bool Espacial;

    ::Hipotesis* Hipotesis = nullptr;       // in: the active case; out: the case to change
    std::string NuevoNombre;                // out
    int PesoPropio = 0;                     // in/out: self-weight direction code
    ::Estructura* Estructura = nullptr;     // in
    CComboBox ComboHipotesis, ComboPesoPropio;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnChangeHipotesis();
    void OnChangePesoPropio();
    void RellenaPesoPropio();
    void OnOK() override;

    // The self-weight list of this form, in its order.
    std::vector<OpcionPesoPropio> OpcionesPesoPropio() const;
};

class CDialogCrearSumaHipotesis : public CDialog {
public:
    CDialogCrearSumaHipotesis();

    ::Estructura* Estructura = nullptr;       // in
    // out, parallel: term i is Terminos[i] times Factores[i].
    std::vector<::Hipotesis*> Terminos;
    std::vector<double> Factores;
    CListBox ListaComposicion;
    CComboBox ComboComponente;
    double Factor = 1.0;                      // factor of the next term
    std::string Nombre;                       // in/out: proposed "Hipotesis suma %d"

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnAnadir();
};
