// The space forms of the combined deflection, combination and design dialogs.
#include "dremix/DremixDoc.h"

#include "comun/ui/DialogDeformacionesCombinadas.h"
#include "comun/ui/DialogDimensionar.h"
#include "comun/ui/DialogVerCombinaciones.h"

// Hands the caller, who owns it, the space form of the combined deflections dialog where the
// shared code asks for its base class.
std::unique_ptr<CDialogDeformacionesCombinadas> CDremixDoc::NuevoDialogoDeformacionesCombinadas()
{
    return std::make_unique<CDialogDeformacionesCombinadasEspacio>();
}

// Likewise the space form for the extremes of node deflections.
std::unique_ptr<CDialogDeformacionesMinMax> CDremixDoc::NuevoDialogoDeformacionesMinMax()
{
    return std::make_unique<CDialogDeformacionesMinMaxEspacio>();
}

// Likewise the space form of the design dialog.
std::unique_ptr<CDialogDimensionar> CDremixDoc::NuevoDialogoDimensionar()
{
    return std::make_unique<CDialogDimensionarEspacio>();
}

// Likewise the space form of the list of combinations.
std::unique_ptr<CDialogVerCombinaciones> CDremixDoc::NuevoDialogoVerCombinaciones()
{
    return std::make_unique<CDialogVerCombinacionesEspacio>();
}
