// Numeric ids of the plane-frame program's resources: commands, dialog
// templates, controls, menus, toolbars, panes, icons, cursors and strings.
// One number per thing, the same everywhere (menus, toolbars, string table,
// message routing, dialogs). The framework's own numbers are in IdsMarco.h.
#pragma once

#include "resources/IdsDialogos.h"
#include "resources/IdsMarco.h"

// ---------------------------------------------------------------------------
// Resources of the main frame
constexpr int IDR_MAINFRAME = 128;          // main menu, toolbar "Estándar", accelerators, icon, document string
constexpr int IDR_RESULTADOS = 187;         // toolbar "Resultados"
constexpr int IDR_IMAGENES_CONTEXTO = 188;  // image collection of the context-menu commands
constexpr int IDR_IMAGENES_MENUS = 319;     // image collection of further menu commands

// Context menus (registered by name: "Vista", "Unión flexible al giro",
// "Barra", "Nudo", "Ligadura", "Carga")
constexpr int IDR_MENU_VISTA = 190;
constexpr int IDR_MENU_RESORTE = 191;
constexpr int IDR_MENU_BARRA = 192;
constexpr int IDR_MENU_NUDO = 193;
constexpr int IDR_MENU_LIGADURA = 194;
constexpr int IDR_MENU_CARGA = 195;

// Load-case combo box of the toolbar "Resultados" (command and button)
constexpr int ID_LIST_HIPO_MAIN = 314;

// Dockable panes (window ids) and their tree controls
constexpr int ID_PANE_NUDOS = 315;
constexpr int ID_PANE_ELEMENTOS = 316;
constexpr int ID_PANE_LIGADURAS = 317;
constexpr int ID_PANE_CARGAS = 318;
constexpr int IDC_ARBOL_NUDOS = 105;
constexpr int IDC_ARBOL_ELEMENTOS = 106;
constexpr int IDC_ARBOL_CARGAS = 107;
constexpr int IDC_ARBOL_LIGADURAS = 108;

// Icons: program, panes, tree images
constexpr int IDI_FRAZOL = 128;
constexpr int IDI_PANE_NUDOS = 246;
constexpr int IDI_PANE_LIGADURAS = 292;
constexpr int IDI_PANE_ELEMENTOS = 293;
constexpr int IDI_PANE_CARGAS = 318;
constexpr int IDI_NUDO_SIN_GIRO = 241;      // node with displacements, no rotation
constexpr int IDI_NUDO_UN_GIRO = 242;       // node with one rotation
constexpr int IDI_NUDO_LIBRE = 243;         // node no element reaches
constexpr int IDI_NUDO_VARIOS_GIROS = 244;  // node where a hinge splits the rotation
constexpr int IDI_BARRA_ARTICULADA = 289;
constexpr int IDI_VIGA_EMPOTRADA = 290;
constexpr int IDI_VIGA_EMPOTRADA_ARTICULADA = 291;
constexpr int IDI_RESORTE = 325;

// Cursors of the view's mouse modes
constexpr int IDC_CURSOR_CREAR_NUDO = 133;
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
constexpr int ID_CREAR_VIGA_EMPOTRADA = 32777;
constexpr int ID_CREAR_BARRA_ARTICULADA = 32776;
constexpr int ID_CREAR_VIGA_EMPOTRADA_ARTICULADA = 32778;
constexpr int ID_CREAR_RESORTE = 32780;
constexpr int ID_CREAR_MATERIAL = 33011;
constexpr int ID_CREAR_PERFIL = 33013;
constexpr int ID_CREAR_LIGADURA = 32774;
constexpr int ID_CREAR_APOYO_ELASTICO = 32932;
constexpr int ID_CREAR_HIPOTESIS = 32775;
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
constexpr int ID_REPETIR_NUDO = 33016;
constexpr int ID_REPETIR_BARRA = 33019;

// Menu "Borrar"
constexpr int ID_BORRAR_NUDO = 32838;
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
constexpr int ID_CALCULAR_ESTABILIDAD = 32858;
constexpr int ID_PESO_ESTRUCTURA = 32990;

// Menu "Dibujar": display toggles of the view
constexpr int ID_VER_BARRAS = 32846;
constexpr int ID_VER_APOYOS = 32832;
constexpr int ID_VER_FUERZAS_NUDOS = 32834;
constexpr int ID_VER_CARGAS_BARRAS = 32835;
constexpr int ID_VER_NUMEROS_NUDOS = 32940;
constexpr int ID_VER_NUMEROS_BARRAS = 32941;
constexpr int ID_VER_VALORES_FUERZAS = 32942;
constexpr int ID_VER_TIPOS_PERFILES = 232;
constexpr int ID_VER_FORMA_PERFILES = 33057;
constexpr int ID_VER_PESO_PROPIO = 33074;
constexpr int ID_VER_DIAGRAMA_AXIAL = 32829;
constexpr int ID_VER_DIAGRAMA_CORTANTE = 32830;
constexpr int ID_VER_DIAGRAMA_FLECTOR = 32831;
constexpr int ID_VER_VALOR_AXIAL = 33023;
constexpr int ID_VER_TENSION_MAXIMA = 33028;
constexpr int ID_VER_TENSION_VON_MISES = 33029;
constexpr int ID_VER_DEFORMADA = 32833;
constexpr int ID_VER_PUNTOS_INFLEXION = 33001;
constexpr int ID_VER_REACCIONES = 32916;
constexpr int ID_VER_VALORES_REACCIONES = 32943;
constexpr int ID_VER_MODO_COLAPSO = 32859;
constexpr int ID_VER_EJES_GENERALES = 33000;
constexpr int ID_VER_EJES_LOCALES = 32915;
constexpr int ID_HIPOTESIS_ACTIVA = 32836;

// Menu "Dibujar > Imagen" and the view's context menu: the world window
constexpr int ID_AMPLIAR = 32813;
constexpr int ID_REDUCIR = 32814;
constexpr int ID_DESHACER_ZOOM = 32783;
constexpr int ID_CENTRAR = 32815;
constexpr int ID_AMPLIAR_IMAGEN = 33101;
constexpr int ID_REDUCIR_IMAGEN = 33103;

// Mouse modes of the view (toolbar "Estándar")
constexpr int ID_MODO_CURSOR = 32781;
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
constexpr int ID_ENVOLVENTES = 224;
constexpr int ID_RIGIDEZ_FUERZAS = 32945;
constexpr int ID_ENERGIA = 32995;
constexpr int ID_VER_COMBINACIONES = 33036;
constexpr int ID_TENSIONES_COMBINADAS = 33034;
constexpr int ID_DEFORMACIONES_COMBINADAS_BARRA = 33038;
constexpr int ID_DEFORMACIONES_COMBINADAS_NUDO = 33073;
constexpr int ID_DIMENSIONAR_PERFILES = 33044;
constexpr int ID_CARGA_PANDEO = 32860;

// Menu "Opciones"
constexpr int ID_OPCIONES_DIBUJO = 32817;
constexpr int ID_OPCIONES_CALCULO = 32847;
constexpr int ID_TAMANO_LETRA = 33071;
constexpr int ID_AJUSTAR_MALLA = 32861;
constexpr int ID_VER_MALLA = 32862;
constexpr int ID_VALORES_ESFUERZOS = 32937;      // status bar shows internal forces
constexpr int ID_VALORES_DEFORMACIONES = 32938;  // status bar shows local deformations

// Context menus of the panes and the view (the selected object)
constexpr int ID_EDITAR_NUDO_SELECCIONADO = 32955;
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
constexpr int ID_ESFUERZOS_BARRA_SELECCIONADA = 32954;
constexpr int ID_TENSIONES_BARRA_SELECCIONADA = 32996;
constexpr int ID_DEFORMACIONES_BARRA_SELECCIONADA = 32953;
constexpr int ID_BORRAR_ELEMENTO_SELECCIONADO = 32975;
constexpr int ID_EDITAR_RESORTE_SELECCIONADO = 32986;
constexpr int ID_APLICAR_MOMENTO_PRETENSION = 32988;
constexpr int ID_IMPONER_DEFORMACION = 32980;
constexpr int ID_BORRAR_LIGADURA_SELECCIONADA = 32977;
constexpr int ID_BORRAR_CARGA_SELECCIONADA = 32982;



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
constexpr int IDS_ERROR_PANE_NUDOS = 408;
constexpr int IDS_ERROR_PANE_LIGADURAS = 409;
constexpr int IDS_ERROR_PANE_ELEMENTOS = 410;
constexpr int IDS_ERROR_PANE_CARGAS = 411;
constexpr int IDS_ERROR_COMBO_HIPOTESIS = 412;  // no combo box for ID_LIST_HIPO_MAIN
constexpr int IDS_ARCHIVO_RECIENTE = 413;   // "Archivo reciente" (empty recent-file list)
constexpr int IDS_NO_SE_PUEDE_DESHACER = 414;
constexpr int IDS_VERSION = 415;            // "Versión: "
constexpr int IDS_SUBTITULO = 416;          // what the program computes (about box, report)
