// Numeric ids of the plane-frame program's resources: commands, dialog
// templates, controls, menus, toolbars, panes, icons, cursors and strings.
// One number per thing, the same everywhere (menus, toolbars, string table,
// message routing, dialogs). The framework's own numbers are in IdsMarco.h.
#pragma once

#include "resources/IdsMarco.h"

// ---------------------------------------------------------------------------
// Resources of the main frame
constexpr int IDR_MAINFRAME = 128;          // main menu, toolbar "Estándar", accelerators, icon, document string
// "Resultados" and the image collection take the consecutive numbers 187 and 188.
// ColeccionesImagenesDremix in the space-frame program hands out collection 188 to its context
// menus.
constexpr int IDR_RESULTADOS = 187;         // toolbar "Resultados"
constexpr int IDR_IMAGENES_CONTEXTO = 188;  // image collection of the context-menu commands
// 319 follows the four pane window ids 315..318. The load-case combo (314), the panes and this
// collection therefore make one unbroken run from 314 to 319.
constexpr int IDR_IMAGENES_MENUS = 319;     // image collection of further menu commands

// Context menus (registered by name: "Vista", "Unión flexible al giro",
// "Barra", "Nudo", "Ligadura", "Carga")
constexpr int IDR_MENU_VISTA = 190;
// The six context menus run from 190 to 195 in the order of the names listed above. The view's
// menu is 190 and the load menu is 195.
constexpr int IDR_MENU_RESORTE = 191;
constexpr int IDR_MENU_BARRA = 192;
constexpr int IDR_MENU_NUDO = 193;
constexpr int IDR_MENU_LIGADURA = 194;
constexpr int IDR_MENU_CARGA = 195;

// Load-case combo box of the toolbar "Resultados" (command and button)
constexpr int ID_LIST_HIPO_MAIN = 314;

// Dockable panes (window ids) and their tree controls
constexpr int ID_PANE_NUDOS = 315;
// Pane window ids run in the order Nudos 315, Elementos 316, Ligaduras 317, Cargas 318, directly
// after the combo box's 314.
constexpr int ID_PANE_ELEMENTOS = 316;
constexpr int ID_PANE_LIGADURAS = 317;
constexpr int ID_PANE_CARGAS = 318;
// The tree controls use 105..108 but not in pane order. The loads tree is 107 and the constraints
// tree 108, while their panes are 318 and 317.
constexpr int IDC_ARBOL_NUDOS = 105;
constexpr int IDC_ARBOL_ELEMENTOS = 106;
constexpr int IDC_ARBOL_CARGAS = 107;
constexpr int IDC_ARBOL_LIGADURAS = 108;

// Icons: program, panes, tree images
constexpr int IDI_FRAZOL = 128;
// Some icon numbers repeat numbers used elsewhere here: IDI_FRAZOL shares 128 with IDR_MAINFRAME,
// and IDI_PANE_CARGAS shares 318 with ID_PANE_CARGAS. A number alone does not tell which kind of
// resource it names; the kind comes from the table it is looked up in.
constexpr int IDI_PANE_NUDOS = 246;
constexpr int IDI_PANE_LIGADURAS = 292;
constexpr int IDI_PANE_ELEMENTOS = 293;
constexpr int IDI_PANE_CARGAS = 318;
// The four node pictures take the consecutive run 241..244. The pane icons around them are not in
// pane order: nodes 246, constraints 292, elements 293, loads 318.
constexpr int IDI_NUDO_SIN_GIRO = 241;      // node with displacements, no rotation
constexpr int IDI_NUDO_UN_GIRO = 242;       // node with one rotation
constexpr int IDI_NUDO_LIBRE = 243;         // node no element reaches
constexpr int IDI_NUDO_VARIOS_GIROS = 244;  // node where a hinge splits the rotation
// The three bar pictures 289..291 follow the three element kinds made by
// ID_CREAR_BARRA_ARTICULADA, ID_CREAR_VIGA_EMPOTRADA and ID_CREAR_VIGA_EMPOTRADA_ARTICULADA. The
// spring picture stands apart at 325.
constexpr int IDI_BARRA_ARTICULADA = 289;
constexpr int IDI_VIGA_EMPOTRADA = 290;
constexpr int IDI_VIGA_EMPOTRADA_ARTICULADA = 291;
constexpr int IDI_RESORTE = 325;

// Cursors of the view's mouse modes
constexpr int IDC_CURSOR_CREAR_NUDO = 133;
// Every mouse mode below except ID_MODO_CURSOR has a cursor with a matching name here. Nine
// cursors run 133..141; the pan cursor stands apart at 177.
constexpr int IDC_CURSOR_BARRA_ARTICULADA = 134;
constexpr int IDC_CURSOR_BARRA_EMPOTRADA = 135;
constexpr int IDC_CURSOR_BARRA_EMPOTRADA_ARTICULADA = 136;
constexpr int IDC_CURSOR_APOYO = 137;
constexpr int IDC_CURSOR_DESLIZADERA_X = 138;
constexpr int IDC_CURSOR_DESLIZADERA_Y = 139;
constexpr int IDC_CURSOR_EMPOTRAMIENTO = 140;
constexpr int IDC_CURSOR_ZOOM = 141;
constexpr int IDC_CURSOR_TRASLADAR = 177;

// ---------------------------------------------------------------------------
// Commands: menu "Archivo" (besides the framework's)
constexpr int ID_GUARDAR_RESULTADOS = 32913;

// Menu "Editar"
constexpr int ID_DESHACER = 33025;
// The Editar ids are not consecutive. Each create command sits next to its edit command: material
// 33011/33012 and profile 33013/33014. The load-case editor is 33010, just below them.
constexpr int ID_EDITAR_NUDOS = 32922;
constexpr int ID_EDITAR_BARRAS = 32923;
constexpr int ID_EDITAR_MATERIALES = 33012;
constexpr int ID_EDITAR_PERFILES = 33014;
constexpr int ID_EDITAR_HIPOTESIS = 33010;
constexpr int ID_EDITAR_RESORTES = 32939;
constexpr int ID_UNIDADES = 33063;
constexpr int ID_PROPIEDADES_POR_DEFECTO = 32823;
constexpr int ID_CONVERTIR_BARRAS_ARTICULADAS = 33021;

// Menu "Crear"
constexpr int ID_CREAR_NUDO = 32772;
// The element creation ids are not in name order. The pinned bar is 32776, the fixed beam 32777
// and the mixed beam 32778, after the constraint 32774 and load case 32775, with the spring at
// 32780.
constexpr int ID_CREAR_VIGA_EMPOTRADA = 32777;
constexpr int ID_CREAR_BARRA_ARTICULADA = 32776;
constexpr int ID_CREAR_VIGA_EMPOTRADA_ARTICULADA = 32778;
constexpr int ID_CREAR_RESORTE = 32780;
constexpr int ID_CREAR_MATERIAL = 33011;
constexpr int ID_CREAR_PERFIL = 33013;
constexpr int ID_CREAR_LIGADURA = 32774;
constexpr int ID_CREAR_APOYO_ELASTICO = 32932;
constexpr int ID_CREAR_HIPOTESIS = 32775;
// The load creation ids are scattered. Thermal 32805, form error 32806, nodal 32807 and
// distributed 32808 are consecutive; point load is 32810, pretension 32824 and point moment 33006.
constexpr int ID_CREAR_FUERZA_NODAL = 32807;
constexpr int ID_CREAR_CARGA_DISTRIBUIDA = 32808;
constexpr int ID_CREAR_CARGA_PUNTUAL = 32810;
constexpr int ID_CREAR_MOMENTO_PUNTUAL = 33006;
constexpr int ID_CREAR_CARGA_TERMICA = 32805;
constexpr int ID_CREAR_ERROR_FORMA = 32806;
constexpr int ID_CREAR_PRETENSION = 32824;
constexpr int ID_CREAR_MOMENTO_PRETENSION = 32969;
constexpr int ID_CREAR_DEFORMACION = 32821;
constexpr int ID_CREAR_SUMA_HIPOTESIS = 33046;
constexpr int ID_CREAR_GRUPOS_HIPOTESIS = 33031;
// The repeat commands 33016 and 33019 have dialogs of matching names, IDD_REPETIR_NUDO 263 and
// IDD_REPETIR_BARRA 264.
constexpr int ID_REPETIR_NUDO = 33016;
constexpr int ID_REPETIR_BARRA = 33019;

// Menu "Borrar"
constexpr int ID_BORRAR_NUDO = 32838;
// Seven delete commands fill 32837..32843 without gaps: load case, node, element, bar load, nodal
// force, constraint, deformation. Profile and material sit apart at 33049 and 33050.
constexpr int ID_BORRAR_ELEMENTO = 32839;
constexpr int ID_BORRAR_LIGADURA = 32842;
constexpr int ID_BORRAR_HIPOTESIS = 32837;
constexpr int ID_BORRAR_FUERZA_NODAL = 32841;
constexpr int ID_BORRAR_CARGA_BARRA = 32840;
constexpr int ID_BORRAR_DEFORMACION = 32843;
constexpr int ID_BORRAR_PERFIL = 33049;
constexpr int ID_BORRAR_MATERIAL = 33050;

// Menu "Calcular"
constexpr int ID_CALCULAR_ESTATICO = 32819;
// 32858, 32859 and 32860 are consecutive and cover stability analysis, the collapse-mode display
// and the buckling-load result.
constexpr int ID_CALCULAR_ESTABILIDAD = 32858;
constexpr int ID_PESO_ESTRUCTURA = 32990;

// Menu "Dibujar": display toggles of the view
constexpr int ID_VER_BARRAS = 32846;
// Supports 32832 and the node and bar loads 32834/32835 surround ID_VER_DEFORMADA 32833.
constexpr int ID_VER_APOYOS = 32832;
constexpr int ID_VER_FUERZAS_NUDOS = 32834;
constexpr int ID_VER_CARGAS_BARRAS = 32835;
// Node numbers, bar numbers, force values and reaction values take the run 32940..32943.
constexpr int ID_VER_NUMEROS_NUDOS = 32940;
constexpr int ID_VER_NUMEROS_BARRAS = 32941;
constexpr int ID_VER_VALORES_FUERZAS = 32942;
// 232 is the only display toggle far below 32768. Together with ID_ENVOLVENTES it is one of two
// commands in the dialog-id range.
constexpr int ID_VER_TIPOS_PERFILES = 232;
constexpr int ID_VER_FORMA_PERFILES = 33057;
constexpr int ID_VER_PESO_PROPIO = 33074;
// The axial, shear and bending diagrams are consecutive, 32829..32831.
constexpr int ID_VER_DIAGRAMA_AXIAL = 32829;
constexpr int ID_VER_DIAGRAMA_CORTANTE = 32830;
constexpr int ID_VER_DIAGRAMA_FLECTOR = 32831;
constexpr int ID_VER_VALOR_AXIAL = 33023;
// The maximum-stress and von Mises toggles are consecutive, 33028 and 33029.
constexpr int ID_VER_TENSION_MAXIMA = 33028;
constexpr int ID_VER_TENSION_VON_MISES = 33029;
constexpr int ID_VER_DEFORMADA = 32833;
constexpr int ID_VER_PUNTOS_INFLEXION = 33001;
constexpr int ID_VER_REACCIONES = 32916;
constexpr int ID_VER_VALORES_REACCIONES = 32943;
constexpr int ID_VER_MODO_COLAPSO = 32859;
// General axes (33000) sit next to inflexion points (33001), away from local axes (32915).
constexpr int ID_VER_EJES_GENERALES = 33000;
constexpr int ID_VER_EJES_LOCALES = 32915;
// 32836 sits directly below ID_BORRAR_HIPOTESIS 32837.
constexpr int ID_HIPOTESIS_ACTIVA = 32836;

// Menu "Dibujar > Imagen" and the view's context menu: the world window
constexpr int ID_AMPLIAR = 32813;
// Zoom in, zoom out and centre are consecutive, 32813..32815. Undo-zoom is far off at 32783,
// between the zoom mode 32782 and the node mode 32785.
constexpr int ID_REDUCIR = 32814;
constexpr int ID_DESHACER_ZOOM = 32783;
constexpr int ID_CENTRAR = 32815;
// The image scale commands are 33101 and 33103; 33102 is not named in this file.
constexpr int ID_AMPLIAR_IMAGEN = 33101;
constexpr int ID_REDUCIR_IMAGEN = 33103;

// Mouse modes of the view (toolbar "Estándar")
constexpr int ID_MODO_CURSOR = 32781;
// The mode ids are not one block. They are scattered through 32781..32794, with the pan mode at
// 32856, so a range check over 32781..32794 would leave out panning.
constexpr int ID_MODO_ZOOM = 32782;
constexpr int ID_MODO_TRASLADAR = 32856;
constexpr int ID_MODO_CREAR_NUDO = 32785;
constexpr int ID_MODO_BARRA_ARTICULADA = 32786;
constexpr int ID_MODO_BARRA_EMPOTRADA = 32792;
constexpr int ID_MODO_BARRA_EMPOTRADA_ARTICULADA = 32793;
constexpr int ID_MODO_APOYO = 32789;
constexpr int ID_MODO_DESLIZADERA_X = 32790;
constexpr int ID_MODO_DESLIZADERA_Y = 32791;
constexpr int ID_MODO_EMPOTRAMIENTO = 32794;

// Menu "Resultados"
constexpr int ID_DEFORMACIONES_NUDO = 32850;
constexpr int ID_ESFUERZOS_BARRA = 32849;
constexpr int ID_REACCIONES = 32851;
constexpr int ID_DEFORMACIONES_BARRA = 32917;
constexpr int ID_TENSIONES_BARRA = 32967;
// 224 falls in the gap between IDD_ENVOLVENTE 223 and IDD_HIPOTESIS_EN_ENVOLVENTE 225, far below
// the other result commands.
constexpr int ID_ENVOLVENTES = 224;
constexpr int ID_RIGIDEZ_FUERZAS = 32945;
constexpr int ID_ENERGIA = 32995;
constexpr int ID_VER_COMBINACIONES = 33036;
constexpr int ID_TENSIONES_COMBINADAS = 33034;
constexpr int ID_DEFORMACIONES_COMBINADAS_BARRA = 33038;
constexpr int ID_DEFORMACIONES_COMBINADAS_NUDO = 33073;
constexpr int ID_DIMENSIONAR_PERFILES = 33044;
// The buckling-load result 32860 directly follows the collapse-mode toggle 32859.
constexpr int ID_CARGA_PANDEO = 32860;

// Menu "Opciones"
constexpr int ID_OPCIONES_DIBUJO = 32817;
constexpr int ID_OPCIONES_CALCULO = 32847;
constexpr int ID_TAMANO_LETRA = 33071;
constexpr int ID_AJUSTAR_MALLA = 32861;
// Snapping to the grid and showing the grid are consecutive, 32861 and 32862.
constexpr int ID_VER_MALLA = 32862;
constexpr int ID_VALORES_ESFUERZOS = 32937;      // status bar shows internal forces
constexpr int ID_VALORES_DEFORMACIONES = 32938;  // status bar shows local deformations

// Context menus of the panes and the view (the selected object)
constexpr int ID_EDITAR_NUDO_SELECCIONADO = 32955;
// Most selection commands fill 32951..32964: node reactions 32951, then node and bar deformations,
// bar forces, node and bar edits, nodal force and constraint 32958. 32959 is skipped, and the bar
// loads follow 32960..32964.
constexpr int ID_DEFORMACIONES_NUDO_SELECCIONADO = 32952;
constexpr int ID_REACCIONES_NUDO_SELECCIONADO = 32951;
constexpr int ID_APLICAR_FUERZA_NODAL = 32957;
constexpr int ID_APLICAR_LIGADURA = 32958;
constexpr int ID_BORRAR_NUDO_SELECCIONADO = 32973;
constexpr int ID_EDITAR_BARRA_SELECCIONADA = 32956;
constexpr int ID_APLICAR_CARGA_DISTRIBUIDA = 32960;
constexpr int ID_APLICAR_CARGA_PUNTUAL = 32961;
constexpr int ID_APLICAR_CARGA_TERMICA = 32962;
constexpr int ID_APLICAR_ERROR_FORMA = 32963;
constexpr int ID_APLICAR_PRETENSION = 32964;
constexpr int ID_APLICAR_MOMENTO_PUNTUAL = 33008;
// Bar forces 32954 are in that run, but bar stresses on the selection are far off at 32996.
constexpr int ID_ESFUERZOS_BARRA_SELECCIONADA = 32954;
constexpr int ID_TENSIONES_BARRA_SELECCIONADA = 32996;
constexpr int ID_DEFORMACIONES_BARRA_SELECCIONADA = 32953;
constexpr int ID_BORRAR_ELEMENTO_SELECCIONADO = 32975;
constexpr int ID_EDITAR_RESORTE_SELECCIONADO = 32986;
constexpr int ID_APLICAR_MOMENTO_PRETENSION = 32988;
constexpr int ID_IMPONER_DEFORMACION = 32980;
constexpr int ID_BORRAR_LIGADURA_SELECCIONADA = 32977;
// The delete-on-selection commands are spread over 32973..32982, and the point moment stands far
// off at 33008.
constexpr int ID_BORRAR_CARGA_SELECCIONADA = 32982;

// ---------------------------------------------------------------------------
// Dialog templates
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDD_CREAR_NUDO = 130;
// The creation dialogs take 145..158 with 149, 151, 152 and 154 unused. The load-case choice and
// the deletion dialogs follow as an unbroken run 159..166.
constexpr int IDD_CREAR_MUELLE_GZ = 145;
constexpr int IDD_CREAR_LIGADURA = 146;
constexpr int IDD_CREAR_HIPO = 147;
constexpr int IDD_CREAR_FUERZA_NODAL = 148;
constexpr int IDD_CREAR_DEFORMACION = 150;
constexpr int IDD_CREAR_FUERZA_PUNTUAL = 153;
constexpr int IDD_CREAR_FUERZA_DIST = 155;
constexpr int IDD_CREAR_FUERZA_TERM = 156;
constexpr int IDD_CREAR_FUERZA_ERROR = 157;
constexpr int IDD_CREAR_FUERZA_PRET = 158;
constexpr int IDD_SELEC_HIPO = 159;
constexpr int IDD_BORRAR_HIPO = 160;
constexpr int IDD_BORRAR_NUDO = 161;
constexpr int IDD_BORRAR_ELEMENTO = 162;
constexpr int IDD_BORRAR_LIGADURA = 163;
constexpr int IDD_BORRAR_FUERZA_NODAL = 164;
constexpr int IDD_BORRAR_CARGA = 165;
constexpr int IDD_BORRAR_DEFOR = 166;
constexpr int IDD_ESFU_ELEM = 170;
constexpr int IDD_DEFOR_NUDO = 175;
constexpr int IDD_REAC_NUDO = 176;
constexpr int IDD_CARGA_PANDEO = 178;
constexpr int IDD_DEFOR_ELEM = 199;
constexpr int IDD_CREAR_SUMA_HIPOTESIS = 202;
// 203 and 204 are the profile and material pages whose controls are listed at the end. The
// separate creation dialogs for both are 215 and 221.
constexpr int IDD_PERFIL = 203;
constexpr int IDD_MATERIAL = 204;
constexpr int IDD_EDITAR_NUDOS = 205;
constexpr int IDD_CREAR_APOYO_ELASTICO = 208;
constexpr int IDD_EDITAR_RESORTE_GZ = 209;
constexpr int IDD_RIGIDEZ_ELEMENTOS = 210;
constexpr int IDD_FUERZAS_ELEMENTOS = 211;
constexpr int IDD_CREAR_PERFIL = 215;
// The bar creation and edit pages are consecutive, 217 and 218.
constexpr int IDD_CREAR_BARRA = 217;
constexpr int IDD_EDITAR_BARRA = 218;
constexpr int IDD_CREAR_MATERIAL = 221;
constexpr int IDD_TENSIONES = 222;
constexpr int IDD_ENVOLVENTE = 223;
constexpr int IDD_HIPOTESIS_EN_ENVOLVENTE = 225;
constexpr int IDD_OPCIONES_PANDEO = 235;
constexpr int IDD_OPCIONES_CALCULO = 236;
constexpr int IDD_CREAR_MOMENTO_PRET_RESORTE_GZ = 237;
constexpr int IDD_PROPIEDADES_PERFIL_STD = 245;
constexpr int IDD_ENERGIA = 247;
constexpr int IDD_PUNTOS_TENSIONES = 248;
// Colours 257, scales 258 and drawing options 259 are the three pages whose controls are listed
// further down.
constexpr int IDD_COLORES = 257;
constexpr int IDD_ESCALAS = 258;
constexpr int IDD_OPCIONES_DIBUJO = 259;
constexpr int IDD_CREAR_MOMENTO_BARRA = 260;
constexpr int IDD_EDITAR_HIPOTESIS = 261;
constexpr int IDD_PROPIEDADES_POR_DEFECTO = 262;
constexpr int IDD_REPETIR_NUDO = 263;
constexpr int IDD_REPETIR_BARRA = 264;
constexpr int IDD_CREAR_GRUPO_HIPOTESIS = 266;
constexpr int IDD_ANADIR_NUEVO_GRUPO_HIPOTESIS = 267;
constexpr int IDD_ANADIR_HIPOTESIS_EN_GRUPO = 268;
constexpr int IDD_VER_COMBINACIONES = 270;
constexpr int IDD_DIMENSIONAR = 272;
constexpr int IDD_BORRAR_PERFIL_ESPECIAL = 274;
constexpr int IDD_BETA_PANDEO = 275;
constexpr int IDD_BORRAR_MATERIAL = 276;
constexpr int IDD_TENSIONES_COMBINADAS = 277;
constexpr int IDD_DEFORMACIONES_COMBINADAS = 278;
constexpr int IDD_UNIDADES = 280;
constexpr int IDD_FONT_SIZE = 281;
// 282 is the highest dialog id in this file.
constexpr int IDD_DEFORMACIONES_MIN_MAX = 282;

// Controls named by the frame's neighbours
constexpr int IDC_VERSION = 1298;           // about box: version text (read-only edit)
constexpr int IDC_LISTA_HIPOTESIS = 132;    // load-case drop-down list of several dialogs
// The font-size edit 1372 follows the length- and force-unit controls 1370 and 1371 listed below.
constexpr int IDC_TAMANO_LETRA = 1372;      // font size edit
constexpr int IDC_UNIDADES_LETRA = 1385;    // length unit beside the font size

// ---------------------------------------------------------------------------
// Strings of the frame and the panes (numbers free of every command id)
constexpr int IDS_MENU_PRINCIPAL = 400;     // "Menú principal"
constexpr int IDS_BARRA_ESTANDAR = 401;     // "Estándar"
constexpr int IDS_BARRA_RESULTADOS = 402;   // "Resultados"
constexpr int IDS_PERSONALIZAR = 403;       // "Personalizar"
constexpr int IDS_PANE_NUDOS = 404;         // "Nudos"
constexpr int IDS_PANE_LIGADURAS = 405;     // "Ligaduras"
constexpr int IDS_PANE_ELEMENTOS = 406;     // "Barras"
constexpr int IDS_PANE_CARGAS = 407;        // "Cargas"
// Each error string sits four above its pane's name. For example, Ligaduras 405 plus 4 gives
// IDS_ERROR_PANE_LIGADURAS 409.
constexpr int IDS_ERROR_PANE_NUDOS = 408;
constexpr int IDS_ERROR_PANE_LIGADURAS = 409;
constexpr int IDS_ERROR_PANE_ELEMENTOS = 410;
constexpr int IDS_ERROR_PANE_CARGAS = 411;
constexpr int IDS_ERROR_COMBO_HIPOTESIS = 412;  // no combo box for ID_LIST_HIPO_MAIN
// 413..416 continue the run, and 400..416 match no id in this file.
constexpr int IDS_ARCHIVO_RECIENTE = 413;   // "Archivo reciente" (empty recent-file list)
constexpr int IDS_NO_SE_PUEDE_DESHACER = 414;
constexpr int IDS_VERSION = 415;            // "Versión: "
constexpr int IDS_SUBTITULO = 416;          // what the program computes (about box, report)

// ---------------------------------------------------------------------------
// Controls of the drawing-options pages (templates 257, 258, 259)
constexpr int IDC_XMIN = 1004;
// The window-extent edits are consecutive, 1004..1007. The zoom factor skips to 1009.
constexpr int IDC_XMAX = 1005;
constexpr int IDC_YMIN = 1006;
constexpr int IDC_YMAX = 1007;
constexpr int IDC_FACTOR_ZOOM = 1009;
// Control numbers only need to differ within one template. 1004..1007 also name the second bar
// end's checkboxes on the creation page, and the zoom factor 1009 also names IDC_CB_SPIN_GIRO2.
constexpr int IDC_TAMANO_MALLA_APOYO = 1109;
constexpr int IDC_MANTENER_HERRAMIENTA = 1111;
constexpr int IDC_GROSOR_ESTRUCTURA = 1176;
constexpr int IDC_GROSOR_DEFORMADA = 1177;
constexpr int IDC_ESCALA_FUERZAS = 1061;
constexpr int IDC_ESCALA_MOMENTOS = 1063;
constexpr int IDC_FACTOR_DEFORMADA = 1064;
constexpr int IDC_AUTO_DEFORMADA = 1067;
constexpr int IDC_AUTO_ESCALA = 1099;
constexpr int IDC_AUTO_MOMENTOS = 1100;
constexpr int IDC_UNIDADES_ESCALA = 1395;
constexpr int IDC_UNIDADES_ESCALA_MOMENTOS = 1396;
// The three unit labels 1395..1397 directly follow the eight colour buttons that end at 1394.
constexpr int IDC_UNIDADES_FACTOR = 1397;
constexpr int IDC_COLOR_ESTRUCTURA = 1387;   // colour buttons 1387 .. 1394, in page order
// An index into the colour buttons maps to IDC_COLOR_ESTRUCTURA plus that index; index 5 gives
// 1392, the axial colour.
constexpr int IDC_COLOR_APOYOS = 1388;
constexpr int IDC_COLOR_TEXTO = 1389;
constexpr int IDC_COLOR_FUERZAS = 1390;
constexpr int IDC_COLOR_DEFORMADA = 1391;
constexpr int IDC_COLOR_AXIAL = 1392;
constexpr int IDC_COLOR_CORTANTE = 1393;
constexpr int IDC_COLOR_FLECTOR = 1394;
// Controls of the document's dialogs: units, font size, default bar
// properties, choice of the active load case, calculation options
constexpr int IDC_UNIDAD_LONGITUD = 1370;
constexpr int IDC_UNIDAD_FUERZA = 1371;
// The default-properties controls reuse the profile and material page numbers. 1236 matches
// IDC_PM_MATERIAL, 1135 matches IDC_PP_FAMILIA, and 1242/1243 match the IDC_PP_ orientations.
constexpr int IDC_PD_MATERIAL = 1236;
constexpr int IDC_PD_FAMILIA = 1135;
constexpr int IDC_PD_PERFIL = 1300;
constexpr int IDC_PD_ORIENTACION_NORMAL = 1242;
constexpr int IDC_PD_ORIENTACION_GIRADA = 1243;
constexpr int IDC_PUNTOS_ESFUERZOS = 1079;
constexpr int IDC_PUNTOS_DEFORMADA = 1080;
// Each spin button is its edit's id plus 2: 1079 pairs with 1081 and 1080 with 1082.
constexpr int IDC_SPIN_PUNTOS_ESFUERZOS = 1081;
constexpr int IDC_SPIN_PUNTOS_DEFORMADA = 1082;
constexpr int IDC_TOLER_PIVOT = 1276;
constexpr int IDC_TOLER_ESTABILIDAD = 1104;
constexpr int IDC_MAX_ITERACIONES = 1105;
constexpr int IDC_SPIN_MAX_ITERACIONES = 1106;
// The XZ controls are the XY ones plus 5, so the XY beta choice 1261 pairs with 1266. IDC_BETA_XZ
// 1267 is also IDC_BP_BETA_XZ, while IDC_BP_BETA_XY is 1356 rather than 1262.
constexpr int IDC_PANDEO_XY_NO = 1258;
constexpr int IDC_PANDEO_XY_TRASLACIONAL = 1259;
constexpr int IDC_PANDEO_XY_NO_TRASLACIONAL = 1260;
constexpr int IDC_PANDEO_XY_BETA = 1261;
constexpr int IDC_BETA_XY = 1262;
constexpr int IDC_PANDEO_XZ_NO = 1263;
constexpr int IDC_PANDEO_XZ_TRASLACIONAL = 1264;
constexpr int IDC_PANDEO_XZ_NO_TRASLACIONAL = 1265;
constexpr int IDC_PANDEO_XZ_BETA = 1266;
constexpr int IDC_BETA_XZ = 1267;

// ---------------------------------------------------------------------------
// Controls of the material page (204) and dialog (221), the bar creation and
// edit pages (217, 218) with their buckling factors (275), the profile page
// (203), the special-profile dialog (215) and the library profile (245)
constexpr int IDC_MAT_NOMBRE = 1016;
constexpr int IDC_MAT_E = 1239;
// E, G and thermal expansion are consecutive, 1239..1241. The note 1090 is shared with the PM, PP
// and CP notes.
constexpr int IDC_MAT_G = 1240;
constexpr int IDC_MAT_ALFA = 1241;
constexpr int IDC_MAT_PESO_ESPECIFICO = 1277;
constexpr int IDC_MAT_COEF_SEGURIDAD = 1398;
constexpr int IDC_MAT_LIMITE_ELASTICO = 1252;
constexpr int IDC_MAT_TIPO_PANDEO = 1359;
constexpr int IDC_MAT_UNIDADES = 1381;
constexpr int IDC_MAT_NOTA = 1090;
// The material-choice controls 1236..1238 sit just above the material edits 1239..1241. The
// profile page's equivalents are 1234/1235, with 1135/1136 for family and profile.
constexpr int IDC_PM_MATERIAL = 1236;
constexpr int IDC_PM_NUEVO = 1237;
constexpr int IDC_PM_PROPIEDADES = 1238;
constexpr int IDC_PM_NOTA = 1090;
constexpr int IDC_CB_ARTICULADA1 = 1001;
// End 2's three controls are end 1's plus 3. For example, the end-1 rotation 1003 gives the end-2
// rotation 1006.
constexpr int IDC_CB_EMPOTRADA1 = 1002;
constexpr int IDC_CB_GIRO1 = 1003;
constexpr int IDC_CB_ARTICULADA2 = 1004;
constexpr int IDC_CB_EMPOTRADA2 = 1005;
constexpr int IDC_CB_GIRO2 = 1006;
constexpr int IDC_CB_COEF_BALASTO = 1007;
constexpr int IDC_CB_SPIN_GIRO1 = 1008;
constexpr int IDC_CB_SPIN_GIRO2 = 1009;
constexpr int IDC_CB_NUMERO = 1018;
constexpr int IDC_CB_NUDO1 = 1022;
constexpr int IDC_CB_NUDO2 = 1023;
constexpr int IDC_CB_FUNDACION = 1102;
constexpr int IDC_CB_ENERGIA_CORTANTE = 1139;
constexpr int IDC_BARRA_PANDEO = 1358;          // "Pandeo..." on both bar pages
// The edit page reuses the creation page's rotation (1003, 1006) and foundation (1102) numbers,
// but not its end types, shear energy, spin or node numbers. 1008 is a spin on the creation page
// but the end-2 type here.
constexpr int IDC_EB_GIRO1 = 1003;
constexpr int IDC_EB_GIRO2 = 1006;
constexpr int IDC_EB_TIPO_EXTREMO1 = 1131;
constexpr int IDC_EB_TIPO_EXTREMO2 = 1008;
constexpr int IDC_EB_FUNDACION = 1102;
constexpr int IDC_EB_ENERGIA_CORTANTE = 1145;
constexpr int IDC_EB_ELEMENTO = 1167;
constexpr int IDC_EB_COEF_BALASTO = 1168;
constexpr int IDC_EB_NUDO1 = 1170;
constexpr int IDC_EB_NUDO2 = 1171;
constexpr int IDC_EB_SPIN_GIRO1 = 1280;
constexpr int IDC_EB_SPIN_GIRO2 = 1281;
constexpr int IDC_BP_BETA_XY = 1356;
constexpr int IDC_BP_BETA_XZ = 1267;
constexpr int IDC_BP_USAR_PROPIOS = 1357;
constexpr int IDC_PP_FAMILIA = 1135;
constexpr int IDC_PP_PERFIL = 1136;
constexpr int IDC_PP_NUEVO = 1234;
constexpr int IDC_PP_PROPIEDADES = 1235;
constexpr int IDC_PP_ORIENTACION_NORMAL = 1242;
constexpr int IDC_PP_ORIENTACION_GIRADA = 1243;
constexpr int IDC_PP_NOTA = 1090;
constexpr int IDC_CP_INERCIA_Z = 1000;
// 1001 is the y-axis inertia on both profile dialogs, but the z-axis inertia differs: 1000 here,
// 1016 below.
constexpr int IDC_CP_INERCIA_Y = 1001;
constexpr int IDC_CP_AREA = 1015;
constexpr int IDC_CP_NOMBRE = 1016;
constexpr int IDC_CP_NOTA = 1090;
constexpr int IDC_CP_AREA_CORTANTE = 1140;
constexpr int IDC_CP_PUNTO_Y = 1271;
constexpr int IDC_CP_PUNTO_ANCHURA = 1272;
constexpr int IDC_CP_PUNTO_ESTATICO = 1273;
constexpr int IDC_CP_PUNTOS = 1275;
constexpr int IDC_CP_ANADIR = 1257;
// 1257 and 1258 add and remove points in the CP_PUNTO_ fields 1271..1273, whose list is 1275.
constexpr int IDC_CP_BORRAR = 1258;
constexpr int IDC_CP_TIPO_PANDEO = 1355;
constexpr int IDC_CP_UNIDADES = 1382;
constexpr int IDC_PS_AREA = 1015;
constexpr int IDC_PS_NOMBRE = 1281;
// On the library-profile dialog 1016 is the z-axis inertia, while the same number is the name on
// the special-profile and material forms. The name here is 1281.
constexpr int IDC_PS_INERCIA_Z = 1016;
constexpr int IDC_PS_INERCIA_Y = 1001;
constexpr int IDC_PS_AREA_CORTANTE = 1140;
constexpr int IDC_PS_TIPO_PANDEO = 1360;
constexpr int IDC_PS_ORIENTACION = 1361;
constexpr int IDC_PS_UNIDADES = 1382;
