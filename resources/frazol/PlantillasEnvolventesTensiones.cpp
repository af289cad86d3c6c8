/*
 * Builds the result dialogs: force envelopes and the cases they include, the bar stiffness and
 * fixed-end force pages, stresses in a bar and under a combination, and the stress-point view. The
 * page and stress builders start from an empty or short control list and append through small
 * helpers. CabeceraBarra serves the two bar pages, and CamposTension with LineasBarra serves both
 * stress dialogs. These last two read the template's Ancho, so the width must be set before they
 * run. PlantillasEnvolventesTensiones returns the seven templates in a fixed order.
 */
#include "resources/frazol/PlantillasEnvolventesTensiones.h"

#include "platform/core/Mensajes.h"
#include "resources/IdsDialogos.h"

namespace {

using T = TipoControl;
// The two flag sets give read-only fields centred for headings and right-aligned for numbers, as
// the pages below use them.
constexpr unsigned Lectura = EstiloSoloLectura | EstiloCentro;
constexpr unsigned LecturaDerecha = EstiloSoloLectura | EstiloDerecha;

PlantillaDialogo Envolvente()
{
    return {IDD_ENVOLVENTE, "Envolventes de esfuerzos", 352, 191, {
        {-1, T::Texto, "Elemento:", 7, 9, 40, 9},
        {IDC_ENV_ELEMENTO, T::Combo, "", 50, 7, 180, 120},
        {IDC_ENV_HIPOTESIS, T::Boton, "Hipótesis...", 270, 6, 75, 14},
        {-1, T::Texto, "Envolvente:", 7, 28, 50, 9},
        {IDC_ENV_COMPONENTE, T::Combo, "", 60, 26, 100, 80},
        {-1, T::Texto, "Puntos:", 180, 28, 40, 9},
        {IDC_ENV_PUNTOS, T::Combo, "", 222, 26, 80, 80},
        {IDC_ENV_LISTA, T::ListaInforme, "", 7, 46, 338, 138},
    }};
}

PlantillaDialogo HipotesisEnEnvolvente()
{
    // The buttons stack in one column at x 165 to the right of the list: Añadir and Eliminar at
    // the top, OK and Cancelar at the bottom.
    return {IDD_HIPOTESIS_EN_ENVOLVENTE, "Hipótesis en la envolvente", 227, 145, {
        {-1, T::Texto, "Hipótesis de carga incluidas en la envolvente", 7, 7, 213, 9},
        {IDC_HEE_LISTA, T::ListaInforme, "", 7, 19, 150, 119},
        {IDC_HEE_ANADIR, T::Boton, "Añadir", 165, 19, 55, 14},
        {IDC_HEE_ELIMINAR, T::Boton, "Eliminar", 165, 37, 55, 14},
        {IDOK, T::BotonDefecto, "OK", 165, 106, 55, 14},
        {IDCANCEL, T::Boton, "Cancelar", 165, 124, 55, 14},
    }};
}

// The element, the axes and their label: the top of both bar pages.
void CabeceraBarra(PlantillaDialogo& d, const char* texto)
{
    d.Controles.push_back({-1, T::Texto, "Barra", 7, 9, 30, 9});
    d.Controles.push_back({IDC_RF_BARRA, T::Combo, "", 40, 7, 160, 120});
    // This label is 20 high, against 9 for a one-line label, and it ends at x 157, before the
    // radios at 170.
    d.Controles.push_back({-1, T::Texto, texto, 7, 26, 150, 20});
    d.Controles.push_back({IDC_RF_EJES_LOCALES, T::Radio, "Ejes locales de la barra", 170, 24, 160, 10, EstiloGrupo});
    d.Controles.push_back({IDC_RF_EJES_GENERALES, T::Radio, "Ejes generales de la estructura", 170, 36, 160, 10});
}

PlantillaDialogo PaginaRigidez()
{
    PlantillaDialogo d{IDD_RIGIDEZ_ELEMENTOS, "Rigidez", 340, 198, {}};
    CabeceraBarra(d, "Matriz de rigidez de la barra");
    // The column headings sit at x = 14 + 53j: 14, 67, 120, 173, 226 and 279. The last one ends at
    // 329, inside the group's right edge at 333.
    for (int j = 0; j < 6; ++j)
        d.Controles.push_back({IDC_RF_CABECERA0 + j, T::Edicion, "", 14 + 53 * j, 56, 50, 12, Lectura});
    d.Controles.push_back({-1, T::Grupo, "", 7, 70, 326, 120});
    // Cell ids run row by row from IDC_RF_CELDA0, so row 2, column 3 is IDC_RF_CELDA0 + 15, and
    // the 36 ids up to IDC_RF_CELDA0 + 35 must not clash with any other control here. The sixth
    // row, at y 165, ends at 177, inside the group's bottom at 190.
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            d.Controles.push_back(
                {IDC_RF_CELDA0 + 6 * i + j, T::Edicion, "", 14 + 53 * j, 80 + 17 * i, 50, 12, LecturaDerecha});
    return d;
}

PlantillaDialogo PaginaFuerzas()
{
    PlantillaDialogo d{IDD_FUERZAS_ELEMENTOS, "Fuerzas", 340, 215, {}};
    CabeceraBarra(d, "Fuerzas de empotramiento perfecto debidas a las cargas aplicadas");
    d.Controles.push_back({-1, T::Texto, "Hipótesis", 7, 55, 40, 9});
    d.Controles.push_back({IDC_RF_HIPOTESIS, T::Combo, "", 50, 53, 150, 120});
    d.Controles.push_back({-1, T::Grupo, "Carga", 7, 72, 160, 136});
    d.Controles.push_back({IDC_RF_CARGA, T::Combo, "", 14, 84, 146, 120});
    d.Controles.push_back({-1, T::Grupo, "Totales para la hipótesis", 175, 72, 158, 136});
    // Each of the six rows holds a heading, the chosen load's value and the case total, and
    // IDC_RF_CABECERA0 + i serves here as row headings. The last row, at 189, ends at 201, inside
    // both groups, whose bottom is 208.
    for (int i = 0; i < 6; ++i) {
        d.Controles.push_back({IDC_RF_CABECERA0 + i, T::Edicion, "", 14, 104 + 17 * i, 60, 12, Lectura});
        d.Controles.push_back({IDC_RF_VALOR0 + i, T::Edicion, "", 80, 104 + 17 * i, 80, 12, LecturaDerecha});
        d.Controles.push_back({IDC_RF_TOTAL0 + i, T::Edicion, "", 185, 104 + 17 * i, 140, 12, LecturaDerecha});
    }
    return d;
}

// The stress fields both stress dialogs share, from height y down.
void CamposTension(PlantillaDialogo& d, int y, const char* grupo, const char* traccion, const char* abscisa)
{
    d.Controles.push_back({-1, T::Grupo, grupo, 7, y, d.Ancho - 14, 70});
    // Stresses in kg/m2 or N/m2 run to eight digits and two decimals.
    d.Controles.push_back({-1, T::Texto, traccion, 14, y + 14, 34, 9});
    d.Controles.push_back({IDC_TEN_SIGMA, T::Edicion, "", 48, y + 12, 58, 12, Lectura});
    d.Controles.push_back({-1, T::Texto, "Cortante", 110, y + 14, 32, 9});
    d.Controles.push_back({IDC_TEN_TAU, T::Edicion, "", 142, y + 12, 58, 12, Lectura});
    d.Controles.push_back({-1, T::Texto, "Von Mises", 204, y + 14, 38, 9});
    d.Controles.push_back({IDC_TEN_VON_MISES, T::Edicion, "", 244, y + 12, 58, 12, Lectura});
    d.Controles.push_back({-1, T::Texto, abscisa, 14, y + 32, 150, 9});
    d.Controles.push_back({IDC_TEN_X, T::Edicion, "", 166, y + 30, 40, 12, Lectura});
    d.Controles.push_back({-1, T::Texto, "Punto nº", 212, y + 32, 36, 9});
    d.Controles.push_back({IDC_TEN_PUNTO, T::Edicion, "", 250, y + 30, 20, 12, Lectura});
    d.Controles.push_back({IDC_TEN_VER_PUNTOS, T::Boton, "Ver..", 274, y + 29, 36, 14});
    // The resistance line spans from 14 to Ancho - 14, inside the group's edges.
    d.Controles.push_back({IDC_TEN_RESISTENCIA, T::Edicion, "", 14, y + 50, d.Ancho - 28, 12, EstiloSoloLectura});
}

// The slenderness, profile and material lines from height y down.
void LineasBarra(PlantillaDialogo& d, int y)
{
    d.Controles.push_back({IDC_TEN_ESBELTEZ, T::Edicion, "", 7, y, d.Ancho - 14, 12, EstiloSoloLectura});
    d.Controles.push_back({IDC_TEN_PERFIL, T::Edicion, "", 7, y + 16, d.Ancho - 14, 12, EstiloSoloLectura});
    d.Controles.push_back({IDC_TEN_MATERIAL, T::Edicion, "", 7, y + 32, d.Ancho - 14, 12, EstiloSoloLectura});
}

PlantillaDialogo Tensiones()
{
    PlantillaDialogo d{IDD_TENSIONES, "Tensiones en las barras", 314, 254, {
        {-1, T::Texto, "Barra", 7, 9, 30, 9},
        {IDC_TEN_BARRA, T::Combo, "", 40, 7, 120, 120},
        {-1, T::Texto, "Hipótesis", 170, 9, 40, 9},
        {IDC_TEN_HIPOTESIS, T::Combo, "", 212, 7, 95, 120},
    }};
    CamposTension(d, 26, "Tensión de comparación máxima en la barra", "Tracción",
                  "Tensión máxima situada en X local :");
    d.Controles.push_back({-1, T::Texto, "Tensión de comparación en el punto pésimo en las otras hipótesis de carga",
                           7, 100, 300, 9});
    d.Controles.push_back({IDC_TEN_LISTA, T::ListaInforme, "", 7, 111, 300, 84});
    LineasBarra(d, 200);
    return d;
}

PlantillaDialogo PuntosTensiones()
{
    // The frame is an empty label with EstiloBorde, 100 by 100, placed under the read-only
    // description.
    return {IDD_PUNTOS_TENSIONES, "Puntos de cálculo de tensiones", 155, 161, {
        {IDC_PT_DESCRIPCION, T::Edicion, "", 7, 7, 141, 24, EstiloSoloLectura | EstiloMultilinea},
        {IDC_PT_MARCO, T::Texto, "", 27, 36, 100, 100, EstiloBorde},
    }};
}

PlantillaDialogo TensionesCombinadas()
{
    PlantillaDialogo d{IDD_TENSIONES_COMBINADAS, "Tensiones combinadas en las barras", 335, 289, {
        {-1, T::Texto, "Barra:", 7, 9, 30, 9},
        {IDC_TC_BARRA, T::Combo, "", 40, 7, 130, 120},
        {-1, T::Texto, "Combinación:", 7, 27, 55, 9},
        {IDC_TC_COMBINACION, T::Combo, "", 64, 25, 150, 120},
        {IDC_TC_BUSCAR, T::Boton, "Buscar pésima", 222, 24, 65, 14},
        {IDC_TC_PESIMA, T::Edicion, "", 7, 43, 321, 12, EstiloSoloLectura},
    }};
    CamposTension(d, 60,
                  "Tensión de comparación máxima (mayorada) en la barra para la combinación de hipótesis",
                  "Axial", "Sección pésima situada en X local :");
    d.Controles.push_back({-1, T::Texto,
                           "Tensión de comparación producida por las distintas hipótesis que forman la combinación",
                           7, 134, 321, 9});
    d.Controles.push_back({IDC_TC_LISTA, T::ListaInforme, "", 7, 145, 321, 84});
    LineasBarra(d, 234);
    // This button is appended after the stress lines but placed at the top right, 278 to 328, on
    // the bar's row and above Buscar pésima.
    d.Controles.push_back({IDC_TC_GUARDAR, T::Boton, "Guardar...", 278, 6, 50, 14});
    return d;
}

}  // namespace

std::vector<PlantillaDialogo> PlantillasEnvolventesTensiones()
{
    return {Envolvente(), HipotesisEnEnvolvente(), PaginaRigidez(), PaginaFuerzas(),
            Tensiones(), PuntosTensiones(), TensionesCombinadas()};
}
