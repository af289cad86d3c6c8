// The strain energy of one element and of the whole structure for one load
// case, axial, shear and bending parts and their sums, as the static analysis
// stored them. Read-only.
#pragma once

#include "platform/qt/ComboBox.h"
#include "platform/qt/Dialog.h"

#include <string>

class Elemento;
class Estructura;
class Hipotesis;

class CDialogEnergia : public CDialog {
public:
    CDialogEnergia();

    ::Estructura* Estructura = nullptr;   // in
    ::Elemento* Elemento = nullptr;       // in: element to preselect; null the first
    ::Hipotesis* Hipotesis = nullptr;     // in: case to preselect; then the case shown
    int Modo = 0;                         // in: nonzero, with an Elemento, locks the element
    CComboBox ComboHipotesis;
    CComboBox ComboElemento;
    float ElementoAxil = 0.0f, ElementoCortante = 0.0f, ElementoFlector = 0.0f, ElementoTotal = 0.0f;
    float EstructuraAxil = 0.0f, EstructuraCortante = 0.0f, EstructuraFlector = 0.0f, EstructuraTotal = 0.0f;
    std::string TextoUnidades;            // in: the units line

    bool OnInitDialog() override;
    void OnChangeElemento();
    void Actualiza();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
