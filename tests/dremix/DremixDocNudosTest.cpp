// dremix: node, repeat, support and spring dialogs and the commands that open
// them, run through the program's menus, context menus and scripted dialogs:
// what each creates or changes, its undo step, what it refuses (before the
// undo snapshot), and which commands and mouse tools the model enables.
//
// The model of most tests, in the program's units:
//
//   1 (0,0,0) -beam 1- 2 (0,3,0) -beam 2- 3 (4,3,0) -pinned bar 3- 4 (4,3,2)
//   spring 4 about Y at node 2 joining rotations 0 and 1; beam 2 acts on
//   rotation 1 about Y at node 2; 5 (8,0,5) joined to nothing.
//
// Rotations: nodes 1 and 3 one about each axis; node 2 one about X and Z and
// two about Y; node 4 none (only a pinned bar reaches it); node 5 has no
// degree of freedom at all.
#include "comun/app/EstadoDocumento.h"
#include "elements/Barra3.h"
#include "elements/Carga.h"
#include "elements/ResorteGiro.h"
#include "elements/Viga3.h"
#include "entities/Codigos.h"
#include "entities/Globales.h"
#include "entities/Nudo.h"
#include "entities/Material.h"
#include "entities/PerfilEstruc.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "platform/core/Mensajes.h"
#include "platform/qt/CDC.h"
#include "platform/qt/ContextMenuManager.h"
#include "platform/qt/Controles.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/RegistroRecursos.h"
#include "resources/IdsDialogos.h"
#include "resources/dremix/Ids.h"
#include "dremix/DremixApp.h"
#include "dremix/DremixDoc.h"
#include "dremix/DremixView.h"
#include "dremix/MarcoDremix.h"
#include "comun/ui/DialogApoyos.h"
#include "comun/ui/DialogRepetir.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Gdiplus;

namespace {

using Guion = std::function<void(DialogoGuion&)>;

class NudosDremix : public testing::Test {
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Ajustes.path());
        CarpetaTrabajo = QDir::currentPath();
        App = std::make_unique<CDremixApp>();
        ASSERT_TRUE(App->InitInstance());
        Marco = dynamic_cast<CMainFrame3D*>(App->m_pMainWnd);
        ASSERT_NE(Marco, nullptr);
        V = dynamic_cast<CDremixView*>(Marco->GetActiveView());
        ASSERT_NE(V, nullptr);
        Doc = dynamic_cast<CDremixDoc*>(Marco->GetActiveDocument());
        ASSERT_NE(Doc, nullptr);
        E = Doc->Estructura.get();
    }
    void TearDown() override
    {
        CContextMenuManager::SetGuion(nullptr);
        EXPECT_TRUE(Guiones.Inesperados.empty()) << (Guiones.Inesperados.empty() ? "" : Guiones.Inesperados[0]);
        EXPECT_TRUE(Guiones.Pendientes().empty());
        App->ExitInstance();
        App.reset();
        SetRecursos(nullptr);
        EXPECT_TRUE(Mensajes.Inesperados.empty());
        QDir::setCurrent(CarpetaTrabajo);
    }

    Nudo* N(int id) const { return E->BuscaNudo(id); }
    Elemento* El(int id) const { return E->BuscaElemento(id); }

    // The model drawn at the top of the file, numbered and fitted in the view.
    void Modelo()
    {
        for (auto [id, x, y, z] : {std::tuple{1, 0.0, 0.0, 0.0}, {2, 0.0, 3.0, 0.0}, {3, 4.0, 3.0, 0.0},
                                   {4, 4.0, 3.0, 2.0}, {5, 8.0, 0.0, 5.0}})
            E->ListaNudos.push_back(std::make_unique<Nudo>(id, x, y, z));
        PerfilEstruc* p = E->PerfilDefecto;
        Material* m = E->MaterialDefecto;
        ASSERT_NE(p, nullptr);
        E->ListaElementos.push_back(std::make_unique<Viga3>(1, N(1), N(2), p, m));
        auto viga = std::make_unique<Viga3>(2, N(2), N(3), p, m);
        const int giroY1[6] = {0, 0, 0, 0, 1, 0};
        viga->SetOrdenGDL(N(2), giroY1);
        E->ListaElementos.push_back(std::move(viga));
        E->ListaElementos.push_back(std::make_unique<Barra3>(3, N(3), N(4), p, m));
        auto resorte = std::make_unique<ResorteGY>();
        resorte->ID = 4;
        resorte->N1 = N(2);
        resorte->OrdenGDL1[1] = 1;
        resorte->Rigidez = 1000.0;
        E->ListaElementos.push_back(std::move(resorte));
        E->DefineGDL();
        Doc->SiguienteNudo = 6;
        Doc->SiguienteElemento = 5;
        V->CalculaCentroGiro();
        V->Centra();
        Doc->SetModifiedFlag(false);
    }

    // The menu command, answered by one scripted dialog.
    void Ejecuta(int comando, int plantilla, Guion guion)
    {
        Guiones.Registra(plantilla, std::move(guion));
        EXPECT_TRUE(Marco->EjecutaComando(comando)) << comando;
    }

    std::string Accion() const { return Doc->ListaEstados.empty() ? "" : Doc->ListaEstados.front()->Accion; }

    std::vector<std::string> Vistos()
    {
        std::vector<std::string> t = Mensajes.Textos();
        Mensajes.Limpia();
        return t;
    }

    // The screen point over a node's projection in the view's window.
    QPoint Pantalla(const Nudo* n) { return V->Widget()->mapToGlobal(Cliente(n)); }
    // The same point in the window's own coordinates.
    QPoint Cliente(const Nudo* n)
    {
        QWidget* w = V->Widget();
        CDC dc(w);
        V->Imprimiendo = 0;
        V->AnchoCliente = dc.GetDeviceCaps(HORZRES);
        V->AltoCliente = dc.GetDeviceCaps(VERTRES);
        Graphics g(&dc);
        V->AjustaTransformacion(&g);
        PointF p = V->Proyecta(n);
        g.TransformPoints(CoordinateSpaceDevice, CoordinateSpaceWorld, &p, 1);
        return QPoint(static_cast<int>(std::lround(p.X)), static_cast<int>(std::lround(p.Y)));
    }

    static std::vector<int> Rango(const CSpinButtonCtrl& spin)
    {
        int a = -9, b = -9;
        spin.GetRange(a, b);
        return {a, b};
    }

    QTemporaryDir Ajustes;
    QString CarpetaTrabajo;
    MessageRecorder Mensajes;
    GuionDialogos Guiones;
    std::unique_ptr<CDremixApp> App;
    CMainFrame3D* Marco = nullptr;
    CDremixView* V = nullptr;
    CDremixDoc* Doc = nullptr;
    ::Estructura* E = nullptr;
};

// The text of a menu's item (null when the menu has no such command).
const std::string* TextoItem(const std::vector<ElementoMenu>& elementos, int id)
{
    for (const ElementoMenu& e : elementos) {
        if (e.Hijos.empty() && e.Id == id)
            return &e.Texto;
        if (const std::string* t = TextoItem(e.Hijos, id))
            return t;
    }
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// Nodes

TEST_F(NudosDremix, NodeIsCreatedInSpaceAndMovedFromTheViewsNodeMenu)
{
    Modelo();
    V->CentroGiro[0] = V->CentroGiro[1] = V->CentroGiro[2] = -7;
    Ejecuta(ID_CREAR_NUDO, IDD_CREAR_NUDO, [](DialogoGuion& g) {
        EXPECT_EQ(g.Lee(IDC_NUDO_NUMERO), "6");
        EXPECT_EQ(g.Lee(IDC_NUDO_Z), "0");
        // Node 4 stands at (4, 3, 2): a second node there is taken.
        g.Escribe(IDC_NUDO_X, "4");
        g.Escribe(IDC_NUDO_Y, "3");
        g.Escribe(IDC_NUDO_Z, "2");
        g.Acepta();
    });
    EXPECT_TRUE(Vistos().empty());
    ASSERT_NE(N(6), nullptr);
    EXPECT_EQ(N(6)->X, 4.0);
    EXPECT_EQ(N(6)->Y, 3.0);
    EXPECT_EQ(N(6)->Z, 2.0);
    EXPECT_EQ(Doc->SiguienteNudo, 7);
    EXPECT_EQ(Accion(), "crear nudo 6");
    EXPECT_TRUE(Doc->IsModified());
    // The rotation centre is the middle of the nodes' box: x 0..8, y 0..3, z 0..5.
    EXPECT_FLOAT_EQ(V->CentroGiro[0], 4.0f);
    EXPECT_FLOAT_EQ(V->CentroGiro[1], 1.5f);
    EXPECT_FLOAT_EQ(V->CentroGiro[2], 2.5f);

    // Right click on node 4, "Editar nudo 4...": the dialog is locked on it.
    Doc->CalculoEstatico = 1;
    V->Centra();
    std::string textoMenu;
    CContextMenuManager::SetGuion([&](const MenuMostrado& m) {
        if (const std::string* t = TextoItem(m.Contenido.Elementos, ID_EDITAR_NUDO_SELECCIONADO))
            textoMenu = *t;
        return ID_EDITAR_NUDO_SELECCIONADO;
    });
    Guiones.Registra(IDD_EDITAR_NUDOS, [](DialogoGuion& g) {
        EXPECT_FALSE(g.Habilitado(IDC_NUDO_EDITADO));
        EXPECT_EQ(g.Lee(IDC_NUDO_EDITADO), "4");
        EXPECT_EQ(g.Lee(IDC_NUDO_X), "4");
        EXPECT_EQ(g.Lee(IDC_NUDO_Z), "2");
        g.Escribe(IDC_NUDO_Z, "0");   // onto node 3, the other end of bar 3
        g.Acepta();
        EXPECT_TRUE(g.Abierto());
        g.Escribe(IDC_NUDO_Z, "6");
        g.Acepta();
    });
    V->OnContextMenu(Pantalla(N(4)));
    EXPECT_EQ(textoMenu, "Editar nudo 4...");
    EXPECT_EQ(Vistos(), std::vector<std::string>{"El nudo 3 está en ese punto y una barra une los dos nudos\n"
                                                 "La barra tendría longitud nula\nNudo no movido"});
    EXPECT_DOUBLE_EQ(N(4)->Z, 6.0);
    EXPECT_EQ(Accion(), "editar nudo 4");
    EXPECT_EQ(Doc->CalculoEstatico, 0);
    EXPECT_FLOAT_EQ(V->CentroGiro[2], 2.5f);   // an edit leaves the rotation centre (z 0..6 now)

    // Undo steps back through both.
    Doc->OnDeshacer();
    EXPECT_DOUBLE_EQ(Doc->Estructura->BuscaNudo(4)->Z, 2.0);
    Doc->OnDeshacer();
    EXPECT_EQ(Doc->Estructura->BuscaNudo(6), nullptr);
    EXPECT_EQ(Doc->SiguienteNudo, 6);
}

TEST_F(NudosDremix, ClosingTheNodeEditorChangesOnlyWhatWasTyped)
{
    Modelo();
    N(1)->X = 0.1;   // a double no float equals
    Doc->CalculoEstatico = 1;
    // "Cerrar" without a change: no undo step, nothing rounded.
    Ejecuta(ID_EDITAR_NUDOS, IDD_EDITAR_NUDOS, [](DialogoGuion& g) {
        EXPECT_EQ(g.Lee(IDC_NUDO_EDITADO), "1");
        EXPECT_EQ(g.Lee(IDC_NUDO_X), "0.1");
        g.Acepta();
    });
    EXPECT_EQ(N(1)->X, 0.1);
    EXPECT_TRUE(Doc->ListaEstados.empty());
    EXPECT_FALSE(Doc->IsModified());
    EXPECT_EQ(Doc->CalculoEstatico, 1);
    // Only Y typed: X keeps its full value.
    Ejecuta(ID_EDITAR_NUDOS, IDD_EDITAR_NUDOS, [](DialogoGuion& g) {
        g.Escribe(IDC_NUDO_Y, "-1.5");
        g.Acepta();
    });
    EXPECT_EQ(N(1)->X, 0.1);
    EXPECT_EQ(N(1)->Y, -1.5);
    EXPECT_EQ(Accion(), "editar nudo 1");
    EXPECT_EQ(Doc->CalculoEstatico, 0);
}

// ---------------------------------------------------------------------------
// Supports

TEST_F(NudosDremix, SupportDialogFollowsTheSixDirectionsOfTheChosenNode)
{
    Modelo();
    const int desplazamientos[] = {IDC_LIGADURA_X_LIBRE, IDC_LIGADURA_X_FIJO, IDC_LIGADURA_X_RIGIDEZ,
                                   IDC_LIGADURA_Y_LIBRE, IDC_LIGADURA_Y_FIJO, IDC_LIGADURA_Y_RIGIDEZ,
                                   IDC_LIGADURA_Z_LIBRE, IDC_LIGADURA_Z_FIJO, IDC_LIGADURA_Z_RIGIDEZ};
    const int giros[] = {IDC_LIGADURA_GX_LIBRE, IDC_LIGADURA_GX_FIJO, IDC_LIGADURA_GX_RIGIDEZ,
                         IDC_LIGADURA_GY_LIBRE, IDC_LIGADURA_GY_FIJO, IDC_LIGADURA_GY_RIGIDEZ,
                         IDC_LIGADURA_GIRO_LIBRE, IDC_LIGADURA_GIRO_FIJO, IDC_LIGADURA_GIRO_RIGIDEZ,
                         IDC_LIGADURA_SPIN_GX, IDC_LIGADURA_SPIN_GY, IDC_LIGADURA_SPIN_GZ};
    const int numeros[] = {IDC_LIGADURA_NUMERO_GX, IDC_LIGADURA_NUMERO_GY, IDC_LIGADURA_NUMERO_GZ};
    Ejecuta(ID_CREAR_LIGADURA, IDD_CREAR_LIGADURA, [&](DialogoGuion& g) {
        auto& d = g.Como<CDialogCrearLigadura>();
        EXPECT_EQ(g.Lee(IDC_LIGADURA_NUDO), "1 - X= 0.00 Y= 0.00 Z= 0.00");
        // Node 5 is joined to nothing: every group off, no rotation.
        g.EligeTexto(IDC_LIGADURA_NUDO, "5 - X= 8.00 Y= 0.00 Z= 5.00");
        for (int id : desplazamientos)
            EXPECT_FALSE(g.Habilitado(id)) << id;
        for (int id : giros)
            EXPECT_FALSE(g.Habilitado(id)) << id;
        for (int id : numeros)
            EXPECT_EQ(g.Lee(id), "-1") << id;
        // Node 4 ends a pinned bar only: displacements without rotations.
        g.EligeTexto(IDC_LIGADURA_NUDO, "4 - X= 4.00 Y= 3.00 Z= 2.00");
        for (int id : desplazamientos)
            EXPECT_TRUE(g.Habilitado(id)) << id;
        for (int id : giros)
            EXPECT_FALSE(g.Habilitado(id)) << id;
        // Node 2: two rotations about Y, one about X and Z.
        g.EligeTexto(IDC_LIGADURA_NUDO, "2 - X= 0.00 Y= 3.00 Z= 0.00");
        for (int id : giros)
            EXPECT_TRUE(g.Habilitado(id)) << id;
        for (int id : numeros)
            EXPECT_EQ(g.Lee(id), "0") << id;
        EXPECT_EQ(Rango(d.SpinGiro), (std::vector<int>{0, 0}));
        EXPECT_EQ(Rango(d.SpinGiroY), (std::vector<int>{0, 1}));
        EXPECT_EQ(Rango(d.SpinGiroZ), (std::vector<int>{0, 0}));
        // The stiffness edit opens with "Rigidez" only.
        EXPECT_FALSE(g.Habilitado(IDC_LIGADURA_RIGIDEZ_GY));
        g.Marca(IDC_LIGADURA_GY_RIGIDEZ);
        EXPECT_TRUE(g.Habilitado(IDC_LIGADURA_RIGIDEZ_GY));
        g.Marca(IDC_LIGADURA_X_FIJO);
        g.Marca(IDC_LIGADURA_Z_RIGIDEZ);
        g.Escribe(IDC_LIGADURA_RIGIDEZ_GY, "500");
        g.Escribe(IDC_LIGADURA_NUMERO_GY, "2");
        g.Acepta();   // rotation 2 about Y does not exist
        EXPECT_TRUE(g.Abierto());
        g.Escribe(IDC_LIGADURA_NUMERO_GY, "1");
        g.Escribe(IDC_LIGADURA_RIGIDEZ_Z, "-20");   // taken as typed
        g.Acepta();
    });
    EXPECT_EQ(Vistos(), std::vector<std::string>{"El giro Y indicado (2) no es correcto\nEl nudo 2 tiene 2 giro(s) s/Y"});
    ASSERT_EQ(E->ListaLigaduras.size(), 1u);
    const Ligadura& l = *E->ListaLigaduras[0];
    EXPECT_EQ(l.Nudo, N(2));
    const int tipos[6] = {Fijo, Libre, Elastico, Libre, Elastico, Libre};
    const double rigideces[6] = {0.0, 0.0, -20.0, 0.0, 500.0, 0.0};
    for (int d = 0; d < 6; ++d) {
        EXPECT_EQ(l.Tipo[d], tipos[d]) << d;
        EXPECT_EQ(l.Orden[d], d == GY ? 1 : 0) << d;
        EXPECT_EQ(l.K[d], rigideces[d]) << d;
    }
    EXPECT_EQ(Accion(), "crear ligadura en nudo 2");
    EXPECT_TRUE(Doc->IsModified());
}

TEST_F(NudosDremix, SupportFromTheViewsNodeMenuIsLockedOnTheNode)
{
    Modelo();
    CContextMenuManager::SetGuion([](const MenuMostrado& m) {
        EXPECT_TRUE(m.Habilitado.at(ID_APLICAR_LIGADURA));
        return ID_APLICAR_LIGADURA;
    });
    Guiones.Registra(IDD_CREAR_LIGADURA, [](DialogoGuion& g) {
        EXPECT_FALSE(g.Habilitado(IDC_LIGADURA_NUDO));
        EXPECT_EQ(g.Lee(IDC_LIGADURA_NUDO), "4 - X= 4.00 Y= 3.00 Z= 2.00");
        g.Marca(IDC_LIGADURA_Y_FIJO);
        g.Acepta();
    });
    V->OnContextMenu(Pantalla(N(4)));
    ASSERT_EQ(E->ListaLigaduras.size(), 1u);
    EXPECT_EQ(E->ListaLigaduras[0]->Nudo, N(4));
    for (int d = 0; d < 6; ++d)
        EXPECT_EQ(E->ListaLigaduras[0]->Tipo[d], d == DY ? Fijo : Libre) << d;
    EXPECT_EQ(Accion(), "crear ligadura en nudo 4");
}

TEST_F(NudosDremix, SupportThatImposesNothingIsRefusedBeforeTheUndoStep)
{
    Modelo();
    // Node 3 selected and offered first; the rotation about X fixed, then
    // node 4 chosen, which has no rotation: nothing is restrained.
    Doc->NudoSeleccionado = N(3);
    Ejecuta(ID_CREAR_LIGADURA, IDD_CREAR_LIGADURA, [](DialogoGuion& g) {
        EXPECT_TRUE(g.Habilitado(IDC_LIGADURA_NUDO));
        EXPECT_EQ(g.Lee(IDC_LIGADURA_NUDO), "3 - X= 4.00 Y= 3.00 Z= 0.00");
        g.Marca(IDC_LIGADURA_GX_FIJO);
        g.EligeTexto(IDC_LIGADURA_NUDO, "4 - X= 4.00 Y= 3.00 Z= 2.00");
        EXPECT_FALSE(g.Habilitado(IDC_LIGADURA_GX_FIJO));
        g.Acepta();
    });
    EXPECT_EQ(Vistos(), std::vector<std::string>{
                            "La condición definida no impone\nninguna ligadura a la estructura.\nSe ignora."});
    EXPECT_TRUE(E->ListaLigaduras.empty());
    EXPECT_TRUE(Doc->ListaEstados.empty());
    EXPECT_FALSE(Doc->IsModified());
}

// A support may come before the node's bars: the displacements are written
// whatever the node has. Node 5 is joined to nothing; its groups are off, but
// the X and Z conditions chosen at node 1 stand.
TEST_F(NudosDremix, SupportOnANodeWithoutBarsTakesItsDisplacements)
{
    Modelo();
    Ejecuta(ID_CREAR_LIGADURA, IDD_CREAR_LIGADURA, [](DialogoGuion& g) {
        g.Marca(IDC_LIGADURA_X_FIJO);
        g.Marca(IDC_LIGADURA_Z_FIJO);
        g.Marca(IDC_LIGADURA_GX_FIJO);
        g.EligeTexto(IDC_LIGADURA_NUDO, "5 - X= 8.00 Y= 0.00 Z= 5.00");
        EXPECT_FALSE(g.Habilitado(IDC_LIGADURA_X_FIJO));
        g.Acepta();
    });
    EXPECT_EQ(Vistos(), std::vector<std::string>{});
    ASSERT_EQ(E->ListaLigaduras.size(), 1u);
    const Ligadura& l = *E->ListaLigaduras[0];
    EXPECT_EQ(l.Nudo, N(5));
    // The rotation about X names none of the node's: it is not written.
    const int tipos[6] = {Fijo, Libre, Fijo, Libre, Libre, Libre};
    for (int d = 0; d < 6; ++d)
        EXPECT_EQ(l.Tipo[d], tipos[d]) << d;
    EXPECT_EQ(Accion(), "crear ligadura en nudo 5");
}

// "Apoyo elástico...": the three displacements elastic whatever their
// stiffness, even 0 and even at a node without bars; each rotation kind the
// node carries elastic on its number, the others free.
TEST_F(NudosDremix, ElasticSupportTakesEveryStiffnessAndTheRotationOrders)
{
    Modelo();
    Ejecuta(ID_CREAR_APOYO_ELASTICO, IDD_CREAR_APOYO_ELASTICO_ESPACIO, [](DialogoGuion& g) {
        EXPECT_EQ(g.Lee(IDC_LIGADURA_NUDO), "1 - X= 0.00 Y= 0.00 Z= 0.00");
        g.EligeTexto(IDC_LIGADURA_NUDO, "5 - X= 8.00 Y= 0.00 Z= 5.00");
        g.Acepta();
    });
    EXPECT_EQ(Vistos(), std::vector<std::string>{});
    ASSERT_EQ(E->ListaLigaduras.size(), 1u);
    for (int d = 0; d < 6; ++d) {
        EXPECT_EQ(E->ListaLigaduras[0]->Tipo[d], d < GX ? Elastico : Libre) << d;
        EXPECT_EQ(E->ListaLigaduras[0]->K[d], 0.0) << d;
    }
    EXPECT_EQ(Accion(), "crear apoyo elástico en nudo 5");

    Ejecuta(ID_CREAR_APOYO_ELASTICO, IDD_CREAR_APOYO_ELASTICO_ESPACIO, [](DialogoGuion& g) {
        auto& d = g.Como<CDialogCrearApoyoElastico>();
        g.EligeTexto(IDC_LIGADURA_NUDO, "4 - X= 4.00 Y= 3.00 Z= 2.00");
        EXPECT_TRUE(g.Habilitado(IDC_LIGADURA_RIGIDEZ_Z));
        for (int id : {IDC_LIGADURA_RIGIDEZ_GX, IDC_LIGADURA_RIGIDEZ_GY, IDC_LIGADURA_RIGIDEZ_GIRO,
                       IDC_LIGADURA_NUMERO_GX, IDC_APOYO_ELASTICO_SPIN_GY, IDC_APOYO_ELASTICO_SPIN_GZ})
            EXPECT_FALSE(g.Habilitado(id)) << id;
        g.EligeTexto(IDC_LIGADURA_NUDO, "2 - X= 0.00 Y= 3.00 Z= 0.00");
        EXPECT_EQ(Rango(d.SpinGiroY), (std::vector<int>{0, 1}));
        g.Escribe(IDC_LIGADURA_RIGIDEZ_X, "1000");
        g.Escribe(IDC_LIGADURA_RIGIDEZ_GY, "-5");   // taken as typed
        g.Gira(IDC_APOYO_ELASTICO_SPIN_GY, 1);
        EXPECT_EQ(g.Lee(IDC_LIGADURA_NUMERO_GY), "1");
        g.Acepta();
    });
    EXPECT_TRUE(Vistos().empty());
    ASSERT_EQ(E->ListaLigaduras.size(), 2u);
    const Ligadura& l = *E->ListaLigaduras[1];
    EXPECT_EQ(l.Nudo, N(2));
    // Node 2 carries rotations of the three kinds: all six elastic.
    const double K[6] = {1000, 0, 0, 0, -5, 0};
    for (int d = 0; d < 6; ++d) {
        EXPECT_EQ(l.Tipo[d], Elastico) << d;
        EXPECT_EQ(l.K[d], K[d]) << d;
        EXPECT_EQ(l.Orden[d], d == GY ? 1 : 0) << d;
    }
    EXPECT_EQ(Accion(), "crear apoyo elástico en nudo 2");
}

// ---------------------------------------------------------------------------
// Springs

TEST_F(NudosDremix, SpringIsCreatedAboutTheChosenAxisOnAnyRotationNumbers)
{
    Modelo();
    Ejecuta(ID_CREAR_RESORTE, IDD_CREAR_MUELLE_GZ, [](DialogoGuion& g) {
        EXPECT_EQ(g.Lee(IDC_MUELLE_NUMERO_ESPACIO), "5");
        EXPECT_TRUE(g.Marcada(IDC_MUELLE_GIRO_X));
        g.EligeTexto(IDC_MUELLE_NUDO_ESPACIO, "3 - X= 4.00 Y= 3.00 Z= 0.00");
        g.Acepta();   // both rotations 0
        EXPECT_TRUE(g.Abierto());
        g.Escribe(IDC_RESORTE_GIRO2, "-1");
        g.Acepta();
        EXPECT_TRUE(g.Abierto());
        // Node 3 has one rotation about X: 2 is a rotation it has not yet,
        // which the spring adds.
        g.Escribe(IDC_RESORTE_GIRO2, "2");
        g.Escribe(IDC_MUELLE_RIGIDEZ_ESPACIO, "2000");
        g.Acepta();
    });
    EXPECT_EQ(Vistos(), (std::vector<std::string>{
                            "Los dos giros deben ser diferentes",
                            "Los giros deben ser >=0",
                        }));
    Elemento* resorte = El(5);
    ASSERT_NE(resorte, nullptr);
    EXPECT_EQ(resorte->Tipo, TipoREGX);
    EXPECT_EQ(resorte->N1, N(3));
    EXPECT_EQ(resorte->Rigidez, 2000.0);
    EXPECT_EQ(resorte->GetOrdenGDL(N(3), 0), 0);
    EXPECT_EQ(resorte->GetOrdenGDL(N(3), 1), 2);
    EXPECT_EQ(N(3)->NumGDL[GX], 3);   // renumbered: the spring's rotations up to 2
    EXPECT_EQ(N(3)->NumGDL[GY], 1);
    EXPECT_EQ(Doc->SiguienteElemento, 6);
    EXPECT_EQ(Accion(), "crear resorte en nudo 3");

    // The other two axes, at node 1, with a negative stiffness: taken.
    const struct {
        int radio;
        const char* tipo;
        int direccion;
    } ejes[] = {{IDC_MUELLE_GIRO_Y, TipoREGY, GY}, {IDC_MUELLE_GIRO_Z, TipoREGZ, GZ}};
    for (const auto& eje : ejes) {
        Ejecuta(ID_CREAR_RESORTE, IDD_CREAR_MUELLE_GZ, [&](DialogoGuion& g) {
            g.Marca(eje.radio);
            g.Escribe(IDC_RESORTE_GIRO2, "1");
            g.Escribe(IDC_MUELLE_RIGIDEZ_ESPACIO, "-300");
            g.Acepta();
        });
        EXPECT_TRUE(Vistos().empty());
        const Elemento& e = *E->ListaElementos.back();
        EXPECT_EQ(e.Tipo, eje.tipo);
        EXPECT_EQ(e.Rigidez, -300.0);
        EXPECT_EQ(e.N1, N(1));
        EXPECT_EQ(N(1)->NumGDL[eje.direccion], 2) << eje.tipo;
    }
    EXPECT_EQ(N(1)->NumGDL[GX], 1);
}

TEST_F(NudosDremix, SpringWithoutANodeIsRefused)
{
    // The menu item is off without nodes; the dialog itself still refuses.
    Guiones.Registra(IDD_CREAR_MUELLE_GZ, [](DialogoGuion& g) {
        g.Acepta();
        EXPECT_TRUE(g.Abierto());
        g.Cancela();
    });
    Doc->OnCrearResorte();
    EXPECT_EQ(Vistos(), std::vector<std::string>{"Elija un nudo"});
    EXPECT_TRUE(E->ListaElementos.empty());
    EXPECT_TRUE(Doc->ListaEstados.empty());
}

TEST_F(NudosDremix, SpringEditShowsItsAxisAndMovesItToAnotherNode)
{
    Modelo();
    // From the spring menu of a beam: nothing opens.
    Doc->ElementoSeleccionado = El(1);
    EXPECT_TRUE(Marco->EjecutaComando(ID_EDITAR_RESORTE_SELECCIONADO));
    EXPECT_TRUE(Doc->ListaEstados.empty());

    Doc->ElementoSeleccionado = El(4);
    Ejecuta(ID_EDITAR_RESORTE_SELECCIONADO, IDD_EDITAR_RESORTES_GIRO, [](DialogoGuion& g) {
        EXPECT_FALSE(g.Habilitado(IDC_RESORTE_ELEGIDO));
        EXPECT_EQ(g.Lee(IDC_RESORTE_DIRECCION), "Y");
        EXPECT_EQ(g.Lee(IDC_RESORTE_NUDO), "2 - X= 0.00 Y= 3.00 Z= 0.00");
        EXPECT_EQ(g.Lee(IDC_RESORTE_GIRO1), "0");
        EXPECT_EQ(g.Lee(IDC_RESORTE_GIRO2), "1");
        EXPECT_EQ(g.Lee(IDC_RESORTE_RIGIDEZ), "1000");
        g.Escribe(IDC_RESORTE_GIRO2, "0");
        g.Acepta();
        EXPECT_TRUE(g.Abierto());
        g.Escribe(IDC_RESORTE_GIRO2, "-1");
        g.Acepta();
        EXPECT_TRUE(g.Abierto());
        g.EligeTexto(IDC_RESORTE_NUDO, "3 - X= 4.00 Y= 3.00 Z= 0.00");
        g.Escribe(IDC_RESORTE_GIRO2, "1");
        g.Escribe(IDC_RESORTE_RIGIDEZ, "1500");
        g.Acepta();
    });
    EXPECT_EQ(Vistos(), (std::vector<std::string>{"Los giros deben ser distintos", "Los giros deben ser >=0"}));
    const Elemento& e = *El(4);
    EXPECT_EQ(e.N1, N(3));
    EXPECT_EQ(e.Rigidez, 1500.0);
    EXPECT_EQ(e.GetOrdenGDL(N(3), 1), 1);
    EXPECT_EQ(N(3)->NumGDL[GY], 2);
    EXPECT_EQ(Accion(), "editar resorte 4");
}

// ---------------------------------------------------------------------------
// Repetition

TEST_F(NudosDremix, RepeatedNodesStepInSpaceWhereverNodesStand)
{
    Modelo();
    Ejecuta(ID_REPETIR_NUDO, IDD_REPETIR_NUDO, [](DialogoGuion& g) {
        // The list shows each node with its Z.
        g.EligeTexto(IDC_REPETIR_NUDO, "4 - X= 4.00 Y= 3.00 Z= 2.00");
        g.EligeTexto(IDC_REPETIR_NUDO, "1 - X= 0.00 Y= 0.00 Z= 0.00");
        g.Escribe(IDC_REPETIR_REPLICAS, "1");
        g.Escribe(IDC_REPETIR_X, "4");
        g.Escribe(IDC_REPETIR_Y, "3");
        g.Escribe(IDC_REPETIR_Z, "2");   // onto node 4: taken
        g.Acepta();
    });
    EXPECT_TRUE(Vistos().empty());
    ASSERT_NE(N(6), nullptr);
    EXPECT_EQ(N(6)->X, 4.0);
    EXPECT_EQ(N(6)->Y, 3.0);
    EXPECT_EQ(N(6)->Z, 2.0);
    EXPECT_EQ(Accion(), "repetir nudo 1");

    // Three replicas of node 4 by (1, 0, 0.5): consecutive numbers, i steps.
    Ejecuta(ID_REPETIR_NUDO, IDD_REPETIR_NUDO, [](DialogoGuion& g) {
        g.EligeTexto(IDC_REPETIR_NUDO, "4 - X= 4.00 Y= 3.00 Z= 2.00");
        g.Escribe(IDC_REPETIR_REPLICAS, "3");
        g.Escribe(IDC_REPETIR_X, "1");
        g.Escribe(IDC_REPETIR_Z, "0.5");
        g.Acepta();
    });
    for (int i = 1; i <= 3; ++i) {
        const Nudo* n = N(6 + i);
        ASSERT_NE(n, nullptr) << i;
        EXPECT_EQ(n->X, 4.0 + i);
        EXPECT_EQ(n->Y, 3.0);
        EXPECT_EQ(n->Z, 2.0 + 0.5 * i);
    }
    EXPECT_EQ(Doc->SiguienteNudo, 10);
    EXPECT_EQ(Accion(), "repetir nudo 4");

    // No replicas: nothing, and no undo step.
    const std::size_t pasos = Doc->ListaEstados.size();
    Ejecuta(ID_REPETIR_NUDO, IDD_REPETIR_NUDO, [](DialogoGuion& g) { g.Acepta(); });
    EXPECT_EQ(E->ListaNudos.size(), 9u);
    EXPECT_EQ(Doc->ListaEstados.size(), pasos);
}

TEST_F(NudosDremix, RepeatedBarSharesNodesWithinFivePercentOfItsLength)
{
    Modelo();
    // Beam 2 runs from node 2 (0,3,0) to node 3 (4,3,0): length 4, tolerance 0.2.
    Doc->ElementoSeleccionado = El(2);
    Ejecuta(ID_REPETIR_BARRA, IDD_REPETIR_BARRA, [](DialogoGuion& g) {
        // Bars and beams are listed; the spring about Y is not.
        EXPECT_EQ(g.Como<CDialogRepetirBarra>().ComboBarra.GetCount(), 3);
        // End 2 follows end 1 while the box is on.
        EXPECT_TRUE(g.Marcada(IDC_REPETIR_IGUAL_NUDO1));
        EXPECT_FALSE(g.Habilitado(IDC_REPETIR_Z2));
        g.Escribe(IDC_REPETIR_Z1, "3");
        EXPECT_EQ(g.Lee(IDC_REPETIR_Z2), "3");
        g.Marca(IDC_REPETIR_IGUAL_NUDO1, false);
        EXPECT_TRUE(g.Habilitado(IDC_REPETIR_Z2));
        g.Escribe(IDC_REPETIR_Z2, "5");
        g.Marca(IDC_REPETIR_IGUAL_NUDO1);
        EXPECT_EQ(g.Lee(IDC_REPETIR_Z2), "3");
        EXPECT_FALSE(g.Habilitado(IDC_REPETIR_Z2));
        // End 1 moves 0.05 and 0.10: still node 2. End 2 climbs 1.5 a replica.
        g.Marca(IDC_REPETIR_IGUAL_NUDO1, false);
        g.Escribe(IDC_REPETIR_X1, "0.05");
        g.Escribe(IDC_REPETIR_Z1, "0");
        g.Escribe(IDC_REPETIR_X2, "0");
        g.Escribe(IDC_REPETIR_Z2, "1.5");
        g.Escribe(IDC_REPETIR_REPLICAS, "2");
        g.Acepta();
    });
    ASSERT_EQ(E->ListaElementos.size(), 6u);
    for (int i = 1; i <= 2; ++i) {
        const Elemento* e = El(4 + i);
        ASSERT_NE(e, nullptr) << i;
        EXPECT_EQ(e->Tipo, TipoVI3EE);
        EXPECT_EQ(e->Perfil, El(2)->Perfil);
        EXPECT_EQ(e->N1, N(2)) << i;
        ASSERT_NE(e->N2, nullptr);
        EXPECT_EQ(e->N2->ID, 5 + i);
        EXPECT_EQ(e->N2->Z, 1.5 * i);
        // The shared node keeps the hinge's rotation 1 about Y; the new
        // node has one rotation, 0.
        EXPECT_EQ(e->GetOrdenGDL(N(2), GY), 1);
    }
    EXPECT_EQ(Doc->SiguienteNudo, 8);
    EXPECT_EQ(Doc->SiguienteElemento, 7);
    EXPECT_EQ(Accion(), "repetir barra 2");

    // Both ends moved to new nodes: the copied hinge order falls to 0, the
    // only rotation a new node has.
    Ejecuta(ID_REPETIR_BARRA, IDD_REPETIR_BARRA, [](DialogoGuion& g) {
        g.Escribe(IDC_REPETIR_Z1, "4");
        g.Escribe(IDC_REPETIR_REPLICAS, "1");
        g.Acepta();
    });
    const Elemento& copia = *E->ListaElementos.back();
    EXPECT_EQ(copia.N1->Z, 4.0);
    EXPECT_EQ(copia.N2->Z, 4.0);
    EXPECT_EQ(copia.GetOrdenGDL(copia.N1, GY), 0);
    EXPECT_EQ(copia.N1->NumGDL[GY], 1);
}

TEST_F(NudosDremix, RepeatedBarWhoseEndsMeetAtOneNodeIsRefusedBeforeTheUndoStep)
{
    Modelo();
    // The ends land 0.3 apart, each 0.15 from node 5 (8,0,5): both would
    // join it (tolerance 0.2).
    Doc->ElementoSeleccionado = El(2);
    Ejecuta(ID_REPETIR_BARRA, IDD_REPETIR_BARRA, [](DialogoGuion& g) {
        g.Marca(IDC_REPETIR_IGUAL_NUDO1, false);
        for (auto [id, texto] : {std::pair{IDC_REPETIR_X1, "7.85"}, {IDC_REPETIR_Y1, "-3"}, {IDC_REPETIR_Z1, "5"},
                                 {IDC_REPETIR_X2, "4.15"}, {IDC_REPETIR_Y2, "-3"}, {IDC_REPETIR_Z2, "5"}})
            g.Escribe(id, texto);
        g.Escribe(IDC_REPETIR_REPLICAS, "1");
        g.Acepta();
    });
    EXPECT_EQ(Vistos(), std::vector<std::string>{
                            "Los dos extremos de la réplica 1 caerían en el mismo nudo\nBarra no repetida"});
    EXPECT_EQ(E->ListaElementos.size(), 4u);
    EXPECT_TRUE(Doc->ListaEstados.empty());
    EXPECT_FALSE(Doc->IsModified());
}

// ---------------------------------------------------------------------------
// What the model enables

TEST_F(NudosDremix, CommandsAndMouseToolsEnabledByWhatTheModelHolds)
{
    const int conNudos[] = {ID_EDITAR_NUDOS, ID_CREAR_LIGADURA, ID_CREAR_APOYO_ELASTICO, ID_CREAR_RESORTE,
                            ID_REPETIR_NUDO, ID_MODO_APOYO, ID_MODO_EMPOTRAMIENTO, ID_MODO_ARTICULACION_X,
                            ID_MODO_ARTICULACION_Y, ID_MODO_ARTICULACION_Z};
    const int conDosNudos[] = {ID_MODO_BARRA_ARTICULADA, ID_MODO_BARRA_EMPOTRADA};
    auto habilitado = [this](int id) { return Marco->EstadoComando(id).Habilitado; };
    auto comprueba = [&](bool nudos, bool dosNudos) {
        for (int id : conNudos)
            EXPECT_EQ(habilitado(id), nudos) << id;
        for (int id : conDosNudos)
            EXPECT_EQ(habilitado(id), dosNudos) << id;
        EXPECT_TRUE(habilitado(ID_CREAR_NUDO));
        EXPECT_TRUE(habilitado(ID_MODO_CURSOR));
    };
    comprueba(false, false);
    EXPECT_FALSE(Marco->EjecutaComando(ID_MODO_APOYO));
    EXPECT_EQ(V->ModoRaton, MODO_CURSOR);

    E->ListaNudos.push_back(std::make_unique<Nudo>(1, 0.0, 0.0, 0.0));
    comprueba(true, false);
    EXPECT_TRUE(Marco->EjecutaComando(ID_MODO_APOYO));
    EXPECT_EQ(Marco->EstadoComando(ID_MODO_APOYO).Marca, 1);   // the tool in use is checked
    EXPECT_FALSE(Marco->EjecutaComando(ID_MODO_BARRA_EMPOTRADA));

    E->ListaNudos.push_back(std::make_unique<Nudo>(2, 1.0, 0.0, 0.0));
    comprueba(true, true);

    // Springs about any axis; bars to repeat.
    EXPECT_FALSE(habilitado(ID_EDITAR_RESORTES));
    EXPECT_FALSE(habilitado(ID_REPETIR_BARRA));
    auto resorte = std::make_unique<ResorteGX>();
    resorte->ID = 1;
    resorte->N1 = E->ListaNudos[0].get();
    E->ListaElementos.push_back(std::move(resorte));
    EXPECT_TRUE(habilitado(ID_EDITAR_RESORTES));
    EXPECT_FALSE(habilitado(ID_REPETIR_BARRA));
    E->ListaElementos.push_back(
        std::make_unique<Barra3>(2, E->ListaNudos[0].get(), E->ListaNudos[1].get(), E->PerfilDefecto, nullptr));
    EXPECT_TRUE(habilitado(ID_REPETIR_BARRA));
}

// ---------------------------------------------------------------------------
// From an empty model to an analysis

// A cantilever of length L along X, built by the menus and the mouse: its two
// nodes by "Crear un nuevo nudo", the beam with the view's tool, the clamp by
// "Crear condición de ligadura". A tip load P along Y bends it about local
// z (shear deformation off): v = P L^3 / (3 E Iz), rotation about Z P L^2 / (2 E Iz).
TEST_F(NudosDremix, CantileverBuiltByDialogsAndMouseBendsAsTheTextbookSays)
{
    ASSERT_NE(E->PerfilDefecto, nullptr);
    ASSERT_NE(E->MaterialDefecto, nullptr);
    const double L = 300.0, P = -1000.0;
    for (const char* x : {"0", "300"})
        Ejecuta(ID_CREAR_NUDO, IDD_CREAR_NUDO, [x](DialogoGuion& g) {
            g.Escribe(IDC_NUDO_X, x);
            g.Acepta();
        });
    ASSERT_EQ(E->ListaNudos.size(), 2u);
    V->SetPuntoVista(35, 25, 0);
    V->Centra();
    ASSERT_TRUE(Marco->EjecutaComando(ID_MODO_BARRA_EMPOTRADA));
    V->OnLButtonDown(MK_LBUTTON, Cliente(N(1)));
    V->OnMouseMove(MK_LBUTTON, Cliente(N(2)));
    V->OnLButtonUp(0, Cliente(N(2)));
    ASSERT_EQ(E->ListaElementos.size(), 1u);
    Ejecuta(ID_CREAR_LIGADURA, IDD_CREAR_LIGADURA, [](DialogoGuion& g) {
        EXPECT_EQ(g.Lee(IDC_LIGADURA_NUDO), "1 - X= 0.00 Y= 0.00 Z= 0.00");
        for (int id : {IDC_LIGADURA_X_FIJO, IDC_LIGADURA_Y_FIJO, IDC_LIGADURA_Z_FIJO, IDC_LIGADURA_GX_FIJO,
                       IDC_LIGADURA_GY_FIJO, IDC_LIGADURA_GIRO_FIJO})
            g.Marca(id);
        g.Acepta();
    });
    ASSERT_EQ(E->ListaLigaduras.size(), 1u);

    auto h = std::make_unique<Hipotesis>(1, "Punta");
    auto f = std::make_unique<FuerzaNodal>();
    f->Nudo = N(2);
    f->Valor[DY] = P;
    h->ListaFuerzasNodales.push_back(std::move(f));
    Doc->HipotesisActiva = E->ListaHipotesis.emplace_back(std::move(h)).get();
    Doc->OnCalcularEstatico();
    ASSERT_EQ(Doc->CalculoEstatico, 1);
    const double EI = E->MaterialDefecto->E * E->PerfilDefecto->Iz;
    const Hipotesis& caso = *Doc->HipotesisActiva;
    const double v = caso.GetDesp(N(2)->GetIndice(DY, 0)), giro = caso.GetDesp(N(2)->GetIndice(GZ, 0));
    EXPECT_NEAR(v, P * L * L * L / (3 * EI), 1e-9 * std::fabs(P * L * L * L / (3 * EI)));
    EXPECT_NEAR(giro, P * L * L / (2 * EI), 1e-9 * std::fabs(P * L * L / (2 * EI)));
    EXPECT_EQ(caso.GetDesp(N(2)->GetIndice(DZ, 0)), 0.0);
    Doc->HipotesisActiva = nullptr;
}
