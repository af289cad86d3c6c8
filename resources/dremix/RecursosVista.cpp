/*
 * Adds the space view's "Punto de vista" dialog to the program's resources, storing its template
 * in r.Dialogos under IDD_PUNTO_VISTA. The template holds three angle edits and a two-choice
 * rotation centre, closed by OK and Cancel.
 */
#include "resources/dremix/RecursosVista.h"

#include "resources/Recursos.h"
#include "platform/core/Mensajes.h"
#include "resources/dremix/Ids.h"

void AnadeRecursosVista(Recursos& r)
{
    // Each control is given as id, kind, text, x, y, width and height; labels and group boxes
    // carry -1. EstiloGrupo on the first radio button starts the pair that IDC_CENTRO_ORIGEN and
    // IDC_CENTRO_ESTRUCTURA form.
    r.Dialogos[IDD_PUNTO_VISTA] = PlantillaDialogo{
        IDD_PUNTO_VISTA, "Punto de vista", 223, 106,
        {
            {-1, TipoControl::Grupo, "Ángulos de visión (grados)", 7, 7, 95, 72},
            {-1, TipoControl::Texto, "Acimut", 14, 22, 45, 8},
            {IDC_ACIMUT, TipoControl::Edicion, "", 62, 20, 34, 12},
            {-1, TipoControl::Texto, "Elevación", 14, 40, 45, 8},
            {IDC_ELEVACION, TipoControl::Edicion, "", 62, 38, 34, 12},
            {-1, TipoControl::Texto, "Inclinación", 14, 58, 45, 8},
            {IDC_INCLINACION, TipoControl::Edicion, "", 62, 56, 34, 12},
            {-1, TipoControl::Grupo, "Punto de rotación", 107, 7, 109, 72},
            {IDC_CENTRO_ORIGEN, TipoControl::Radio, "Origen de coordenadas", 113, 24, 100, 10, EstiloGrupo},
            {IDC_CENTRO_ESTRUCTURA, TipoControl::Radio, "Centro de la estructura", 113, 42, 100, 10},
            {IDOK, TipoControl::BotonDefecto, "OK", 58, 85, 50, 14},
            {IDCANCEL, TipoControl::Boton, "Cancelar", 116, 85, 50, 14},
        }};
}
