// The space forms of the result dialogs: element and node results, envelopes,
// stresses and combined stresses, combined deflections, node extremes, the list
// of combinations and the design. The critical load keeps its class: only its
// template differs in this program.
#include "dremix/DremixDoc.h"

#include "comun/ui/DialogDeformacionesCombinadas.h"
#include "comun/ui/DialogDimensionar.h"
#include "comun/ui/DialogEnvolvente.h"
#include "comun/ui/DialogResultadosElemento.h"
#include "comun/ui/DialogResultadosNudo.h"
#include "comun/ui/DialogTensiones.h"
#include "comun/ui/DialogTensionesCombinadas.h"
#include "comun/ui/DialogVerCombinaciones.h"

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

std::unique_ptr<CDialogEnvolvente> CDremixDoc::NuevoDialogoEnvolvente()
{
    return std::make_unique<CDialogEnvolventeEspacio>();
}

std::unique_ptr<CDialogTensiones> CDremixDoc::NuevoDialogoTensiones()
{
    return std::make_unique<CDialogTensionesEspacio>();
}

std::unique_ptr<CDialogTensionesCombinadas> CDremixDoc::NuevoDialogoTensionesCombinadas()
{
    auto dialogo = std::make_unique<CDialogTensionesCombinadasEspacio>();
    // The listing's file stays chosen for the document's session.
    dialogo->RutaListado = &RutaListadoTensiones;
    return dialogo;
}

std::unique_ptr<CDialogDeformacionesCombinadas> CDremixDoc::NuevoDialogoDeformacionesCombinadas()
{
    return std::make_unique<CDialogDeformacionesCombinadasEspacio>();
}

std::unique_ptr<CDialogDeformacionesMinMax> CDremixDoc::NuevoDialogoDeformacionesMinMax()
{
    return std::make_unique<CDialogDeformacionesMinMaxEspacio>();
}

std::unique_ptr<CDialogDimensionar> CDremixDoc::NuevoDialogoDimensionar()
{
    return std::make_unique<CDialogDimensionarEspacio>();
}

std::unique_ptr<CDialogVerCombinaciones> CDremixDoc::NuevoDialogoVerCombinaciones()
{
    return std::make_unique<CDialogVerCombinacionesEspacio>();
}
