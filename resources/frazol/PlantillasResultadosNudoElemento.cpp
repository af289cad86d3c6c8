/*
 * Builds the templates of the per-load-case results dialogs: element forces and deflections, node
 * deflections and reactions, the global stability factor, the strain energy and the list of
 * combinations. Shared layout is factored out. CasoYElemento gives the two element dialogs their
 * top row, sized to each dialog's width. ResultadoNudo builds both node dialogs from one layout,
 * with the size and labels passed in. PlantillasResultadosNudoElemento collects the seven
 * templates in a fixed order.
 */
#include "resources/frazol/PlantillasResultadosNudoElemento.h"

#include "platform/core/Mensajes.h"
#include "resources/frazol/Ids.h"

namespace {

using T = TipoControl;

// The style of every computed value in these dialogs: read-only and centred.
constexpr unsigned Valor = EstiloSoloLectura | EstiloCentro;

// Turns a base name into a resource path: "sentido_axil" gives ":/frazol/iconos/sentido_axil.svg".
std::string Icono(const char* nombre)
{
    return std::string(":/frazol/iconos/") + nombre + ".svg";
}

// The load case and the element at the top of the element dialogs.
std::vector<ControlPlantilla> CasoYElemento(int ancho)
{
    // The element combo starts at 199 and is ancho - 206 wide, so it ends 7 units from the right
    // edge, matching the 7-unit left margin. For ancho 313 it is 107 wide and ends at 306, where
    // EsfuElem's report list also ends (7 + 299). ancho must be above 206 for the width to be
    // positive.
    return {
        {-1, T::Texto, "Hipótesis", 7, 8, 36, 9},
        {IDC_RES_HIPOTESIS, T::Combo, "", 45, 6, 110, 100},
        {-1, T::Texto, "Elemento", 163, 8, 34, 9},
        {IDC_RES_ELEMENTO, T::Combo, "", 199, 6, ancho - 206, 100},
    };
}

PlantillaDialogo EsfuElem()
{
    // The template starts from the shared top row, and the loop appends the rest, so the case and
    // element combos come first in the control list.
    PlantillaDialogo d{IDD_ESFU_ELEM, "Esfuerzos en los elementos", 313, 214, CasoYElemento(313)};
    // Each control is copied out of the temporary vector and then moved into the template, which
    // avoids copying its text a second time.
    for (ControlPlantilla c : std::vector<ControlPlantilla>{
             {-1, T::Texto, "Esfuerzos en el sistema local del elemento", 7, 26, 200, 9},
             {-1, T::Texto, "Puntos", 218, 26, 28, 9},
             {IDC_RES_PUNTOS, T::Combo, "", 248, 24, 58, 100},
             {IDC_ESFU_LISTA, T::ListaInforme, "", 7, 40, 299, 98},
             {-1, T::Grupo, "Valores extremos", 7, 142, 196, 66},
             {-1, T::Texto, "Axial      Max:", 13, 157, 56, 9},
             {IDC_ESFU_AXIL_MAX, T::Edicion, "", 70, 155, 54, 12, Valor},
             {-1, T::Texto, "Min:", 129, 157, 16, 9},
             {IDC_ESFU_AXIL_MIN, T::Edicion, "", 145, 155, 54, 12, Valor},
             {-1, T::Texto, "Cortante Max:", 13, 174, 56, 9},
             {IDC_ESFU_CORTANTE_MAX, T::Edicion, "", 70, 172, 54, 12, Valor},
             {-1, T::Texto, "Min:", 129, 174, 16, 9},
             {IDC_ESFU_CORTANTE_MIN, T::Edicion, "", 145, 172, 54, 12, Valor},
             {-1, T::Texto, "Momento Max:", 13, 191, 56, 9},
             {IDC_ESFU_MOMENTO_MAX, T::Edicion, "", 70, 189, 54, 12, Valor},
             {-1, T::Texto, "Min:", 129, 191, 16, 9},
             {IDC_ESFU_MOMENTO_MIN, T::Edicion, "", 145, 189, 54, 12, Valor},
             {-1, T::Grupo, "Sentidos", 209, 142, 97, 66},
             {196, T::Imagen, Icono("sentido_axil"), 214, 156, 28, 46},
             {197, T::Imagen, Icono("sentido_cortante"), 244, 156, 28, 46},
             {198, T::Imagen, Icono("sentido_flector"), 274, 156, 28, 46},
         })
        d.Controles.push_back(std::move(c));
    return d;
}

// For ancho 295 the element combo is 89 wide and ends at 288, the same right edge as the report
// list (7 + 281).
PlantillaDialogo DeforElem()
{
    PlantillaDialogo d{IDD_DEFOR_ELEM, "Deformaciones de los elementos", 295, 215, CasoYElemento(295)};
    for (ControlPlantilla c : std::vector<ControlPlantilla>{
             {-1, T::Texto, "Deformaciones en el sistema local del elemento", 7, 26, 200, 9},
             {-1, T::Texto, "Puntos", 200, 26, 28, 9},
             {IDC_RES_PUNTOS, T::Combo, "", 230, 24, 58, 100},
             {IDC_DEFOR_ELEM_LISTA, T::ListaInforme, "", 7, 40, 281, 116},
             {-1, T::Grupo, "Valores máximos (absolutos)", 7, 160, 281, 48},
             {-1, T::Texto, "Axial X", 14, 174, 80, 9},
             {IDC_DEFOR_ELEM_AXIAL, T::Edicion, "", 14, 186, 80, 12, Valor},
             {-1, T::Texto, "Lateral Y", 107, 174, 80, 9},
             {IDC_DEFOR_ELEM_LATERAL, T::Edicion, "", 107, 186, 80, 12, Valor},
             {-1, T::Texto, "Giro Z", 200, 174, 80, 9},
             {IDC_DEFOR_ELEM_GIRO, T::Edicion, "", 200, 186, 80, 12, Valor},
         })
        d.Controles.push_back(std::move(c));
    return d;
}

// The node dialogs: case, node, and a group of three values with the
// rotation number and its spin.
PlantillaDialogo ResultadoNudo(int id, const char* titulo, int ancho, int alto, const char* nudo,
                               const char* grupo, const char* x, const char* y, const char* giro,
                               const char* numero)
{
    // Every width and height here follows from ancho and alto. The combos run from x 75 and are
    // ancho - 85 wide. The frame runs from (10, 52) to (ancho - 10, alto - 10). For the 189 x 151
    // deflection dialog, the combos end at 179 and the frame at (179, 141), below the last row,
    // which ends at 132. The node label is 18 high, so a longer label such as "Nudo (con
    // ligaduras)" can take two rows.
    return {id, titulo, ancho, alto, {
        {-1, T::Texto, "Hipótesis", 10, 12, 60, 9},
        {IDC_RES_HIPOTESIS, T::Combo, "", 75, 10, ancho - 85, 100, EstiloOrdenado},
        {-1, T::Texto, nudo, 10, 30, 64, 18},
        {IDC_RES_NUDO, T::Combo, "", 75, 28, ancho - 85, 100},
        {-1, T::Grupo, grupo, 10, 52, ancho - 20, alto - 62},
        {-1, T::Texto, x, 20, 68, 60, 9},
        {IDC_RES_NUDO_X, T::Edicion, "", 82, 66, 80, 12, Valor},
        {-1, T::Texto, y, 20, 86, 60, 9},
        {IDC_RES_NUDO_Y, T::Edicion, "", 82, 84, 80, 12, Valor},
        {-1, T::Texto, giro, 20, 104, 60, 9},
        {IDC_RES_NUDO_GIRO, T::Edicion, "", 82, 102, 80, 12, Valor},
        {-1, T::Texto, numero, 20, 122, 60, 9},
        {IDC_RES_NUDO_NUMERO_GIRO, T::Edicion, "", 82, 120, 30, 12, Valor | EstiloNumero},
        {IDC_RES_NUDO_SPIN_GIRO, T::Spin, "", 112, 120, 10, 12, EstiloBuddy},
    }};
}

PlantillaDialogo CargaPandeo()
{
    // The dialog's only button is IDOK, labelled as a close button. The explanation is split over
    // two 9-high labels. The factor is shown right-aligned rather than centred.
    return {IDD_CARGA_PANDEO, "Estabilidad global", 226, 122, {
        {-1, T::Texto, "Hipótesis de carga", 10, 10, 206, 9},
        {IDC_RES_HIPOTESIS, T::Combo, "", 10, 22, 206, 100, EstiloOrdenado},
        {-1, T::Texto, "Relación entre la carga de colapso por inestabilidad", 10, 44, 206, 9},
        {-1, T::Texto, "elástica global y las cargas reales aplicadas:", 10, 54, 206, 9},
        {IDC_CARGA_CRITICA, T::Edicion, "", 10, 70, 120, 12, EstiloSoloLectura | EstiloDerecha},
        {IDOK, T::BotonDefecto, "Cerrar", 88, 98, 50, 14},
    }};
}

PlantillaDialogo Energia()
{
    // The frames, the element combo and the units edit are listed first. The loop below adds the
    // four value columns to both frames.
    PlantillaDialogo d{IDD_ENERGIA, "Energía", 229, 198, {
        {-1, T::Texto, "Hipótesis", 10, 12, 40, 9},
        {IDC_RES_HIPOTESIS, T::Combo, "", 55, 10, 164, 100},
        {-1, T::Grupo, "Energía del elemento", 10, 30, 209, 76},
        {IDC_RES_ELEMENTO, T::Combo, "", 18, 42, 193, 100},
        {-1, T::Grupo, "Energía total de la estructura", 10, 110, 209, 58},
        {IDC_ENERGIA_UNIDADES, T::Edicion, "", 10, 176, 209, 12, EstiloSoloLectura},
    }};
    // Axial, shear, bending and total side by side in each group.
    const char* const etiquetas[] = {"Axial", "Cortante", "Flector", "Total"};
    const int elemento[] = {IDC_ENERGIA_ELEM_AXIL, IDC_ENERGIA_ELEM_CORTANTE, IDC_ENERGIA_ELEM_FLECTOR,
                            IDC_ENERGIA_ELEM_TOTAL};
    const int estructura[] = {IDC_ENERGIA_ESTR_AXIL, IDC_ENERGIA_ESTR_CORTANTE, IDC_ENERGIA_ESTR_FLECTOR,
                              IDC_ENERGIA_ESTR_TOTAL};
    // Columns start at x = 18 + 49k, that is 18, 67, 116 and 165, and are 46 wide. The last ends
    // at 211, the right edge of the element combo (18 + 193). The element row sits at y 64 and 76,
    // inside the first frame (30 to 106). The structure row sits at y 126 and 138, inside the
    // second frame (110 to 168).
    for (int k = 0; k < 4; ++k) {
        const int x = 18 + 49 * k;
        d.Controles.push_back({-1, T::Texto, etiquetas[k], x, 64, 46, 9});
        d.Controles.push_back({elemento[k], T::Edicion, "", x, 76, 46, 12, Valor});
        d.Controles.push_back({-1, T::Texto, etiquetas[k], x, 126, 46, 9});
        d.Controles.push_back({estructura[k], T::Edicion, "", x, 138, 46, 12, Valor});
    }
    return d;
}

PlantillaDialogo VerCombinaciones()
{
    // The count of combinations is read-only. A sorted combo picks one combination, and the report
    // list below holds its composition.
    return {IDD_VER_COMBINACIONES, "Combinaciones de hipótesis posibles", 292, 191, {
        {-1, T::Texto, "Número de combinaciones de hipótesis posibles", 10, 12, 200, 9},
        {IDC_VERCOMB_NUMERO, T::Edicion, "", 215, 10, 67, 12, Valor},
        {IDC_VERCOMB_COMBINACION, T::Combo, "", 10, 30, 200, 100, EstiloOrdenado},
        {-1, T::Texto, "Composición de esta combinación:", 10, 50, 272, 9},
        {IDC_VERCOMB_LISTA, T::ListaInforme, "", 10, 62, 272, 119},
    }};
}

}  // namespace

std::vector<PlantillaDialogo> PlantillasResultadosNudoElemento()
{
    // Two of the seven templates come from ResultadoNudo, with different sizes and labels: node
    // deflections and reactions.
    return {
        EsfuElem(),
        DeforElem(),
        ResultadoNudo(IDD_DEFOR_NUDO, "Deformaciones de los nudos", 189, 151, "Nudo", "Deformaciones",
                      "Desplaz. X:", "Desplaz. Y:", "Giro Z:", "Giro #"),
        ResultadoNudo(IDD_REAC_NUDO, "Reacciones", 194, 150, "Nudo (con ligaduras)", "Reacciones", "Fuerza X:",
                      "Fuerza Y:", "Momento Z:", "Giro nº"),
        CargaPandeo(),
        Energia(),
        VerCombinaciones(),
    };
}
