// The plane view's mouse, driven by mouse events sent to the view's window:
// the mode commands, the zoom box and click, panning, nodes on the grid, the
// three kinds of bar between the nearest nodes, the four kinds of support,
// values read at a bar, selection, the context menus and the coordinates in
// the status bar. Each change made with the mouse is one undo step.
#include "elements/Barra2.h"
#include "elements/Carga.h"
#include "elements/Esfuerzo.h"
#include "elements/Viga2.h"
#include "comun/app/EstadoDocumento.h"
#include "entities/Codigos.h"
#include "entities/Globales.h"
#include "entities/Material.h"
#include "entities/PerfilEstruc.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "platform/core/Numeros.h"
#include "platform/qt/CDC.h"
#include "platform/qt/ContextMenuManager.h"
#include "platform/qt/Graphics.h"
#include "resources/frazol/Ids.h"
#include "tests/frazol/ProgramaDePrueba.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>

#include <cmath>
#include <iostream>
#include <optional>

using namespace Gdiplus;

namespace {

const std::string Blanco(65, ' ');

// The text of the item with that command in a menu, searched in depth.
std::optional<std::string> TextoItem(const std::vector<ElementoMenu>& elementos, int id)
{
    for (const ElementoMenu& e : elementos) {
        if (e.Hijos.empty() && e.Id == id)
            return e.Texto;
        if (auto t = TextoItem(e.Hijos, id))
            return t;
    }
    return std::nullopt;
}

class Raton : public ProgramaDePrueba {
protected:
    void SetUp() override
    {
        ProgramaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        W = V->Widget();
        ASSERT_NE(W, nullptr);
        ASSERT_GT(W->width(), 300);
        ASSERT_GT(W->height(), 300);
    }
    void TearDown() override
    {
        CContextMenuManager::SetGuion(nullptr);
        ProgramaDePrueba::TearDown();
    }

    // One model unit a pixel: x0 at the left edge, y0 at the bottom.
    void PixelPorUnidad(float x0, float y0)
    {
        V->XMin = x0;
        V->XMax = x0 + W->width();
        V->YMin = y0;
        V->YMax = y0 + W->height();
    }
    // The window pixel of a world point.
    QPoint Pixel(float x, float y)
    {
        V->PuntoMundo(QPoint());   // the window's sizes
        CDC dc(W);
        Graphics g(&dc);
        V->AjustaTransformacion(&g);
        PointF p(x, y);
        g.TransformPoints(CoordinateSpaceDevice, CoordinateSpaceWorld, &p, 1);
        return QPoint(static_cast<int>(std::lround(p.X)), static_cast<int>(std::lround(p.Y)));
    }
    void Envia(QEvent::Type tipo, QPoint p, Qt::MouseButton boton, Qt::MouseButtons botones)
    {
        QMouseEvent e(tipo, QPointF(p), QPointF(W->mapToGlobal(p)), boton, botones, Qt::NoModifier);
        QApplication::sendEvent(W, &e);
    }
    void Pulsa(QPoint p) { Envia(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
    void Mueve(QPoint p, Qt::MouseButtons botones = Qt::LeftButton)
    {
        Envia(QEvent::MouseMove, p, Qt::NoButton, botones);
    }
    void Suelta(QPoint p) { Envia(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
    void Clic(QPoint p)
    {
        Pulsa(p);
        Suelta(p);
    }
    void Arrastra(QPoint a, QPoint b)
    {
        Pulsa(a);
        Mueve((a + b) / 2);
        Mueve(b);
        Suelta(b);
    }
    void ClicDerecho(QPoint p)
    {
        Envia(QEvent::MouseButtonPress, p, Qt::RightButton, Qt::RightButton);
        Envia(QEvent::MouseButtonRelease, p, Qt::RightButton, Qt::NoButton);
    }
    void Modo(int id) { ASSERT_TRUE(V->OnCmdMsg(id, CN_COMMAND, nullptr)); }
    std::string Panel(int i) const { return Marco->StatusBar.GetPaneText(i); }
    std::string UltimoDeshacer() const
    {
        return Doc->ListaEstados.empty() ? std::string() : Doc->ListaEstados.front()->Accion;
    }
    template <class T>
    T* Barra(int id, Nudo* a, Nudo* b)
    {
        auto e = std::make_unique<T>(id, a, b, E->PerfilDefecto, E->MaterialDefecto);
        T* r = e.get();
        E->ListaElementos.push_back(std::move(e));
        return r;
    }
    void Paneles()
    {
        Doc->ActualizaContadores();
        Marco->ActualizaPaneles(Doc, false);
    }

    QWidget* W = nullptr;
};

}  // namespace

TEST_F(Raton, ModeCommandsSetTheModeCursorAndProfilePane)
{
    Modo(ID_MODO_BARRA_EMPOTRADA);
    EXPECT_EQ(V->ModoRaton, MODO_BARRA_EMPOTRADA);
    ASSERT_NE(E->PerfilDefecto, nullptr);
    EXPECT_EQ(Panel(3), E->PerfilDefecto->Nombre);
    EXPECT_EQ(W->cursor().shape(), Qt::BitmapCursor);
    CCmdUI marcado(ID_MODO_BARRA_EMPOTRADA), otro(ID_MODO_APOYO);
    V->OnCmdMsg(ID_MODO_BARRA_EMPOTRADA, CN_COMMAND, &marcado);
    V->OnCmdMsg(ID_MODO_APOYO, CN_COMMAND, &otro);
    EXPECT_TRUE(marcado.Habilitado);
    EXPECT_EQ(marcado.Marca, 1);
    EXPECT_TRUE(otro.Habilitado);
    EXPECT_EQ(otro.Marca, 0);

    const std::pair<int, int> modos[] = {
        {ID_MODO_ZOOM, MODO_ZOOM}, {ID_MODO_TRASLADAR, MODO_TRASLADAR}, {ID_MODO_CREAR_NUDO, MODO_CREAR_NUDO},
        {ID_MODO_APOYO, MODO_APOYO}, {ID_MODO_DESLIZADERA_X, MODO_DESLIZADERA_X},
        {ID_MODO_DESLIZADERA_Y, MODO_DESLIZADERA_Y}, {ID_MODO_EMPOTRAMIENTO, MODO_EMPOTRAMIENTO},
        {ID_MODO_BARRA_ARTICULADA, MODO_BARRA_ARTICULADA},
        {ID_MODO_BARRA_EMPOTRADA_ARTICULADA, MODO_BARRA_EMPOTRADA_ARTICULADA}, {ID_MODO_CURSOR, MODO_CURSOR}};
    for (auto [id, modo] : modos) {
        Modo(id);
        EXPECT_EQ(V->ModoRaton, modo) << id;
        const bool barra = modo == MODO_BARRA_ARTICULADA || modo == MODO_BARRA_EMPOTRADA_ARTICULADA;
        EXPECT_EQ(Panel(3), barra ? E->PerfilDefecto->Nombre : Blanco) << id;
    }
    EXPECT_EQ(W->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Raton, EveryMoveShowsTheWorldPointInPaneOne)
{
    PixelPorUnidad(-300, -200);
    Mueve(Pixel(150, -75), Qt::NoButton);
    EXPECT_EQ(Panel(1), "X: 150.0  Y: -75.0");
    Modo(ID_MODO_CREAR_NUDO);
    Mueve(Pixel(-20, 30), Qt::NoButton);
    EXPECT_EQ(Panel(1), "X: -20.0  Y: 30.0");
}

TEST_F(Raton, GridSnapsToTheNearestLineAndATieGoesAwayFromZero)
{
    struct Caso {
        float c, malla, esperado;
    } casos[] = {
        {149.9f, 100, 100}, {150, 100, 200}, {-150, 100, -200}, {0, 100, 0}, {-149.9f, 100, -100},
        {250, 100, 300},    {40, 100, 0},    {-40, 100, 0},     {150, -100, 200},   // a negative spacing: its size
        {123.4f, 0, 123.4f},                                                       // no grid: no snapping
    };
    for (const Caso& k : casos)
        EXPECT_FLOAT_EQ(CFrazolView::AjustaAMalla(k.c, k.malla), k.esperado) << k.c << " " << k.malla;
}

TEST_F(Raton, NodesByClickSnapToTheGridOneUndoStepEach)
{
    PixelPorUnidad(-300, -300);
    Doc->Malla = 100;
    Modo(ID_MODO_CREAR_NUDO);
    Doc->SetModifiedFlag(false);
    const int siguiente = Doc->SiguienteNudo;
    Clic(Pixel(150, -150));
    ASSERT_EQ(E->ListaNudos.size(), 1u);
    const Nudo* n = E->ListaNudos[0].get();
    EXPECT_EQ(n->ID, siguiente);
    EXPECT_DOUBLE_EQ(n->X, 200);
    EXPECT_DOUBLE_EQ(n->Y, -200);
    EXPECT_EQ(Doc->SiguienteNudo, siguiente + 1);
    EXPECT_TRUE(Doc->IsModified());
    EXPECT_EQ(UltimoDeshacer(), "crear nudo " + std::to_string(siguiente));
    EXPECT_EQ(Marco->PaneNudos.Arbol.GetCount(), 1u);
    EXPECT_EQ(V->ModoRaton, MODO_CREAR_NUDO);   // the tool is kept

    // A click that snaps onto the node puts a second node there, with its
    // own undo step and no word.
    Clic(Pixel(170, -240));
    ASSERT_EQ(E->ListaNudos.size(), 2u);
    EXPECT_EQ(E->ListaNudos[1]->ID, siguiente + 1);
    EXPECT_DOUBLE_EQ(E->ListaNudos[1]->X, 200);
    EXPECT_DOUBLE_EQ(E->ListaNudos[1]->Y, -200);
    EXPECT_EQ(Doc->ListaEstados.size(), 2u);
    EXPECT_EQ(UltimoDeshacer(), "crear nudo " + std::to_string(siguiente + 1));
    EXPECT_EQ(Marco->PaneNudos.Arbol.GetCount(), 2u);
    EXPECT_TRUE(Mensajes.Mensajes.empty());

    // Without snapping the node lands where clicked; the tool is then given up.
    V->AjustarMalla = 0;
    V->MantenerHerramienta = 0;
    Clic(Pixel(37, 41));
    ASSERT_EQ(E->ListaNudos.size(), 3u);
    EXPECT_DOUBLE_EQ(E->ListaNudos[2]->X, 37);
    EXPECT_DOUBLE_EQ(E->ListaNudos[2]->Y, 41);
    EXPECT_EQ(V->ModoRaton, MODO_CURSOR);

    // A grid of spacing 0 does not snap.
    V->AjustarMalla = 1;
    Doc->Malla = 0;
    Modo(ID_MODO_CREAR_NUDO);
    Clic(Pixel(-77, 12));
    ASSERT_EQ(E->ListaNudos.size(), 4u);
    EXPECT_DOUBLE_EQ(E->ListaNudos[3]->X, -77);
    EXPECT_DOUBLE_EQ(E->ListaNudos[3]->Y, 12);

    Doc->OnDeshacer();
    Doc->OnDeshacer();
    Doc->OnDeshacer();
    EXPECT_EQ(Doc->Estructura->ListaNudos.size(), 1u);
}

TEST_F(Raton, ZoomClickBoxAndAFewPixelsDrag)
{
    V->XMin = V->YMin = -100;
    V->XMax = V->YMax = 1100;
    Modo(ID_MODO_ZOOM);
    const QPoint p = Pixel(300, 400);
    const PointF centro = V->PuntoMundo(p);
    Clic(p);
    EXPECT_FLOAT_EQ(V->XMax - V->XMin, 800);
    EXPECT_FLOAT_EQ(V->YMax - V->YMin, 800);
    EXPECT_FLOAT_EQ((V->XMin + V->XMax) / 2, centro.X);
    EXPECT_FLOAT_EQ((V->YMin + V->YMax) / 2, centro.Y);
    EXPECT_EQ(V->ListaZoom.size(), 1u);
    EXPECT_EQ(CView::GetCapture(), nullptr);

    // Three pixels of drag are still a click, not a window of next to nothing.
    const QPoint q = Pixel(300, 400);
    Arrastra(q, q + QPoint(3, -3));
    EXPECT_NEAR(V->XMax - V->XMin, 800 / 1.5f, 1e-3);
    EXPECT_EQ(V->ListaZoom.size(), 2u);

    // A box: the rubber band is on the window during the drag, gone after.
    PixelPorUnidad(-300, -300);
    const QPoint a = Pixel(300, -100), b = Pixel(100, 200);
    Pulsa(a);
    Mueve(b);
    const std::vector<FiguraXor> banda = FigurasXor(W);
    ASSERT_EQ(banda.size(), 1u);
    EXPECT_EQ(banda[0], (FiguraXor{true, a.x(), a.y(), b.x(), b.y()}));
    // The window shows the band over the picture: its sides are inverted
    // white, away from the grid points.
    const QImage imagen = W->grab().toImage();
    for (QPoint borde : {QPoint((a.x() + b.x()) / 2 + 7, a.y()), QPoint(a.x(), (a.y() + b.y()) / 2 + 7)})
        EXPECT_LT(qGray(imagen.pixel(borde)), 64) << borde.x() << "," << borde.y();
    EXPECT_GT(qGray(imagen.pixel((a.x() + b.x()) / 2 + 7, (a.y() + b.y()) / 2 + 7)), 192);
    const std::string ruta = CarpetaTrabajo.toStdString() + "/ventana_caja_zoom.png";
    EXPECT_TRUE(imagen.save(QFile::decodeName(ruta.c_str())));
    std::cout << "Caja de zoom en la ventana: " << ruta << std::endl;
    Suelta(b);
    EXPECT_TRUE(FigurasXor(W).empty());
    EXPECT_FLOAT_EQ(V->XMin, 100);
    EXPECT_FLOAT_EQ(V->XMax, 300);
    EXPECT_FLOAT_EQ(V->YMin, -100);
    EXPECT_FLOAT_EQ(V->YMax, 200);
    // The opposite drag gives the same window.
    PixelPorUnidad(-300, -300);
    V->MantenerHerramienta = 0;
    Arrastra(b, a);
    EXPECT_FLOAT_EQ(V->XMin, 100);
    EXPECT_FLOAT_EQ(V->XMax, 300);
    EXPECT_FLOAT_EQ(V->YMin, -100);
    EXPECT_FLOAT_EQ(V->YMax, 200);
    EXPECT_EQ(V->ModoRaton, MODO_CURSOR);

    // A change of tool in the middle of a drag takes the band away.
    Modo(ID_MODO_ZOOM);
    Pulsa(a);
    Mueve(b);
    EXPECT_EQ(FigurasXor(W).size(), 1u);
    Modo(ID_MODO_TRASLADAR);
    EXPECT_TRUE(FigurasXor(W).empty());
    EXPECT_EQ(CView::GetCapture(), nullptr);
    Suelta(b);

    // A button-up without a gesture changes nothing.
    Modo(ID_MODO_ZOOM);
    Suelta(a);
    EXPECT_FLOAT_EQ(V->XMin, 100);
    EXPECT_EQ(V->ListaZoom.size(), 4u);
}

TEST_F(Raton, PanKeepsTheGrabbedPointUnderTheMouse)
{
    PixelPorUnidad(-300, -300);
    Modo(ID_MODO_TRASLADAR);
    const QPoint a = Pixel(0, 0), b = a + QPoint(120, -45);
    Pulsa(a);
    EXPECT_EQ(V->DibujoRapido, 1);
    Mueve(a + QPoint(60, -20));
    Mueve(b);
    const PointF bajoRaton = V->PuntoMundo(b);
    EXPECT_NEAR(bajoRaton.X, 0, 1e-3);
    EXPECT_NEAR(bajoRaton.Y, 0, 1e-3);
    EXPECT_FLOAT_EQ(V->XMin, -420);
    EXPECT_FLOAT_EQ(V->YMin, -345);
    // Moves without the button held do not pan.
    Mueve(b + QPoint(50, 50), Qt::NoButton);
    EXPECT_FLOAT_EQ(V->XMin, -420);
    Suelta(b);
    EXPECT_EQ(V->DibujoRapido, 0);
    EXPECT_TRUE(V->ListaZoom.empty());
    EXPECT_EQ(V->ModoRaton, MODO_TRASLADAR);
}

TEST_F(Raton, BarsJoinTheNearestNodesOneUndoStepEach)
{
    PixelPorUnidad(-100, -100);
    N(1, 0, 0);
    N(2, 400, 0);
    N(3, 400, 300);
    Paneles();
    E->OrientacionDefecto = 1;
    struct Caso {
        int id;
        QPoint desde, hasta;
        std::string tipo, deshacer;
    } casos[] = {
        // Released far from any node: still the nearest one.
        {ID_MODO_BARRA_ARTICULADA, Pixel(10, -5), Pixel(650, 40), TipoBA2, "crear barra articulada 1"},
        {ID_MODO_BARRA_EMPOTRADA, Pixel(390, 20), Pixel(410, 290), TipoVI2EE, "crear barra empotrada 2"},
        {ID_MODO_BARRA_EMPOTRADA_ARTICULADA, Pixel(5, 5), Pixel(380, 310), TipoVI2EA, "crear barra emp-art 3"},
    };
    const std::pair<int, int> extremos[] = {{1, 2}, {2, 3}, {1, 3}};
    for (int i = 0; i < 3; ++i) {
        Modo(casos[i].id);
        Doc->CalculoEstatico = 1;
        Pulsa(casos[i].desde);
        Mueve(casos[i].hasta);
        EXPECT_EQ(FigurasXor(W).size(), 1u);
        EXPECT_FALSE(FigurasXor(W)[0].Rectangulo);
        Suelta(casos[i].hasta);
        EXPECT_TRUE(FigurasXor(W).empty());
        ASSERT_EQ(E->ListaElementos.size(), static_cast<size_t>(i + 1));
        const Elemento* e = E->ListaElementos.back().get();
        EXPECT_EQ(e->ID, i + 1);
        EXPECT_EQ(e->Tipo, casos[i].tipo);
        EXPECT_EQ(e->N1->ID, extremos[i].first);
        EXPECT_EQ(e->N2->ID, extremos[i].second);
        EXPECT_EQ(e->Perfil, E->PerfilDefecto);
        EXPECT_EQ(e->Material, E->MaterialDefecto);
        EXPECT_EQ(e->OrientacionPerfil, 1);
        EXPECT_EQ(UltimoDeshacer(), casos[i].deshacer);
        EXPECT_EQ(Doc->CalculoEstatico, 0);
        EXPECT_TRUE(Doc->IsModified());
        EXPECT_EQ(Marco->PaneElementos.Arbol.GetCount(), static_cast<unsigned>(i + 1));
    }
    EXPECT_EQ(Doc->SiguienteElemento, 4);
    // The numbering follows the bars: node 1 has its rotation from the beam.
    EXPECT_EQ(E->ListaNudos[0]->NumGDL[GZ], 1);
    EXPECT_TRUE(Mensajes.Mensajes.empty());

    Doc->OnDeshacer();
    EXPECT_EQ(Doc->Estructura->ListaElementos.size(), 2u);
    EXPECT_EQ(UltimoDeshacer(), "crear barra empotrada 2");
    Doc->OnDeshacer();
    Doc->OnDeshacer();
    EXPECT_TRUE(Doc->Estructura->ListaElementos.empty());
    EXPECT_EQ(Doc->SiguienteElemento, 1);
}

TEST_F(Raton, BarsNeverJoinANodeToItselfNorTwoNodesAtOnePoint)
{
    PixelPorUnidad(-100, -100);
    const std::string distintos = "Los nudos deben ser distintos.\nBarra no creada";
    // No nodes at all; then both ends nearest to one node, by a drag and by a click.
    Modo(ID_MODO_BARRA_ARTICULADA);
    Arrastra(Pixel(0, 0), Pixel(200, 0));
    N(1, 0, 0);
    N(2, 400, 0);
    Paneles();
    Arrastra(Pixel(10, 10), Pixel(90, -30));
    Clic(Pixel(390, 0));
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>(3, distintos));
    // Two nodes at one point, as a file may have them.
    N(3, 400, 1e-7);
    Arrastra(Pixel(400, -1), Pixel(400, 1));
    EXPECT_TRUE(E->ListaElementos.empty());
    EXPECT_TRUE(Doc->ListaEstados.empty());
    EXPECT_EQ(Doc->SiguienteElemento, 1);
    ASSERT_EQ(Mensajes.Mensajes.size(), 4u);
    EXPECT_EQ(Mensajes.Mensajes[3].Texto, "Los nudos 2 y 3 están en el mismo punto\nElemento no creado");
    E->ListaNudos.pop_back();
    Mensajes.Limpia();

    // A beam whose profile has no inertia in the plane is made as well: the
    // analysis refuses it.
    auto pletina = std::make_unique<PerfilEstruc>("Pletina", 10.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    pletina->SetCodigo("Pletina");
    if (!E->FamiliaEspecial)
        E->FamiliaEspecial = std::make_unique<FamiliaPerfilEstruc>("Especial");
    E->PerfilDefecto = pletina.get();
    E->FamiliaPerfilDefecto = E->FamiliaEspecial.get();
    E->FamiliaEspecial->ListaPerfiles.push_back(std::move(pletina));
    for (int id : {ID_MODO_BARRA_EMPOTRADA, ID_MODO_BARRA_EMPOTRADA_ARTICULADA, ID_MODO_BARRA_ARTICULADA}) {
        Modo(id);
        Arrastra(Pixel(0, 0), Pixel(400, 0));
    }
    EXPECT_TRUE(Mensajes.Mensajes.empty());
    ASSERT_EQ(E->ListaElementos.size(), 3u);
    EXPECT_EQ(E->ListaElementos[0]->Tipo, TipoVI2EE);
    EXPECT_EQ(E->ListaElementos[1]->Tipo, TipoVI2EA);
    EXPECT_EQ(E->ListaElementos[2]->Tipo, TipoBA2);
}

TEST_F(Raton, SupportsOfTheFourKindsAtTheNearestNode)
{
    PixelPorUnidad(-100, -100);
    // Nothing happens on a model without nodes.
    Modo(ID_MODO_APOYO);
    Clic(Pixel(0, 0));
    EXPECT_TRUE(E->ListaLigaduras.empty());
    EXPECT_TRUE(Doc->ListaEstados.empty());
    EXPECT_EQ(V->ModoRaton, MODO_APOYO);

    N(1, 0, 0);
    N(2, 400, 0);
    Paneles();
    struct Caso {
        int id;
        std::string deshacer;
        int dx, dy, gz;
    } casos[] = {
        {ID_MODO_APOYO, "crear apoyo en nudo 1", Fijo, Fijo, Libre},
        {ID_MODO_DESLIZADERA_X, "crear deslizadera X en nudo 2", Libre, Fijo, Libre},
        {ID_MODO_DESLIZADERA_Y, "crear deslizadera Y en nudo 1", Fijo, Libre, Libre},
        {ID_MODO_EMPOTRAMIENTO, "crear empotramiento en nudo 2", Fijo, Fijo, Fijo},
    };
    const QPoint cerca[] = {Pixel(30, 80), Pixel(390, -60), Pixel(-50, 0), Pixel(700, 300)};
    for (int i = 0; i < 4; ++i) {
        Modo(casos[i].id);
        Doc->CalculoEstatico = 1;
        Clic(cerca[i]);
        ASSERT_EQ(E->ListaLigaduras.size(), static_cast<size_t>(i + 1));
        const Ligadura* l = E->ListaLigaduras.back().get();
        EXPECT_EQ(l->Nudo->ID, i % 2 + 1);
        EXPECT_EQ(l->Tipo[DX], casos[i].dx) << i;
        EXPECT_EQ(l->Tipo[DY], casos[i].dy) << i;
        EXPECT_EQ(l->Tipo[GZ], casos[i].gz) << i;
        for (int d : {DX, DY, GZ}) {
            EXPECT_EQ(l->K[d], 0.0);
            EXPECT_EQ(l->Orden[d], 0);
        }
        EXPECT_EQ(UltimoDeshacer(), casos[i].deshacer);
        EXPECT_EQ(Doc->CalculoEstatico, 0);
        EXPECT_EQ(Marco->PaneLigaduras.Arbol.GetCount(), static_cast<unsigned>(i + 1));
    }
    // A second support at a supported node is another support.
    EXPECT_EQ(E->ListaLigaduras[0]->Nudo, E->ListaLigaduras[2]->Nudo);
    Doc->OnDeshacer();
    EXPECT_EQ(Doc->Estructura->ListaLigaduras.size(), 3u);
}

TEST_F(Raton, LeftClickSelectsANodeOrABarForTheStatusBarAndTheTrees)
{
    PixelPorUnidad(-100, -100);
    Nudo* n1 = N(1, 0, 0);
    N(2, 0, 300);
    Nudo* n3 = N(3, 100, 0);
    Barra<Viga2>(1, n1, N(4, 0, 400));
    Paneles();
    Clic(Pixel(103, 4));
    EXPECT_EQ(Panel(2), "Nudo 3 - X=100.00 Y= 0.00");
    EXPECT_EQ(V->MarcaPunto, 1);
    EXPECT_FLOAT_EQ(V->PuntoMarcaX, 100);
    EXPECT_FLOAT_EQ(V->PuntoMarcaY, 0);
    CTreeCtrl& nudos = Marco->PaneNudos.Arbol;
    ASSERT_NE(nudos.GetSelectedItem(), nullptr);
    EXPECT_EQ(nudos.GetItemData(nudos.GetSelectedItem()), reinterpret_cast<DWORD_PTR>(n3));
    EXPECT_EQ(Doc->NudoSeleccionado, nullptr);

    // The middle of the bar: the bar, its foot as the cross.
    Clic(Pixel(8, 150));
    EXPECT_EQ(Panel(2), "Barra 1 - " + E->PerfilDefecto->Nombre);
    EXPECT_NEAR(V->PuntoMarcaX, 0, 1e-3);
    EXPECT_FLOAT_EQ(V->PuntoMarcaY, 150);
    CTreeCtrl& barras = Marco->PaneElementos.Arbol;
    ASSERT_NE(barras.GetSelectedItem(), nullptr);
    EXPECT_EQ(barras.GetItemData(barras.GetSelectedItem()), reinterpret_cast<DWORD_PTR>(E->ListaElementos[0].get()));
    EXPECT_EQ(Doc->ElementoSeleccionado, nullptr);

    // Empty space.
    Clic(Pixel(500, 500));
    EXPECT_EQ(Panel(2), Blanco);
    EXPECT_EQ(V->MarcaPunto, 0);
    // The catch radius of a node without bars, for a length unit out of range.
    E->UnidadesL = 7;
    Clic(Pixel(100, 2));
    EXPECT_EQ(Panel(2), Blanco);
    Clic(Pixel(100, 0));
    EXPECT_EQ(Panel(2).substr(0, 7), "Nudo 3 ");
    E->UnidadesL = 1;
}

TEST_F(Raton, ValuesAtABarWithThreeTwoOrOneDecimals)
{
    PixelPorUnidad(-100, -100);
    Nudo* n1 = N(1, 0, 0);
    Nudo* n2 = N(2, 400, 0);
    Nudo* n3 = N(3, 400, 300);
    Viga2* viga = Barra<Viga2>(1, n1, n2);
    Viga2* sinResultados = Barra<Viga2>(2, n2, n3);
    N(4, 900, 900);
    Paneles();
    E->ListaHipotesis.push_back(std::make_unique<Hipotesis>(1, "Caso"));
    Hipotesis* h = E->ListaHipotesis.back().get();
    auto esfuerzo = std::make_unique<Esfuerzo>(viga, 0.0);
    Esfuerzo* es = esfuerzo.get();
    h->ListaEsfuerzos.push_back(std::move(esfuerzo));
    auto deformada = std::make_unique<Deformada>(viga, 0.0);
    deformada->Valor[0].Dimensiona(deformada->NumPuntos, 0.01);
    deformada->Valor[1].Dimensiona(deformada->NumPuntos, -0.25);
    deformada->Valor[5].Dimensiona(deformada->NumPuntos, 0.001);
    h->ListaDeformadas.push_back(std::move(deformada));
    Doc->HipotesisActiva = h;
    Doc->CalculoEstatico = 1;

    struct Caso {
        double n, v, m;
        std::string texto;
    } casos[] = {
        {5.2, 150, 12000, "Barra 1   x:250.0  N:5.200  V:150.000  M:12000.000"},
        {150, 50, 12000, "Barra 1   x:250.0  N:150.00  V:50.00  M:12000.00"},
        {-150, 250, 12000, "Barra 1   x:250.0  N:-150.0  V:250.0  M:12000.0"},
    };
    for (const Caso& k : casos) {
        es->Valor[0].Dimensiona(es->NumPuntos, k.n);
        es->Valor[1].Dimensiona(es->NumPuntos, k.v);
        es->Valor[5].Dimensiona(es->NumPuntos, k.m);
        Clic(Pixel(250, 12));
        EXPECT_EQ(Panel(2), k.texto);
    }
    EXPECT_EQ(V->MarcaPunto, 1);
    EXPECT_FLOAT_EQ(V->PuntoMarcaX, 250);
    EXPECT_FLOAT_EQ(V->PuntoMarcaY, 0);
    CTreeCtrl& barras = Marco->PaneElementos.Arbol;
    ASSERT_NE(barras.GetSelectedItem(), nullptr);
    EXPECT_EQ(barras.GetItemData(barras.GetSelectedItem()), reinterpret_cast<DWORD_PTR>(viga));

    // Local deformations.
    V->ModoValores = 1;
    Clic(Pixel(250, 12));
    EXPECT_EQ(Panel(2), "Barra 1   x:250.0  Dx:1.00e-02  Dy:-2.50e-01  Gz:1.000e-03");
    V->ModoValores = 0;

    // Near a node: the nearest bar at a station close to its end.
    Clic(Pixel(3, 1));
    EXPECT_EQ(Panel(2).substr(0, 18), "Barra 1   x:3.0  N");
    // A node no bar reaches, and a bar without results: nothing is read.
    Clic(Pixel(900, 900));
    EXPECT_EQ(Panel(2), Blanco);
    EXPECT_EQ(V->MarcaPunto, 0);
    Clic(Pixel(410, 150));
    EXPECT_EQ(Panel(2), Blanco);
    EXPECT_EQ(V->MarcaPunto, 0);
    (void)sinResultados;
    Doc->CalculoEstatico = 0;
}

TEST_F(Raton, RightClickMenusByWhatLiesUnderTheMouse)
{
    PixelPorUnidad(-100, -100);
    Nudo* n1 = N(1, 0, 0);
    Nudo* n2 = N(2, 1000, 0);
    N(3, 300, 50);   // free node: catch radius 100 in centimetres
    Barra<Barra2>(1, n1, n2);
    std::vector<MenuMostrado> menus;
    CContextMenuManager::SetGuion([&](const MenuMostrado& m) {
        menus.push_back(m);
        return 0;
    });
    ClicDerecho(Pixel(300, 140));
    ClicDerecho(Pixel(300, 40));   // also inside node 3's circle: the bar wins
    EXPECT_EQ(Doc->ElementoSeleccionado, E->ListaElementos[0].get());
    EXPECT_EQ(Doc->NudoSeleccionado, nullptr);
    ClicDerecho(Pixel(150, 180));
    EXPECT_FLOAT_EQ(V->PuntoMenuX, 150);
    EXPECT_FLOAT_EQ(V->PuntoMenuY, 180);
    ASSERT_EQ(menus.size(), 3u);
    EXPECT_EQ(TextoItem(menus[0].Contenido.Elementos, ID_EDITAR_NUDO_SELECCIONADO), "Editar nudo 3...");
    EXPECT_EQ(TextoItem(menus[1].Contenido.Elementos, ID_EDITAR_BARRA_SELECCIONADA), "Editar barra 1...");
    EXPECT_FALSE(TextoItem(menus[1].Contenido.Elementos, ID_EDITAR_NUDO_SELECCIONADO));
    EXPECT_TRUE(TextoItem(menus[2].Contenido.Elementos, ID_CENTRAR));
    EXPECT_FALSE(TextoItem(menus[2].Contenido.Elementos, ID_EDITAR_BARRA_SELECCIONADA));

    // Zoom and pan have the view's menu; the creation tools none.
    Modo(ID_MODO_ZOOM);
    ClicDerecho(Pixel(300, 40));
    Modo(ID_MODO_CREAR_NUDO);
    ClicDerecho(Pixel(300, 40));
    ASSERT_EQ(menus.size(), 4u);
    EXPECT_TRUE(TextoItem(menus[3].Contenido.Elementos, ID_AMPLIAR_IMAGEN));
    EXPECT_TRUE(E->ListaNudos.size() == 3u);
}

// The values picked on an analysed cantilever are those of the stations that
// the result dialogs list: fixed at x = 0, L = 300, P = -100 at the tip, so
// N = 0, V = -100, M = P (L - x), v = P x² (3L - x) / (6 EI), theta = P (L x - x²/2) / EI.
TEST_F(Raton, PickedValuesOfAnAnalysedCantilever)
{
    PixelPorUnidad(-100, -100);
    Nudo* n1 = N(1, 0, 0);
    Nudo* n2 = N(2, 300, 0);
    Viga2* viga = Barra<Viga2>(1, n1, n2);
    Paneles();
    auto apoyo = std::make_unique<Ligadura>();
    apoyo->Nudo = n1;
    apoyo->Tipo[DX] = apoyo->Tipo[DY] = apoyo->Tipo[GZ] = Fijo;
    E->ListaLigaduras.push_back(std::move(apoyo));
    auto h = std::make_unique<Hipotesis>(1, "Punta");
    auto f = std::make_unique<FuerzaNodal>();
    f->Nudo = n2;
    f->Valor[DY] = -100.0;
    h->ListaFuerzasNodales.push_back(std::move(f));
    Doc->HipotesisActiva = E->ListaHipotesis.emplace_back(std::move(h)).get();
    ASSERT_TRUE(E->CalculaEstatico());
    Doc->CalculoEstatico = 1;

    const double L = 300, P = -100, x = 90, EI = viga->Material->E * viga->Perfil->Iz;
    Clic(Pixel(90, 5));
    EXPECT_EQ(Panel(2), "Barra 1   x:90.0  N:0.000  V:-100.000  M:-21000.000");
    V->ModoValores = 1;
    Clic(Pixel(90, 5));
    EXPECT_EQ(Panel(2), Formatea("Barra 1   x:90.0  Dx:0.00e+00  Dy:%.2e  Gz:%.3e", P * x * x * (3 * L - x) / (6 * EI),
                                 P * (L * x - x * x / 2) / EI));
    V->ModoValores = 0;
    Doc->CalculoEstatico = 0;
}
