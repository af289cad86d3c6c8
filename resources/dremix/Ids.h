// Numeric ids of the space-frame program's resources. The two programs give
// some numbers other meanings (32922 edits nodes in frazol and toggles the
// bending diagram about Y here), so shared code never includes this file.
#pragma once

#include "resources/IdsDialogos.h"
#include "resources/IdsMarco.h"

// ---------------------------------------------------------------------------
// Resources of the main frame
constexpr int IDR_MAINFRAME = 128;          // main menu, toolbar "Estándar", accelerators, icon, document string
constexpr int IDR_RESULTADOS = 187;         // toolbar "Resultados"
constexpr int IDR_IMAGENES_CONTEXTO = 188;  // image collection of the context-menu commands
constexpr int IDR_MENU_VISTAS = 320;        // "Ver desde..." of the azimuth pane

// Context menus
constexpr int IDR_MENU_VISTA = 190;
constexpr int IDR_MENU_RESORTE = 191;
constexpr int IDR_MENU_BARRA = 192;
constexpr int IDR_MENU_NUDO = 193;
constexpr int IDR_MENU_LIGADURA = 194;
constexpr int IDR_MENU_CARGA = 195;

// Load-case combo box of the toolbar "Resultados"
constexpr int ID_LIST_HIPO_MAIN = 314;

// Dockable panes and their tree controls
constexpr int ID_PANE_NUDOS = 315;
constexpr int ID_PANE_ELEMENTOS = 316;
constexpr int ID_PANE_LIGADURAS = 317;
constexpr int ID_PANE_CARGAS = 318;
constexpr int ID_PANE_ACIMUT = 32918;
constexpr int ID_PANE_ALTURA = 32928;
constexpr int IDC_ARBOL_NUDOS = 105;
constexpr int IDC_ARBOL_ELEMENTOS = 106;
constexpr int IDC_ARBOL_CARGAS = 107;
constexpr int IDC_ARBOL_LIGADURAS = 108;

// Viewpoint panes: templates and controls
constexpr int IDD_PANE_ACIMUT = 206;
constexpr int IDD_PANE_ALTURA = 207;
constexpr int IDC_SLIDER_ACIMUT = 1161;
constexpr int IDC_SLIDER_ELEVACION = 1162;
constexpr int IDC_TEXTO_ACIMUT = 1163;
constexpr int IDC_TEXTO_INCLINACION = 1164;   // also the elevation text of its own pane
constexpr int IDC_TEXTO_ELEVACION = 1164;
constexpr int IDC_SLIDER_INCLINACION = 1188;
constexpr int IDC_VER_DESDE = 1227;

// The "Punto de vista" dialog
constexpr int IDD_PUNTO_VISTA = 199;
constexpr int IDC_ACIMUT = 1158;
constexpr int IDC_ELEVACION = 1159;
constexpr int IDC_INCLINACION = 1160;
constexpr int IDC_CENTRO_ORIGEN = 1165;
constexpr int IDC_CENTRO_ESTRUCTURA = 1166;

// Icons
constexpr int IDI_DREMIX = 128;
constexpr int IDI_PANE_NUDOS = 246;
constexpr int IDI_PANE_LIGADURAS = 292;
constexpr int IDI_PANE_ELEMENTOS = 293;
constexpr int IDI_PANE_CARGAS = 318;
// The node tree's pictures, in the order of its images: 242, 241, 243, 244.
constexpr int IDI_NUDO_LIBRE = 242;         // node no element reaches
constexpr int IDI_NUDO_SIN_GIRO = 241;      // displacements, no rotation
constexpr int IDI_NUDO_UN_GIRO = 243;       // one rotation about each axis
constexpr int IDI_NUDO_VARIOS_GIROS = 244;  // any other set of rotations
constexpr int IDI_BARRA_ARTICULADA = 289;
constexpr int IDI_VIGA_EMPOTRADA = 290;
constexpr int IDI_RESORTE = 325;

// Cursors of the view's mouse modes
constexpr int IDC_CURSOR_SELECCION = 109;
constexpr int IDC_CURSOR_BARRA_ARTICULADA = 134;
constexpr int IDC_CURSOR_BARRA_EMPOTRADA = 135;
constexpr int IDC_CURSOR_APOYO = 137;
constexpr int IDC_CURSOR_EMPOTRAMIENTO = 140;
constexpr int IDC_CURSOR_ZOOM = 141;
constexpr int IDC_CURSOR_TRASLADAR = 177;
constexpr int IDC_CURSOR_ARTICULACION_X = 178;
constexpr int IDC_CURSOR_ARTICULACION_Y = 179;
constexpr int IDC_CURSOR_ARTICULACION_Z = 180;

// ---------------------------------------------------------------------------
// Commands: "Archivo", "Editar"
constexpr int ID_GUARDAR_RESULTADOS = 32913;
constexpr int ID_DESHACER = 32994;
constexpr int ID_EDITAR_NUDOS = 32937;
constexpr int ID_EDITAR_BARRAS = 32939;
constexpr int ID_EDITAR_RESORTES = 32947;
constexpr int ID_EDITAR_MATERIALES = 32990;
constexpr int ID_EDITAR_PERFILES = 32991;
constexpr int ID_EDITAR_HIPOTESIS = 32981;
constexpr int ID_UNIDADES = 33013;
constexpr int ID_PROPIEDADES_POR_DEFECTO = 32823;

// "Crear"
constexpr int ID_CREAR_NUDO = 32772;
constexpr int ID_CREAR_VIGA_EMPOTRADA = 32777;
constexpr int ID_CREAR_BARRA_ARTICULADA = 32776;
constexpr int ID_CREAR_RESORTE = 32780;
constexpr int ID_CREAR_MATERIAL = 32988;
constexpr int ID_CREAR_PERFIL = 32989;
constexpr int ID_CREAR_LIGADURA = 32774;
constexpr int ID_CREAR_APOYO_ELASTICO = 32996;
constexpr int ID_CREAR_HIPOTESIS = 32775;
constexpr int ID_CREAR_FUERZA_NODAL = 32807;
constexpr int ID_CREAR_CARGA_DISTRIBUIDA = 32808;
constexpr int ID_CREAR_CARGA_PUNTUAL = 32810;
constexpr int ID_CREAR_CARGA_TERMICA = 32805;
constexpr int ID_CREAR_ERROR_FORMA = 32806;
constexpr int ID_CREAR_PRETENSION = 32824;
constexpr int ID_CREAR_MOMENTO_PRETENSION = 32977;
constexpr int ID_CREAR_DEFORMACION = 32821;
constexpr int ID_CREAR_SUMA_HIPOTESIS = 33046;
constexpr int ID_CREAR_GRUPOS_HIPOTESIS = 33018;
constexpr int ID_REPETIR_NUDO = 33023;
constexpr int ID_REPETIR_BARRA = 33025;

// "Borrar"
constexpr int ID_BORRAR_NUDO = 32838;
constexpr int ID_BORRAR_ELEMENTO = 32839;
constexpr int ID_BORRAR_LIGADURA = 32842;
constexpr int ID_BORRAR_HIPOTESIS = 32837;
constexpr int ID_BORRAR_FUERZA_NODAL = 32841;
constexpr int ID_BORRAR_CARGA_BARRA = 32840;
constexpr int ID_BORRAR_DEFORMACION = 32843;
constexpr int ID_BORRAR_PERFIL = 33002;
constexpr int ID_BORRAR_MATERIAL = 33003;

// "Calcular"
constexpr int ID_CALCULAR_ESTATICO = 32819;
constexpr int ID_CALCULAR_ESTABILIDAD = 32858;
constexpr int ID_PESO_ESTRUCTURA = 32978;

// "Dibujar": display toggles of the view
constexpr int ID_VER_BARRAS = 32846;
constexpr int ID_VER_APOYOS = 32832;
constexpr int ID_VER_FUERZAS_NUDOS = 32834;
constexpr int ID_VER_CARGAS_BARRAS = 32835;
constexpr int ID_VER_EJES_LOCALES = 32932;
constexpr int ID_VER_EJES_GENERALES = 32920;
constexpr int ID_VER_NUMEROS_NUDOS = 32949;
constexpr int ID_VER_NUMEROS_BARRAS = 32950;
constexpr int ID_VER_VALORES_FUERZAS = 32965;
constexpr int ID_VER_TIPOS_PERFILES = 237;
constexpr int ID_VER_PESO_PROPIO = 33027;
constexpr int ID_VER_DIAGRAMA_AXIAL = 32829;
constexpr int ID_VER_DIAGRAMA_CORTANTE_Y = 32925;
constexpr int ID_VER_DIAGRAMA_CORTANTE_Z = 32924;
constexpr int ID_VER_DIAGRAMA_TORSOR = 32926;
constexpr int ID_VER_DIAGRAMA_FLECTOR_Y = 32922;
constexpr int ID_VER_DIAGRAMA_FLECTOR_Z = 32923;
constexpr int ID_VER_VALOR_AXIAL = 32993;
constexpr int ID_VER_DEFORMADA = 32833;
constexpr int ID_VER_REACCIONES = 32933;
constexpr int ID_VER_VALORES_REACCIONES = 32966;
constexpr int ID_VER_MODO_COLAPSO = 32859;
constexpr int ID_HIPOTESIS_ACTIVA = 32836;
constexpr int ID_PUNTO_VISTA = 32987;

// The world window
constexpr int ID_AMPLIAR = 32813;
constexpr int ID_REDUCIR = 32814;
constexpr int ID_DESHACER_ZOOM = 32783;
constexpr int ID_CENTRAR = 32815;

// "Ver desde..." (menu 320)
constexpr int ID_VISTA_EJE_X_POS = 33050;
constexpr int ID_VISTA_EJE_X_NEG = 33051;
constexpr int ID_VISTA_EJE_Y_POS = 33052;
constexpr int ID_VISTA_EJE_Y_NEG = 33053;
constexpr int ID_VISTA_EJE_Z_POS = 33054;
constexpr int ID_VISTA_EJE_Z_NEG = 33055;

// Mouse modes of the view
constexpr int ID_MODO_CURSOR = 32781;
constexpr int ID_MODO_ZOOM = 32782;
constexpr int ID_MODO_TRASLADAR = 32856;
constexpr int ID_MODO_BARRA_ARTICULADA = 32914;
constexpr int ID_MODO_BARRA_EMPOTRADA = 32915;
constexpr int ID_MODO_APOYO = 32789;
constexpr int ID_MODO_ARTICULACION_X = 32929;
constexpr int ID_MODO_ARTICULACION_Y = 32930;
constexpr int ID_MODO_ARTICULACION_Z = 32931;
constexpr int ID_MODO_EMPOTRAMIENTO = 32794;

// "Resultados"
constexpr int ID_DEFORMACIONES_NUDO = 32850;
constexpr int ID_ESFUERZOS_BARRA = 32849;
constexpr int ID_REACCIONES = 32851;
constexpr int ID_DEFORMACIONES_BARRA = 32943;
constexpr int ID_TENSIONES_BARRA = 235;
constexpr int ID_ENVOLVENTES = 224;
constexpr int ID_VER_COMBINACIONES = 33017;
constexpr int ID_TENSIONES_COMBINADAS = 33021;
constexpr int ID_DEFORMACIONES_COMBINADAS_BARRA = 33038;
constexpr int ID_DEFORMACIONES_COMBINADAS_NUDO = 33020;
constexpr int ID_DIMENSIONAR_PERFILES = 33044;
constexpr int ID_CARGA_PANDEO = 32860;

// "Opciones"
constexpr int ID_OPCIONES_DIBUJO = 32817;
constexpr int ID_OPCIONES_CALCULO = 32847;

// Context menus of the panes and the view (the selected object)
constexpr int ID_EDITAR_NUDO_SELECCIONADO = 32955;
constexpr int ID_DEFORMACIONES_NUDO_SELECCIONADO = 32952;
constexpr int ID_REACCIONES_NUDO_SELECCIONADO = 32951;
constexpr int ID_APLICAR_FUERZA_NODAL = 32957;
constexpr int ID_APLICAR_LIGADURA = 32958;
constexpr int ID_BORRAR_NUDO_SELECCIONADO = 32968;
constexpr int ID_EDITAR_BARRA_SELECCIONADA = 32956;
constexpr int ID_APLICAR_CARGA_DISTRIBUIDA = 32960;
constexpr int ID_APLICAR_CARGA_PUNTUAL = 32961;
constexpr int ID_APLICAR_CARGA_TERMICA = 32962;
constexpr int ID_APLICAR_ERROR_FORMA = 32963;
constexpr int ID_APLICAR_PRETENSION = 32964;
constexpr int ID_ESFUERZOS_BARRA_SELECCIONADA = 32954;
constexpr int ID_TENSIONES_BARRA_SELECCIONADA = 33057;
constexpr int ID_DEFORMACIONES_BARRA_SELECCIONADA = 32953;
constexpr int ID_BORRAR_ELEMENTO_SELECCIONADO = 32969;
constexpr int ID_EDITAR_RESORTE_SELECCIONADO = 32973;
constexpr int ID_APLICAR_MOMENTO_PRETENSION = 32975;
constexpr int ID_IMPONER_DEFORMACION = 32971;
constexpr int ID_BORRAR_LIGADURA_SELECCIONADA = 32970;
constexpr int ID_BORRAR_CARGA_SELECCIONADA = 32972;

// ---------------------------------------------------------------------------
// Strings of the frame and the panes (numbers free of every command id)
constexpr int IDS_MENU_PRINCIPAL = 400;
constexpr int IDS_BARRA_ESTANDAR = 401;
constexpr int IDS_BARRA_RESULTADOS = 402;
constexpr int IDS_PERSONALIZAR = 403;
constexpr int IDS_PANE_NUDOS = 404;
constexpr int IDS_PANE_LIGADURAS = 405;
constexpr int IDS_PANE_ELEMENTOS = 406;
constexpr int IDS_PANE_CARGAS = 407;
constexpr int IDS_ERROR_PANE_NUDOS = 408;
constexpr int IDS_ERROR_PANE_LIGADURAS = 409;
constexpr int IDS_ERROR_PANE_ELEMENTOS = 410;
constexpr int IDS_ERROR_PANE_CARGAS = 411;
constexpr int IDS_ERROR_COMBO_HIPOTESIS = 412;
constexpr int IDS_ARCHIVO_RECIENTE = 413;
constexpr int IDS_NO_SE_PUEDE_DESHACER = 414;
constexpr int IDS_VERSION = 415;
constexpr int IDS_SUBTITULO = 416;
