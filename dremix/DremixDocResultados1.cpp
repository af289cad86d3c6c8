// The space forms of the element and node results dialogs. The critical load
// keeps its class: only its template differs in this program.
#include "dremix/DremixDoc.h"

#include "comun/ui/DialogResultadosElemento.h"
#include "comun/ui/DialogResultadosNudo.h"

std::unique_ptr<CDialogDeforNudo> CDremixDoc::NuevoDialogoDeforNudo()
{
    return std::make_unique<CDialogDeforNudo3D>();
}

std::unique_ptr<CDialogReacNudo> CDremixDoc::NuevoDialogoReacNudo()
{
    return std::make_unique<CDialogReacNudo3D>();
}

std::unique_ptr<CDialogEsfuElem> CDremixDoc::NuevoDialogoEsfuElem()
{
    return std::make_unique<CDialogEsfuElem3D>();
}

std::unique_ptr<CDialogDeforElem> CDremixDoc::NuevoDialogoDeforElem()
{
    return std::make_unique<CDialogDeforElem3D>();
}

std::unique_ptr<CDialogCargaPandeo> CDremixDoc::NuevoDialogoCargaPandeo()
{
    return CDocumentoEstructura::NuevoDialogoCargaPandeo();
}
