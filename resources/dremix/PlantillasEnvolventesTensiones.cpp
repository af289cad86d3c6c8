// The space program's envelope and stress dialogs.
#include "resources/dremix/PlantillasDremix.h"

#include "platform/core/Mensajes.h"
#include "resources/IdsDialogos.h"
#include "resources/Recursos.h"
#include "resources/dremix/Ids.h"

namespace {

using T = TipoControl;
// These are shorthands for the read-only styles that every result field below uses.
constexpr unsigned Lectura = EstiloSoloLectura;
constexpr unsigned LecturaCentro = EstiloSoloLectura | EstiloCentro;

// The list spans x 7..453, and the "Hipótesis..." button at 378..453 ends on the same right edge.
PlantillaDialogo Envolvente()
{
    // Wider than the plane form: six columns of forces and moments.
    return {IDD_ENVOLVENTE_ESPACIO, "Envolventes", 460, 199, {
        {-1, T::Texto, "Elemento", 7, 9, 40, 9},
        {IDC_ENV_ELEMENTO, T::Combo, "", 50, 7, 200, 120},
        {IDC_ENV_HIPOTESIS, T::Boton, "Hipótesis...", 378, 6, 75, 14},
        {-1, T::Texto, "Envolvente:", 7, 28, 50, 9},
        {IDC_ENV_COMPONENTE, T::Combo, "", 60, 26, 100, 80},
        {-1, T::Texto, "Puntos:", 180, 28, 40, 9},
        {IDC_ENV_PUNTOS_ESPACIO, T::Combo, "", 222, 26, 80, 80},
        {IDC_ENV_LISTA, T::ListaInforme, "", 7, 46, 446, 146},
    }};
}

PlantillaDialogo HipotesisEnEnvolvente()
{
    // The Cancel button spans y 126..140 and so ends level with the list, which also ends at 19 +
    // 121 = 140.
    return {IDD_HIPOTESIS_EN_ENVOLVENTE_ESPACIO, "Hipótesis en la envolvente", 231, 147, {
        {-1, T::Texto, "Hipótesis de carga incluidas en la envolvente", 7, 7, 217, 9},
        {IDC_HEE_LISTA, T::ListaInforme, "", 7, 19, 154, 121},
        {IDC_HEE_ANADIR, T::Boton, "Añadir", 169, 19, 55, 14},
        {IDC_HEE_ELIMINAR, T::Boton, "Eliminar", 169, 37, 55, 14},
        {IDOK, T::BotonDefecto, "OK", 169, 108, 55, 14},
        {IDCANCEL, T::Boton, "Cancel", 169, 126, 55, 14},
    }};
}

// The stresses at the pessimal point in a group from height y down: normal
// stress and Von Mises, the two shear stresses, where the point lies, and the
// strength message. Stresses in kg/m2 or N/m2 run to eight digits and two
// decimals.
void CamposTension(PlantillaDialogo& d, int y, const char* grupo, const char* traccion, const char* vonMises,
                   const char* cortanteY, const char* cortanteZ, const char* abscisa, int anchoAbscisa,
                   const char* ver)
{
    // The group spans 7..Ancho − 7. The strength edit starts at 14 and is derecha − 21 wide, so it
    // ends 7 inside the group. For Ancho 314 it spans 14..300.
    const int derecha = d.Ancho - 7;
    d.Controles.push_back({-1, T::Grupo, grupo, 7, y, d.Ancho - 14, 82});
    d.Controles.push_back({-1, T::Texto, traccion, 14, y + 14, 38, 9});
    d.Controles.push_back({IDC_TE_SIGMA, T::Edicion, "", 54, y + 12, 70, 12, LecturaCentro});
    d.Controles.push_back({-1, T::Texto, vonMises, 170, y + 14, 40, 9});
    d.Controles.push_back({IDC_TE_VON_MISES, T::Edicion, "", 212, y + 12, 70, 12, LecturaCentro});
    d.Controles.push_back({-1, T::Texto, cortanteY, 14, y + 30, 38, 9});
    d.Controles.push_back({IDC_TE_TAU_Y, T::Edicion, "", 54, y + 28, 70, 12, LecturaCentro});
    d.Controles.push_back({-1, T::Texto, cortanteZ, 170, y + 30, 40, 9});
    d.Controles.push_back({IDC_TE_TAU_Z, T::Edicion, "", 212, y + 28, 70, 12, LecturaCentro});
    d.Controles.push_back({-1, T::Texto, abscisa, 14, y + 46, anchoAbscisa, 9});
    // The edit follows its label at 16 + anchoAbscisa. A width of 38 puts it at 54, the column of
    // the stress edits. A width of 128, for the longer label, puts it at 144.
    d.Controles.push_back({IDC_TE_X, T::Edicion, "", 16 + anchoAbscisa, y + 44, 60, 12, LecturaCentro});
    d.Controles.push_back({-1, T::Texto, "Punto nº", 206, y + 46, 34, 9});
    d.Controles.push_back({IDC_TE_PUNTO, T::Edicion, "", 242, y + 44, 20, 12, LecturaCentro});
    // The right-hand x positions (170, 212, 242 and 266) are fixed and do not follow Ancho. The
    // button ends at 300, which fits both the 314 and the 335 widths.
    d.Controles.push_back({IDC_TE_VER_PUNTOS, T::Boton, ver, 266, y + 43, 34, 14});
    d.Controles.push_back({IDC_TE_RESISTENCIA, T::Edicion, "", 14, y + 62, derecha - 21, 12, Lectura});
}

// The slenderness, profile and material lines from height y down.
void LineasBarra(PlantillaDialogo& d, int y)
{
    // These are three full-width read-only lines, 15 apart, inset 7 from each side.
    d.Controles.push_back({IDC_TE_ESBELTEZ, T::Edicion, "", 7, y, d.Ancho - 14, 12, Lectura});
    d.Controles.push_back({IDC_TE_PERFIL, T::Edicion, "", 7, y + 15, d.Ancho - 14, 12, Lectura});
    d.Controles.push_back({IDC_TE_MATERIAL, T::Edicion, "", 7, y + 30, d.Ancho - 14, 12, Lectura});
}

PlantillaDialogo Tensiones()
{
    PlantillaDialogo d{IDD_TENSIONES_ESPACIO, "Tensiones", 314, 255, {
        {-1, T::Texto, "Barra", 7, 9, 30, 9},
        {IDC_TEN_BARRA, T::Combo, "", 40, 7, 105, 120},
        {-1, T::Texto, "Hipotesis", 152, 9, 38, 9},
        {IDC_TEN_HIPOTESIS, T::Combo, "", 192, 7, 115, 120},
    }};
    // The stress group spans y 26..108, so the caption below starts at 113.
    CamposTension(d, 26, "Tensiones en el punto pésimo de la barra", "Tracción", "V. Mises", "Cortante Y", "Cortante Z",
                  "X local", 38, "Ver...");
    d.Controles.push_back({-1, T::Texto, "Tensiones en el punto pésimo en las otras hipótesis de carga", 7, 113,
                           300, 9});
    d.Controles.push_back({IDC_TE_LISTA, T::ListaInforme, "", 7, 124, 300, 78});
    // The three lines start at y 207, 222 and 237. The last ends at 249, inside the 255 height.
    LineasBarra(d, 207);
    return d;
}

PlantillaDialogo PuntosTensiones()
{
    // The bordered frame spans x 27..127 in the 155 width.
    return {IDD_PUNTOS_TENSIONES_ESPACIO, "Puntos de cálculo de tensiones", 155, 161, {
        {IDC_PT_DESCRIPCION, T::Edicion, "", 7, 7, 141, 24, EstiloSoloLectura | EstiloMultilinea},
        {IDC_PT_MARCO, T::Texto, "", 27, 36, 100, 100, EstiloBorde},
    }};
}

PlantillaDialogo TensionesCombinadas()
{
    PlantillaDialogo d{IDD_TENSIONES_COMBINADAS, "Tensiones combinadas en las barras", 335, 289, {
        {-1, T::Texto, "Barra:", 7, 9, 30, 9},
        {IDC_TC_BARRA, T::Combo, "", 40, 7, 130, 120},
        {IDC_TC_GUARDAR, T::Boton, "Guardar...", 278, 6, 50, 14},
        {-1, T::Texto, "Combinación:", 7, 27, 55, 9},
        {IDC_TC_COMBINACION, T::Combo, "", 64, 25, 150, 120},
        {IDC_TC_BUSCAR, T::Boton, "Buscar pésima", 222, 24, 65, 14},
        {IDC_TC_PESIMA, T::Edicion, "", 7, 43, 321, 12, Lectura},
    }};
    // These are the same IDC_TE_ ids as in the single-hypothesis dialog, so the same fields appear
    // in both. The group spans y 60..142.
    CamposTension(d, 60,
                  "Tensión de comparación máxima (mayorada) en la barra para la combinación de hipótesis",
                  "Axial", "Von Mises", "Cort Y", "Cort Z", "Sección pésima situada en X local :", 128, "Ver..");
    d.Controles.push_back({-1, T::Texto,
                           "Tensión de comparación producida por las distintas hipótesis que forman la combinación",
                           7, 147, 321, 9});
    d.Controles.push_back({IDC_TC_LISTA, T::ListaInforme, "", 7, 158, 321, 80});
    // The three lines span y 243..285, inside the 289 height.
    LineasBarra(d, 243);
    return d;
}

}  // namespace

void AnadePlantillasEnvolventesTensiones(Recursos& r)
{
    // Each template is copied out of the const list and moved into r.Dialogos under its Id,
    // overwriting any earlier entry with that Id.
    for (PlantillaDialogo d : {Envolvente(), HipotesisEnEnvolvente(), Tensiones(), PuntosTensiones(),
                               TensionesCombinadas()})
        r.Dialogos[d.Id] = std::move(d);
}
