// The space program's delete dialogs: the object is chosen in a list box
// (the load case of the three load dialogs stays a drop-down list), so the
// templates are taller than the plane ones.
#include "resources/dremix/PlantillasDremix.h"

#include "platform/core/Mensajes.h"
#include "resources/IdsDialogos.h"
#include "resources/Recursos.h"

namespace {

using T = TipoControl;

constexpr int Ancho = 300;
constexpr int AltoLista = 110;

// "Borrar" and "Cancelar", the latter the default so that Enter cancels.
void Botones(PlantillaDialogo& d)
{
    const int y = d.Alto - 22;
    d.Controles.push_back({IDOK, T::Boton, "Borrar", d.Ancho / 2 - 60, y, 50, 14});
    d.Controles.push_back({IDCANCEL, T::BotonDefecto, "Cancelar", d.Ancho / 2 + 10, y, 50, 14});
}

// One list box under its label, an optional note below it.
PlantillaDialogo Lista(int id, const char* titulo, int lista, const char* etiqueta, unsigned estilo,
                       const char* nota = nullptr)
{
    const int finLista = 22 + AltoLista;
    PlantillaDialogo d{id, titulo, Ancho, finLista + (nota ? 62 : 30), {
        {-1, T::Texto, etiqueta, 10, 10, Ancho - 20, 9},
        {lista, T::Lista, "", 10, 22, Ancho - 20, AltoLista, estilo},
    }};
    if (nota)
        d.Controles.push_back({IDC_BORRAR_NOTA, T::Texto, nota, 10, finLista + 6, Ancho - 20, 26});
    Botones(d);
    return d;
}

// A load case in a drop-down list, then one of its loads in a list box.
PlantillaDialogo EnHipotesis(int id, const char* titulo, int lista, const char* etiqueta)
{
    const int finLista = 54 + AltoLista;
    PlantillaDialogo d{id, titulo, Ancho, finLista + 30, {
        {-1, T::Texto, "Hipótesis de carga", 10, 10, Ancho - 20, 9},
        {IDC_BORRAR_HIPO_CARGA, T::Combo, "", 10, 22, Ancho - 20, 100, EstiloOrdenado},
        {-1, T::Texto, etiqueta, 10, 42, Ancho - 20, 9},
        {lista, T::Lista, "", 10, 54, Ancho - 20, AltoLista, EstiloOrdenado},
    }};
    Botones(d);
    return d;
}

}  // namespace

void AnadePlantillasBorrar(Recursos& r)
{
    for (PlantillaDialogo d : {
             Lista(IDD_BORRAR_HIPO, "Borrar hipótesis", IDC_BORRAR_HIPOTESIS, "Hipótesis de carga", EstiloOrdenado),
             Lista(IDD_BORRAR_NUDO, "Borrar nudo", IDC_BORRAR_NUDO, "Nudos", 0,
                   "Sólo se pueden borrar nudos que no estén conectados a ninguna barra, y que no tengan "
                   "aplicadas fuerzas ni ligaduras"),
             Lista(IDD_BORRAR_ELEMENTO, "Borrar elemento", IDC_BORRAR_ELEMENTO, "Elementos", 0,
                   "Sólo se pueden borrar elementos sin cargas aplicadas"),
             Lista(IDD_BORRAR_LIGADURA, "Borrar ligadura", IDC_BORRAR_LIGADURA, "Ligaduras", EstiloOrdenado,
                   "Sólo se pueden borrar ligaduras en las que no haya una deformación impuesta"),
             EnHipotesis(IDD_BORRAR_FUERZA_NODAL, "Borrar fuerza nodal", IDC_BORRAR_FUERZA_NODAL,
                         "Fuerzas nodales existentes"),
             EnHipotesis(IDD_BORRAR_CARGA, "Borrar carga", IDC_BORRAR_CARGA, "Cargas en los elementos"),
             EnHipotesis(IDD_BORRAR_DEFOR, "Borrar deformación impuesta", IDC_BORRAR_DEFOR,
                         "Deformaciones impuestas"),
             Lista(IDD_BORRAR_PERFIL_ESPECIAL, "Borrar perfil estructural", IDC_BORRAR_NO_USADO,
                   "Perfiles no utilizados en ninguna barra", 0),
             Lista(IDD_BORRAR_MATERIAL, "Borrar material", IDC_BORRAR_NO_USADO,
                   "Materiales no utilizados en ninguna barra", 0),
         })
        r.Dialogos[d.Id] = std::move(d);
}
