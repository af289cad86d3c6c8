// The space program's bar pages, profile page and sheet, material and default-property forms.
#include "resources/dremix/PlantillasDremix.h"

#include "platform/core/Mensajes.h"
#include "resources/Recursos.h"
#include "resources/dremix/Ids.h"

namespace {

using T = TipoControl;

// 221: one material's properties, four edits on their own numbers.
PlantillaDialogo CrearMaterial()
{
    // Each label sits at x 10 and 2 units below the top of its 13-high edit, so the texts line up
    // with the edits at x 125, which end at 240 and leave a 10 margin in the 250 width. The two
    // buttons span 65..120 and 130..185, centred on 125, half the width. The units and note edits
    // are read-only and only show text.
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
        {IDC_MAT3_PESO_ESPECIFICO, T::Edicion, "", 125, 75, 115, 13},
        {-1, T::Texto, "Límite elástico", 10, 93, 110, 9},
        {IDC_MAT3_LIMITE_ELASTICO, T::Edicion, "", 125, 91, 115, 13},
        {-1, T::Texto, "Coef. parcial seguridad", 10, 109, 110, 9},
        {IDC_MAT3_COEF_SEGURIDAD, T::Edicion, "", 125, 107, 115, 13},
        {-1, T::Texto, "Tipo de material para la curva de pandeo", 10, 127, 230, 9},
        {IDC_MAT_TIPO_PANDEO, T::Combo, "", 10, 138, 230, 90},
        {IDC_MAT3_UNIDADES, T::Edicion, "", 10, 156, 230, 13, EstiloSoloLectura},
        {IDC_MAT_NOTA, T::Edicion, "", 10, 172, 230, 22, EstiloSoloLectura | EstiloMultilinea},
        {IDOK, T::BotonDefecto, "Crear", 65, 199, 55, 14},
        {IDCANCEL, T::Boton, "Cancelar", 130, 199, 55, 14},
    }};
}

// 210: choice of a material, with the model's own materials made or changed.
PlantillaDialogo PaginaMaterial()
{
    // This page has no OK or Cancel of its own. "Nuevo..." and "Propiedades..." sit side by side
    // at 10..75 and 82..147, under the 240-wide combo.
    return {IDD_MATERIAL_ESPACIO, "Material", 260, 210, {
        {-1, T::Texto, "Material", 10, 10, 100, 9},
        {IDC_PM_MATERIAL, T::Combo, "", 10, 21, 240, 100},
        {IDC_PM_NUEVO, T::Boton, "Nuevo...", 10, 40, 65, 14},
        {IDC_PM_PROPIEDADES, T::Boton, "Propiedades...", 82, 40, 65, 14},
        {IDC_PM_NOTA, T::Edicion, "", 10, 62, 240, 24, EstiloSoloLectura | EstiloMultilinea},
    }};
}

// The row "Giros" under a node box: the rotation numbers about X, Y, Z.
void FilaGiros(PlantillaDialogo& d, int y, int x, int idX, int idY, int idZ)
{
    // "Giros" stays at x 16 whatever x is passed. It is lowered by 2 to line up with the 13-high
    // edits.
    d.Controles.push_back({-1, T::Texto, "Giros", 16, y + 2, 30, 9});
    const int ids[3] = {idX, idY, idZ};
    const char* const ejes[3] = {"X:", "Y:", "Z:"};
    // Each axis steps 52 to the right. With x 60 the labels fall at 60, 112 and 164 and the edits
    // at 72, 124 and 176; the edits are 35 wide, so the last ends at 211.
    for (int k = 0; k < 3; ++k) {
        d.Controles.push_back({-1, T::Texto, ejes[k], x + 52 * k, y + 2, 10, 9});
        d.Controles.push_back({ids[k], T::Edicion, "", x + 12 + 52 * k, y, 35, 13, EstiloNumero});
    }
}

// The group of the local axes: an angle about the bar, or an auxiliary point.
void GrupoOrientacion(PlantillaDialogo& d, int y, const char* titulo, const char* angulo)
{
    // The group is 48 high, so at y 134 it ends at 182, above the shear-energy row that both bar
    // pages put at 190..192.
    d.Controles.push_back({-1, T::Grupo, titulo, 8, y, 244, 48});
    // The two radios one after the other: one group.
    d.Controles.push_back({IDC_B3_POR_ANGULO, T::Radio, angulo, 16, y + 13, 70, 10, EstiloGrupo});
    d.Controles.push_back({IDC_B3_POR_PUNTO, T::Radio, "Punto auxiliar", 16, y + 30, 70, 10});
    // The angle edit starts at x 100, the column of the first point edit. The point edits start at
    // 100, 152 and 204 and are 38 wide, so the last ends at 242, inside the group's right edge at
    // 252.
    d.Controles.push_back({IDC_B3_ANGULO, T::Edicion, "", 100, y + 11, 60, 13});
    const int ids[3] = {IDC_B3_PUNTO_X, IDC_B3_PUNTO_Y, IDC_B3_PUNTO_Z};
    const char* const ejes[3] = {"X:", "Y:", "Z:"};
    for (int k = 0; k < 3; ++k) {
        d.Controles.push_back({-1, T::Texto, ejes[k], 88 + 52 * k, y + 30, 10, 9});
        d.Controles.push_back({ids[k], T::Edicion, "", 100 + 52 * k, y + 28, 38, 13});
    }
}

// 222: ends, rotation numbers and local axes of a new space bar.
PlantillaDialogo PaginaCrearBarra()
{
    // The identifier edit is disabled, so it shows the bar's number but the user cannot type into
    // it.
    PlantillaDialogo d{IDD_CREAR_BARRA_ESPACIO, "General", 260, 212, {
        {-1, T::Texto, "Identificador", 10, 10, 60, 9},
        {IDC_B3_NUMERO, T::Edicion, "", 75, 8, 45, 13, EstiloDeshabilitado},
        {-1, T::Grupo, "Nudo inicial", 8, 26, 244, 50},
        {IDC_CB_NUDO1, T::Combo, "", 16, 38, 228, 100},
        {-1, T::Grupo, "Nudo final", 8, 80, 244, 50},
        {IDC_CB_NUDO2, T::Combo, "", 16, 92, 228, 100},
    }};
    // The rows at y 56 and 110 fall inside the groups at 26..76 and 80..130, under each node's
    // combo.
    FilaGiros(d, 56, 60, IDC_B3_GIRO_X1, IDC_B3_GIRO_Y1, IDC_B3_GIRO_Z1);
    FilaGiros(d, 110, 60, IDC_B3_GIRO_X2, IDC_B3_GIRO_Y2, IDC_B3_GIRO_Z2);
    // Only the group title and the angle label differ from the edit page. The control ids are the
    // same on both pages.
    GrupoOrientacion(d, 134, "Orientación del sistema local", "Ángulo");
    // The check box and the "Pandeo..." button share the bottom row at 190..204, inside the 212
    // height.
    d.Controles.push_back({IDC_CB_ENERGIA_CORTANTE, T::Casilla, "Incluir energía de cortante", 16, 192, 130, 10});
    d.Controles.push_back({IDC_BARRA_PANDEO, T::Boton, "Pandeo...", 184, 190, 60, 14});
    return d;
}

// 224: ends, rotation numbers and local axes of an existing space bar.
PlantillaDialogo PaginaEditarBarra()
{
    // The node combos are narrowed to 150 (16..166). This leaves room for the "Tipo:" label at 172
    // and for the read-only end-type edit at 196..246.
    PlantillaDialogo d{IDD_EDITAR_BARRA_ESPACIO, "General", 260, 212, {
        {-1, T::Texto, "Elemento:", 10, 10, 45, 9},
        {IDC_EB_ELEMENTO, T::Combo, "", 58, 8, 192, 100},
        {-1, T::Grupo, "Nudo inicial", 8, 26, 244, 50},
        {IDC_CB_NUDO1, T::Combo, "", 16, 38, 150, 100},
        {-1, T::Texto, "Tipo:", 172, 40, 22, 9},
        {IDC_EB_TIPO_EXTREMO1, T::Edicion, "", 196, 38, 50, 13, EstiloSoloLectura},
        {-1, T::Grupo, "Nudo final", 8, 80, 244, 50},
        {IDC_CB_NUDO2, T::Combo, "", 16, 92, 150, 100},
        {-1, T::Texto, "Tipo:", 172, 94, 22, 9},
        {IDC_EB_TIPO_EXTREMO2, T::Edicion, "", 196, 92, 50, 13, EstiloSoloLectura},
    }};
    // The calls and ids match the create page, so code that reads the rotation numbers or the
    // local axes works on either page.
    FilaGiros(d, 56, 60, IDC_B3_GIRO_X1, IDC_B3_GIRO_Y1, IDC_B3_GIRO_Z1);
    FilaGiros(d, 110, 60, IDC_B3_GIRO_X2, IDC_B3_GIRO_Y2, IDC_B3_GIRO_Z2);
    GrupoOrientacion(d, 134, "Orientación del perfil", "Ángulo (grados)");
    d.Controles.push_back({IDC_CB_ENERGIA_CORTANTE, T::Casilla, "Incluir energía de cortante", 16, 192, 130, 10});
    d.Controles.push_back({IDC_BARRA_PANDEO, T::Boton, "Pandeo...", 184, 190, 60, 14});
    return d;
}

// 211: choice of a profile family and a profile; no orientation.
PlantillaDialogo PaginaPerfil()
{
    // "Nuevo..." and "Propiedades..." start at x 55, the left edge of both combos.
    return {IDD_PERFIL_ESPACIO, "Perfil", 260, 210, {
        {-1, T::Texto, "Tipo", 10, 10, 40, 9},
        {IDC_PP_FAMILIA, T::Combo, "", 55, 8, 195, 100},
        {-1, T::Texto, "Tamaño", 10, 28, 40, 9},
        {IDC_PP_PERFIL, T::Combo, "", 55, 26, 195, 100},
        {IDC_PP_NUEVO, T::Boton, "Nuevo...", 55, 44, 65, 14},
        {IDC_PP_PROPIEDADES, T::Boton, "Propiedades...", 127, 44, 65, 14},
        {IDC_PP_NOTA, T::Edicion, "", 10, 68, 240, 24, EstiloSoloLectura | EstiloMultilinea},
    }};
}

// 238: the six section values of a special profile.
PlantillaDialogo PaginaPerfilGeneral()
{
    // The template starts with no controls, and the loop below appends the label and edit pairs.
    PlantillaDialogo d{IDD_CREAR_PERFIL_GENERAL, "General", 260, 210, {}};
    struct Fila {
        int id;
        const char* texto;
    };
    const Fila filas[7] = {
        {IDC_PG_NOMBRE, "Identificador"},       {IDC_PG_AREA, "Área"},
        {IDC_PG_MODULO_TORSION, "Módulo torsión"}, {IDC_PG_INERCIA_Y, "Inercia Y"},
        {IDC_PG_INERCIA_Z, "Inercia Z"},        {IDC_PG_AREA_CORTANTE_Y, "Área cortante Y"},
        {IDC_PG_AREA_CORTANTE_Z, "Área cortante Z"},
    };
    // There are seven rows, the identifier plus six values, at y = 10 + 16·i. The last is at 106
    // and ends at 119, before the buckling label at 126.
    for (int i = 0; i < 7; ++i) {
        const int y = 10 + 16 * i;
        d.Controles.push_back({-1, T::Texto, filas[i].texto, 10, y + 2, 90, 9});
        d.Controles.push_back({filas[i].id, T::Edicion, "", 105, y, 110, 13});
    }
    d.Controles.push_back({-1, T::Texto, "Tipo de sección para pandeo", 10, 126, 150, 9});
    d.Controles.push_back({IDC_PG_TIPO_PANDEO, T::Combo, "", 10, 137, 240, 100});
    d.Controles.push_back({IDC_PG_UNIDADES, T::Edicion, "", 10, 155, 240, 13, EstiloSoloLectura});
    d.Controles.push_back({IDC_PG_NOTA, T::Edicion, "", 10, 173, 240, 24, EstiloSoloLectura | EstiloMultilinea});
    return d;
}

// 239: the stress points of a special profile.
PlantillaDialogo PaginaPuntosTensiones()
{
    PlantillaDialogo d{IDD_PUNTOS_TENSIONES_PERFIL, "Tensiones", 260, 210, {}};
    struct Fila {
        int id;
        const char* texto;
    };
    const Fila filas[6] = {
        {IDC_PT_Y, "Coord. Y local"},          {IDC_PT_Z, "Coord. Z local"},
        {IDC_PT_ANCHO_Y, "Anchura s/Y"},       {IDC_PT_ANCHO_Z, "Anchura s/Z"},
        {IDC_PT_ESTAT_Y, "Mom estático s/Y"},  {IDC_PT_ESTAT_Z, "Mom estático s/Z"},
    };
    // Six rows at y = 10 + 16·i: the last is at 90 and ends at 103, so the list at 110 starts
    // below them. The edits end at 162, clear of the buttons at 180.
    for (int i = 0; i < 6; ++i) {
        const int y = 10 + 16 * i;
        d.Controles.push_back({-1, T::Texto, filas[i].texto, 10, y + 2, 80, 9});
        d.Controles.push_back({filas[i].id, T::Edicion, "", 92, y, 70, 13});
    }
    d.Controles.push_back({IDC_PT_ANADIR, T::Boton, "Añadir ->", 180, 36, 60, 14});
    d.Controles.push_back({IDC_PT_BORRAR, T::Boton, "Borrar", 180, 58, 60, 14});
    d.Controles.push_back({IDC_PT_PUNTOS, T::ListaInforme, "", 10, 110, 240, 90});
    return d;
}

// 245: a library profile's six section values, read only.
PlantillaDialogo PropiedadesPerfilStd()
{
    // Every value edit is read-only, and the only button is "Aceptar" with IDOK; there is no
    // Cancel.
    PlantillaDialogo d{IDD_PROPIEDADES_PERFIL_STD, "Propiedades de perfil", 250, 190, {}};
    struct Fila {
        int id;
        const char* texto;
    };
    const Fila filas[8] = {
        {IDC_PS_NOMBRE, "Tipo"},
        {IDC_PS_AREA, "Área"},
        {IDC_PS3_INERCIA_TORSION, "Inercia a torsión"},
        {IDC_PS3_INERCIA_Y, "Inercia a flexión s/ eje Y "},
        {IDC_PS3_INERCIA_Z, "Inercia a flexión s/ eje Z"},
        {IDC_PS3_AREA_CORTANTE_Y, "Área a cortante s/ eje Y"},
        {IDC_PS3_AREA_CORTANTE_Z, "Área a cortante s/ eje Z"},
        {IDC_PS3_TIPO_PANDEO, "Tipo de sección para pandeo"},
    };
    // There are eight rows at y = 9 + 16·i; the last is at 121 and ends at 134, above the units
    // line at 139. The button at 100..150 is centred on 125, half of 250, and ends at 180 inside
    // the 190 height.
    for (int i = 0; i < 8; ++i) {
        const int y = 9 + 16 * i;
        d.Controles.push_back({-1, T::Texto, filas[i].texto, 10, y + 2, 120, 9});
        d.Controles.push_back({filas[i].id, T::Edicion, "", 135, y, 105, 13, EstiloSoloLectura});
    }
    d.Controles.push_back({IDC_PS3_UNIDADES, T::Edicion, "", 10, 139, 230, 13, EstiloSoloLectura});
    d.Controles.push_back({IDOK, T::BotonDefecto, "Aceptar", 100, 166, 50, 14});
    return d;
}

}  // namespace

void AnadePlantillasBarras(Recursos& r)
{
    // The elements of an initializer list are const, so each d is a copy. That copy is moved into
    // r.Dialogos under its Id, overwriting whatever was stored there.
    for (PlantillaDialogo d : {CrearMaterial(), PaginaMaterial(), PaginaCrearBarra(), PaginaEditarBarra(),
                               PaginaPerfil(), PaginaPerfilGeneral(), PaginaPuntosTensiones(), PropiedadesPerfilStd()})
        r.Dialogos[d.Id] = std::move(d);
}
