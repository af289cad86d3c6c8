// The plane-frame document's deletion commands in its own words: a nodal
// force and an imposed displacement from the "Borrar" menu, and the selected
// bar or spring. The steps and the other deletions are the shared document's.
#include "frazol/FrazolDoc.h"

#include "elements/Elemento.h"
#include "entities/Globales.h"
#include "resources/frazol/Ids.h"

void CFrazolDoc::OnBorrarFuerzaNodal()
{
    BorraFuerzaNodalElegida("Desea borrar la fuerza:\n%s\nde la hipótesis: %s");
}

void CFrazolDoc::OnBorrarDeformacion()
{
    BorraDeformacionElegida("Desea borrar la deformación:\n%s\nde la hipótesis: %s");
}

void CFrazolDoc::OnBorrarElementoSeleccionado()
{
    const Elemento* e = ElementoSeleccionado;
    const bool resorte = e && e->Tipo == TipoREGZ;
    BorraElementoSeleccionado(resorte ? "Desea borrar el resorte %d ?" : "Desea borrar la barra %d ?",
                              "borrar elemento ");
}

void CFrazolDoc::RegistraComandosBorrado()
{
    OnCommand(ID_BORRAR_FUERZA_NODAL, this, &CFrazolDoc::OnBorrarFuerzaNodal);
    OnCommand(ID_BORRAR_DEFORMACION, this, &CFrazolDoc::OnBorrarDeformacion);
    for (int id : {ID_BORRAR_FUERZA_NODAL, ID_BORRAR_DEFORMACION})
        OnUpdateCommandUI(id, [this](CCmdUI* ui) { OnUpdateHayHipotesis(ui); });
    OnCommand(ID_BORRAR_ELEMENTO_SELECCIONADO, this, &CFrazolDoc::OnBorrarElementoSeleccionado);
    OnUpdateCommandUI(ID_BORRAR_ELEMENTO_SELECCIONADO,
                      [this](CCmdUI* ui) { OnUpdateBorrarElementoSeleccionado(ui); });
}
