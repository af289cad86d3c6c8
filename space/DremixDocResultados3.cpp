// The space forms of the combined deflection, combination and design dialogs.
#include "space/DremixDoc.h"

#include "ui/DialogDeformacionesCombinadas.h"
#include "ui/DialogDimensionar.h"
#include "ui/DialogVerCombinaciones.h"

std::unique_ptr<CDialogDeformacionesCombinadas> CDremixDoc::NuevoDialogoDeformacionesCombinadas()
{
    return CDocumentoEstructura::NuevoDialogoDeformacionesCombinadas();
}

std::unique_ptr<CDialogDeformacionesMinMax> CDremixDoc::NuevoDialogoDeformacionesMinMax()
{
    return CDocumentoEstructura::NuevoDialogoDeformacionesMinMax();
}

std::unique_ptr<CDialogDimensionar> CDremixDoc::NuevoDialogoDimensionar()
{
    return CDocumentoEstructura::NuevoDialogoDimensionar();
}

std::unique_ptr<CDialogVerCombinaciones> CDremixDoc::NuevoDialogoVerCombinaciones()
{
    return CDocumentoEstructura::NuevoDialogoVerCombinaciones();
}
