// The space forms of the envelope and stress dialogs.
#include "space/DremixDoc.h"

#include "ui/DialogEnvolvente.h"
#include "ui/DialogTensiones.h"
#include "ui/DialogTensionesCombinadas.h"

// The envelope, stress and combined-stress dialogs stay the shared forms; each override just
// forwards to the base class.
std::unique_ptr<CDialogEnvolvente> CDremixDoc::NuevoDialogoEnvolvente()
{
    return CDocumentoEstructura::NuevoDialogoEnvolvente();
}

std::unique_ptr<CDialogTensiones> CDremixDoc::NuevoDialogoTensiones()
{
    return CDocumentoEstructura::NuevoDialogoTensiones();
}

std::unique_ptr<CDialogTensionesCombinadas> CDremixDoc::NuevoDialogoTensionesCombinadas()
{
    return CDocumentoEstructura::NuevoDialogoTensionesCombinadas();
}
