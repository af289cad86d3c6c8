/*
 * Builds the dialog templates for materials, bar ends and options, buckling factors and profiles,
 * each as one PlantillaDialogo value made of an id, a title, a width, a height and a list of
 * controls. Each builder in the anonymous namespace returns a complete template by aggregate
 * initialization and shares no state with the others, so the builders can run in any order.
 * PlantillasBarrasPerfiles only calls all eight and returns them in a vector. Every fixed label
 * and group box has id -1, and a control's optional last field carries style flags such as
 * EstiloSoloLectura or EstiloGrupo.
 */
#include "resources/frazol/PlantillasBarrasPerfiles.h"

#include "platform/core/Mensajes.h"
#include "resources/frazol/Ids.h"

namespace {

using T = TipoControl;

// 221: one material's properties (create, modify or view).
PlantillaDialogo CrearMaterial()
{
    // Each label sits 2 below its edit's top so that their centres match: label 11 + 9/2 = 15.5
    // and edit 9 + 13/2 = 15.5. The rows then step 16. The two buttons centre on the width: Crear
    // spans 65 to 120 and Cancelar 130 to 185, whose midpoint is 125, half of 250.
    return {IDD_CREAR_MATERIAL, "Crear material", 250, 218, {
        {-1, T::Texto, "Nombre", 10, 11, 110, 9},
        {IDC_MAT_NOMBRE, T::Edicion, "", 125, 9, 115, 13},
        {-1, T::Texto, "Módulo de elasticidad", 10, 29, 110, 9},
        {IDC_MAT_E, T::Edicion, "", 125, 27, 115, 13},
        {-1, T::Texto, "Módulo de cortadura", 10, 45, 110, 9},
        {IDC_MAT_G, T::Edicion, "", 125, 43, 115, 13},
        {-1, T::Texto, "Coef. de dilatación lineal", 10, 61, 110, 9},
        {IDC_MAT_ALFA, T::Edicion, "", 125, 59, 115, 13},
        {-1, T::Texto, "Peso específico", 10, 77, 110, 9},
        {IDC_MAT_PESO_ESPECIFICO, T::Edicion, "", 125, 75, 115, 13},
        {-1, T::Texto, "Límite elástico", 10, 93, 110, 9},
        {IDC_MAT_LIMITE_ELASTICO, T::Edicion, "", 125, 91, 115, 13},
        {-1, T::Texto, "Coef. parcial seguridad", 10, 109, 110, 9},
        {IDC_MAT_COEF_SEGURIDAD, T::Edicion, "", 125, 107, 115, 13},
        {-1, T::Texto, "Tipo de material para la curva de pandeo", 10, 127, 230, 9},
        {IDC_MAT_TIPO_PANDEO, T::Combo, "", 10, 138, 230, 90},
        {IDC_MAT_UNIDADES, T::Edicion, "", 10, 156, 230, 13, EstiloSoloLectura},
        {IDC_MAT_NOTA, T::Edicion, "", 10, 172, 230, 22, EstiloSoloLectura | EstiloMultilinea},
        {IDOK, T::BotonDefecto, "Crear", 65, 199, 55, 14},
        {IDCANCEL, T::Boton, "Cancelar", 130, 199, 55, 14},
    }};
}

// 204: choice of a material, with the model's own materials made or changed.
PlantillaDialogo PaginaMaterial()
{
    // The page has no OK or Cancel of its own: it holds the combo, two buttons under it and a
    // read-only multiline note. All of them stay between x 10 and 250 of the 260 width.
    return {IDD_MATERIAL, "Material", 260, 200, {
        {-1, T::Texto, "Material", 10, 10, 100, 9},
        {IDC_PM_MATERIAL, T::Combo, "", 10, 21, 240, 100},
        {IDC_PM_NUEVO, T::Boton, "Nuevo...", 10, 40, 65, 14},
        {IDC_PM_PROPIEDADES, T::Boton, "Propiedades...", 82, 40, 65, 14},
        {IDC_PM_NOTA, T::Edicion, "", 10, 62, 240, 24, EstiloSoloLectura | EstiloMultilinea},
    }};
}

// 217: ends and options of a new bar.
PlantillaDialogo PaginaCrearBarra()
{
    // Each end is a group holding a node combo and a pair of radios, and EstiloGrupo marks the
    // first radio of each pair. The spin covers the last 10 units of its edit (220 to 230 of 180
    // to 230). The identifier edit is created disabled, and the Especial group runs from 130 to
    // 192, 8 short of the 200 height.
    return {IDD_CREAR_BARRA, "General", 260, 200, {
        {-1, T::Texto, "Identificador", 10, 10, 60, 9},
        {IDC_CB_NUMERO, T::Edicion, "", 75, 8, 45, 13, EstiloDeshabilitado},
        {-1, T::Grupo, "Nudo inicial", 8, 26, 244, 48},
        {IDC_CB_NUDO1, T::Combo, "", 16, 38, 228, 100},
        {IDC_CB_ARTICULADA1, T::Radio, "Articulada", 16, 57, 60, 10, EstiloGrupo},
        {IDC_CB_EMPOTRADA1, T::Radio, "Empotrada -  Giro nº:", 82, 57, 95, 10},
        {IDC_CB_GIRO1, T::Edicion, "", 180, 55, 50, 13, EstiloNumero},
        {IDC_CB_SPIN_GIRO1, T::Spin, "", 220, 55, 10, 13, EstiloBuddy},
        {-1, T::Grupo, "Nudo final", 8, 78, 244, 48},
        {IDC_CB_NUDO2, T::Combo, "", 16, 90, 228, 100},
        {IDC_CB_ARTICULADA2, T::Radio, "Articulada", 16, 109, 60, 10, EstiloGrupo},
        {IDC_CB_EMPOTRADA2, T::Radio, "Empotrada - Giro nº:", 82, 109, 95, 10},
        {IDC_CB_GIRO2, T::Edicion, "", 180, 107, 50, 13, EstiloNumero},
        {IDC_CB_SPIN_GIRO2, T::Spin, "", 220, 107, 10, 13, EstiloBuddy},
        {-1, T::Grupo, "Especial", 8, 130, 244, 62},
        {IDC_CB_ENERGIA_CORTANTE, T::Casilla, "Energía de cortante", 16, 143, 120, 10},
        {IDC_CB_FUNDACION, T::Casilla, "Fundación elástica", 16, 158, 120, 10},
        {-1, T::Texto, "Coef. balasto", 16, 175, 60, 9},
        {IDC_CB_COEF_BALASTO, T::Edicion, "", 80, 173, 70, 13},
        {IDC_BARRA_PANDEO, T::Boton, "Pandeo...", 180, 172, 60, 14},
    }};
}

// 218: ends and options of an existing bar.
PlantillaDialogo PaginaEditarBarra()
{
    // The rows and heights match the create page, with these differences: the element combo
    // replaces the identifier, each end's type is a read-only edit instead of radios, and each
    // spin covers 215 to 225 of its edit. Fundación elástica starts disabled. The Pandeo button
    // has the same id, IDC_BARRA_PANDEO, as on the create page.
    return {IDD_EDITAR_BARRA, "General", 260, 200, {
        {-1, T::Texto, "Elemento:", 10, 10, 45, 9},
        {IDC_EB_ELEMENTO, T::Combo, "", 58, 8, 192, 100},
        {-1, T::Grupo, "Nudo inicial", 8, 26, 244, 48},
        {IDC_EB_NUDO1, T::Combo, "", 16, 38, 228, 100},
        {-1, T::Texto, "Tipo:", 16, 57, 25, 9},
        {IDC_EB_TIPO_EXTREMO1, T::Edicion, "", 44, 55, 65, 13, EstiloSoloLectura},
        {-1, T::Texto, "Giro nº:", 125, 57, 40, 9},
        {IDC_EB_GIRO1, T::Edicion, "", 170, 55, 55, 13, EstiloNumero},
        {IDC_EB_SPIN_GIRO1, T::Spin, "", 215, 55, 10, 13, EstiloBuddy},
        {-1, T::Grupo, "Nudo final", 8, 78, 244, 48},
        {IDC_EB_NUDO2, T::Combo, "", 16, 90, 228, 100},
        {-1, T::Texto, "Tipo:", 16, 109, 25, 9},
        {IDC_EB_TIPO_EXTREMO2, T::Edicion, "", 44, 107, 65, 13, EstiloSoloLectura},
        {-1, T::Texto, "Giro nº:", 125, 109, 40, 9},
        {IDC_EB_GIRO2, T::Edicion, "", 170, 107, 55, 13, EstiloNumero},
        {IDC_EB_SPIN_GIRO2, T::Spin, "", 215, 107, 10, 13, EstiloBuddy},
        {-1, T::Grupo, "Especial", 8, 130, 244, 62},
        {IDC_EB_ENERGIA_CORTANTE, T::Casilla, "Energía de cortante", 16, 143, 120, 10},
        {IDC_EB_FUNDACION, T::Casilla, "Fundación elástica", 16, 158, 120, 10, EstiloDeshabilitado},
        {-1, T::Texto, "Coef. balasto", 16, 175, 60, 9},
        {IDC_EB_COEF_BALASTO, T::Edicion, "", 80, 173, 70, 13},
        {IDC_BARRA_PANDEO, T::Boton, "Pandeo...", 180, 172, 60, 14},
    }};
}

// 275: the element's own buckling factors.
PlantillaDialogo BetaPandeo()
{
    // There are two rows of label and edit, then one checkbox. The buttons span 60 to 110 and 130
    // to 180, centred on 120, half of the 240 width.
    return {IDD_BETA_PANDEO, "Coeficientes beta de pandeo", 240, 92, {
        {-1, T::Texto, "Pandeo en el plano XY", 10, 12, 110, 9},
        {IDC_BP_BETA_XY, T::Edicion, "", 125, 10, 80, 13},
        {-1, T::Texto, "Pandeo en el plano XZ", 10, 30, 110, 9},
        {IDC_BP_BETA_XZ, T::Edicion, "", 125, 28, 80, 13},
        {IDC_BP_USAR_PROPIOS, T::Casilla, "Usar coeficientes beta propios para este elemento", 10, 48, 225, 10},
        {IDOK, T::BotonDefecto, "OK", 60, 70, 50, 14},
        {IDCANCEL, T::Boton, "Cancel", 130, 70, 50, 14},
    }};
}

// 203: choice of a profile family, a profile and its orientation.
PlantillaDialogo PaginaPerfil()
{
    // The family and size combos both start at x 55 and are 195 wide, so both end at 250. The
    // orientation group holds one radio pair whose first radio carries EstiloGrupo. The read-only
    // note starts at 116, under the group that ends at 108.
    return {IDD_PERFIL, "Perfil", 260, 200, {
        {-1, T::Texto, "Tipo", 10, 10, 40, 9},
        {IDC_PP_FAMILIA, T::Combo, "", 55, 8, 195, 100},
        {-1, T::Texto, "Tamaño", 10, 28, 40, 9},
        {IDC_PP_PERFIL, T::Combo, "", 55, 26, 195, 100},
        {IDC_PP_NUEVO, T::Boton, "Nuevo...", 55, 44, 65, 14},
        {IDC_PP_PROPIEDADES, T::Boton, "Propiedades...", 127, 44, 65, 14},
        {-1, T::Grupo, "Orientación (perfiles estandar)", 8, 66, 244, 42},
        {IDC_PP_ORIENTACION_NORMAL, T::Radio, "Normal. Máxima inercia, según el eje fuerte", 16, 78, 228, 10,
         EstiloGrupo},
        {IDC_PP_ORIENTACION_GIRADA, T::Radio, "Girada 90º. Mínima inercia, según el eje débil", 16, 92, 228, 10},
        {IDC_PP_NOTA, T::Edicion, "", 10, 116, 240, 24, EstiloSoloLectura | EstiloMultilinea},
    }};
}

// 215: a special profile's values and stress points.
PlantillaDialogo CrearPerfil()
{
    // Most values put their edit at x 110 beside the label. The Y inertia instead puts its edit at
    // y 99, under its 270-wide label, which would otherwise run across the edit. The stress-point
    // row has three edits at x 86, the Añadir and Borrar buttons beside them and the IDC_CP_PUNTOS
    // list on the right, from 188 to 286. OK and Cancelar sit at the bottom right, from 210 to 294
    // of the 300 width.
    return {IDD_CREAR_PERFIL, "Crear perfil", 300, 262, {
        {-1, T::Texto, "Identificador", 10, 11, 95, 9},
        {IDC_CP_NOMBRE, T::Edicion, "", 110, 9, 100, 13},
        {-1, T::Texto, "Área", 10, 27, 95, 9},
        {IDC_CP_AREA, T::Edicion, "", 110, 25, 100, 13},
        {-1, T::Texto, "Inercia a flexión s/Z", 10, 43, 95, 9},
        {IDC_CP_INERCIA_Z, T::Edicion, "", 110, 41, 100, 13},
        {-1, T::Grupo, "Especial", 8, 58, 284, 60},
        {-1, T::Texto, "Área a cortante", 16, 72, 88, 9},
        {IDC_CP_AREA_CORTANTE, T::Edicion, "", 110, 70, 100, 13},
        {-1, T::Texto, "Inercia s/ Y (pandeo fuera del plano de la estructura)", 16, 88, 270, 9},
        {IDC_CP_INERCIA_Y, T::Edicion, "", 110, 99, 100, 13},
        {-1, T::Texto, "Tipo de sección de acero a pandeo", 10, 126, 140, 9},
        {IDC_CP_TIPO_PANDEO, T::Combo, "", 150, 124, 140, 100},
        {-1, T::Grupo, "Puntos para cálculo de tensiones", 8, 142, 284, 64},
        {-1, T::Texto, "Coord. Y local", 16, 156, 68, 9},
        {IDC_CP_PUNTO_Y, T::Edicion, "", 86, 154, 45, 13},
        {-1, T::Texto, "Anchura", 16, 172, 68, 9},
        {IDC_CP_PUNTO_ANCHURA, T::Edicion, "", 86, 170, 45, 13},
        {-1, T::Texto, "Mom estático s/Z", 16, 188, 68, 9},
        {IDC_CP_PUNTO_ESTATICO, T::Edicion, "", 86, 186, 45, 13},
        {IDC_CP_ANADIR, T::Boton, "Añadir ->", 136, 162, 48, 14},
        {IDC_CP_BORRAR, T::Boton, "Borrar", 136, 182, 48, 14},
        {IDC_CP_PUNTOS, T::ListaInforme, "", 188, 152, 98, 50},
        {IDC_CP_UNIDADES, T::Edicion, "", 10, 212, 190, 13, EstiloSoloLectura},
        {IDC_CP_NOTA, T::Edicion, "", 10, 230, 190, 24, EstiloSoloLectura | EstiloMultilinea},
        {IDOK, T::BotonDefecto, "OK", 210, 236, 40, 14},
        {IDCANCEL, T::Boton, "Cancelar", 254, 236, 40, 14},
    }};
}

// 245: a library profile's values, read only.
PlantillaDialogo PropiedadesPerfilStd()
{
    // Every value field is read-only and Aceptar is the only button, centred from 95 to 145 around
    // 120. Orientation and units take full lines of 220 under the label rows.
    return {IDD_PROPIEDADES_PERFIL_STD, "Propiedades de perfil", 240, 170, {
        {-1, T::Texto, "Tipo", 10, 11, 115, 9},
        {IDC_PS_NOMBRE, T::Edicion, "", 130, 9, 100, 13, EstiloSoloLectura},
        {-1, T::Texto, "Área", 10, 27, 115, 9},
        {IDC_PS_AREA, T::Edicion, "", 130, 25, 100, 13, EstiloSoloLectura},
        {-1, T::Texto, "Inercia s/ eje Z barra", 10, 43, 115, 9},
        {IDC_PS_INERCIA_Z, T::Edicion, "", 130, 41, 100, 13, EstiloSoloLectura},
        {-1, T::Texto, "Inercia s/ eje Y barra", 10, 59, 115, 9},
        {IDC_PS_INERCIA_Y, T::Edicion, "", 130, 57, 100, 13, EstiloSoloLectura},
        {-1, T::Texto, "Área a cortante", 10, 75, 115, 9},
        {IDC_PS_AREA_CORTANTE, T::Edicion, "", 130, 73, 100, 13, EstiloSoloLectura},
        {-1, T::Texto, "Tipo de sección para pandeo", 10, 91, 115, 9},
        {IDC_PS_TIPO_PANDEO, T::Edicion, "", 130, 89, 100, 13, EstiloSoloLectura},
        {IDC_PS_ORIENTACION, T::Edicion, "", 10, 109, 220, 13, EstiloSoloLectura},
        {IDC_PS_UNIDADES, T::Edicion, "", 10, 125, 220, 13, EstiloSoloLectura},
        {IDOK, T::BotonDefecto, "Aceptar", 95, 148, 50, 14},
    }};
}

}  // namespace

// Each call builds all eight templates again by value, so every caller gets its own vector in this
// fixed order.
std::vector<PlantillaDialogo> PlantillasBarrasPerfiles()
{
    return {CrearMaterial(), PaginaMaterial(), PaginaCrearBarra(), PaginaEditarBarra(), BetaPandeo(),
            PaginaPerfil(), CrearPerfil(), PropiedadesPerfilStd()};
}
