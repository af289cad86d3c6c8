// The plane-frame program's document. For now it only ties itself to the main
// frame and the load-case combo box; the model, its files and its commands
// come to live here.
#pragma once

#include "platform/qt/Document.h"

class Estructura;
class Hipotesis;

class CFrazolDoc : public CDocument {
public:
    CFrazolDoc();
    ~CFrazolDoc() override;

    bool OnNewDocument() override;
    // Refills the load-case combo box of the toolbar "Resultados".
    void UpdateComboBoxHipo();

    // What the view reads of the document: the model (not owned here yet),
    // the active load case, whether the results are valid, the grid spacing.
    ::Estructura* Estructura = nullptr;
    Hipotesis* HipotesisActiva = nullptr;
    int CalculoEstatico = 0;
    int CalculoEstabilidad = 0;
    float Malla = 100.0f;
};
