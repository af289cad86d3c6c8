#include "resources/dremix/RecursosVista.h"

#include "resources/Recursos.h"
#include "platform/core/Mensajes.h"
#include "resources/dremix/Ids.h"

void AnadeRecursosVista(Recursos& r)
{
    r.Dialogos[IDD_PUNTO_VISTA] = PlantillaDialogo{
        IDD_PUNTO_VISTA, "Punto de vista", 223, 106,
        {
            {-1, TipoControl::Grupo, "Ángulos de visión (grados)", 7, 7, 110, 72},
            {-1, TipoControl::Texto, "Acimut", 14, 22, 45, 8},
            {IDC_ACIMUT, TipoControl::Edicion, "", 62, 20, 48, 12},
            {-1, TipoControl::Texto, "Elevación", 14, 40, 45, 8},
            {IDC_ELEVACION, TipoControl::Edicion, "", 62, 38, 48, 12},
            {-1, TipoControl::Texto, "Inclinación", 14, 58, 45, 8},
            {IDC_INCLINACION, TipoControl::Edicion, "", 62, 56, 48, 12},
            {-1, TipoControl::Grupo, "Punto de rotación", 124, 7, 92, 72},
            {IDC_CENTRO_ORIGEN, TipoControl::Radio, "Origen de coordenadas", 130, 24, 82, 10, EstiloGrupo},
            {IDC_CENTRO_ESTRUCTURA, TipoControl::Radio, "Centro de la estructura", 130, 42, 82, 10},
            {IDOK, TipoControl::BotonDefecto, "OK", 58, 85, 50, 14},
            {IDCANCEL, TipoControl::Boton, "Cancelar", 116, 85, 50, 14},
        }};
    r.Menus[IDR_MENU_VISTA] = Menu{IDR_MENU_VISTA, "Estandar",
                                   {{ID_CENTRAR, "&Centrar imagen", {}}, {ID_DESHACER_ZOOM, "&Deshacer zoom", {}}}};
    r.Menus[IDR_MENU_BARRA] = Menu{
        IDR_MENU_BARRA, "Barra",
        {{ID_EDITAR_BARRA_SELECCIONADA, "&Propiedades...", {}},
         {0, "Aplicar &carga",
          {{32960, "Fuerza &distribuida...", {}},
           {32961, "Fuerza &puntual...", {}},
           {32962, "Carga &térmica...", {}},
           {32963, "&Error de forma...", {}},
           {32964, "P&retensión de montaje...", {}}}},
         {32954, "&Esfuerzos...", {}},
         {33057, "&Tensiones...", {}},
         {32953, "&Deformaciones...", {}},
         {32969, "&Borrar barra...", {}}}};
    r.Menus[IDR_MENU_NUDO] = Menu{IDR_MENU_NUDO, "Nudo",
                                  {{ID_EDITAR_NUDO_SELECCIONADO, "&Propiedades...", {}},
                                   {32952, "&Deformaciones...", {}},
                                   {32951, "&Reacciones", {}},
                                   {32957, "Aplicar &fuerza...", {}},
                                   {32958, "Aplicar &ligadura...", {}},
                                   {32968, "&Borrar nudo...", {}}}};
}
