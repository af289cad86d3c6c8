// The space forms of the envelope and stress dialogs.
#include "dremix/DremixDoc.h"

#include "comun/ui/DialogEnvolvente.h"
#include "comun/ui/DialogTensiones.h"
#include "comun/ui/DialogTensionesCombinadas.h"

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
