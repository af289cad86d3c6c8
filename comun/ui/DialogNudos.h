// The node dialogs: "Crear un nuevo nudo" (a node by its coordinates) and
// "Editar nudos" (new coordinates for an existing node). A node may stand
// where another one does; "Editar nudos" only refuses to move a node onto the
// other end of one of its bars, which would leave that bar without length.
// The space program's forms (espacial) add the Z coordinate, and compare
// points in space.
#pragma once

#include "platform/qt/ComboBox.h"
#include "platform/qt/Dialog.h"

class Estructura;
class Nudo;

// The node at the other end of a bar of 'nudo' that stands at (x, y, z),
// within what a single-precision coordinate can tell apart; null when none.
// The plane form passes z = 0 and compares only x and y.
Nudo* ExtremoEnPunto(const Estructura* estructura, const Nudo* nudo, bool espacial, double x, double y, double z);

class CDialogCrearNudo : public CDialog {
public:
    explicit CDialogCrearNudo(bool espacial = false);

    int Numero = 0;        // the new node's number (shown read-only)
    float X = 0.0f;        // in/out: coordinates
    float Y = 0.0f;
    float Z = 0.0f;        // space form only

    void DoDataExchange(CDataExchange* pDX) override;

private:
    const bool Espacial;
};

class CDialogEditarNudos : public CDialog {
public:
    explicit CDialogEditarNudos(bool espacial = false);

    ::Estructura* Estructura = nullptr;      // in
    ::Nudo* NudoSeleccionado = nullptr;      // in: the document's selection, or null
    ::Nudo* Nudo = nullptr;                  // out: the node to move
    int Modo = 0;                            // in: 1 locks the node list on NudoSeleccionado
    CComboBox ComboNudo;
    float X = 0.0f;                          // in/out: the new coordinates
    float Y = 0.0f;
    float Z = 0.0f;                          // space form only

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    virtual void OnChangeNudo();
    void OnOK() override;

private:
    const bool Espacial;
};
