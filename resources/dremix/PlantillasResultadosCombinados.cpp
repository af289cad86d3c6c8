// The space program's combined deflection and design dialogs. The node
// extremes (282) and the list of combinations (270) keep the plane program's
// templates.
#include "resources/dremix/PlantillasDremix.h"

#include "platform/core/Mensajes.h"
#include "resources/Recursos.h"
#include "resources/dremix/Ids.h"

namespace {

using T = TipoControl;
// The style of every output field: read-only and centred. Edits that accept input use other
// styles.
constexpr unsigned Valor = EstiloSoloLectura | EstiloCentro;

// "Deformaciones combinadas": the deflection vector of the worse lateral
// direction in local and global axes, where it lies and which direction it is.
PlantillaDialogo DeformacionesCombinadas()
{
    // The template starts with the bar, combination and search row, the read-only result line, and
    // the group box that the rows appended below fill.
    PlantillaDialogo d{IDD_DEFORMACIONES_COMBINADAS, "Deformaciones combinadas", 303, 250, {
        {-1, T::Texto, "Barra:", 10, 10, 45, 9},
        {IDC_DC_BARRA, T::Combo, "", 60, 8, 233, 100},
        {-1, T::Texto, "Combinación:", 10, 28, 48, 9},
        {IDC_DC_COMBINACION, T::Combo, "", 60, 26, 150, 100},
        {IDC_DC_BUSCAR_PESIMA, T::Boton, "Buscar pésima", 218, 25, 75, 14},
        {IDC_DC_PESIMA, T::Edicion, "", 10, 44, 283, 12, EstiloSoloLectura},
        {-1, T::Grupo, "Deformación máxima (no mayorada) en la barra para la combinación de hipótesis", 5, 60, 293, 84},
    }};
    // Local components on the left, global ones on the right, a row an axis.
    struct Fila {
        const char *local, *general;
        // Ids of the local edit and the global edit on the same row.
        int idLocal, idGeneral;
    };
    const Fila filas[3] = {
        {"X local:", "X gen:", IDC_DC_AXIAL, IDC_DC_HORIZONTAL},
        {"Y local:", "Y gen:", IDC_DC_LATERAL, IDC_DC_VERTICAL},
        {"Z local:", "Z gen:", IDC_DC_LOCAL_Z, IDC_DC_GENERAL_Z},
    };
    // Rows fall at y 74, 90 and 106. Local edits run from x 56 to 126 and global edits from 197 to
    // 267, all inside the group box from y 60 to 144.
    for (int k = 0; k < 3; ++k) {
        const int y = 74 + 16 * k;
        d.Controles.push_back({-1, T::Texto, filas[k].local, 14, y + 2, 40, 9});
        d.Controles.push_back({filas[k].idLocal, T::Edicion, "", 56, y, 70, 12, Valor});
        d.Controles.push_back({-1, T::Texto, filas[k].general, 160, y + 2, 35, 9});
        d.Controles.push_back({filas[k].idGeneral, T::Edicion, "", 197, y, 70, 12, Valor});
    }
    // The position and direction row sits at y 124, below the third row's edits, which end at 118.
    d.Controles.push_back({-1, T::Texto, "Máxima deformación situada en X local:", 14, 126, 138, 9});
    d.Controles.push_back({IDC_DC_POSICION_ESPACIO, T::Edicion, "", 154, 124, 48, 12, Valor});
    d.Controles.push_back({-1, T::Texto, "Dirección:", 208, 126, 36, 9});
    d.Controles.push_back({IDC_DC_DIRECCION, T::Edicion, "", 246, 124, 46, 12, Valor});
    d.Controles.push_back({-1, T::Texto, "Combinación de hipótesis que produce la máxima deformación lateral", 10, 150,
                           283, 9});
    // The report list runs from y 161 to 229. The footer text at 235 sits under it, 15 above the
    // dialog's height of 250.
    d.Controles.push_back({IDC_DC_LISTA, T::ListaInforme, "", 10, 161, 283, 68});
    d.Controles.push_back(
        {-1, T::Texto, "Deformaciones combinadas sin mayorar por los coeficientes de seguridad", 10, 235, 283, 9});
    return d;
}

// "Dimensionar nuevos perfiles para las barras": the plane program's
// controls on a wider, lower dialog.
PlantillaDialogo Dimensionar()
{
    // Right edges line up at 564: the list (5 + 559), the options box (340 + 224), the weight box
    // (292 + 272) and Cancel (499 + 65). IDC_DIM_ESBELTEZ_MAXIMA uses Valor and so is read-only,
    // unlike IDC_DIM_RELACION and IDC_DIM_ANGULO, which are only centred.
    return {IDD_DIMENSIONAR, "Dimensionar nuevos perfiles para las barras", 569, 303, {
        {-1, T::Grupo, "Criterios de dimensionamiento", 5, 5, 330, 62},
        {IDC_DIM_TENSION, T::Casilla, "Tensión máxima de Von Mises inferior a la resistencia de cálculo", 12, 18,
         300, 10},
        {IDC_DIM_DEFORMACION, T::Casilla, "Deformación lateral máxima en vigas inferior a  L /", 12, 33, 210, 10},
        {IDC_DIM_RELACION, T::Edicion, "", 226, 32, 45, 12, EstiloCentro},
        {IDC_DIM_ESBELTEZ, T::Casilla, "Esbeltez máxima en piezas a compresión:", 12, 48, 210, 10},
        {IDC_DIM_ESBELTEZ_MAXIMA, T::Edicion, "", 226, 47, 45, 12, Valor},
        {-1, T::Grupo, "Opciones", 340, 5, 224, 32},
        {-1, T::Texto, "Ángulo límite para considerar vigas (grados):", 347, 19, 160, 9},
        {IDC_DIM_ANGULO, T::Edicion, "", 512, 17, 45, 12, EstiloCentro},
        {IDC_DIM_ACTUALIZAR, T::Boton, "Actualizar", 340, 47, 70, 14},
        {IDC_DIM_LISTA, T::ListaInforme, "", 5, 72, 559, 160},
        {-1, T::Grupo, "Elegir barras a modificar", 5, 238, 282, 40},
        {IDC_DIM_MARCAR, T::Boton, "Marcar barra", 12, 254, 66, 14},
        {IDC_DIM_DESMARCAR, T::Boton, "Desmarcar barra", 81, 254, 66, 14},
        {IDC_DIM_MARCAR_TODAS, T::Boton, "Marcar todas", 150, 254, 66, 14},
        {IDC_DIM_DESMARCAR_TODAS, T::Boton, "Desmarcar todas", 219, 254, 66, 14},
        {-1, T::Grupo, "Peso", 292, 238, 272, 40},
        {-1, T::Texto, "Perfiles actuales:", 299, 250, 80, 9},
        {IDC_DIM_PESO_ACTUAL, T::Edicion, "", 299, 261, 82, 12, Valor},
        {-1, T::Texto, "Seleccionados:", 388, 250, 80, 9},
        {IDC_DIM_PESO_SELECCIONADO, T::Edicion, "", 388, 261, 82, 12, Valor},
        {-1, T::Texto, "Perfiles nuevos:", 477, 250, 80, 9},
        {IDC_DIM_PESO_NUEVO, T::Edicion, "", 477, 261, 82, 12, Valor},
        {IDOK, T::BotonDefecto, "Modificar barras", 424, 284, 70, 14},
        {IDCANCEL, T::Boton, "Cancelar", 499, 284, 65, 14},
    }};
}

}  // namespace

void AnadePlantillasResultadosCombinados(Recursos& r)
{
    // Each of the two templates is copied out of the initializer list and moved into r.Dialogos
    // under its Id, replacing any earlier template with that Id.
    for (PlantillaDialogo d : {DeformacionesCombinadas(), Dimensionar()})
        r.Dialogos[d.Id] = std::move(d);
}
