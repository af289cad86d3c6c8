// The plane-frame program's document. For now it only ties itself to the main
// frame and the load-case combo box; the model, its files and its commands
// come to live here.
#pragma once

#include "platform/qt/Document.h"

class Nudo;
class Elemento;
class Ligadura;
class Hipotesis;
class Carga;
class FuerzaNodal;
class DeforImp;

class CFrazolDoc : public CDocument {
public:
    CFrazolDoc();
    ~CFrazolDoc() override;

    bool OnNewDocument() override;
    // Refills the load-case combo box of the toolbar "Resultados".
    void UpdateComboBoxHipo();

    // The objects the context menus of the panes and the view act on, written
    // when the menu opens; not owned.
    Nudo* NudoSeleccionado = nullptr;
    Elemento* ElementoSeleccionado = nullptr;
    Ligadura* LigaduraSeleccionada = nullptr;
    Hipotesis* HipotesisCargaSeleccionada = nullptr;   // the case of the selected load
    Carga* CargaSeleccionada = nullptr;
    FuerzaNodal* FuerzaNodalSeleccionada = nullptr;
    DeforImp* DeforImpSeleccionada = nullptr;
};
