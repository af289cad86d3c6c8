// The read-only dialogs of one element's stored static results for one load
// case: internal forces (CDialogEsfuElem) and deflected shape
// (CDialogDeforElem), listed at the element's stations in its local axes,
// with the extremes over all the stations. They compute nothing: every value
// is the analysis's Esfuerzo or Deformada. The space program derives its forms
// with six components, other controls and other formats through the hooks.
#pragma once

#include "platform/qt/ComboBox.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/ListCtrl.h"

#include <string>
#include <vector>

class DiagramaElemento;
class Elemento;
class Estructura;
class Hipotesis;

// What both element dialogs share: the load-case, element and station-set
// choices and the station table.
class CDialogResultadosElemento : public CDialog {
public:
    ::Estructura* Estructura = nullptr;   // in
    ::Elemento* Elemento = nullptr;       // in: element to preselect; null the first
    ::Hipotesis* Hipotesis = nullptr;     // in: case to preselect; then the case shown
    int Modo = 0;                         // in: nonzero, with an Elemento, locks the element
    std::string TipoElemento;             // type code of the element the station sets were made for
    CListCtrl Lista;
    CComboBox ComboHipotesis;
    CComboBox ComboElemento;
    CComboBox ComboPuntos;

    bool OnInitDialog() override;
    void OnChangeHipotesis();
    void OnChangeElemento();
    void RellenaPuntos();
    void RellenaLista();

    // A column of the station table: its title, alignment and width in
    // pixels, and the result component it shows (0: the abscissa).
    struct Columna {
        std::string Titulo;
        int Formato;
        int Ancho;
        int Componente;
    };

protected:
    CDialogResultadosElemento(int idPlantilla, int idLista, int idPuntos);
    void DoDataExchange(CDataExchange* pDX) override;

    // The columns, the text of a value of a component, the stations an
    // element has, and its stored diagram in a case (null when none).
    virtual std::vector<Columna> Columnas() const = 0;
    virtual std::string FormatoValor(int componente, double valor) const = 0;
    virtual int NumPuntos(const ::Elemento& elemento) const = 0;
    virtual const DiagramaElemento* Diagrama(const ::Hipotesis& hipotesis, const ::Elemento& elemento) const = 0;
    // The extremes over every station, set to 0 first; an element without a
    // diagram keeps the zeros.
    virtual void PonExtremos(const DiagramaElemento* diagrama) = 0;

    ::Elemento* ElementoElegido() const;
    // Whether the element carries a result component (1..6).
    static bool Lleva(const ::Elemento& elemento, int componente);
    // A value below a billionth of the largest of its kind in the load case
    // (forces or moments; translations or rotations) is the round-off of
    // the solution and reads as 0.
    double SinRedondeo(int componente, double valor) const;

private:
    void MideEscalas(const ::Hipotesis* hipotesis);
    double Escala[2] = {0.0, 0.0};   // largest |value| of components 1-3 and 4-6 in the case
    int IdLista;
    int IdPuntos;
};

class CDialogEsfuElem : public CDialogResultadosElemento {
public:
    CDialogEsfuElem();

    float MomentoMax = 0.0f, MomentoMin = 0.0f;
    float AxilMax = 0.0f, AxilMin = 0.0f;
    float CortanteMax = 0.0f, CortanteMin = 0.0f;

protected:
    CDialogEsfuElem(int idPlantilla, int idLista, int idPuntos);
    void DoDataExchange(CDataExchange* pDX) override;
    std::vector<Columna> Columnas() const override;
    std::string FormatoValor(int componente, double valor) const override;
    int NumPuntos(const ::Elemento& elemento) const override;
    const DiagramaElemento* Diagrama(const ::Hipotesis& hipotesis, const ::Elemento& elemento) const override;
    void PonExtremos(const DiagramaElemento* diagrama) override;
};

class CDialogDeforElem : public CDialogResultadosElemento {
public:
    CDialogDeforElem();

    float AxialMax = 0.0f, LateralMax = 0.0f, GiroMax = 0.0f;   // largest magnitudes

protected:
    CDialogDeforElem(int idPlantilla, int idLista, int idPuntos);
    void DoDataExchange(CDataExchange* pDX) override;
    std::vector<Columna> Columnas() const override;
    std::string FormatoValor(int componente, double valor) const override;
    int NumPuntos(const ::Elemento& elemento) const override;
    const DiagramaElemento* Diagrama(const ::Hipotesis& hipotesis, const ::Elemento& elemento) const override;
    void PonExtremos(const DiagramaElemento* diagrama) override;
};

// The space forms: the six components of a space element, each value printed
// "%.6g", and (internal forces) a button that shows the positive senses.
class CDialogEsfuElem3D : public CDialogEsfuElem {
public:
    CDialogEsfuElem3D();

    float MomentoXMin = 0.0f, MomentoXMax = 0.0f;
    float MomentoYMax = 0.0f, MomentoYMin = 0.0f;
    float MomentoZMax = 0.0f, MomentoZMin = 0.0f;
    float CortanteYMax = 0.0f, CortanteYMin = 0.0f;
    float CortanteZMax = 0.0f, CortanteZMin = 0.0f;

    void OnVerSentidos();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    std::vector<Columna> Columnas() const override;
    std::string FormatoValor(int componente, double valor) const override;
    void PonExtremos(const DiagramaElemento* diagrama) override;
};

class CDialogDeforElem3D : public CDialogDeforElem {
public:
    CDialogDeforElem3D();

    // Largest magnitudes.
    float GiroXMax = 0.0f, GiroYMax = 0.0f, GiroZMax = 0.0f;
    float LateralYMax = 0.0f, LateralZMax = 0.0f;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    std::vector<Columna> Columnas() const override;
    std::string FormatoValor(int componente, double valor) const override;
    void PonExtremos(const DiagramaElemento* diagrama) override;
};
