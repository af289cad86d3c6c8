/*
 * Builds the templates of the drawing and calculation option pages and of the units, default bar
 * properties, new load case and active load case dialogs, and stores them in a Recursos. Each
 * builder returns one PlantillaDialogo by value. Most are a single literal list of controls, while
 * the scales and colours pages append theirs in loops over small tables that compute each row's
 * position. AnadePlantillasOpciones copies each template out of an initializer list and moves it
 * into r.Dialogos under its Id. This replaces any template already stored under that number.
 */
#include "resources/dremix/PlantillasOpciones.h"

#include "platform/core/Mensajes.h"
#include "resources/IdsDialogos.h"
#include "resources/Recursos.h"

namespace {

using T = TipoControl;

// ---------------------------------------------------------------------------
// Drawing options: "General" (259), "Escalas" (258), "Colores" (257)

PlantillaDialogo PaginaOpcionesDibujo()
{
    // The four size edits form a 2×2 grid inside the group: X on the first row (y 20), Y on the
    // second (y 36), min at x 48 and max at x 162. Each label sits 2 below its edit's top.
    return {IDD_OPCIONES_DIBUJO, "General", 260, 152, {
        {-1, T::Grupo, "Tamaño de la zona dibujada", 8, 8, 244, 46},
        {-1, T::Texto, "X min.", 16, 22, 30, 9},
        {IDC_XMIN, T::Edicion, "", 48, 20, 70, 13},
        {-1, T::Texto, "X max:", 130, 22, 30, 9},
        {IDC_XMAX, T::Edicion, "", 162, 20, 70, 13},
        {-1, T::Texto, "Y min:", 16, 38, 30, 9},
        {IDC_YMIN, T::Edicion, "", 48, 36, 70, 13},
        {-1, T::Texto, "Y max:", 130, 38, 30, 9},
        {IDC_YMAX, T::Edicion, "", 162, 36, 70, 13},
        {-1, T::Texto, "Factor de amplificación del zoom", 8, 64, 150, 9},
        {IDC_FACTOR_ZOOM, T::Edicion, "", 162, 62, 70, 13},
        {IDC_MANTENER_HERRAMIENTA, T::Casilla, "Mantener la herramienta seleccionada", 8, 82, 200, 10},
        {-1, T::Texto, "Grosor de línea de la estructura", 8, 102, 150, 9},
        {IDC_GROSOR_ESTRUCTURA_ESPACIO, T::Edicion, "", 162, 100, 70, 13},
        {-1, T::Texto, "Grosor de línea de la deformada", 8, 120, 150, 9},
        {IDC_GROSOR_DEFORMADA_ESPACIO, T::Edicion, "", 162, 118, 70, 13},
    }};
}

PlantillaDialogo PaginaEscalas()
{
    // The page starts empty, and the loop below appends three groups of identical shape.
    PlantillaDialogo d{IDD_ESCALAS, "Escalas", 260, 150, {}};
    struct Grupo {
        const char* titulo;
        const char* etiqueta;
        // Ids of a group's scale edit, its read-only units edit and its "Automática" checkbox.
        int edit, unidades, casilla;
    };
    // The moment scale also scales the torsion diagram.
    const Grupo grupos[3] = {
        {"Fuerzas exteriores, reacciones, axiales y cortantes", "Escala:", IDC_ESCALA_FUERZAS,
         IDC_UNIDADES_ESCALA_ESPACIO, IDC_AUTO_ESCALA},
        {"Diagramas de momentos flectores y de torsión", "Escala:", IDC_ESCALA_MOMENTOS,
         IDC_UNIDADES_ESCALA_MOMENTOS_ESPACIO, IDC_AUTO_MOMENTOS},
        {"Amplificación de deformaciones", "Factor:", IDC_FACTOR_DEFORMADA, IDC_UNIDADES_FACTOR_ESPACIO,
         IDC_AUTO_DEFORMADA},
    };
    // Groups start at y 8, 54 and 100 and are each 40 tall, so they are 6 apart and the last ends
    // at 140 of the page's 150.
    for (int i = 0; i < 3; ++i) {
        const int y = 8 + 46 * i;
        const Grupo& g = grupos[i];
        d.Controles.push_back({-1, T::Grupo, g.titulo, 8, y, 244, 40});
        d.Controles.push_back({-1, T::Texto, g.etiqueta, 16, y + 18, 30, 9});
        d.Controles.push_back({g.edit, T::Edicion, "", 48, y + 16, 70, 13});
        // The read-only units edit follows the 70-wide scale edit, which ends at 118, with a gap
        // of 4.
        d.Controles.push_back({g.unidades, T::Edicion, "", 122, y + 16, 55, 13, EstiloSoloLectura});
        // The checkbox sits at y+17, one below the edits' y+16, and is 10 tall against their 13.
        d.Controles.push_back({g.casilla, T::Casilla, "Automática", 184, y + 17, 60, 10});
    }
    return d;
}

// Eleven colours in two columns: the model and the forces on the left with
// the axial and shear diagrams, the supports, loads and moment diagrams on
// the right.
PlantillaDialogo PaginaColores()
{
    PlantillaDialogo d{IDD_COLORES, "Colores", 230, 112, {}};
    struct Boton {
        int id;
        const char* texto;     // the button's own caption
        const char* etiqueta;  // the label beside it
    };
    // The left column holds six entries and the right five. The counts passed to columna below
    // must match these lengths.
    const Boton izquierda[6] = {
        {IDC_COLOR_ESTRUCTURA, "Estructura", "Estructura"},
        {IDC_COLOR_TEXTO, "Texto", "Texto"},
        {IDC_COLOR_DEFORMADA, "Deformaciones", "Deformada"},
        {IDC_COLOR_AXIAL, "Esfuerzo axial", "Axial"},
        {IDC_COLOR_CORTANTE_Y, "Esfuerzo VY", "Cortante Y"},
        {IDC_COLOR_CORTANTE_Z, "Esfuerzo VZ", "Cortante Z"},
    };
    const Boton derecha[5] = {
        {IDC_COLOR_APOYOS, "Apoyos", "Apoyos"},
        {IDC_COLOR_FUERZAS, "Fuerzas", "Fuerzas"},
        {IDC_COLOR_TORSOR, "Momento X", "Torsor X"},
        {IDC_COLOR_FLECTOR_Y, "Momento Y", "Flector Y"},
        {IDC_COLOR_FLECTOR_Z, "Momento Z", "Flector Z"},
    };
    // Appends n label-and-button pairs down one column starting at x. Rows fall at y = 10 + 16i,
    // each with a 45-wide label and then a 55-wide colour button at x + 48. The right column at x
    // 118 puts its buttons from 166 to 221, inside the 230-wide page. The left column's sixth row
    // is at y 90, and its button ends at 103 of the page's 112. d is captured by reference so the
    // pushes land in the page that is returned.
    auto columna = [&d](const Boton* botones, int n, int x) {
        for (int i = 0; i < n; ++i) {
            const int y = 10 + 16 * i;
            d.Controles.push_back({-1, T::Texto, botones[i].etiqueta, x, y + 2, 45, 9});
            d.Controles.push_back({botones[i].id, T::BotonColor, botones[i].texto, x + 48, y, 55, 13});
        }
    };
    // n must not exceed the array's length, because columna reads botones[0] through botones[n-1]
    // without any check.
    columna(izquierda, 6, 8);
    columna(derecha, 5, 118);
    return d;
}

// ---------------------------------------------------------------------------
// Calculation options: "General" (236), "Pandeo" (235)

PlantillaDialogo PaginaOpcionesCalculo()
{
    // The static group holds two count edits, each with a spin placed at 200, flush after the
    // 40-wide edit at 160, plus a tolerance. The stability group holds a tolerance and the
    // iteration limit. The two tolerance edits are 50 wide, carry no EstiloNumero and have no
    // spin.
    return {IDD_OPCIONES_CALCULO, "General", 230, 150, {
        {-1, T::Grupo, "Cálculo estático", 7, 7, 216, 66},
        {-1, T::Texto, "Puntos para cálculo de esfuerzos", 15, 21, 140, 9},
        {IDC_PUNTOS_ESFUERZOS, T::Edicion, "", 160, 19, 40, 12, EstiloNumero},
        {IDC_SPIN_PUNTOS_ESFUERZOS, T::Spin, "", 200, 19, 10, 12, EstiloBuddy},
        {-1, T::Texto, "Puntos para cálculo de deformadas", 15, 37, 140, 9},
        {IDC_PUNTOS_DEFORMADA, T::Edicion, "", 160, 35, 40, 12, EstiloNumero},
        {IDC_SPIN_PUNTOS_DEFORMADA, T::Spin, "", 200, 35, 10, 12, EstiloBuddy},
        {-1, T::Texto, "Tolerancia para pivots nulos", 15, 53, 140, 9},
        {IDC_TOLER_PIVOT_ESPACIO, T::Edicion, "", 160, 51, 50, 12},
        {-1, T::Grupo, "Cálculo de estabilidad", 7, 80, 216, 50},
        {-1, T::Texto, "Tolerancia en la iteración", 15, 94, 140, 9},
        {IDC_TOLER_ESTABILIDAD, T::Edicion, "", 160, 92, 50, 12},
        {-1, T::Texto, "Número máximo de iteraciones", 15, 110, 140, 9},
        {IDC_MAX_ITERACIONES, T::Edicion, "", 160, 108, 40, 12, EstiloNumero},
        {IDC_SPIN_MAX_ITERACIONES, T::Spin, "", 200, 108, 10, 12, EstiloBuddy},
    }};
}

// The buckling planes are each bar's local planes.
PlantillaDialogo PaginaOpcionesPandeo()
{
    // The two plane columns are laid out the same way, 111 apart (radios at 14 and 125). Each
    // column's four radios start with EstiloGrupo on "No considerar", and its beta edit sits
    // indented 10 below "Definir beta:". The closing note is three separate 9-tall texts spaced 10
    // apart.
    return {IDD_OPCIONES_PANDEO, "Pandeo", 230, 190, {
        {-1, T::Texto, "Opciones para la comprobación a pandeo de las barras", 7, 7, 216, 9},
        {-1, T::Grupo, "Plano XY local", 7, 20, 105, 90},
        {IDC_PANDEO_XY_NO, T::Radio, "No considerar", 14, 33, 90, 10, EstiloGrupo},
        {IDC_PANDEO_XY_TRASLACIONAL, T::Radio, "Traslacional", 14, 47, 90, 10},
        {IDC_PANDEO_XY_NO_TRASLACIONAL, T::Radio, "No traslacional", 14, 61, 90, 10},
        {IDC_PANDEO_XY_BETA, T::Radio, "Definir beta:", 14, 75, 90, 10},
        {IDC_BETA_XY, T::Edicion, "", 24, 89, 60, 12},
        {-1, T::Grupo, "Plano XZ local", 118, 20, 105, 90},
        {IDC_PANDEO_XZ_NO, T::Radio, "No considerar", 125, 33, 90, 10, EstiloGrupo},
        {IDC_PANDEO_XZ_TRASLACIONAL, T::Radio, "Traslacional", 125, 47, 90, 10},
        {IDC_PANDEO_XZ_NO_TRASLACIONAL, T::Radio, "No traslacional", 125, 61, 90, 10},
        {IDC_PANDEO_XZ_BETA, T::Radio, "Definir beta:", 125, 75, 90, 10},
        {IDC_BETA_XZ, T::Edicion, "", 135, 89, 60, 12},
        {-1, T::Texto, "Estas opciones se emplearán para la comprobación", 7, 120, 216, 9},
        {-1, T::Texto, "a pandeo de todas las barras, salvo aquellas en las", 7, 130, 216, 9},
        {-1, T::Texto, "que se indique una longitud de pandeo específica propia", 7, 140, 216, 9},
    }};
}

// ---------------------------------------------------------------------------
// The document's dialogs: units, default bar properties, a new load case,
// the active load case

PlantillaDialogo Unidades()
{
    // This template has only an OK button and no Cancel, next to the note that the units cannot be
    // changed later.
    return {IDD_UNIDADES, "Unidades dremix", 220, 90, {
        {-1, T::Texto, "Longitud", 10, 10, 60, 9},
        {IDC_UNIDAD_LONGITUD, T::Combo, "", 75, 8, 80, 60},
        {-1, T::Texto, "Fuerza", 10, 28, 60, 9},
        {IDC_UNIDAD_FUERZA, T::Combo, "", 75, 26, 80, 60},
        {-1, T::Texto, "Las unidades no se pueden cambiar posteriormente", 10, 48, 200, 9},
        {IDOK, T::BotonDefecto, "OK", 85, 68, 50, 14},
    }};
}

// No orientation: the space bar is oriented by its own local axes.
PlantillaDialogo PropiedadesPorDefecto()
{
    // Three combos, for material, profile family and profile size, on rows 18 apart. The note is
    // 18 tall, twice a single-line label, to hold its long sentence.
    return {IDD_PROPIEDADES_POR_DEFECTO, "Propiedades por defecto de las barras", 260, 110, {
        {-1, T::Texto, "Material", 10, 10, 70, 9},
        {IDC_PD_MATERIAL, T::Combo, "", 85, 8, 165, 80},
        {-1, T::Texto, "Tipo de perfil", 10, 28, 70, 9},
        {IDC_PD_FAMILIA, T::Combo, "", 85, 26, 165, 80},
        {-1, T::Texto, "Tamaño del perfil", 10, 46, 70, 9},
        {IDC_PD_PERFIL_ESPACIO, T::Combo, "", 85, 44, 165, 80},
        {-1, T::Texto, "Estas propiedades se usarán como valores iniciales cuando se cree una nueva barra", 10,
         64, 240, 18},
        {IDOK, T::BotonDefecto, "OK", 70, 88, 50, 14},
        {IDCANCEL, T::Boton, "Cancel", 140, 88, 50, 14},
    }};
}

// The self-weight list offers the Z directions too (the dialog fills it).
PlantillaDialogo CrearHipotesis()
{
    // The identifier edit is disabled rather than read-only. The self-weight combo is 80 tall,
    // against 12 for the edits.
    return {IDD_CREAR_HIPO, "Crear una nueva hipótesis de carga", 250, 92, {
        {-1, T::Texto, "Identificador", 10, 12, 60, 9},
        {IDC_HIPOTESIS_NUMERO, T::Edicion, "", 75, 10, 40, 12, EstiloDeshabilitado},
        {-1, T::Texto, "Título", 10, 30, 60, 9},
        {IDC_HIPOTESIS_TITULO, T::Edicion, "", 75, 28, 165, 12},
        {-1, T::Texto, "Añadir peso propio en dirección:", 10, 48, 140, 9},
        {IDC_HIPOTESIS_PESO_PROPIO, T::Combo, "", 155, 46, 85, 80},
        {IDOK, T::BotonDefecto, "OK", 65, 70, 50, 14},
        {IDCANCEL, T::Boton, "Cancelar", 135, 70, 50, 14},
    }};
}

PlantillaDialogo SeleccionHipotesis()
{
    // A single combo lists the existing load cases, with OK and Cancel below.
    return {IDD_SELEC_HIPO, "Seleccionar hipótesis", 230, 70, {
        {-1, T::Texto, "Hipótesis de carga existentes", 10, 8, 210, 9},
        {IDC_LISTA_HIPOTESIS, T::Combo, "", 10, 22, 210, 80},
        {IDOK, T::BotonDefecto, "OK", 55, 48, 50, 14},
        {IDCANCEL, T::Boton, "Cancelar", 125, 48, 50, 14},
    }};
}

}  // namespace

void AnadePlantillasOpciones(Recursos& r)
{
    for (PlantillaDialogo d : {PaginaOpcionesDibujo(), PaginaEscalas(), PaginaColores(), PaginaOpcionesCalculo(),
                               PaginaOpcionesPandeo(), Unidades(), PropiedadesPorDefecto(), CrearHipotesis(),
                               SeleccionHipotesis()})
        r.Dialogos[d.Id] = std::move(d);
}
