// "Dimensionar nuevos perfiles para las barras": designs every listed bar
// with the model's routine (Estructura::DimensionaPerfil) under the criteria
// and limits the user chooses, shows the checks of the current profile and
// the proposal, lets the user mark the bars to change and weighs the current,
// proposed and selected profiles. The dialog owns one record a bar; the
// document reads them after "Modificar barras" and applies the marked
// proposals. Nothing in the model changes while it is open. The space
// program's form lists other elements and writes its own ratio cell.
#pragma once

#include "model/NuevoPerfilBarra.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/ListCtrl.h"

#include <memory>
#include <string>
#include <vector>

class Estructura;
class Elemento;

class CDialogDimensionar : public CDialog {
public:
    CDialogDimensionar();

    ::Estructura* Estructura = nullptr;                        // in
    std::vector<std::unique_ptr<NuevoPerfilBarra>> NuevosPerfiles;   // out: one record a listed bar
    CMFCListCtrlColor Lista;
    int CriterioTension = 1;
    int CriterioDeformacion = 1;
    int CriterioEsbeltez = 1;
    double RelacionLuzDeformacion = 250.0;
    double EsbeltezMaxima = 2.0;                                // in, shown only
    double AnguloVigas = 10.0;                                  // degrees
    double PesoActual = 0.0;
    double PesoNuevo = 0.0;
    double PesoSeleccionado = 0.0;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnActualizar();
    void ActualizaLista();
    void CalculaPesos();
    void OnClickLista();
    void OnDblclkLista();
    void OnMarcarBarra();
    void OnDesmarcarBarra();
    void OnMarcarTodas();
    void OnDesmarcarTodas();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The bars designed: every element but the plane springs.
    virtual bool Listada(const Elemento& elemento) const;
    // The "Luz/Def Lat" cell of a record; marcar: the cell is flagged.
    virtual std::string TextoLuzDeformacion(const NuevoPerfilBarra& r, bool& marcar) const;
    // The record of a list row.
    NuevoPerfilBarra* Registro(int fila) const;
    // Reads the controls; false, with a message, when a value is refused.
    bool LeeControles();
    void PonMarca(int fila, int marca);
    // Buttons after a row's mark is known.
    void ActivaBotones(int marca);
};

// The space form: every element but the rotational springs is designed, and
// a bar the deflection check does not apply to (not a beam) shows "n.a." as
// its span-to-deflection ratio.
class CDialogDimensionarEspacio : public CDialogDimensionar {
protected:
    bool Listada(const Elemento& elemento) const override;
    std::string TextoLuzDeformacion(const NuevoPerfilBarra& r, bool& marcar) const override;
};
