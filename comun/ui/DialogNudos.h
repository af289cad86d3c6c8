// The node dialogs: "Crear un nuevo nudo" (a node by its coordinates) and
// "Editar nudos" (new coordinates for an existing node). Both refuse a point
// where another node already stands. The space program's forms (espacial)
// add the Z coordinate, and compare points in space.
#pragma once

#include "platform/qt/ComboBox.h"
#include "platform/qt/Dialog.h"

class Estructura;
class Nudo;

// The first node other than 'excluido' at (x, y, z), within what a
// single-precision coordinate can tell apart; null when none.
Nudo* NudoEnPuntoEspacio(const Estructura* estructura, double x, double y, double z,
                         const Nudo* excluido = nullptr);

class CDialogCrearNudo : public CDialog {
public:
    explicit CDialogCrearNudo(bool espacial = false);

    int Numero = 0;        // the new node's number (shown read-only)
    float X = 0.0f;        // in/out: coordinates
    float Y = 0.0f;
    float Z = 0.0f;        // space form only
    // in, optional: the model, to refuse a node on top of another.
    ::Estructura* Estructura = nullptr;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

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
