// The plane-frame program's resources: what a resource script would hold,
// written as data. Texts are the program's own (ISO-8859-1 after compiling).
#include "resources/frazol/RecursosFrazol.h"

#include "platform/core/Mensajes.h"
#include "resources/frazol/Ids.h"
#include "resources/frazol/PlantillasBarrasPerfiles.h"
#include "resources/frazol/PlantillasBorrar.h"
#include "resources/frazol/PlantillasCargas.h"
#include "resources/frazol/PlantillasGrupos.h"
#include "resources/frazol/PlantillasNudosLigaduras.h"
#include "resources/frazol/PlantillasResultadosCombinados.h"
#include "resources/frazol/PlantillasEnvolventesTensiones.h"
#include "resources/frazol/PlantillasResultadosNudoElemento.h"

namespace {

// Turns an icon's base name into its resource path: "resorte" gives ":/frazol/iconos/resorte.svg".
// Every toolbar button, dialog image, program icon and cursor below goes through it, so the tables
// hold only base names.
std::string Icono(const char* nombre)
{
    return std::string(":/frazol/iconos/") + nombre + ".svg";
}

// A leaf menu item: command id, text and an empty child list. An '&' in the text marks the
// mnemonic letter. The text after a tab is only the shortcut shown beside the item; the keys
// themselves are bound separately in Aceleradores.
ElementoMenu Cmd(int id, const char* texto) { return {id, texto, {}}; }
// A separator is the value-initialised item: id 0, no text and no children. Id 0 is also the id
// every Popup carries.
ElementoMenu Sep() { return {}; }
// A submenu: id 0, a caption and its children moved in. Nested calls give cascades such as Crear >
// Barra or Dibujar > Resultados.
ElementoMenu Popup(const char* texto, std::vector<ElementoMenu> hijos)
{
    return {0, texto, std::move(hijos)};
}

// What the program computes: the about box's first line and the report's header.
const char* const Subtitulo = "Cálculo de estructuras planas de barras";

// A plain button: command id, icon path, flag false and width 0. The load-case combo in
// BarraResultados is the only entry that sets the flag and a width.
BotonBarra Boton(int id, const char* icono) { return {id, Icono(icono), false, 0}; }
// The value-initialised button has id 0 and an empty icon path, which is why IconoComandoFrazol
// never matches id 0.
BotonBarra Separador() { return {}; }

// ---------------------------------------------------------------------------
// Main menu (resource 128)

Menu MenuPrincipal()
{
    // Nine popups, Archivo to Ayuda, under IDR_MAINFRAME. The standard toolbar and the document
    // string in Cadenas use the same id, each in its own collection. The tab hints Ctrl+N, A, G,
    // P, Z and C match the Ctrl bindings in Aceleradores. The recent-file item is a single entry
    // labelled like IDS_ARCHIVO_RECIENTE. Commands that act on an object chosen in a dialog, such
    // as ID_EDITAR_NUDOS or ID_CREAR_FUERZA_NODAL, have separate ids in the context menus, such as
    // ID_EDITAR_NUDO_SELECCIONADO or ID_APLICAR_FUERZA_NODAL, with prompts of their own.
    return {IDR_MAINFRAME, "", {
        Popup("&Archivo", {
            Cmd(ID_FILE_NEW, "&Nuevo\tCtrl+N"),
            Cmd(ID_FILE_OPEN, "&Abrir...\tCtrl+A"),
            Cmd(ID_FILE_SAVE, "&Guardar\tCtrl+G"),
            Cmd(ID_FILE_SAVE_AS, "Guardar c&omo..."),
            Cmd(ID_GUARDAR_RESULTADOS, "Guardar &resultados..."),
            Sep(),
            Cmd(ID_FILE_PRINT, "&Imprimir...\tCtrl+P"),
            Cmd(ID_FILE_PRINT_PREVIEW, "&Presentación preliminar"),
            Cmd(ID_FILE_PRINT_SETUP, "Con&figurar impresora..."),
            Sep(),
            Cmd(ID_FILE_MRU_FILE1, "Archivo reciente"),
            Sep(),
            Cmd(ID_APP_EXIT, "&Salir"),
        }),
        Popup("&Editar", {
            Cmd(ID_DESHACER, "&Deshacer\tCtrl+Z"),
            Cmd(ID_EDIT_COPY, "&Copiar imagen\tCtrl+C"),
            Sep(),
            Cmd(ID_EDITAR_NUDOS, "&Nudos..."),
            Cmd(ID_EDITAR_BARRAS, "&Barras..."),
            Cmd(ID_EDITAR_MATERIALES, "&Materiales..."),
            Cmd(ID_EDITAR_PERFILES, "&Perfiles..."),
            Cmd(ID_EDITAR_HIPOTESIS, "&Hipótesis de carga..."),
            Cmd(ID_EDITAR_RESORTES, "&Resortes al giro..."),
            Sep(),
            Cmd(ID_UNIDADES, "&Unidades..."),
            Cmd(ID_PROPIEDADES_POR_DEFECTO, "Propiedades por de&fecto..."),
            Sep(),
            Cmd(ID_CONVERTIR_BARRAS_ARTICULADAS, "Conver&tir barras articuladas..."),
        }),
        Popup("&Crear", {
            Cmd(ID_CREAR_NUDO, "&Nudo por coordenadas..."),
            Popup("&Barra", {
                Cmd(ID_CREAR_VIGA_EMPOTRADA, "Viga bi&empotrada"),
                Cmd(ID_CREAR_BARRA_ARTICULADA, "Barra bi&articulada"),
                Cmd(ID_CREAR_VIGA_EMPOTRADA_ARTICULADA, "Viga em&potrada-articulada"),
            }),
            Cmd(ID_CREAR_RESORTE, "&Unión flexible al giro..."),
            Sep(),
            Cmd(ID_CREAR_MATERIAL, "&Material..."),
            Cmd(ID_CREAR_PERFIL, "&Perfil estructural..."),
            Sep(),
            Cmd(ID_CREAR_LIGADURA, "&Apoyo fijo..."),
            Cmd(ID_CREAR_APOYO_ELASTICO, "Apoyo &elástico..."),
            Sep(),
            Cmd(ID_CREAR_HIPOTESIS, "&Hipótesis de cargas..."),
            Popup("&Carga exterior", {
                Cmd(ID_CREAR_FUERZA_NODAL, "&Fuerza puntual en nudo..."),
                Sep(),
                Cmd(ID_CREAR_CARGA_DISTRIBUIDA, "Fuerza &distribuida en barra..."),
                Cmd(ID_CREAR_CARGA_PUNTUAL, "Fuerza &puntual en barra..."),
                Cmd(ID_CREAR_MOMENTO_PUNTUAL, "&Momento puntual en barra..."),
                Cmd(ID_CREAR_CARGA_TERMICA, "Carga &térmica en barra..."),
                Cmd(ID_CREAR_ERROR_FORMA, "&Error de forma en barra..."),
                Cmd(ID_CREAR_PRETENSION, "P&retensión de montaje en barra..."),
                Sep(),
                Cmd(ID_CREAR_MOMENTO_PRETENSION, "M&omento de pretensión en muelle..."),
            }),
            Cmd(ID_CREAR_DEFORMACION, "&Deformación impuesta en un apoyo..."),
            Sep(),
            Cmd(ID_CREAR_SUMA_HIPOTESIS, "&Suma de hipótesis de cargas..."),
            Cmd(ID_CREAR_GRUPOS_HIPOTESIS, "&Grupos de hipótesis de cargas..."),
            Sep(),
            Popup("&Repetir", {
                Cmd(ID_REPETIR_NUDO, "Repetir &nudo..."),
                Cmd(ID_REPETIR_BARRA, "Repetir &barra..."),
            }),
        }),
        Popup("&Borrar", {
            Cmd(ID_BORRAR_NUDO, "&Nudo..."),
            Cmd(ID_BORRAR_ELEMENTO, "&Elemento estructural..."),
            Cmd(ID_BORRAR_LIGADURA, "Condición de &apoyo..."),
            Cmd(ID_BORRAR_HIPOTESIS, "&Hipótesis de carga..."),
            Cmd(ID_BORRAR_FUERZA_NODAL, "&Fuerza nodal..."),
            Cmd(ID_BORRAR_CARGA_BARRA, "&Carga en barra..."),
            Cmd(ID_BORRAR_DEFORMACION, "&Deformación impuesta..."),
            Cmd(ID_BORRAR_PERFIL, "&Perfil estructural..."),
            Cmd(ID_BORRAR_MATERIAL, "&Material..."),
        }),
        Popup("Ca&lcular", {
            Cmd(ID_CALCULAR_ESTATICO, "&Deformaciones y esfuerzos"),
            Cmd(ID_CALCULAR_ESTABILIDAD, "&Carga crítica de estabilidad global"),
            Sep(),
            Cmd(ID_PESO_ESTRUCTURA, "&Peso de la estructura..."),
        }),
        Popup("&Dibujar", {
            Popup("&Datos", {
                Cmd(ID_VER_BARRAS, "&Barras"),
                Cmd(ID_VER_APOYOS, "&Apoyos"),
                Cmd(ID_VER_FUERZAS_NUDOS, "&Fuerzas en los nudos"),
                Cmd(ID_VER_CARGAS_BARRAS, "&Cargas en las barras"),
                Sep(),
                Cmd(ID_VER_NUMEROS_NUDOS, "Números de &nudos"),
                Cmd(ID_VER_NUMEROS_BARRAS, "Números de ba&rras"),
                Cmd(ID_VER_VALORES_FUERZAS, "&Valores de fuerzas"),
                Cmd(ID_VER_TIPOS_PERFILES, "Tipos de &perfiles"),
                Cmd(ID_VER_FORMA_PERFILES, "For&ma de los perfiles"),
                Cmd(ID_VER_PESO_PROPIO, "P&eso propio"),
            }),
            Popup("&Resultados", {
                Cmd(ID_VER_DIAGRAMA_AXIAL, "Diagrama de esfuerzo &axial"),
                Cmd(ID_VER_DIAGRAMA_CORTANTE, "Diagrama de esfuerzo &cortante"),
                Cmd(ID_VER_DIAGRAMA_FLECTOR, "Diagrama de momento &flector"),
                Cmd(ID_VER_VALOR_AXIAL, "Valor del &esfuerzo axial"),
                Sep(),
                Cmd(ID_VER_TENSION_MAXIMA, "Valor de la &tensión máxima"),
                Cmd(ID_VER_TENSION_VON_MISES, "Valor de la tensión de Von &Mises"),
                Sep(),
                Cmd(ID_VER_DEFORMADA, "&Deformada"),
                Cmd(ID_VER_PUNTOS_INFLEXION, "Puntos de &inflexión"),
                Sep(),
                Cmd(ID_VER_REACCIONES, "&Reacciones"),
                Cmd(ID_VER_VALORES_REACCIONES, "&Valores de reacciones"),
                Sep(),
                Cmd(ID_VER_MODO_COLAPSO, "Modo de cola&pso por estabilidad"),
            }),
            Sep(),
            Cmd(ID_HIPOTESIS_ACTIVA, "&Hipótesis de cargas activa..."),
            Sep(),
            Popup("&Imagen", {
                Cmd(ID_AMPLIAR, "&Ampliar"),
                Cmd(ID_REDUCIR, "&Reducir"),
                Cmd(ID_DESHACER_ZOOM, "&Deshacer zoom"),
                Cmd(ID_CENTRAR, "&Centrar"),
            }),
            Cmd(ID_VER_EJES_GENERALES, "&Ejes generales"),
            Cmd(ID_VER_EJES_LOCALES, "Ejes &locales de las barras"),
        }),
        Popup("&Resultados", {
            Cmd(ID_DEFORMACIONES_NUDO, "&Deformaciones de nudos..."),
            Cmd(ID_ESFUERZOS_BARRA, "Es&fuerzos en barras..."),
            Cmd(ID_REACCIONES, "&Reacciones en apoyos..."),
            Cmd(ID_DEFORMACIONES_BARRA, "Deformaciones de &barras..."),
            Cmd(ID_TENSIONES_BARRA, "&Tensiones en barras..."),
            Sep(),
            Cmd(ID_ENVOLVENTES, "En&volventes de esfuerzos..."),
            Cmd(ID_RIGIDEZ_FUERZAS, "Ri&gidez y fuerzas..."),
            Cmd(ID_ENERGIA, "&Energía de los elementos..."),
            Sep(),
            Popup("Resultados &combinados", {
                Cmd(ID_VER_COMBINACIONES, "Ver &combinaciones de hipótesis posibles..."),
                Cmd(ID_TENSIONES_COMBINADAS, "&Tensiones combinadas..."),
                Cmd(ID_DEFORMACIONES_COMBINADAS_BARRA, "&Deformaciones combinadas en barras..."),
                Cmd(ID_DEFORMACIONES_COMBINADAS_NUDO, "Deformaciones combinadas en &nudos..."),
            }),
            Sep(),
            Cmd(ID_DIMENSIONAR_PERFILES, "Dimensionar nuevos &perfiles..."),
            Sep(),
            Cmd(ID_CARGA_PANDEO, "Carga crítica de estabi&lidad..."),
        }),
        Popup("&Opciones", {
            Cmd(ID_OPCIONES_DIBUJO, "&Dibujo..."),
            Cmd(ID_OPCIONES_CALCULO, "&Cálculo..."),
            Cmd(ID_TAMANO_LETRA, "Tamaño de &letra..."),
            Sep(),
            Cmd(ID_AJUSTAR_MALLA, "&Ajustar a malla de puntos de apoyo"),
            Cmd(ID_VER_MALLA, "Ver &malla de puntos de apoyo"),
            Sep(),
            Cmd(ID_VIEW_STATUS_BAR, "Mostrar/ocultar la barra de es&tado"),
            Popup("Mostrar en la &barra de estado", {
                Cmd(ID_VALORES_ESFUERZOS, "&Esfuerzos internos en barras"),
                Cmd(ID_VALORES_DEFORMACIONES, "&Deformaciones locales en barras"),
            }),
            Sep(),
            // The framework replaces the empty item by the list of toolbars.
            Popup("Barras de &herramientas", {
                Cmd(ID_VIEW_TOOLBARS_LIST, ""),
            }),
        }),
        Popup("Ay&uda", {
            Cmd(ID_HELP_FINDER, "&Temas de ayuda..."),
            Sep(),
            Cmd(ID_APP_ABOUT, "&Acerca de Frazol..."),
        }),
    }};
}

// ---------------------------------------------------------------------------
// Context menus: each resource holds one popup, the one that is shown.

Menu MenuVista()
{
    // Unlike the main menu, each context menu has a caption as its second field. The view menu
    // zooms with ID_AMPLIAR_IMAGEN and ID_REDUCIR_IMAGEN, whose prompts in Cadenas speak of the
    // point clicked. The main menu zooms with ID_AMPLIAR and ID_REDUCIR instead. Centring and
    // undoing the zoom use the same ids as the main menu.
    return {IDR_MENU_VISTA, "Vista", {
        Popup("&Estandar", {
            Cmd(ID_CENTRAR, "&Centrar imagen"),
            Cmd(ID_DESHACER_ZOOM, "&Deshacer zoom"),
            Cmd(ID_AMPLIAR_IMAGEN, "&Ampliar imagen"),
            Cmd(ID_REDUCIR_IMAGEN, "&Reducir imagen"),
        }),
    }};
}

// Actions on the selected node. Edit, deflections and reactions use the _SELECCIONADO ids, whose
// prompts in Cadenas refer to this node. The two Aplicar items add a force or a support to it.
Menu MenuNudo()
{
    return {IDR_MENU_NUDO, "Nudo", {
        Popup("&Nudo", {
            Cmd(ID_EDITAR_NUDO_SELECCIONADO, "&Editar nudo..."),
            Cmd(ID_DEFORMACIONES_NUDO_SELECCIONADO, "&Deformaciones..."),
            Cmd(ID_REACCIONES_NUDO_SELECCIONADO, "&Reacciones..."),
            Sep(),
            Cmd(ID_APLICAR_FUERZA_NODAL, "Aplicar &fuerza..."),
            Cmd(ID_APLICAR_LIGADURA, "Aplicar &ligadura..."),
            Sep(),
            Cmd(ID_BORRAR_NUDO_SELECCIONADO, "&Borrar nudo..."),
        }),
    }};
}

// The six bar loads of Crear > Carga exterior come back here under ID_APLICAR_ ids, in a different
// order, with the point moment moved last. The forces, deflections and delete entries use ids that
// the spring menu shares.
Menu MenuBarra()
{
    return {IDR_MENU_BARRA, "Barra", {
        Popup("&Barra", {
            Cmd(ID_EDITAR_BARRA_SELECCIONADA, "Edit&ar barra..."),
            Popup("Aplicar &carga", {
                Cmd(ID_APLICAR_CARGA_DISTRIBUIDA, "Fuerza &distribuida..."),
                Cmd(ID_APLICAR_CARGA_PUNTUAL, "Fuerza &puntual..."),
                Cmd(ID_APLICAR_CARGA_TERMICA, "Carga &térmica..."),
                Cmd(ID_APLICAR_ERROR_FORMA, "&Error de forma..."),
                Cmd(ID_APLICAR_PRETENSION, "P&retensión de montaje..."),
                Cmd(ID_APLICAR_MOMENTO_PUNTUAL, "&Momento puntual..."),
            }),
            Sep(),
            Cmd(ID_ESFUERZOS_BARRA_SELECCIONADA, "&Esfuerzos..."),
            Cmd(ID_TENSIONES_BARRA_SELECCIONADA, "&Tensiones..."),
            Cmd(ID_DEFORMACIONES_BARRA_SELECCIONADA, "&Deformaciones..."),
            Sep(),
            Cmd(ID_BORRAR_ELEMENTO_SELECCIONADO, "&Borrar barra..."),
        }),
    }};
}

// A spring uses the bar menu's ids for forces, deflections and deletion:
// ID_ESFUERZOS_BARRA_SELECCIONADA, ID_DEFORMACIONES_BARRA_SELECCIONADA and
// ID_BORRAR_ELEMENTO_SELECCIONADO. Their prompts therefore speak of an element, not a bar. Only
// the properties item and the pretension moment belong to springs alone.
Menu MenuResorte()
{
    return {IDR_MENU_RESORTE, "Unión flexible al giro", {
        Popup("&Resorte", {
            Cmd(ID_EDITAR_RESORTE_SELECCIONADO, "&Propiedades..."),
            Cmd(ID_ESFUERZOS_BARRA_SELECCIONADA, "&Esfuerzos..."),
            Cmd(ID_DEFORMACIONES_BARRA_SELECCIONADA, "&Deformaciones..."),
            Sep(),
            Cmd(ID_APLICAR_MOMENTO_PRETENSION, "Aplicar pre&tensión..."),
            Sep(),
            Cmd(ID_BORRAR_ELEMENTO_SELECCIONADO, "&Borrar resorte..."),
        }),
    }};
}

// A selected support offers the imposed deflection through ID_IMPONER_DEFORMACION. The Crear menu
// reaches the same action under ID_CREAR_DEFORMACION.
Menu MenuLigadura()
{
    return {IDR_MENU_LIGADURA, "Ligadura", {
        Popup("&Ligadura", {
            Cmd(ID_IMPONER_DEFORMACION, "Imponer &deformación..."),
            Cmd(ID_BORRAR_LIGADURA_SELECCIONADA, "&Borrar ligadura..."),
        }),
    }};
}

// A single item deletes the selected load. Its id also has an image in the context collection.
Menu MenuCarga()
{
    return {IDR_MENU_CARGA, "Carga", {
        Popup("&Carga", {
            Cmd(ID_BORRAR_CARGA_SELECCIONADA, "&Borrar carga..."),
        }),
    }};
}

// ---------------------------------------------------------------------------
// Toolbars

BarraHerramientas BarraEstandar()
{
    // Separators split the buttons into file, edit, mouse modes, node creation, bar types with the
    // spring, supports, load case, loads and the two calculations. The ID_MODO_ buttons pick a
    // mouse mode, as their prompts say. The three bar-mode buttons use the same image names as the
    // Crear > Barra entries in the menu collection. Elastic support, imposed deflection and load
    // case reuse the Crear menu's command ids.
    return {IDR_MAINFRAME, "Estándar", {
        Boton(ID_FILE_NEW, "nuevo"),
        Boton(ID_FILE_OPEN, "abrir"),
        Boton(ID_FILE_SAVE, "guardar"),
        Boton(ID_FILE_PRINT, "imprimir"),
        Boton(ID_GUARDAR_RESULTADOS, "guardar_resultados"),
        Separador(),
        Boton(ID_EDIT_COPY, "copiar"),
        Boton(ID_DESHACER, "deshacer"),
        Separador(),
        Boton(ID_MODO_CURSOR, "cursor"),
        Boton(ID_MODO_ZOOM, "zoom"),
        Boton(ID_DESHACER_ZOOM, "deshacer_zoom"),
        Boton(ID_CENTRAR, "centrar"),
        Boton(ID_MODO_TRASLADAR, "trasladar"),
        Separador(),
        Boton(ID_MODO_CREAR_NUDO, "crear_nudo"),
        Separador(),
        Boton(ID_MODO_BARRA_ARTICULADA, "barra_articulada"),
        Boton(ID_MODO_BARRA_EMPOTRADA, "barra_empotrada"),
        Boton(ID_MODO_BARRA_EMPOTRADA_ARTICULADA, "barra_empotrada_articulada"),
        Boton(ID_CREAR_RESORTE, "resorte"),
        Separador(),
        Boton(ID_MODO_APOYO, "apoyo"),
        Boton(ID_MODO_DESLIZADERA_X, "deslizadera_x"),
        Boton(ID_MODO_DESLIZADERA_Y, "deslizadera_y"),
        Boton(ID_MODO_EMPOTRAMIENTO, "empotramiento"),
        Boton(ID_CREAR_APOYO_ELASTICO, "apoyo_elastico"),
        Boton(ID_CREAR_DEFORMACION, "deformacion_impuesta"),
        Separador(),
        Boton(ID_CREAR_HIPOTESIS, "hipotesis"),
        Separador(),
        Boton(ID_CREAR_FUERZA_NODAL, "fuerza_nodal"),
        Boton(ID_CREAR_CARGA_DISTRIBUIDA, "fuerza_distribuida"),
        Boton(ID_CREAR_CARGA_PUNTUAL, "fuerza_puntual"),
        Boton(ID_CREAR_CARGA_TERMICA, "carga_termica"),
        Boton(ID_CREAR_ERROR_FORMA, "error_forma"),
        Boton(ID_CREAR_PRETENSION, "pretension"),
        Separador(),
        Boton(ID_CALCULAR_ESTATICO, "calculo_estatico"),
        Boton(ID_CALCULAR_ESTABILIDAD, "calculo_estabilidad"),
    }};
}

// Width of the load-case combo box, in pixels.
constexpr int AnchoComboHipotesis = 320;

// The first entry is the load-case combo, not a button: its flag is true and its width is
// AnchoComboHipotesis. Its prompt in Cadenas says it picks the active case, and
// IDS_ERROR_COMBO_HIPOTESIS names its id. The rest mirror items of the Dibujar and Resultados
// menus: visibility toggles, diagrams, reactions, deformed shape, the results dialogs and the
// stability load.
BarraHerramientas BarraResultados()
{
    return {IDR_RESULTADOS, "Resultados", {
        {ID_LIST_HIPO_MAIN, Icono("lista_hipotesis"), true, AnchoComboHipotesis},
        Separador(),
        Boton(ID_VER_BARRAS, "ver_barras"),
        Boton(ID_VER_APOYOS, "ver_apoyos"),
        Boton(ID_VER_CARGAS_BARRAS, "ver_cargas_barras"),
        Boton(ID_VER_FUERZAS_NUDOS, "ver_fuerzas_nudos"),
        Boton(ID_VER_EJES_LOCALES, "ejes_locales"),
        Separador(),
        Boton(ID_VER_DIAGRAMA_AXIAL, "diagrama_axial"),
        Boton(ID_VER_DIAGRAMA_CORTANTE, "diagrama_cortante"),
        Boton(ID_VER_DIAGRAMA_FLECTOR, "diagrama_flector"),
        Separador(),
        Boton(ID_VER_REACCIONES, "ver_reacciones"),
        Separador(),
        Boton(ID_VER_DEFORMADA, "deformada"),
        Boton(ID_VER_MODO_COLAPSO, "modo_colapso"),
        Separador(),
        Boton(ID_DEFORMACIONES_NUDO, "deformaciones_nudos"),
        Boton(ID_ESFUERZOS_BARRA, "esfuerzos_barras"),
        Boton(ID_REACCIONES, "reacciones_apoyos"),
        Boton(ID_DEFORMACIONES_BARRA, "deformaciones_barras"),
        Boton(ID_TENSIONES_BARRA, "tensiones_barras"),
        Boton(ID_ENVOLVENTES, "envolventes"),
        Separador(),
        Boton(ID_CARGA_PANDEO, "carga_pandeo"),
    }};
}

// Two image-only collections, separate from r.Barras, that give icons to commands without a
// toolbar button. None of their ids appear in the two toolbars, so each command's icon is found in
// one place only. Images are shared where the action matches. For example, borrar_carga serves
// ID_BORRAR_CARGA_BARRA, ID_BORRAR_FUERZA_NODAL and ID_BORRAR_CARGA_SELECCIONADA, and apoyo serves
// ID_APLICAR_LIGADURA and ID_CREAR_LIGADURA.
std::vector<BarraHerramientas> Colecciones()
{
    return {
        {IDR_IMAGENES_CONTEXTO, "", {
            Boton(ID_DEFORMACIONES_NUDO_SELECCIONADO, "deformaciones_nudos"),
            Boton(ID_ESFUERZOS_BARRA_SELECCIONADA, "esfuerzos_barras"),
            Boton(ID_REACCIONES_NUDO_SELECCIONADO, "reacciones_apoyos"),
            Boton(ID_DEFORMACIONES_BARRA_SELECCIONADA, "deformaciones_barras"),
            Boton(ID_APLICAR_FUERZA_NODAL, "fuerza_nodal"),
            Boton(ID_APLICAR_CARGA_DISTRIBUIDA, "fuerza_distribuida"),
            Boton(ID_APLICAR_CARGA_PUNTUAL, "fuerza_puntual"),
            Boton(ID_APLICAR_CARGA_TERMICA, "carga_termica"),
            Boton(ID_APLICAR_ERROR_FORMA, "error_forma"),
            Boton(ID_APLICAR_PRETENSION, "pretension"),
            Boton(ID_BORRAR_NUDO_SELECCIONADO, "borrar_nudo"),
            Boton(ID_BORRAR_ELEMENTO_SELECCIONADO, "borrar_barra"),
            Boton(ID_BORRAR_LIGADURA_SELECCIONADA, "borrar_ligadura"),
            Boton(ID_IMPONER_DEFORMACION, "deformacion_impuesta"),
            Boton(ID_BORRAR_CARGA_SELECCIONADA, "borrar_carga"),
            Boton(ID_TENSIONES_BARRA_SELECCIONADA, "tensiones_barras"),
            Boton(ID_APLICAR_LIGADURA, "apoyo"),
            Boton(ID_AMPLIAR_IMAGEN, "ampliar"),
            Boton(ID_REDUCIR_IMAGEN, "reducir"),
        }},
        {IDR_IMAGENES_MENUS, "", {
            Boton(ID_VER_NUMEROS_NUDOS, "numeros_nudos"),
            Boton(ID_VER_NUMEROS_BARRAS, "numeros_barras"),
            Boton(ID_VER_VALORES_FUERZAS, "valores_fuerzas"),
            Boton(ID_VER_TIPOS_PERFILES, "tipos_perfiles"),
            Boton(ID_VER_FORMA_PERFILES, "forma_perfiles"),
            Boton(ID_DIMENSIONAR_PERFILES, "dimensionar"),
            Boton(ID_HELP_FINDER, "ayuda"),
            Boton(ID_APP_ABOUT, "acerca_de"),
            Boton(ID_VER_VALOR_AXIAL, "valor_axial"),
            Boton(ID_CREAR_LIGADURA, "apoyo"),
            Boton(ID_CREAR_PERFIL, "perfil"),
            Boton(ID_FILE_PRINT_PREVIEW, "presentacion_preliminar"),
            Boton(ID_CREAR_NUDO, "crear_nudo"),
            Boton(ID_CREAR_VIGA_EMPOTRADA, "barra_empotrada"),
            Boton(ID_CREAR_BARRA_ARTICULADA, "barra_articulada"),
            Boton(ID_CREAR_VIGA_EMPOTRADA_ARTICULADA, "barra_empotrada_articulada"),
            Boton(ID_CREAR_GRUPOS_HIPOTESIS, "grupos_hipotesis"),
            Boton(ID_VER_TENSION_MAXIMA, "tension_maxima"),
            Boton(ID_VER_TENSION_VON_MISES, "von_mises"),
            Boton(ID_VER_VALORES_REACCIONES, "valores_reacciones"),
            Boton(ID_BORRAR_NUDO, "borrar_nudo"),
            Boton(ID_BORRAR_ELEMENTO, "borrar_barra"),
            Boton(ID_BORRAR_CARGA_BARRA, "borrar_carga"),
            Boton(ID_BORRAR_LIGADURA, "borrar_ligadura"),
            Boton(ID_BORRAR_HIPOTESIS, "borrar_hipotesis"),
            Boton(ID_BORRAR_FUERZA_NODAL, "borrar_carga"),
            Boton(ID_EDITAR_NUDOS, "editar_nudos"),
            Boton(ID_EDITAR_BARRAS, "editar_barras"),
            Boton(ID_EDITAR_HIPOTESIS, "editar_hipotesis"),
            Boton(ID_TENSIONES_COMBINADAS, "tensiones_combinadas"),
            Boton(ID_VER_COMBINACIONES, "combinaciones"),
            Boton(ID_DEFORMACIONES_COMBINADAS_NUDO, "deformaciones_combinadas_nudos"),
            Boton(ID_DEFORMACIONES_COMBINADAS_BARRA, "deformaciones_combinadas_barras"),
            Boton(ID_AMPLIAR, "ampliar"),
            Boton(ID_REDUCIR, "reducir"),
            Boton(ID_TAMANO_LETRA, "tamano_letra"),
        }},
    };
}

// Each entry is a key name, a modifier mask and a command. The Ctrl letters follow the menu texts,
// A for Abrir and G for Guardar, and match the tab hints in MenuPrincipal. F1 is bound twice: with
// no modifier to ID_HELP, and with AcelMayusculas to ID_CONTEXT_HELP.
std::vector<Acelerador> Aceleradores()
{
    return {
        {"C", AcelControl, ID_EDIT_COPY},
        {"X", AcelControl, ID_EDIT_CUT},
        {"V", AcelControl, ID_EDIT_PASTE},
        {"Z", AcelControl, ID_DESHACER},
        {"N", AcelControl, ID_FILE_NEW},
        {"A", AcelControl, ID_FILE_OPEN},
        {"P", AcelControl, ID_FILE_PRINT},
        {"G", AcelControl, ID_FILE_SAVE},
        {"F1", 0, ID_HELP},
        {"F1", AcelMayusculas, ID_CONTEXT_HELP},
    };
}

// ---------------------------------------------------------------------------
// String table: "prompt\ntooltip" for every command, and the frame's texts.

std::map<int, std::string> Cadenas()
{
    // Keys are command or string ids. A command's text is its status-bar prompt, then a newline,
    // then its tooltip. A std::map built from an initializer list keeps only the first text of any
    // repeated key. The IDR_MAINFRAME entry holds seven newline-separated fields: the name, an
    // empty field, the name again, the file filter, the extension .xml, and two type names. The
    // four recent-file ids share one prompt, and the middle two are written as offsets from
    // ID_FILE_MRU_FILE1.
    return {
        // Framework and document
        {AFX_IDS_APP_TITLE, "Frazol"},
        {AFX_IDS_IDLEMESSAGE, "Preparado"},
        {IDR_MAINFRAME, "Frazol\n\nFrazol\nEstructuras 2D (*.xml)\n.xml\nFrazol.Document\nFrazol Document"},
        {ID_VIEW_CUSTOMIZE, "Personaliza los botones, los menús y las barras de herramientas\nPersonalizar"},
        {ID_VIEW_TOOLBARS_LIST, "Muestra u oculta las barras de herramientas\nBarras de herramientas"},
        {ID_LIST_HIPO_MAIN, "Permite elegir la hipótesis de carga activa\nLista de hipótesis de carga"},
        {ID_VIEW_STATUS_BAR, "Muestra u oculta la barra de estado\nBarra de estado"},

        // Archivo
        {ID_FILE_NEW, "Crea una estructura nueva\nNuevo"},
        {ID_FILE_OPEN, "Abre una estructura guardada\nAbrir"},
        {ID_FILE_SAVE, "Guarda la estructura\nGuardar"},
        {ID_FILE_SAVE_AS, "Guarda la estructura con otro nombre\nGuardar como"},
        {ID_GUARDAR_RESULTADOS, "Escribe los datos y los resultados en un fichero de texto\nGuardar resultados"},
        {ID_FILE_PRINT, "Imprime el dibujo de la estructura\nImprimir"},
        {ID_FILE_PRINT_DIRECT, "Imprime el dibujo con la impresora actual\nImprimir"},
        {ID_FILE_PRINT_PREVIEW, "Muestra cómo quedará el dibujo impreso\nPresentación preliminar"},
        {ID_FILE_PRINT_SETUP, "Elige la impresora y sus opciones\nConfigurar impresora"},
        {ID_FILE_MRU_FILE1, "Abre esta estructura\nArchivo reciente"},
        {ID_FILE_MRU_FILE1 + 1, "Abre esta estructura\nArchivo reciente"},
        {ID_FILE_MRU_FILE1 + 2, "Abre esta estructura\nArchivo reciente"},
        {ID_FILE_MRU_FILE4, "Abre esta estructura\nArchivo reciente"},
        {ID_APP_EXIT, "Termina el programa; pregunta si se guardan los cambios\nSalir"},

        // Editar
        {ID_DESHACER, "Deshace el último cambio de la estructura\nDeshacer"},
        {ID_EDIT_COPY, "Copia el dibujo al portapapeles\nCopiar"},
        {ID_EDIT_CUT, "Corta la selección y la lleva al portapapeles\nCortar"},
        {ID_EDIT_PASTE, "Pega el contenido del portapapeles\nPegar"},
        {ID_EDITAR_NUDOS, "Cambia las coordenadas de un nudo\nEditar nudos"},
        {ID_EDITAR_BARRAS, "Cambia los datos, el perfil o el material de una barra\nEditar barras"},
        {ID_EDITAR_MATERIALES, "Edita los materiales de la estructura\nEditar materiales"},
        {ID_EDITAR_PERFILES, "Edita los perfiles de las barras\nEditar perfiles"},
        {ID_EDITAR_HIPOTESIS, "Cambia el nombre o el peso propio de una hipótesis de carga\nEditar hipótesis"},
        {ID_EDITAR_RESORTES, "Cambia la rigidez de un resorte al giro\nEditar resortes"},
        {ID_UNIDADES, "Elige las unidades de longitud y fuerza de la estructura\nUnidades"},
        {ID_PROPIEDADES_POR_DEFECTO, "Elige el material y el perfil de las barras nuevas\nPropiedades por defecto"},
        {ID_CONVERTIR_BARRAS_ARTICULADAS, "Convierte barras articuladas en vigas\nConvertir barras articuladas"},

        // Crear
        {ID_CREAR_NUDO, "Crea un nudo dando sus coordenadas\nCrear nudo"},
        {ID_CREAR_VIGA_EMPOTRADA, "Crea una viga empotrada en sus dos extremos\nCrear viga biempotrada"},
        {ID_CREAR_BARRA_ARTICULADA, "Crea una barra articulada en sus dos extremos\nCrear barra biarticulada"},
        {ID_CREAR_VIGA_EMPOTRADA_ARTICULADA, "Crea una viga empotrada en el nudo inicial y articulada en el final\nCrear viga empotrada-articulada"},
        {ID_CREAR_RESORTE, "Crea una unión flexible al giro entre dos giros de un nudo\nCrear unión flexible"},
        {ID_CREAR_MATERIAL, "Define un material nuevo\nCrear material"},
        {ID_CREAR_PERFIL, "Define un perfil estructural nuevo\nCrear perfil"},
        {ID_CREAR_LIGADURA, "Crea una condición de apoyo fijo en un nudo\nCrear apoyo fijo"},
        {ID_CREAR_APOYO_ELASTICO, "Crea un apoyo elástico en un nudo\nCrear apoyo elástico"},
        {ID_CREAR_HIPOTESIS, "Crea una hipótesis de cargas nueva\nCrear hipótesis de cargas"},
        {ID_CREAR_FUERZA_NODAL, "Aplica una fuerza puntual en un nudo\nFuerza nodal"},
        {ID_CREAR_CARGA_DISTRIBUIDA, "Aplica una fuerza distribuida en una barra\nFuerza distribuida"},
        {ID_CREAR_CARGA_PUNTUAL, "Aplica una fuerza puntual en una barra\nFuerza puntual"},
        {ID_CREAR_MOMENTO_PUNTUAL, "Aplica un momento puntual en una barra\nMomento puntual"},
        {ID_CREAR_CARGA_TERMICA, "Aplica una carga térmica en una barra\nCarga térmica"},
        {ID_CREAR_ERROR_FORMA, "Aplica un error de forma en una barra\nError de forma"},
        {ID_CREAR_PRETENSION, "Aplica fuerzas de pretensión de montaje en una barra\nPretensión"},
        {ID_CREAR_MOMENTO_PRETENSION, "Aplica un momento de pretensión en un muelle al giro\nMomento de pretensión"},
        {ID_CREAR_DEFORMACION, "Impone una deformación en un apoyo\nImponer deformación"},
        {ID_CREAR_SUMA_HIPOTESIS, "Crea una hipótesis suma de otras multiplicadas por factores\nSuma de hipótesis"},
        {ID_CREAR_GRUPOS_HIPOTESIS, "Define los grupos de hipótesis para las combinaciones\nGrupos de hipótesis"},
        {ID_REPETIR_NUDO, "Crea copias trasladadas de un nudo\nRepetir nudo"},
        {ID_REPETIR_BARRA, "Crea copias trasladadas de una barra\nRepetir barra"},

        // Borrar
        {ID_BORRAR_NUDO, "Borra un nudo que no usa ningún elemento\nBorrar nudo"},
        {ID_BORRAR_ELEMENTO, "Borra un elemento estructural sin cargas\nBorrar elemento"},
        {ID_BORRAR_LIGADURA, "Borra una condición de apoyo\nBorrar apoyo"},
        {ID_BORRAR_HIPOTESIS, "Borra una hipótesis de carga y sus cargas\nBorrar hipótesis"},
        {ID_BORRAR_FUERZA_NODAL, "Borra una fuerza aplicada en un nudo\nBorrar fuerza nodal"},
        {ID_BORRAR_CARGA_BARRA, "Borra una carga aplicada en una barra\nBorrar carga en barra"},
        {ID_BORRAR_DEFORMACION, "Borra una deformación impuesta en un apoyo\nBorrar deformación impuesta"},
        {ID_BORRAR_PERFIL, "Borra un perfil definido por el usuario que no se usa\nBorrar perfil"},
        {ID_BORRAR_MATERIAL, "Borra un material definido por el usuario que no se usa\nBorrar material"},

        // Calcular
        {ID_CALCULAR_ESTATICO, "Calcula las deformaciones, los esfuerzos y las reacciones\nCálculo estático"},
        {ID_CALCULAR_ESTABILIDAD, "Calcula la carga crítica de estabilidad global de cada hipótesis\nCálculo de estabilidad"},
        {ID_PESO_ESTRUCTURA, "Muestra el peso de la estructura\nPeso de la estructura"},

        // Dibujar
        {ID_VER_BARRAS, "Muestra u oculta las barras\nBarras"},
        {ID_VER_APOYOS, "Muestra u oculta los apoyos\nApoyos"},
        {ID_VER_FUERZAS_NUDOS, "Muestra u oculta las fuerzas aplicadas en los nudos\nFuerzas nodales"},
        {ID_VER_CARGAS_BARRAS, "Muestra u oculta las cargas aplicadas en las barras\nCargas en barras"},
        {ID_VER_NUMEROS_NUDOS, "Muestra u oculta los números de los nudos\nNúmeros de nudos"},
        {ID_VER_NUMEROS_BARRAS, "Muestra u oculta los números de las barras\nNúmeros de barras"},
        {ID_VER_VALORES_FUERZAS, "Muestra u oculta el valor de las fuerzas\nValores de fuerzas"},
        {ID_VER_TIPOS_PERFILES, "Muestra u oculta el nombre del perfil de cada barra\nTipos de perfiles"},
        {ID_VER_FORMA_PERFILES, "Dibuja la forma del perfil estructural asociado a cada barra\nDibujar perfil"},
        {ID_VER_PESO_PROPIO, "Muestra u oculta el peso propio de las barras\nPeso propio"},
        {ID_VER_DIAGRAMA_AXIAL, "Muestra u oculta el diagrama de esfuerzo axial\nDiagrama de axial"},
        {ID_VER_DIAGRAMA_CORTANTE, "Muestra u oculta el diagrama de esfuerzo cortante\nDiagrama de cortante"},
        {ID_VER_DIAGRAMA_FLECTOR, "Muestra u oculta el diagrama de momento flector\nDiagrama de flector"},
        {ID_VER_VALOR_AXIAL, "Muestra u oculta el valor del esfuerzo axial de cada barra\nValor del axial"},
        {ID_VER_TENSION_MAXIMA, "Muestra u oculta la tensión máxima de cada barra\nTensión máxima"},
        {ID_VER_TENSION_VON_MISES, "Muestra u oculta la tensión de Von Mises de cada barra\nTensión de Von Mises"},
        {ID_VER_DEFORMADA, "Muestra u oculta la deformada de la estructura\nDeformada"},
        {ID_VER_PUNTOS_INFLEXION, "Muestra u oculta los puntos de inflexión de la deformada\nPuntos de inflexión"},
        {ID_VER_REACCIONES, "Muestra u oculta las reacciones en los apoyos\nReacciones"},
        {ID_VER_VALORES_REACCIONES, "Muestra u oculta el valor de las reacciones\nValores de reacciones"},
        {ID_VER_MODO_COLAPSO, "Muestra u oculta el modo de colapso por estabilidad\nModo de colapso"},
        {ID_VER_EJES_GENERALES, "Muestra u oculta los ejes generales\nEjes generales"},
        {ID_VER_EJES_LOCALES, "Muestra u oculta los ejes locales de las barras\nEjes locales"},
        {ID_HIPOTESIS_ACTIVA, "Elige la hipótesis de cargas que se dibuja\nHipótesis activa"},
        {ID_AMPLIAR, "Amplía el dibujo\nAmpliar"},
        {ID_REDUCIR, "Reduce el dibujo\nReducir"},
        {ID_DESHACER_ZOOM, "Vuelve a la ampliación anterior\nDeshacer zoom"},
        {ID_CENTRAR, "Ajusta el dibujo a la ventana\nCentrar imagen"},
        {ID_AMPLIAR_IMAGEN, "Amplía el dibujo alrededor del punto señalado\nAmpliar imagen"},
        {ID_REDUCIR_IMAGEN, "Reduce el dibujo alrededor del punto señalado\nReducir imagen"},

        // Mouse modes
        {ID_MODO_CURSOR, "Selecciona nudos y barras y lee valores con el ratón\nCursor"},
        {ID_MODO_ZOOM, "Amplía el rectángulo o el punto que se señale con el ratón\nZoom"},
        {ID_MODO_TRASLADAR, "Desplaza el dibujo arrastrando con el ratón\nTrasladar imagen"},
        {ID_MODO_CREAR_NUDO, "Crea nudos pulsando con el ratón\nCrear nudo con el ratón"},
        {ID_MODO_BARRA_ARTICULADA, "Crea barras articuladas arrastrando entre dos nudos\nCrear barra articulada"},
        {ID_MODO_BARRA_EMPOTRADA, "Crea vigas empotradas arrastrando entre dos nudos\nCrear barra empotrada"},
        {ID_MODO_BARRA_EMPOTRADA_ARTICULADA, "Crea vigas empotradas-articuladas arrastrando del nudo empotrado al articulado\nCrear barra empotrada-articulada"},
        {ID_MODO_APOYO, "Crea un apoyo articulado en el nudo más cercano\nCrear apoyo"},
        {ID_MODO_DESLIZADERA_X, "Crea un apoyo deslizante en X en el nudo más cercano\nCrear deslizadera X"},
        {ID_MODO_DESLIZADERA_Y, "Crea un apoyo deslizante en Y en el nudo más cercano\nCrear deslizadera Y"},
        {ID_MODO_EMPOTRAMIENTO, "Crea un empotramiento en el nudo más cercano\nCrear empotramiento"},

        // Resultados
        {ID_DEFORMACIONES_NUDO, "Muestra las deformaciones de los nudos\nDeformaciones en nudos"},
        {ID_ESFUERZOS_BARRA, "Muestra los esfuerzos en los elementos\nEsfuerzos en elementos"},
        {ID_REACCIONES, "Muestra las reacciones en los apoyos\nReacciones en apoyos"},
        {ID_DEFORMACIONES_BARRA, "Muestra las deformaciones de los elementos\nDeformaciones en elementos"},
        {ID_TENSIONES_BARRA, "Muestra las tensiones en las barras\nTensiones"},
        {ID_ENVOLVENTES, "Muestra las envolventes de esfuerzos de las barras\nEnvolventes de esfuerzos"},
        {ID_RIGIDEZ_FUERZAS, "Muestra la rigidez y las fuerzas de empotramiento de las barras\nRigidez y fuerzas"},
        {ID_ENERGIA, "Muestra la energía de deformación de los elementos\nEnergía de los elementos"},
        {ID_VER_COMBINACIONES, "Muestra las combinaciones posibles de las hipótesis\nCombinaciones de hipótesis"},
        {ID_TENSIONES_COMBINADAS, "Muestra las tensiones combinadas en las barras\nTensiones combinadas"},
        {ID_DEFORMACIONES_COMBINADAS_BARRA, "Muestra las deformaciones combinadas en las barras\nDeformaciones combinadas en barras"},
        {ID_DEFORMACIONES_COMBINADAS_NUDO, "Muestra las deformaciones combinadas extremas de los nudos\nDeformaciones combinadas en nudos"},
        {ID_DIMENSIONAR_PERFILES, "Propone perfiles nuevos para las barras que no cumplen\nDimensionar nuevos perfiles"},
        {ID_CARGA_PANDEO, "Muestra la carga crítica de estabilidad de cada hipótesis\nCarga de estabilidad"},

        // Opciones
        {ID_OPCIONES_DIBUJO, "Cambia las escalas, los colores y las opciones del dibujo\nOpciones de dibujo"},
        {ID_OPCIONES_CALCULO, "Cambia las opciones del cálculo y del pandeo\nOpciones de cálculo"},
        {ID_TAMANO_LETRA, "Cambia el tamaño de la letra del dibujo\nTamaño de letra"},
        {ID_AJUSTAR_MALLA, "Ajusta a la malla los nudos creados con el ratón\nAjustar a malla"},
        {ID_VER_MALLA, "Muestra u oculta la malla de puntos de apoyo\nVer malla"},
        {ID_VALORES_ESFUERZOS, "Al señalar una barra muestra sus esfuerzos en la barra de estado\nEsfuerzos en la barra de estado"},
        {ID_VALORES_DEFORMACIONES, "Al señalar una barra muestra sus deformaciones locales en la barra de estado\nDeformaciones en la barra de estado"},

        // Ayuda
        {ID_HELP_FINDER, "Muestra los temas de ayuda\nAyuda"},
        {ID_HELP, "Muestra la ayuda del programa\nAyuda"},
        {ID_CONTEXT_HELP, "Muestra la ayuda del elemento señalado\nAyuda"},
        {ID_DEFAULT_HELP, "Muestra la ayuda del programa\nAyuda"},
        {ID_APP_ABOUT, "Muestra la versión del programa\nAcerca de"},

        // Context menus
        {ID_EDITAR_NUDO_SELECCIONADO, "Cambia las coordenadas de este nudo\nEditar nudo"},
        {ID_DEFORMACIONES_NUDO_SELECCIONADO, "Muestra las deformaciones de este nudo\nDeformaciones del nudo"},
        {ID_REACCIONES_NUDO_SELECCIONADO, "Muestra las reacciones en este nudo\nReacciones del nudo"},
        {ID_APLICAR_FUERZA_NODAL, "Aplica una fuerza en este nudo\nAplicar fuerza"},
        {ID_APLICAR_LIGADURA, "Crea una condición de apoyo en este nudo\nAplicar ligadura"},
        {ID_BORRAR_NUDO_SELECCIONADO, "Borra este nudo\nBorrar nudo"},
        {ID_EDITAR_BARRA_SELECCIONADA, "Cambia los datos de esta barra\nEditar barra"},
        {ID_APLICAR_CARGA_DISTRIBUIDA, "Aplica una fuerza distribuida en esta barra\nFuerza distribuida"},
        {ID_APLICAR_CARGA_PUNTUAL, "Aplica una fuerza puntual en esta barra\nFuerza puntual"},
        {ID_APLICAR_CARGA_TERMICA, "Aplica una carga térmica en esta barra\nCarga térmica"},
        {ID_APLICAR_ERROR_FORMA, "Aplica un error de forma en esta barra\nError de forma"},
        {ID_APLICAR_PRETENSION, "Aplica fuerzas de pretensión de montaje en esta barra\nPretensión"},
        {ID_APLICAR_MOMENTO_PUNTUAL, "Aplica un momento puntual en esta barra\nMomento puntual"},
        {ID_ESFUERZOS_BARRA_SELECCIONADA, "Muestra los esfuerzos de este elemento\nEsfuerzos"},
        {ID_TENSIONES_BARRA_SELECCIONADA, "Muestra las tensiones de esta barra\nTensiones"},
        {ID_DEFORMACIONES_BARRA_SELECCIONADA, "Muestra las deformaciones de este elemento\nDeformaciones"},
        {ID_BORRAR_ELEMENTO_SELECCIONADO, "Borra este elemento\nBorrar elemento"},
        {ID_EDITAR_RESORTE_SELECCIONADO, "Cambia la rigidez de este resorte\nPropiedades del resorte"},
        {ID_APLICAR_MOMENTO_PRETENSION, "Aplica un momento de pretensión en este resorte\nAplicar pretensión"},
        {ID_IMPONER_DEFORMACION, "Impone una deformación en este apoyo\nImponer deformación"},
        {ID_BORRAR_LIGADURA_SELECCIONADA, "Borra esta condición de apoyo\nBorrar ligadura"},
        {ID_BORRAR_CARGA_SELECCIONADA, "Borra esta carga\nBorrar carga"},

        // Texts of the frame, the panes and the about box
        {IDS_MENU_PRINCIPAL, "Menú principal"},
        {IDS_BARRA_ESTANDAR, "Estándar"},
        {IDS_BARRA_RESULTADOS, "Resultados"},
        {IDS_PERSONALIZAR, "Personalizar"},
        {IDS_PANE_NUDOS, "Nudos"},
        {IDS_PANE_LIGADURAS, "Ligaduras"},
        {IDS_PANE_ELEMENTOS, "Barras"},
        {IDS_PANE_CARGAS, "Cargas"},
        {IDS_ERROR_PANE_NUDOS, "No se pudo crear la ventana con la lista de nudos"},
        {IDS_ERROR_PANE_LIGADURAS, "No se pudo crear la ventana con la lista de ligaduras"},
        {IDS_ERROR_PANE_ELEMENTOS, "No se pudo crear la ventana con la lista de barras"},
        {IDS_ERROR_PANE_CARGAS, "No se pudo crear la ventana con la lista de cargas"},
        {IDS_ERROR_COMBO_HIPOTESIS, "Error en CMainFrame::GetComboBoxListaHipotesis\nNo se encuentra el button ID_LIST_HIPO_MAIN"},
        {IDS_ARCHIVO_RECIENTE, "Archivo reciente"},
        {IDS_NO_SE_PUEDE_DESHACER, "No se puede deshacer"},
        {IDS_VERSION, "Versión: "},
        {IDS_SUBTITULO, Subtitulo},
    };
}

// ---------------------------------------------------------------------------
// About box (template 100, 240 x 100 dialog units)

PlantillaDialogo AcercaDe()
{
    // The subtitle comes from Subtitulo, the same constant that IDS_SUBTITULO uses, so the two
    // texts cannot differ. The version goes into the read-only IDC_VERSION edit rather than a
    // fixed label. The icon at 206 is 24 wide and ends at 230, ten units inside the 240 width. The
    // OK button is centred, since 95 + 50 / 2 = 120.
    return {IDD_ABOUTBOX, "Acerca de Frazol", 240, 100, {
        {-1, TipoControl::Imagen, Icono("frazol"), 206, 10, 24, 24},
        {-1, TipoControl::Texto, Subtitulo, 10, 10, 190, 10},
        {IDC_VERSION, TipoControl::Edicion, "", 10, 24, 120, 12, EstiloSoloLectura},
        {-1, TipoControl::Texto, "Análisis elástico lineal por el método de rigidez", 10, 42, 220, 9},
        {-1, TipoControl::Texto, "Estabilidad global, combinaciones y comprobación de perfiles", 10, 52, 220, 9},
        {-1, TipoControl::Texto, "Programa y código fuente libres de uso docente y profesional", 10, 62, 220, 9},
        {IDOK, TipoControl::BotonDefecto, "Aceptar", 95, 79, 50, 14},
    }};
}

// ---------------------------------------------------------------------------
// Drawing-options pages (257, 258, 259) and the font size (281)

PlantillaDialogo PaginaColores()
{
    // The page starts empty, and the loop adds one label and one colour button per row.
    PlantillaDialogo d{IDD_COLORES, "Colores", 220, 150, {}};
    const char* const nombres[8] = {"Estructura", "Apoyos", "Texto", "Fuerzas", "Deformada",
                                    "Esfuerzo axial", "Esfuerzo cortante", "Momento flector"};
    // Rows are 16 apart from y 10, so the eighth starts at 122, and its 13-high button ends at
    // 135, inside the 150 height. Each label sits 2 lower, so its 9-high text is centred on the
    // button at y + 6.5. Button ids are IDC_COLOR_ESTRUCTURA + i, so the eight colour ids must be
    // consecutive and follow the order of nombres. Reordering nombres would pair a label with
    // another colour's id.
    for (int i = 0; i < 8; ++i) {
        const int y = 10 + 16 * i;
        d.Controles.push_back({-1, TipoControl::Texto, nombres[i], 10, y + 2, 90, 9});
        // The colour button has no text; only its id tells which colour it edits.
        d.Controles.push_back({IDC_COLOR_ESTRUCTURA + i, TipoControl::BotonColor, "", 105, y, 60, 13});
    }
    return d;
}

// Three identical groups built from the table below, so their layout is written once.
PlantillaDialogo PaginaEscalas()
{
    PlantillaDialogo d{IDD_ESCALAS, "Escalas", 260, 150, {}};
    // One row of the table: the frame title, the field label, and the ids of the value edit, the
    // read-only units edit and the Automática check box.
    struct Grupo {
        const char* titulo;
        const char* etiqueta;
        int edit, unidades, casilla;
    };
    // Forces, reactions, axials and shears share the first scale. Bending moments have their own
    // scale, and the deformed shape uses an amplification factor.
    const Grupo grupos[3] = {
        {"Fuerzas exteriores, reacciones, axiales y cortantes", "Escala:", IDC_ESCALA_FUERZAS,
         IDC_UNIDADES_ESCALA, IDC_AUTO_ESCALA},
        {"Diagrama de momentos flectores", "Escala:", IDC_ESCALA_MOMENTOS, IDC_UNIDADES_ESCALA_MOMENTOS,
         IDC_AUTO_MOMENTOS},
        {"Amplificación de las deformaciones", "Factor:", IDC_FACTOR_DEFORMADA, IDC_UNIDADES_FACTOR,
         IDC_AUTO_DEFORMADA},
    };
    // Groups start every 46 units from y 8, so at 8, 54 and 100. Each frame is 40 high, so the
    // last ends at 140, inside the 150-high page.
    for (int i = 0; i < 3; ++i) {
        const int y = 8 + 46 * i;
        const Grupo& g = grupos[i];
        d.Controles.push_back({-1, TipoControl::Grupo, g.titulo, 8, y, 244, 40});
        // In each group the label sits at y + 18, both edits at y + 16 and the check box at y +
        // 17, which centres the 9- and 10-high texts on the 13-high edits. Across, the value edit
        // spans 48 to 118, the units edit 122 to 177 and the check box 184 to 244, all inside the
        // frame's 8 to 252.
        d.Controles.push_back({-1, TipoControl::Texto, g.etiqueta, 16, y + 18, 30, 9});
        d.Controles.push_back({g.edit, TipoControl::Edicion, "", 48, y + 16, 70, 13});
        d.Controles.push_back({g.unidades, TipoControl::Edicion, "", 122, y + 16, 55, 13, EstiloSoloLectura});
        d.Controles.push_back({g.casilla, TipoControl::Casilla, "Automática", 184, y + 17, 60, 10});
    }
    return d;
}

PlantillaDialogo PaginaOpcionesDibujo()
{
    // A fixed grid: labels at x 8, or at 16 and 130 inside the frame, and inputs at 48 or 162, all
    // 70 wide. The right column ends at 232 on the 260-wide page. The frame holds the limits of
    // the drawn area: X min and max on one row, Y min and max on the next.
    return {IDD_OPCIONES_DIBUJO, "General", 260, 170, {
        {-1, TipoControl::Grupo, "Tamaño de la zona dibujada", 8, 8, 244, 46},
        {-1, TipoControl::Texto, "X min.", 16, 22, 30, 9},
        {IDC_XMIN, TipoControl::Edicion, "", 48, 20, 70, 13},
        {-1, TipoControl::Texto, "X max:", 130, 22, 30, 9},
        {IDC_XMAX, TipoControl::Edicion, "", 162, 20, 70, 13},
        {-1, TipoControl::Texto, "Y min:", 16, 38, 30, 9},
        {IDC_YMIN, TipoControl::Edicion, "", 48, 36, 70, 13},
        {-1, TipoControl::Texto, "Y max:", 130, 38, 30, 9},
        {IDC_YMAX, TipoControl::Edicion, "", 162, 36, 70, 13},
        {-1, TipoControl::Texto, "Factor de amplificación del zoom", 8, 64, 150, 9},
        {IDC_FACTOR_ZOOM, TipoControl::Edicion, "", 162, 62, 70, 13},
        {-1, TipoControl::Texto, "Tamaño de la malla de apoyo", 8, 82, 150, 9},
        {IDC_TAMANO_MALLA_APOYO, TipoControl::Edicion, "", 162, 80, 70, 13},
        {IDC_MANTENER_HERRAMIENTA, TipoControl::Casilla, "Mantener la herramienta seleccionada", 8, 100, 200, 10},
        {-1, TipoControl::Texto, "Grosor de línea de la estructura", 8, 120, 150, 9},
        {IDC_GROSOR_ESTRUCTURA, TipoControl::Edicion, "", 162, 118, 70, 13},
        {-1, TipoControl::Texto, "Grosor de línea de la deformada", 8, 138, 150, 9},
        {IDC_GROSOR_DEFORMADA, TipoControl::Edicion, "", 162, 136, 70, 13},
    }};
}

PlantillaDialogo TamanoLetra()
{
    // The read-only units edit sits right after the size field, as on the scales page.
    return {IDD_FONT_SIZE, "Tamaño de letra", 200, 62, {
        {-1, TipoControl::Texto, "Tamaño de la letra", 10, 12, 70, 9},
        {IDC_TAMANO_LETRA, TipoControl::Edicion, "", 82, 10, 60, 13},
        {IDC_UNIDADES_LETRA, TipoControl::Edicion, "", 146, 10, 40, 13, EstiloSoloLectura},
        {IDOK, TipoControl::BotonDefecto, "OK", 46, 38, 50, 14},
        {IDCANCEL, TipoControl::Boton, "Cancel", 104, 38, 50, 14},
    }};
}

// ---------------------------------------------------------------------------
// Dialogs of the document: active load case, units, calculation options

std::vector<PlantillaDialogo> DialogosDocumento()
{
    // Five document templates. The active-case dialog lists the cases in a combo. The units dialog
    // has only an OK button and warns that the units cannot be changed later. The
    // default-properties dialog picks material, profile family and size, plus one of two
    // orientations. The calculation and buckling pages have no buttons of their own. The buckling
    // page holds two sets of four radios, each set begun by EstiloGrupo, with a beta edit under
    // the fourth option.
    return {
        {IDD_SELEC_HIPO, "Seleccionar hipótesis", 230, 70, {
            {-1, TipoControl::Texto, "Seleccionar la hipótesis de carga que se desea dibujar", 10, 8, 210, 9},
            {IDC_LISTA_HIPOTESIS, TipoControl::Combo, "", 10, 22, 210, 80},
            {IDOK, TipoControl::BotonDefecto, "OK", 55, 48, 50, 14},
            {IDCANCEL, TipoControl::Boton, "Cancelar", 125, 48, 50, 14},
        }},
        {IDD_UNIDADES, "Unidades", 220, 90, {
            {-1, TipoControl::Texto, "Longitud", 10, 10, 60, 9},
            {IDC_UNIDAD_LONGITUD, TipoControl::Combo, "", 75, 8, 80, 60},
            {-1, TipoControl::Texto, "Fuerza", 10, 28, 60, 9},
            {IDC_UNIDAD_FUERZA, TipoControl::Combo, "", 75, 26, 80, 60},
            {-1, TipoControl::Texto, "Las unidades no se pueden cambiar posteriormente", 10, 48, 200, 9},
            {IDOK, TipoControl::BotonDefecto, "OK", 85, 68, 50, 14},
        }},
        {IDD_PROPIEDADES_POR_DEFECTO, "Propiedades por defecto de las barras", 260, 170, {
            {-1, TipoControl::Texto, "Material", 10, 10, 70, 9},
            {IDC_PD_MATERIAL, TipoControl::Combo, "", 85, 8, 165, 80},
            {-1, TipoControl::Texto, "Tipo de perfil", 10, 28, 70, 9},
            {IDC_PD_FAMILIA, TipoControl::Combo, "", 85, 26, 165, 80},
            {-1, TipoControl::Texto, "Tamaño del perfil", 10, 46, 70, 9},
            {IDC_PD_PERFIL, TipoControl::Combo, "", 85, 44, 165, 80},
            {-1, TipoControl::Grupo, "Orientación del perfil", 10, 64, 240, 40},
            {IDC_PD_ORIENTACION_NORMAL, TipoControl::Radio, "Normal. Máxima inercia, según el eje fuerte", 18, 76,
             225, 10, EstiloGrupo},
            {IDC_PD_ORIENTACION_GIRADA, TipoControl::Radio, "Girada 90º. Mínima inercia, según el eje débil", 18,
             89, 225, 10},
            {-1, TipoControl::Texto, "Estas propiedades se usarán como valores iniciales cuando se cree una nueva barra",
             10, 112, 240, 18},
            {IDOK, TipoControl::BotonDefecto, "OK", 70, 145, 50, 14},
            {IDCANCEL, TipoControl::Boton, "Cancel", 140, 145, 50, 14},
        }},
        {IDD_OPCIONES_CALCULO, "General", 230, 150, {
            {-1, TipoControl::Grupo, "Cálculo estático", 7, 7, 216, 66},
            {-1, TipoControl::Texto, "Puntos para cálculo de esfuerzos", 15, 21, 140, 9},
            {IDC_PUNTOS_ESFUERZOS, TipoControl::Edicion, "", 160, 19, 40, 12, EstiloNumero},
            {IDC_SPIN_PUNTOS_ESFUERZOS, TipoControl::Spin, "", 200, 19, 10, 12, EstiloBuddy},
            {-1, TipoControl::Texto, "Puntos para cálculo de deformadas", 15, 37, 140, 9},
            {IDC_PUNTOS_DEFORMADA, TipoControl::Edicion, "", 160, 35, 40, 12, EstiloNumero},
            {IDC_SPIN_PUNTOS_DEFORMADA, TipoControl::Spin, "", 200, 35, 10, 12, EstiloBuddy},
            {-1, TipoControl::Texto, "Tolerancia para pivots nulos", 15, 53, 140, 9},
            {IDC_TOLER_PIVOT, TipoControl::Edicion, "", 160, 51, 50, 12},
            {-1, TipoControl::Grupo, "Cálculo de estabilidad global", 7, 80, 216, 50},
            {-1, TipoControl::Texto, "Tolerancia en la iteración", 15, 94, 140, 9},
            {IDC_TOLER_ESTABILIDAD, TipoControl::Edicion, "", 160, 92, 50, 12},
            {-1, TipoControl::Texto, "Número máximo de iteraciones", 15, 110, 140, 9},
            {IDC_MAX_ITERACIONES, TipoControl::Edicion, "", 160, 108, 40, 12, EstiloNumero},
            {IDC_SPIN_MAX_ITERACIONES, TipoControl::Spin, "", 200, 108, 10, 12, EstiloBuddy},
        }},
        {IDD_OPCIONES_PANDEO, "Pandeo", 230, 190, {
            {-1, TipoControl::Texto, "Opciones para la comprobación a pandeo de las barras", 7, 7, 216, 9},
            {-1, TipoControl::Grupo, "Plano de la estructura XY", 7, 20, 105, 90},
            {IDC_PANDEO_XY_NO, TipoControl::Radio, "No considerar", 14, 33, 90, 10, EstiloGrupo},
            {IDC_PANDEO_XY_TRASLACIONAL, TipoControl::Radio, "Traslacional", 14, 47, 90, 10},
            {IDC_PANDEO_XY_NO_TRASLACIONAL, TipoControl::Radio, "No traslacional", 14, 61, 90, 10},
            {IDC_PANDEO_XY_BETA, TipoControl::Radio, "Definir beta:", 14, 75, 90, 10},
            {IDC_BETA_XY, TipoControl::Edicion, "", 24, 89, 60, 12},
            {-1, TipoControl::Grupo, "Perpend. a la estructura XZ", 118, 20, 105, 90},
            {IDC_PANDEO_XZ_NO, TipoControl::Radio, "No considerar", 125, 33, 90, 10, EstiloGrupo},
            {IDC_PANDEO_XZ_TRASLACIONAL, TipoControl::Radio, "Traslacional", 125, 47, 90, 10},
            {IDC_PANDEO_XZ_NO_TRASLACIONAL, TipoControl::Radio, "No traslacional", 125, 61, 90, 10},
            {IDC_PANDEO_XZ_BETA, TipoControl::Radio, "Definir beta:", 125, 75, 90, 10},
            {IDC_BETA_XZ, TipoControl::Edicion, "", 135, 89, 60, 12},
            {-1, TipoControl::Texto, "Estas opciones se emplearán para la comprobación", 7, 120, 216, 9},
            {-1, TipoControl::Texto, "a pandeo de todas las barras, salvo aquellas en las", 7, 130, 216, 9},
            {-1, TipoControl::Texto, "que se indique una longitud de pandeo específica propia", 7, 140, 216, 9},
        }},
    };
}

// Fills the resource set: the program name, seven menus keyed by id, the two visible toolbars, the
// accelerators, the strings, the help index for "frazol", and every dialog template. The dialogs
// come from this file and from the template functions of each subject.
Recursos Construye()
{
    Recursos r;
    r.Programa = "Frazol";
    // Initializer-list elements are const and cannot be moved from, so each menu is first copied
    // into m, and that copy is moved into the map under its own Id.
    for (Menu m : {MenuPrincipal(), MenuVista(), MenuResorte(), MenuBarra(), MenuNudo(),
                   MenuLigadura(), MenuCarga()})
        r.Menus.emplace(m.Id, std::move(m));
    // Only the standard and results toolbars go in. The image collections stay in
    // ColeccionesImagenesFrazol.
    r.Barras = {BarraEstandar(), BarraResultados()};
    r.Aceleradores = Aceleradores();
    r.Cadenas = Cadenas();
    r.Ayuda = IndiceAyudaPrograma("frazol");
    // The about box is stored first, under its own Id, before the option pages and the other
    // dialogs.
    PlantillaDialogo acerca = AcercaDe();
    r.Dialogos.emplace(acerca.Id, std::move(acerca));
    // The same const rule applies here: each page is copied out of the list, then moved into the
    // map.
    for (PlantillaDialogo d : {PaginaColores(), PaginaEscalas(), PaginaOpcionesDibujo(), TamanoLetra()})
        r.Dialogos.emplace(d.Id, std::move(d));
    // A range-for over a returned vector keeps that temporary alive for the whole loop, and its
    // elements are not const. Each template can therefore be moved straight into the map without a
    // copy.
    for (PlantillaDialogo& d : DialogosDocumento())
        r.Dialogos.emplace(d.Id, std::move(d));
    // The template lists of each subject follow, each template keyed by its own Id, in the order
    // nodes and supports, bars and profiles, deletion, loads, combined results, envelopes and
    // stresses, groups, and node and element results.
    for (PlantillaDialogo& d : PlantillasNudosLigaduras())
        r.Dialogos.emplace(d.Id, std::move(d));
    for (PlantillaDialogo& d : PlantillasBarrasPerfiles())
        r.Dialogos.emplace(d.Id, std::move(d));
    for (PlantillaDialogo& d : PlantillasBorrar())
        r.Dialogos.emplace(d.Id, std::move(d));
    for (PlantillaDialogo& d : PlantillasCargas())
        r.Dialogos.emplace(d.Id, std::move(d));
    for (PlantillaDialogo& d : PlantillasResultadosCombinados())
        r.Dialogos.emplace(d.Id, std::move(d));
    for (PlantillaDialogo& d : PlantillasEnvolventesTensiones())
        r.Dialogos.emplace(d.Id, std::move(d));
    for (PlantillaDialogo& d : PlantillasGrupos())
        r.Dialogos.emplace(d.Id, std::move(d));
    for (PlantillaDialogo& d : PlantillasResultadosNudoElemento())
        r.Dialogos.emplace(d.Id, std::move(d));
    return r;
}

}  // namespace

// Gives the program's whole resource set to any caller.
const Recursos& RecursosFrazol()
{
    // As a function-local static, the set is built by Construye on the first call only; since
    // C++11 that first initialisation is thread-safe. Every call returns a reference to the same
    // object.
    static const Recursos recursos = Construye();
    return recursos;
}

// Built once by Colecciones on the first call, like the resource set, and kept apart from its
// toolbars.
const std::vector<BarraHerramientas>& ColeccionesImagenesFrazol()
{
    static const std::vector<BarraHerramientas> colecciones = Colecciones();
    return colecciones;
}

// Finds a command's icon path: first among the buttons of the two main toolbars, then among the
// image collections. It returns the first match, or an empty string. For example, ID_CREAR_RESORTE
// is found in the standard toolbar as ":/frazol/iconos/resorte.svg". ID_APLICAR_LIGADURA is found
// only in the context collection, as ".../apoyo.svg". ID_APP_EXIT is in neither and gives an empty
// string.
std::string IconoComandoFrazol(int comando)
{
    // Scans each collection in order and returns the icon of the first button whose id matches.
    // The id != 0 test stops separators, whose id is 0 and whose path is empty, from ever
    // matching, so asking for 0 always gives an empty string.
    auto busca = [comando](const std::vector<BarraHerramientas>& barras) -> std::string {
        for (const BarraHerramientas& barra : barras)
            for (const BotonBarra& boton : barra.Botones)
                if (boton.Id == comando && boton.Id != 0)
                    return boton.Icono;
        return {};
    };
    std::string icono = busca(RecursosFrazol().Barras);
    // The collections are searched only when the toolbars return an empty path. Every button there
    // has a non-empty path, so this happens only when no toolbar button has the id.
    return icono.empty() ? busca(ColeccionesImagenesFrazol()) : icono;
}

// The program's icons by id, built once on the first call. Several reuse toolbar images: the bars
// pane shows barra_empotrada, and the supports pane shows apoyo.
const std::map<int, std::string>& IconosFrazol()
{
    static const std::map<int, std::string> iconos = {
        {IDI_FRAZOL, Icono("frazol")},
        {IDI_PANE_NUDOS, Icono("crear_nudo")},
        {IDI_PANE_LIGADURAS, Icono("apoyo")},
        {IDI_PANE_ELEMENTOS, Icono("barra_empotrada")},
        {IDI_PANE_CARGAS, Icono("fuerza_nodal")},
        {IDI_NUDO_SIN_GIRO, Icono("nudo_sin_giro")},
        {IDI_NUDO_UN_GIRO, Icono("nudo_un_giro")},
        {IDI_NUDO_LIBRE, Icono("nudo_libre")},
        {IDI_NUDO_VARIOS_GIROS, Icono("nudo_varios_giros")},
        {IDI_BARRA_ARTICULADA, Icono("barra_articulada")},
        {IDI_VIGA_EMPOTRADA, Icono("barra_empotrada")},
        {IDI_VIGA_EMPOTRADA_ARTICULADA, Icono("barra_empotrada_articulada")},
        {IDI_RESORTE, Icono("resorte")},
    };
    return iconos;
}

const std::map<int, CursorRecurso>& CursoresFrazol()
{
    // The two numbers after each cursor image are its hot spot. All cross-hair cursors use Mira
    // for both; the zoom cursor uses 6 and the hand cursor 8.
    constexpr int Mira = 5;  // centre of the cross-hair
    static const std::map<int, CursorRecurso> cursores = {
        {IDC_CURSOR_CREAR_NUDO, {Icono("cursor_crear_nudo"), Mira, Mira}},
        {IDC_CURSOR_BARRA_ARTICULADA, {Icono("cursor_barra_articulada"), Mira, Mira}},
        {IDC_CURSOR_BARRA_EMPOTRADA, {Icono("cursor_barra_empotrada"), Mira, Mira}},
        {IDC_CURSOR_BARRA_EMPOTRADA_ARTICULADA, {Icono("cursor_barra_empotrada_articulada"), Mira, Mira}},
        {IDC_CURSOR_APOYO, {Icono("cursor_apoyo"), Mira, Mira}},
        {IDC_CURSOR_DESLIZADERA_X, {Icono("cursor_deslizadera_x"), Mira, Mira}},
        {IDC_CURSOR_DESLIZADERA_Y, {Icono("cursor_deslizadera_y"), Mira, Mira}},
        {IDC_CURSOR_EMPOTRAMIENTO, {Icono("cursor_empotramiento"), Mira, Mira}},
        {IDC_CURSOR_ZOOM, {Icono("cursor_zoom"), 6, 6}},
        {IDC_CURSOR_TRASLADAR, {Icono("cursor_mano"), 8, 8}},
    };
    return cursores;
}
