/*
 * Builds, as plain data, the dialog templates for creating and editing nodes, repeating a node or
 * a bar, fixed and elastic supports, rotational springs and load cases. Each function in the
 * anonymous namespace returns the templates of one subject, and PlantillasNudosLigaduras joins
 * them in a fixed order into one vector of eleven templates. A template is an id, a caption, a
 * size and a control list. Each control is an id, a kind, a text, its left, top, width and height,
 * and optional style flags. Apoyos builds its first template in steps and calls GrupoCondicion to
 * lay out three identical condition groups side by side.
 */
#include "resources/frazol/PlantillasNudosLigaduras.h"

#include "platform/core/Mensajes.h"
#include "resources/frazol/Ids.h"

namespace {

using T = TipoControl;

// Nodes: create by coordinates, move.
std::vector<PlantillaDialogo> Nudos()
{
    // Both node templates are 170 x 86 and use the same X and Y edit ids in the same places. The
    // create template shows the new node's identifier in a read-only edit, while the edit template
    // picks the node from a combo. Labels carry -1 in place of an id.
    return {
        {IDD_CREAR_NUDO, "Crear un nuevo nudo", 170, 86, {
            {-1, T::Texto, "Identificador", 10, 12, 50, 9},
            {IDC_NUDO_NUMERO, T::Edicion, "", 65, 10, 50, 12, EstiloSoloLectura},
            {-1, T::Texto, "X :", 10, 30, 50, 9},
            {IDC_NUDO_X, T::Edicion, "", 65, 28, 90, 12},
            {-1, T::Texto, "Y :", 10, 46, 50, 9},
            {IDC_NUDO_Y, T::Edicion, "", 65, 44, 90, 12},
            {IDOK, T::BotonDefecto, "Crear", 30, 66, 50, 14},
            {IDCANCEL, T::Boton, "Cancelar", 90, 66, 50, 14},
        }},
        {IDD_EDITAR_NUDOS, "Editar nudos", 170, 86, {
            {-1, T::Texto, "Nudo:", 10, 12, 50, 9},
            {IDC_NUDO_EDITADO, T::Combo, "", 65, 10, 90, 100},
            {-1, T::Texto, "X :", 10, 30, 50, 9},
            {IDC_NUDO_X, T::Edicion, "", 65, 28, 90, 12},
            {-1, T::Texto, "Y :", 10, 46, 50, 9},
            {IDC_NUDO_Y, T::Edicion, "", 65, 44, 90, 12},
            {IDOK, T::BotonDefecto, "OK", 30, 66, 50, 14},
            {IDCANCEL, T::Boton, "Cancelar", 90, 66, 50, 14},
        }},
    };
}

// Repetition of a node or a bar by a constant translation.
std::vector<PlantillaDialogo> Repeticiones()
{
    // Both templates use IDC_REPETIR_REPLICAS and its spin at the same spot, with the spin
    // directly right of the edit: the edit starts at 125 and is 40 wide, so the spin starts at
    // 165. The bar template needs one translation per end node, so it has two 110-wide frames at
    // 10 and 130. They end at 120 and 240, which leaves a 10-unit margin in the 250-wide dialog. A
    // check box below copies node 1's translation.
    return {
        {IDD_REPETIR_NUDO, "Repetir un nudo", 250, 110, {
            {-1, T::Texto, "Nudo a repetir", 10, 12, 110, 9},
            {IDC_REPETIR_NUDO, T::Combo, "", 125, 10, 115, 100},
            {-1, T::Texto, "Número de réplicas a crear", 10, 30, 110, 9},
            {IDC_REPETIR_REPLICAS, T::Edicion, "", 125, 28, 40, 12, EstiloNumero},
            {IDC_REPETIR_SPIN_REPLICAS, T::Spin, "", 165, 28, 10, 12, EstiloBuddy},
            {-1, T::Texto, "Traslación X:", 10, 48, 110, 9},
            {IDC_REPETIR_X, T::Edicion, "", 125, 46, 70, 12},
            {-1, T::Texto, "Traslación Y:", 10, 64, 110, 9},
            {IDC_REPETIR_Y, T::Edicion, "", 125, 62, 70, 12},
            {IDOK, T::BotonDefecto, "Crear", 65, 88, 50, 14},
            {IDCANCEL, T::Boton, "Cancelar", 135, 88, 50, 14},
        }},
        {IDD_REPETIR_BARRA, "Repetir una barra", 250, 150, {
            {-1, T::Texto, "Barra a repetir", 10, 12, 110, 9},
            {IDC_REPETIR_BARRA, T::Combo, "", 125, 10, 115, 100},
            {-1, T::Texto, "Número de réplicas a crear", 10, 30, 110, 9},
            {IDC_REPETIR_REPLICAS, T::Edicion, "", 125, 28, 40, 12, EstiloNumero},
            {IDC_REPETIR_SPIN_REPLICAS, T::Spin, "", 165, 28, 10, 12, EstiloBuddy},
            {-1, T::Grupo, "Traslación nudo 1", 10, 46, 110, 52},
            {-1, T::Texto, "X:", 18, 62, 15, 9},
            {IDC_REPETIR_X1, T::Edicion, "", 36, 60, 76, 12},
            {-1, T::Texto, "Y:", 18, 78, 15, 9},
            {IDC_REPETIR_Y1, T::Edicion, "", 36, 76, 76, 12},
            {-1, T::Grupo, "Traslación nudo 2", 130, 46, 110, 52},
            {-1, T::Texto, "X:", 138, 62, 15, 9},
            {IDC_REPETIR_X2, T::Edicion, "", 156, 60, 76, 12},
            {-1, T::Texto, "Y:", 138, 78, 15, 9},
            {IDC_REPETIR_Y2, T::Edicion, "", 156, 76, 76, 12},
            {IDC_REPETIR_IGUAL_NUDO1, T::Casilla, "Igual al nudo 1", 130, 104, 110, 10},
            {IDOK, T::BotonDefecto, "Crear", 65, 128, 50, 14},
            {IDCANCEL, T::Boton, "Cancelar", 135, 128, 50, 14},
        }},
    };
}

// A group of three conditions (free, fixed, elastic) and its stiffness.
void GrupoCondicion(PlantillaDialogo& d, const char* titulo, int x, int libre, int fijo, int rigidez, int edit)
{
    // Each call appends five controls at fixed rows, and only x moves. The frame runs from y 28 to
    // 112, the radios sit at y 42, 56 and 70, and the stiffness edit sits at y 88. With x = 98,
    // the radios and the edit start at 106 and the frame ends at 182.
    d.Controles.push_back({-1, T::Grupo, titulo, x, 28, 84, 84});
    // Only the first radio of each trio carries EstiloGrupo, so it marks where each set of three
    // options begins.
    d.Controles.push_back({libre, T::Radio, "Libre", x + 8, 42, 70, 10, EstiloGrupo});
    d.Controles.push_back({fijo, T::Radio, "Fijo", x + 8, 56, 70, 10});
    d.Controles.push_back({rigidez, T::Radio, "Rigidez", x + 8, 70, 70, 10});
    d.Controles.push_back({edit, T::Edicion, "", x + 8, 88, 68, 12});
}

// Supports: conditions per degree of freedom, elastic support.
std::vector<PlantillaDialogo> Apoyos()
{
    // The template is built in steps: the node combo first, then the three condition groups, then
    // the rotation row and the buttons. The control list ends up in that order.
    PlantillaDialogo ligadura{IDD_CREAR_LIGADURA, "Crear condición de apoyo fijo", 280, 160, {
        {-1, T::Texto, "Nudo", 10, 12, 30, 9},
        {IDC_LIGADURA_NUDO, T::Combo, "", 45, 10, 150, 100},
    }};
    // The groups start at x 10, 98 and 186, 88 units apart. Each frame is 84 wide, so the last
    // ends at 270, ten units inside the 280-wide dialog.
    GrupoCondicion(ligadura, "Desplazamiento X", 10, IDC_LIGADURA_X_LIBRE, IDC_LIGADURA_X_FIJO,
                   IDC_LIGADURA_X_RIGIDEZ, IDC_LIGADURA_RIGIDEZ_X);
    GrupoCondicion(ligadura, "Desplazamiento Y", 98, IDC_LIGADURA_Y_LIBRE, IDC_LIGADURA_Y_FIJO,
                   IDC_LIGADURA_Y_RIGIDEZ, IDC_LIGADURA_RIGIDEZ_Y);
    GrupoCondicion(ligadura, "Giro Z", 186, IDC_LIGADURA_GIRO_LIBRE, IDC_LIGADURA_GIRO_FIJO,
                   IDC_LIGADURA_GIRO_RIGIDEZ, IDC_LIGADURA_RIGIDEZ_GIRO);
    // The controls of this temporary vector are copied in one by one after the groups. That puts
    // last the rotation row, which is aligned with the Giro Z group at x 186, and the OK and
    // Cancel buttons.
    for (const ControlPlantilla& c : std::vector<ControlPlantilla>{
             {-1, T::Texto, "Giro:", 186, 120, 30, 9},
             {IDC_LIGADURA_NUMERO_GIRO, T::Edicion, "", 218, 118, 30, 12, EstiloSoloLectura},
             {IDC_LIGADURA_SPIN_GIRO, T::Spin, "", 248, 118, 10, 12, EstiloBuddy},
             {IDOK, T::BotonDefecto, "OK", 80, 138, 50, 14},
             {IDCANCEL, T::Boton, "Cancelar", 150, 138, 50, 14},
         })
        ligadura.Controles.push_back(c);

    // The elastic-support template reuses the node combo, the three stiffness edit ids and the
    // rotation number and spin of the fixed-support template. Here the stiffnesses are plain
    // labelled rows without radios.
    PlantillaDialogo elastico{IDD_CREAR_APOYO_ELASTICO, "Crear apoyo elástico", 240, 122, {
        {-1, T::Texto, "Nudo", 10, 12, 30, 9},
        {IDC_LIGADURA_NUDO, T::Combo, "", 45, 10, 150, 100},
        {-1, T::Texto, "Rigidez desplazamiento X", 10, 32, 110, 9},
        {IDC_LIGADURA_RIGIDEZ_X, T::Edicion, "", 125, 30, 80, 12},
        {-1, T::Texto, "Rigidez desplazamiento Y", 10, 48, 110, 9},
        {IDC_LIGADURA_RIGIDEZ_Y, T::Edicion, "", 125, 46, 80, 12},
        {-1, T::Texto, "Rigidez giro Z", 10, 64, 110, 9},
        {IDC_LIGADURA_RIGIDEZ_GIRO, T::Edicion, "", 125, 62, 80, 12},
        {-1, T::Texto, "Giro:", 10, 80, 110, 9},
        {IDC_LIGADURA_NUMERO_GIRO, T::Edicion, "", 125, 78, 30, 12, EstiloSoloLectura},
        {IDC_LIGADURA_SPIN_GIRO, T::Spin, "", 155, 78, 10, 12, EstiloBuddy},
        {IDOK, T::BotonDefecto, "OK", 60, 100, 50, 14},
        {IDCANCEL, T::Boton, "Cancelar", 130, 100, 50, 14},
    }};
    // The fixed-support template comes first, then the elastic one.
    return {ligadura, elastico};
}

// Rotational springs: create, change.
std::vector<PlantillaDialogo> Resortes()
{
    // In the create template the spring's identifier is a disabled edit. The edit template picks
    // the spring and its node from sorted combos. Both templates use the same rotation edits and
    // spins. The note's explicit line break splits it over two lines, which is why that label is
    // 20 high where the others are 9.
    return {
        {IDD_CREAR_MUELLE_GZ, "Crear muelle al giro", 240, 146, {
            {-1, T::Texto, "Identificador", 10, 12, 80, 9},
            {IDC_MUELLE_NUMERO, T::Edicion, "", 95, 10, 40, 12, EstiloDeshabilitado},
            {-1, T::Texto, "Nudo", 10, 30, 80, 9},
            {IDC_MUELLE_NUDO, T::Combo, "", 95, 28, 135, 100},
            {-1, T::Texto, "Número del giro 1:", 10, 48, 80, 9},
            {IDC_RESORTE_GIRO1, T::Edicion, "", 95, 46, 40, 12},
            {IDC_RESORTE_SPIN_GIRO1, T::Spin, "", 135, 46, 10, 12, EstiloBuddy},
            {-1, T::Texto, "Número del giro 2:", 10, 64, 80, 9},
            {IDC_RESORTE_GIRO2, T::Edicion, "", 95, 62, 40, 12},
            {IDC_RESORTE_SPIN_GIRO2, T::Spin, "", 135, 62, 10, 12, EstiloBuddy},
            {-1, T::Texto, "Rigidez al giro", 10, 80, 80, 9},
            {IDC_MUELLE_RIGIDEZ, T::Edicion, "", 95, 78, 80, 12},
            {-1, T::Texto, "Los dos giros 1 y 2 se añadirán al nudo \ncomo grados de libertad, si no existían ya.",
             10, 98, 220, 20},
            {IDOK, T::BotonDefecto, "OK", 60, 124, 50, 14},
            {IDCANCEL, T::Boton, "Cancelar", 130, 124, 50, 14},
        }},
        {IDD_EDITAR_RESORTE_GZ, "Editar resortes al giro", 240, 122, {
            {-1, T::Texto, "Resorte:", 10, 12, 40, 9},
            {IDC_RESORTE_ELEGIDO, T::Combo, "", 55, 10, 175, 100, EstiloOrdenado},
            {-1, T::Texto, "Nudo", 10, 30, 40, 9},
            {IDC_RESORTE_NUDO, T::Combo, "", 55, 28, 175, 100, EstiloOrdenado},
            {-1, T::Texto, "Giro 1:", 10, 48, 40, 9},
            {IDC_RESORTE_GIRO1, T::Edicion, "", 55, 46, 40, 12},
            {IDC_RESORTE_SPIN_GIRO1, T::Spin, "", 95, 46, 10, 12, EstiloBuddy},
            {-1, T::Texto, "Giro 2:", 10, 64, 40, 9},
            {IDC_RESORTE_GIRO2, T::Edicion, "", 55, 62, 40, 12},
            {IDC_RESORTE_SPIN_GIRO2, T::Spin, "", 95, 62, 10, 12, EstiloBuddy},
            {-1, T::Texto, "Rigidez", 10, 80, 40, 9},
            {IDC_RESORTE_RIGIDEZ, T::Edicion, "", 55, 78, 80, 12},
            {IDOK, T::BotonDefecto, "OK", 60, 100, 50, 14},
            {IDCANCEL, T::Boton, "Cancelar", 130, 100, 50, 14},
        }},
    };
}

// Load cases: create, rename and self weight, sum of cases.
std::vector<PlantillaDialogo> Hipotesis()
{
    // The create and edit load-case templates differ only in their first two rows: a disabled
    // identifier with a title edit, versus a case combo with a new-name edit. The self-weight
    // combo keeps one id and one place in both. The sum template adds components one at a time: a
    // case from the sorted combo, its factor and the Añadir button. The composition so far shows
    // in the sorted list below.
    return {
        {IDD_CREAR_HIPO, "Crear hipótesis de cargas", 250, 92, {
            {-1, T::Texto, "Identificador", 10, 12, 60, 9},
            {IDC_HIPOTESIS_NUMERO, T::Edicion, "", 75, 10, 40, 12, EstiloDeshabilitado},
            {-1, T::Texto, "Título", 10, 30, 60, 9},
            {IDC_HIPOTESIS_TITULO, T::Edicion, "", 75, 28, 165, 12},
            {-1, T::Texto, "Añadir peso propio en dirección:", 10, 48, 140, 9},
            {IDC_HIPOTESIS_PESO_PROPIO, T::Combo, "", 155, 46, 85, 80},
            {IDOK, T::BotonDefecto, "OK", 65, 70, 50, 14},
            {IDCANCEL, T::Boton, "Cancelar", 135, 70, 50, 14},
        }},
        {IDD_EDITAR_HIPOTESIS, "Editar hipótesis de carga", 250, 92, {
            {-1, T::Texto, "Hipótesis de carga:", 10, 12, 80, 9},
            {IDC_LISTA_HIPOTESIS, T::Combo, "", 95, 10, 145, 80},
            {-1, T::Texto, "Nuevo nombre:", 10, 30, 80, 9},
            {IDC_HIPOTESIS_NUEVO_NOMBRE, T::Edicion, "", 95, 28, 145, 12},
            {-1, T::Texto, "Añadir peso propio en dirección:", 10, 48, 140, 9},
            {IDC_HIPOTESIS_PESO_PROPIO, T::Combo, "", 155, 46, 85, 80},
            {IDOK, T::BotonDefecto, "OK", 65, 70, 50, 14},
            {IDCANCEL, T::Boton, "Cancelar", 135, 70, 50, 14},
        }},
        {IDD_CREAR_SUMA_HIPOTESIS, "Crear suma de hipótesis", 250, 196, {
            {-1, T::Texto, "Nombre de la hipótesis suma", 10, 12, 120, 9},
            {IDC_SUMA_NOMBRE, T::Edicion, "", 135, 10, 105, 12},
            {-1, T::Grupo, "Hipótesis componentes", 10, 28, 230, 54},
            {IDC_SUMA_COMPONENTE, T::Combo, "", 18, 44, 125, 80, EstiloOrdenado},
            {-1, T::Texto, "Factor:", 147, 46, 34, 9},
            {IDC_SUMA_FACTOR, T::Edicion, "", 182, 44, 50, 12},
            {IDC_SUMA_ANADIR, T::Boton, "Añadir", 182, 62, 50, 14},
            {-1, T::Texto, "Composición de la hipótesis suma", 10, 88, 230, 9},
            {IDC_SUMA_COMPOSICION, T::Lista, "", 10, 100, 230, 70, EstiloOrdenado},
            {IDOK, T::BotonDefecto, "OK", 65, 176, 50, 14},
            {IDCANCEL, T::Boton, "Cancelar", 135, 176, 50, 14},
        }},
    };
}

}  // namespace

// Returns this file's eleven templates in the order nodes, repetitions, supports, springs, load
// cases.
std::vector<PlantillaDialogo> PlantillasNudosLigaduras()
{
    std::vector<PlantillaDialogo> todas;
    // Elements of a braced initializer list are const, so each group vector is copied into grupo.
    // Moving each template out of that copy saves a second copy per template.
    for (auto grupo : {Nudos(), Repeticiones(), Apoyos(), Resortes(), Hipotesis()})
        for (PlantillaDialogo& d : grupo)
            todas.push_back(std::move(d));
    return todas;
}
