// Numeric ids of the space-frame program's resources that its view uses:
// the view's commands, mouse modes, context menus, cursors and the
// "Punto de vista" dialog. One number per thing, the same everywhere. The
// framework's own numbers are in IdsMarco.h.
#pragma once

#include "resources/IdsMarco.h"

// Context menus of the view
constexpr int IDR_MENU_VISTA = 190;
constexpr int IDR_MENU_BARRA = 192;
constexpr int IDR_MENU_NUDO = 193;

// Window commands
constexpr int ID_AMPLIAR = 32813;
constexpr int ID_REDUCIR = 32814;
constexpr int ID_CENTRAR = 32815;
constexpr int ID_DESHACER_ZOOM = 32783;
constexpr int ID_OPCIONES_DIBUJO = 32817;
constexpr int ID_PUNTO_VISTA = 32987;

// Mouse modes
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

// Display toggles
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

// Commands of the context menus that the view renames
constexpr int ID_EDITAR_BARRA_SELECCIONADA = 32956;
constexpr int ID_EDITAR_NUDO_SELECCIONADO = 32955;

// "Ver desde..." of the azimuth pane: the view along each axis
constexpr int ID_VISTA_EJE_X_POS = 33050;
constexpr int ID_VISTA_EJE_X_NEG = 33051;
constexpr int ID_VISTA_EJE_Y_POS = 33052;
constexpr int ID_VISTA_EJE_Y_NEG = 33053;
constexpr int ID_VISTA_EJE_Z_POS = 33054;
constexpr int ID_VISTA_EJE_Z_NEG = 33055;

// Cursors of the mouse modes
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

// "Punto de vista"
constexpr int IDD_PUNTO_VISTA = 199;
constexpr int IDC_ACIMUT = 1158;
constexpr int IDC_ELEVACION = 1159;
constexpr int IDC_INCLINACION = 1160;
constexpr int IDC_CENTRO_ORIGEN = 1165;
constexpr int IDC_CENTRO_ESTRUCTURA = 1166;
