// The results combined over the load combinations that both programs share:
// the combined deflections of a bar, the extreme displacements of the nodes,
// and the design of new profiles, the one results command that changes the
// model.
#include "comun/app/DocumentoEstructura.h"

#include "elements/Elemento.h"
#include "model/Estructura.h"
#include "model/NuevoPerfilBarra.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/CmdTarget.h"
#include "comun/ui/DialogDeformacionesCombinadas.h"
#include "comun/ui/DialogDimensionar.h"

#include <functional>

void CDocumentoEstructura::RegistraComandosResultadosCombinados()
{
    const IdsDocumento& id = Datos.Ids;
    // All three commands share the combined-results enabler: groups plus a static analysis.
    auto combinados = [this](CCmdUI* ui) { OnUpdateResultadosCombinados(ui); };
    OnCommand(id.DeformacionesCombinadasBarra, this, &CDocumentoEstructura::OnDeformacionesCombinadasBarra);
    OnUpdateCommandUI(id.DeformacionesCombinadasBarra, combinados);
    OnCommand(id.DeformacionesCombinadasNudo, this, &CDocumentoEstructura::OnDeformacionesCombinadasNudo);
    OnUpdateCommandUI(id.DeformacionesCombinadasNudo, combinados);
    // Profile design is enabled by the same rule as the read-only results, although it may change
    // bars.
    OnCommand(id.DimensionarPerfiles, this, &CDocumentoEstructura::OnDimensionarPerfiles);
    OnUpdateCommandUI(id.DimensionarPerfiles, combinados);
}

std::unique_ptr<CDialogDeformacionesCombinadas> CDocumentoEstructura::NuevoDialogoDeformacionesCombinadas()
{
    return std::make_unique<CDialogDeformacionesCombinadas>();
}

std::unique_ptr<CDialogDeformacionesMinMax> CDocumentoEstructura::NuevoDialogoDeformacionesMinMax()
{
    return std::make_unique<CDialogDeformacionesMinMax>();
}

std::unique_ptr<CDialogDimensionar> CDocumentoEstructura::NuevoDialogoDimensionar()
{
    return std::make_unique<CDialogDimensionar>();
}

void CDocumentoEstructura::OnDeformacionesCombinadasBarra()
{
    ConCombinaciones(
                     "Para poder obtener deformaciones combinadas\n"
                     "se debe definir al menos un grupo\n"
                     "de hipótesis de carga activo.",
                     [this] {
                         // The dialog starts on no particular element, in mode 0.
                         std::unique_ptr<CDialogDeformacionesCombinadas> dialogo =
                             NuevoDialogoDeformacionesCombinadas();
                         dialogo->Estructura = Estructura.get();
                         dialogo->Elemento = nullptr;
                         dialogo->Modo = 0;
                         dialogo->DoModal();
                     });
}

void CDocumentoEstructura::OnDeformacionesCombinadasNudo()
{
    ConCombinaciones(
                     "Para poder obtener deformaciones combinadas\n"
                     "se debe definir al menos un grupo de hipótesis de carga activo",
                     [this] {
                         std::unique_ptr<CDialogDeformacionesMinMax> dialogo = NuevoDialogoDeformacionesMinMax();
                         dialogo->Estructura = Estructura.get();
                         dialogo->DoModal();
                     });
}

void CDocumentoEstructura::OnDimensionarPerfiles()
{
    ConCombinaciones(
                     "Para poder dimensionar los perfiles\n"
                     "se debe definir al menos un grupo\n"
                     "de hipótesis de carga activo.",
                     [this] {
                         std::unique_ptr<CDialogDimensionar> dialogo = NuevoDialogoDimensionar();
                         dialogo->Estructura = Estructura.get();
                         // The maximum slenderness is preset before the dialog opens.
                         dialogo->EsbeltezMaxima = 2.0;
                         // Only OK applies the profiles. This runs inside ConCombinaciones, so the
                         // combinations still exist while the profiles are applied.
                         if (dialogo->DoModal() == IDOK)
                             AplicaNuevosPerfiles(*dialogo);
                     });
}

void CDocumentoEstructura::AplicaNuevosPerfiles(const CDialogDimensionar& dialogo)
{
    // Only rows that are both marked and given a new profile are kept; the rest of the dialog's
    // rows are ignored.
    std::vector<const NuevoPerfilBarra*> cambios;
    for (const auto& r : dialogo.NuevosPerfiles)
        if (r->Marcada && r->NuevoPerfil)
            cambios.push_back(r.get());
    // With no row to apply, a message is shown and neither a snapshot nor a change is made.
    if (cambios.empty()) {
        AfxMessageBox("No hay ninguna barra para cambiar su perfil");
        return;
    }
    // The question matches the count: 1 row asks about "una barra", 3 rows ask about "3 barras".
    const std::string pregunta = cambios.size() == 1
                                     ? std::string("Desea modificar el perfil de una barra?")
                                     : Formatea("Desea modificar el perfil de %d barras?",
                                                static_cast<int>(cambios.size()));
    // Any answer other than yes leaves the model untouched.
    if (AfxMessageBox(pregunta, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // One snapshot covers every bar changed below, so one undo restores them all.
    AlmacenaEstado("elegir nuevos perfiles");
    for (const NuevoPerfilBarra* r : cambios)
        r->ElementoBarra->Perfil = r->NuevoPerfil;
    // New profiles change bar stiffness, so nodes and elements are refreshed along with the model.
    TrasCambioModelo(PanelNudos | PanelElementos, true);
}
