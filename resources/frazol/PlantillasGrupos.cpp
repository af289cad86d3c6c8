/*
 * Returns the three templates for load-case groups: the group tree with its action buttons, the
 * dialog that names a group and sets its safety factors and active flag, and the one that adds a
 * case to a group. Each template is written inline as one aggregate, with no helpers and no shared
 * state.
 */
#include "resources/frazol/PlantillasGrupos.h"

#include "platform/core/Mensajes.h"
#include "resources/IdsDialogos.h"

std::vector<PlantillaDialogo> PlantillasGrupos()
{
    using T = TipoControl;
    // In each template OK and Cancel centre on the width: 118 to 238 around 178 of 356, 95 to 215
    // around 155 of 310, and 65 to 185 around 125 of 250. The tree's buttons step 18, with a gap
    // from 70 to 100 between the group actions and the case actions.
    return {
        {IDD_CREAR_GRUPO_HIPOTESIS, "Grupos de hipótesis de carga", 356, 204, {
            {-1, T::Texto, "Las hipótesis que forman un grupo se considera que no pueden", 10, 8, 270, 9},
            {-1, T::Texto, "actuar a la vez para la combinación de resultados", 10, 18, 270, 9},
            {IDC_GRUPOS_ARBOL, T::Arbol, "", 10, 34, 244, 142},
            {IDC_GRUPOS_CREAR, T::Boton, "Crear grupo...", 262, 34, 84, 14},
            {IDC_GRUPOS_MODIFICAR, T::Boton, "Modificar grupo...", 262, 52, 84, 14},
            {IDC_GRUPOS_BORRAR, T::Boton, "Borrar grupo...", 262, 70, 84, 14},
            {IDC_GRUPOS_ANADIR_HIPOTESIS, T::Boton, "Añadir hipótesis...", 262, 100, 84, 14},
            {IDC_GRUPOS_ELIMINAR_HIPOTESIS, T::Boton, "Eliminar hipótesis...", 262, 118, 84, 14},
            {IDOK, T::BotonDefecto, "OK", 118, 184, 50, 14},
            {IDCANCEL, T::Boton, "Cancel", 188, 184, 50, 14},
        }},
        {IDD_ANADIR_NUEVO_GRUPO_HIPOTESIS, "Añadir grupo de hipótesis", 310, 140, {
            {-1, T::Texto, "Nombre", 10, 12, 50, 9},
            {IDC_GRUPO_NOMBRE, T::Edicion, "", 65, 10, 235, 12},
            {-1, T::Grupo, "Coeficientes de seguridad (mayoración de acciones)", 10, 30, 290, 50},
            {-1, T::Texto, "Para efecto desfavorable", 20, 46, 120, 9},
            {IDC_GRUPO_COEF_DESFAVORABLE, T::Edicion, "", 150, 44, 60, 12},
            {-1, T::Texto, "Para efecto favorable", 20, 62, 120, 9},
            {IDC_GRUPO_COEF_FAVORABLE, T::Edicion, "", 150, 60, 60, 12},
            {IDC_GRUPO_ACTIVO, T::Casilla,
             "Grupo activo (desactivar para eliminar de las combinaciones de hipótesis)", 10, 90, 290, 12},
            {IDOK, T::BotonDefecto, "OK", 95, 118, 50, 14},
            {IDCANCEL, T::Boton, "Cancel", 165, 118, 50, 14},
        }},
        {IDD_ANADIR_HIPOTESIS_EN_GRUPO, "Añadir hipótesis a un grupo", 250, 92, {
            {-1, T::Texto, "Grupo de hipótesis", 10, 12, 80, 9},
            {IDC_GRUPO_NOMBRE_GRUPO, T::Edicion, "", 95, 10, 145, 12, EstiloSoloLectura},
            {-1, T::Texto, "Hipótesis a añadir", 10, 30, 80, 9},
            {IDC_GRUPO_HIPOTESIS, T::Combo, "", 95, 28, 145, 100, EstiloOrdenado},
            {IDOK, T::BotonDefecto, "OK", 65, 70, 50, 14},
            {IDCANCEL, T::Boton, "Cancel", 135, 70, 50, 14},
        }},
    };
}
