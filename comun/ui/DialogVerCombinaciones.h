// The load combinations the groups of load cases produce: how many there are
// and, for the one chosen, its load cases with the partial factors and the
// group of each. Needs no results and changes nothing.
#pragma once

#include "platform/qt/ComboBox.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/ListCtrl.h"

#include <string>
#include <vector>

class Estructura;

class CDialogVerCombinaciones : public CDialog {
public:
    CDialogVerCombinaciones();

    CComboBox ComboCombinacion;
    CListCtrl Lista;
    ::Estructura* Estructura = nullptr;   // in: its ListaCombinaciones already generated
    int NumeroCombinaciones = 0;

    bool OnInitDialog() override;
    void OnChangeCombinacion();

protected:
    explicit CDialogVerCombinaciones(int idPlantilla);
    void DoDataExchange(CDataExchange* pDX) override;
    // The titles of the two factor columns (the space form names them otherwise).
    virtual std::vector<std::string> TitulosCoeficientes() const;
};

// The space form: the factor columns read "Coef Desf" and "Coef Favo".
class CDialogVerCombinacionesEspacio : public CDialogVerCombinaciones {
protected:
    std::vector<std::string> TitulosCoeficientes() const override;
};
