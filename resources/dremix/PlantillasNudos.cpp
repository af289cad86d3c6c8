// The space program's node, repeat, support and spring dialogs: the plane
// forms with Z added, six directions for a support and three rotation orders,
// springs about any axis.
#include "resources/dremix/PlantillasDremix.h"

#include "platform/core/Mensajes.h"
#include "resources/Recursos.h"
#include "resources/dremix/Ids.h"

#include <utility>
#include <vector>

namespace {

using T = TipoControl;

// Nodes: create by coordinates, move.
std::vector<PlantillaDialogo> Nudos()
{
    // The two templates share the IDC_NUDO_X, IDC_NUDO_Y and IDC_NUDO_Z ids for the coordinates.
    // They differ only in the first row, which is a read-only number in one and a sorted node
    // combo in the other, and in the buttons. Each label's top is 2 below its edit's (30 against
    // 28), which lines the texts up with the fields.
    return {
        {IDD_CREAR_NUDO, "Crear un nuevo nudo", 170, 102, {
            {-1, T::Texto, "Identificador", 10, 12, 50, 9},
            {IDC_NUDO_NUMERO, T::Edicion, "", 65, 10, 50, 12, EstiloSoloLectura},
            {-1, T::Texto, "X :", 10, 30, 50, 9},
            {IDC_NUDO_X, T::Edicion, "", 65, 28, 90, 12},
            {-1, T::Texto, "Y :", 10, 46, 50, 9},
            {IDC_NUDO_Y, T::Edicion, "", 65, 44, 90, 12},
            {-1, T::Texto, "Z:", 10, 62, 50, 9},
            {IDC_NUDO_Z, T::Edicion, "", 65, 60, 90, 12},
            {IDOK, T::BotonDefecto, "Crear", 30, 82, 50, 14},
            {IDCANCEL, T::Boton, "Cancelar", 90, 82, 50, 14},
        }},
        // Closed with "Cerrar" (OK); there is no Cancel button.
        {IDD_EDITAR_NUDOS, "Editar nudos", 170, 102, {
            {-1, T::Texto, "Nudo", 10, 12, 50, 9},
            {IDC_NUDO_EDITADO, T::Combo, "", 65, 10, 90, 100, EstiloOrdenado},
            {-1, T::Texto, "X :", 10, 30, 50, 9},
            {IDC_NUDO_X, T::Edicion, "", 65, 28, 90, 12},
            {-1, T::Texto, "Y :", 10, 46, 50, 9},
            {IDC_NUDO_Y, T::Edicion, "", 65, 44, 90, 12},
            {-1, T::Texto, "Z :", 10, 62, 50, 9},
            {IDC_NUDO_Z, T::Edicion, "", 65, 60, 90, 12},
            {IDOK, T::BotonDefecto, "Cerrar", 60, 82, 50, 14},
        }},
    };
}

// Repetition of a node or a bar by a constant translation in space.
std::vector<PlantillaDialogo> Repeticiones()
{
    // The bar template starts with only the replica rows it shares with the node template. The two
    // translation groups, the checkbox and the buttons are appended below it, so the order of the
    // pushes is the order of the controls. The spin at 165 sits flush against the right edge of
    // the 40-wide replicas edit at 125.
    PlantillaDialogo barra{IDD_REPETIR_BARRA, "Repetir una barra", 250, 166, {
        {-1, T::Texto, "Barra a repetir", 10, 12, 110, 9},
        {IDC_REPETIR_BARRA, T::Combo, "", 125, 10, 115, 100},
        {-1, T::Texto, "Número de réplicas a crear", 10, 30, 110, 9},
        {IDC_REPETIR_REPLICAS, T::Edicion, "", 125, 28, 40, 12, EstiloNumero},
        {IDC_REPETIR_SPIN_REPLICAS, T::Spin, "", 165, 28, 10, 12, EstiloBuddy},
    }};
    // Two groups of X, Y and Z edits, one per end.
    const struct {
        const char* titulo;
        // Left edge of the group box. Each row's label and edit are placed 8 and 26 to the right
        // of it.
        int x;
        // The X, Y and Z edit ids of one end, in that order, matched by index with ejes.
        int ids[3];
    } grupos[2] = {
        {"Traslación nudo 1", 10, {IDC_REPETIR_X1, IDC_REPETIR_Y1, IDC_REPETIR_Z1}},
        {"Traslación nudo 2", 130, {IDC_REPETIR_X2, IDC_REPETIR_Y2, IDC_REPETIR_Z2}},
    };
    const char* const ejes[3] = {"X:", "Y:", "Z:"};
    // The groups sit at x 10 and 130 and are each 110 wide, so the first ends at 120, 10 short of
    // the second. Their rows fall at y 62, 78 and 94 for i = 0..2, inside the box from 46 to 114.
    for (const auto& g : grupos) {
        barra.Controles.push_back({-1, T::Grupo, g.titulo, g.x, 46, 110, 68});
        for (int i = 0; i < 3; ++i) {
            // Each label is placed 2 below its edit's top so the text lines up with the field.
            barra.Controles.push_back({-1, T::Texto, ejes[i], g.x + 8, 62 + 16 * i, 15, 9});
            // The edit starts at g.x + 26 and is 76 wide, so it ends at g.x + 102, inside the
            // 110-wide box.
            barra.Controles.push_back({g.ids[i], T::Edicion, "", g.x + 26, 60 + 16 * i, 76, 12});
        }
    }
    // Appends the checkbox under the second group (at y 120, below that box's bottom at 114), then
    // the two buttons. Each element is copied out of the temporary vector and moved into the
    // template.
    for (ControlPlantilla c : std::vector<ControlPlantilla>{
             {IDC_REPETIR_IGUAL_NUDO1, T::Casilla, "Igual al nudo 1", 130, 120, 110, 10},
             {IDOK, T::BotonDefecto, "Crear", 65, 144, 50, 14},
             {IDCANCEL, T::Boton, "Cancelar", 135, 144, 50, 14},
         })
        barra.Controles.push_back(std::move(c));
    // The node template is one literal with a single translation column. The bar template built
    // above is returned second, so AnadePlantillasNudos stores it after the node template.
    return {
        {IDD_REPETIR_NUDO, "Repetir un nudo", 250, 126, {
            {-1, T::Texto, "Nudo a repetir", 10, 12, 110, 9},
            {IDC_REPETIR_NUDO, T::Combo, "", 125, 10, 115, 100},
            {-1, T::Texto, "Número de réplicas a crear", 10, 30, 110, 9},
            {IDC_REPETIR_REPLICAS, T::Edicion, "", 125, 28, 40, 12, EstiloNumero},
            {IDC_REPETIR_SPIN_REPLICAS, T::Spin, "", 165, 28, 10, 12, EstiloBuddy},
            {-1, T::Texto, "Traslación X:", 10, 48, 110, 9},
            {IDC_REPETIR_X, T::Edicion, "", 125, 46, 70, 12},
            {-1, T::Texto, "Traslación Y:", 10, 64, 110, 9},
            {IDC_REPETIR_Y, T::Edicion, "", 125, 62, 70, 12},
            {-1, T::Texto, "Traslación Z:", 10, 80, 110, 9},
            {IDC_REPETIR_Z, T::Edicion, "", 125, 78, 70, 12},
            {IDOK, T::BotonDefecto, "Crear", 65, 104, 50, 14},
            {IDCANCEL, T::Boton, "Cancelar", 135, 104, 50, 14},
        }},
        barra,
    };
}

// One direction of a support: three conditions (free, fixed, elastic) and the
// stiffness; a rotation adds the order of the rotation acted on.
struct GrupoLigadura {
    const char* titulo;
    // Control ids of this direction's three radio buttons and its stiffness edit.
    int libre, fijo, rigidez, edit;
    // AnadeGrupo tests only numero, so spin is read only when numero is nonzero.
    int numero, spin;   // 0 for a displacement
};

// Lays out one direction's box with its top-left corner at x, y: radios at y+14, y+28 and y+42,
// and the stiffness edit at y+60. A nonzero numero adds the "Giro:" row at y+78 and makes the box
// 100 tall instead of 82 so that it encloses the row. For example, a displacement box at y 28 ends
// at 110, and a rotation box at y 116 ends at 216.
void AnadeGrupo(PlantillaDialogo& d, const GrupoLigadura& g, int x, int y)
{
    d.Controles.push_back({-1, T::Grupo, g.titulo, x, y, 84, g.numero ? 100 : 82});
    // Only "Libre" carries EstiloGrupo, so each direction's three radios begin with a control
    // marked by that style.
    d.Controles.push_back({g.libre, T::Radio, "Libre", x + 8, y + 14, 70, 10, EstiloGrupo});
    d.Controles.push_back({g.fijo, T::Radio, "Fijo", x + 8, y + 28, 70, 10});
    d.Controles.push_back({g.rigidez, T::Radio, "Rigidez", x + 8, y + 42, 70, 10});
    d.Controles.push_back({g.edit, T::Edicion, "", x + 8, y + 60, 68, 12});
    if (g.numero) {
        d.Controles.push_back({-1, T::Texto, "Giro:", x + 8, y + 80, 24, 9});
        // The read-only edit is 32 wide and ends at x + 66, where its spin starts. The spin ends
        // at x + 76, inside the 84-wide box.
        d.Controles.push_back({g.numero, T::Edicion, "", x + 34, y + 78, 32, 12, EstiloSoloLectura});
        d.Controles.push_back({g.spin, T::Spin, "", x + 66, y + 78, 10, 12, EstiloBuddy});
    }
}

// Supports: a condition per direction; elastic supports.
std::vector<PlantillaDialogo> Apoyos()
{
    // The template starts with only the node row. AnadeGrupo then appends the six direction boxes,
    // and the two buttons are pushed last.
    PlantillaDialogo ligadura{IDD_CREAR_LIGADURA, "Crear condición de ligadura", 280, 252, {
        {-1, T::Texto, "Nudo", 10, 12, 30, 9},
        {IDC_LIGADURA_NUDO, T::Combo, "", 45, 10, 190, 100},
    }};
    // The displacement entries pass 0 for numero and spin, so AnadeGrupo gives them no "Giro:" row
    // and the shorter box.
    const GrupoLigadura desplazamientos[3] = {
        {"Desplazamiento X", IDC_LIGADURA_X_LIBRE, IDC_LIGADURA_X_FIJO, IDC_LIGADURA_X_RIGIDEZ,
         IDC_LIGADURA_RIGIDEZ_X, 0, 0},
        {"Desplazamiento Y", IDC_LIGADURA_Y_LIBRE, IDC_LIGADURA_Y_FIJO, IDC_LIGADURA_Y_RIGIDEZ,
         IDC_LIGADURA_RIGIDEZ_Y, 0, 0},
        {"Desplazamiento Z", IDC_LIGADURA_Z_LIBRE, IDC_LIGADURA_Z_FIJO, IDC_LIGADURA_Z_RIGIDEZ,
         IDC_LIGADURA_RIGIDEZ_Z, 0, 0},
    };
    const GrupoLigadura giros[3] = {
        {"Giro X", IDC_LIGADURA_GX_LIBRE, IDC_LIGADURA_GX_FIJO, IDC_LIGADURA_GX_RIGIDEZ, IDC_LIGADURA_RIGIDEZ_GX,
         IDC_LIGADURA_NUMERO_GX, IDC_LIGADURA_SPIN_GX},
        {"Giro Y", IDC_LIGADURA_GY_LIBRE, IDC_LIGADURA_GY_FIJO, IDC_LIGADURA_GY_RIGIDEZ, IDC_LIGADURA_RIGIDEZ_GY,
         IDC_LIGADURA_NUMERO_GY, IDC_LIGADURA_SPIN_GY},
        {"Giro Z", IDC_LIGADURA_GIRO_LIBRE, IDC_LIGADURA_GIRO_FIJO, IDC_LIGADURA_GIRO_RIGIDEZ,
         IDC_LIGADURA_RIGIDEZ_GIRO, IDC_LIGADURA_NUMERO_GZ, IDC_LIGADURA_SPIN_GZ},
    };
    // Columns sit at x 10, 98 and 186. The boxes are 84 wide, so neighbours are 4 apart and the
    // last ends at 270, inside the 280-wide dialog.
    for (int i = 0; i < 3; ++i)
        AnadeGrupo(ligadura, desplazamientos[i], 10 + 88 * i, 28);
    // The rotation row starts at y 116, 6 below the bottom of the displacement boxes at 110.
    for (int i = 0; i < 3; ++i)
        AnadeGrupo(ligadura, giros[i], 10 + 88 * i, 116);
    // The buttons at y 228 clear the rotation boxes, which end at 216.
    ligadura.Controles.push_back({IDOK, T::BotonDefecto, "OK", 80, 228, 50, 14});
    ligadura.Controles.push_back({IDCANCEL, T::Boton, "Cancelar", 150, 228, 50, 14});

    // One group box, from y 30 to 146, encloses all six rows appended below.
    PlantillaDialogo elastico{IDD_CREAR_APOYO_ELASTICO_ESPACIO, "Crear apoyo elástico", 240, 176, {
        {-1, T::Texto, "Nudo", 10, 12, 30, 9},
        {IDC_LIGADURA_NUDO, T::Combo, "", 45, 10, 185, 100},
        {-1, T::Grupo, "Rigidez en las direcciones generales", 10, 30, 220, 116},
    }};
    const struct {
        const char* texto;
        // edit is the stiffness id. numero and spin are 0 for the displacement rows, and the loop
        // uses that to skip the order controls.
        int edit, numero, spin;
    } filas[6] = {
        {"Desp. X:", IDC_LIGADURA_RIGIDEZ_X, 0, 0},
        {"Desp. Y:", IDC_LIGADURA_RIGIDEZ_Y, 0, 0},
        {"Desp. Z:", IDC_LIGADURA_RIGIDEZ_Z, 0, 0},
        {"Giro X:", IDC_LIGADURA_RIGIDEZ_GX, IDC_LIGADURA_NUMERO_GX, IDC_LIGADURA_SPIN_GX},
        {"Giro Y:", IDC_LIGADURA_RIGIDEZ_GY, IDC_LIGADURA_NUMERO_GY, IDC_APOYO_ELASTICO_SPIN_GY},
        {"Giro Z:", IDC_LIGADURA_RIGIDEZ_GIRO, IDC_LIGADURA_NUMERO_GZ, IDC_APOYO_ELASTICO_SPIN_GZ},
    };
    // Rows fall at y = 46 + 16i, from 46 to 126, so the last edit ends at 138, inside the group's
    // bottom at 146. The buttons follow at 154.
    for (int i = 0; i < 6; ++i) {
        const int y = 46 + 16 * i;
        elastico.Controles.push_back({-1, T::Texto, filas[i].texto, 18, y + 2, 40, 9});
        elastico.Controles.push_back({filas[i].edit, T::Edicion, "", 62, y, 80, 12});
        // Only the three rotation rows have a nonzero numero. They get the "#" label, the
        // read-only order edit and its spin at 194, flush after the edit (162 + 32).
        if (filas[i].numero) {
            elastico.Controles.push_back({-1, T::Texto, "#", 152, y + 2, 8, 9});
            elastico.Controles.push_back({filas[i].numero, T::Edicion, "", 162, y, 32, 12, EstiloSoloLectura});
            elastico.Controles.push_back({filas[i].spin, T::Spin, "", 194, y, 10, 12, EstiloBuddy});
        }
    }
    elastico.Controles.push_back({IDOK, T::BotonDefecto, "OK", 60, 154, 50, 14});
    elastico.Controles.push_back({IDCANCEL, T::Boton, "Cancelar", 130, 154, 50, 14});
    return {ligadura, elastico};
}

// Rotational springs about X, Y or Z: create, change.
std::vector<PlantillaDialogo> Resortes()
{
    // The create template's identifier is disabled rather than read-only, and it picks the
    // direction with three radios. The edit template shares IDC_RESORTE_GIRO1 and
    // IDC_RESORTE_GIRO2 with it but shows the direction only as a read-only edit.
    return {
        {IDD_CREAR_MUELLE_GZ, "Crear muelle al giro", 250, 170, {
            {-1, T::Texto, "Identificador", 10, 12, 80, 9},
            {IDC_MUELLE_NUMERO_ESPACIO, T::Edicion, "", 95, 10, 40, 12, EstiloDeshabilitado},
            {-1, T::Texto, "Nudo", 10, 30, 80, 9},
            {IDC_MUELLE_NUDO_ESPACIO, T::Combo, "", 95, 28, 145, 100},
            {-1, T::Grupo, "Giros unidos por el muelle", 10, 46, 144, 48},
            {-1, T::Texto, "Número del giro 1:", 18, 60, 80, 9},
            {IDC_RESORTE_GIRO1, T::Edicion, "", 102, 58, 40, 12},
            {-1, T::Texto, "Número del giro 2:", 18, 76, 80, 9},
            {IDC_RESORTE_GIRO2, T::Edicion, "", 102, 74, 40, 12},
            {-1, T::Grupo, "Dirección", 160, 46, 80, 48},
            {IDC_MUELLE_GIRO_X, T::Radio, "Giro X", 168, 57, 64, 10, EstiloGrupo},
            {IDC_MUELLE_GIRO_Y, T::Radio, "Giro Y", 168, 68, 64, 10},
            {IDC_MUELLE_GIRO_Z, T::Radio, "Giro Z", 168, 79, 64, 10},
            {-1, T::Texto, "Rigidez", 10, 104, 80, 9},
            {IDC_MUELLE_RIGIDEZ_ESPACIO, T::Edicion, "", 95, 102, 80, 12},
            {-1, T::Texto, "Los dos giros 1 y 2 se añadirán al nudo\ncomo grados de libertad, si no existían",
             10, 120, 230, 20},
            {IDOK, T::BotonDefecto, "OK", 65, 148, 50, 14},
            {IDCANCEL, T::Boton, "Cancelar", 135, 148, 50, 14},
        }},
        {IDD_EDITAR_RESORTES_GIRO, "Editar resortes al giro", 240, 122, {
            {-1, T::Texto, "Resorte", 10, 12, 40, 9},
            {IDC_RESORTE_ELEGIDO, T::Combo, "", 55, 10, 175, 100, EstiloOrdenado},
            {-1, T::Texto, "Nudo", 10, 30, 40, 9},
            {IDC_RESORTE_NUDO, T::Combo, "", 55, 28, 175, 100, EstiloOrdenado},
            {-1, T::Texto, "Giro 1:", 10, 48, 40, 9},
            {IDC_RESORTE_GIRO1, T::Edicion, "", 55, 46, 40, 12},
            {-1, T::Texto, "Giro 2:", 10, 64, 40, 9},
            {IDC_RESORTE_GIRO2, T::Edicion, "", 55, 62, 40, 12},
            {-1, T::Texto, "Dirección: Giro", 130, 48, 64, 9},
            {IDC_RESORTE_DIRECCION, T::Edicion, "", 196, 46, 20, 12, EstiloSoloLectura},
            {-1, T::Texto, "Rigidez", 10, 80, 40, 9},
            {IDC_RESORTE_RIGIDEZ, T::Edicion, "", 55, 78, 80, 12},
            {IDOK, T::BotonDefecto, "OK", 60, 100, 50, 14},
            {IDCANCEL, T::Boton, "Cancel", 130, 100, 50, 14},
        }},
    };
}

}  // namespace

// Collects every template of this file into r.Dialogos, keyed by each template's Id.
void AnadePlantillasNudos(Recursos& r)
{
    // Each builder's vector is copied into grupo, because the elements of an initializer list are
    // const. Its templates are then moved out one by one. Assigning through r.Dialogos[d.Id]
    // replaces whatever was stored under that id, so a later template with the same Id would win.
    // std::move only casts, so the subscript has read d.Id before the move assignment takes d's
    // contents.
    for (auto grupo : {Nudos(), Repeticiones(), Apoyos(), Resortes()})
        for (PlantillaDialogo& d : grupo)
            r.Dialogos[d.Id] = std::move(d);
}
