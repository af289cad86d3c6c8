/*
 * Builds, as data, the templates of three results dialogs: the combined deflection of one bar, the
 * extreme combined deflections of a node, and the design of new profiles for the bars. Each
 * template comes from its own function. DeformacionesMinMax is built in steps and calls Extremo
 * once per extreme, so its two boxes get the same layout. PlantillasResultadosCombinados returns
 * the three in that order.
 */
#include "resources/frazol/PlantillasResultadosCombinados.h"

#include "platform/core/Mensajes.h"
#include "resources/IdsDialogos.h"

namespace {

using T = TipoControl;
// Every computed output field in this file uses this style, read-only and centred. Inputs such as
// the L / ratio and the beam angle use EstiloCentro alone, so they stay editable.
constexpr unsigned Valor = EstiloSoloLectura | EstiloCentro;

// "Deformaciones combinadas": a bar and a combination, the pessimal
// deflection found and the cases that make it.
PlantillaDialogo DeformacionesCombinadas()
{
    // The 303-wide dialog keeps a 10-unit margin: the controls end at 293 (60 + 233 and 10 + 283),
    // and the frame spans 5 to 298. The pessimal combination found by the search button shows in a
    // read-only edit. The report list further down lists the cases of that combination.
    return {IDD_DEFORMACIONES_COMBINADAS, "Deformaciones combinadas", 303, 250, {
        {-1, T::Texto, "Barra:", 10, 10, 45, 9},
        {IDC_DC_BARRA, T::Combo, "", 60, 8, 233, 100},
        {-1, T::Texto, "Combinación:", 10, 28, 48, 9},
        {IDC_DC_COMBINACION, T::Combo, "", 60, 26, 150, 100},
        {IDC_DC_BUSCAR_PESIMA, T::Boton, "Buscar pésima", 218, 25, 75, 14},
        {IDC_DC_PESIMA, T::Edicion, "", 10, 44, 283, 12, EstiloSoloLectura},
        {-1, T::Grupo, "Deformación máxima (no mayorada) en la barra para la combinación de hipótesis", 5, 60, 293, 72},
        {-1, T::Texto, "Axial (X local)", 12, 76, 70, 9},
        {IDC_DC_AXIAL, T::Edicion, "", 84, 74, 60, 12, Valor},
        {-1, T::Texto, "Lateral (Y local)", 12, 92, 70, 9},
        {IDC_DC_LATERAL, T::Edicion, "", 84, 90, 60, 12, Valor},
        {-1, T::Texto, "Horizontal (X general)", 152, 76, 80, 9},
        {IDC_DC_HORIZONTAL, T::Edicion, "", 234, 74, 58, 12, Valor},
        {-1, T::Texto, "Vertical (Y general)", 152, 92, 80, 9},
        {IDC_DC_VERTICAL, T::Edicion, "", 234, 90, 58, 12, Valor},
        {-1, T::Texto, "Máxima deformación  situada en X local :", 12, 112, 150, 9},
        {IDC_DC_POSICION, T::Edicion, "", 164, 110, 60, 12, Valor},
        {-1, T::Texto, "Combinación de hipótesis que produce la máxima deformación lateral", 10, 138, 283, 9},
        {IDC_DC_LISTA, T::ListaInforme, "", 10, 149, 283, 76},
        {-1, T::Texto, "Deformaciones combinadas sin mayorar por los coeficientes de seguridad", 10, 232, 283, 9},
    }};
}

// One extreme of the node dialog: value, combination and mode.
void Extremo(PlantillaDialogo& d, const char* titulo, int x, int valor, int comb, int modo)
{
    // The frame spans y 46 to 108, and every child sits at an offset from x. The value edit covers
    // x + 60 to x + 115. The combination and mode edits split that same width between them: x + 60
    // to x + 85 and x + 88 to x + 115, all inside the 122-wide frame.
    d.Controles.push_back({-1, T::Grupo, titulo, x, 46, 122, 62});
    d.Controles.push_back({-1, T::Texto, "Deformación:", x + 7, 62, 50, 9});
    d.Controles.push_back({valor, T::Edicion, "", x + 60, 60, 55, 12, Valor});
    d.Controles.push_back({-1, T::Texto, "Combinación:", x + 7, 82, 50, 9});
    d.Controles.push_back({comb, T::Edicion, "", x + 60, 80, 25, 12, Valor});
    d.Controles.push_back({modo, T::Edicion, "", x + 88, 80, 27, 12, Valor});
}

// "Deformaciones máximas en los nudos".
PlantillaDialogo DeformacionesMinMax()
{
    PlantillaDialogo d{IDD_DEFORMACIONES_MIN_MAX, "Deformaciones máximas en los nudos", 261, 153, {
        {-1, T::Texto, "Nudo", 10, 10, 45, 9},
        {IDC_MM_NUDO, T::Combo, "", 60, 8, 191, 100},
        {-1, T::Texto, "Deformación", 10, 28, 48, 9},
        {IDC_MM_DIRECCION, T::Combo, "", 60, 26, 100, 100},
        {IDC_MM_BUSCAR, T::Boton, "Buscar máximo", 171, 25, 80, 14},
    }};
    // The two boxes start at 5 and 134 and are 122 wide, so they end at 127 and 256. That keeps a
    // 5-unit margin in the 261-wide dialog.
    Extremo(d, "Máximo valor absoluto", 5, IDC_MM_VALOR_MAX, IDC_MM_COMB_MAX, IDC_MM_MODO_MAX);
    Extremo(d, "Mínimo valor absoluto", 134, IDC_MM_VALOR_MIN, IDC_MM_COMB_MIN, IDC_MM_MODO_MIN);
    // The note is appended after both boxes. Its height of 18 leaves room for two rows of text,
    // where single labels are 9 high.
    d.Controles.push_back({-1, T::Texto, "Deformaciones combinadas sin mayorar por los coeficientes de seguridad",
                           10, 120, 241, 18});
    return d;
}

// "Dimensionar nuevos perfiles para las barras".
PlantillaDialogo Dimensionar()
{
    // The report list spans the full width, 5 to 558 of 563. The maximum slenderness is shown
    // read-only with Valor. The deflection ratio beside its check box and the beam angle can still
    // be edited.
    return {IDD_DIMENSIONAR, "Dimensionar nuevos perfiles para las barras", 563, 335, {
        {-1, T::Grupo, "Criterios de dimensionamiento", 5, 5, 330, 62},
        {IDC_DIM_TENSION, T::Casilla, "Tensión máxima de Von Mises inferior a la resistencia de cálculo", 12, 18,
         300, 10},
        {IDC_DIM_DEFORMACION, T::Casilla, "Deformación lateral máxima en vigas inferior a  L /", 12, 33, 210, 10},
        {IDC_DIM_RELACION, T::Edicion, "", 226, 32, 45, 12, EstiloCentro},
        {IDC_DIM_ESBELTEZ, T::Casilla, "Esbeltez máxima en piezas a compresión:", 12, 48, 210, 10},
        {IDC_DIM_ESBELTEZ_MAXIMA, T::Edicion, "", 226, 47, 45, 12, Valor},
        {-1, T::Grupo, "Opciones", 340, 5, 218, 32},
        {-1, T::Texto, "Ángulo límite para considerar vigas (grados):", 347, 19, 160, 9},
        {IDC_DIM_ANGULO, T::Edicion, "", 510, 17, 42, 12, EstiloCentro},
        {IDC_DIM_ACTUALIZAR, T::Boton, "Actualizar", 340, 47, 70, 14},
        {IDC_DIM_LISTA, T::ListaInforme, "", 5, 72, 553, 190},
        {-1, T::Grupo, "Elegir barras a modificar", 5, 268, 282, 40},
        {IDC_DIM_MARCAR, T::Boton, "Marcar barra", 12, 284, 66, 14},
        {IDC_DIM_DESMARCAR, T::Boton, "Desmarcar barra", 81, 284, 66, 14},
        {IDC_DIM_MARCAR_TODAS, T::Boton, "Marcar todas", 150, 284, 66, 14},
        {IDC_DIM_DESMARCAR_TODAS, T::Boton, "Desmarcar todas", 219, 284, 66, 14},
        {-1, T::Grupo, "Peso", 292, 268, 266, 40},
        {-1, T::Texto, "Perfiles actuales:", 298, 280, 80, 9},
        {IDC_DIM_PESO_ACTUAL, T::Edicion, "", 298, 291, 80, 12, Valor},
        {-1, T::Texto, "Seleccionados:", 385, 280, 80, 9},
        {IDC_DIM_PESO_SELECCIONADO, T::Edicion, "", 385, 291, 80, 12, Valor},
        {-1, T::Texto, "Perfiles nuevos:", 472, 280, 80, 9},
        {IDC_DIM_PESO_NUEVO, T::Edicion, "", 472, 291, 80, 12, Valor},
        {IDOK, T::BotonDefecto, "Modificar barras", 418, 315, 70, 14},
        {IDCANCEL, T::Boton, "Cancelar", 493, 315, 65, 14},
    }};
}

}  // namespace

std::vector<PlantillaDialogo> PlantillasResultadosCombinados()
{
    // The order is bar deflection, node extremes, profile design.
    return {DeformacionesCombinadas(), DeformacionesMinMax(), Dimensionar()};
}
