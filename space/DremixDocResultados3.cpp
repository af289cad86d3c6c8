// The space forms of the combined deflection, combination and design dialogs.
#include "space/DremixDoc.h"

#include "ui/DialogDeformacionesCombinadas.h"
#include "ui/DialogDimensionar.h"
#include "ui/DialogVerCombinaciones.h"

// Unlike the other results dialogs, these return the space variants, handed back through the
// base-class pointer the shared document expects.
std::unique_ptr<CDialogDeformacionesCombinadas> CDremixDoc::NuevoDialogoDeformacionesCombinadas()
{
    return std::make_unique<CDialogDeformacionesCombinadasEspacio>();
}

std::unique_ptr<CDialogDeformacionesMinMax> CDremixDoc::NuevoDialogoDeformacionesMinMax()
{
    return std::make_unique<CDialogDeformacionesMinMaxEspacio>();
}

// The design dialog is likewise replaced by its space form.
std::unique_ptr<CDialogDimensionar> CDremixDoc::NuevoDialogoDimensionar()
{
    return std::make_unique<CDialogDimensionarEspacio>();
}

std::unique_ptr<CDialogVerCombinaciones> CDremixDoc::NuevoDialogoVerCombinaciones()
{
    return std::make_unique<CDialogVerCombinacionesEspacio>();
}
