/*
 * Builds the templates of the delete dialogs. Each one lets the user pick from one or two lists,
 * with Borrar and Cancelar at the bottom. Lista and EnHipotesis build the body and then call
 * Botones, which places the buttons from the template's own width and height. The final height
 * must therefore be set before Botones runs.
 */
#include "resources/frazol/PlantillasBorrar.h"

#include "platform/core/Mensajes.h"
#include "resources/frazol/Ids.h"

namespace {

using T = TipoControl;

// "Borrar" and "Cancelar", the latter the default so that Enter cancels.
void Botones(PlantillaDialogo& d, int y)
{
    // With Ancho 300 the buttons span 90 to 140 and 160 to 210, 20 apart around 150. IDOK carries
    // the Borrar label.
    d.Controles.push_back({IDOK, T::Boton, "Borrar", d.Ancho / 2 - 60, y, 50, 14});
    d.Controles.push_back({IDCANCEL, T::BotonDefecto, "Cancelar", d.Ancho / 2 + 10, y, 50, 14});
}

// One list under its label, an optional note below it.
PlantillaDialogo Lista(int id, const char* titulo, int combo, const char* etiqueta, unsigned estilo,
                       const char* nota = nullptr)
{
    // A height of 110 leaves room for the 34-high note at y 42, which ends at 76. Without a note
    // the dialog is 76 high, so the buttons land at 54 instead of 88.
    PlantillaDialogo d{id, titulo, 300, nota ? 110 : 76, {
        {-1, T::Texto, etiqueta, 10, 10, 280, 9},
        {combo, T::Combo, "", 10, 22, 280, 100, estilo},
    }};
    if (nota)
        d.Controles.push_back({IDC_BORRAR_NOTA, T::Texto, nota, 10, 42, 280, 34});
    Botones(d, d.Alto - 22);
    return d;
}

// A load case, then one of its loads.
PlantillaDialogo EnHipotesis(int id, const char* titulo, int combo, const char* etiqueta)
{
    // The height is fixed at 100 for the case list and the item list, which puts the buttons at
    // 78.
    PlantillaDialogo d{id, titulo, 300, 100, {
        {-1, T::Texto, "Hipótesis de carga", 10, 10, 280, 9},
        {IDC_BORRAR_HIPO_CARGA, T::Combo, "", 10, 22, 280, 100, EstiloOrdenado},
        {-1, T::Texto, etiqueta, 10, 42, 280, 9},
        {combo, T::Combo, "", 10, 54, 280, 100, EstiloOrdenado},
    }};
    Botones(d, d.Alto - 22);
    return d;
}

}  // namespace

std::vector<PlantillaDialogo> PlantillasBorrar()
{
    // IDD_BORRAR_PERFIL_ESPECIAL and IDD_BORRAR_MATERIAL share the combo id IDC_BORRAR_NO_USADO.
    // The node, element and link lists pass style 0, so they are the only combos here built
    // without EstiloOrdenado.
    return {
        Lista(IDD_BORRAR_HIPO, "Borrar hipótesis", IDC_BORRAR_HIPOTESIS, "Hipótesis de carga", EstiloOrdenado),
        Lista(IDD_BORRAR_NUDO, "Borrar nudo", IDC_BORRAR_NUDO, "Nudos", 0,
              "Sólo se pueden borrar nudos que no estén conectados a ninguna barra, y que no tengan aplicadas "
              "fuerzas ni ligaduras"),
        Lista(IDD_BORRAR_ELEMENTO, "Borrar elemento", IDC_BORRAR_ELEMENTO, "Elementos", 0,
              "Sólo se pueden borrar elementos sin cargas aplicadas"),
        Lista(IDD_BORRAR_LIGADURA, "Borrar ligadura", IDC_BORRAR_LIGADURA, "Ligaduras", 0,
              "Sólo se pueden borrar ligaduras en las que no haya una deformación impuesta"),
        EnHipotesis(IDD_BORRAR_FUERZA_NODAL, "Borrar fuerza nodal", IDC_BORRAR_FUERZA_NODAL, "Fuerza nodal"),
        EnHipotesis(IDD_BORRAR_CARGA, "Borrar carga", IDC_BORRAR_CARGA, "Cargas en los elementos"),
        EnHipotesis(IDD_BORRAR_DEFOR, "Borrar deformación impuesta", IDC_BORRAR_DEFOR, "Deformaciones impuestas"),
        Lista(IDD_BORRAR_PERFIL_ESPECIAL, "Borrar perfil estructural", IDC_BORRAR_NO_USADO,
              "Perfiles no utilizados en ninguna barra", EstiloOrdenado),
        Lista(IDD_BORRAR_MATERIAL, "Borrar material", IDC_BORRAR_NO_USADO,
              "Materiales no utilizados en ninguna barra", EstiloOrdenado),
    };
}
