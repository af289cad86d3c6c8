// The sheet "Propiedades de las barras": the elastic stiffness matrix of one
// element ("Rigidez") and the fixed-end forces of one of its loads with their
// totals over a load case ("Fuerzas"), in local or global axes. Both pages
// show the same element: choosing one on a page carries it to the other.
//
// Six fixed slots order the rows and columns: 0, 1, 2 for the degrees of
// freedom of N1, 3, 4, 5 for those of N2, each in the order of GetGDLNudo; a
// rotational spring (one node, two rotations) uses slots 2 and 5.
#pragma once

#include "platform/qt/ComboBox.h"
#include "platform/qt/PropertySheet.h"

#include <string>

class Carga;
class Elemento;
class Estructura;
class Hipotesis;
class Nudo;
class CPropertyPageFuerzasElementos;

// Where slot s takes its value: the index in the element's vectors, the node
// and the entry of GetGDLNudo at that node; Indice -1 for an empty slot.
struct RanuraGDL {
    int Indice = -1;
    const ::Nudo* Nudo = nullptr;
    int Entrada = 0;
};
void RanurasElemento(const Elemento& elemento, RanuraGDL ranuras[6]);
// The header of slot s: the kind's text ("DX".. on the stiffness page with
// forma 0, "FX".. with forma 1), "loc" in local axes for slots 0, 1, 3 and 4,
// the node number and " - %d" with the order when it is not 0.
std::string TextoRanura(const Elemento& elemento, const RanuraGDL& ranura, int s, int forma, int ejes);

class CPropertyPageRigidezElementos : public CPropertyPage {
public:
    CPropertyPageRigidezElementos();

    ::Estructura* Estructura = nullptr;   // in
    ::Elemento* Elemento = nullptr;       // the element shown, shared with the other page
    int Fijo = 0;                         // in: nonzero fixes the element
    CPropertyPageFuerzasElementos* OtraPagina = nullptr;
    CComboBox ComboBarra;
    int Ejes = -1;                        // 0 local axes, 1 global axes
    std::string Celdas[6][6];
    std::string Cabeceras[6];

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    void OnChangeBarra();
};

class CPropertyPageFuerzasElementos : public CPropertyPage {
public:
    CPropertyPageFuerzasElementos();

    ::Estructura* Estructura = nullptr;   // in
    ::Elemento* Elemento = nullptr;       // shared with the other page
    ::Hipotesis* Hipotesis = nullptr;     // the case whose loads are listed
    ::Carga* Carga = nullptr;             // the chosen load, null when none
    int Fijo = 0;
    CPropertyPageRigidezElementos* OtraPagina = nullptr;
    CComboBox ComboCarga, ComboHipotesis, ComboBarra;
    int Ejes = -1;
    std::string Etiquetas[6], Valores[6], Totales[6];

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    void OnChangeHipotesis();
    void OnChangeBarra();
    void OnChangeCarga();
};
