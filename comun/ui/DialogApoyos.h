// The support dialogs of a node: "Crear condición de apoyo fijo" (free, fixed
// or elastic per degree of freedom) and "Crear apoyo elástico" (a stiffness
// per direction). Both follow the chosen node: a direction the node lacks is
// disabled, and a rotation is named by its order among the node's rotations
// about its axis. The plane form has displacements X and Y and the rotation
// Z; the space program's form (espacial) has the six directions and an order
// for each of the three rotations. A stiffness is taken as typed: what it
// leaves unstable the analysis reports.
#pragma once

#include "platform/qt/ComboBox.h"
#include "platform/qt/Controles.h"
#include "platform/qt/Dialog.h"

#include <vector>

class Estructura;
class Nudo;

// What the two dialogs share: the node list, the rotation orders and their spins.
class CDialogApoyoNudo : public CDialog {
public:
    ::Nudo* Nudo = nullptr;                  // in: preselected node; out: the chosen one
    ::Estructura* Estructura = nullptr;      // in
    int Modo = 0;                            // in: 1 locks the node list on the preselected node
    CComboBox ComboNudo;
    // Plane form: the rotation Z. Space form: the rotation about X.
    CSpinButtonCtrl SpinGiro;
    CSpinButtonCtrl SpinGiroY, SpinGiroZ;    // space form
    // Order of the rotation acted on; -1 when the node has none of that kind.
    int NumeroGiro = 0;                      // plane form: about Z
    int NumeroGiroX = 0, NumeroGiroY = 0, NumeroGiroZ = 0;   // space form

    bool OnInitDialog() override;
    virtual void OnChangeNudo();
    void OnOK() override;

protected:
    // A rotation whose order the form asks for: its kind, number edit and
    // spin, and the two lines of the message for a wrong number.
    struct GiroForma {
        int Direccion;
        int IdNumero, IdSpin;
        int CDialogApoyoNudo::*Numero;
        CSpinButtonCtrl CDialogApoyoNudo::*Spin;
        const char* Texto;        // "... (%d) no es correcto\n" with the number
        const char* TextoNudo;    // "El nudo %d tiene %d giro(s)..." with the node and its count
    };

    CDialogApoyoNudo(int idPlantilla, bool espacial, std::vector<GiroForma> giros);
    void DoDataExchange(CDataExchange* pDX) override;
    // Enables the controls of each direction (DX .. GZ) as the node has it.
    virtual void HabilitaDirecciones(const bool existe[6]);

    const bool Espacial;

private:
    std::vector<GiroForma> Giros;
};

class CDialogCrearLigadura : public CDialogApoyoNudo {
public:
    explicit CDialogCrearLigadura(bool espacial = false);

    // Conditions: 0 "Libre", 1 "Fijo", 2 "Rigidez"; stiffnesses of "Rigidez".
    int TipoX = 0, TipoY = 0;
    float RigidezX = 0.0f, RigidezY = 0.0f;
    int TipoGiro = 0;                        // plane form: rotation Z
    float RigidezGiro = 0.0f;
    int TipoZ = 0;                           // space form
    float RigidezZ = 0.0f;
    int TipoGiroX = 0, TipoGiroY = 0, TipoGiroZ = 0;
    float RigidezGiroX = 0.0f, RigidezGiroY = 0.0f, RigidezGiroZ = 0.0f;

    bool OnInitDialog() override;
    // A click on one of the radios of a direction's group.
    void OnTipo(int direccion);

    // A direction's group: its radios "Libre", "Fijo", "Rigidez", its
    // stiffness edit, and the members they exchange.
    struct Condicion {
        int Direccion;
        int Ids[4];
        int CDialogCrearLigadura::*Tipo;
        float CDialogCrearLigadura::*Rigidez;
    };
    const std::vector<Condicion>& Condiciones() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void HabilitaDirecciones(const bool existe[6]) override;

private:
    // Enables a group's stiffness edit when the group is enabled and
    // "Rigidez" is chosen.
    void HabilitaRigidez(const Condicion& c);
};

class CDialogCrearApoyoElastico : public CDialogApoyoNudo {
public:
    explicit CDialogCrearApoyoElastico(bool espacial = false);

    // 0 leaves a direction free; the document refuses all of them 0.
    float RigidezX = 0.0f, RigidezY = 0.0f;
    float RigidezGiro = 0.0f;                // plane form: rotation Z
    float RigidezZ = 0.0f;                   // space form
    float RigidezGiroX = 0.0f, RigidezGiroY = 0.0f, RigidezGiroZ = 0.0f;

    // A direction's stiffness edit and member.
    struct Direccion {
        int Tipo;                 // DX .. GZ
        int Id;
        float CDialogCrearApoyoElastico::*Rigidez;
    };
    const std::vector<Direccion>& Direcciones() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void HabilitaDirecciones(const bool existe[6]) override;
};
