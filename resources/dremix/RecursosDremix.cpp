// The space-frame program's resources: what a resource script would hold,
// written as data. Pictures shared with the plane-frame program keep their
// names under ":/frazol/"; those of this program alone live under ":/dremix/".
#include "resources/dremix/RecursosDremix.h"

#include "platform/core/Mensajes.h"
#include "resources/dremix/Ids.h"
#include "resources/dremix/PlantillasDremix.h"
#include "resources/dremix/PlantillasOpciones.h"
#include "resources/dremix/RecursosVista.h"

namespace {

// Builds the path of a picture shared with the plane-frame program by putting the bare name
// between the shared folder prefix and the .svg suffix. For example, Icono("nuevo") gives
// ":/frazol/iconos/nuevo.svg". Only the name changes from call to call, so the names passed below
// must match the files under that prefix.
std::string Icono(const char* nombre)
{
    return std::string(":/frazol/iconos/") + nombre + ".svg";
}

// Same shape as Icono, but under the folder of this program alone: IconoPropio("punto_vista")
// gives ":/dremix/iconos/punto_vista.svg". Swapping Icono for IconoPropio on an entry changes only
// the folder part of the path, never the name.
std::string IconoPropio(const char* nombre)
{
    return std::string(":/dremix/iconos/") + nombre + ".svg";
}

// Makes a leaf entry: the command id and its label, with an empty child list. The shortcut text
// after "\t" in a label must be kept in step with Aceleradores by hand, because nothing in this
// file ties the two together.
ElementoMenu Cmd(int id, const char* texto) { return {id, texto, {}}; }
// Returns an entry with every member value-initialized: no text and no children. The menus below
// use it to split groups of commands.
ElementoMenu Sep() { return {}; }
// Names a submenu: id 0, the label and the child list. Nesting Popup calls builds deeper levels,
// as Crear > Carga exterior does.
ElementoMenu Popup(const char* texto, std::vector<ElementoMenu> hijos)
{
    // hijos is taken by value and moved into the entry, so the braced list written at each call
    // site is built once and not copied a second time.
    return {0, texto, std::move(hijos)};
}

// This one definition feeds both the IDS_SUBTITULO string and the first text line of the about
// box, so editing it here changes both places together.
const char* const Subtitulo = "Cálculo de estructuras espaciales de barras";

// Fills the two trailing fields with false and 0. The hypothesis list entry in BarraResultados is
// the one place that sets them to true and AnchoComboHipotesis instead. BotonPropio differs only
// in taking its path from IconoPropio.
BotonBarra Boton(int id, const char* icono) { return {id, Icono(icono), false, 0}; }
BotonBarra BotonPropio(int id, const char* icono) { return {id, IconoPropio(icono), false, 0}; }
// An all-default entry that splits groups of buttons, the toolbar counterpart of Sep.
BotonBarra Separador() { return {}; }

// ---------------------------------------------------------------------------
// Main menu (resource 128)

Menu MenuPrincipal()
{
    // The main menu, keyed IDR_MAINFRAME with an empty name, while the context menus below carry a
    // name. Its shortcut texts are Ctrl+N, Ctrl+A, Ctrl+G, Ctrl+P, Ctrl+Z and Ctrl+C. These are
    // the same letters Aceleradores pairs with the same ids, Spanish initials such as A for Abrir
    // and G for Guardar, so renaming one side means editing the other. The single
    // ID_FILE_MRU_FILE1 entry stands for the recent-file list, though Cadenas holds prompts for
    // four slots. The toolbars submenu holds one entry with an empty label.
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
            Cmd(ID_EDITAR_RESORTES, "&Resortes al giro..."),
            Cmd(ID_EDITAR_MATERIALES, "&Materiales..."),
            Cmd(ID_EDITAR_PERFILES, "&Perfiles..."),
            Cmd(ID_EDITAR_HIPOTESIS, "&Hipótesis de carga..."),
            Sep(),
            Cmd(ID_UNIDADES, "&Unidades..."),
            Cmd(ID_PROPIEDADES_POR_DEFECTO, "&Propiedades por defecto..."),
        }),
        Popup("&Crear", {
            Cmd(ID_CREAR_NUDO, "&Nudo..."),
            Popup("&Barra", {
                Cmd(ID_CREAR_VIGA_EMPOTRADA, "Viga bi&empotrada"),
                Cmd(ID_CREAR_BARRA_ARTICULADA, "Barra bi&articulada"),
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
                Cmd(ID_CREAR_CARGA_TERMICA, "Carga &térmica en barra..."),
                Cmd(ID_CREAR_ERROR_FORMA, "&Error de forma en barra..."),
                Cmd(ID_CREAR_PRETENSION, "P&retensión de montaje en barra..."),
                Sep(),
                Cmd(ID_CREAR_MOMENTO_PRETENSION, "&Momento de pretensión en muelle..."),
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
            Cmd(ID_BORRAR_ELEMENTO, "&Barra..."),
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
                Cmd(ID_VER_FUERZAS_NUDOS, "&Fuerzas nodales"),
                Cmd(ID_VER_CARGAS_BARRAS, "&Cargas en barras"),
                Sep(),
                Cmd(ID_VER_NUMEROS_NUDOS, "Números de &nudos"),
                Cmd(ID_VER_NUMEROS_BARRAS, "Números de ba&rras"),
                Cmd(ID_VER_VALORES_FUERZAS, "&Valores de fuerzas"),
                Cmd(ID_VER_TIPOS_PERFILES, "Tipos de &perfiles"),
                Cmd(ID_VER_PESO_PROPIO, "P&eso propio de las barras"),
            }),
            Popup("&Resultados", {
                Cmd(ID_VER_DIAGRAMA_AXIAL, "Esfuerzo &axial"),
                Cmd(ID_VER_DIAGRAMA_CORTANTE_Y, "Esfuerzo &cortante Y"),
                Cmd(ID_VER_DIAGRAMA_CORTANTE_Z, "Esfuerzo c&ortante Z"),
                Cmd(ID_VER_DIAGRAMA_TORSOR, "Momento &torsor"),
                Cmd(ID_VER_DIAGRAMA_FLECTOR_Y, "Momento flector &Y"),
                Cmd(ID_VER_DIAGRAMA_FLECTOR_Z, "Momento flector &Z"),
                Cmd(ID_VER_VALOR_AXIAL, "Sólo valor del &esfuerzo axial"),
                Sep(),
                Cmd(ID_VER_DEFORMADA, "&Deformada"),
                Sep(),
                Cmd(ID_VER_REACCIONES, "&Reacciones"),
                Cmd(ID_VER_VALORES_REACCIONES, "&Valores de reacciones"),
                Sep(),
                Cmd(ID_VER_MODO_COLAPSO, "Modo de cola&pso por estabilidad"),
            }),
            Sep(),
            Cmd(ID_HIPOTESIS_ACTIVA, "&Hipótesis de carga activa..."),
            Sep(),
            Cmd(ID_PUNTO_VISTA, "&Punto de vista..."),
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
            Cmd(ID_ESFUERZOS_BARRA, "&Esfuerzos en barras..."),
            Cmd(ID_REACCIONES, "&Reacciones en apoyos..."),
            Cmd(ID_DEFORMACIONES_BARRA, "Deformaciones de &barras..."),
            Cmd(ID_TENSIONES_BARRA, "&Tensiones en barras..."),
            Sep(),
            Cmd(ID_ENVOLVENTES, "En&volventes de esfuerzos..."),
            Sep(),
            Popup("Resultados &combinados", {
                Cmd(ID_VER_COMBINACIONES, "Ver &combinaciones de hipótesis..."),
                Cmd(ID_TENSIONES_COMBINADAS, "&Tensiones combinadas..."),
                Cmd(ID_DEFORMACIONES_COMBINADAS_BARRA, "&Deformaciones combinadas en barras..."),
                Cmd(ID_DEFORMACIONES_COMBINADAS_NUDO, "Deformaciones combinadas en &nudos..."),
            }),
            Sep(),
            Cmd(ID_DIMENSIONAR_PERFILES, "Dimesionar nuevos &perfiles..."),
            Sep(),
            Cmd(ID_CARGA_PANDEO, "Carga crítica de estabi&lidad..."),
        }),
        Popup("&Opciones", {
            Cmd(ID_OPCIONES_DIBUJO, "&Dibujo..."),
            Cmd(ID_OPCIONES_CALCULO, "&Cálculo..."),
            Sep(),
            Cmd(ID_VIEW_STATUS_BAR, "Mostrar/ocultar la barra de es&tado"),
            Sep(),
            Popup("Barras de &herramientas", {
                Cmd(ID_VIEW_TOOLBARS_LIST, ""),
            }),
        }),
        Popup("Ay&uda", {
            Cmd(ID_HELP_FINDER, "&Temas de ayuda..."),
            Sep(),
            Cmd(ID_APP_ABOUT, "&Acerca de Dremix..."),
        }),
    }};
}

// ---------------------------------------------------------------------------
// Context menus: each resource holds one popup, the one that is shown.

Menu MenuVista()
{
    // Each context menu holds one top-level popup. Its label ("&Estandar" here) is separate from
    // the menu's name, which is the second field ("Vista"). Both commands reuse the ids of Dibujar
    // > Imagen, so the right-click entries and the main-menu entries send the same command.
    return {IDR_MENU_VISTA, "Vista", {
        Popup("&Estandar", {
            Cmd(ID_CENTRAR, "&Centrar imagen"),
            Cmd(ID_DESHACER_ZOOM, "&Deshacer zoom"),
        }),
    }};
}

// The node menu uses the _SELECCIONADO and APLICAR ids, which are separate from the main-menu
// commands. Each has its own prompt in Cadenas. Each except ID_EDITAR_NUDO_SELECCIONADO also has a
// picture in Colecciones.
Menu MenuNudo()
{
    return {IDR_MENU_NUDO, "Nudo", {
        Popup("&Nudo", {
            Cmd(ID_EDITAR_NUDO_SELECCIONADO, "&Propiedades..."),
            Cmd(ID_DEFORMACIONES_NUDO_SELECCIONADO, "&Deformaciones..."),
            Cmd(ID_REACCIONES_NUDO_SELECCIONADO, "&Reacciones"),
            Sep(),
            Cmd(ID_APLICAR_FUERZA_NODAL, "Aplicar &fuerza..."),
            Cmd(ID_APLICAR_LIGADURA, "Aplicar &ligadura..."),
            Sep(),
            Cmd(ID_BORRAR_NUDO_SELECCIONADO, "&Borrar nudo..."),
        }),
    }};
}

// The five "Aplicar carga" entries use APLICAR ids that differ from the CREAR ids of the main
// menu's Carga exterior submenu. Even so, Colecciones gives them the same picture names the
// standard toolbar uses for the CREAR ids: fuerza_distribuida, fuerza_puntual, carga_termica,
// error_forma and pretension.
Menu MenuBarra()
{
    return {IDR_MENU_BARRA, "Barra", {
        Popup("&Barra", {
            Cmd(ID_EDITAR_BARRA_SELECCIONADA, "&Propiedades..."),
            Popup("Aplicar &carga", {
                Cmd(ID_APLICAR_CARGA_DISTRIBUIDA, "Fuerza &distribuida..."),
                Cmd(ID_APLICAR_CARGA_PUNTUAL, "Fuerza &puntual..."),
                Cmd(ID_APLICAR_CARGA_TERMICA, "Carga &térmica..."),
                Cmd(ID_APLICAR_ERROR_FORMA, "&Error de forma..."),
                Cmd(ID_APLICAR_PRETENSION, "P&retensión de montaje..."),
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

// Esfuerzos, Deformaciones and Borrar reuse the bar menu's ids (ID_ESFUERZOS_BARRA_SELECCIONADA,
// ID_DEFORMACIONES_BARRA_SELECCIONADA, ID_BORRAR_ELEMENTO_SELECCIONADO). One id means one command
// for both menus. Their prompts in Cadenas speak of "el elemento" rather than "la barra", which
// fits both a bar and a spring.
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

// Offers only two actions on a support, imposing a displacement and deleting it, both through
// selected-item ids.
Menu MenuLigadura()
{
    return {IDR_MENU_LIGADURA, "Ligadura", {
        Popup("&Ligadura", {
            Cmd(ID_IMPONER_DEFORMACION, "Imponer &deformación..."),
            Cmd(ID_BORRAR_LIGADURA_SELECCIONADA, "&Borrar ligadura..."),
        }),
    }};
}

// A single delete entry. The popup still wraps it, which keeps the one-popup shape every context
// menu here shares.
Menu MenuCarga()
{
    return {IDR_MENU_CARGA, "Carga", {
        Popup("&Carga", {
            Cmd(ID_BORRAR_CARGA_SELECCIONADA, "&Borrar..."),
        }),
    }};
}

// The "Ver desde..." button of the azimuth pane.
Menu MenuVistas()
{
    // Six views, one per signed axis. The matching prompts in Cadenas describe +Z and −Z as views
    // from above and below, while the X and Y prompts speak of looking along the axis.
    return {IDR_MENU_VISTAS, "Vistas", {
        Popup("Vistas", {
            Cmd(ID_VISTA_EJE_X_POS, "Eje +X"),
            Cmd(ID_VISTA_EJE_X_NEG, "Eje -X"),
            Cmd(ID_VISTA_EJE_Y_POS, "Eje +Y"),
            Cmd(ID_VISTA_EJE_Y_NEG, "Eje -Y"),
            Cmd(ID_VISTA_EJE_Z_POS, "Eje +Z"),
            Cmd(ID_VISTA_EJE_Z_NEG, "Eje -Z"),
        }),
    }};
}

// ---------------------------------------------------------------------------
// Toolbars

BarraHerramientas BarraEstandar()
{
    // Shares the id IDR_MAINFRAME with the main menu. They don't clash because Construye keeps
    // menus in r.Menus and toolbars in r.Barras. The ID_MODO_ drawing modes appear on no menu in
    // this file. The four BotonPropio entries (punto_vista and the three articulation supports)
    // are the only pictures here from this program's own folder.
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
        BotonPropio(ID_PUNTO_VISTA, "punto_vista"),
        Separador(),
        Boton(ID_CREAR_NUDO, "crear_nudo"),
        Boton(ID_MODO_BARRA_ARTICULADA, "barra_articulada"),
        Boton(ID_MODO_BARRA_EMPOTRADA, "barra_empotrada"),
        Boton(ID_CREAR_RESORTE, "resorte"),
        Separador(),
        Boton(ID_MODO_APOYO, "apoyo"),
        BotonPropio(ID_MODO_ARTICULACION_X, "articulacion_x"),
        BotonPropio(ID_MODO_ARTICULACION_Y, "articulacion_y"),
        BotonPropio(ID_MODO_ARTICULACION_Z, "articulacion_z"),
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

// Goes into the fourth field of the hypothesis list entry in BarraResultados, the field where
// Boton always puts 0.
constexpr int AnchoComboHipotesis = 320;

BarraHerramientas BarraResultados()
{
    // The first entry is written out instead of using Boton because it is the one with true and
    // AnchoComboHipotesis in the trailing fields, under ID_LIST_HIPO_MAIN. Cadenas holds an error
    // text, IDS_ERROR_COMBO_HIPOTESIS, that names this id. Only ejes_generales comes from this
    // program's folder. Of the six diagrams on the Dibujar menu, just three have buttons here:
    // axial, shear Y and bending Z.
    return {IDR_RESULTADOS, "Resultados", {
        {ID_LIST_HIPO_MAIN, Icono("lista_hipotesis"), true, AnchoComboHipotesis},
        Separador(),
        Boton(ID_VER_BARRAS, "ver_barras"),
        Boton(ID_VER_APOYOS, "ver_apoyos"),
        Boton(ID_VER_CARGAS_BARRAS, "ver_cargas_barras"),
        Boton(ID_VER_FUERZAS_NUDOS, "ver_fuerzas_nudos"),
        Boton(ID_VER_EJES_LOCALES, "ejes_locales"),
        BotonPropio(ID_VER_EJES_GENERALES, "ejes_generales"),
        Separador(),
        Boton(ID_VER_DIAGRAMA_AXIAL, "diagrama_axial"),
        Boton(ID_VER_DIAGRAMA_CORTANTE_Y, "diagrama_cortante"),
        Boton(ID_VER_DIAGRAMA_FLECTOR_Z, "diagrama_flector"),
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

std::vector<BarraHerramientas> Colecciones()
{
    // One image collection, keyed IDR_IMAGENES_CONTEXTO with an empty name. None of its ids
    // appears on BarraEstandar or BarraResultados. It reuses toolbar picture names under other
    // ids: "apoyo" serves ID_APLICAR_LIGADURA and ID_CREAR_LIGADURA as well as ID_MODO_APOYO on
    // the standard toolbar, and "borrar_carga" serves three delete ids. Every entry uses Boton, so
    // every path is under the shared folder. Construye leaves this out of its result;
    // ColeccionesImagenesDremix hands it out on its own.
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
            Boton(ID_VER_NUMEROS_NUDOS, "numeros_nudos"),
            Boton(ID_VER_NUMEROS_BARRAS, "numeros_barras"),
            Boton(ID_VER_VALORES_FUERZAS, "valores_fuerzas"),
            Boton(ID_VER_TIPOS_PERFILES, "tipos_perfiles"),
            Boton(ID_VER_VALOR_AXIAL, "valor_axial"),
            Boton(ID_VER_VALORES_REACCIONES, "valores_reacciones"),
            Boton(ID_DIMENSIONAR_PERFILES, "dimensionar"),
            Boton(ID_CREAR_LIGADURA, "apoyo"),
            Boton(ID_CREAR_PERFIL, "perfil"),
            Boton(ID_CREAR_VIGA_EMPOTRADA, "barra_empotrada"),
            Boton(ID_CREAR_BARRA_ARTICULADA, "barra_articulada"),
            Boton(ID_CREAR_GRUPOS_HIPOTESIS, "grupos_hipotesis"),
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
            Boton(ID_FILE_PRINT_PREVIEW, "presentacion_preliminar"),
            Boton(ID_HELP_FINDER, "ayuda"),
            Boton(ID_APP_ABOUT, "acerca_de"),
        }},
    };
}

std::vector<Acelerador> Aceleradores()
{
    // Each entry is a key name, a modifier value and the command id. F1 appears twice and the
    // modifier tells the two apart: with 0 it gives ID_HELP, with AcelMayusculas it gives
    // ID_CONTEXT_HELP. The Ctrl letters follow the Spanish labels of MenuPrincipal, so Ctrl+A
    // opens and Ctrl+G saves.
    return {
        {"C", AcelControl, ID_EDIT_COPY},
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
// String table: "prompt\ntooltip" for the commands, and the frame's texts.

std::map<int, std::string> Cadenas()
{
    // A std::map built from a braced list keeps the first text for a repeated key and drops the
    // rest without error, so a duplicated id here fails silently. The IDR_MAINFRAME string has
    // seven "\n"-separated fields, the second empty; the file filter and the ".xml" extension are
    // the fourth and fifth. The recent-file prompts use ID_FILE_MRU_FILE1, +1, +2 and
    // ID_FILE_MRU_FILE4, which give four distinct keys only while those ids run consecutively.
    return {
        {AFX_IDS_APP_TITLE, "Dremix"},
        {AFX_IDS_IDLEMESSAGE, "Preparado"},
        {IDR_MAINFRAME, "Dremix\n\nDremix\nEstructuras 3D (*.xml)\n.xml\nDremix.Document\nDremix Document"},
        {ID_VIEW_CUSTOMIZE, "Personaliza los botones, los menús y las barras de herramientas\nPersonalizar"},
        {ID_VIEW_TOOLBARS_LIST, "Muestra u oculta las barras de herramientas\nBarras de herramientas"},
        {ID_LIST_HIPO_MAIN, "Permite elegir la hipótesis de carga activa\nLista de hipótesis de carga"},
        {ID_VIEW_STATUS_BAR, "Muestra u oculta la barra de estado\nBarra de estado"},
        {ID_PANE_ACIMUT, "Muestra u oculta la barra de control del punto de vista en acimut\nAcimut"},
        {ID_PANE_ALTURA, "Muestra u oculta la barra de control del punto de vista en elevación\nElevación"},

        {ID_FILE_NEW, "Crea una estructura nueva\nNuevo"},
        {ID_FILE_OPEN, "Abre una estructura guardada\nAbrir"},
        {ID_FILE_SAVE, "Guarda la estructura\nGuardar"},
        {ID_FILE_SAVE_AS, "Guarda la estructura con otro nombre\nGuardar como"},
        {ID_GUARDAR_RESULTADOS, "Escribe los datos y los resultados en un fichero de texto\nGuardar resultados"},
        {ID_FILE_PRINT, "Imprime el dibujo de la estructura\nImprimir"},
        {ID_FILE_PRINT_PREVIEW, "Muestra cómo quedará el dibujo impreso\nPresentación preliminar"},
        {ID_FILE_PRINT_SETUP, "Elige la impresora y sus opciones\nConfigurar impresora"},
        {ID_FILE_MRU_FILE1, "Abre esta estructura\nArchivo reciente"},
        {ID_FILE_MRU_FILE1 + 1, "Abre esta estructura\nArchivo reciente"},
        {ID_FILE_MRU_FILE1 + 2, "Abre esta estructura\nArchivo reciente"},
        {ID_FILE_MRU_FILE4, "Abre esta estructura\nArchivo reciente"},
        {ID_APP_EXIT, "Termina el programa; pregunta si se guardan los cambios\nSalir"},

        {ID_DESHACER, "Deshace el último cambio de la estructura\nDeshacer"},
        {ID_EDIT_COPY, "Copia el dibujo al portapapeles\nCopiar"},
        {ID_EDITAR_NUDOS, "Cambia las coordenadas de un nudo\nEditar nudos"},
        {ID_EDITAR_BARRAS, "Cambia las propiedades de una barra\nEditar barras"},
        {ID_EDITAR_RESORTES, "Cambia las propiedades de una unión flexible al giro\nEditar resortes"},
        {ID_EDITAR_MATERIALES, "Cambia los materiales propios de la estructura\nEditar materiales"},
        {ID_EDITAR_PERFILES, "Cambia los perfiles por defecto de las barras\nEditar perfiles"},
        {ID_EDITAR_HIPOTESIS, "Cambia el nombre y el peso propio de la hipótesis activa\nEditar hipótesis"},
        {ID_UNIDADES, "Elige las unidades de longitud y de fuerza\nUnidades"},
        {ID_PROPIEDADES_POR_DEFECTO, "Elige el material y el perfil de las barras nuevas\nPropiedades por defecto"},

        {ID_CREAR_NUDO, "Crea un nudo por sus coordenadas\nCrear nudo"},
        {ID_CREAR_VIGA_EMPOTRADA, "Crea una viga empotrada en sus dos extremos\nViga biempotrada"},
        {ID_CREAR_BARRA_ARTICULADA, "Crea una barra articulada en sus dos extremos\nBarra biarticulada"},
        {ID_CREAR_RESORTE, "Crea una unión flexible al giro en un nudo\nUnión flexible al giro"},
        {ID_CREAR_MATERIAL, "Crea un material propio de la estructura\nCrear material"},
        {ID_CREAR_PERFIL, "Crea un perfil estructural especial\nCrear perfil"},
        {ID_CREAR_LIGADURA, "Crea un apoyo fijo en un nudo\nApoyo fijo"},
        {ID_CREAR_APOYO_ELASTICO, "Crea un apoyo elástico en un nudo\nApoyo elástico"},
        {ID_CREAR_HIPOTESIS, "Crea una hipótesis de cargas\nCrear hipótesis"},
        {ID_CREAR_FUERZA_NODAL, "Aplica una fuerza puntual en un nudo\nFuerza en nudo"},
        {ID_CREAR_CARGA_DISTRIBUIDA, "Aplica una fuerza distribuida en una barra\nFuerza distribuida"},
        {ID_CREAR_CARGA_PUNTUAL, "Aplica una fuerza puntual en una barra\nFuerza puntual"},
        {ID_CREAR_CARGA_TERMICA, "Aplica una carga térmica en una barra\nCarga térmica"},
        {ID_CREAR_ERROR_FORMA, "Aplica un error de forma en una barra\nError de forma"},
        {ID_CREAR_PRETENSION, "Aplica una pretensión de montaje en una barra\nPretensión"},
        {ID_CREAR_MOMENTO_PRETENSION, "Aplica un momento de pretensión en un muelle\nMomento de pretensión"},
        {ID_CREAR_DEFORMACION, "Impone una deformación en un apoyo\nDeformación impuesta"},
        {ID_CREAR_SUMA_HIPOTESIS, "Crea una hipótesis suma de otras\nSuma de hipótesis"},
        {ID_CREAR_GRUPOS_HIPOTESIS, "Define los grupos de hipótesis de cargas\nGrupos de hipótesis"},
        {ID_REPETIR_NUDO, "Repite un nudo a intervalos regulares\nRepetir nudo"},
        {ID_REPETIR_BARRA, "Repite una barra a intervalos regulares\nRepetir barra"},

        {ID_BORRAR_NUDO, "Borra un nudo\nBorrar nudo"},
        {ID_BORRAR_ELEMENTO, "Borra una barra\nBorrar barra"},
        {ID_BORRAR_LIGADURA, "Borra una condición de apoyo\nBorrar apoyo"},
        {ID_BORRAR_HIPOTESIS, "Borra una hipótesis de carga\nBorrar hipótesis"},
        {ID_BORRAR_FUERZA_NODAL, "Borra una fuerza nodal\nBorrar fuerza nodal"},
        {ID_BORRAR_CARGA_BARRA, "Borra una carga en barra\nBorrar carga"},
        {ID_BORRAR_DEFORMACION, "Borra una deformación impuesta\nBorrar deformación"},
        {ID_BORRAR_PERFIL, "Borra un perfil estructural especial\nBorrar perfil"},
        {ID_BORRAR_MATERIAL, "Borra un material propio\nBorrar material"},

        {ID_CALCULAR_ESTATICO, "Calcula deformaciones y esfuerzos de todas las hipótesis\nCálculo estático"},
        {ID_CALCULAR_ESTABILIDAD, "Calcula la carga crítica de estabilidad global\nCálculo de estabilidad"},
        {ID_PESO_ESTRUCTURA, "Calcula el peso de la estructura\nPeso de la estructura"},

        {ID_VER_BARRAS, "Muestra u oculta las barras\nBarras"},
        {ID_VER_APOYOS, "Muestra u oculta los apoyos\nApoyos"},
        {ID_VER_FUERZAS_NUDOS, "Muestra u oculta las fuerzas en los nudos\nFuerzas nodales"},
        {ID_VER_CARGAS_BARRAS, "Muestra u oculta las cargas en las barras\nCargas en barras"},
        {ID_VER_EJES_LOCALES, "Muestra u oculta los ejes locales de las barras\nEjes locales"},
        {ID_VER_EJES_GENERALES, "Muestra u oculta los ejes generales\nEjes generales"},
        {ID_VER_NUMEROS_NUDOS, "Muestra u oculta los números de los nudos\nNúmeros de nudos"},
        {ID_VER_NUMEROS_BARRAS, "Muestra u oculta los números de las barras\nNúmeros de barras"},
        {ID_VER_VALORES_FUERZAS, "Muestra u oculta el valor de las fuerzas\nValores de fuerzas"},
        {ID_VER_TIPOS_PERFILES, "Muestra u oculta el nombre del perfil de cada barra\nTipos de perfiles"},
        {ID_VER_PESO_PROPIO, "Muestra u oculta el peso propio de las barras\nPeso propio"},
        {ID_VER_DIAGRAMA_AXIAL, "Muestra u oculta el diagrama de esfuerzo axial\nEsfuerzo axial"},
        {ID_VER_DIAGRAMA_CORTANTE_Y, "Muestra u oculta el diagrama de esfuerzo cortante Y\nCortante Y"},
        {ID_VER_DIAGRAMA_CORTANTE_Z, "Muestra u oculta el diagrama de esfuerzo cortante Z\nCortante Z"},
        {ID_VER_DIAGRAMA_TORSOR, "Muestra u oculta el diagrama de momento torsor\nMomento torsor"},
        {ID_VER_DIAGRAMA_FLECTOR_Y, "Muestra u oculta el diagrama de momento flector Y\nFlector Y"},
        {ID_VER_DIAGRAMA_FLECTOR_Z, "Muestra u oculta el diagrama de momento flector Z\nFlector Z"},
        {ID_VER_VALOR_AXIAL, "Muestra sólo el valor del esfuerzo axial de cada barra\nValor del axial"},
        {ID_VER_DEFORMADA, "Muestra u oculta la deformada de la estructura\nDeformada"},
        {ID_VER_REACCIONES, "Muestra u oculta las reacciones en los apoyos\nReacciones"},
        {ID_VER_VALORES_REACCIONES, "Muestra u oculta el valor de las reacciones\nValores de reacciones"},
        {ID_VER_MODO_COLAPSO, "Muestra u oculta el modo de colapso por estabilidad\nModo de colapso"},
        {ID_HIPOTESIS_ACTIVA, "Elige la hipótesis de cargas que se dibuja\nHipótesis activa"},
        {ID_PUNTO_VISTA, "Elige el punto de vista y el centro de giro\nPunto de vista"},
        {ID_AMPLIAR, "Amplía el dibujo\nAmpliar"},
        {ID_REDUCIR, "Reduce el dibujo\nReducir"},
        {ID_DESHACER_ZOOM, "Vuelve a la ventana anterior\nDeshacer zoom"},
        {ID_CENTRAR, "Ajusta el dibujo a la ventana\nCentrar"},
        {ID_VISTA_EJE_X_POS, "Mira la estructura a lo largo del eje +X\nEje +X"},
        {ID_VISTA_EJE_X_NEG, "Mira la estructura a lo largo del eje -X\nEje -X"},
        {ID_VISTA_EJE_Y_POS, "Mira la estructura a lo largo del eje +Y\nEje +Y"},
        {ID_VISTA_EJE_Y_NEG, "Mira la estructura a lo largo del eje -Y\nEje -Y"},
        {ID_VISTA_EJE_Z_POS, "Mira la estructura desde arriba\nEje +Z"},
        {ID_VISTA_EJE_Z_NEG, "Mira la estructura desde abajo\nEje -Z"},

        {ID_MODO_CURSOR, "Selecciona nudos y barras; arrastrando gira el punto de vista\nSeleccionar"},
        {ID_MODO_ZOOM, "Amplía la zona que se marca con el ratón\nZoom"},
        {ID_MODO_TRASLADAR, "Desplaza el dibujo con el ratón\nTrasladar"},
        {ID_MODO_BARRA_ARTICULADA, "Crea una barra articulada entre dos nudos\nBarra articulada"},
        {ID_MODO_BARRA_EMPOTRADA, "Crea una viga empotrada entre dos nudos\nViga empotrada"},
        {ID_MODO_APOYO, "Crea un apoyo articulado en un nudo\nApoyo"},
        {ID_MODO_ARTICULACION_X, "Crea un apoyo con el giro X libre en un nudo\nArticulación X"},
        {ID_MODO_ARTICULACION_Y, "Crea un apoyo con el giro Y libre en un nudo\nArticulación Y"},
        {ID_MODO_ARTICULACION_Z, "Crea un apoyo con el giro Z libre en un nudo\nArticulación Z"},
        {ID_MODO_EMPOTRAMIENTO, "Crea un empotramiento en un nudo\nEmpotramiento"},

        {ID_DEFORMACIONES_NUDO, "Muestra las deformaciones de los nudos\nDeformaciones de nudos"},
        {ID_ESFUERZOS_BARRA, "Muestra los esfuerzos en las barras\nEsfuerzos en barras"},
        {ID_REACCIONES, "Muestra las reacciones en los apoyos\nReacciones"},
        {ID_DEFORMACIONES_BARRA, "Muestra las deformaciones de las barras\nDeformaciones de barras"},
        {ID_TENSIONES_BARRA, "Muestra las tensiones en las barras\nTensiones"},
        {ID_ENVOLVENTES, "Muestra las envolventes de esfuerzos\nEnvolventes"},
        {ID_VER_COMBINACIONES, "Muestra las combinaciones de hipótesis posibles\nCombinaciones"},
        {ID_TENSIONES_COMBINADAS, "Calcula las tensiones pésimas de las combinaciones\nTensiones combinadas"},
        {ID_DEFORMACIONES_COMBINADAS_BARRA, "Calcula las flechas pésimas de las barras\nDeformaciones combinadas"},
        {ID_DEFORMACIONES_COMBINADAS_NUDO, "Calcula los desplazamientos extremos de los nudos\nDeformaciones en nudos"},
        {ID_DIMENSIONAR_PERFILES, "Propone perfiles para las barras\nDimensionar perfiles"},
        {ID_CARGA_PANDEO, "Muestra la carga crítica de estabilidad\nCarga crítica"},

        {ID_OPCIONES_DIBUJO, "Opciones del dibujo\nOpciones de dibujo"},
        {ID_OPCIONES_CALCULO, "Opciones del cálculo\nOpciones de cálculo"},
        {ID_HELP_FINDER, "Muestra los temas de ayuda\nAyuda"},
        {ID_HELP, "Muestra la ayuda del programa\nAyuda"},
        {ID_CONTEXT_HELP, "Muestra la ayuda del elemento señalado\nAyuda"},
        {ID_DEFAULT_HELP, "Muestra la ayuda del programa\nAyuda"},
        {ID_APP_ABOUT, "Muestra la versión del programa\nAcerca de"},

        {ID_EDITAR_NUDO_SELECCIONADO, "Cambia las coordenadas del nudo\nPropiedades"},
        {ID_DEFORMACIONES_NUDO_SELECCIONADO, "Muestra las deformaciones del nudo\nDeformaciones"},
        {ID_REACCIONES_NUDO_SELECCIONADO, "Muestra las reacciones del nudo\nReacciones"},
        {ID_APLICAR_FUERZA_NODAL, "Aplica una fuerza en el nudo\nAplicar fuerza"},
        {ID_APLICAR_LIGADURA, "Aplica una ligadura en el nudo\nAplicar ligadura"},
        {ID_BORRAR_NUDO_SELECCIONADO, "Borra el nudo\nBorrar nudo"},
        {ID_EDITAR_BARRA_SELECCIONADA, "Cambia las propiedades de la barra\nPropiedades"},
        {ID_ESFUERZOS_BARRA_SELECCIONADA, "Muestra los esfuerzos del elemento\nEsfuerzos"},
        {ID_TENSIONES_BARRA_SELECCIONADA, "Muestra las tensiones de la barra\nTensiones"},
        {ID_DEFORMACIONES_BARRA_SELECCIONADA, "Muestra las deformaciones del elemento\nDeformaciones"},
        {ID_BORRAR_ELEMENTO_SELECCIONADO, "Borra el elemento\nBorrar"},
        {ID_EDITAR_RESORTE_SELECCIONADO, "Cambia las propiedades del resorte\nPropiedades"},
        {ID_APLICAR_MOMENTO_PRETENSION, "Aplica un momento de pretensión en el resorte\nPretensión"},
        {ID_IMPONER_DEFORMACION, "Impone una deformación en el apoyo\nImponer deformación"},
        {ID_BORRAR_LIGADURA_SELECCIONADA, "Borra la ligadura\nBorrar ligadura"},
        {ID_BORRAR_CARGA_SELECCIONADA, "Borra la carga\nBorrar carga"},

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
// About box (template 100) and the viewpoint panes (206, 207)

PlantillaDialogo AcercaDe()
{
    // The about box, 240 by 100. An id of −1 marks a control with no id of its own, and
    // IDC_VERSION is an empty read-only edit. Reading the four numbers as x, y, width and height,
    // the OK button is centred: (240 − 50) / 2 = 95. The picture starts at 206, clear of the
    // subtitle, which ends at 10 + 190 = 200.
    return {IDD_ABOUTBOX, "Acerca de Dremix", 240, 100, {
        {-1, TipoControl::Imagen, IconoPropio("dremix"), 206, 10, 24, 24},
        {-1, TipoControl::Texto, Subtitulo, 10, 10, 190, 10},
        {IDC_VERSION, TipoControl::Edicion, "", 10, 24, 120, 12, EstiloSoloLectura},
        {-1, TipoControl::Texto, "Análisis elástico lineal por el método de rigidez", 10, 42, 220, 9},
        {-1, TipoControl::Texto, "Estabilidad global, combinaciones y comprobación de perfiles", 10, 52, 220, 9},
        {-1, TipoControl::Texto, "Programa y código fuente libres de uso docente y profesional", 10, 62, 220, 9},
        {IDOK, TipoControl::BotonDefecto, "Aceptar", 95, 79, 50, 14},
    }};
}

PlantillaDialogo PaneAcimut()
{
    // A 373 by 24 strip, laid out left to right. The azimuth label and its read-only right-aligned
    // edit take 4–32, and the azimuth slider 34–164. The inclination label and edit start at 168,
    // and the inclination slider takes 210–310. Last comes the "Ver desde..." button at 316–368,
    // the button that MenuVistas belongs to, leaving a 5-unit margin before 373. Moving or
    // widening any control means checking it still ends inside 373.
    return {IDD_PANE_ACIMUT, "", 373, 24, {
        {-1, TipoControl::Texto, "Acimut", 4, 3, 28, 9},
        {IDC_TEXTO_ACIMUT, TipoControl::Edicion, "", 4, 12, 28, 10, EstiloSoloLectura | EstiloDerecha},
        {IDC_SLIDER_ACIMUT, TipoControl::Deslizador, "", 34, 2, 130, 20},
        {-1, TipoControl::Texto, "Inclinación", 168, 3, 40, 9},
        {IDC_TEXTO_INCLINACION, TipoControl::Edicion, "", 168, 12, 28, 10, EstiloSoloLectura | EstiloDerecha},
        {IDC_SLIDER_INCLINACION, TipoControl::Deslizador, "", 210, 2, 100, 20},
        {IDC_VER_DESDE, TipoControl::BotonMenu, "Ver desde...", 316, 5, 52, 14},
    }};
}

PlantillaDialogo PaneAltura()
{
    // A tall 24 by 152 strip. The vertical slider runs from 2 to 120, the centred "Elev." label
    // sits at 124, and the read-only value at 134 ends at 144, inside the 152 height.
    return {IDD_PANE_ALTURA, "", 24, 152, {
        {IDC_SLIDER_ELEVACION, TipoControl::Deslizador, "", 2, 2, 20, 118},
        {-1, TipoControl::Texto, "Elev.", 1, 124, 22, 9, EstiloCentro},
        {IDC_TEXTO_ELEVACION, TipoControl::Edicion, "", 1, 134, 22, 10, EstiloSoloLectura | EstiloDerecha},
    }};
}

// Assembles every resource of the program into one Recursos, and the order of the steps matters.
// The plane-frame dialogs are copied in first, and this program's templates are written over them
// by id afterwards. Moving that copy below the loop that stores AcercaDe, PaneAcimut and
// PaneAltura would wipe those three out.
Recursos Construye()
{
    Recursos r;
    r.Programa = "Dremix";
    // The dialogs of the plane-frame program serve where this program uses
    // them unchanged; the forms of this program replace them by id.
    r.Dialogos = RecursosFrazol().Dialogos;
    // Each Menu is copied out of the initializer list, whose elements are const, and the copy is
    // then moved into r.Menus under its own Id. With a standard map, emplace does nothing for a
    // key already present, so if two menus shared an id, the one earlier in this list would stay.
    for (Menu m : {MenuPrincipal(), MenuVista(), MenuResorte(), MenuBarra(), MenuNudo(), MenuLigadura(),
                   MenuCarga(), MenuVistas()})
        r.Menus.emplace(m.Id, std::move(m));
    // Only the two toolbars go in, in this order. The image collection from Colecciones is not
    // part of r.
    r.Barras = {BarraEstandar(), BarraResultados()};
    r.Aceleradores = Aceleradores();
    r.Cadenas = Cadenas();
    r.Ayuda = IndiceAyudaPrograma("dremix");
    // Unlike the menus, the dialogs are stored with operator[] and assignment, which replaces any
    // template already under that id. This is how these three templates take over from any copied
    // plane-frame template with the same id.
    for (PlantillaDialogo d : {AcercaDe(), PaneAcimut(), PaneAltura()})
        r.Dialogos[d.Id] = std::move(d);
    // These run last, in the order written, after every entry above is already in r.
    AnadeRecursosVista(r);
    AnadePlantillasOpciones(r);
    AnadePlantillasNudos(r);
    AnadePlantillasBarras(r);
    AnadePlantillasCargas(r);
    AnadePlantillasBorrar(r);
    AnadePlantillasResultadosNudoElemento(r);
    AnadePlantillasEnvolventesTensiones(r);
    AnadePlantillasResultadosCombinados(r);
    return r;
}

}  // namespace

const Recursos& RecursosDremix()
{
    // A function-local static, so Construye runs once, on the first call. C++ guarantees that
    // single run even when first calls arrive at the same time. Every later call gets a reference
    // to the same object, which lives until the program ends.
    static const Recursos recursos = Construye();
    return recursos;
}

const std::vector<BarraHerramientas>& ColeccionesImagenesDremix()
{
    // The same one-time build, for the image collection. It is kept apart from RecursosDremix, so
    // asking for one never builds the other.
    static const std::vector<BarraHerramientas> colecciones = Colecciones();
    return colecciones;
}

const std::map<int, std::string>& IconosDremix()
{
    // Maps icon ids to picture paths. Only IDI_DREMIX comes from this program's folder, and it is
    // the same picture as the about box image. IDI_PANE_ELEMENTOS and IDI_VIGA_EMPOTRADA share
    // "barra_empotrada", and the pane icons reuse toolbar picture names such as crear_nudo, apoyo
    // and fuerza_nodal.
    static const std::map<int, std::string> iconos = {
        {IDI_DREMIX, IconoPropio("dremix")},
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
        {IDI_RESORTE, Icono("resorte")},
    };
    return iconos;
}

const std::map<int, CursorRecurso>& CursoresDremix()
{
    // Each cursor pairs a picture with two equal numbers. Seven cursors use Mira (5),
    // IDC_CURSOR_ZOOM uses 6 and the cursor_mano picture under IDC_CURSOR_TRASLADAR uses 8.
    // Because Mira is one local constant, changing it keeps all seven equal. The three
    // articulation cursors come from this program's folder, like their BotonPropio toolbar
    // buttons.
    constexpr int Mira = 5;
    static const std::map<int, CursorRecurso> cursores = {
        {IDC_CURSOR_BARRA_ARTICULADA, {Icono("cursor_barra_articulada"), Mira, Mira}},
        {IDC_CURSOR_BARRA_EMPOTRADA, {Icono("cursor_barra_empotrada"), Mira, Mira}},
        {IDC_CURSOR_APOYO, {Icono("cursor_apoyo"), Mira, Mira}},
        {IDC_CURSOR_ARTICULACION_X, {IconoPropio("cursor_articulacion_x"), Mira, Mira}},
        {IDC_CURSOR_ARTICULACION_Y, {IconoPropio("cursor_articulacion_y"), Mira, Mira}},
        {IDC_CURSOR_ARTICULACION_Z, {IconoPropio("cursor_articulacion_z"), Mira, Mira}},
        {IDC_CURSOR_EMPOTRAMIENTO, {Icono("cursor_empotramiento"), Mira, Mira}},
        {IDC_CURSOR_ZOOM, {Icono("cursor_zoom"), 6, 6}},
        {IDC_CURSOR_TRASLADAR, {Icono("cursor_mano"), 8, 8}},
    };
    return cursores;
}
