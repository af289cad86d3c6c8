// What the bar creation and edit pages share: the model, the chosen end
// nodes, the element's own buckling factors with their "Pandeo..." dialog,
// the node lists, and the checks that keep a bar analysable (two distinct
// nodes apart, rotation numbers the nodes can take, a foundation modulus
// that is not negative).
#pragma once

#include "platform/qt/ComboBox.h"
#include "platform/qt/PropertySheet.h"

#include <string>

class Elemento;
class Estructura;
class Nudo;
class CPropertyPagePerfil;

class CPropertyPageBarra : public CPropertyPage {
public:
    ::Estructura* Estructura = nullptr;   // in
    Nudo* Nudo1 = nullptr;                // out: the chosen ends
    Nudo* Nudo2 = nullptr;
    double BetaXY = 0.0;                  // the element's own buckling factors
    double BetaXZ = 0.0;
    int UsarBetaPropios = 0;
    // The sheet's profile page (in, optional): the edit pages give it the
    // edited element's profile.
    CPropertyPagePerfil* PaginaPerfil = nullptr;

    void OnPandeo();

    // "%d - X=%5.2f Y=%5.2f": the node in the dialogs' lists.
    static std::string TextoNudo(const Nudo& nudo);

    // The orders of a space element's entries at one of its nodes by their
    // kind: the translations 0, the rotations about X, Y, Z the three numbers.
    static void PonOrdenesGiro(::Elemento& e, const Nudo* nudo, const int giros[3]);

protected:
    explicit CPropertyPageBarra(int idPlantilla);

    // espacial: the space lists' text, with Z.
    void RellenaNudos(CComboBox& combo, bool espacial = false) const;
    // The space pages' local axes: the angle edit, or the auxiliary point's
    // three edits, enabled by the choice (OnAngulo, OnPuntoAuxiliar).
    void HabilitaOrientacion(bool porPunto);
    static Nudo* NudoElegido(const CComboBox& combo);
    // Each refuses with a message and the focus on the control; false then.
    bool CompruebaNudos(int idCombo);
    bool CompruebaBalasto(float coeficiente, int idEdit);
};
