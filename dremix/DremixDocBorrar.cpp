// The space document's deletion commands of its own words; the steps and the
// other deletions are the shared document's, with the space dialogs.
#include "dremix/DremixDoc.h"

#include "elements/Elemento.h"
#include "entities/Globales.h"
#include "resources/dremix/Ids.h"

// The shared routine lets the user pick the force and asks with this text.
void CDremixDoc::OnBorrarFuerzaNodal()
{
    BorraFuerzaNodalElegida("Desea borrar la fuerza:\n%s\nHipótesis: %s");
}

void CDremixDoc::OnBorrarDeformacion()
{
    BorraDeformacionElegida("Desea borrar la deformacion:\n%s\nHipótesis: %s");
}

// A spring about X, Y or Z gets the spring wording; any other element, or no selection at all,
// gets the bar wording and its undo text.
void CDremixDoc::OnBorrarElementoSeleccionado()
{
    const Elemento* e = ElementoSeleccionado;
    const bool resorte = e && (e->Tipo == TipoREGX || e->Tipo == TipoREGY || e->Tipo == TipoREGZ);
    if (resorte)
        BorraElementoSeleccionado("Desea borrar el resorte %d ?", "borrar resorte ");
    else
        BorraElementoSeleccionado("Desea borrar la barra %d ?", "borrar barra ");
}

void CDremixDoc::RegistraComandosBorrado()
{
    OnCommand(ID_BORRAR_FUERZA_NODAL, this, &CDremixDoc::OnBorrarFuerzaNodal);
    OnCommand(ID_BORRAR_DEFORMACION, this, &CDremixDoc::OnBorrarDeformacion);
    // Both load deletions are enabled by the shared rule OnUpdateHayHipotesis, the selected
    // element's deletion by the shared rule for it.
    for (int id : {ID_BORRAR_FUERZA_NODAL, ID_BORRAR_DEFORMACION})
        OnUpdateCommandUI(id, [this](CCmdUI* ui) { OnUpdateHayHipotesis(ui); });
    OnCommand(ID_BORRAR_ELEMENTO_SELECCIONADO, this, &CDremixDoc::OnBorrarElementoSeleccionado);
    OnUpdateCommandUI(ID_BORRAR_ELEMENTO_SELECCIONADO,
                      [this](CCmdUI* ui) { OnUpdateBorrarElementoSeleccionado(ui); });
}
