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
// The space-frame forms of the same pages: other numbers for the line widths
// and the unit texts, and eleven colour buttons (1387 .. 1397, the last four
// out of page order).
constexpr int IDC_GROSOR_ESTRUCTURA_ESPACIO = 1191;
constexpr int IDC_GROSOR_DEFORMADA_ESPACIO = 1192;
constexpr int IDC_UNIDADES_ESCALA_ESPACIO = 1224;
constexpr int IDC_UNIDADES_ESCALA_MOMENTOS_ESPACIO = 1225;
constexpr int IDC_UNIDADES_FACTOR_ESPACIO = 1226;
constexpr int IDC_COLOR_CORTANTE_Y = 1393;
constexpr int IDC_COLOR_CORTANTE_Z = 1395;
constexpr int IDC_COLOR_TORSOR = 1397;
constexpr int IDC_COLOR_FLECTOR_Y = 1396;
constexpr int IDC_COLOR_FLECTOR_Z = 1394;
// Controls of the document's dialogs: units, font size, default bar
// properties, choice of the active load case, calculation options
constexpr int IDC_UNIDAD_LONGITUD = 1370;
constexpr int IDC_UNIDAD_FUERZA = 1371;
constexpr int IDC_PD_MATERIAL = 1236;
constexpr int IDC_PD_FAMILIA = 1135;
constexpr int IDC_PD_PERFIL = 1300;
constexpr int IDC_PD_ORIENTACION_NORMAL = 1242;
constexpr int IDC_PD_ORIENTACION_GIRADA = 1243;
constexpr int IDC_PD_PERFIL_ESPACIO = 1213;      // the space-frame form's profile list
constexpr int IDC_PUNTOS_ESFUERZOS = 1079;
constexpr int IDC_PUNTOS_DEFORMADA = 1080;
constexpr int IDC_SPIN_PUNTOS_ESFUERZOS = 1081;
constexpr int IDC_SPIN_PUNTOS_DEFORMADA = 1082;
constexpr int IDC_TOLER_PIVOT = 1276;
constexpr int IDC_TOLER_PIVOT_ESPACIO = 1206;    // the space-frame form's pivot tolerance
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
// Controls of the node, repeat, support, spring and load-case dialogs
// (Crear un nuevo nudo, Editar nudos, Repetir un nudo / una barra, Crear
// condición de apoyo fijo, Crear apoyo elástico, Crear muelle al giro, Editar
// resortes al giro, Crear / Editar hipótesis de carga, Crear suma de hipótesis)
constexpr int IDC_NUDO_X = 1000;
constexpr int IDC_NUDO_Y = 1001;
constexpr int IDC_NUDO_NUMERO = 1002;
constexpr int IDC_NUDO_EDITADO = 1165;
constexpr int IDC_REPETIR_NUDO = 1309;
constexpr int IDC_REPETIR_BARRA = 1310;
constexpr int IDC_REPETIR_REPLICAS = 1307;
constexpr int IDC_REPETIR_SPIN_REPLICAS = 1308;
constexpr int IDC_REPETIR_X = 1305;
constexpr int IDC_REPETIR_Y = 1306;
constexpr int IDC_REPETIR_X1 = 1311;
constexpr int IDC_REPETIR_Y1 = 1312;
constexpr int IDC_REPETIR_X2 = 1313;
constexpr int IDC_REPETIR_Y2 = 1314;
constexpr int IDC_REPETIR_IGUAL_NUDO1 = 1315;
constexpr int IDC_LIGADURA_NUDO = 1097;
constexpr int IDC_LIGADURA_X_LIBRE = 1013;
constexpr int IDC_LIGADURA_X_FIJO = 1014;
constexpr int IDC_LIGADURA_X_RIGIDEZ = 1015;
constexpr int IDC_LIGADURA_RIGIDEZ_X = 1016;
constexpr int IDC_LIGADURA_Y_LIBRE = 1021;
constexpr int IDC_LIGADURA_Y_FIJO = 1017;
constexpr int IDC_LIGADURA_Y_RIGIDEZ = 1019;
constexpr int IDC_LIGADURA_RIGIDEZ_Y = 1020;
constexpr int IDC_LIGADURA_GIRO_LIBRE = 1026;
constexpr int IDC_LIGADURA_GIRO_FIJO = 1023;
constexpr int IDC_LIGADURA_GIRO_RIGIDEZ = 1024;
constexpr int IDC_LIGADURA_RIGIDEZ_GIRO = 1025;
constexpr int IDC_LIGADURA_NUMERO_GIRO = 1096;
constexpr int IDC_LIGADURA_SPIN_GIRO = 1008;
constexpr int IDC_MUELLE_NUDO = 1152;
constexpr int IDC_MUELLE_NUMERO = 1018;
constexpr int IDC_MUELLE_RIGIDEZ = 1015;
constexpr int IDC_RESORTE_GIRO1 = 1003;
constexpr int IDC_RESORTE_GIRO2 = 1006;
constexpr int IDC_RESORTE_SPIN_GIRO1 = 1280;
constexpr int IDC_RESORTE_SPIN_GIRO2 = 1281;
constexpr int IDC_RESORTE_ELEGIDO = 1167;
constexpr int IDC_RESORTE_NUDO = 1170;
constexpr int IDC_RESORTE_RIGIDEZ = 1169;
constexpr int IDC_HIPOTESIS_NUMERO = 1018;
constexpr int IDC_HIPOTESIS_TITULO = 1017;
constexpr int IDC_HIPOTESIS_PESO_PROPIO = 1384;
constexpr int IDC_HIPOTESIS_NUEVO_NOMBRE = 1297;
constexpr int IDC_SUMA_NOMBRE = 1017;
constexpr int IDC_SUMA_COMPONENTE = 1020;
constexpr int IDC_SUMA_FACTOR = 1153;
constexpr int IDC_SUMA_ANADIR = 1154;
constexpr int IDC_SUMA_COMPOSICION = 1156;

// ---------------------------------------------------------------------------
// Controls of the material page (204) and dialog (221), the bar creation and
// edit pages (217, 218) with their buckling factors (275), the profile page
// (203), the special-profile dialog (215) and the library profile (245)
constexpr int IDC_MAT_NOMBRE = 1016;
constexpr int IDC_MAT_E = 1239;
constexpr int IDC_MAT_G = 1240;
constexpr int IDC_MAT_ALFA = 1241;
constexpr int IDC_MAT_PESO_ESPECIFICO = 1277;
constexpr int IDC_MAT_COEF_SEGURIDAD = 1398;
constexpr int IDC_MAT_LIMITE_ELASTICO = 1252;
constexpr int IDC_MAT_TIPO_PANDEO = 1359;
constexpr int IDC_MAT_UNIDADES = 1381;
constexpr int IDC_MAT_NOTA = 1090;
constexpr int IDC_PM_MATERIAL = 1236;
constexpr int IDC_PM_NUEVO = 1237;
constexpr int IDC_PM_PROPIEDADES = 1238;
constexpr int IDC_PM_NOTA = 1090;
constexpr int IDC_CB_ARTICULADA1 = 1001;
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
constexpr int IDC_CP_BORRAR = 1258;
constexpr int IDC_CP_TIPO_PANDEO = 1355;
constexpr int IDC_CP_UNIDADES = 1382;
constexpr int IDC_PS_AREA = 1015;
constexpr int IDC_PS_NOMBRE = 1281;
constexpr int IDC_PS_INERCIA_Z = 1016;
constexpr int IDC_PS_INERCIA_Y = 1001;
constexpr int IDC_PS_AREA_CORTANTE = 1140;
constexpr int IDC_PS_TIPO_PANDEO = 1360;
constexpr int IDC_PS_ORIENTACION = 1361;
constexpr int IDC_PS_UNIDADES = 1382;
// The dialogs that choose an object to delete.
constexpr int IDC_BORRAR_HIPOTESIS = 1065;
constexpr int IDC_BORRAR_NUDO = 1022;
constexpr int IDC_BORRAR_ELEMENTO = 1067;
constexpr int IDC_BORRAR_LIGADURA = 1031;
constexpr int IDC_BORRAR_HIPO_CARGA = 1020;
constexpr int IDC_BORRAR_FUERZA_NODAL = 1069;
constexpr int IDC_BORRAR_CARGA = 1069;
constexpr int IDC_BORRAR_DEFOR = 1070;
constexpr int IDC_BORRAR_NO_USADO = 1354;
constexpr int IDC_BORRAR_NOTA = 1090;

// Load creation dialogs.
constexpr int IDC_CARGA_HIPOTESIS = 1020;
constexpr int IDC_CARGA_NUDO = 1022;
constexpr int IDC_CARGA_FX = 1023;
constexpr int IDC_CARGA_FY = 1024;
constexpr int IDC_CARGA_MZ = 1025;
constexpr int IDC_CARGA_NUMERO_GIRO = 1026;
constexpr int IDC_CARGA_SPIN_GIRO = 1008;
constexpr int IDC_CARGA_VALOR = 1028;
constexpr int IDC_CARGA_LIGADURA = 1031;
constexpr int IDC_CARGA_DIR_X = 1032;
constexpr int IDC_CARGA_DIR_Y = 1033;
constexpr int IDC_CARGA_DIR_GIRO = 1034;
constexpr int IDC_CARGA_GIRO_LIGADURA = 1278;
constexpr int IDC_CARGA_EJE_X_LOCAL = 1040;
constexpr int IDC_CARGA_EJE_Y_LOCAL = 1041;
constexpr int IDC_CARGA_EJE_X_GENERAL = 1042;
constexpr int IDC_CARGA_EJE_Y_GENERAL = 1043;
constexpr int IDC_CARGA_BARRA = 1045;
constexpr int IDC_CARGA_FUERZA = 1046;
constexpr int IDC_CARGA_DISTANCIA = 1047;
constexpr int IDC_CARGA_EN_CENTRO = 1048;
constexpr int IDC_CARGA_UNIFORME = 1049;
constexpr int IDC_CARGA_Q1 = 1050;
constexpr int IDC_CARGA_Q2 = 1051;
constexpr int IDC_CARGA_GRADIENTE_Y = 1053;
constexpr int IDC_CARGA_MEDIA = 1054;
constexpr int IDC_CARGA_GIRO1 = 1055;
constexpr int IDC_CARGA_X2 = 1056;
constexpr int IDC_CARGA_Y2 = 1057;
constexpr int IDC_CARGA_GIRO2 = 1058;
constexpr int IDC_CARGA_X1 = 1059;
constexpr int IDC_CARGA_Y1 = 1060;
constexpr int IDC_CARGA_MOMENTO = 1295;

// ---------------------------------------------------------------------------
// Combined deflections of a bar (278), extreme node displacements
// (282) and the design of new profiles (272)
constexpr int IDC_DC_BARRA = 1167;
constexpr int IDC_DC_COMBINACION = 1329;
constexpr int IDC_DC_LISTA = 1328;
constexpr int IDC_DC_BUSCAR_PESIMA = 1367;
constexpr int IDC_DC_PESIMA = 1363;
constexpr int IDC_DC_AXIAL = 1335;
constexpr int IDC_DC_LATERAL = 1336;
constexpr int IDC_DC_HORIZONTAL = 1365;
constexpr int IDC_DC_VERTICAL = 1366;
constexpr int IDC_DC_POSICION = 1286;
constexpr int IDC_MM_NUDO = 1373;
constexpr int IDC_MM_DIRECCION = 1374;
constexpr int IDC_MM_VALOR_MAX = 1375;
constexpr int IDC_MM_VALOR_MIN = 1376;
constexpr int IDC_MM_COMB_MAX = 1377;
constexpr int IDC_MM_COMB_MIN = 1378;
constexpr int IDC_MM_MODO_MAX = 1379;
constexpr int IDC_MM_MODO_MIN = 1381;
constexpr int IDC_MM_BUSCAR = 1380;
constexpr int IDC_DIM_TENSION = 1341;
constexpr int IDC_DIM_DEFORMACION = 1342;
constexpr int IDC_DIM_ESBELTEZ = 1343;
constexpr int IDC_DIM_RELACION = 1344;
constexpr int IDC_DIM_ESBELTEZ_MAXIMA = 1351;
constexpr int IDC_DIM_ANGULO = 1352;
constexpr int IDC_DIM_ACTUALIZAR = 1345;
constexpr int IDC_DIM_LISTA = 1339;
constexpr int IDC_DIM_MARCAR = 1154;
constexpr int IDC_DIM_DESMARCAR = 1254;
constexpr int IDC_DIM_MARCAR_TODAS = 1348;
constexpr int IDC_DIM_DESMARCAR_TODAS = 1349;
constexpr int IDC_DIM_PESO_ACTUAL = 1368;
constexpr int IDC_DIM_PESO_NUEVO = 1369;
constexpr int IDC_DIM_PESO_SELECCIONADO = 1370;
// Results group 2: envelopes (223, 225), the bar stiffness and fixed-end
// forces pages (210, 211), stresses (222), the stress points picture (248)
// and combined stresses (277)
constexpr int IDC_ENV_ELEMENTO = 1084;
constexpr int IDC_ENV_COMPONENTE = 1249;
constexpr int IDC_ENV_PUNTOS = 1270;
constexpr int IDC_ENV_HIPOTESIS = 1255;
constexpr int IDC_ENV_LISTA = 1250;
constexpr int IDC_HEE_ANADIR = 1154;
constexpr int IDC_HEE_ELIMINAR = 1254;
constexpr int IDC_HEE_LISTA = 1252;
constexpr int IDC_RF_BARRA = 1167;
constexpr int IDC_RF_HIPOTESIS = 132;
constexpr int IDC_RF_EJES_LOCALES = 1178;
constexpr int IDC_RF_EJES_GENERALES = 1179;
constexpr int IDC_RF_CARGA = 1071;
constexpr int IDC_RF_CELDA0 = 1180;       // stiffness cell (i, j): 1180 + 6i + j
constexpr int IDC_RF_CABECERA0 = 1216;    // headers / row labels 0..5: 1216 .. 1221
constexpr int IDC_RF_TOTAL0 = 1222;       // totals of the case, rows 0..5
constexpr int IDC_RF_VALOR0 = 1228;       // forces of the chosen load, rows 0..5
constexpr int IDC_TEN_HIPOTESIS = 1020;
constexpr int IDC_TEN_BARRA = 1084;
constexpr int IDC_TEN_LISTA = 1245;
constexpr int IDC_TEN_PERFIL = 1246;
constexpr int IDC_TEN_ESBELTEZ = 1247;
constexpr int IDC_TEN_RESISTENCIA = 1248;
constexpr int IDC_TEN_MATERIAL = 1249;
constexpr int IDC_TEN_X = 1286;
constexpr int IDC_TEN_SIGMA = 1287;
constexpr int IDC_TEN_TAU = 1288;
constexpr int IDC_TEN_PUNTO = 1289;
constexpr int IDC_TEN_VON_MISES = 1290;
constexpr int IDC_TEN_VER_PUNTOS = 1291;
constexpr int IDC_PT_DESCRIPCION = 1090;
constexpr int IDC_PT_MARCO = 1292;
constexpr int IDC_TC_BARRA = 1167;
constexpr int IDC_TC_LISTA = 1328;
constexpr int IDC_TC_COMBINACION = 1329;
constexpr int IDC_TC_GUARDAR = 1333;
constexpr int IDC_TC_PESIMA = 1363;
constexpr int IDC_TC_BUSCAR = 1366;
// Controls of the load-case group dialogs (Grupos de hipótesis de carga,
// Añadir grupo de hipótesis, Añadir hipótesis a un grupo)
constexpr int IDC_GRUPOS_ARBOL = 1317;
constexpr int IDC_GRUPOS_CREAR = 1318;
constexpr int IDC_GRUPOS_ELIMINAR_HIPOTESIS = 1322;
constexpr int IDC_GRUPOS_ANADIR_HIPOTESIS = 1323;
constexpr int IDC_GRUPOS_BORRAR = 1324;
constexpr int IDC_GRUPOS_MODIFICAR = 1331;
constexpr int IDC_GRUPO_NOMBRE = 1319;
constexpr int IDC_GRUPO_COEF_DESFAVORABLE = 1320;
constexpr int IDC_GRUPO_COEF_FAVORABLE = 1321;
constexpr int IDC_GRUPO_ACTIVO = 1334;
constexpr int IDC_GRUPO_NOMBRE_GRUPO = 1325;
constexpr int IDC_GRUPO_HIPOTESIS = 1326;
// Result dialogs of elements and nodes, global buckling factor, strain energy
// and the list of combinations (templates 170, 175, 176, 178, 199, 247, 270).
constexpr int IDC_RES_HIPOTESIS = 1020;       // load case of every result dialog
constexpr int IDC_RES_ELEMENTO = 1084;        // element of the element and energy dialogs
constexpr int IDC_RES_PUNTOS = 1270;          // station set of the element dialogs
constexpr int IDC_ESFU_LISTA = 1244;
constexpr int IDC_ESFU_AXIL_MAX = 1089;
constexpr int IDC_ESFU_AXIL_MIN = 1085;
constexpr int IDC_ESFU_CORTANTE_MAX = 1091;
constexpr int IDC_ESFU_CORTANTE_MIN = 1092;
constexpr int IDC_ESFU_MOMENTO_MAX = 1087;
constexpr int IDC_ESFU_MOMENTO_MIN = 1088;
constexpr int IDC_DEFOR_ELEM_LISTA = 1070;
constexpr int IDC_DEFOR_ELEM_AXIAL = 1149;
constexpr int IDC_DEFOR_ELEM_LATERAL = 1150;
constexpr int IDC_DEFOR_ELEM_GIRO = 1151;
constexpr int IDC_RES_NUDO = 1097;
constexpr int IDC_RES_NUDO_X = 1092;          // displacement or reaction force X
constexpr int IDC_RES_NUDO_Y = 1093;
constexpr int IDC_RES_NUDO_GIRO = 1094;       // rotation or moment Z
constexpr int IDC_RES_NUDO_NUMERO_GIRO = 1096;
constexpr int IDC_RES_NUDO_SPIN_GIRO = 1098;
constexpr int IDC_CARGA_CRITICA = 1108;
constexpr int IDC_ENERGIA_ELEM_AXIL = 1283;
constexpr int IDC_ENERGIA_ELEM_CORTANTE = 1285;
constexpr int IDC_ENERGIA_ELEM_FLECTOR = 1284;
constexpr int IDC_ENERGIA_ELEM_TOTAL = 1286;
constexpr int IDC_ENERGIA_ESTR_AXIL = 1287;
constexpr int IDC_ENERGIA_ESTR_CORTANTE = 1289;
constexpr int IDC_ENERGIA_ESTR_FLECTOR = 1288;
constexpr int IDC_ENERGIA_ESTR_TOTAL = 1290;
constexpr int IDC_ENERGIA_UNIDADES = 1383;
constexpr int IDC_VERCOMB_NUMERO = 1338;
constexpr int IDC_VERCOMB_COMBINACION = 1329;
constexpr int IDC_VERCOMB_LISTA = 1252;

// ---------------------------------------------------------------------------
// Space forms of the combined deflections of a bar ("Deformaciones combinadas")
constexpr int IDC_DC_LOCAL_Z = 1228;           // combined deflection along local z
constexpr int IDC_DC_GENERAL_Z = 1229;         // its global Z component
constexpr int IDC_DC_DIRECCION = 1230;         // "Y local" or "Z local": the lateral direction shown
constexpr int IDC_DC_POSICION_ESPACIO = 1208;  // x along the bar of the deflection point
// Loads: the space-frame forms of the load creation dialogs (three force and
// three moment components with a rotation number for each axis, six kinds of
// imposed displacement, six load directions, a second thermal gradient,
// twelve end values) and the prestress moment of a spring about any axis.
constexpr int IDD_CREAR_MOMENTO_MUELLE = 240;
constexpr int IDC_CARGA_FZ = 1027;
constexpr int IDC_CARGA_MX = 1028;
constexpr int IDC_CARGA_MY = 1029;
constexpr int IDC_CARGA_NUMERO_GIRO_X = 1026;
constexpr int IDC_CARGA_NUMERO_GIRO_Y = 1030;
constexpr int IDC_CARGA_NUMERO_GIRO_Z = 1031;
constexpr int IDC_CARGA_SPIN_GIRO_X = 1008;
constexpr int IDC_CARGA_SPIN_GIRO_Y = 1011;
constexpr int IDC_CARGA_SPIN_GIRO_Z = 1208;
constexpr int IDC_CARGA_DIR_Z = 1035;
constexpr int IDC_CARGA_DIR_GIRO_X = 1037;
constexpr int IDC_CARGA_DIR_GIRO_Y = 1036;
constexpr int IDC_CARGA_DIR_GIRO_Z = 1034;
constexpr int IDC_CARGA_ORDEN_GIRO_X = 1026;   // the support's orders, shown only
constexpr int IDC_CARGA_ORDEN_GIRO_Y = 1030;
constexpr int IDC_CARGA_ORDEN_GIRO_Z = 1038;
constexpr int IDC_CARGA_EJE_Z_LOCAL = 1044;
constexpr int IDC_CARGA_EJE_Z_GENERAL = 1052;
constexpr int IDC_CARGA_GRADIENTE_Z = 1055;
constexpr int IDC_CARGA_X1_ESPACIO = 1173;
constexpr int IDC_CARGA_Y1_ESPACIO = 1174;
constexpr int IDC_CARGA_Z1 = 1059;
constexpr int IDC_CARGA_GIRO_X1 = 1172;
constexpr int IDC_CARGA_GIRO_Y1 = 1171;
constexpr int IDC_CARGA_GIRO_Z1 = 1055;
constexpr int IDC_CARGA_Z2 = 1170;
constexpr int IDC_CARGA_GIRO_X2 = 1062;
constexpr int IDC_CARGA_GIRO_Y2 = 1063;
constexpr int IDC_CARGA_GIRO_Z2 = 1058;
constexpr int IDC_CARGA_MOMENTO1 = 1204;
constexpr int IDC_CARGA_MOMENTO2 = 1205;
// Envelopes, stresses and combined stresses: the space-frame forms. Their
// template numbers are the space program's own (225 is the plane program's
// inclusion dialog, 247 its energy dialog).
constexpr int IDD_ENVOLVENTE_ESPACIO = 225;
constexpr int IDD_HIPOTESIS_EN_ENVOLVENTE_ESPACIO = 226;
constexpr int IDD_TENSIONES_ESPACIO = 234;
constexpr int IDD_PUNTOS_TENSIONES_ESPACIO = 247;
constexpr int IDC_ENV_PUNTOS_ESPACIO = 1203;
constexpr int IDC_TE_SIGMA = 1203;
constexpr int IDC_TE_TAU_Y = 1205;
constexpr int IDC_TE_TAU_Z = 1206;
constexpr int IDC_TE_VON_MISES = 1207;
constexpr int IDC_TE_X = 1208;
constexpr int IDC_TE_PUNTO = 1209;
constexpr int IDC_TE_VER_PUNTOS = 1210;
constexpr int IDC_TE_RESISTENCIA = 1200;
constexpr int IDC_TE_LISTA = 1198;
constexpr int IDC_TE_ESBELTEZ = 1199;
constexpr int IDC_TE_PERFIL = 1201;
constexpr int IDC_TE_MATERIAL = 1202;
// Space forms of the element and node result dialogs, and the picture of the
// positive senses of the internal forces.
constexpr int IDD_DEFOR_ELEM_ESPACIO = 216;
constexpr int IDD_SENTIDOS_ESFUERZOS = 255;
constexpr int IDC_ESFU_LISTA_ESPACIO = 1195;
constexpr int IDC_DEFOR_ELEM_LISTA_ESPACIO = 1196;
constexpr int IDC_RES_PUNTOS_ESPACIO = 1203;     // station set of the space element dialogs
constexpr int IDC_VER_SENTIDOS = 1223;
constexpr int IDC_SENTIDOS_MARCO = 1222;         // where the picture goes
// Extremes of the six internal forces.
constexpr int IDC_ESFU3_AXIL_MAX = 1089;
constexpr int IDC_ESFU3_AXIL_MIN = 1085;
constexpr int IDC_ESFU3_CORTANTE_Y_MAX = 1091;
constexpr int IDC_ESFU3_CORTANTE_Y_MIN = 1098;
constexpr int IDC_ESFU3_CORTANTE_Z_MAX = 1095;
constexpr int IDC_ESFU3_CORTANTE_Z_MIN = 1101;
constexpr int IDC_ESFU3_MOMENTO_X_MAX = 1094;
constexpr int IDC_ESFU3_MOMENTO_X_MIN = 1100;
constexpr int IDC_ESFU3_MOMENTO_Y_MAX = 1087;
constexpr int IDC_ESFU3_MOMENTO_Y_MIN = 1096;
constexpr int IDC_ESFU3_MOMENTO_Z_MAX = 1093;
constexpr int IDC_ESFU3_MOMENTO_Z_MIN = 1099;
// Largest deflections: axial, lateral Y and Z, rotations X, Y and Z.
constexpr int IDC_DEFOR3_AXIAL = 1089;
constexpr int IDC_DEFOR3_LATERAL_Y = 1091;
constexpr int IDC_DEFOR3_LATERAL_Z = 1095;
constexpr int IDC_DEFOR3_GIRO_X = 1094;
constexpr int IDC_DEFOR3_GIRO_Y = 1087;
constexpr int IDC_DEFOR3_GIRO_Z = 1093;
// Node results: translations (forces) X, Y, Z, rotations (moments) X, Y, Z,
// and the order number with its spin of each rotation kind.
constexpr int IDC_RES_NUDO3_X = 1092;
constexpr int IDC_RES_NUDO3_Y = 1093;
constexpr int IDC_RES_NUDO3_Z = 1095;
constexpr int IDC_RES_NUDO3_GIRO_X = 1100;
constexpr int IDC_RES_NUDO3_GIRO_Y = 1099;
constexpr int IDC_RES_NUDO3_GIRO_Z = 1094;
constexpr int IDC_RES_NUDO3_NUMERO_X = 1167;
constexpr int IDC_RES_NUDO3_SPIN_X = 1168;
constexpr int IDC_RES_NUDO3_NUMERO_Y = 1101;
constexpr int IDC_RES_NUDO3_SPIN_Y = 1102;
constexpr int IDC_RES_NUDO3_NUMERO_Z = 1103;
constexpr int IDC_RES_NUDO3_SPIN_Z = 1104;
// Space-frame bar pages, profile page, special-profile sheet, profile
// properties and material forms (dremix's templates 210, 211, 222, 224, 238,
// 239; 221 and 245 keep their numbers with other controls).
constexpr int IDD_MATERIAL_ESPACIO = 210;
constexpr int IDD_PERFIL_ESPACIO = 211;
constexpr int IDD_CREAR_BARRA_ESPACIO = 222;
constexpr int IDD_EDITAR_BARRA_ESPACIO = 224;
constexpr int IDD_CREAR_PERFIL_GENERAL = 238;
constexpr int IDD_PUNTOS_TENSIONES_PERFIL = 239;
constexpr int IDC_B3_GIRO_X1 = 1146;          // rotation numbers of each end about X, Y, Z
constexpr int IDC_B3_GIRO_X2 = 1147;
constexpr int IDC_B3_GIRO_Y1 = 1148;
constexpr int IDC_B3_GIRO_Z1 = 1149;
constexpr int IDC_B3_GIRO_Y2 = 1150;
constexpr int IDC_B3_GIRO_Z2 = 1151;
constexpr int IDC_B3_POR_ANGULO = 1152;       // local axes by an angle about the bar axis
constexpr int IDC_B3_POR_PUNTO = 1153;        // local axes by an auxiliary point
constexpr int IDC_B3_PUNTO_X = 1154;
constexpr int IDC_B3_PUNTO_Y = 1155;
constexpr int IDC_B3_PUNTO_Z = 1156;
constexpr int IDC_B3_ANGULO = 1157;
constexpr int IDC_B3_NUMERO = 1192;
constexpr int IDC_PG_AREA = 1015;             // special-profile sheet, "General"
constexpr int IDC_PG_NOMBRE = 1016;
constexpr int IDC_PG_INERCIA_Y = 1001;
constexpr int IDC_PG_INERCIA_Z = 1002;
constexpr int IDC_PG_AREA_CORTANTE_Y = 1140;
constexpr int IDC_PG_AREA_CORTANTE_Z = 1142;
constexpr int IDC_PG_MODULO_TORSION = 1145;
constexpr int IDC_PG_TIPO_PANDEO = 1203;
constexpr int IDC_PG_UNIDADES = 1220;
constexpr int IDC_PG_NOTA = 1090;
constexpr int IDC_PT_Y = 1271;                // special-profile sheet, "Tensiones"
constexpr int IDC_PT_Z = 1274;
constexpr int IDC_PT_ANCHO_Y = 1276;
constexpr int IDC_PT_ANCHO_Z = 1272;
constexpr int IDC_PT_ESTAT_Y = 1277;
constexpr int IDC_PT_ESTAT_Z = 1273;
constexpr int IDC_PT_PUNTOS = 1275;
constexpr int IDC_PT_ANADIR = 1257;
constexpr int IDC_PT_BORRAR = 1258;
constexpr int IDC_PS3_INERCIA_TORSION = 1145;  // space form of "Propiedades de perfil"
constexpr int IDC_PS3_INERCIA_Y = 1001;
constexpr int IDC_PS3_INERCIA_Z = 1002;
constexpr int IDC_PS3_AREA_CORTANTE_Y = 1140;
constexpr int IDC_PS3_AREA_CORTANTE_Z = 1142;
constexpr int IDC_PS3_TIPO_PANDEO = 1218;
constexpr int IDC_PS3_UNIDADES = 1220;
constexpr int IDC_MAT3_PESO_ESPECIFICO = 1207;  // space form of the material dialog
constexpr int IDC_MAT3_LIMITE_ELASTICO = 1243;
constexpr int IDC_MAT3_COEF_SEGURIDAD = 1231;
constexpr int IDC_MAT3_UNIDADES = 1219;

// ---------------------------------------------------------------------------
// Nodes, supports, springs and repetition: the space program's forms (dremix).
// Its templates of the elastic support and of the spring edit have numbers of
// their own; the other forms keep the plane templates' numbers.
constexpr int IDD_CREAR_APOYO_ELASTICO_ESPACIO = 217;
constexpr int IDD_EDITAR_RESORTES_GIRO = 218;
constexpr int IDC_NUDO_Z = 1003;
constexpr int IDC_REPETIR_Z = 1310;              // "Repetir un nudo" (1310 lists the bars in "Repetir una barra")
constexpr int IDC_REPETIR_Z1 = 1316;
constexpr int IDC_REPETIR_Z2 = 1317;
// Support conditions: displacement Z and the rotations about X and Y (the
// rotation Z keeps the plane group 1026, 1023, 1024, 1025).
constexpr int IDC_LIGADURA_Z_LIBRE = 1022;
constexpr int IDC_LIGADURA_Z_FIJO = 1027;
constexpr int IDC_LIGADURA_Z_RIGIDEZ = 1028;
constexpr int IDC_LIGADURA_RIGIDEZ_Z = 1029;
constexpr int IDC_LIGADURA_GX_LIBRE = 1030;
constexpr int IDC_LIGADURA_GX_FIJO = 1031;
constexpr int IDC_LIGADURA_GX_RIGIDEZ = 1032;
constexpr int IDC_LIGADURA_RIGIDEZ_GX = 1033;
constexpr int IDC_LIGADURA_GY_LIBRE = 1034;
constexpr int IDC_LIGADURA_GY_FIJO = 1035;
constexpr int IDC_LIGADURA_GY_RIGIDEZ = 1036;
constexpr int IDC_LIGADURA_RIGIDEZ_GY = 1037;
// The order of the rotation acted on, about X, Y and Z, with its spin (the
// two support dialogs number the spins about Y and Z differently).
constexpr int IDC_LIGADURA_NUMERO_GX = 1167;
constexpr int IDC_LIGADURA_NUMERO_GY = 1101;
constexpr int IDC_LIGADURA_NUMERO_GZ = 1103;
constexpr int IDC_LIGADURA_SPIN_GX = 1008;
constexpr int IDC_LIGADURA_SPIN_GY = 1011;
constexpr int IDC_LIGADURA_SPIN_GZ = 1208;
constexpr int IDC_APOYO_ELASTICO_SPIN_GY = 1009;
constexpr int IDC_APOYO_ELASTICO_SPIN_GZ = 1010;
// Rotational springs about X, Y or Z.
constexpr int IDC_MUELLE_NUDO_ESPACIO = 1097;
constexpr int IDC_MUELLE_GIRO_X = 1183;
constexpr int IDC_MUELLE_GIRO_Y = 1184;
constexpr int IDC_MUELLE_GIRO_Z = 1185;
constexpr int IDC_MUELLE_RIGIDEZ_ESPACIO = 1186;
constexpr int IDC_MUELLE_NUMERO_ESPACIO = 1187;
constexpr int IDC_RESORTE_DIRECCION = 1217;
