// "Repetir un nudo" and "Repetir una barra": a node or a bar and a number of
// replicas, each displaced by one more step of a constant translation. The
// document builds the replicas; a replica may fall on an existing node, but
// "Repetir una barra" refuses a replica whose two ends would be one node. The
// space program's forms (espacial) add the Z translations and measure in
// space.
#pragma once

#include "platform/qt/ComboBox.h"
#include "platform/qt/Controles.h"
#include "platform/qt/Dialog.h"

class Elemento;
class Estructura;
class Nudo;

class CDialogRepetirNudo : public CDialog {
public:
    explicit CDialogRepetirNudo(bool espacial = false);

    ::Estructura* Estructura = nullptr;      // in
    ::Nudo* Nudo = nullptr;                  // out: the node to repeat
    ::Nudo* NudoSeleccionado = nullptr;      // in: preselected, or null
    int Modo = 0;                            // in: 1 locks the node list on NudoSeleccionado
    float TraslacionX = 0.0f;                // translation of replica 1; replica i moves i times it
    float TraslacionY = 0.0f;
    float TraslacionZ = 0.0f;                // space form only
    int NumeroReplicas = 0;
    CSpinButtonCtrl SpinReplicas;
    CComboBox ComboNudo;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    const bool Espacial;
};

class CDialogRepetirBarra : public CDialog {
public:
    explicit CDialogRepetirBarra(bool espacial = false);

    ::Estructura* Estructura = nullptr;          // in
    ::Elemento* ElementoSeleccionado = nullptr;    // in: preselected, or null
    ::Elemento* Elemento = nullptr;              // out: the bar to repeat (null when the list is empty)
    int Modo = 0;                                // in: 1 locks the bar list on ElementoSeleccionado
    float TraslacionX1 = 0.0f;                   // translations of the two ends
    float TraslacionY1 = 0.0f;
    float TraslacionZ1 = 0.0f;                   // space form only
    float TraslacionX2 = 0.0f;
    float TraslacionY2 = 0.0f;
    float TraslacionZ2 = 0.0f;                   // space form only
    int NumeroReplicas = 0;
    CSpinButtonCtrl SpinReplicas;
    CComboBox ComboBarra;
    CEdit EditX1, EditY1, EditZ1, EditX2, EditY2, EditZ2;
    int IgualNudo1 = 0;                          // 1: end 2 moves as end 1

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    virtual void OnIgualNudo1();
    void OnChangeTraslacionX1();
    void OnChangeTraslacionY1();
    void OnChangeTraslacionZ1();
    void OnOK() override;

    // Whether a bar of this type code can be repeated. Plane form: every
    // element but springs and beams on an elastic foundation. Space form:
    // pin-jointed bars and beams only, the two kinds the space document
    // repeats (a spring about X, Y or Z is not offered).
    static bool Repetible(const ::Elemento& elemento, bool espacial = false);

private:
    const bool Espacial;
};
