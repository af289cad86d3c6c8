// Numeric ids of the dialogs both programs have: templates and their
// controls. A dialog keeps one number in both programs, so the shared dialog
// classes include this file and no program's own ids.
#pragma once
// ---------------------------------------------------------------------------
// Dialog templates
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDD_CREAR_NUDO = 130;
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
constexpr int IDD_PERFIL = 203;
constexpr int IDD_MATERIAL = 204;
constexpr int IDD_EDITAR_NUDOS = 205;
constexpr int IDD_CREAR_APOYO_ELASTICO = 208;
constexpr int IDD_EDITAR_RESORTE_GZ = 209;
constexpr int IDD_RIGIDEZ_ELEMENTOS = 210;
constexpr int IDD_FUERZAS_ELEMENTOS = 211;
constexpr int IDD_CREAR_PERFIL = 215;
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
constexpr int IDD_DEFORMACIONES_MIN_MAX = 282;

// Controls named by the frame's neighbours
constexpr int IDC_VERSION = 1298;           // about box: version text (read-only edit)
constexpr int IDC_LISTA_HIPOTESIS = 132;    // load-case drop-down list of several dialogs
constexpr int IDC_TAMANO_LETRA = 1372;      // font size edit
constexpr int IDC_UNIDADES_LETRA = 1385;    // length unit beside the font size

// ---------------------------------------------------------------------------
// Controls of the drawing-options pages (templates 257, 258, 259)
constexpr int IDC_XMIN = 1004;
constexpr int IDC_XMAX = 1005;
constexpr int IDC_YMIN = 1006;
constexpr int IDC_YMAX = 1007;
constexpr int IDC_FACTOR_ZOOM = 1009;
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
constexpr int IDC_UNIDADES_FACTOR = 1397;
constexpr int IDC_COLOR_ESTRUCTURA = 1387;   // colour buttons 1387 .. 1394, in page order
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
constexpr int IDC_PD_MATERIAL = 1236;
constexpr int IDC_PD_FAMILIA = 1135;
constexpr int IDC_PD_PERFIL = 1300;
constexpr int IDC_PD_ORIENTACION_NORMAL = 1242;
constexpr int IDC_PD_ORIENTACION_GIRADA = 1243;
constexpr int IDC_PUNTOS_ESFUERZOS = 1079;
constexpr int IDC_PUNTOS_DEFORMADA = 1080;
constexpr int IDC_SPIN_PUNTOS_ESFUERZOS = 1081;
constexpr int IDC_SPIN_PUNTOS_DEFORMADA = 1082;
constexpr int IDC_TOLER_PIVOT = 1276;
constexpr int IDC_TOLER_ESTABILIDAD = 1104;
constexpr int IDC_MAX_ITERACIONES = 1105;
constexpr int IDC_SPIN_MAX_ITERACIONES = 1106;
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
