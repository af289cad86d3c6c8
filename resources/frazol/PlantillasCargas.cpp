/*
 * Builds the templates of the dialogs that add a load to a load case: nodal forces, imposed
 * deformations, point, distributed and thermal bar loads, shape errors, prestress, and bar and
 * spring moments. All builders but Deformacion start from Cabecera, which lays out the case combo
 * and the object combo at the top. They then append their own controls with Anade and finish with
 * Botones, which places OK and Cancelar from the final width and height. The builders share
 * nothing, and PlantillasCargas returns all nine in a fixed order.
 */
#include "resources/frazol/PlantillasCargas.h"

#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "resources/frazol/Ids.h"

namespace {

using T = TipoControl;

// The case list at the top of every load dialog, then the object list.
PlantillaDialogo Cabecera(int id, const char* titulo, int ancho, int alto, bool ordenado, const char* objeto,
                          int idObjeto)
{
    // Both combos start at x 95 and are ancho - 105 wide, so they end 10 short of the right edge:
    // a width of 250 gives combos 145 wide, ending at 240. ordenado sets only the case combo's
    // style; the object combo never gets one.
    return {id, titulo, ancho, alto, {
        {-1, T::Texto, "Hipótesis de carga", 10, 12, 80, 9},
        {IDC_CARGA_HIPOTESIS, T::Combo, "", 95, 10, ancho - 105, 100, ordenado ? EstiloOrdenado : 0u},
        {-1, T::Texto, objeto, 10, 30, 80, 9},
        {idObjeto, T::Combo, "", 95, 28, ancho - 105, 100},
    }};
}

void Anade(PlantillaDialogo& d, std::vector<ControlPlantilla> controles)
{
    // The list is taken by value so that callers can pass a braced list. Each control is moved out
    // of it and appended after the existing controls, in order.
    for (ControlPlantilla& c : controles)
        d.Controles.push_back(std::move(c));
}

void Botones(PlantillaDialogo& d)
{
    // The buttons go 22 above the bottom, 10 either side of the middle. For 250 by 136, OK spans
    // 65 to 115 and Cancelar 135 to 185 at y 114, ending 8 above the edge.
    const int y = d.Alto - 22, medio = d.Ancho / 2;
    Anade(d, {{IDOK, T::BotonDefecto, "OK", medio - 60, y, 50, 14},
              {IDCANCEL, T::Boton, "Cancelar", medio + 10, y, 50, 14}});
}

PlantillaDialogo FuerzaNodal()
{
    PlantillaDialogo d = Cabecera(IDD_CREAR_FUERZA_NODAL, "Crear fuerza nodal", 250, 136, false, "Nudo",
                                  IDC_CARGA_NUDO);
    // The turn-number edit is read-only, and its spin starts at x 125, exactly where the 30-wide
    // edit ends.
    Anade(d, {
        {-1, T::Texto, "Fuerza X", 10, 48, 80, 9},
        {IDC_CARGA_FX, T::Edicion, "", 95, 46, 80, 12},
        {-1, T::Texto, "Fuerza Y", 10, 64, 80, 9},
        {IDC_CARGA_FY, T::Edicion, "", 95, 62, 80, 12},
        {-1, T::Texto, "Momento Z", 10, 80, 80, 9},
        {IDC_CARGA_MZ, T::Edicion, "", 95, 78, 80, 12},
        {-1, T::Texto, "Giro nº", 10, 96, 80, 9},
        {IDC_CARGA_NUMERO_GIRO, T::Edicion, "", 95, 94, 30, 12, EstiloSoloLectura},
        {IDC_CARGA_SPIN_GIRO, T::Spin, "", 125, 94, 10, 12, EstiloBuddy},
    });
    Botones(d);
    return d;
}

PlantillaDialogo Deformacion()
{
    // Cabecera is not used here because the link combo runs 250 wide under its long label. The
    // case combo repeats Cabecera's layout, sorted and 270 - 105 = 165 wide. The read-only edit at
    // x 100 sits beside the Giro Z radio, inside the 150-wide direction group.
    PlantillaDialogo d{IDD_CREAR_DEFORMACION, "Crear deformación impuesta", 270, 180, {
        {-1, T::Texto, "Hipótesis de carga", 10, 12, 80, 9},
        {IDC_CARGA_HIPOTESIS, T::Combo, "", 95, 10, 165, 100, EstiloOrdenado},
        {-1, T::Texto, "Ligadura sobre la que se aplica la deformación", 10, 30, 250, 9},
        {IDC_CARGA_LIGADURA, T::Combo, "", 10, 42, 250, 100},
        {-1, T::Texto, "Deformación impuesta:", 10, 62, 90, 9},
        {IDC_CARGA_VALOR, T::Edicion, "", 105, 60, 80, 12},
        {-1, T::Grupo, "Dirección", 10, 80, 150, 70},
        {IDC_CARGA_DIR_X, T::Radio, "Desplazamiento X", 18, 94, 130, 10, EstiloGrupo},
        {IDC_CARGA_DIR_Y, T::Radio, "Desplazamiento Y", 18, 110, 130, 10},
        {IDC_CARGA_DIR_GIRO, T::Radio, "Giro Z", 18, 126, 80, 10},
        {IDC_CARGA_GIRO_LIGADURA, T::Edicion, "", 100, 125, 30, 12, EstiloSoloLectura},
    }};
    Botones(d);
    return d;
}

// The four axes of a bar load's direction, in a group at (x, y).
void Ejes(PlantillaDialogo& d, int x, int y, const char* xl, const char* yl)
{
    // The group is 110 by 70, with radios 13 apart from y + 14 to y + 53, so the last radio ends
    // at y + 63. EstiloGrupo goes on the first radio, the local X axis.
    Anade(d, {
        {-1, T::Grupo, "Dirección", x, y, 110, 70},
        {IDC_CARGA_EJE_X_LOCAL, T::Radio, xl, x + 8, y + 14, 90, 10, EstiloGrupo},
        {IDC_CARGA_EJE_Y_LOCAL, T::Radio, yl, x + 8, y + 27, 90, 10},
        {IDC_CARGA_EJE_X_GENERAL, T::Radio, "X General", x + 8, y + 40, 90, 10},
        {IDC_CARGA_EJE_Y_GENERAL, T::Radio, "Y General", x + 8, y + 53, 90, 10},
    });
}

PlantillaDialogo FuerzaPuntual()
{
    PlantillaDialogo d = Cabecera(IDD_CREAR_FUERZA_PUNTUAL, "Crear fuerza puntual en barra", 280, 170, false,
                                  "Barra", IDC_CARGA_BARRA);
    Anade(d, {
        {-1, T::Texto, "Fuerza", 10, 50, 80, 9},
        {IDC_CARGA_FUERZA, T::Edicion, "", 95, 48, 60, 12},
        {-1, T::Texto, "Distancia al nudo 1", 10, 66, 80, 9},
        {IDC_CARGA_DISTANCIA, T::Edicion, "", 95, 64, 60, 12},
        {IDC_CARGA_EN_CENTRO, T::Casilla, "En el centro", 10, 84, 100, 10},
    });
    // At (165, 46) the direction group ends at x 275 of 280 and at y 116, clear of the buttons at
    // 148.
    Ejes(d, 165, 46, "X local", "Y local");
    Botones(d);
    return d;
}

PlantillaDialogo FuerzaDist()
{
    // The layout matches the point load's, but the case list is sorted and the edits take the
    // values at each end.
    PlantillaDialogo d = Cabecera(IDD_CREAR_FUERZA_DIST, "Crear fuerza distribuida en barra", 280, 170, true,
                                  "Barra", IDC_CARGA_BARRA);
    Anade(d, {
        {-1, T::Texto, "Fuerza nudo 1", 10, 50, 80, 9},
        {IDC_CARGA_Q1, T::Edicion, "", 95, 48, 60, 12},
        {-1, T::Texto, "Fuerza nudo 2", 10, 66, 80, 9},
        {IDC_CARGA_Q2, T::Edicion, "", 95, 64, 60, 12},
        {IDC_CARGA_UNIFORME, T::Casilla, "Carga uniforme", 10, 84, 100, 10},
    });
    Ejes(d, 165, 46, "X Local", "Y Local");
    Botones(d);
    return d;
}

PlantillaDialogo FuerzaTerm()
{
    // There is no direction group here. A height of 130 puts the buttons at 108, just below the
    // temperature group, which ends at 102.
    PlantillaDialogo d = Cabecera(IDD_CREAR_FUERZA_TERM, "Crear fuerza térmica en barra", 280, 130, true,
                                  "Barra", IDC_CARGA_BARRA);
    Anade(d, {
        {-1, T::Grupo, "Temperaturas (uniformes en toda la barra)", 10, 46, 260, 56},
        {-1, T::Texto, "Gradiente Y", 18, 62, 70, 9},
        {IDC_CARGA_GRADIENTE_Y, T::Edicion, "", 95, 60, 60, 12},
        {-1, T::Texto, "En el canto de la barra", 160, 62, 100, 9},
        {-1, T::Texto, "Media", 18, 80, 70, 9},
        {IDC_CARGA_MEDIA, T::Edicion, "", 95, 78, 60, 12},
    });
    Botones(d);
    return d;
}

// The six end values of a shape error or a prestress, in two groups.
PlantillaDialogo ValoresExtremos(int id, const char* titulo, bool ordenado, const char* grupo, const char* x,
                                 const char* y, const char* giro, std::vector<const char*> notas)
{
    // Each note adds 12 to the height, so one note gives 168 and two give 180. This keeps the
    // buttons 22 above the bottom, under the last note.
    PlantillaDialogo d = Cabecera(id, titulo, 280, 156 + 12 * static_cast<int>(notas.size()), ordenado, "Barra",
                                  IDC_CARGA_BARRA);
    // The two ends differ only in number, left edge and ids. The second group starts at 145 and is
    // 125 wide, so it ends at 270 of the 280 width.
    const struct {
        int numero, x, idX, idY, idGiro;
    } grupos[2] = {{1, 10, IDC_CARGA_X1, IDC_CARGA_Y1, IDC_CARGA_GIRO1},
                   {2, 145, IDC_CARGA_X2, IDC_CARGA_Y2, IDC_CARGA_GIRO2}};
    for (const auto& g : grupos) {
        // This formats the group title with the end number; for the first end of the shape error
        // it gives "Errores en el nudo 1".
        const std::string nombre = Formatea("%s %d", grupo, g.numero);
        Anade(d, {
            {-1, T::Grupo, nombre, g.x, 46, 125, 64},
            {-1, T::Texto, x, g.x + 8, 62, 50, 9},
            {g.idX, T::Edicion, "", g.x + 60, 60, 57, 12},
            {-1, T::Texto, y, g.x + 8, 78, 50, 9},
            {g.idY, T::Edicion, "", g.x + 60, 76, 57, 12},
            {-1, T::Texto, giro, g.x + 8, 94, 50, 9},
            {g.idGiro, T::Edicion, "", g.x + 60, 92, 57, 12},
        });
    }
    // Notes start at 116, under the groups that end at 110, and step down 12 each, so two notes
    // sit at 116 and 128.
    int yNota = 116;
    for (const char* nota : notas) {
        Anade(d, {{-1, T::Texto, nota, 10, yNota, 260, 9}});
        yNota += 12;
    }
    Botones(d);
    return d;
}

PlantillaDialogo MomentoBarra()
{
    PlantillaDialogo d = Cabecera(IDD_CREAR_MOMENTO_BARRA, "Crear momento puntual en barra", 260, 130, false,
                                  "Barra", IDC_CARGA_BARRA);
    Anade(d, {
        {-1, T::Texto, "Momento", 10, 50, 80, 9},
        {IDC_CARGA_MOMENTO, T::Edicion, "", 95, 48, 60, 12},
        {-1, T::Texto, "Distancia al nudo 1", 10, 66, 80, 9},
        {IDC_CARGA_DISTANCIA, T::Edicion, "", 95, 64, 60, 12},
        {IDC_CARGA_EN_CENTRO, T::Casilla, "En el centro de la viga", 10, 84, 120, 10},
    });
    Botones(d);
    return d;
}

PlantillaDialogo MomentoResorte()
{
    // The spring combo reuses IDC_CARGA_BARRA, and the two moments reuse IDC_CARGA_GIRO1 and
    // IDC_CARGA_GIRO2 from the end-value dialogs. The last line is a fixed label, not a checkbox.
    PlantillaDialogo d = Cabecera(IDD_CREAR_MOMENTO_PRET_RESORTE_GZ, "Momento de pretensión en muelle al giro", 260,
                                  128, false, "Muelle", IDC_CARGA_BARRA);
    Anade(d, {
        {-1, T::Texto, "Momento Z en el giro 1", 10, 50, 100, 9},
        {IDC_CARGA_GIRO1, T::Edicion, "", 115, 48, 60, 12},
        {-1, T::Texto, "Momento Z en el giro 2", 10, 66, 100, 9},
        {IDC_CARGA_GIRO2, T::Edicion, "", 115, 64, 60, 12},
        {-1, T::Texto, "Los momentos deben ser iguales y de signo contrario", 10, 84, 240, 9},
    });
    Botones(d);
    return d;
}

}  // namespace

std::vector<PlantillaDialogo> PlantillasCargas()
{
    // The shape error uses a sorted case list and the prestress an unsorted one. The prestress has
    // one more note, so it is 12 taller.
    return {
        FuerzaNodal(),
        Deformacion(),
        FuerzaPuntual(),
        FuerzaDist(),
        FuerzaTerm(),
        ValoresExtremos(IDD_CREAR_FUERZA_ERROR, "Error de forma en una barra", true, "Errores en el nudo",
                        "Defor. X", "Defor. Y", "Giro Z", {"Los errores se definen en el sistema local de la barra"}),
        ValoresExtremos(IDD_CREAR_FUERZA_PRET, "Fuerzas de pretensión en una barra", false, "Esfuerzos en el nudo",
                        "Fuerza X", "Fuerza Y", "Momento Z",
                        {"Los esfuerzos se definen en el sistema local de la barra",
                         "y deben de estar en equilibrio entre ellos"}),
        MomentoBarra(),
        MomentoResorte(),
    };
}
