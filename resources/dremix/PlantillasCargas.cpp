// The space program's load creation dialogs: the plane program's templates
// with three directions and six degrees of freedom per node, and the
// prestress moment of a spring about any axis (240).
#include "resources/dremix/PlantillasDremix.h"

#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "resources/IdsDialogos.h"
#include "resources/Recursos.h"

#include <string>
#include <vector>

namespace {

using T = TipoControl;

// The load-case list (sorted by name) at the top of every load dialog, then
// the object list.
PlantillaDialogo Cabecera(int id, const char* titulo, int ancho, int alto, const char* objeto, int idObjeto)
{
    // The combos start at x 95 and are ancho − 105 wide, so they always end 10 short of the right
    // edge. For ancho 320 they are 215 wide and end at 310.
    return {id, titulo, ancho, alto, {
        {-1, T::Texto, "Hipótesis de carga", 10, 12, 80, 9},
        {IDC_CARGA_HIPOTESIS, T::Combo, "", 95, 10, ancho - 105, 100, EstiloOrdenado},
        {-1, T::Texto, objeto, 10, 30, 80, 9},
        {idObjeto, T::Combo, "", 95, 28, ancho - 105, 100},
    }};
}

// The vector is taken by value so that callers can pass brace lists. Its elements are moved in and
// appended in order after the controls already present.
void Anade(PlantillaDialogo& d, std::vector<ControlPlantilla> controles)
{
    for (ControlPlantilla& c : controles)
        d.Controles.push_back(std::move(c));
}

void Botones(PlantillaDialogo& d)
{
    // The buttons are 14 high at Alto − 22, so they end 8 above the bottom. They span medio −
    // 60..medio − 10 and medio + 10..medio + 60. For 320 × 150 that gives y 128, OK at 100..150
    // and Cancel at 170..220. The call must come after the size is final, which is why each
    // builder calls it last.
    const int y = d.Alto - 22, medio = d.Ancho / 2;
    Anade(d, {{IDOK, T::BotonDefecto, "OK", medio - 60, y, 50, 14},
              {IDCANCEL, T::Boton, "Cancelar", medio + 10, y, 50, 14}});
}

// Forces X, Y, Z on the left; moments X, Y, Z on the right, each with the
// number of the node's rotation about its axis that takes it.
PlantillaDialogo FuerzaNodal()
{
    PlantillaDialogo d = Cabecera(IDD_CREAR_FUERZA_NODAL, "Crear fuerza nodal", 320, 150, "Nudo", IDC_CARGA_NUDO);
    // Both groups run from y 48 to 116. Forces span 10..130 and moments span 140..310.
    Anade(d, {{-1, T::Grupo, "Fuerzas", 10, 48, 120, 68}, {-1, T::Grupo, "Momentos", 140, 48, 170, 68}});
    const struct {
        const char* eje;
        int fuerza, momento, numero, spin;
        const char* giro;
    } filas[3] = {
        {"X:", IDC_CARGA_FX, IDC_CARGA_MX, IDC_CARGA_NUMERO_GIRO_X, IDC_CARGA_SPIN_GIRO_X, "Giro X:"},
        {"Y:", IDC_CARGA_FY, IDC_CARGA_MY, IDC_CARGA_NUMERO_GIRO_Y, IDC_CARGA_SPIN_GIRO_Y, "Giro Y:"},
        {"Z:", IDC_CARGA_FZ, IDC_CARGA_MZ, IDC_CARGA_NUMERO_GIRO_Z, IDC_CARGA_SPIN_GIRO_Z, "Giro Z:"},
    };
    for (int i = 0; i < 3; ++i) {
        // The rows fall at y 62, 78 and 94, inside the groups.
        const int y = 62 + 16 * i;
        const auto& f = filas[i];
        // The read-only rotation number spans 268..292. The spin comes right after it in the list,
        // flush against it at 292.
        Anade(d, {
            {-1, T::Texto, f.eje, 18, y + 2, 12, 9},
            {f.fuerza, T::Edicion, "", 32, y, 90, 12},
            {-1, T::Texto, f.eje, 148, y + 2, 12, 9},
            {f.momento, T::Edicion, "", 162, y, 70, 12},
            {-1, T::Texto, f.giro, 238, y + 2, 30, 9},
            {f.numero, T::Edicion, "", 268, y, 24, 12, EstiloSoloLectura},
            {f.spin, T::Spin, "", 292, y, 10, 12, EstiloBuddy},
        });
    }
    Botones(d);
    return d;
}

// Six radios in the order of the kinds DX .. GZ; the support's rotation
// orders beside the three rotations (after the radios, which form one group).
PlantillaDialogo Deformacion()
{
    // No Cabecera is used here. The support combo gets a full-width row of its own under its
    // label, and the load-case combo ends at 260 to match it.
    PlantillaDialogo d{IDD_CREAR_DEFORMACION, "Crear deformación impuesta", 270, 212, {
        {-1, T::Texto, "Hipótesis de carga", 10, 12, 80, 9},
        {IDC_CARGA_HIPOTESIS, T::Combo, "", 95, 10, 165, 100, EstiloOrdenado},
        {-1, T::Texto, "Ligadura", 10, 30, 250, 9},
        {IDC_CARGA_LIGADURA, T::Combo, "", 10, 42, 250, 100},
        {-1, T::Texto, "Deformación impuesta:", 10, 62, 90, 9},
        {IDC_CARGA_VALOR, T::Edicion, "", 105, 60, 80, 12},
        {-1, T::Grupo, "Dirección", 10, 80, 180, 100},
        {IDC_CARGA_DIR_X, T::Radio, "Desplazamiento X", 18, 94, 100, 10, EstiloGrupo},
        {IDC_CARGA_DIR_Y, T::Radio, "Desplazamiento Y", 18, 108, 100, 10},
        {IDC_CARGA_DIR_Z, T::Radio, "Desplazamiento Z", 18, 122, 100, 10},
        {IDC_CARGA_DIR_GIRO_X, T::Radio, "Giro X", 18, 136, 60, 10},
        {IDC_CARGA_DIR_GIRO_Y, T::Radio, "Giro Y", 18, 150, 60, 10},
        {IDC_CARGA_DIR_GIRO_Z, T::Radio, "Giro Z", 18, 164, 60, 10},
        {IDC_CARGA_ORDEN_GIRO_X, T::Edicion, "", 100, 135, 30, 12, EstiloSoloLectura},
        {IDC_CARGA_ORDEN_GIRO_Y, T::Edicion, "", 100, 149, 30, 12, EstiloSoloLectura},
        {IDC_CARGA_ORDEN_GIRO_Z, T::Edicion, "", 100, 163, 30, 12, EstiloSoloLectura},
    }};
    // With a height of 212 the buttons go at y 190, below the direction group, which ends at 180.
    Botones(d);
    return d;
}

// The six directions of a bar load, local then general, in a group at (x, y).
void Ejes(PlantillaDialogo& d, int x, int y)
{
    // The radios are 13 apart, so the last is at y + 79 and ends at y + 89, inside the 98-high
    // group. Only the first radio carries EstiloGrupo, and the point-load and distributed-load
    // dialogs share the ids.
    Anade(d, {
        {-1, T::Grupo, "Dirección", x, y, 110, 98},
        {IDC_CARGA_EJE_X_LOCAL, T::Radio, "X local", x + 8, y + 14, 90, 10, EstiloGrupo},
        {IDC_CARGA_EJE_Y_LOCAL, T::Radio, "Y local", x + 8, y + 27, 90, 10},
        {IDC_CARGA_EJE_Z_LOCAL, T::Radio, "Z local", x + 8, y + 40, 90, 10},
        {IDC_CARGA_EJE_X_GENERAL, T::Radio, "X general", x + 8, y + 53, 90, 10},
        {IDC_CARGA_EJE_Y_GENERAL, T::Radio, "Y general", x + 8, y + 66, 90, 10},
        {IDC_CARGA_EJE_Z_GENERAL, T::Radio, "Z general", x + 8, y + 79, 90, 10},
    });
}

PlantillaDialogo FuerzaPuntual()
{
    PlantillaDialogo d =
        Cabecera(IDD_CREAR_FUERZA_PUNTUAL, "Crear fuerza puntual en barra", 290, 176, "Barra", IDC_CARGA_BARRA);
    Anade(d, {
        {-1, T::Texto, "Fuerza:", 10, 50, 80, 9},
        {IDC_CARGA_FUERZA, T::Edicion, "", 95, 48, 65, 12},
        {-1, T::Texto, "Distancia al nudo 1:", 10, 66, 80, 9},
        {IDC_CARGA_DISTANCIA, T::Edicion, "", 95, 64, 65, 12},
        {IDC_CARGA_EN_CENTRO, T::Casilla, "En el centro de la viga", 10, 84, 120, 10},
    });
    // At (170, 46) the group spans x 170..280. That is the right end of the header combos and
    // leaves a 10 margin in the 290 width.
    Ejes(d, 170, 46);
    Botones(d);
    return d;
}

PlantillaDialogo FuerzaDist()
{
    PlantillaDialogo d =
        Cabecera(IDD_CREAR_FUERZA_DIST, "Crear fuerza distribuida en barra", 290, 176, "Barra", IDC_CARGA_BARRA);
    Anade(d, {
        {-1, T::Texto, "Carga en nudo 1:", 10, 50, 80, 9},
        {IDC_CARGA_Q1, T::Edicion, "", 95, 48, 65, 12},
        {-1, T::Texto, "Carga en nudo 2:", 10, 66, 80, 9},
        {IDC_CARGA_Q2, T::Edicion, "", 95, 64, 65, 12},
        {IDC_CARGA_UNIFORME, T::Casilla, "Carga uniforme", 10, 84, 100, 10},
    });
    Ejes(d, 170, 46);
    Botones(d);
    return d;
}

PlantillaDialogo FuerzaTerm()
{
    PlantillaDialogo d =
        Cabecera(IDD_CREAR_FUERZA_TERM, "Crear fuerza térmica en barra", 280, 148, "Barra", IDC_CARGA_BARRA);
    Anade(d, {
        {-1, T::Grupo, "Temperaturas", 10, 46, 260, 70},
        {-1, T::Texto, "Gradiente Y", 18, 62, 70, 9},
        {IDC_CARGA_GRADIENTE_Y, T::Edicion, "", 95, 60, 70, 12},
        {-1, T::Texto, "Gradiente Z", 18, 78, 70, 9},
        {IDC_CARGA_GRADIENTE_Z, T::Edicion, "", 95, 76, 70, 12},
        {-1, T::Texto, "Media", 18, 94, 70, 9},
        {IDC_CARGA_MEDIA, T::Edicion, "", 95, 92, 70, 12},
    });
    // This dialog has no direction group. Its three temperature edits sit inside 46..116, and the
    // buttons go at y 126.
    Botones(d);
    return d;
}

// The twelve end values of a shape error or a prestress: six rows (three
// translations, three rotations) for each end, in two groups side by side.
PlantillaDialogo ValoresExtremos(int id, const char* titulo, const char* grupo, const char* const etiquetas[6],
                                 const char* primerGiro, const char* nota)
{
    // In the 330 width the header combos end at 320, the right edge of the second end's group.
    PlantillaDialogo d = Cabecera(id, titulo, 330, 210, "Elemento", IDC_CARGA_BARRA);
    const struct {
        int numero, x;
        int ids[6];
    } extremos[2] = {
        {1, 10, {IDC_CARGA_X1_ESPACIO, IDC_CARGA_Y1_ESPACIO, IDC_CARGA_Z1, IDC_CARGA_GIRO_X1, IDC_CARGA_GIRO_Y1,
                 IDC_CARGA_GIRO_Z1}},
        {2, 170, {IDC_CARGA_X2, IDC_CARGA_Y2, IDC_CARGA_Z2, IDC_CARGA_GIRO_X2, IDC_CARGA_GIRO_Y2, IDC_CARGA_GIRO_Z2}},
    };
    // The group for end 1 spans 10..160 and the group for end 2 spans 170..320.
    for (const auto& e : extremos) {
        // Formatea joins the group title and the end number, for example "Errores en el nudo 1".
        Anade(d, {{-1, T::Grupo, Formatea("%s %d", grupo, e.numero), e.x, 46, 150, 108}});
        for (int i = 0; i < 6; ++i) {
            // The rows are 15 apart, from y 60 to 135. The last ends at 147, inside the group,
            // which ends at 154.
            const int y = 60 + 15 * i;
            // Only row 3 of end 1, its first rotation, takes primerGiro. Every other row reads
            // etiquetas, so the array must hold six entries.
            const char* etiqueta = e.numero == 1 && i == 3 ? primerGiro : etiquetas[i];
            Anade(d, {{-1, T::Texto, etiqueta, e.x + 8, y + 2, 45, 9},
                      {e.ids[i], T::Edicion, "", e.x + 55, y, 85, 12}});
        }
    }
    // The note spans y 160..180, above the buttons at 188.
    Anade(d, {{-1, T::Texto, nota, 10, 160, 310, 20}});
    Botones(d);
    return d;
}

PlantillaDialogo ErrorForma()
{
    // The labels follow the order of each end's ids: three translations, then rotations X, Y and
    // Z.
    static const char* const etiquetas[6] = {"Def. X", "Def. Y", "Def. Z", "Giro X", "Giro Y", "Giro Z"};
    return ValoresExtremos(IDD_CREAR_FUERZA_ERROR, "Error en la forma de un elemento", "Errores en el nudo",
                           etiquetas, "Giro  X", "Los errores se definen en el sistema de ejes local de la barra.");
}

PlantillaDialogo Pretension()
{
    static const char* const etiquetas[6] = {"Fue X", "Fue Y", "Fue Z", "Mom X", "Mom Y", "Mom Z"};
    return ValoresExtremos(IDD_CREAR_FUERZA_PRET, "Fuerzas de pretensión en una barra", "Fuerzas en el nudo",
                           etiquetas, "Mom  X",
                           "Los esfuerzos se definen en el sistema local de la barra\n"
                           "y deben estar en equilibrio entre ellos");
}

PlantillaDialogo MomentoMuelle()
{
    // The object combo is labelled "Muelle" but keeps the id IDC_CARGA_BARRA. With a height of 128
    // the buttons go at y 106.
    PlantillaDialogo d = Cabecera(IDD_CREAR_MOMENTO_MUELLE, "Momento de pretensión en un muelle", 260, 128,
                                  "Muelle", IDC_CARGA_BARRA);
    Anade(d, {
        {-1, T::Texto, "Momento en el giro 1", 10, 50, 100, 9},
        {IDC_CARGA_MOMENTO1, T::Edicion, "", 115, 48, 70, 12},
        {-1, T::Texto, "Momento en el giro 2", 10, 66, 100, 9},
        {IDC_CARGA_MOMENTO2, T::Edicion, "", 115, 64, 70, 12},
        {-1, T::Texto, "Los momentos deben ser iguales y de signo contrario", 10, 84, 240, 9},
    });
    Botones(d);
    return d;
}

}  // namespace

void AnadePlantillasCargas(Recursos& r)
{
    // Each d is a copy of a const list element. It is moved into r.Dialogos under its Id,
    // replacing any entry stored there.
    for (PlantillaDialogo d : {FuerzaNodal(), Deformacion(), FuerzaPuntual(), FuerzaDist(), FuerzaTerm(),
                               ErrorForma(), Pretension(), MomentoMuelle()})
        r.Dialogos[d.Id] = std::move(d);
}
