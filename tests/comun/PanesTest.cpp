// The four tree panes of the main frame filled from a model built in code:
// texts, pictures and item data; rebuilds after changes; and the right click
// that writes the clicked object into the document's selection and opens the
// registered context menu (scripted through the context-menu manager).
#include "frazol/FrazolApp.h"
#include "frazol/FrazolDoc.h"
#include "elements/Barra2.h"
#include "elements/Carga.h"
#include "elements/ResorteGiro.h"
#include "elements/Viga2.h"
#include "elements/Viga2EA.h"
#include "entities/Codigos.h"
#include "model/DeforImp.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Mensajes.h"
#include "platform/qt/ContextMenuManager.h"
#include "platform/qt/RegistroRecursos.h"
#include "resources/frazol/Ids.h"
#include "frazol/MainFrame.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QImage>
#include <QMainWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Checks the main frame's four tree panes against a model the fixture builds itself, separate from
// the document's own model. SetUp points user settings at a temporary directory, starts the
// application, finds the main frame and its active document, and shows the window. It then
// installs a script in the context-menu manager that records each menu instead of showing it and
// answers with Eleccion. Tests rebuild the trees with RellenaPaneles and read texts, pictures and
// item data through the CTreeCtrl interface, or send right clicks with ClicDerecho and check the
// document's selection fields and the recorded menus. TearDown removes the script before the
// application exits, then requires that no unexpected message was recorded.
template <class T>
DWORD_PTR Dato(const T* objeto)
{
    // Item data holds the object's address, so comparing it with Dato of a model object shows the
    // tree points at that very object.
    return reinterpret_cast<DWORD_PTR>(objeto);
}

class Paneles : public testing::Test {
protected:
    void SetUp() override
    {
        // This is set before InitInstance, so the application reads and writes its ini settings
        // only inside the temporary directory, which starts empty for each test.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Ajustes.path());
        App = std::make_unique<CFrazolApp>();
        ASSERT_TRUE(App->InitInstance());
        Marco = dynamic_cast<CMainFrame*>(App->m_pMainWnd);
        ASSERT_NE(Marco, nullptr);
        Doc = dynamic_cast<CFrazolDoc*>(Marco->GetActiveDocument());
        ASSERT_NE(Doc, nullptr);
        Marco->Ventana()->show();
        // SetGuion is called on the class and the lambda captures this, so TearDown must clear it.
        // Each menu the manager would show goes into Menus, and the returned id acts as the user's
        // choice. Eleccion starts at 0; a test sets it to a command id to have that command
        // chosen.
        CContextMenuManager::SetGuion([this](const MenuMostrado& m) {
            Menus.push_back(m);
            return Eleccion;
        });
        // Modelo is the fixture's own Estructura, not Doc->Estructura, so these tests can change
        // it freely without going through the document.
        ConstruyeModelo();
    }
    void TearDown() override
    {
        // Cleared before exit, so no later code can call a lambda that holds a pointer to a
        // destroyed fixture.
        CContextMenuManager::SetGuion(nullptr);
        App->ExitInstance();
        App.reset();
        SetRecursos(nullptr);
        // This runs after ExitInstance, so messages raised during shutdown also count.
        EXPECT_TRUE(Mensajes.Inesperados.empty());
    }

    // A model in cm:
    //   1 (0,0) -beam 1- 2 (300,0) -pinned bar 2- 3 (300,200)
    //   4 (600,0) -beam 3- 6 (900,0) -beam 4, hinged at 6- 7 (1200,0)
    //   5 (450,-12.5) joined to nothing; spring 5 about Z at 7.
    // Supports at 1 and 7; two load cases.
    void ConstruyeModelo()
    {
        // Unit 1 gives two decimals in a field five characters wide, e.g. " 0.00";
        // NodeTextFollowsTheLengthUnit traces the other units.
        Modelo.UnidadesL = 1;
        for (auto [id, x, y] : {std::tuple{1, 0.0, 0.0}, {2, 300.0, 0.0}, {3, 300.0, 200.0}, {4, 600.0, 0.0},
                                {5, 450.0, -12.5}, {6, 900.0, 0.0}, {7, 1200.0, 0.0}})
            Modelo.ListaNudos.push_back(std::make_unique<Nudo>(id, x, y));
        // The profile's name and the material's name end each bar's line in the element tree, e.g.
        // "... - IPE 100 - S275".
        Perfil = std::make_unique<PerfilEstruc>("IPE 100", 10.3, 1.2, 15.9, 171.0, 0.0, 0.0);
        Acero.Nombre = "S275";
        Modelo.ListaElementos.push_back(std::make_unique<Viga2>(1, N(1), N(2), Perfil.get(), &Acero));
        Modelo.ListaElementos.push_back(std::make_unique<Barra2>(2, N(2), N(3), Perfil.get(), &Acero));
        Modelo.ListaElementos.push_back(std::make_unique<Viga2>(3, N(4), N(6), Perfil.get(), &Acero));
        auto articulada = std::make_unique<Viga2EA>(4, N(6), N(7), Perfil.get(), &Acero);
        // Order 1 on the third degree of freedom gives node 6 a rotation of its own for beam 4,
        // separate from beam 3's rotation 0, which is why node 6 shows the picture for several
        // rotations.
        const int segundoGiro[3] = {0, 0, 1};
        articulada->SetOrdenGDL(N(6), segundoGiro);
        Modelo.ListaElementos.push_back(std::move(articulada));
        // The spring adds rotation 1 at node 7 next to beam 4's rotation 0, so node 7 also shows
        // the picture for several rotations.
        auto resorte = std::make_unique<ResorteGZ>();
        resorte->ID = 5;
        resorte->N1 = N(7);
        resorte->OrdenGDL1[1] = 1;   // joins the beam's rotation 0 to a rotation 1
        resorte->Rigidez = 1000.0;
        Modelo.ListaElementos.push_back(std::move(resorte));
        // Called after every element is added, because the node pictures count the rotations the
        // elements define; the rebuild test calls it again after removing a bar.
        Modelo.DefineGDL();

        // Only DX and DY are fixed, so the supports at 1 and 7 leave the rotation free.
        for (int id : {1, 7}) {
            auto ligadura = std::make_unique<Ligadura>();
            ligadura->Nudo = N(id);
            ligadura->Tipo[DX] = ligadura->Tipo[DY] = Fijo;
            Modelo.ListaLigaduras.push_back(std::move(ligadura));
        }

        auto viento = std::make_unique<Hipotesis>(1, "Viento");
        // The code's sign gives the direction and its size the axis (1 for X, 2 for Y), so -2
        // lists as "Peso propio -Y"; 0 lists nothing.
        viento->AnadirPesoPropio = -2;
        auto carga = std::make_unique<Carga>();
        // The load is on beam 1. Its tree text is compared with its own GetDescripcion, not with a
        // literal.
        carga->Elemento = Modelo.ListaElementos[0].get();
        carga->Tipo = UNI;
        carga->Dir = YG;
        carga->Param[0] = -2.5;
        viento->ListaCargas.push_back(std::move(carga));
        auto fuerza = std::make_unique<FuerzaNodal>();
        fuerza->Nudo = N(2);
        fuerza->Valor[DY] = -10.0;
        fuerza->Valor[DZ] = 5.0;   // not a plane component: not listed
        viento->ListaFuerzasNodales.push_back(std::move(fuerza));
        auto deformacion = std::make_unique<DeforImp>();
        // The imposed displacement hangs on the support at node 1 and is listed as "Deformación en
        // nudo: 1 - Direccion: DY - Valor: -0.5000".
        deformacion->Ligadura = Modelo.ListaLigaduras[0].get();
        deformacion->GDL = DY;
        deformacion->Valor = -0.5;
        viento->ListaDeforImp.push_back(std::move(deformacion));
        Modelo.ListaHipotesis.push_back(std::move(viento));
        // A case with no loads and no self weight gives a root with no children.
        Modelo.ListaHipotesis.push_back(std::make_unique<Hipotesis>(2, "Nieve"));
    }

    // What the document does after a change: every pane rebuilt, then told
    // which document filled it.
    void RellenaPaneles()
    {
        // Same order as Paneles4, which the null-model check in the rebuild test relies on for its
        // expected counts.
        Marco->PaneNudos.UpdateListaNudos(&Modelo);
        Marco->PaneElementos.UpdateListaBarras(&Modelo);
        Marco->PaneLigaduras.UpdateListaLigaduras(&Modelo);
        Marco->PaneCargas.UpdateListaCargas(&Modelo);
        // Doc is set only after the rebuild; until then a right click opens the menu but writes no
        // selection, as WithoutADocumentTheMenuOpensAndNothingIsSelected shows.
        for (CPaneArbol* p : Paneles4())
            p->Doc = Doc;
    }

    std::vector<CPaneArbol*> Paneles4()
    {
        return {&Marco->PaneNudos, &Marco->PaneElementos, &Marco->PaneLigaduras, &Marco->PaneCargas};
    }

    // The pointer into Modelo is what the node items must carry as their data.
    Nudo* N(int id) { return Modelo.BuscaNudo(id); }

    // The items of a tree level in order.
    static std::vector<HTREEITEM> Items(const CTreeCtrl& arbol, HTREEITEM padre = TVI_ROOT)
    {
        std::vector<HTREEITEM> items;
        // Follows the sibling chain from the first child, so the vector keeps tree order; TVI_ROOT
        // lists the top level.
        for (HTREEITEM i = arbol.GetChildItem(padre); i; i = arbol.GetNextSiblingItem(i))
            items.push_back(i);
        return items;
    }

    // Brings the pane to the front of its tab group and right-clicks the tree
    // at a point of its client area, as the mouse does.
    void ClicDerecho(CPaneArbol& pane, QPoint punto)
    {
        // Panes share a tab group, and only the raised one has a visible tree with real geometry.
        // processEvents lets the raise and the layout take effect before points are mapped.
        pane.Dock()->raise();
        QApplication::processEvents();
        auto* arbol = static_cast<QTreeWidget*>(pane.Arbol.Widget());
        // The event carries the viewport-local point and its global mapping. sendEvent delivers it
        // at once, so the menu script has run by the time this returns.
        QContextMenuEvent clic(QContextMenuEvent::Mouse, punto, arbol->viewport()->mapToGlobal(punto));
        QCoreApplication::sendEvent(arbol->viewport(), &clic);
    }
    void ClicDerecho(CPaneArbol& pane, HTREEITEM item)
    {
        pane.Dock()->raise();
        QApplication::processEvents();
        auto* arbol = static_cast<QTreeWidget*>(pane.Arbol.Widget());
        // HTREEITEM is used here as a QTreeWidgetItem pointer. The rectangle is empty for an item
        // that is not shown, such as the child of a collapsed root; the fatal failure then returns
        // only from this helper, and the caller's menu checks fail.
        const QRect rect = arbol->visualItemRect(item);
        ASSERT_FALSE(rect.isEmpty());
        ClicDerecho(pane, rect.center());
    }

    // The directory and its settings are removed when the fixture is destroyed.
    QTemporaryDir Ajustes;
    MessageRecorder Mensajes;
    std::unique_ptr<CFrazolApp> App;
    CMainFrame* Marco = nullptr;
    CFrazolDoc* Doc = nullptr;
    std::unique_ptr<PerfilEstruc> Perfil;
    Material Acero;
    Estructura Modelo;
    std::vector<MenuMostrado> Menus;   // every context menu shown
    int Eleccion = 0;                  // the command the script chooses
};

}

TEST_F(Paneles, NodeTreeListsEveryNodeWithItsTextPictureAndObject)
{
    RellenaPaneles();
    const CTreeCtrl& arbol = Marco->PaneNudos.Arbol;
    // Pictures follow the rotations the elements give each node: node 1 has beam 1's rotation (2),
    // node 2 the same plus a pinned bar with none (2), node 3 only the pinned bar (1), node 5
    // nothing (0), and nodes 6 and 7 two rotations each (3).
    struct Caso {
        int Id;
        const char* Texto;
        int Imagen;   // 0 unjoined, 1 no rotation, 2 one rotation, 3 several
    } casos[] = {
        {1, "1 - X= 0.00 Y= 0.00", 2},     {2, "2 - X=300.00 Y= 0.00", 2},
        {3, "3 - X=300.00 Y=200.00", 1},     {4, "4 - X=600.00 Y= 0.00", 2},
        {5, "5 - X=450.00 Y=-12.50", 0},     {6, "6 - X=900.00 Y= 0.00", 3},
        {7, "7 - X=1200.00 Y= 0.00", 3},
    };
    const auto items = Items(arbol);
    ASSERT_EQ(items.size(), std::size(casos));
    for (size_t i = 0; i < items.size(); ++i) {
        const Caso& c = casos[i];
        EXPECT_EQ(arbol.GetItemText(items[i]), c.Texto);
        EXPECT_EQ(arbol.GetItemData(items[i]), Dato(N(c.Id)));
        // Node items are leaves; only the load tree has a second level.
        EXPECT_FALSE(arbol.ItemHasChildren(items[i]));
        int imagen = -1, seleccionada = -1;
        // The selected picture must equal the normal one, so a selected item keeps its category's
        // picture.
        ASSERT_TRUE(arbol.GetItemImage(items[i], imagen, seleccionada));
        EXPECT_EQ(imagen, c.Imagen) << c.Id;
        EXPECT_EQ(seleccionada, c.Imagen) << c.Id;
    }
    // One image per picture category in the Imagen column.
    EXPECT_EQ(arbol.GetImageList()->GetImageCount(), 4);
}

// Width and decimals follow the length unit; node 3 at (150, 0).
TEST_F(Paneles, NodeTextFollowsTheLengthUnit)
{
    // Node 3 is moved to (150, 0), and only the node pane is rebuilt; no document is needed for
    // the text.
    N(3)->X = 150.0;
    N(3)->Y = 0.0;
    struct Caso {
        int Unidad;
        const char* Texto;
    } casos[] = {
        {0, "3 - X=150.0 Y= 0.0"},
        {1, "3 - X=150.00 Y= 0.00"},
        {2, "3 - X=150.0000 Y= 0.0000"},
        {7, "3 - X=  150.00 Y=    0.00"},
    };
    for (const Caso& c : casos) {
        Modelo.UnidadesL = c.Unidad;
        Marco->PaneNudos.UpdateListaNudos(&Modelo);
        // Items follow ListaNudos order, so index 2 is node 3.
        EXPECT_EQ(Marco->PaneNudos.Arbol.GetItemText(Items(Marco->PaneNudos.Arbol)[2]), c.Texto) << c.Unidad;
    }
}

TEST_F(Paneles, ElementTreeShowsDescriptionProfileMaterialAndTypePicture)
{
    RellenaPaneles();
    const CTreeCtrl& arbol = Marco->PaneElementos.Arbol;
    // The spring's text comes from its own description rather than a literal, so only the absence
    // of a profile and material is pinned down.
    const std::string resorte = Modelo.ListaElementos[4]->GetDescripcion();
    struct Caso {
        std::string Texto;
        int Imagen;   // 0 pinned bar, 1 beam, 2 beam fixed-pinned, 3 spring
    } casos[] = {
        {"1  Viga plana   Nudos: 1,2 - IPE 100 - S275", 1},
        {"2  Barra 2D A-A   Nudos: 2,3 - IPE 100 - S275", 0},
        {"3  Viga plana   Nudos: 4,6 - IPE 100 - S275", 1},
        {"4  Viga plana E-A   Nudos: 6,7 - IPE 100 - S275", 2},
        {resorte, 3},   // a spring has no profile: its description alone
    };
    const auto items = Items(arbol);
    ASSERT_EQ(items.size(), std::size(casos));
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(arbol.GetItemText(items[i]), casos[i].Texto);
        // The item at position i must point at ListaElementos[i], so tree order follows the list.
        EXPECT_EQ(arbol.GetItemData(items[i]), Dato(Modelo.ListaElementos[i].get()));
        int imagen = -1, seleccionada = -1;
        arbol.GetItemImage(items[i], imagen, seleccionada);
        EXPECT_EQ(imagen, casos[i].Imagen) << i;
        EXPECT_EQ(seleccionada, casos[i].Imagen) << i;
    }
    // " - " is the separator before the profile and the material in the bar lines; a spring line
    // has none.
    EXPECT_EQ(resorte.find(" - "), std::string::npos);
    EXPECT_EQ(arbol.GetImageList()->GetImageCount(), 4);
}

TEST_F(Paneles, SupportTreeShowsTheShortTextsWithoutPictures)
{
    RellenaPaneles();
    const CTreeCtrl& arbol = Marco->PaneLigaduras.Arbol;
    const auto items = Items(arbol);
    ASSERT_EQ(items.size(), 2u);
    for (size_t i = 0; i < items.size(); ++i) {
        const Ligadura* ligadura = Modelo.ListaLigaduras[i].get();
        const std::string texto = arbol.GetItemText(items[i]);
        EXPECT_EQ(texto, ligadura->GetTexto(true));
        // rfind with position 0 returns 0 only for a prefix match, so each text must begin with
        // its node number followed by two spaces.
        EXPECT_EQ(texto.rfind(i == 0 ? "Nudo: 1  " : "Nudo: 7  ", 0), 0u) << texto;
        EXPECT_EQ(arbol.GetItemData(items[i]), Dato(ligadura));
        // Starting at 0 means that reading -1 comes from the tree, which reports no image set.
        int imagen = 0, seleccionada = 0;
        arbol.GetItemImage(items[i], imagen, seleccionada);
        EXPECT_EQ(imagen, -1);
    }
    // The support pane has no image list at all.
    EXPECT_EQ(arbol.GetImageList(), nullptr);
}

// One root per case; below it the self weight, the element loads, the nodal
// forces (plane form) and the imposed displacements, collapsed.
TEST_F(Paneles, LoadTreeHasOneRootPerCaseWithItsLoads)
{
    RellenaPaneles();
    const CTreeCtrl& arbol = Marco->PaneCargas.Arbol;
    const Hipotesis* viento = Modelo.ListaHipotesis[0].get();
    const auto casos = Items(arbol);
    ASSERT_EQ(casos.size(), 2u);
    EXPECT_EQ(arbol.GetItemText(casos[0]), "Viento");
    EXPECT_EQ(arbol.GetItemData(casos[0]), Dato(viento));
    EXPECT_EQ(arbol.GetItemText(casos[1]), "Nieve");
    EXPECT_EQ(arbol.GetItemData(casos[1]), Dato(Modelo.ListaHipotesis[1].get()));
    // Nieve has no self weight and no loads, so its root is a leaf.
    EXPECT_FALSE(arbol.ItemHasChildren(casos[1]));
    // Roots are created collapsed; the right-click test must expand one before its children can be
    // clicked.
    EXPECT_FALSE(casos[0]->isExpanded());

    const auto cargas = Items(arbol, casos[0]);
    // Self weight, one element load, one nodal force and one imposed displacement, in that order.
    ASSERT_EQ(cargas.size(), 4u);
    EXPECT_EQ(arbol.GetItemText(cargas[0]), "Peso propio -Y");
    // The self-weight line has no object behind it, so its data is 0.
    EXPECT_EQ(arbol.GetItemData(cargas[0]), 0u);
    EXPECT_EQ(arbol.GetItemText(cargas[1]), viento->ListaCargas[0]->GetDescripcion());
    EXPECT_EQ(arbol.GetItemData(cargas[1]), Dato(viento->ListaCargas[0].get()));
    // Only the plane components are listed: Fy with three decimals; the DZ value set in the model
    // is left out.
    EXPECT_EQ(arbol.GetItemText(cargas[2]), "Fuerza Nudo: 2  Fy: -10.000");
    EXPECT_EQ(arbol.GetItemData(cargas[2]), Dato(viento->ListaFuerzasNodales[0].get()));
    EXPECT_EQ(arbol.GetItemText(cargas[3]), "Deformación en nudo: 1 - Direccion: DY - Valor: -0.5000");
    EXPECT_EQ(arbol.GetItemData(cargas[3]), Dato(viento->ListaDeforImp[0].get()));
}

TEST_F(Paneles, SelfWeightLineNamesItsDirection)
{
    struct Caso {
        int Codigo;
        const char* Texto;
    } casos[] = {{1, "Peso propio +X"}, {-1, "Peso propio -X"}, {2, "Peso propio +Y"}, {-2, "Peso propio -Y"}};
    for (const Caso& c : casos) {
        Modelo.ListaHipotesis[0]->AnadirPesoPropio = c.Codigo;
        Marco->PaneCargas.UpdateListaCargas(&Modelo);
        const CTreeCtrl& arbol = Marco->PaneCargas.Arbol;
        // The first root is Viento, and its first child is the self-weight line whenever the code
        // is not 0.
        EXPECT_EQ(arbol.GetItemText(arbol.GetChildItem(arbol.GetRootItem())), c.Texto);
    }
    Modelo.ListaHipotesis[0]->AnadirPesoPropio = 0;
    Marco->PaneCargas.UpdateListaCargas(&Modelo);
    // With code 0 the self-weight line disappears and Viento keeps its other three children.
    EXPECT_EQ(Items(Marco->PaneCargas.Arbol, Marco->PaneCargas.Arbol.GetRootItem()).size(), 3u);
}

// A rebuild replaces every item: the trees follow additions and removals; a
// null model leaves them as they were, an empty one empties them.
TEST_F(Paneles, RebuildsKeepTheTreesInStepWithTheModel)
{
    RellenaPaneles();
    Modelo.ListaNudos.push_back(std::make_unique<Nudo>(8, 50.0, 60.0));
    // Index 1 is the pinned bar, so beam 3 moves up to index 1 and the list holds four elements.
    Modelo.ListaElementos.erase(Modelo.ListaElementos.begin() + 1);   // the pinned bar
    Modelo.ListaLigaduras.pop_back();
    Modelo.ListaHipotesis[0]->ListaFuerzasNodales.clear();
    Modelo.ListaHipotesis.push_back(std::make_unique<Hipotesis>(3, "Sismo"));
    // The degrees of freedom are defined again, so node 3, left with no element, drops to picture
    // 0.
    Modelo.DefineGDL();
    RellenaPaneles();

    const CTreeCtrl& nudos = Marco->PaneNudos.Arbol;
    // Seven model nodes plus node 8, which is appended last.
    ASSERT_EQ(nudos.GetCount(), 8u);
    HTREEITEM ultimo = Items(nudos).back();
    EXPECT_EQ(nudos.GetItemText(ultimo), "8 - X=50.00 Y=60.00");
    int imagen = -1, seleccionada = -1;
    nudos.GetItemImage(Items(nudos)[2], imagen, seleccionada);
    EXPECT_EQ(imagen, 0);   // node 3 lost its bar
    EXPECT_EQ(Marco->PaneElementos.Arbol.GetCount(), 4u);
    // The second item now points at beam 3, which confirms that the items were rebuilt from the
    // changed list and not patched.
    EXPECT_EQ(Marco->PaneElementos.Arbol.GetItemData(Items(Marco->PaneElementos.Arbol)[1]),
              Dato(Modelo.ListaElementos[1].get()));
    EXPECT_EQ(Marco->PaneLigaduras.Arbol.GetCount(), 1u);
    const CTreeCtrl& cargas = Marco->PaneCargas.Arbol;
    EXPECT_EQ(Items(cargas).size(), 3u);
    EXPECT_EQ(cargas.GetItemText(Items(cargas)[2]), "Sismo");
    EXPECT_EQ(Items(cargas, Items(cargas)[0]).size(), 3u);
    // GetCount counts every level: three case roots plus Viento's self weight, load and
    // displacement make 6.
    EXPECT_EQ(cargas.GetCount(), 6u);

    // The counts from the rebuild above, in Paneles4 order, which a null model must leave
    // untouched.
    const unsigned antes[] = {8u, 4u, 1u, 6u};
    Marco->PaneNudos.UpdateListaNudos(nullptr);
    Marco->PaneElementos.UpdateListaBarras(nullptr);
    Marco->PaneLigaduras.UpdateListaLigaduras(nullptr);
    Marco->PaneCargas.UpdateListaCargas(nullptr);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Paneles4()[i]->Arbol.GetCount(), antes[i]) << i;

    // A model with no entries, unlike a null pointer, clears every tree.
    Estructura vacio;
    Marco->PaneNudos.UpdateListaNudos(&vacio);
    Marco->PaneElementos.UpdateListaBarras(&vacio);
    Marco->PaneLigaduras.UpdateListaLigaduras(&vacio);
    Marco->PaneCargas.UpdateListaCargas(&vacio);
    for (CPaneArbol* p : Paneles4())
        EXPECT_EQ(p->Arbol.GetCount(), 0u);
}

// A right click on a node selects it in the tree and the document and opens
// the node menu titled with its number; the chosen command reaches the
// document, which finds the node selected.
TEST_F(Paneles, RightClickOnANodeSelectsItAndOpensTheNodeMenu)
{
    RellenaPaneles();
    Nudo* enHandler = nullptr;
    // The update handler enables the command, and the command handler reads the document's
    // selection at the moment it runs. A result of node 3 shows the selection was written before
    // the chosen command was dispatched.
    Doc->OnUpdateCommandUI(ID_EDITAR_NUDO_SELECCIONADO, [](CCmdUI* ui) { ui->Enable(); });
    Doc->OnCommand(ID_EDITAR_NUDO_SELECCIONADO, [&] { enHandler = Doc->NudoSeleccionado; });
    Eleccion = ID_EDITAR_NUDO_SELECCIONADO;

    CTreeCtrl& arbol = Marco->PaneNudos.Arbol;
    HTREEITEM tercero = Items(arbol)[2];
    ClicDerecho(Marco->PaneNudos, tercero);

    EXPECT_EQ(Doc->NudoSeleccionado, N(3));
    EXPECT_EQ(arbol.GetSelectedItem(), tercero);
    ASSERT_EQ(Menus.size(), 1u);
    const Menu& menu = Menus[0].Contenido;
    EXPECT_EQ(menu.Id, IDR_MENU_NUDO);
    // The node menu has eight entries, led by the edit command.
    ASSERT_EQ(menu.Elementos.size(), 8u);
    EXPECT_EQ(menu.Elementos[0].Id, ID_EDITAR_NUDO_SELECCIONADO);
    // The node number is put into the first entry's text, and the mnemonic of "&Editar nudo..." is
    // dropped.
    EXPECT_EQ(menu.Elementos[0].Texto, "Editar nudo 3...");
    EXPECT_EQ(menu.Elementos[1].Texto, "&Deformaciones...");
    // Habilitado maps each command id to its enabled state when shown; at() throws if the id was
    // never reported.
    EXPECT_TRUE(Menus[0].Habilitado.at(ID_EDITAR_NUDO_SELECCIONADO));
    EXPECT_EQ(enHandler, N(3));
    // The registered menu itself keeps its text.
    EXPECT_EQ(App->GetContextMenuManager()->GetMenuById(IDR_MENU_NUDO)->Elementos[0].Hijos[0].Texto,
              "&Editar nudo...");
}

// Commands no document handler serves yet are offered disabled and cannot run.
TEST_F(Paneles, MenuCommandsWithoutAHandlerStayDisabled)
{
    RellenaPaneles();
    // The script picks the delete command, but it is one of the commands the test expects to be
    // disabled.
    Eleccion = ID_BORRAR_NUDO_SELECCIONADO;
    ClicDerecho(Marco->PaneNudos, Items(Marco->PaneNudos.Arbol)[0]);
    ASSERT_EQ(Menus.size(), 1u);
    for (const auto& [id, habilitado] : Menus[0].Habilitado)
        EXPECT_FALSE(habilitado) << id;
    // The selection is written even though no command can run.
    EXPECT_EQ(Doc->NudoSeleccionado, N(1));
}

// Bars open menu 192 titled "Editar barra n..."; a spring about Z menu 191
// titled "Editar resorte n...".
TEST_F(Paneles, RightClickOnAnElementOpensTheBarOrTheSpringMenu)
{
    RellenaPaneles();
    struct Caso {
        // Indice indexes both the tree items and ListaElementos: 1 is the pinned bar, 3 the hinged
        // beam and 4 the spring.
        size_t Indice;
        int Menu;
        int Comando;
        const char* Texto;
    } casos[] = {
        {1, IDR_MENU_BARRA, ID_EDITAR_BARRA_SELECCIONADA, "Editar barra 2..."},
        {3, IDR_MENU_BARRA, ID_EDITAR_BARRA_SELECCIONADA, "Editar barra 4..."},
        {4, IDR_MENU_RESORTE, ID_EDITAR_RESORTE_SELECCIONADO, "Editar resorte 5..."},
    };
    for (const Caso& c : casos) {
        // Menus is cleared each time, so a size of 1 counts only this click's menu.
        Menus.clear();
        ClicDerecho(Marco->PaneElementos, Items(Marco->PaneElementos.Arbol)[c.Indice]);
        EXPECT_EQ(Doc->ElementoSeleccionado, Modelo.ListaElementos[c.Indice].get());
        ASSERT_EQ(Menus.size(), 1u);
        EXPECT_EQ(Menus[0].Contenido.Id, c.Menu);
        EXPECT_EQ(Menus[0].Contenido.Elementos[0].Id, c.Comando);
        EXPECT_EQ(Menus[0].Contenido.Elementos[0].Texto, c.Texto);
    }
}

TEST_F(Paneles, RightClickOnASupportOpensTheSupportMenuUnchanged)
{
    RellenaPaneles();
    // The second support item is the one at node 7.
    ClicDerecho(Marco->PaneLigaduras, Items(Marco->PaneLigaduras.Arbol)[1]);
    EXPECT_EQ(Doc->LigaduraSeleccionada, Modelo.ListaLigaduras[1].get());
    ASSERT_EQ(Menus.size(), 1u);
    EXPECT_EQ(Menus[0].Contenido.Id, IDR_MENU_LIGADURA);
    // The support menu keeps its two registered entries and texts, with no number put in.
    ASSERT_EQ(Menus[0].Contenido.Elementos.size(), 2u);
    EXPECT_EQ(Menus[0].Contenido.Elementos[0].Texto, "Imponer &deformación...");
}

// A load selects its case and exactly one kind of load; the self-weight line
// selects only its case and opens nothing; a case item does nothing.
TEST_F(Paneles, RightClickOnALoadSelectsItAndItsCase)
{
    RellenaPaneles();
    Hipotesis* viento = Modelo.ListaHipotesis[0].get();
    CTreeCtrl& arbol = Marco->PaneCargas.Arbol;
    HTREEITEM caso = Items(arbol)[0];
    // Expanded first: the children of a collapsed root have an empty rectangle, and ClicDerecho
    // could not click them.
    arbol.Expand(caso, TVE_EXPAND);
    const auto cargas = Items(arbol, caso);
    struct Caso {
        size_t Indice;
        const void* Carga;
        const void* Fuerza;
        const void* Deformacion;
    } casos[] = {
        {1, viento->ListaCargas[0].get(), nullptr, nullptr},
        {2, nullptr, viento->ListaFuerzasNodales[0].get(), nullptr},
        {3, nullptr, nullptr, viento->ListaDeforImp[0].get()},
    };
    for (const Caso& c : casos) {
        Menus.clear();
        // Reset so that a click leaving the case pointer untouched would fail the check below.
        Doc->HipotesisCargaSeleccionada = nullptr;
        ClicDerecho(Marco->PaneCargas, cargas[c.Indice]);
        EXPECT_EQ(Doc->HipotesisCargaSeleccionada, viento) << c.Indice;
        // Each click sets exactly one of the three load pointers and clears the other two,
        // including the ones the previous click set.
        EXPECT_EQ(Doc->CargaSeleccionada, c.Carga) << c.Indice;
        EXPECT_EQ(Doc->FuerzaNodalSeleccionada, c.Fuerza) << c.Indice;
        EXPECT_EQ(Doc->DeforImpSeleccionada, c.Deformacion) << c.Indice;
        ASSERT_EQ(Menus.size(), 1u);
        EXPECT_EQ(Menus[0].Contenido.Id, IDR_MENU_CARGA);
        EXPECT_EQ(Menus[0].Contenido.Elementos[0].Texto, "&Borrar carga...");
    }

    Menus.clear();
    Doc->HipotesisCargaSeleccionada = nullptr;
    // Index 0 is the self-weight line, whose data is 0.
    ClicDerecho(Marco->PaneCargas, cargas[0]);
    EXPECT_EQ(Doc->HipotesisCargaSeleccionada, viento);
    // The deformation chosen by the last loop pass is cleared again: the click selects the case
    // alone.
    EXPECT_EQ(Doc->CargaSeleccionada, nullptr);
    EXPECT_EQ(Doc->FuerzaNodalSeleccionada, nullptr);
    EXPECT_EQ(Doc->DeforImpSeleccionada, nullptr);
    EXPECT_TRUE(Menus.empty());

    Doc->HipotesisCargaSeleccionada = nullptr;
    // A case root is selected in the tree only; the document's case pointer stays null and no menu
    // opens.
    ClicDerecho(Marco->PaneCargas, caso);
    EXPECT_EQ(Doc->HipotesisCargaSeleccionada, nullptr);
    EXPECT_EQ(arbol.GetSelectedItem(), caso);
    EXPECT_TRUE(Menus.empty());
}

// Blank tree space opens nothing and leaves the selections as they were.
TEST_F(Paneles, RightClickOnBlankSpaceChangesNothing)
{
    RellenaPaneles();
    // Set beforehand so the test can show the blank click leaves the selection as it was.
    Doc->NudoSeleccionado = N(5);
    Doc->LigaduraSeleccionada = nullptr;
    // The casts give the braced list one element type, since the two panes are of different
    // classes.
    for (CPaneArbol* p : {static_cast<CPaneArbol*>(&Marco->PaneNudos), static_cast<CPaneArbol*>(&Marco->PaneLigaduras)}) {
        p->Dock()->raise();
        QApplication::processEvents();
        QWidget* area = static_cast<QTreeWidget*>(p->Arbol.Widget())->viewport();
        // The click 3 pixels above the bottom edge must fall past the last row; this height check
        // is the test's guard for that.
        ASSERT_GT(area->height(), 200);
        ClicDerecho(*p, QPoint(5, area->height() - 3));
        EXPECT_EQ(p->Arbol.GetSelectedItem(), nullptr);
    }
    EXPECT_EQ(Doc->NudoSeleccionado, N(5));
    EXPECT_EQ(Doc->LigaduraSeleccionada, nullptr);
    EXPECT_TRUE(Menus.empty());
}

// Before the document has told the pane about itself, a right click still
// opens the menu but writes no selection.
TEST_F(Paneles, WithoutADocumentTheMenuOpensAndNothingIsSelected)
{
    // Only the tree is filled; no pane Doc is set, because RellenaPaneles is never called.
    Marco->PaneNudos.UpdateListaNudos(&Modelo);
    ClicDerecho(Marco->PaneNudos, Items(Marco->PaneNudos.Arbol)[0]);
    EXPECT_EQ(Doc->NudoSeleccionado, nullptr);
    ASSERT_EQ(Menus.size(), 1u);
    // The menu title still takes the number from the clicked node.
    EXPECT_EQ(Menus[0].Contenido.Elementos[0].Texto, "Editar nudo 1...");
}

// The document fills the four panes when it opens a model and tells them it
// did; a right click selects in the document's own model; a new document
// empties the trees.
TEST_F(Paneles, OpeningAModelFillsThePanesForTheDocument)
{
    const char* ejemplos = std::getenv("FRAZOL_EXAMPLES");
    // The environment variable, when set, overrides the examples folder compiled in from the
    // source directory.
    const std::string carpeta = ejemplos ? ejemplos : FRAZOL_SOURCE_DIR "/examples";
    // Opening reuses the frame's single document, so the returned pointer must be the fixture's
    // Doc.
    ASSERT_EQ(App->OpenDocumentFile(carpeta + "/portico.xml"), Doc);
    const Estructura& modelo = *Doc->Estructura;
    ASSERT_FALSE(modelo.ListaNudos.empty());
    for (CPaneArbol* p : Paneles4())
        EXPECT_EQ(p->Doc, Doc);
    EXPECT_EQ(Marco->PaneNudos.Arbol.GetCount(), modelo.ListaNudos.size());
    EXPECT_EQ(Marco->PaneElementos.Arbol.GetCount(), modelo.ListaElementos.size());
    EXPECT_EQ(Marco->PaneLigaduras.Arbol.GetCount(), modelo.ListaLigaduras.size());
    // One root per case, one self-weight line when the code is not 0, and one line per element
    // load, nodal force and imposed displacement.
    size_t lineas = 0;
    for (const auto& h : modelo.ListaHipotesis)
        lineas += 1 + (h->AnadirPesoPropio != 0) + h->ListaCargas.size() + h->ListaFuerzasNodales.size() +
                  h->ListaDeforImp.size();
    EXPECT_EQ(Marco->PaneCargas.Arbol.GetCount(), lineas);

    ClicDerecho(Marco->PaneElementos, Items(Marco->PaneElementos.Arbol).back());
    // The selection points into the document's own model, not into the fixture's Modelo.
    EXPECT_EQ(Doc->ElementoSeleccionado, modelo.ListaElementos.back().get());
    ASSERT_EQ(Menus.size(), 1u);

    // An empty path opens a new document, whose model has no items.
    ASSERT_NE(App->OpenDocumentFile(""), nullptr);
    for (CPaneArbol* p : Paneles4())
        EXPECT_EQ(p->Arbol.GetCount(), 0u);
}

// The tree fills the pane less one pixel on each side, where the pane draws
// a frame in the button-shadow colour.
TEST_F(Paneles, TreeFillsThePaneInsideAOnePixelFrame)
{
    CPaneArbol& pane = Marco->PaneNudos;
    pane.Dock()->raise();
    QApplication::processEvents();
    QWidget* cliente = pane.Cliente();
    QWidget* arbol = pane.Arbol.Widget();
    // The tree is inset by one pixel on every side of the client area.
    EXPECT_EQ(arbol->geometry(), cliente->rect().adjusted(1, 1, -1, -1));
    QImage imagen(cliente->size(), QImage::Format_ARGB32);
    // Pre-filled white so that any pixel the pane leaves unpainted cannot match the shadow colour.
    imagen.fill(Qt::white);
    cliente->render(&imagen);
    const QRgb sombra = cliente->palette().color(QPalette::Dark).rgb();
    const QRect r = cliente->rect();
    // Both corners and the midpoints of the top and left edges lie on the one-pixel frame.
    for (QPoint p : {r.topLeft(), r.bottomRight(), QPoint(r.width() / 2, 0), QPoint(0, r.height() / 2)})
        EXPECT_EQ(imagen.pixel(p), sombra) << p.x() << "," << p.y();
    // The centre lies inside the tree, which must not be drawn in the frame colour.
    EXPECT_NE(imagen.pixel(r.center()), sombra);
}
