// The load commands both programs shape alike: the distributed load on a bar,
// and the registration of every load command pair, each program giving its
// own loads on elements, nodal force and imposed displacement.
#include "comun/app/DocumentoEstructura.h"

#include "elements/Carga.h"
#include "elements/Elemento.h"
#include "entities/Codigos.h"
#include "platform/qt/CmdTarget.h"
#include "comun/ui/DialogCargas.h"

// Fills the shared element-load dialog with the structure, the active load case, the selected
// element and the mode. It returns false only in mode 1, when the dialog does not offer the
// selected element; the document's wrong-load text has then already been shown, so callers just
// return.
bool CDocumentoEstructura::PreparaDialogoCarga(CDialogCargaElemento& d, int modo)
{
    return PreparaDialogoElemento(d, Estructura.get(), HipotesisActiva, ElementoSeleccionado, modo,
                                  Datos.CargaIncorrecta.c_str());
}

void CDocumentoEstructura::CreaCargaDistribuida(int modo)
{
    CDialogCrearFuerzaDist d(Datos.Espacial);
    if (!PreparaDialogoCarga(d, modo))
        return;
    // The dialog opens on a blank load: both intensities zero, Ejes at -1 and CargaUniforme clear.
    // If the user changes nothing, OK gives a TRA load with parameters {0, 0}.
    d.Q1 = d.Q2 = 0.0f;
    d.Ejes = -1;
    d.CargaUniforme = 0;
    // Cancel, or OK without an element or a load case, leaves the model alone and stores no undo
    // snapshot.
    if (d.DoModal() != IDOK || !d.Elemento || !d.Hipotesis)
        return;
    AlmacenaEstado(Datos.DeshacerCargaDistribuida, d.Elemento->ID);
    // Both intensities become the load's parameters. For example, Q1 2 and Q2 5 with CargaUniforme
    // clear give a TRA load with Param {2, 5}; with it set, the tipo is UNI and both values are
    // still passed.
    AnadeCarga(d.Hipotesis, d.Elemento, d.CargaUniforme ? UNI : TRA, d.Direccion, {d.Q1, d.Q2});
    TrasCambioModelo(PanelCargas);
}

void CDocumentoEstructura::RegistraCargas(std::initializer_list<ComandoCarga> cargasElemento,
                                          std::function<void(int)> creaFuerzaNodal,
                                          std::function<void(int)> creaDeformacion)
{
    // The two commands of a pair share one creator: the menu entry calls it with mode 0 and the
    // context entry with mode 1. CreaCargaDistribuida passes that mode on to PreparaDialogoCarga.
    const auto registra = [this](int menu, int contexto, const std::function<void(int)>& crea) {
        OnCommand(menu, [crea] { crea(0); });
        OnCommand(contexto, [crea] { crea(1); });
    };
    for (const ComandoCarga& c : cargasElemento) {
        registra(c.Menu, c.Contexto, c.Crea);
        // Menu entries for element loads need at least one element and one load case. A context
        // entry uses its own enabler when one is given; otherwise it is always enabled.
        OnUpdateCommandUI(c.Menu, this, &CDocumentoEstructura::OnUpdateCrearCargaBarra);
        if (c.HabilitaContexto)
            OnUpdateCommandUI(c.Contexto, c.HabilitaContexto);
        else
            OnUpdateCommandUI(c.Contexto, [](CCmdUI* ui) { ui->Enable(true); });
    }
    const IdsDocumento& ids = Datos.Ids;
    registra(ids.CrearFuerzaNodal, ids.AplicarFuerzaNodal, creaFuerzaNodal);
    // Both entries of the nodal-force pair share one enabler. The deformation pair below is
    // handled the same way.
    for (int id : {ids.CrearFuerzaNodal, ids.AplicarFuerzaNodal})
        OnUpdateCommandUI(id, this, &CDocumentoEstructura::OnUpdateCrearFuerzaNodal);
    registra(ids.CrearDeformacion, ids.ImponerDeformacion, creaDeformacion);
    for (int id : {ids.CrearDeformacion, ids.ImponerDeformacion})
        OnUpdateCommandUI(id, this, &CDocumentoEstructura::OnUpdateCrearDeformacion);
}
