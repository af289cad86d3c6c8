// The rotational-spring dialogs: "Crear muelle al giro" (a spring joining two
// rotations Z of one node) and "Editar resortes al giro" (its node, stiffness
// and rotations). A rotation is named by its order at the node: an existing
// one (0 to n - 1 for a node with n rotations about the spring's axis) or the
// next new one (n). The space program's forms, CDialogCrearMuelleGiro and
// CDialogEditarResortesGiro, are springs about X, Y or Z.
#pragma once

#include "entities/Codigos.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/Controles.h"
#include "platform/qt/Dialog.h"

#include <string>

class Elemento;
class Estructura;
class Nudo;

// The check every spring dialog makes of the rotation orders at OK, after its
// own: an order names a rotation from 0 on (one the node lacks yet is added
// to it). False (with the message shown) when it fails. The stiffness is
// taken as typed.
bool CompruebaGirosResorte(int giro1, int giro2);

class CDialogCrearMuelleGZ : public CDialog {
public:
    CDialogCrearMuelleGZ();

    ::Nudo* Nudo = nullptr;                  // out: the node of the spring
    ::Estructura* Estructura = nullptr;      // in
    CComboBox ComboNudo;
    CSpinButtonCtrl SpinGiro1, SpinGiro2;
    int Numero = 0;                          // the new element's number (shown only)
    float Rigidez = 0.0f;
    int NumeroGiro1 = 0, NumeroGiro2 = 0;    // orders of the two rotations joined

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;
};

class CDialogEditarResorteGZ : public CDialog {
public:
    CDialogEditarResorteGZ();

    ::Estructura* Estructura = nullptr;          // in
    ::Elemento* ElementoSeleccionado = nullptr;    // in: preselected, or null
    ::Elemento* Elemento = nullptr;              // out: the spring
    ::Nudo* Nudo = nullptr;                      // out: the node it is to act at
    int Modo = 0;                                // in: 1 locks the spring list on ElementoSeleccionado
    CComboBox ComboResorte, ComboNudo;
    CSpinButtonCtrl SpinGiro1, SpinGiro2;
    float Rigidez = 0.0f;
    int NumeroGiro1 = 0, NumeroGiro2 = 0;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnChangeResorte();
    void OnOK() override;
};

// "Crear muelle al giro" of the space program: a spring about X, Y or Z.
class CDialogCrearMuelleGiro : public CDialog {
public:
    CDialogCrearMuelleGiro();

    ::Nudo* Nudo = nullptr;                  // out: the node of the spring
    ::Estructura* Estructura = nullptr;      // in
    CComboBox ComboNudo;
    float Rigidez = 0.0f;
    int NumeroGiro1 = 0, NumeroGiro2 = 0;    // orders of the two rotations joined
    int Eje = 0;                             // 0 X, 1 Y, 2 Z
    int Numero = 0;                          // the new element's number (shown only)

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;
};

// "Editar resortes al giro" of the space program: any spring about X, Y or Z.
class CDialogEditarResortesGiro : public CDialog {
public:
    CDialogEditarResortesGiro();

    ::Estructura* Estructura = nullptr;          // in
    ::Elemento* ElementoSeleccionado = nullptr;    // in: preselected, or null
    ::Elemento* Elemento = nullptr;              // out: the spring
    ::Nudo* Nudo = nullptr;                      // out: the node it is to act at
    int Modo = 0;                                // in: 1 locks the spring list on ElementoSeleccionado
    CComboBox ComboResorte, ComboNudo;
    float Rigidez = 0.0f;
    int NumeroGiro1 = 0, NumeroGiro2 = 0;
    std::string Direccion;                       // "X", "Y" or "Z": the chosen spring's axis

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnChangeResorte();
    void OnOK() override;
};
