// The support dialogs of a node: "Crear condición de apoyo fijo" (free, fixed
// or elastic per degree of freedom) and "Crear apoyo elástico" (three
// stiffnesses). Both follow the chosen node: a direction the node lacks is
// disabled, and the rotation is named by its order among the node's rotations.
// The space program's forms, with six directions and three rotation orders,
// override the node choice and the checks.
#pragma once

#include "platform/qt/ComboBox.h"
#include "platform/qt/Controles.h"
#include "platform/qt/Dialog.h"

#include <string>

class Estructura;
class Nudo;

// What the two dialogs share: the node list, the rotation order and its spin.
class CDialogApoyoNudo : public CDialog {
public:
    ::Nudo* Nudo = nullptr;                  // in: preselected node; out: the chosen one
    ::Estructura* Estructura = nullptr;      // in
    int Modo = 0;                            // in: 1 locks the node list on the preselected node
    CComboBox ComboNudo;
    CSpinButtonCtrl SpinGiro;
    int NumeroGiro = 0;                      // order of the rotation Z acted on; -1 when the node has none

    bool OnInitDialog() override;
    virtual void OnChangeNudo();
    void OnOK() override;

protected:
    CDialogApoyoNudo(int idPlantilla, std::string textoGiro);
    void DoDataExchange(CDataExchange* pDX) override;
    // Enables the controls of each direction as the node has it.
    virtual void HabilitaDirecciones(bool x, bool y, bool giro);
    // The checks of the stiffnesses at OK (after node and rotation).
    virtual bool CompruebaRigideces(const ::Nudo& nudo) = 0;

private:
    std::string TextoGiro;   // first line of the wrong-rotation message
};

class CDialogCrearLigadura : public CDialogApoyoNudo {
public:
    CDialogCrearLigadura();

    // Conditions: 0 "Libre", 1 "Fijo", 2 "Rigidez".
    int TipoX = 0, TipoY = 0, TipoGiro = 0;
    float RigidezX = 0.0f, RigidezY = 0.0f, RigidezGiro = 0.0f;

    bool OnInitDialog() override;
    void OnTipoX();
    void OnTipoY();
    void OnTipoGiro();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void HabilitaDirecciones(bool x, bool y, bool giro) override;
    bool CompruebaRigideces(const ::Nudo& nudo) override;

private:
    // The stiffness edit of a group (its three radios, then the edit):
    // enabled when the group is and "Rigidez" is chosen.
    void HabilitaRigidez(const int grupo[4]);
};

class CDialogCrearApoyoElastico : public CDialogApoyoNudo {
public:
    CDialogCrearApoyoElastico();

    // 0 leaves a direction free.
    float RigidezX = 0.0f, RigidezY = 0.0f, RigidezGiro = 0.0f;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void HabilitaDirecciones(bool x, bool y, bool giro) override;
    bool CompruebaRigideces(const ::Nudo& nudo) override;
};
