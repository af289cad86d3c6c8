// "Envolventes de esfuerzos": for one element, at each listed station, the
// load cases that give the smallest and the largest value of a chosen
// internal-force component among the cases taking part in envelopes, each
// with the values of that case at the station. "Hipótesis en la envolvente"
// chooses which cases take part (Hipotesis::EnEvolvente).
//
// The space program derives its form: its own columns (ColumnasComponentes),
// template and station-list id, and inclusion dialog (NuevoDialogoHipotesis).
#pragma once

#include "platform/qt/ComboBox.h"
#include "platform/qt/Controles.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/ImageList.h"
#include "platform/qt/ListCtrl.h"

#include <memory>
#include <string>
#include <vector>

class Elemento;
class Esfuerzo;
class Estructura;
class Hipotesis;

class CDialogHipotesisEnEnvolvente : public CDialog {
public:
    CDialogHipotesisEnEnvolvente();

    ::Estructura* Estructura = nullptr;        // in
    const CImageList* Imagenes = nullptr;      // in: 0 excluded, 1 included
    CButton BotonAnadir, BotonEliminar;
    CListCtrl Lista;
    int Aplicado = 0;   // 1 when OK wrote the flags back
    int Cambios = 0;    // 1 after any change of a row's flag

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnClickLista();
    void OnDblclkLista();
    void OnAnadir();
    void OnEliminar();
    void OnAceptar();

protected:
    explicit CDialogHipotesisEnEnvolvente(int idPlantilla);
    int Indicador(int fila) const;
    void PonIndicador(int fila, int indicador);
    // "Añadir" for an excluded row, "Eliminar" for an included one.
    void ActualizaBotones(int indicador);
};

// A column of the envelope table that shows one component.
struct ColumnaComponente {
    const char* Titulo;
    int Alineacion;     // LVCFMT_*
    int Ancho;          // pixels
    int Componente;     // 1..6
    const char* Formato;
};

class CDialogEnvolvente : public CDialog {
public:
    CDialogEnvolvente();

    ::Estructura* Estructura = nullptr;   // in
    ::Elemento* Elemento = nullptr;       // in: element to preselect, null for the first
    int Modo = 0;                         // in: nonzero with an Elemento fixes the element
    std::string TipoElemento;             // type of the element the lists were filled for
    CComboBox ComboElemento;
    CListCtrl Lista;
    CComboBox ComboEsfuerzo;
    CComboBox ComboPuntos;
    int CambiosEnvolvente = 0;            // out: 1 when the inclusion flags changed

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnChangeElemento();
    void OnChangeEnvolvente();
    void OnHipotesis();
    void RellenaEsfuerzos();
    void RellenaPuntos();
    void CalculaEnvolvente();

    // The ditto mark of a case named on the row above.
    static const char* const Idem;

protected:
    CDialogEnvolvente(int idPlantilla, int idPuntos);
    // Columns between " " (Min/Max) and "Hipótesis", in order.
    virtual std::vector<ColumnaComponente> ColumnasComponentes() const;
    virtual int AnchoColumnaHipotesis() const { return 120; }
    virtual int AlineacionX() const;
    // The station abscissa of a "Min" row.
    virtual std::string TextoAbscisa(double x) const;
    virtual std::unique_ptr<CDialogHipotesisEnEnvolvente> NuevoDialogoHipotesis() const;

private:
    const int IdPuntos;
    // The texts of one row's component columns for the case at station e.
    void PonValores(int fila, const Esfuerzo& esfuerzo, int e);
};

// The space program's inclusion dialog: its own template, OK through OnOK.
class CDialogHipotesisEnEnvolventeEspacio : public CDialogHipotesisEnEnvolvente {
public:
    CDialogHipotesisEnEnvolventeEspacio();
    void OnOK() override;
};

// The space program's envelope: all six internal-force components, the
// abscissa with two decimals (stations of a bar measured in metres lie
// fractions of a unit apart).
class CDialogEnvolventeEspacio : public CDialogEnvolvente {
public:
    CDialogEnvolventeEspacio();

protected:
    std::vector<ColumnaComponente> ColumnasComponentes() const override;
    int AnchoColumnaHipotesis() const override { return 110; }
    int AlineacionX() const override;
    std::string TextoAbscisa(double x) const override;
    std::unique_ptr<CDialogHipotesisEnEnvolvente> NuevoDialogoHipotesis() const override;
};

// The two pictures of the inclusion list: an empty box, then a ticked one.
void CreaImagenesEnvolvente(CImageList& imagenes);
