// The space program's element and node result dialogs: six internal forces
// with their extremes, six deflections, three translations and three
// rotation kinds with their order numbers, the picture of the positive
// senses and the critical load factor.
#include "resources/dremix/PlantillasDremix.h"

#include "platform/core/Mensajes.h"
#include "resources/Recursos.h"
#include "resources/dremix/Ids.h"

namespace {

using T = TipoControl;

// The style of the computed result fields: read-only and centred.
constexpr unsigned Valor = EstiloSoloLectura | EstiloCentro;

// The load case and the element at the top of the element dialogs.
void CasoYElemento(PlantillaDialogo& d)
{
    // The element combo's width comes from d.Ancho, so it always ends 7 short of the dialog's
    // right edge. With Ancho 387 the combo is 149 wide and ends at 231 + 149 = 380, the same edge
    // as the 7 + 373 report list. Because of this, d.Ancho must already be set, and calling this
    // on an empty template makes these four controls the first ones.
    for (ControlPlantilla c : std::vector<ControlPlantilla>{
             {-1, T::Texto, "Hipótesis", 7, 8, 36, 9},
             {IDC_RES_HIPOTESIS, T::Combo, "", 45, 6, 140, 100, EstiloOrdenado},
             {-1, T::Texto, "Elemento", 195, 8, 34, 9},
             {IDC_RES_ELEMENTO, T::Combo, "", 231, 6, d.Ancho - 238, 100},
         })
        d.Controles.push_back(std::move(c));
}

PlantillaDialogo EsfuElem()
{
    // The template is built with no controls, so the case and element row comes first and
    // everything else is appended after it.
    PlantillaDialogo d{IDD_ESFU_ELEM, "Esfuerzos en los elementos", 387, 257, {}};
    CasoYElemento(d);
    // Adds the heading, the points combo, the report list from y 40 to 158 and the extremes group
    // box from 162 to 234.
    for (ControlPlantilla c : std::vector<ControlPlantilla>{
             {-1, T::Texto, "Esfuerzos en el sistema local del elemento", 7, 26, 200, 9},
             {-1, T::Texto, "Nº de puntos", 255, 26, 48, 9},
             {IDC_RES_PUNTOS_ESPACIO, T::Combo, "", 305, 24, 75, 100},
             {IDC_ESFU_LISTA_ESPACIO, T::ListaInforme, "", 7, 40, 373, 118},
             {-1, T::Grupo, "Valores extremos", 7, 162, 373, 72},
         })
        d.Controles.push_back(std::move(c));
    // Forces on the left, moments on the right: a label, then the maximum
    // and the minimum under their column titles.
    struct Fila {
        const char* etiqueta;
        int maximo, minimo;
    };
    // bloques[0] holds the forces and bloques[1] the moments. Each row names its label and its
    // maximum and minimum ids.
    const Fila bloques[2][3] = {
        {{"Axial", IDC_ESFU3_AXIL_MAX, IDC_ESFU3_AXIL_MIN},
         {"Cortante Y", IDC_ESFU3_CORTANTE_Y_MAX, IDC_ESFU3_CORTANTE_Y_MIN},
         {"Cortante Z", IDC_ESFU3_CORTANTE_Z_MAX, IDC_ESFU3_CORTANTE_Z_MIN}},
        {{"Momento X", IDC_ESFU3_MOMENTO_X_MAX, IDC_ESFU3_MOMENTO_X_MIN},
         {"Momento Y", IDC_ESFU3_MOMENTO_Y_MAX, IDC_ESFU3_MOMENTO_Y_MIN},
         {"Momento Z", IDC_ESFU3_MOMENTO_Z_MAX, IDC_ESFU3_MOMENTO_Z_MIN}},
    };
    // Blocks start at x 14 and 196. The column titles at y 174 sit over the maximum column (x +
    // 46) and the minimum column (x + 110), and the rows fall at y 185, 200 and 215. The second
    // block's minimum edit ends at 196 + 110 + 60 = 366, inside the group's right edge at 380.
    for (int b = 0; b < 2; ++b) {
        const int x = 14 + 182 * b;
        d.Controles.push_back({-1, T::Texto, "Máximo", x + 46, 174, 60, 9, EstiloCentro});
        d.Controles.push_back({-1, T::Texto, "Mínimo", x + 110, 174, 60, 9, EstiloCentro});
        for (int f = 0; f < 3; ++f) {
            const int y = 185 + 15 * f;
            const Fila& fila = bloques[b][f];
            d.Controles.push_back({-1, T::Texto, fila.etiqueta, x, y + 2, 44, 9});
            d.Controles.push_back({fila.maximo, T::Edicion, "", x + 46, y, 60, 12, Valor});
            d.Controles.push_back({fila.minimo, T::Edicion, "", x + 110, y, 60, 12, Valor});
        }
    }
    // The button sits below the group box, which ends at 234, and its right edge (310 + 70)
    // matches the list's 380.
    d.Controles.push_back({IDC_VER_SENTIDOS, T::Boton, "Ver sentidos", 310, 238, 70, 14});
    return d;
}

PlantillaDialogo DeforElem()
{
    PlantillaDialogo d{IDD_DEFOR_ELEM_ESPACIO, "Deformaciones en los elementos", 387, 232, {}};
    CasoYElemento(d);
    for (ControlPlantilla c : std::vector<ControlPlantilla>{
             {-1, T::Texto, "Deformaciones en el sistema local del elemento", 7, 26, 200, 9},
             {-1, T::Texto, "Puntos", 275, 26, 28, 9},
             {IDC_RES_PUNTOS_ESPACIO, T::Combo, "", 305, 24, 75, 100},
             {IDC_DEFOR_ELEM_LISTA_ESPACIO, T::ListaInforme, "", 7, 40, 373, 124},
             {-1, T::Grupo, "Valores máximos", 7, 168, 373, 57},
         })
        d.Controles.push_back(std::move(c));
    struct Caja {
        const char* etiqueta;
        int id;
    };
    // The first row holds the displacements and the second the rotations, with labels and ids
    // matched by index.
    const Caja cajas[2][3] = {
        {{"Axial", IDC_DEFOR3_AXIAL}, {"Lateral Y", IDC_DEFOR3_LATERAL_Y}, {"Lateral Z", IDC_DEFOR3_LATERAL_Z}},
        {{"Giro X", IDC_DEFOR3_GIRO_X}, {"Giro Y", IDC_DEFOR3_GIRO_Y}, {"Giro Z", IDC_DEFOR3_GIRO_Z}},
    };
    // Columns start at x 14, 135 and 256, and rows at y 182 and 200. Each edit starts at x + 38
    // and is 74 wide, so the last ends at 368, inside the group that spans y 168 to 225 and ends
    // at x 380.
    for (int f = 0; f < 2; ++f)
        for (int k = 0; k < 3; ++k) {
            const int x = 14 + 121 * k, y = 182 + 18 * f;
            d.Controles.push_back({-1, T::Texto, cajas[f][k].etiqueta, x, y + 2, 36, 9});
            d.Controles.push_back({cajas[f][k].id, T::Edicion, "", x + 38, y, 74, 12, Valor});
        }
    return d;
}

PlantillaDialogo SentidosEsfuerzos()
{
    // The template holds only the explanatory text and the image, with no button.
    return {IDD_SENTIDOS_ESFUERZOS, "Esfuerzos en las barras", 214, 200, {
        {-1, T::Texto, "Sentidos positivos para los esfuerzos interiores en las barras, en su sistema local",
         12, 8, 190, 18},
        {IDC_SENTIDOS_MARCO, T::Imagen, "", 15, 32, 183, 145},
    }};
}

// The node dialogs: case, node, the three translations (forces) in one
// group and the three rotation kinds (moments) in the other, each with its
// order number and spin.
PlantillaDialogo ResultadoNudo(int id, const char* titulo, const char* nudo, const char* traslaciones,
                               const char* giros)
{
    // One builder serves both node dialogs, with the caller supplying the id, title, node label
    // and group captions. The node label is 18 tall so a longer caption such as "Nudo (con
    // ligaduras)" can take two lines.
    PlantillaDialogo d{id, titulo, 301, 122, {
        {-1, T::Texto, "Hipótesis", 10, 12, 44, 9},
        {IDC_RES_HIPOTESIS, T::Combo, "", 58, 10, 233, 100, EstiloOrdenado},
        {-1, T::Texto, nudo, 10, 28, 46, 18},
        {IDC_RES_NUDO, T::Combo, "", 58, 28, 233, 100},
        {-1, T::Grupo, traslaciones, 10, 48, 126, 66},
        {-1, T::Grupo, giros, 142, 48, 149, 66},
    }};
    const char* const ejes[3] = {"X:", "Y:", "Z:"};
    // traslacion, giro, numero and spin are indexed by axis alongside ejes, so all of them must
    // keep the X, Y, Z order.
    const int traslacion[3] = {IDC_RES_NUDO3_X, IDC_RES_NUDO3_Y, IDC_RES_NUDO3_Z};
    const int giro[3] = {IDC_RES_NUDO3_GIRO_X, IDC_RES_NUDO3_GIRO_Y, IDC_RES_NUDO3_GIRO_Z};
    const int numero[3] = {IDC_RES_NUDO3_NUMERO_X, IDC_RES_NUDO3_NUMERO_Y, IDC_RES_NUDO3_NUMERO_Z};
    const int spin[3] = {IDC_RES_NUDO3_SPIN_X, IDC_RES_NUDO3_SPIN_Y, IDC_RES_NUDO3_SPIN_Z};
    // Rows fall at y 62, 78 and 94, inside the groups from 48 to 114. In the rotation group, the
    // value runs from 164 to 244, the order number from 248 to 274 and its spin from 274 to 284,
    // inside the box that ends at 291.
    for (int k = 0; k < 3; ++k) {
        const int y = 62 + 16 * k;
        d.Controles.push_back({-1, T::Texto, ejes[k], 18, y + 2, 12, 9});
        d.Controles.push_back({traslacion[k], T::Edicion, "", 32, y, 96, 12, Valor});
        d.Controles.push_back({-1, T::Texto, ejes[k], 150, y + 2, 12, 9});
        d.Controles.push_back({giro[k], T::Edicion, "", 164, y, 80, 12, Valor});
        // The order number adds EstiloNumero to the read-only, centred output style.
        d.Controles.push_back({numero[k], T::Edicion, "", 248, y, 26, 12, Valor | EstiloNumero});
        d.Controles.push_back({spin[k], T::Spin, "", 274, y, 10, 12, EstiloBuddy});
    }
    return d;
}

PlantillaDialogo CargaPandeo()
{
    // The critical factor is a right-aligned read-only edit, and "Cerrar" is the only button.
    return {IDD_CARGA_PANDEO, "Estabilidad", 214, 122, {
        {-1, T::Texto, "Hipótesis de carga", 10, 10, 194, 9},
        {IDC_RES_HIPOTESIS, T::Combo, "", 10, 22, 194, 100, EstiloOrdenado},
        {-1, T::Texto,
         "Relación entre la carga de estabilidad elástica global\nde la estructura y las cargas reales aplicadas:",
         10, 42, 200, 20},
        {IDC_CARGA_CRITICA, T::Edicion, "", 10, 68, 120, 12, EstiloSoloLectura | EstiloDerecha},
        {IDOK, T::BotonDefecto, "Cerrar", 82, 98, 50, 14},
    }};
}

}  // namespace

void AnadePlantillasResultadosNudoElemento(Recursos& r)
{
    // ResultadoNudo is called twice, with different ids and captions, for deflections and
    // reactions. Each template is copied out of the initializer list and moved into r.Dialogos
    // under its Id.
    for (PlantillaDialogo d : {EsfuElem(), DeforElem(), SentidosEsfuerzos(),
                               ResultadoNudo(IDD_DEFOR_NUDO, "Deformaciones de los nudos", "Nudo",
                                             "Desplazamientos", "Giros"),
                               ResultadoNudo(IDD_REAC_NUDO, "Reacciones en los nudos", "Nudo (con ligaduras)",
                                             "Fuerzas", "Momentos"),
                               CargaPandeo()})
        r.Dialogos[d.Id] = std::move(d);
}
