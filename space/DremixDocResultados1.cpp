// The space forms of the element and node results dialogs.
#include "space/DremixDoc.h"

#include "ui/DialogResultadosElemento.h"
#include "ui/DialogResultadosNudo.h"

// These overrides return the shared document's dialogs unchanged, so node displacements,
// reactions, element forces, element deflections and buckling loads use the common forms.
std::unique_ptr<CDialogDeforNudo> CDremixDoc::NuevoDialogoDeforNudo()
{
    return CDocumentoEstructura::NuevoDialogoDeforNudo();
}

std::unique_ptr<CDialogReacNudo> CDremixDoc::NuevoDialogoReacNudo()
{
    return CDocumentoEstructura::NuevoDialogoReacNudo();
}

std::unique_ptr<CDialogEsfuElem> CDremixDoc::NuevoDialogoEsfuElem()
{
    return CDocumentoEstructura::NuevoDialogoEsfuElem();
}

std::unique_ptr<CDialogDeforElem> CDremixDoc::NuevoDialogoDeforElem()
{
    return CDocumentoEstructura::NuevoDialogoDeforElem();
}

// Kept as an override so the space program can supply its own buckling form here.
std::unique_ptr<CDialogCargaPandeo> CDremixDoc::NuevoDialogoCargaPandeo()
{
    return CDocumentoEstructura::NuevoDialogoCargaPandeo();
}
