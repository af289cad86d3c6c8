// dremix: bar pages, profile page and sheet, material and default-property
// forms and the commands that open them, run as the menus run them through
// the real sheets and dialogs: what each creates or changes, its undo step,
// the rotation numbers and local axes a beam receives, and what each refuses
// before anything changes (one node at both ends, rotation numbers a node
// cannot take, a beam whose profile lacks an inertia, a bad profile name).
#include "comun/app/EstadoDocumento.h"
#include "elements/Elemento.h"
#include "elements/Viga3.h"
#include "entities/Codigos.h"
#include "entities/Globales.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "entities/PuntoTensiones.h"
#include "model/Biblioteca.h"
#include "model/Estructura.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/Ligadura.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Programa.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/ListCtrl.h"
#include "platform/qt/RegistroRecursos.h"
#include "resources/dremix/Ids.h"
#include "resources/dremix/RecursosDremix.h"
#include "dremix/DremixDoc.h"
#include "comun/ui/HojaCrearPerfil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {

// Uses the FRAZOL_DATA environment variable when it is set; otherwise it uses the FRAZOL_FUENTES
// build macro followed by "/data". For example, if FRAZOL_FUENTES is "/src", the result is
// "/src/data".
std::string Datos()
{
    const char* valor = std::getenv("FRAZOL_DATA");
    return valor ? std::string(valor) : std::string(FRAZOL_FUENTES) + "/data";
}

// A new dremix document in a folder of the test's with copies of the
// libraries; dialogs scripted, messages recorded.
class DremixBarras : public testing::Test {
protected:
    // The libraries are copied into the fresh temporary folder before SetCarpetaPrograma points
    // the program at it. The resources are registered before the document is built, so every
    // command works on the copies and never on the shared data folder.
    void SetUp() override
    {
        Carpeta = Dir.path().toStdString() + "/";
        // copy_file with default options fails if the target already exists, so this relies on
        // each test getting its own empty temporary folder.
        fs::copy_file(Datos() + "/materiales.xml", Carpeta + "materiales.xml");
        fs::copy_file(Datos() + "/perfiles.xml", Carpeta + "perfiles.xml");
        // Writes an ini file holding only an empty DREMIX_INI root element, so the document starts
        // with no saved settings.
        std::ofstream(Carpeta + "dremix_ini.xml") << "<DREMIX_INI/>";
        SetCarpetaPrograma(Carpeta);
        SetRecursos(&RecursosDremix());
        Doc = std::make_unique<CDremixDoc>();
        Doc->OnNewDocument();
        // E is a cached pointer to the model made by OnNewDocument; the tests change the model
        // through it directly.
        E = Doc->Estructura.get();
    }
    // Every test must use all of its scripted dialogs, open none that were not scripted, and raise
    // no unrecorded message. The document is destroyed while the resources and program folder are
    // still set, and only then are they cleared.
    void TearDown() override
    {
        // The first unexpected dialog is streamed only when the list is not empty, so an empty
        // list is never indexed.
        EXPECT_TRUE(Guion.Inesperados.empty()) << (Guion.Inesperados.empty() ? "" : Guion.Inesperados[0]);
        EXPECT_TRUE(Guion.Pendientes().empty());
        EXPECT_TRUE(Mensajes.Inesperados.empty());
        Doc.reset();
        SetRecursos(nullptr);
        SetCarpetaPrograma("");
    }

    // Adds the node straight to the model's list, bypassing the commands. It moves SiguienteNudo
    // past it so the document's own numbering follows on: adding node 3 sets it to 4.
    Nudo* NuevoNudo(int id, double x, double y, double z)
    {
        Doc->SiguienteNudo = id + 1;
        return E->ListaNudos.emplace_back(std::make_unique<Nudo>(id, x, y, z)).get();
    }
    // Sends the command as the menus do, and the command must report that it was handled.
    void Menu(int comando) { EXPECT_TRUE(Doc->OnCmdMsg(comando, 0, nullptr)); }
    // Returns the messages shown since the last call and clears them, so each check sees only what
    // the last action raised.
    std::vector<std::string> Vistos()
    {
        std::vector<std::string> t = Mensajes.Textos();
        Mensajes.Limpia();
        return t;
    }
    // The newest undo step sits at the front of ListaEstados; after two beams it reads "crear viga
    // 2". With no undo step it returns an empty string.
    std::string Accion() const
    {
        return Doc->ListaEstados.empty() ? std::string() : Doc->ListaEstados.front()->Accion;
    }
    // A beam between two nodes by "Viga biempotrada", rotation numbers as given.
    void CreaViga(int n1, int n2, std::function<void(ControlesGuion&)> extra = nullptr)
    {
        // The script is registered before the menu command, because the sheet opens inside the
        // command. The optional callback runs before OK, so it can set or check any control.
        Guion.RegistraHoja("Crear viga empotrada", [=](HojaGuion& h) {
            ControlesGuion p = h.Pagina();
            // Elige takes a position in the node list, not a node number: in these tests position
            // 0 is node 1 and position 2 is node 3.
            p.Elige(IDC_CB_NUDO1, n1);
            p.Elige(IDC_CB_NUDO2, n2);
            if (extra)
                extra(p);
            h.Acepta();
        });
        Menu(ID_CREAR_VIGA_EMPOTRADA);
    }
    // Collects the six rotation numbers the element gives node n. The tests show position 4
    // holding the rotation about Y and position 5 the rotation about Z.
    static std::vector<int> Ordenes(const Elemento& e, const Nudo* n)
    {
        std::vector<int> o;
        for (int i = 0; i < 6; ++i)
            o.push_back(e.GetOrdenGDL(n, i));
        return o;
    }
    // A special profile of the model with the given inertias.
    PerfilEstruc* PerfilEspecial(const std::string& nombre, double iy, double iz)
    {
        // The profile's area is 10, the value the undo check in the profile-editing test expects
        // to get back. Only Iy and Iz vary between callers.
        auto p = std::make_unique<PerfilEstruc>(nombre, 10.0, 5.0, iy, iz, 8.0, 8.0);
        // The special family's list owns the profile; the raw pointer returned stays valid while
        // it remains in that list.
        return E->FamiliaEspecial->ListaPerfiles.emplace_back(std::move(p)).get();
    }

    // Declared first, so it is destroyed last, after every other member: the folder is removed
    // only once nothing else can be using it.
    QTemporaryDir Dir;
    std::string Carpeta;
    GuionDialogos Guion;
    MessageRecorder Mensajes;
    std::unique_ptr<CDremixDoc> Doc;
    ::Estructura* E = nullptr;
};

// The rotation numbers of an end that uses only each node's first rotation about every axis.
const std::vector<int> Ceros = {0, 0, 0, 0, 0, 0};

}  // namespace

// ---------------------------------------------------------------------------
// Creation of beams and bars

TEST_F(DremixBarras, BeamTakesItsRotationNumbersLocalAxesAndShearEnergy)
{
    // Node a is at the origin, node b lies 3 along X and node c lies 4 along Y.
    Nudo* a = NuevoNudo(1, 0, 0, 0);
    Nudo* b = NuevoNudo(2, 3, 0, 0);
    Nudo* c = NuevoNudo(3, 0, 4, 0);
    // After this beam, nodes 1 and 2 each have one rotation about each axis, which the counts
    // checked below confirm.
    CreaViga(0, 1);
    ASSERT_EQ(E->ListaElementos.size(), 1u);
    // Node 1 now has one rotation about each axis: the second beam may use
    // the next one about Z, and only about Z.
    CreaViga(0, 2, [](ControlesGuion& p) {
        // Rotation number 1 about Z at the first end is the node's second rotation about that
        // axis. The count of Z rotations at node 1 rises to 2 once this is accepted.
        p.Escribe(IDC_B3_GIRO_Z1, "1");
        p.Marca(IDC_CB_ENERGIA_CORTANTE);
        // Choosing axes by a point disables the angle box and enables the three point boxes.
        p.Marca(IDC_B3_POR_PUNTO);
        EXPECT_FALSE(p.Habilitado(IDC_B3_ANGULO));
        EXPECT_TRUE(p.Habilitado(IDC_B3_PUNTO_X));
        p.Escribe(IDC_B3_PUNTO_X, "1.5");
        p.Escribe(IDC_B3_PUNTO_Y, "-2");
        p.Escribe(IDC_B3_PUNTO_Z, "7.25");
    });
    ASSERT_EQ(E->ListaElementos.size(), 2u);
    Elemento& v = *E->ListaElementos[1];
    EXPECT_EQ(v.Tipo, TipoVI3EE);
    EXPECT_EQ(v.ID, 2);
    EXPECT_EQ(v.N1, a);
    EXPECT_EQ(v.N2, c);
    // Only the rotation about Z gets the new number; the other rotations at node 1 are shared with
    // the first beam as number 0.
    EXPECT_EQ(Ordenes(v, a), (std::vector<int>{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(Ordenes(v, c), Ceros);
    EXPECT_EQ(v.GetEnergiaCortante(), 1);
    // Mode 1 means axes placed by the auxiliary point; the angle case below stores mode 0.
    EXPECT_EQ(v.ModoSistemaLocal, 1);
    EXPECT_DOUBLE_EQ(v.Xaux, 1.5);
    EXPECT_DOUBLE_EQ(v.Yaux, -2.0);
    EXPECT_DOUBLE_EQ(v.Zaux, 7.25);
    EXPECT_EQ(v.Perfil, E->PerfilDefecto);
    EXPECT_EQ(v.Material, E->MaterialDefecto);
    // The rotation counts are current: two about Z at node 1.
    EXPECT_EQ(a->NumGDL[GZ], 2);
    EXPECT_EQ(a->NumGDL[GX], 1);
    EXPECT_EQ(b->NumGDL[GZ], 1);
    // Two beams were made, numbered 1 and 2, so the next element number is 3.
    EXPECT_EQ(Doc->SiguienteElemento, 3);
    EXPECT_EQ(Accion(), "crear viga 2");
    // Each beam command leaves exactly one undo step.
    EXPECT_EQ(Doc->ListaEstados.size(), 2u);
    EXPECT_TRUE(Doc->IsModified());

    // By an angle: the angle stored, mode 0.
    CreaViga(1, 2, [](ControlesGuion& p) {
        // Ticking the angle button after the point button switches back: the last choice wins and
        // the point boxes are disabled again.
        p.Marca(IDC_B3_POR_PUNTO);
        p.Marca(IDC_B3_POR_ANGULO);
        EXPECT_TRUE(p.Habilitado(IDC_B3_ANGULO));
        EXPECT_FALSE(p.Habilitado(IDC_B3_PUNTO_Z));
        p.Escribe(IDC_B3_ANGULO, "30");
    });
    ASSERT_EQ(E->ListaElementos.size(), 3u);
    EXPECT_EQ(E->ListaElementos[2]->ModoSistemaLocal, 0);
    EXPECT_DOUBLE_EQ(E->ListaElementos[2]->AnguloFi, 30.0);
    // The shear-energy box was left unticked, so the beam stores 0.
    EXPECT_EQ(E->ListaElementos[2]->GetEnergiaCortante(), 0);
}

// A frame with a hinge about Y at node 1 copied bar by bar: the first beam
// names rotation 1 before any element has made rotation 0. The page takes
// it; the analysis reports the gap while it lasts, and the second beam,
// on rotation 0, closes it.
TEST_F(DremixBarras, RotationNumbersAheadOfTheNodeAreTakenAndTheAnalysisReportsTheGap)
{
    Nudo* a = NuevoNudo(1, 0, 0, 0);
    NuevoNudo(2, 3, 0, 0);
    NuevoNudo(3, 0, 0, 4);
    // Nodes 2 and 3 are fixed in all six directions, so node 1 alone carries the free movements
    // the analysis must stiffen.
    for (int n : {2, 3}) {
        auto l = std::make_unique<Ligadura>();
        l->Nudo = E->BuscaNudo(n);
        for (int d = DX; d <= GZ; ++d)
            l->Tipo[d] = Fijo;
        E->ListaLigaduras.push_back(std::move(l));
    }
    // This beam names rotation 1 about Y at node 1 although no element has used rotation 0 yet.
    // The page accepts it without a message.
    CreaViga(0, 1, [](ControlesGuion& p) { p.Escribe(IDC_B3_GIRO_Y1, "1"); });
    EXPECT_EQ(Vistos(), std::vector<std::string>{});
    ASSERT_EQ(E->ListaElementos.size(), 1u);
    EXPECT_EQ(Ordenes(*E->ListaElementos[0], a), (std::vector<int>{0, 0, 0, 0, 1, 0}));
    // The count is 2, the highest number used plus one, even though rotation 0 about Y is still
    // unused.
    EXPECT_EQ(a->NumGDL[GY], 2);
    // Rotation 0 about Y at node 1 has no element to stiffen it, so the analysis fails. The
    // message names node 1, direction GY, number 0.
    EXPECT_FALSE(E->CalculaEstatico());
    EXPECT_EQ(Vistos(), std::vector<std::string>{
                            "La estructura tiene 1 grado de libertad con rigidez nula\nNudo 1 - Dirección GY (0)"});

    // A second beam from node 1 to node 3 uses rotation 0 about every axis. That stiffens the gap,
    // so the count stays 2 and the analysis now succeeds.
    CreaViga(0, 2);
    ASSERT_EQ(E->ListaElementos.size(), 2u);
    EXPECT_EQ(Ordenes(*E->ListaElementos[1], a), Ceros);
    EXPECT_EQ(a->NumGDL[GY], 2);
    // Both beams share rotation 0 about Z, so node 1 still has only one rotation about that axis.
    EXPECT_EQ(a->NumGDL[GZ], 1);
    EXPECT_TRUE(E->CalculaEstatico());
    EXPECT_EQ(Vistos(), std::vector<std::string>{});
}

TEST_F(DremixBarras, PinnedBarTakesItsEndsOnly)
{
    Nudo* a = NuevoNudo(1, 0, 0, 0);
    Nudo* b = NuevoNudo(2, 0, 0, 5);
    // The defaults are the first and second nodes and bar number 1.
    Guion.RegistraHoja("Crear barra articulada", [&](HojaGuion& h) {
        ControlesGuion p = h.Pagina();
        // From the first to the second node.
        EXPECT_EQ(p.Lee(IDC_CB_NUDO1), a->GetTexto());
        EXPECT_EQ(p.Lee(IDC_CB_NUDO2), b->GetTexto());
        EXPECT_EQ(p.Lee(IDC_B3_NUMERO), "1");
        // A pinned bar has no local axes, rotation numbers or shear energy, so all of those
        // controls are disabled. Only the two end boxes and the buckling control stay enabled.
        for (int id : {IDC_B3_ANGULO, IDC_B3_PUNTO_X, IDC_B3_PUNTO_Y, IDC_B3_PUNTO_Z, IDC_B3_GIRO_X1, IDC_B3_GIRO_Y1,
                       IDC_B3_GIRO_Z1, IDC_B3_GIRO_X2, IDC_B3_GIRO_Y2, IDC_B3_GIRO_Z2, IDC_B3_POR_ANGULO,
                       IDC_B3_POR_PUNTO, IDC_CB_ENERGIA_CORTANTE})
            EXPECT_FALSE(p.Habilitado(id)) << id;
        for (int id : {IDC_CB_NUDO1, IDC_CB_NUDO2, IDC_BARRA_PANDEO})
            EXPECT_TRUE(p.Habilitado(id)) << id;
        h.Acepta();
    });
    Menu(ID_CREAR_BARRA_ARTICULADA);
    ASSERT_EQ(E->ListaElementos.size(), 1u);
    const Elemento& barra = *E->ListaElementos[0];
    EXPECT_EQ(barra.Tipo, TipoBA3);
    EXPECT_EQ(barra.N1, a);
    EXPECT_EQ(barra.N2, b);
    EXPECT_EQ(barra.GetEnergiaCortante(), 0);
    EXPECT_EQ(barra.ModoSistemaLocal, 0);
    EXPECT_EQ(Accion(), "crear barra 1");
    // A pinned bar gives its nodes no rotation.
    EXPECT_EQ(a->NumGDL[GZ], 0);
}

TEST_F(DremixBarras, BothEndsOnOneNodeOrOnePointAreRefusedWhileTheSheetIsOpen)
{
    NuevoNudo(1, 0, 0, 0);
    NuevoNudo(2, 2, 1, 3);
    NuevoNudo(3, 2, 1, 3);
    // The first case picks the same node for both ends. The second picks nodes 2 and 3, which are
    // different nodes at the same coordinates, so the bar would have zero length.
    struct Caso {
        int n1, n2;
        const char* texto;
    } casos[] = {
        {0, 0, "Los dos nudos deben ser diferentes"},
        {1, 2, "Los nudos 2 y 3 están en el mismo punto\nLa barra tendría longitud nula"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        Guion.RegistraHoja("Crear viga empotrada", [&](HojaGuion& h) {
            ControlesGuion p = h.Pagina();
            p.Elige(IDC_CB_NUDO1, c.n1);
            p.Elige(IDC_CB_NUDO2, c.n2);
            // A refused OK keeps the sheet open with nothing changed, so the script must close it
            // with Cancel.
            h.Acepta();
            EXPECT_TRUE(h.Abierto());
            h.Cancela();
        });
        Menu(ID_CREAR_VIGA_EMPOTRADA);
        EXPECT_EQ(Vistos(), std::vector<std::string>{c.texto});
    }
    // Neither refusal leaves an element or an undo step.
    EXPECT_TRUE(E->ListaElementos.empty());
    EXPECT_TRUE(Doc->ListaEstados.empty());
}

TEST_F(DremixBarras, SingleNodeModelLeavesTheEndBoxEmptyAndRefusesTheBar)
{
    NuevoNudo(1, 0, 0, 0);
    Guion.RegistraHoja("Crear barra articulada", [&](HojaGuion& h) {
        ControlesGuion p = h.Pagina();
        // With only one node in the model, the second end box has nothing to show.
        EXPECT_EQ(p.Lee(IDC_CB_NUDO2), "");
        h.Acepta();
        EXPECT_TRUE(h.Abierto());
        h.Cancela();
    });
    // Calls the handler directly instead of routing it through OnCmdMsg; the sheet and its refusal
    // are the same.
    Doc->OnCrearBarraArticulada();
    EXPECT_EQ(Vistos(), std::vector<std::string>{"Defina los dos nudos de la barra"});
    EXPECT_TRUE(E->ListaElementos.empty());
    EXPECT_TRUE(Doc->ListaEstados.empty());
}

TEST_F(DremixBarras, BarWithoutAProfileIsNotMade)
{
    NuevoNudo(1, 0, 0, 0);
    NuevoNudo(2, 3, 0, 0);
    // Clearing both the default profile and its family leaves the sheet with no profile to give
    // the bar.
    E->PerfilDefecto = nullptr;
    E->FamiliaPerfilDefecto = nullptr;
    Guion.RegistraHoja("Crear barra articulada", [](HojaGuion& h) { h.Acepta(); });
    Menu(ID_CREAR_BARRA_ARTICULADA);
    EXPECT_EQ(Vistos(), std::vector<std::string>{"No se ha elegido un perfil\nElemento no creado"});
    EXPECT_TRUE(E->ListaElementos.empty());
    // The sheet's materials and profiles were stored: that step stays.
    EXPECT_EQ(Accion(), "crear barra 1");
    EXPECT_EQ(Doc->SiguienteElemento, 1);
}

// A beam takes a profile lacking an inertia; the analysis refuses to run,
// naming it.
TEST_F(DremixBarras, ProfileWithoutAnInertiaIsTakenByABeamAndRefusedByTheAnalysis)
{
    NuevoNudo(1, 0, 0, 0);
    NuevoNudo(2, 3, 0, 0);
    // A profile whose Iy and Iz are both zero.
    PerfilEstruc* cable = PerfilEspecial("Cable", 0.0, 0.0);
    E->PerfilDefecto = cable;
    E->FamiliaPerfilDefecto = E->FamiliaEspecial.get();
    Guion.RegistraHoja("Crear viga empotrada", [&](HojaGuion& h) { h.Acepta(); });
    Menu(ID_CREAR_VIGA_EMPOTRADA);
    // The beam command checks no inertia and raises no message.
    EXPECT_TRUE(Vistos().empty());
    ASSERT_EQ(E->ListaElementos.size(), 1u);
    EXPECT_EQ(E->ListaElementos[0]->Tipo, TipoVI3EE);
    EXPECT_EQ(E->ListaElementos[0]->Perfil, cable);

    EXPECT_FALSE(E->CalculaEstatico());
    // The analysis names the element and the missing Iz, and it leaves the element in the model.
    EXPECT_EQ(Vistos(), std::vector<std::string>{"Hay 1 elemento(s) sin rigidez: no se puede calcular la estructura"
                                                 "\nElemento 1: perfil Cable con Iz nula o negativa"
                                                 "\nRevisar los materiales y perfiles de esos elementos"});
    EXPECT_EQ(E->ListaElementos.size(), 1u);
}

// ---------------------------------------------------------------------------
// "Editar barra"

TEST_F(DremixBarras, EditingABeamByAuxiliaryPointShowsAndWritesItsValues)
{
    Nudo* a = NuevoNudo(1, 0, 0, 0);
    Nudo* b = NuevoNudo(2, 3, 0, 0);
    Nudo* c = NuevoNudo(3, 3, 4, 0);
    CreaViga(0, 1);
    Elemento* v = E->ListaElementos[0].get();
    // The fields are set directly, so the sheet must show values it did not write itself.
    v->ModoSistemaLocal = 1;
    v->AnguloFi = 12.5;
    v->Xaux = 1;
    v->Yaux = 2;
    v->Zaux = 3;
    Doc->ElementoSeleccionado = v;
    Guion.RegistraHoja("Editar barra", [&](HojaGuion& h) {
        ControlesGuion p = h.Pagina();
        // When editing the selected element, its number cannot be changed; with ID_EDITAR_BARRAS,
        // as in the pinned-bar test, that box is enabled.
        EXPECT_FALSE(p.Habilitado(IDC_EB_ELEMENTO));
        EXPECT_TRUE(p.Marcada(IDC_B3_POR_PUNTO));
        EXPECT_FALSE(p.Habilitado(IDC_B3_ANGULO));
        EXPECT_TRUE(p.Habilitado(IDC_B3_PUNTO_X));
        EXPECT_EQ(p.Lee(IDC_B3_PUNTO_Z), "3");
        EXPECT_EQ(p.Lee(IDC_EB_TIPO_EXTREMO1), "Empotrada");
        EXPECT_EQ(p.Lee(IDC_EB_TIPO_EXTREMO2), "Empotrada");
        // The far end moves to node 3.
        p.Elige(IDC_CB_NUDO2, 2);
        p.Escribe(IDC_B3_PUNTO_Y, "-4");
        h.Acepta();
    });
    Menu(ID_EDITAR_BARRA_SELECCIONADA);
    EXPECT_EQ(v->N1, a);
    EXPECT_EQ(v->N2, c);
    EXPECT_EQ(v->ModoSistemaLocal, 1);
    // The stored angle is kept while the axes are placed by the point.
    EXPECT_DOUBLE_EQ(v->AnguloFi, 12.5);
    EXPECT_DOUBLE_EQ(v->Yaux, -4.0);
    EXPECT_EQ(Ordenes(*v, a), Ceros);
    EXPECT_EQ(Ordenes(*v, c), Ceros);
    // Node 2 is no longer used by any element, so its rotation count about Z drops to 0, while
    // node 3 gains 1.
    EXPECT_EQ(b->NumGDL[GZ], 0);   // the numbering follows the new end
    EXPECT_EQ(c->NumGDL[GZ], 1);
    EXPECT_EQ(Accion(), "editar barra 1");
}

// A beam's mode of local axes other than 0 and 1 (kept from a file) places
// the axes by the angle: the sheet ticks neither button, shows the angle,
// and an OK that touches nothing leaves the beam as it was; ticking a
// button sets that mode.
TEST_F(DremixBarras, EditingABeamKeepsAModeOfLocalAxesNoButtonStandsFor)
{
    NuevoNudo(1, 0, 0, 0);
    NuevoNudo(2, 3, 0, 0);
    CreaViga(0, 1);
    Elemento* v = E->ListaElementos[0].get();
    Doc->ElementoSeleccionado = v;
    struct Caso {
        int Modo;
        int Boton;      // 0: none ticked
        int Despues;    // the mode after OK
    } casos[] = {
        {5, 0, 5}, {-2, 0, -2}, {0, 0, 0}, {5, IDC_B3_POR_PUNTO, 1}, {7, IDC_B3_POR_ANGULO, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Modo);
        v->ModoSistemaLocal = c.Modo;
        v->AnguloFi = 30.0;
        v->Xaux = 1;
        Guion.RegistraHoja("Editar barra", [&](HojaGuion& h) {
            ControlesGuion p = h.Pagina();
            // The angle button is ticked only for mode 0 and the point button for none of these
            // modes. The angle box is still enabled for every mode here.
            EXPECT_EQ(p.Marcada(IDC_B3_POR_ANGULO), c.Modo == 0);
            EXPECT_FALSE(p.Marcada(IDC_B3_POR_PUNTO));
            EXPECT_TRUE(p.Habilitado(IDC_B3_ANGULO));
            EXPECT_FALSE(p.Habilitado(IDC_B3_PUNTO_X));
            EXPECT_EQ(p.Lee(IDC_B3_ANGULO), "30");
            if (c.Boton)
                p.Marca(c.Boton);
            h.Acepta();
        });
        Menu(ID_EDITAR_BARRA_SELECCIONADA);
        EXPECT_EQ(v->ModoSistemaLocal, c.Despues);
        // Whatever the mode, the stored angle and point are left untouched by the edit.
        EXPECT_EQ(v->AnguloFi, 30.0);
        EXPECT_EQ(v->Xaux, 1.0);
    }
}

TEST_F(DremixBarras, EditingAPinnedBarShowsItsEndsOnlyAndRefusesOneNodeTwice)
{
    NuevoNudo(1, 0, 0, 0);
    NuevoNudo(2, 3, 0, 0);
    Guion.RegistraHoja("Crear barra articulada", [](HojaGuion& h) { h.Acepta(); });
    Menu(ID_CREAR_BARRA_ARTICULADA);
    ASSERT_EQ(E->ListaElementos.size(), 1u);
    // Records the number of undo steps so the refused edit can be shown to add none.
    const std::size_t estados = Doc->ListaEstados.size();
    Guion.RegistraHoja("Editar barra", [&](HojaGuion& h) {
        ControlesGuion p = h.Pagina();
        EXPECT_TRUE(p.Habilitado(IDC_EB_ELEMENTO));
        EXPECT_EQ(p.Lee(IDC_EB_TIPO_EXTREMO1), "Articulada");
        for (int id : {IDC_B3_ANGULO, IDC_B3_PUNTO_X, IDC_B3_GIRO_X1, IDC_B3_GIRO_Z2, IDC_B3_POR_PUNTO,
                       IDC_CB_ENERGIA_CORTANTE})
            EXPECT_FALSE(p.Habilitado(id)) << id;
        // Position 0 is node 1, which is already the bar's first end, so this choice makes both
        // ends the same node.
        p.Elige(IDC_CB_NUDO2, 0);
        h.Acepta();
        EXPECT_TRUE(h.Abierto());
        h.Cancela();
    });
    Menu(ID_EDITAR_BARRAS);
    EXPECT_EQ(Vistos(), std::vector<std::string>{"Los dos nudos deben ser diferentes"});
    EXPECT_NE(E->ListaElementos[0]->N1, E->ListaElementos[0]->N2);
    EXPECT_EQ(Doc->ListaEstados.size(), estados);
}

TEST_F(DremixBarras, EditedBeamMayNameARotationTheNodeHasNotYet)
{
    Nudo* a = NuevoNudo(1, 0, 0, 0);
    NuevoNudo(2, 3, 0, 0);
    CreaViga(0, 1);
    Elemento* v = E->ListaElementos[0].get();
    // The beam alone holds node 1's rotations: its second rotation about Z
    // is taken, and the node has two.
    Guion.RegistraHoja("Editar barra", [&](HojaGuion& h) {
        ControlesGuion p = h.Pagina();
        // The beam is node 1's only element, so naming its second rotation about Z is accepted
        // without a message and raises the node's count to 2.
        p.Escribe(IDC_B3_GIRO_Z1, "1");
        h.Acepta();
    });
    Menu(ID_EDITAR_BARRAS);
    EXPECT_EQ(Vistos(), std::vector<std::string>{});
    EXPECT_EQ(Ordenes(*v, a), (std::vector<int>{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(a->NumGDL[GZ], 2);
    EXPECT_EQ(Accion(), "editar barra 1");
}

// ---------------------------------------------------------------------------
// Special profiles

TEST_F(DremixBarras, SpecialProfileIsMadeWithItsSixValuesAndStressPoints)
{
    // The results flag is set so the test can show that a profile no bar uses leaves it alone.
    Doc->CalculoEstatico = 1;
    Guion.RegistraHoja("Crear perfil especial", [&](HojaGuion& h) {
        ControlesGuion g = h.Pagina();
        EXPECT_EQ(g.Lee(IDC_PG_NOMBRE), "Perfil 1");
        g.Escribe(IDC_PG_AREA, "20");
        g.Escribe(IDC_PG_MODULO_TORSION, "12");
        g.Escribe(IDC_PG_INERCIA_Y, "100");
        g.Escribe(IDC_PG_INERCIA_Z, "400");
        g.Escribe(IDC_PG_AREA_CORTANTE_Y, "15");
        g.Escribe(IDC_PG_AREA_CORTANTE_Z, "16");
        // The buckling type chosen at position 4 is stored as TipoSeccionPandeoCT 3.
        g.Elige(IDC_PG_TIPO_PANDEO, 4);
        // Page 1 of the sheet is the stress-points page.
        ASSERT_TRUE(h.ActivaPagina(1));
        ControlesGuion t = h.Pagina();
        auto& lista = dynamic_cast<CPropertyPagePuntosTensiones&>(h.PaginaActiva()).ListaPuntos;
        // Accepted: no static moment over the zero width.
        t.Escribe(IDC_PT_Y, "10");
        t.Escribe(IDC_PT_ANCHO_Z, "5");
        t.Pulsa(IDC_PT_ANADIR);
        // Refused: a static moment over a zero width; Z is tested first.
        t.Escribe(IDC_PT_ESTAT_Y, "3");
        t.Pulsa(IDC_PT_ANADIR);
        // Both zero-width moments are now present; only the Z message appears, because Z is tested
        // first.
        t.Escribe(IDC_PT_ANCHO_Z, "0");
        t.Escribe(IDC_PT_ESTAT_Z, "2");
        t.Pulsa(IDC_PT_ANADIR);
        ASSERT_EQ(lista.GetItemCount(), 1);
        // The row shows the point's number, Y and Z, and both widths; width Y is 0 here.
        EXPECT_EQ(lista.GetItemText(0, 0), "#0  y=10.0 z=0.0  by=0.00  bz=5.00");
        h.Acepta();
    });
    Menu(ID_CREAR_PERFIL);
    EXPECT_EQ(Vistos(), (std::vector<std::string>{"Error:\nPunto con anchura Y nula\nNo se incluirá",
                                                  "Error:\nPunto con anchura Z nula\nNo se incluirá"}));
    ASSERT_EQ(E->FamiliaEspecial->ListaPerfiles.size(), 1u);
    const PerfilEstruc& p = *E->FamiliaEspecial->ListaPerfiles[0];
    EXPECT_EQ(p.Nombre, "Perfil 1");
    // The code is set equal to the name.
    EXPECT_EQ(p.Codigo, "Perfil 1");
    EXPECT_DOUBLE_EQ(p.Area, 20.0);
    EXPECT_DOUBLE_EQ(p.Ix, 12.0);
    EXPECT_DOUBLE_EQ(p.Iy, 100.0);
    EXPECT_DOUBLE_EQ(p.Iz, 400.0);
    EXPECT_DOUBLE_EQ(p.AcortY, 15.0);
    EXPECT_DOUBLE_EQ(p.AcortZ, 16.0);
    EXPECT_EQ(p.TipoSeccionPandeoCT, 3);
    ASSERT_EQ(p.ListaPuntos.size(), 1u);
    EXPECT_DOUBLE_EQ(p.ListaPuntos[0]->Y, 10.0);
    EXPECT_DOUBLE_EQ(p.ListaPuntos[0]->AnchoZ, 5.0);
    // The new profile becomes the default, and the special family becomes the default family.
    EXPECT_EQ(E->PerfilDefecto, &p);
    EXPECT_EQ(E->FamiliaPerfilDefecto, E->FamiliaEspecial.get());
    EXPECT_EQ(Accion(), "crear perfil Perfil 1");
    // No bar uses it: the results stay.
    EXPECT_EQ(Doc->CalculoEstatico, 1);
}

TEST_F(DremixBarras, StressPointsTakeNegativeWidthsButNoMomentOverAZeroWidth)
{
    // A negative width only turns the sign of the shear stress: taken. A
    // first moment over a zero width would divide by 0: refused.
    Guion.RegistraHoja("Crear perfil especial", [&](HojaGuion& h) {
        ControlesGuion g = h.Pagina();
        g.Escribe(IDC_PG_AREA, "20");
        g.Escribe(IDC_PG_INERCIA_Y, "100");
        g.Escribe(IDC_PG_INERCIA_Z, "400");
        ASSERT_TRUE(h.ActivaPagina(1));
        ControlesGuion t = h.Pagina();
        auto& lista = dynamic_cast<CPropertyPagePuntosTensiones&>(h.PaginaActiva()).ListaPuntos;
        t.Escribe(IDC_PT_Y, "10");
        // Negative widths in both directions are accepted as they are.
        t.Escribe(IDC_PT_ANCHO_Y, "-1");
        t.Escribe(IDC_PT_ANCHO_Z, "-5");
        t.Pulsa(IDC_PT_ANADIR);
        ASSERT_EQ(lista.GetItemCount(), 1);
        // A zero width Y under a moment about Y is refused, so the list stays at one point.
        t.Escribe(IDC_PT_ANCHO_Y, "0");
        t.Escribe(IDC_PT_ESTAT_Y, "3");
        t.Pulsa(IDC_PT_ANADIR);
        EXPECT_EQ(lista.GetItemCount(), 1);
        h.Acepta();
    });
    Menu(ID_CREAR_PERFIL);
    EXPECT_EQ(Vistos(), std::vector<std::string>{"Error:\nPunto con anchura Y nula\nNo se incluirá"});
    ASSERT_EQ(E->FamiliaEspecial->ListaPerfiles.size(), 1u);
    const PerfilEstruc& p = *E->FamiliaEspecial->ListaPerfiles[0];
    ASSERT_EQ(p.ListaPuntos.size(), 1u);
    EXPECT_EQ(p.ListaPuntos[0]->Y, 10.0);
    EXPECT_EQ(p.ListaPuntos[0]->AnchoZ, -5.0);
    EXPECT_EQ(p.ListaPuntos[0]->AnchoY, -1.0);
}

TEST_F(DremixBarras, SpecialProfileNameIsCheckedAndTheSectionPassesSilently)
{
    // The name of the first profile in the library's first family.
    const std::string biblioteca = Doc->Biblioteca->ListaFamilias[0]->ListaPerfiles[0]->Nombre;
    PerfilEspecial("Propio", 1.0, 1.0);
    struct Caso {
        const char* nombre;
        const char* area;
        std::string texto;
        int foco;
    } casos[] = {
        {biblioteca.c_str(), "1", "El perfil " + biblioteca + " ya existe!\nPerfil no creado", IDC_PG_NOMBRE},
        {"Propio", "1", "El perfil Propio ya existe!\nPerfil no creado", IDC_PG_NOMBRE},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        Guion.RegistraHoja("Crear perfil especial", [&](HojaGuion& h) {
            ControlesGuion g = h.Pagina();
            g.Escribe(IDC_PG_NOMBRE, c.nombre);
            g.Escribe(IDC_PG_AREA, c.area);
            g.Escribe(IDC_PG_INERCIA_Y, "1");
            g.Escribe(IDC_PG_INERCIA_Z, "1");
            h.Acepta();
            EXPECT_TRUE(h.Abierto());
            EXPECT_EQ(g.IdFoco(), c.foco);
            h.Cancela();
        });
        Menu(ID_CREAR_PERFIL);
        EXPECT_EQ(Vistos(), std::vector<std::string>{c.texto});
    }
    EXPECT_EQ(E->FamiliaEspecial->ListaPerfiles.size(), 1u);
    // Neither refusal adds a profile or an undo step.
    EXPECT_TRUE(Doc->ListaEstados.empty());

    // A zero inertia, a negative torsion constant and an empty identifier,
    // then an area of 0 and a negative inertia: each profile is made without
    // a word (the analysis refuses the beams without stiffness).
    struct Seccion {
        const char *area, *iy, *iz, *torsion;
        double Area, Iy, Iz, Ix;
    } secciones[] = {
        {"3", "0", "8", "-2", 3.0, 0.0, 8.0, -2.0},
        {"0", "1", "1", "1", 0.0, 1.0, 1.0, 1.0},
        {"-3", "-1", "1", "1", -3.0, -1.0, 1.0, 1.0},
    };
    // Each profile is named "A" followed by its area text, for example "A-3", so every name is
    // new.
    for (const Seccion& c : secciones) {
        SCOPED_TRACE(c.area);
        Guion.RegistraHoja("Crear perfil especial", [&](HojaGuion& h) {
            ControlesGuion g = h.Pagina();
            g.Escribe(IDC_PG_NOMBRE, std::string("A") + c.area);
            g.Escribe(IDC_PG_AREA, c.area);
            g.Escribe(IDC_PG_INERCIA_Y, c.iy);
            g.Escribe(IDC_PG_INERCIA_Z, c.iz);
            g.Escribe(IDC_PG_MODULO_TORSION, c.torsion);
            h.Acepta();
        });
        Menu(ID_CREAR_PERFIL);
        // Checks the raw list of messages directly, so the check fails on any message at all.
        EXPECT_TRUE(Mensajes.Mensajes.empty());
        const PerfilEstruc& hecho = *E->FamiliaEspecial->ListaPerfiles.back();
        EXPECT_EQ(hecho.Nombre, std::string("A") + c.area);
        EXPECT_EQ(hecho.Area, c.Area);
        EXPECT_EQ(hecho.Iy, c.Iy);
        EXPECT_EQ(hecho.Iz, c.Iz);
        EXPECT_EQ(hecho.Ix, c.Ix);
    }
    // The one special profile from before, plus three new ones.
    EXPECT_EQ(E->FamiliaEspecial->ListaPerfiles.size(), 4u);
    // An empty identifier is no other profile's.
    Guion.RegistraHoja("Crear perfil especial", [&](HojaGuion& h) {
        // An empty name matches no other profile's name, so it is accepted.
        h.Pagina().Escribe(IDC_PG_NOMBRE, "");
        h.Acepta();
    });
    Menu(ID_CREAR_PERFIL);
    EXPECT_TRUE(Mensajes.Mensajes.empty());
    ASSERT_EQ(E->FamiliaEspecial->ListaPerfiles.size(), 5u);
    EXPECT_EQ(E->FamiliaEspecial->ListaPerfiles.back()->Nombre, "");
}

TEST_F(DremixBarras, EditingSpecialProfilesChangesTheirBarsAndClearsTheResults)
{
    NuevoNudo(1, 0, 0, 0);
    NuevoNudo(2, 3, 0, 0);
    PerfilEstruc* propio = PerfilEspecial("Propio", 2.0, 3.0);
    // One stress point is added so the test can show it being deleted.
    propio->ListaPuntos.push_back(std::make_unique<PuntoTensiones>());
    E->PerfilDefecto = propio;
    E->FamiliaPerfilDefecto = E->FamiliaEspecial.get();
    CreaViga(0, 1);
    ASSERT_EQ(E->ListaElementos.size(), 1u);
    // Both result flags are set so the test can show the edit clearing them.
    Doc->CalculoEstatico = 1;
    Doc->CalculoEstabilidad = 1;

    // Cancel of the modify sheet leaves the profile; OK changes it.
    for (bool acepta : {false, true}) {
        Guion.RegistraHoja("Modificar perfil", [&](HojaGuion& h) {
            ControlesGuion g = h.Pagina();
            EXPECT_EQ(g.Lee(IDC_PG_NOMBRE), "Propio");
            EXPECT_EQ(g.Lee(IDC_PG_NOTA), "La modificación de un perfil afectará\na todas las barras que lo utilicen");
            g.Escribe(IDC_PG_NOMBRE, "Otro");
            g.Escribe(IDC_PG_AREA, "25");
            g.Escribe(IDC_PG_INERCIA_Y, "6");
            ASSERT_TRUE(h.ActivaPagina(1));
            auto& puntos = dynamic_cast<CPropertyPagePuntosTensiones&>(h.PaginaActiva());
            EXPECT_EQ(puntos.ListaPuntos.GetItemCount(), 1);
            ControlesGuion t = h.Pagina();
            t.PulsaFila(IDC_PT_PUNTOS, 0);
            t.Pulsa(IDC_PT_BORRAR);
            if (acepta)
                h.Acepta();
            else
                h.Cancela();
        });
        Guion.RegistraHoja("Editar perfiles", [&](HojaGuion& h) {
            ControlesGuion p = h.Pagina();
            EXPECT_EQ(p.Lee(IDC_PP_NOTA), "Este perfil se usará por defecto\ncuando se cree una nueva barra");
            // Pressing Properties on the default special profile opens the "Modificar perfil"
            // sheet scripted above.
            p.Pulsa(IDC_PP_PROPIEDADES);
            h.Acepta();
        });
        Menu(ID_EDITAR_PERFILES);
    }
    const PerfilEstruc* p = E->ListaElementos[0]->Perfil;
    // The bar keeps the same profile object, now changed in place.
    EXPECT_EQ(p, propio);
    // The name typed in the modify sheet does not reach the profile, even after OK.
    EXPECT_EQ(p->Nombre, "Propio");
    EXPECT_DOUBLE_EQ(p->Area, 25.0);
    EXPECT_DOUBLE_EQ(p->Iy, 6.0);
    // Iz was not edited and stays 3.
    EXPECT_DOUBLE_EQ(p->Iz, 3.0);
    EXPECT_TRUE(p->ListaPuntos.empty());
    EXPECT_EQ(Doc->CalculoEstatico, 0);
    EXPECT_EQ(Doc->CalculoEstabilidad, 0);
    EXPECT_EQ(Accion(), "editar perfil");
    // Undo brings the profile's values back.
    Doc->OnDeshacer();
    EXPECT_DOUBLE_EQ(Doc->Estructura->FamiliaEspecial->ListaPerfiles[0]->Area, 10.0);
}

TEST_F(DremixBarras, LibraryProfilePropertiesShowTheSixSectionValues)
{
    // The default profile set by OnNewDocument comes from the library.
    const PerfilEstruc& p = *E->PerfilDefecto;
    // The library profile opens the standard properties dialog, whose boxes show its values.
    Guion.Registra(IDD_PROPIEDADES_PERFIL_STD, [&](DialogoGuion& d) {
        EXPECT_EQ(d.Lee(IDC_PS_NOMBRE), p.Nombre);
        EXPECT_DOUBLE_EQ(std::stod(d.Lee(IDC_PS3_INERCIA_TORSION)), p.Ix);
        EXPECT_DOUBLE_EQ(std::stod(d.Lee(IDC_PS3_INERCIA_Y)), p.Iy);
        EXPECT_DOUBLE_EQ(std::stod(d.Lee(IDC_PS3_INERCIA_Z)), p.Iz);
        EXPECT_DOUBLE_EQ(std::stod(d.Lee(IDC_PS3_AREA_CORTANTE_Z)), p.AcortZ);
        d.Acepta();
    });
    Guion.RegistraHoja("Editar perfiles", [&](HojaGuion& h) {
        h.Pagina().Pulsa(IDC_PP_PROPIEDADES);
        // Cancelling leaves no undo step.
        h.Cancela();
    });
    Menu(ID_EDITAR_PERFILES);
    EXPECT_TRUE(Doc->ListaEstados.empty());
}

// ---------------------------------------------------------------------------
// Materials

TEST_F(DremixBarras, MaterialsAreMadeOnTheSpaceFormsControls)
{
    // Fills every field of the material dialog and accepts it.
    auto escribe = [](DialogoGuion& d, const char* nombre) {
        d.Escribe(IDC_MAT_NOMBRE, nombre);
        d.Escribe(IDC_MAT_E, "2100000");
        d.Escribe(IDC_MAT_G, "810000");
        d.Escribe(IDC_MAT3_PESO_ESPECIFICO, "0.00785");
        d.Escribe(IDC_MAT3_LIMITE_ELASTICO, "2750");
        d.Escribe(IDC_MAT3_COEF_SEGURIDAD, "1.1");
        d.Acepta();
    };
    Guion.Registra(IDD_CREAR_MATERIAL, [&](DialogoGuion& d) { escribe(d, "Acero propio"); });
    Menu(ID_CREAR_MATERIAL);
    // The model starts with no materials of its own, so this one is the first.
    ASSERT_EQ(E->ListaMateriales.size(), 1u);
    const Material& m = *E->ListaMateriales[0];
    EXPECT_DOUBLE_EQ(m.PesoEspecifico, 0.00785);
    EXPECT_DOUBLE_EQ(m.LimiteElastico, 2750.0);
    // The safety coefficient is stored in GammaM0.
    EXPECT_DOUBLE_EQ(m.GammaM0, 1.1);
    EXPECT_EQ(Accion(), "crear material Acero propio");

    // "Editar materiales" on the space page, its "Nuevo..." on the space dialog.
    Guion.Registra(IDD_CREAR_MATERIAL, [&](DialogoGuion& d) { escribe(d, "Madera propia"); });
    Guion.RegistraHoja("Editar materiales", [&](HojaGuion& h) {
        // The materials sheet opens on its page for space structures.
        EXPECT_EQ(h.PaginaActiva().IdPlantilla(), IDD_MATERIAL_ESPACIO);
        h.Pagina().Pulsa(IDC_PM_NUEVO);
        h.Acepta();
    });
    Doc->CalculoEstatico = 1;
    Menu(ID_EDITAR_MATERIALES);
    ASSERT_EQ(E->ListaMateriales.size(), 2u);
    // The material made from the sheet becomes the default.
    EXPECT_EQ(E->MaterialDefecto, E->ListaMateriales[1].get());
    EXPECT_DOUBLE_EQ(E->ListaMateriales[1]->LimiteElastico, 2750.0);
    EXPECT_EQ(Accion(), "editar material");
}

// ---------------------------------------------------------------------------
// The profile page of the bar sheet

TEST_F(DremixBarras, ProfileMadeOnTheBarSheetReachesTheModelOnlyWithItsOK)
{
    NuevoNudo(1, 0, 0, 0);
    NuevoNudo(2, 3, 0, 0);
    // First Cancel, then OK: only the second sheet leaves its profile.
    for (bool acepta : {false, true}) {
        // This sheet opens from the New button on the bar sheet's profile page. Its OK alone does
        // not add the profile to the model.
        Guion.RegistraHoja("Crear perfil especial", [](HojaGuion& h) {
            ControlesGuion g = h.Pagina();
            EXPECT_EQ(g.Lee(IDC_PG_NOMBRE), "Perfil 1");
            g.Escribe(IDC_PG_AREA, "4");
            g.Escribe(IDC_PG_INERCIA_Y, "2");
            g.Escribe(IDC_PG_INERCIA_Z, "3");
            h.Acepta();
        });
        Guion.RegistraHoja("Crear viga empotrada", [&](HojaGuion& h) {
            ASSERT_TRUE(h.ActivaPagina(1));
            ControlesGuion p = h.Pagina();
            p.Pulsa(IDC_PP_NUEVO);
            // The special family heads the list, with the new profile chosen.
            EXPECT_EQ(p.Lee(IDC_PP_FAMILIA), "Especial");
            // rfind from position 0 checks that the entry starts with "Perfil 1".
            EXPECT_EQ(p.Lee(IDC_PP_PERFIL).rfind("Perfil 1", 0), 0u);
            if (acepta)
                h.Acepta();
            else
                h.Cancela();
        });
        Menu(ID_CREAR_VIGA_EMPOTRADA);
    }
    // Only the accepted round leaves a profile, and the bar uses that one.
    ASSERT_EQ(E->FamiliaEspecial->ListaPerfiles.size(), 1u);
    ASSERT_EQ(E->ListaElementos.size(), 1u);
    const PerfilEstruc* p = E->ListaElementos[0]->Perfil;
    EXPECT_EQ(p, E->FamiliaEspecial->ListaPerfiles[0].get());
    EXPECT_DOUBLE_EQ(p->Iz, 3.0);
}
