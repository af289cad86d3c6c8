// The node dialogs: "Crear un nuevo nudo" (a node by its coordinates) and
// "Editar nudos" (new coordinates for an existing node). Both refuse a point
// where another node already stands. The space program's forms add a Z edit
// through DoDataExchange in a subclass.
#pragma once

#include "platform/qt/ComboBox.h"
#include "platform/qt/Dialog.h"

class Estructura;
class Nudo;

class CDialogCrearNudo : public CDialog {
public:
    CDialogCrearNudo();

    int Numero = 0;        // the new node's number (shown read-only)
    float X = 0.0f;        // in/out: coordinates
    float Y = 0.0f;
    // in, optional: the model, to refuse a node on top of another.
    ::Estructura* Estructura = nullptr;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};

class CDialogEditarNudos : public CDialog {
public:
    CDialogEditarNudos();

    ::Estructura* Estructura = nullptr;      // in
    ::Nudo* NudoSeleccionado = nullptr;      // in: the document's selection, or null
    ::Nudo* Nudo = nullptr;                  // out: the node to move
    int Modo = 0;                            // in: 1 locks the node list on NudoSeleccionado
    CComboBox ComboNudo;
    float X = 0.0f;                          // in/out: the new coordinates
    float Y = 0.0f;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    virtual void OnChangeNudo();
    void OnOK() override;
};
