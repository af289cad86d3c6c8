// The plane-frame view drawn onto the recording target: world transform,
// texts, symbol sizes and hinge groups, the shared symbols, bars, nodes and
// supports of a portal frame, zoom history, wheel and centring, toggles and
// status panes, defaults by length unit, the graphic options of the model
// file, the initialisation file, the drawing-options sheet and the font size.
// PNG pictures of drawn models are left in the working folder for review.
#include "frazol/FrazolApp.h"
#include "frazol/FrazolDoc.h"
#include "elements/Barra2.h"
#include "elements/Viga2.h"
#include "elements/Viga2EA.h"
#include "elements/Viga2Elas.h"
#include "elements/ResorteGiro.h"
#include "entities/Codigos.h"
#include "model/DeforImp.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Mensajes.h"
#include "platform/qt/DestinosDibujo.h"
#include "platform/qt/Grabacion.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/RegistroRecursos.h"
#include "platform/qt/VisualManager.h"
#include "platform/qt/WidgetsQt.h"
#include "resources/frazol/Ids.h"
#include "frazol/MainFrame.h"
#include "comun/ui/PropertyPageColores.h"
#include "comun/ui/PropertyPageEscalas.h"
#include "frazol/FrazolView.h"
#include "tests/frazol/ProgramaDePrueba.h"
#include "xml/XmlUtil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QWidget>
#include <QSettings>
#include <QProxyStyle>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <set>

using namespace Gdiplus;

namespace {

constexpr float PI = 3.14159274f;

struct Point2 {
    float x, y;
};

// A profile for drawing: shape, depth, width, area.
std::unique_ptr<PerfilEstruc> Perfil(const std::string& nombre, int tipo, double h, double b, double area)
{
    auto p = std::make_unique<PerfilEstruc>();
    p->Nombre = nombre;
    p->TipoSeccion = tipo;
    p->h = h;
    p->b = b;
    p->Area = area;
    return p;
}

class Vista : public ProgramaDePrueba {
protected:
    void SetUp() override
    {
        ProgramaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        IPE = Perfil("IPE 300", PerfilEstruc::SeccionDobleT, 30, 15, 53.8);
    }
    template <class T>
    T* Barra(int id, Nudo* a, Nudo* b, PerfilEstruc* p)
    {
        auto e = std::make_unique<T>(id, a, b, p, nullptr);
        T* r = e.get();
        E->ListaElementos.push_back(std::move(e));
        return r;
    }
    Ligadura* Apoyo(Nudo* n, int tx, int ty, int tg)
    {
        auto l = std::make_unique<Ligadura>();
        l->Nudo = n;
        l->Tipo[DX] = tx;
        l->Tipo[DY] = ty;
        l->Tipo[GZ] = tg;
        Ligadura* r = l.get();
        E->ListaLigaduras.push_back(std::move(l));
        return r;
    }
    // Portal frame in cm: columns 300 high, beam 400 long, IPE 300 all
    // round; fixed foot at node 1, pinned foot at node 4.
    void Portico()
    {
        Nudo* n1 = N(1, 0, 0);
        Nudo* n2 = N(2, 0, 300);
        Nudo* n3 = N(3, 400, 300);
        Nudo* n4 = N(4, 400, 0);
        Barra<Viga2>(1, n1, n2, IPE.get());
        Barra<Viga2>(2, n2, n3, IPE.get());
        Barra<Viga2>(3, n3, n4, IPE.get());
        Apoyo(n1, Fijo, Fijo, Fijo);
        Apoyo(n4, Fijo, Fijo, Libre);
    }
    // Draws the view onto a recording of ancho x alto pixels.
    // A model built here by hand is numbered as the editing road numbers it
    // (painting never does).
    void Numera()
    {
        if (!Doc->CalculoEstatico)
            E->DefineGDL();
    }
    void Dibuja(int ancho = 800, int alto = 600)
    {
        Numera();
        Rec.Vacia();
        CDC dc(&Rec, ancho, alto);
        V->OnDraw(&dc);
    }
    // Writes a PNG of the view into the working folder and says where.
    void Captura(const std::string& nombre, int ancho = 900, int alto = 700)
    {
        const std::string ruta = CarpetaTrabajo.toStdString() + "/" + nombre;
        Numera();
        ASSERT_TRUE(GuardaPng(ruta, ancho, alto, [this](CDC& dc) { V->OnDraw(&dc); }));
        std::cout << "Captura de la vista: " << ruta << std::endl;
        RecordProperty("captura_" + nombre, ruta);
    }

    // Lines with both ends near the given points (either direction).
    int Lineas(Point2 a, Point2 b, ARGB color = 0, float tol = 0.01f) const
    {
        int n = 0;
        for (const Primitiva* p : Rec.DeTipo(Primitiva::Linea)) {
            if (color && p->colorPluma != color)
                continue;
            auto cerca = [tol](const PointF& p, Point2 q) {
                return std::fabs(p.X - q.x) <= tol && std::fabs(p.Y - q.y) <= tol;
            };
            if ((cerca(p->puntos[0], a) && cerca(p->puntos[1], b)) || (cerca(p->puntos[0], b) && cerca(p->puntos[1], a)))
                ++n;
        }
        return n;
    }
    std::unique_ptr<PerfilEstruc> IPE;
};

}  // namespace

TEST_F(Vista, TransformFitsTheWindowWithOneScaleAndYUp)
{
    // Default window -100..1100 both ways in 800 x 400 pixels: s = 1/3.
    Grabacion rec;
    CDC dc(&rec, 800, 400);
    Graphics g(&dc);
    V->AnchoCliente = 800;
    V->AltoCliente = 400;
    V->Imprimiendo = 0;
    V->AjustaTransformacion(&g);
    PointF p[3] = {PointF(500, 500), PointF(-100, -100), PointF(1100, 1100)};
    g.TransformPoints(CoordinateSpaceDevice, CoordinateSpaceWorld, p, 3);
    EXPECT_NEAR(p[0].X, 400, 1e-3);
    EXPECT_NEAR(p[0].Y, 200, 1e-3);
    EXPECT_NEAR(p[1].X, 200, 1e-3);
    EXPECT_NEAR(p[1].Y, 400, 1e-3);
    EXPECT_NEAR(p[2].X, 600, 1e-3);
    EXPECT_NEAR(p[2].Y, 0, 1e-3);

    // A window twice as wide as tall in a square area: full width, equal
    // empty bands above and below.
    V->XMin = 0;
    V->XMax = 200;
    V->YMin = 0;
    V->YMax = 100;
    V->AnchoCliente = V->AltoCliente = 400;
    V->AjustaTransformacion(&g);
    PointF q[2] = {PointF(0, 0), PointF(200, 100)};
    g.TransformPoints(CoordinateSpaceDevice, CoordinateSpaceWorld, q, 2);
    EXPECT_NEAR(q[0].X, 0, 1e-3);
    EXPECT_NEAR(q[1].X, 400, 1e-3);
    EXPECT_NEAR(q[0].Y, 300, 1e-3);
    EXPECT_NEAR(q[1].Y, 100, 1e-3);

    // A window of zero size and an empty area do not divide by zero.
    V->XMax = V->XMin = 5;
    V->YMax = V->YMin = 7;
    V->AnchoCliente = V->AltoCliente = 0;
    V->AjustaTransformacion(&g);
    PointF c(5, 7);
    g.TransformPoints(CoordinateSpaceDevice, CoordinateSpaceWorld, &c, 1);
    EXPECT_NEAR(c.X, 1, 1e-3);
    EXPECT_NEAR(c.Y, 1, 1e-3);
}

TEST_F(Vista, TextIsUprightTurnedAboutItsAnchorAndBoxedOnRequest)
{
    V->CambiaTamanoLetra(30);
    Grabacion rec;
    CDC dc(&rec, 800, 400);
    Graphics g(&dc);
    V->AnchoCliente = 800;
    V->AltoCliente = 400;
    V->AjustaTransformacion(&g);
    V->DibujaTexto(&g, "Nudo", 100, 200, V->FormatoArribaDerecha.get(), nullptr, 90, true);
    const auto textos = rec.DeTipo(Primitiva::Texto);
    const auto cajas = rec.DeTipo(Primitiva::RectanguloRelleno);
    ASSERT_EQ(textos.size(), 1u);
    ASSERT_EQ(cajas.size(), 1u);
    const Primitiva& t = *textos[0];
    EXPECT_NEAR(t.puntos[0].X, 100, 1e-3);
    EXPECT_NEAR(t.puntos[0].Y, 200, 1e-3);
    EXPECT_NEAR(t.anguloTexto, 90, 1e-3);   // reads upwards along world Y
    EXPECT_NEAR(t.tamanoLetra, 30, 1e-3);
    EXPECT_EQ(t.alineacion, StringAlignmentNear);
    EXPECT_EQ(t.alineacionLinea, StringAlignmentFar);
    EXPECT_EQ(t.colorBrocha, 0xFF000000u);
    // The white box covers the text exactly; turned 90 degrees with its top
    // to the left of the anchor, it lies left of x = 100 and above y = 200.
    EXPECT_EQ(cajas[0]->colorBrocha, 0xFFFFFFFFu);
    EXPECT_NEAR(cajas[0]->rect.X, t.rect.X, 1e-3);
    EXPECT_NEAR(cajas[0]->rect.Width, t.rect.Width, 1e-3);
    EXPECT_NEAR(cajas[0]->rect.Height, t.rect.Height, 1e-3);
    EXPECT_LE(t.rect.GetRight(), 100 + 1e-2);
    EXPECT_GE(t.rect.Y, 200 - 1e-2);
    EXPECT_GT(t.rect.Height, t.rect.Width);
}

TEST_F(Vista, OneCursorPerMouseMode)
{
    EXPECT_EQ(V->Cursores[MODO_CURSOR].shape(), Qt::ArrowCursor);
    for (int modo = MODO_ZOOM; modo <= MODO_EMPOTRAMIENTO; ++modo)
        EXPECT_EQ(V->Cursores[modo].shape(), Qt::BitmapCursor) << modo;
}

TEST_F(Vista, RoundingGoesHalfTowardZero)
{
    const struct {
        float x;
        int r;
    } casos[] = {{-0.6f, -1}, {0.5f, 0}, {2.5f, 2}, {-2.5f, -2}, {2.6f, 3}, {-2.4f, -2}, {0.0f, 0}};
    for (const auto& c : casos)
        EXPECT_EQ(CFrazolView::Redondea(c.x), c.r) << c.x;
}

TEST_F(Vista, SymbolSizesFollowTheDeepestProfileAndTheKindOfJoint)
{
    auto p300 = Perfil("P300", PerfilEstruc::SeccionRectangular, 300, 100, 30000);
    auto p500 = Perfil("P500", PerfilEstruc::SeccionRectangular, 500, 100, 50000);
    Nudo* a = N(1, 0, 0);
    Nudo* b = N(2, 4000, 0);
    Nudo* c = N(3, 4000, 3000);
    Nudo* libre = N(4, 9000, 9000);
    Nudo* d = N(5, 8000, 0);
    Barra<Viga2>(1, a, b, p300.get());
    Barra<Viga2>(2, b, c, p500.get());
    Barra<Barra2>(3, b, d, p300.get());
    E->DefineGDL();
    V->PreparaNudos();
    // Rigid node b: 0.5 x 500 x 1.02; a and c rigid too; pinned d: 0.5 x 300 x 2.
    EXPECT_NEAR(b->TamanoSimbolo, 255, 1e-9);
    EXPECT_NEAR(a->TamanoSimbolo, 153, 1e-9);
    EXPECT_NEAR(c->TamanoSimbolo, 255, 1e-9);
    EXPECT_NEAR(d->TamanoSimbolo, 300, 1e-9);
    const float media = (255 + 153 + 255 + 300) / 4.0f;
    EXPECT_NEAR(V->TamanoSimbolo, media, 1e-3);
    EXPECT_NEAR(V->TamanoFlecha, media, 1e-3);
    EXPECT_NEAR(libre->TamanoSimbolo, 0.6 * media, 1e-3);
    EXPECT_NEAR(V->LongitudMedia, (4000 + 3000 + 4000) / 3.0f, 1e-2);
    EXPECT_TRUE(b->ListaGiros.empty());   // one rotation: no hinge groups
}

TEST_F(Vista, OnlyFreeNodesTakeTheDefaultSymbolSize)
{
    Nudo* a = N(1, 0, 0);
    Nudo* b = N(2, 100, 0);
    V->TamanoSimboloDefecto = 10;
    V->PreparaNudos();
    EXPECT_FLOAT_EQ(V->TamanoSimbolo, 10);
    EXPECT_NEAR(a->TamanoSimbolo, 6, 1e-6);
    EXPECT_NEAR(b->TamanoSimbolo, 6, 1e-6);
    // No element: the mean length is half the window's width plus height.
    EXPECT_FLOAT_EQ(V->LongitudMedia, 0.5f * (1200 + 1200));
}

TEST_F(Vista, AbsurdRotationOrderFromAFileMakesNoHingeGroups)
{
    // Two bars at a node cannot give it more than three rotations; a file
    // that says 2147483647 must neither overflow the count nor loop over it.
    auto p = Perfil("P", PerfilEstruc::SeccionRectangular, 20, 10, 200);
    Nudo* C = N(1, 0, 0);
    Nudo* a = N(2, 200, 0);
    Nudo* b = N(3, -200, 0);
    Barra<Viga2>(1, C, a, p.get());
    Viga2* v2 = Barra<Viga2>(2, C, b, p.get());
    v2->OrdenGDL1[2] = 2147483647;
    E->DefineGDL();
    EXPECT_EQ(C->NumGDL[GZ], 2147483647);
    V->PreparaNudos();
    EXPECT_TRUE(C->ListaGiros.empty());
}

TEST_F(Vista, HingeGroupsSpanTheirBarsTheShortWay)
{
    // Node C with two rotations: order 0 shared by bars at 10 and 350
    // degrees, order 1 by one bar at 180 degrees.
    auto p = Perfil("P", PerfilEstruc::SeccionRectangular, 20, 10, 200);
    Nudo* C = N(1, 0, 0);
    const double r = 200;
    Nudo* a = N(2, r * std::cos(10 * M_PI / 180), r * std::sin(10 * M_PI / 180));
    Nudo* b = N(3, r * std::cos(350 * M_PI / 180), r * std::sin(350 * M_PI / 180));
    Nudo* c = N(4, -r, 0);
    Viga2* v1 = Barra<Viga2>(1, C, a, p.get());
    Viga2* v2 = Barra<Viga2>(2, b, C, p.get());
    Viga2* v3 = Barra<Viga2>(3, C, c, p.get());
    v3->OrdenGDL1[2] = 1;
    E->DefineGDL();
    ASSERT_EQ(C->NumGDL[GZ], 2);
    V->PreparaNudos();
    const float t = static_cast<float>(C->TamanoSimbolo);
    EXPECT_NEAR(t, 0.5 * 20 * 2, 1e-6);   // a hinged node doubles
    ASSERT_EQ(C->ListaGiros.size(), 2u);
    const ViewGiro& g0 = *C->ListaGiros[0];
    const ViewGiro& g1 = *C->ListaGiros[1];
    EXPECT_EQ(g0.Giro, 0);
    EXPECT_FLOAT_EQ(g0.Radio, t);
    EXPECT_EQ(g1.Giro, 1);
    EXPECT_FLOAT_EQ(g1.Radio, 1.1f * t);
    ASSERT_EQ(g0.Barras.size(), 2u);
    EXPECT_EQ(g0.Barras[0], v1);
    EXPECT_EQ(g0.Barras[1], v2);
    EXPECT_NEAR(g0.AnguloInicio, 350 * PI / 180, 1e-4);
    EXPECT_NEAR(g0.AnguloFin, 370 * PI / 180, 1e-4);
    EXPECT_EQ(g0.BarraInicio, v2);
    EXPECT_EQ(g0.BarraFin, v1);
    // One bar: a sector of no width.
    ASSERT_EQ(g1.Barras.size(), 1u);
    EXPECT_FLOAT_EQ(g1.AnguloInicio, g1.AnguloFin);

    // The node symbol: one sector for the group of two bars, two white discs.
    V->VerApoyos = 0;
    Dibuja();
    int sectores = 0;
    for (const Primitiva* q : Rec.DeTipo(Primitiva::PoligonoRelleno))
        if (q->puntos.size() > 10 && q->puntos[0].X == 0 && q->puntos[0].Y == 0)
            ++sectores;
    EXPECT_EQ(sectores, 1);

    // A rotational spring between the two rotations: an arc of radius
    // 0.4 t + the last group's radius from the end of group 0 (370 - 360 =
    // 10 degrees) to the start of group 1 (180 degrees), counter-clockwise.
    auto resorte = std::make_unique<ResorteGZ>();
    resorte->ID = 4;
    resorte->N1 = C;
    resorte->OrdenGDL1[1] = 1;
    E->ListaElementos.push_back(std::move(resorte));
    V->VerNumerosBarras = 1;
    V->Centra();
    Dibuja();
    const float rr = 0.4f * t + 1.1f * t;
    bool arco = false;
    for (const Primitiva* q : Rec.DeTipo(Primitiva::Polilinea)) {
        const PointF& p0 = q->puntos.front();
        if (std::fabs(p0.X - rr * std::cos(10 * PI / 180)) < 1e-2f && std::fabs(p0.Y - rr * std::sin(10 * PI / 180)) < 1e-2f)
            arco = true;
    }
    EXPECT_TRUE(arco);
    const Primitiva* numero = Texto("4");
    ASSERT_NE(numero, nullptr);
    EXPECT_NEAR(numero->puntos[0].X, rr * std::cos(95 * PI / 180), 1e-2);
    EXPECT_NEAR(numero->puntos[0].Y, rr * std::sin(95 * PI / 180), 1e-2);
    EXPECT_EQ(numero->alineacion, StringAlignmentFar);   // above and left
    V->CambiaTamanoLetra(12);
    Captura("vista_rotula.png");
}

TEST_F(Vista, ArrowsAndMomentsPlaceHeadsAndValues)
{
    Grabacion rec;
    CDC dc(&rec, 800, 400);
    Graphics g(&dc);
    V->AnchoCliente = 800;
    V->AltoCliente = 400;
    V->AjustaTransformacion(&g);
    Pen pluma(Color(0, 0, 0), 1);
    SolidBrush brocha(Color(255, 0, 0));

    // Negative length points the other way; the value sits above and left.
    V->DibujaFlecha(&g, &pluma, &brocha, 0, 0, -20, 0, 4, PI / 8, true, 12.345f, false);
    auto lineas = rec.DeTipo(Primitiva::Linea);
    ASSERT_EQ(lineas.size(), 3u);
    EXPECT_NEAR(lineas[0]->puntos[1].X, -20, 1e-4);   // tip
    EXPECT_NEAR(lineas[0]->puntos[1].Y, 0, 1e-4);
    EXPECT_NEAR(lineas[1]->puntos[1].X, -20 + 4 * std::cos(PI / 8), 1e-4);   // head opens back toward P
    auto textos = rec.DeTipo(Primitiva::Texto);
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_EQ(textos[0]->texto, "12.3");
    EXPECT_NEAR(textos[0]->puntos[0].X, -20.4, 1e-4);
    EXPECT_EQ(textos[0]->alineacion, StringAlignmentFar);
    EXPECT_EQ(textos[0]->alineacionLinea, StringAlignmentFar);

    // Value formats by size; a closed head has its base; a short arrow halves the head.
    rec.Vacia();
    V->DibujaFlecha(&g, &pluma, &brocha, 0, 0, 6, 3 * PI / 2, 10, PI / 8, true, 250.4f, true);
    lineas = rec.DeTipo(Primitiva::Linea);
    ASSERT_EQ(lineas.size(), 4u);
    const float cabeza = 3;
    EXPECT_NEAR(lineas[0]->puntos[1].Y, -6 + cabeza * std::cos(PI / 8), 1e-4);   // shaft to the base
    EXPECT_EQ(rec.DeTipo(Primitiva::Texto)[0]->texto, "250");
    EXPECT_EQ(rec.DeTipo(Primitiva::Texto)[0]->alineacion, StringAlignmentNear);   // pointing down: right

    // A moment of -5 at 0.1 rad per unit: clockwise arc from -0.5 to 0, the
    // head at -0.5, the value below and right (angle 2 pi - 0.5).
    rec.Vacia();
    V->DibujaMomento(&g, &pluma, &brocha, 0, 0, -5 * 0.1f, 100, 10, PI / 8, true, 5);
    const auto arcos = rec.DeTipo(Primitiva::Polilinea);
    ASSERT_EQ(arcos.size(), 1u);
    EXPECT_NEAR(arcos[0]->puntos.front().X, 100 * std::cos(-0.5f), 1e-3);
    EXPECT_NEAR(arcos[0]->puntos.front().Y, 100 * std::sin(-0.5f), 1e-3);
    EXPECT_NEAR(arcos[0]->puntos.back().X, 100, 1e-3);
    EXPECT_NEAR(arcos[0]->puntos.back().Y, 0, 1e-3);
    const auto cabezas = rec.DeTipo(Primitiva::PoligonoRelleno);
    ASSERT_EQ(cabezas.size(), 1u);
    EXPECT_NEAR(cabezas[0]->puntos[0].X, 100 * std::cos(-0.5f), 1e-3);
    EXPECT_NEAR(cabezas[0]->puntos[0].Y, 100 * std::sin(-0.5f), 1e-3);
    textos = rec.DeTipo(Primitiva::Texto);
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_EQ(textos[0]->texto, "5.00");
    EXPECT_EQ(textos[0]->alineacion, StringAlignmentNear);
    EXPECT_EQ(textos[0]->alineacionLinea, StringAlignmentNear);

    // An arc of 0.05 rad or less draws nothing.
    rec.Vacia();
    V->DibujaArco(&g, &pluma, 0, 0, 10, 1, 1.05f);
    V->DibujaArco(&g, &pluma, 0, 0, 10, 2, 1);
    EXPECT_TRUE(rec.Primitivas().empty());
}

TEST_F(Vista, PortalFrameIsDrawnInWorldCoordinates)
{
    Portico();
    V->CambiaTamanoLetra(60);
    V->VerNumerosBarras = 1;
    V->VerTiposPerfiles = 1;
    V->Centra();
    Dibuja();
    const ARGB negro = 0xFF000000, apoyos = V->ColorApoyos;
    // Beam 2-3 along y = 300: outer flanges at +-15, inner at +-12.
    for (float k : {15.0f, 12.0f, -12.0f, -15.0f})
        EXPECT_EQ(Lineas({0, 300 + k}, {400, 300 + k}, negro), 1) << k;
    // Column 1-2 along x = 0 (left normal -X).
    for (float k : {15.0f, 12.0f, -12.0f, -15.0f})
        EXPECT_EQ(Lineas({-k, 0}, {-k, 300}, negro), 1) << k;
    // Rigid nodes: white squares of side 2 x 15.3 about each node.
    int cuadrados = 0;
    for (const Primitiva* p : Rec.DeTipo(Primitiva::Rectangulo))
        if (std::fabs(p->rect.Width - 30.6f) < 1e-3 && std::fabs(p->rect.X - (-15.3f)) < 1e-3 &&
            std::fabs(p->rect.Y - 284.7f) < 1e-3)
            ++cuadrados;
    EXPECT_EQ(cuadrados, 1);
    EXPECT_EQ(Rec.DeTipo(Primitiva::Rectangulo).size(), 4u);
    // Fixed foot at node 1: ground line and three hatches, support colour.
    const float s = 15.3f;
    EXPECT_EQ(Lineas({-2 * s, -s}, {2 * s, -s}, apoyos, 1e-3f), 1);
    EXPECT_EQ(Lineas({-s, -s}, {-2 * s, -2 * s}, apoyos, 1e-3f), 1);
    EXPECT_EQ(Lineas({s, -s}, {0, -2 * s}, apoyos, 1e-3f), 1);
    // Pinned foot at node 4 under a beam end: a triangle.
    const auto triangulos = Rec.DeTipo(Primitiva::Poligono);
    ASSERT_EQ(triangulos.size(), 1u);
    EXPECT_EQ(triangulos[0]->colorPluma, apoyos);
    EXPECT_NEAR(triangulos[0]->puntos[0].X, 400, 1e-3);
    EXPECT_NEAR(triangulos[0]->puntos[0].Y, -s, 1e-3);
    EXPECT_NEAR(triangulos[0]->puntos[1].X, 400 - s, 1e-3);
    EXPECT_NEAR(triangulos[0]->puntos[1].Y, -2 * s, 1e-3);
    // Labels at mid-length, never upside down: the column going up reads
    // at 90 degrees, the one drawn downwards at -90.
    const Primitiva* l1 = Texto("1 - IPE 300");
    const Primitiva* l2 = Texto("2 - IPE 300");
    const Primitiva* l3 = Texto("3 - IPE 300");
    ASSERT_TRUE(l1 && l2 && l3);
    EXPECT_NEAR(l1->puntos[0].X, 0, 1e-3);
    EXPECT_NEAR(l1->puntos[0].Y, 150, 1e-3);
    EXPECT_NEAR(l1->anguloTexto, 90, 1e-3);
    EXPECT_NEAR(l2->puntos[0].X, 200, 1e-3);
    EXPECT_NEAR(l2->anguloTexto, 0, 1e-3);
    EXPECT_NEAR(l3->anguloTexto, -90, 1e-3);
    EXPECT_EQ(l1->alineacion, StringAlignmentCenter);
    EXPECT_NEAR(l1->tamanoLetra, 60, 1e-3);
    // Status pane 2 is blanked by the repaint.
    EXPECT_EQ(Marco->StatusBar.GetPaneText(2), std::string(65, ' '));

    // Sized for cm: thinner lines, smaller text; node numbers; local axes.
    V->SetValoresPorDefecto(1, 1);
    V->VerNumerosNudos = 1;
    V->VerEjesLocales = 1;
    V->VerEjesGenerales = 1;
    V->Centra();
    Dibuja();
    const Primitiva* n3 = Texto("3");
    ASSERT_NE(n3, nullptr);
    EXPECT_NEAR(n3->puntos[0].X, 400, 1e-3);
    EXPECT_NEAR(n3->puntos[0].Y, 300, 1e-3);
    EXPECT_NEAR(n3->tamanoLetra, 30, 1e-3);
    // Local x axis of the beam: red, from mid-span, a fifth of its length.
    EXPECT_EQ(Lineas({200, 300}, {280, 300}, 0xFFFF0000), 1);
    EXPECT_EQ(Lineas({200, 300}, {200, 380}, 0xFF008000), 1);
    Captura("vista_portico.png");
}

TEST_F(Vista, FastDrawingKeepsOnlyBarsAndSupports)
{
    Portico();
    V->VerNumerosNudos = 1;
    V->DibujoRapido = 1;
    Dibuja();
    EXPECT_EQ(Lineas({0, 0}, {0, 300}, V->ColorEstructura), 1);
    EXPECT_EQ(Lineas({0, 300}, {400, 300}, V->ColorEstructura), 1);
    EXPECT_TRUE(Rec.DeTipo(Primitiva::Texto).empty());
    EXPECT_TRUE(Rec.DeTipo(Primitiva::Rectangulo).empty());
    EXPECT_EQ(Rec.DeTipo(Primitiva::Poligono).size(), 1u);   // the pinned foot
}

TEST_F(Vista, ProfilesTurnedAQuarterAndPinMarks)
{
    // Horizontal VI2EE of an I section turned 90 degrees (b = 150): outline at
    // +-75 and a dashed centre line.
    auto ipe = Perfil("IPE 300", PerfilEstruc::SeccionDobleT, 300, 150, 5380);
    Nudo* a = N(1, 0, 0);
    Nudo* b = N(2, 4000, 0);
    Nudo* c = N(3, 4000, 3000);
    Nudo* d = N(4, 0, 3000);
    Viga2* v = Barra<Viga2>(7, a, b, ipe.get());
    v->OrientacionPerfil = 1;
    Barra<Viga2>(8, b, c, ipe.get());
    // A pinned bar between two beam nodes gets a pin mark near each end.
    Barra2* ba = Barra<Barra2>(9, c, a, ipe.get());
    // A pinned bar that only meets pinned bars: no pin marks.
    Barra<Barra2>(10, c, d, ipe.get());
    Barra<Barra2>(11, d, a, ipe.get());
    V->VerNumerosBarras = 1;
    V->VerTiposPerfiles = 1;
    V->SetValoresPorDefecto(0, 1);
    V->Centra();
    Dibuja();
    const ARGB negro = V->ColorEstructura;
    EXPECT_EQ(Lineas({0, 75}, {4000, 75}, negro), 1);
    EXPECT_EQ(Lineas({0, -75}, {4000, -75}, negro), 1);
    int discontinuas = 0;
    for (const Primitiva* p : Rec.DeTipo(Primitiva::Linea))
        if (p->trazo == DashStyleDash && std::fabs(p->puntos[0].Y) < 1e-3 && std::fabs(p->puntos[1].Y) < 1e-3)
            ++discontinuas;
    EXPECT_EQ(discontinuas, 1);
    EXPECT_NE(Texto("7 - IPE 300 (90º)"), nullptr);

    // Pin marks of bar 9: circles of radius 1.1 x 150 at 3t from each end.
    (void)ba;
    const float t = static_cast<float>(a->TamanoSimbolo);
    const float L = 5000;
    const float cx = 4000 + 3 * t * (-4000 / L), cy = 3000 + 3 * t * (-3000 / L);
    int marcas = 0;
    for (const Primitiva* p : Rec.DeTipo(Primitiva::Elipse)) {
        const float R = p->rect.Width / 2;
        const float mx = p->rect.X + R, my = p->rect.Y + R;
        if ((std::fabs(R - 165) < 1e-2 || std::fabs(R - 82.5f) < 1e-2) && std::fabs(mx - cx) < 0.5f &&
            std::fabs(my - cy) < 0.5f)
            ++marcas;
    }
    EXPECT_EQ(marcas, 2);   // outer and inner circle near node c
    Captura("vista_perfiles.png");
}

TEST_F(Vista, SupportSymbolsByKind)
{
    // Each support alone at the origin on a node with symbol size s; the
    // node is pinned (n = 0) or rigid (n = 1) as the case needs.
    struct Caso {
        const char* nombre;
        int tx, ty, tg, n;
        std::vector<std::pair<Point2, Point2>> lineas;   // in units of s
        int circulos;
    };
    const std::vector<Caso> casos = {
        {"pinned, n=0", Fijo, Fijo, Libre, 0,
         {{{-2, -1.2f}, {2, -1.2f}}, {{-0.707f, -0.707f}, {-1.2f, -1.2f}}, {{0.707f, -0.707f}, {1.2f, -1.2f}}}, 0},
        {"fixed, n=1", Fijo, Fijo, Fijo, 1, {{{-2, -1}, {2, -1}}, {{0, -1}, {-1, -2}}}, 0},
        {"roller along Y, n=1", Fijo, Libre, Libre, 1, {{{-3, 2}, {-3, -2}}, {{-4, -2}, {-3, -1}}}, 1},
        {"roller along Y, n=0", Fijo, Libre, Libre, 0, {{{-1.2f, 2}, {-1.2f, -2}}}, 0},
        {"roller along X, n=1", Libre, Fijo, Libre, 1, {{{-2, -3}, {2, -3}}, {{2, -3}, {1, -4}}}, 1},
        {"sliding fixed along Y", Fijo, Libre, Fijo, 1, {{{-1, 2}, {-1, -2}}, {{-2, 2}, {-2, -2}}}, 0},
        {"sliding fixed along X", Libre, Fijo, Fijo, 1, {{{-2, -1}, {2, -1}}, {{-2, -2}, {2, -2}}}, 0},
        {"only GZ fixed", Libre, Libre, Fijo, 1, {{{0, 0}, {2, 2}}}, 0},
    };
    const float s = 10;
    Grabacion rec;
    CDC dc(&rec, 800, 400);
    Graphics g(&dc);
    Pen pluma(Color(V->ColorApoyos), 1);
    for (const Caso& c : casos) {
        Nudo nudo(1, 0, 0);
        nudo.TamanoSimbolo = s;
        nudo.NumGDL[DX] = 1;
        nudo.NumGDL[GZ] = c.n;
        Ligadura l;
        l.Nudo = &nudo;
        l.Tipo[DX] = c.tx;
        l.Tipo[DY] = c.ty;
        l.Tipo[GZ] = c.tg;
        rec.Vacia();
        Rec.Vacia();
        V->DibujaApoyo(&g, &l, &pluma, 0, 0);
        for (const Primitiva& p : rec.Primitivas())
            Rec.Anade(p);
        for (const auto& [a, b] : c.lineas)
            EXPECT_EQ(Lineas({a.x * s, a.y * s}, {b.x * s, b.y * s}, 0, 1e-3f), 1)
                << c.nombre << " " << a.x << "," << a.y;
        EXPECT_EQ(rec.DeTipo(Primitiva::Elipse).size(), static_cast<size_t>(c.circulos)) << c.nombre;
    }

    // DX fixed, DY elastic with K 1000, GZ free: a line to the left and a
    // downward zig-zag; an elastic direction without spring adds nothing.
    Nudo nudo(1, 0, 0);
    nudo.TamanoSimbolo = s;
    Ligadura l;
    l.Nudo = &nudo;
    l.Tipo[DX] = Fijo;
    l.Tipo[DY] = Elastico;
    l.K[DY] = 1000;
    l.Tipo[GZ] = Elastico;
    rec.Vacia();
    V->DibujaApoyo(&g, &l, &pluma, 0, 0);
    ASSERT_EQ(rec.Primitivas().size(), 2u);
    EXPECT_EQ(rec.Primitivas()[0].tipo, Primitiva::Linea);
    EXPECT_NEAR(rec.Primitivas()[0].puntos[1].X, -2 * s, 1e-4);
    const Primitiva& zig = rec.Primitivas()[1];
    ASSERT_EQ(zig.tipo, Primitiva::Polilinea);
    ASSERT_EQ(zig.puntos.size(), 6u);
    EXPECT_NEAR(zig.puntos[2].X, 0.707f * s, 1e-4);
    EXPECT_NEAR(zig.puntos[2].Y, -2.25f * 0.707f * s, 1e-4);
    EXPECT_NEAR(zig.puntos[5].Y, -4 * 0.707f * s, 1e-4);

    // Free in all three directions: nothing.
    Ligadura libre;
    libre.Nudo = &nudo;
    rec.Vacia();
    V->DibujaApoyo(&g, &libre, &pluma, 0, 0);
    EXPECT_TRUE(rec.Primitivas().empty());
}

TEST_F(Vista, ImposedDisplacementsOfTheActiveCase)
{
    Portico();
    auto h = std::make_unique<Hipotesis>();
    auto d = std::make_unique<DeforImp>();
    d->Ligadura = E->ListaLigaduras[1].get();   // node 4 at (400, 0)
    d->GDL = DX;
    d->Valor = 2.0;
    h->ListaDeforImp.push_back(std::move(d));
    Doc->HipotesisActiva = h.get();
    V->FactorDeformada = 50;
    V->VerValoresFuerzas = 1;
    Dibuja();
    // An arrow of 50 x 2 along +X from the node, in the deformation colour.
    EXPECT_EQ(Lineas({400, 0}, {500 - V->TamanoFlecha * std::cos(V->AnguloFlecha), 0}, V->ColorDeformada, 1e-2f), 1);
    const Primitiva* valor = Texto("2.00");
    ASSERT_NE(valor, nullptr);
    EXPECT_NEAR(valor->puntos[0].X, 400 + 102, 1e-3);
    EXPECT_EQ(valor->colorBrocha, V->ColorDeformada);
    Doc->HipotesisActiva = nullptr;
}

TEST_F(Vista, CentringFitsTheNodesWithATenthEachSide)
{
    V->Centra();   // no node: 0..2000 widened
    EXPECT_FLOAT_EQ(V->XMin, -200);
    EXPECT_FLOAT_EQ(V->XMax, 2200);
    EXPECT_FLOAT_EQ(V->YMin, -200);
    EXPECT_FLOAT_EQ(V->YMax, 2200);
    Portico();
    V->OnAmpliar();
    V->OnAmpliar();
    V->Centra();
    EXPECT_FLOAT_EQ(V->XMin, -40);
    EXPECT_FLOAT_EQ(V->XMax, 440);
    EXPECT_FLOAT_EQ(V->YMin, -30);
    EXPECT_FLOAT_EQ(V->YMax, 330);
    EXPECT_TRUE(V->ListaZoom.empty());
    CCmdUI ui(ID_DESHACER_ZOOM);
    V->OnCmdMsg(ID_DESHACER_ZOOM, CN_COMMAND, &ui);
    EXPECT_FALSE(ui.Habilitado);
}

TEST_F(Vista, ZoomStepsAndTheirHistory)
{
    V->XMin = V->YMin = -100;
    V->XMax = V->YMax = 1100;
    V->OnCmdMsg(ID_AMPLIAR, CN_COMMAND, nullptr);
    EXPECT_FLOAT_EQ(V->XMin, 100);
    EXPECT_FLOAT_EQ(V->XMax, 900);
    EXPECT_FLOAT_EQ(V->YMin, 100);
    EXPECT_FLOAT_EQ(V->YMax, 900);
    V->OnCmdMsg(ID_REDUCIR, CN_COMMAND, nullptr);
    EXPECT_FLOAT_EQ(V->XMin, -100);
    EXPECT_FLOAT_EQ(V->XMax, 1100);
    ASSERT_EQ(V->ListaZoom.size(), 2u);
    CCmdUI ui(ID_DESHACER_ZOOM);
    V->OnCmdMsg(ID_DESHACER_ZOOM, CN_COMMAND, &ui);
    EXPECT_TRUE(ui.Habilitado);
    V->OnCmdMsg(ID_DESHACER_ZOOM, CN_COMMAND, nullptr);
    EXPECT_FLOAT_EQ(V->XMin, 100);   // the window before "Reducir"
    V->OnCmdMsg(ID_DESHACER_ZOOM, CN_COMMAND, nullptr);
    EXPECT_FLOAT_EQ(V->XMin, -100);
    EXPECT_FLOAT_EQ(V->XMax, 1100);
    EXPECT_EQ(Marco->StatusBar.GetPaneText(3), std::string(65, ' '));
    V->OnDeshacerZoom();   // empty history: nothing
    EXPECT_FLOAT_EQ(V->XMin, -100);

    // About the last right-click point (the origin when there was none).
    V->OnCmdMsg(ID_AMPLIAR_IMAGEN, CN_COMMAND, nullptr);
    EXPECT_FLOAT_EQ(V->XMin, -400);
    EXPECT_FLOAT_EQ(V->XMax, 400);
    V->PuntoMenuX = 50;
    V->PuntoMenuY = 60;
    V->OnCmdMsg(ID_REDUCIR_IMAGEN, CN_COMMAND, nullptr);
    EXPECT_FLOAT_EQ(V->XMin, 50 - 600);
    EXPECT_FLOAT_EQ(V->YMax, 60 + 600);
    EXPECT_EQ(V->ListaZoom.size(), 2u);

    // The half-width is the width divided by the factor, then halved:
    // 2200 / 1.1 x 0.5 = 1000 about the centre 1000 gives exactly 0..2000
    // (multiplying by 1 / 1.1 in floats would leave XMin at 6.1e-5).
    V->FactorZoom = 1.1f;
    V->XMin = V->YMin = -100;
    V->XMax = V->YMax = 2100;
    V->OnCmdMsg(ID_AMPLIAR, CN_COMMAND, nullptr);
    EXPECT_EQ(V->XMin, 0.0f);
    EXPECT_EQ(V->XMax, 2000.0f);
    EXPECT_EQ(V->YMin, 0.0f);
    EXPECT_EQ(V->YMax, 2000.0f);
}

TEST_F(Vista, WheelZoomsAboutTheCentreAndPansWithShiftOrControl)
{
    V->XMin = V->YMin = -100;
    V->XMax = V->YMax = 1100;
    // Away from the user: zoom in, pushed on the history.
    EXPECT_TRUE(V->OnMouseWheel(0, 120, QPoint(10, 10)));
    EXPECT_FLOAT_EQ(V->XMin, 100);
    EXPECT_FLOAT_EQ(V->YMax, 900);
    EXPECT_EQ(V->ListaZoom.size(), 1u);
    V->OnMouseWheel(0, -120, QPoint(10, 10));
    EXPECT_FLOAT_EQ(V->XMin, -100);
    EXPECT_EQ(V->ListaZoom.size(), 2u);
    // Toward the user with Control: the window moves up a tenth of its height.
    V->OnMouseWheel(MK_CONTROL, -120, QPoint());
    EXPECT_FLOAT_EQ(V->YMin, 20);
    EXPECT_FLOAT_EQ(V->YMax, 1220);
    // Shift wins over Control; away from the user moves to lower x.
    V->OnMouseWheel(MK_SHIFT | MK_CONTROL, 120, QPoint());
    EXPECT_FLOAT_EQ(V->XMin, -220);
    EXPECT_FLOAT_EQ(V->XMax, 980);
    EXPECT_FLOAT_EQ(V->YMin, 20);
    EXPECT_EQ(V->ListaZoom.size(), 2u);   // pans do not push
}

TEST_F(Vista, TogglesAndTheirUpdateHandlers)
{
    V->OnCmdMsg(ID_VER_NUMEROS_NUDOS, CN_COMMAND, nullptr);
    EXPECT_EQ(V->VerNumerosNudos, 1);
    CCmdUI numeros(ID_VER_NUMEROS_NUDOS);
    V->OnCmdMsg(ID_VER_NUMEROS_NUDOS, CN_COMMAND, &numeros);
    EXPECT_TRUE(numeros.Habilitado);
    EXPECT_EQ(numeros.Marca, 1);

    // Result toggles wait for valid results, keeping their flag meanwhile.
    V->VerDeformada = 1;
    CCmdUI deformada(ID_VER_DEFORMADA);
    V->OnCmdMsg(ID_VER_DEFORMADA, CN_COMMAND, &deformada);
    EXPECT_FALSE(deformada.Habilitado);
    EXPECT_EQ(deformada.Marca, 1);
    Doc->CalculoEstatico = 1;
    CCmdUI deformada2(ID_VER_DEFORMADA);
    V->OnCmdMsg(ID_VER_DEFORMADA, CN_COMMAND, &deformada2);
    EXPECT_TRUE(deformada2.Habilitado);
    CCmdUI colapso(ID_VER_MODO_COLAPSO);
    V->OnCmdMsg(ID_VER_MODO_COLAPSO, CN_COMMAND, &colapso);
    EXPECT_FALSE(colapso.Habilitado);
    Doc->CalculoEstatico = 0;

    // The two stress values exclude each other.
    V->OnCmdMsg(ID_VER_TENSION_MAXIMA, CN_COMMAND, nullptr);
    EXPECT_EQ(V->VerTensionMaxima, 1);
    V->OnCmdMsg(ID_VER_TENSION_VON_MISES, CN_COMMAND, nullptr);
    EXPECT_EQ(V->VerTensionVonMises, 1);
    EXPECT_EQ(V->VerTensionMaxima, 0);
    V->OnCmdMsg(ID_VER_TENSION_VON_MISES, CN_COMMAND, nullptr);
    EXPECT_EQ(V->VerTensionVonMises, 0);
    EXPECT_EQ(V->VerTensionMaxima, 0);

    // Status-bar values: checked by mode, enabled with results and a case.
    V->OnCmdMsg(ID_VALORES_DEFORMACIONES, CN_COMMAND, nullptr);
    EXPECT_EQ(V->ModoValores, 1);
    CCmdUI valores(ID_VALORES_DEFORMACIONES);
    V->OnCmdMsg(ID_VALORES_DEFORMACIONES, CN_COMMAND, &valores);
    EXPECT_EQ(valores.Marca, 1);
    EXPECT_FALSE(valores.Habilitado);
}

TEST_F(Vista, StatusPanesShowUnitsAndTheNextProfile)
{
    E->UnidadesL = 1;
    E->UnidadesF = 1;
    V->UpdatePanelUnidades();
    EXPECT_EQ(Marco->StatusBar.GetPaneText(4), "cm kg");
    E->UnidadesL = 2;
    E->UnidadesF = 0;
    V->UpdatePanelUnidades();
    EXPECT_EQ(Marco->StatusBar.GetPaneText(4), "m N");

    E->PerfilDefecto = IPE.get();
    Marco->StatusBar.SetPaneText(3, "");
    V->ModoRaton = MODO_CURSOR;
    V->UpdatePanelPerfil();
    EXPECT_EQ(Marco->StatusBar.GetPaneText(3), "");
    V->ModoRaton = MODO_BARRA_EMPOTRADA_ARTICULADA;
    V->UpdatePanelPerfil();
    EXPECT_EQ(Marco->StatusBar.GetPaneText(3), "IPE 300");
}

TEST_F(Vista, DefaultsByLengthUnit)
{
    const struct {
        int unidad;
        float min, max, estru, defor, simbolo, letra;
    } casos[] = {
        {0, -1000, 11000, 2.0f, 10.0f, 100, 300},
        {1, -100, 1100, 0.5f, 4.0f, 10, 30},
        {2, -1, 11, 0.001f, 0.01f, 0.1f, 0.3f},
    };
    for (const auto& c : casos) {
        V->SetValoresPorDefecto(c.unidad, 1);
        EXPECT_FLOAT_EQ(V->XMin, c.min) << c.unidad;
        EXPECT_FLOAT_EQ(V->YMin, c.min) << c.unidad;
        EXPECT_FLOAT_EQ(V->XMax, c.max) << c.unidad;
        EXPECT_FLOAT_EQ(V->YMax, c.max) << c.unidad;
        EXPECT_FLOAT_EQ(V->GruesoLineaEstru, c.estru) << c.unidad;
        EXPECT_FLOAT_EQ(V->GruesoLineaDefor, c.defor) << c.unidad;
        EXPECT_FLOAT_EQ(V->TamanoSimboloDefecto, c.simbolo) << c.unidad;
        EXPECT_FLOAT_EQ(V->GetTamanoLetra(), c.letra) << c.unidad;
    }
    V->SetValoresPorDefecto(3, 1);   // unknown unit: nothing changes
    EXPECT_FLOAT_EQ(V->XMax, 11);
    EXPECT_FLOAT_EQ(V->GetTamanoLetra(), 0.3f);
}

TEST_F(Vista, GraphicOptionsWrittenAndReadBack)
{
    XMLUTIL::NodeRef raiz = XMLUTIL::Node::Create("FRAZOL");
    raiz->AddChild(XMLUTIL::Node::Create("Opciones"));
    V->EscalaFuerzasAuto = 5;   // written as 0: only 1 counts as on
    V->ColorTexto = 0x80102030;   // alpha not written
    V->GruesoLineaEstru = 2.5f;
    V->GruesoLineaDefor = 3;
    V->CambiaTamanoLetra(60);
    V->EscribeOpcionesGraficas(raiz);
    ASSERT_EQ(raiz->GetChildren().size(), 2u);
    XMLUTIL::NodeRef og = raiz->GetChildren().back();
    EXPECT_EQ(og->GetName(), "OpcionesGraficas");
    auto atributo = [&](const char* nombre) {
        XMLUTIL::AttributeRef a = og->GetAttribute(nombre);
        return a ? a->GetValue() : std::string("(ninguno)");
    };
    EXPECT_EQ(atributo("Escalas"), "5.000000e-02 1.000000e-03 1.000000e-03 1.570796e-02");
    EXPECT_EQ(atributo("EscalasAuto"), "0 1 1");
    EXPECT_EQ(atributo("ColorEstructura"), "0 0 0");
    EXPECT_EQ(atributo("ColorApoyos"), "240 2 174");
    EXPECT_EQ(atributo("ColorFuerzas"), "255 0 0");
    EXPECT_EQ(atributo("ColorDeformada"), "255 128 0");
    EXPECT_EQ(atributo("ColorTexto"), "16 32 48");
    EXPECT_EQ(atributo("ColorDiagramaQX"), "255 0 255");
    EXPECT_EQ(atributo("ColorDiagramaQY"), "0 128 0");
    EXPECT_EQ(atributo("ColorDiagramaMZ"), "0 0 255");
    EXPECT_EQ(atributo("GruesoLineaEstru"), "2.5");
    EXPECT_EQ(atributo("GruesoLineaDefor"), "3");
    EXPECT_EQ(atributo("SizeFont"), "60");
    std::vector<std::string> nombres;
    for (const auto& a : og->GetAttributes())
        nombres.push_back(a->GetName());
    EXPECT_EQ(nombres, (std::vector<std::string>{"Escalas", "EscalasAuto", "ColorEstructura", "ColorApoyos",
                                                  "ColorFuerzas", "ColorDeformada", "ColorTexto",
                                                  "ColorDiagramaQX", "ColorDiagramaQY", "ColorDiagramaMZ",
                                                  "GruesoLineaEstru", "GruesoLineaDefor", "SizeFont"}));

    // Read back into a view with other values.
    V->SetValoresPorDefecto(2, 1);
    V->EscalaFuerzas = V->EscalaMomentos = V->FactorDeformada = V->EscalaArcoMomento = 7;
    V->EscalaMomentosAuto = 0;
    V->ColorApoyos = 0xFF000000;
    V->LeeOpcionesGraficas(raiz);
    EXPECT_FLOAT_EQ(V->EscalaFuerzas, 0.05f);
    EXPECT_FLOAT_EQ(V->EscalaMomentos, 0.001f);
    EXPECT_FLOAT_EQ(V->FactorDeformada, 0.001f);
    EXPECT_FLOAT_EQ(V->EscalaArcoMomento, 0.01570796f);
    EXPECT_EQ(V->EscalaFuerzasAuto, 0);
    EXPECT_EQ(V->EscalaMomentosAuto, 1);
    EXPECT_EQ(V->ColorApoyos, 0xFFF002AEu);
    EXPECT_EQ(V->ColorTexto, 0xFF102030u);   // read as opaque
    EXPECT_FLOAT_EQ(V->GruesoLineaEstru, 2.5f);
    EXPECT_FLOAT_EQ(V->GruesoLineaDefor, 3);
    EXPECT_FLOAT_EQ(V->GetTamanoLetra(), 60);
    // The window is not part of the options.
    EXPECT_FLOAT_EQ(V->XMax, 11);

    // A second save adds to the last "OpcionesGraficas", it makes no other.
    V->EscribeOpcionesGraficas(raiz);
    EXPECT_EQ(raiz->GetChildren().size(), 2u);
}

TEST_F(Vista, GraphicOptionsReadLeniently)
{
    XMLUTIL::NodeRef raiz = XMLUTIL::Node::Create("FRAZOL");
    XMLUTIL::NodeRef a = XMLUTIL::Node::Create("OpcionesGraficas");
    a->AddAttribute("Escalas", "2 3");
    a->AddAttribute("EscalasAuto", "0 1 0");
    a->AddAttribute("ColorTexto", "300 0 0");
    a->AddAttribute("ColorFuerzas", "1 2 3");
    a->AddAttribute("GruesoLineaEstru", "abc");
    XMLUTIL::NodeRef b = XMLUTIL::Node::Create("OpcionesGraficas");
    b->AddAttribute("ColorFuerzas", "4 5");   // the blue of the first stays
    b->AddAttribute("Escalas", "nan 9");       // not a number: nothing read
    raiz->AddChild(a);
    raiz->AddChild(XMLUTIL::Node::Create("OpcionesGraficas"));   // no attributes: no change
    raiz->AddChild(b);
    V->CambiaTamanoLetra(60);
    V->LeeOpcionesGraficas(raiz);
    EXPECT_FLOAT_EQ(V->EscalaFuerzas, 2);
    EXPECT_FLOAT_EQ(V->EscalaMomentos, 3);
    EXPECT_FLOAT_EQ(V->FactorDeformada, 0.001f);
    EXPECT_FLOAT_EQ(V->EscalaArcoMomento, 0.01570796f);
    EXPECT_EQ(V->EscalaFuerzasAuto, 0);
    EXPECT_EQ(V->EscalaMomentosAuto, 1);
    EXPECT_EQ(V->FactorDeformadaAuto, 0);
    EXPECT_EQ(V->ColorTexto, 0xFF2C0000u);   // 300 keeps its low byte, 44
    EXPECT_EQ(V->ColorFuerzas, 0xFF040503u);
    EXPECT_FLOAT_EQ(V->GruesoLineaEstru, 0);   // unreadable: 0, like atof
    EXPECT_FLOAT_EQ(V->GetTamanoLetra(), 60);   // absent: unchanged

    // A model without "OpcionesGraficas" keeps the unit's defaults.
    V->SetValoresPorDefecto(0, 1);
    V->LeeOpcionesGraficas(XMLUTIL::Node::Create("FRAZOL"));
    EXPECT_FLOAT_EQ(V->GetTamanoLetra(), 300);
    EXPECT_FLOAT_EQ(V->GruesoLineaEstru, 2);
}

TEST_F(Vista, InitialisationFileKeys)
{
    QTemporaryDir dir;
    const std::string ruta = dir.path().toStdString() + "/frazol_ini.xml";
    auto escribe = [&](const std::string& texto) {
        std::ofstream f(ruta, std::ios::binary);
        f << texto;
    };
    const float tamano = V->GetTamanoLetra();
    escribe("<FRAZOL_INI Font=\"DejaVu Serif\" MuestraFormaPerfiles=\"1\" ColorApoyos=\"1 2 3\" "
            "AppLook=\"off2007_silver\"/>");
    V->LeeIni(ruta);
    EXPECT_EQ(V->FuenteTexto->NombreFamilia(), "DejaVu Serif");
    EXPECT_FLOAT_EQ(V->GetTamanoLetra(), tamano);
    EXPECT_EQ(V->VerFormaPerfiles, 1);
    EXPECT_EQ(V->ColorApoyos, 0xFF010203u);
    EXPECT_EQ(V->AppLook, "OFF2007_SILVER");

    escribe("<FRAZOL_INI MuestraFormaPerfiles=\"si\" AppLook=\"Otro\"/>");
    V->LeeIni(ruta);
    EXPECT_EQ(V->VerFormaPerfiles, 0);
    EXPECT_EQ(V->AppLook, "OFF2007_SILVER");

    // A missing file is silent; a wrong root and a malformed file are shown.
    V->LeeIni(dir.path().toStdString() + "/no_existe.xml");
    EXPECT_TRUE(Mensajes.Textos().empty());
    escribe("<OTRO/>");
    V->LeeIni(ruta);
    escribe("<FRAZOL_INI ColorTexto=\"1 1 1\"><sin cerrar></FRAZOL_INI>");
    V->LeeIni(ruta);
    ASSERT_EQ(Mensajes.Textos().size(), 2u);
    EXPECT_EQ(Mensajes.Textos()[0], "Error en archivo " + ruta + "\nEl nodo raiz no se llama FRAZOL_INI");
    EXPECT_EQ(Mensajes.Textos()[1].rfind("Error en archivo " + ruta + "\n", 0), 0u);
}

// Each AppLook value of the initialisation file gives the windows their own
// Qt style and palette (window face, button face, selection); plain OFF2007
// keeps the Office 2007 colour chosen before, and an unknown value keeps the
// look there is.
TEST_F(Vista, AppLookGivesEveryWindowItsLook)
{
    QTemporaryDir dir;
    const std::string ruta = dir.path().toStdString() + "/frazol_ini.xml";
    struct Caso {
        const char* Valor;
        const char* Estilo;
        QColor Ventana, Boton, Seleccion;
    };
    const Caso casos[] = {
        {"VS2005", "fusion", {236, 233, 216}, {245, 244, 235}, {49, 106, 197}},
        {"vs2008", "fusion", {222, 229, 242}, {240, 243, 249}, {51, 153, 255}},
        {"WIN7", "fusion", {240, 240, 240}, {233, 240, 250}, {51, 153, 255}},
        {"WIN", "windows", {212, 208, 200}, {212, 208, 200}, {10, 36, 106}},
        {"OFFXP", "fusion", {249, 248, 247}, {239, 237, 222}, {182, 189, 210}},
        {"OFF2003", "fusion", {195, 218, 249}, {221, 236, 254}, {255, 192, 118}},
        {"OFF2007_AQUA", "fusion", {202, 214, 230}, {226, 234, 244}, {255, 216, 124}},
        {"OFF2007_LUNABLUE", "fusion", {191, 219, 255}, {221, 233, 248}, {255, 216, 124}},
        {"OFF2007_OBSIDIANBLACK", "fusion", {83, 83, 83}, {110, 110, 110}, {255, 216, 124}},
        {"off2007_silver", "fusion", {208, 212, 221}, {232, 234, 238}, {255, 216, 124}},
        {"OFF2007", "fusion", {208, 212, 221}, {232, 234, 238}, {255, 216, 124}},   // still silver
        {"Otro", "fusion", {208, 212, 221}, {232, 234, 238}, {255, 216, 124}},      // unchanged
        {"OFF2007 ", "fusion", {208, 212, 221}, {232, 234, 238}, {255, 216, 124}},  // not a value
    };
    for (const Caso& c : casos) {
        std::ofstream(ruta, std::ios::binary) << "<FRAZOL_INI AppLook=\"" << c.Valor << "\"/>";
        V->LeeIni(ruta);
        const QPalette p = QApplication::palette();
        // The look's Qt style, wrapped by the one that keeps arrows readable.
        const auto* envoltura = qobject_cast<const QProxyStyle*>(QApplication::style());
        ASSERT_NE(envoltura, nullptr) << c.Valor;
        EXPECT_EQ(envoltura->baseStyle()->name().toLower(), QString::fromLatin1(c.Estilo)) << c.Valor;
        EXPECT_EQ(p.color(QPalette::Window), c.Ventana) << c.Valor;
        EXPECT_EQ(p.color(QPalette::Button), c.Boton) << c.Valor;
        EXPECT_EQ(p.color(QPalette::Highlight), c.Seleccion) << c.Valor;
        // A window made afterwards is drawn with it.
        QWidget nueva;
        EXPECT_EQ(nueva.palette().color(QPalette::Window), c.Ventana) << c.Valor;
    }
    // Obsidian black writes light text on its dark faces.
    std::ofstream(ruta, std::ios::binary) << "<FRAZOL_INI AppLook=\"OFF2007_OBSIDIANBLACK\"/>";
    V->LeeIni(ruta);
    EXPECT_EQ(QApplication::palette().color(QPalette::WindowText), QColor(255, 255, 255));
    CMFCVisualManager::SetDefaultManager(CMFCVisualManager::Ninguno);
}

TEST_F(Vista, DrawingOptionsSheetGivesAndTakesTheViewsValues)
{
    GuionDialogos guion;
    E->UnidadesL = 1;
    E->UnidadesF = 1;
    Doc->Malla = 50;
    V->XMin = V->YMin = -100;
    V->XMax = V->YMax = 1100;
    V->EscalaFuerzasAuto = 1;
    V->EscalaMomentosAuto = 0;
    const ARGB textoAntes = 0x80102030;   // not picked: kept with its alpha
    V->ColorTexto = textoAntes;
    guion.RespondeColor(RGB(10, 20, 30));
    guion.RegistraHoja("Opciones de dibujo", [](HojaGuion& h) {
        ControlesGuion general = h.Pagina();
        EXPECT_EQ(general.Lee(IDC_XMIN), "-100");
        EXPECT_EQ(general.Lee(IDC_TAMANO_MALLA_APOYO), "50");
        EXPECT_TRUE(general.Marcada(IDC_MANTENER_HERRAMIENTA));
        general.Escribe(IDC_FACTOR_ZOOM, "0.0005");
        EXPECT_FALSE(h.ActivaPagina(1));   // refused: the page stays
        general.Escribe(IDC_FACTOR_ZOOM, "0.001");
        general.Escribe(IDC_XMAX, "2000");
        general.Escribe(IDC_TAMANO_MALLA_APOYO, "25");
        general.Marca(IDC_MANTENER_HERRAMIENTA, false);
        general.Escribe(IDC_GROSOR_ESTRUCTURA, "0.75");

        ASSERT_TRUE(h.ActivaPagina(1));
        ControlesGuion escalas = h.Pagina();
        EXPECT_EQ(escalas.Lee(IDC_UNIDADES_ESCALA), "kg/cm");
        EXPECT_EQ(escalas.Lee(IDC_UNIDADES_ESCALA_MOMENTOS), "cm kg/cm");
        EXPECT_EQ(escalas.Lee(IDC_UNIDADES_FACTOR), "cm/cm");
        EXPECT_FALSE(escalas.Habilitado(IDC_ESCALA_FUERZAS));   // automatic
        EXPECT_TRUE(escalas.Habilitado(IDC_ESCALA_MOMENTOS));
        escalas.Marca(IDC_AUTO_ESCALA, false);
        EXPECT_TRUE(escalas.Habilitado(IDC_ESCALA_FUERZAS));
        escalas.Escribe(IDC_ESCALA_FUERZAS, "0.2");
        escalas.Marca(IDC_AUTO_DEFORMADA, true);
        EXPECT_FALSE(escalas.Habilitado(IDC_FACTOR_DEFORMADA));

        ASSERT_TRUE(h.ActivaPagina(2));
        ControlesGuion colores = h.Pagina();
        colores.Pulsa(IDC_COLOR_APOYOS);
        auto& pagina = dynamic_cast<CPropertyPageColores&>(h.PaginaActiva());
        EXPECT_EQ(pagina.Cambiado[1], 1);
        EXPECT_EQ(pagina.Cambiado[2], 0);
        EXPECT_EQ(pagina.Color[2], RGB(0x10, 0x20, 0x30));
        // The palette of "Deformaciones": its automatic entry named after the
        // colour and giving the page's colour, ten columns, "Otros colores".
        auto* deformada = dynamic_cast<BotonColor*>(colores.Control(IDC_COLOR_DEFORMADA));
        ASSERT_NE(deformada, nullptr);
        PaletaColores paleta(*deformada);
        auto* automatico = paleta.findChild<QAbstractButton*>(QStringLiteral("automatico"));
        auto* otros = paleta.findChild<QAbstractButton*>(QStringLiteral("otros"));
        ASSERT_TRUE(automatico && otros);
        EXPECT_EQ(automatico->text(), QStringLiteral("Deformada"));
        EXPECT_EQ(otros->text(), QStringLiteral("Otros colores"));
        EXPECT_EQ(paleta.findChild<QGridLayout*>()->columnCount(), 10);
        automatico->click();
        EXPECT_EQ(paleta.Elegida, PaletaColores::Automatico);
        EXPECT_EQ(paleta.ColorElegido, pagina.Color[4]);
        h.Acepta();
    });
    Doc->SetModifiedFlag(false);
    V->OnCmdMsg(ID_OPCIONES_DIBUJO, CN_COMMAND, nullptr);
    EXPECT_TRUE(guion.Inesperados.empty());
    EXPECT_FLOAT_EQ(V->XMax, 2000);
    EXPECT_FLOAT_EQ(V->FactorZoom, 0.001f);
    EXPECT_FLOAT_EQ(Doc->Malla, 25);
    EXPECT_EQ(V->MantenerHerramienta, 0);
    EXPECT_FLOAT_EQ(V->GruesoLineaEstru, 0.75f);
    EXPECT_FLOAT_EQ(V->EscalaFuerzas, 0.2f);
    EXPECT_EQ(V->EscalaFuerzasAuto, 0);
    EXPECT_EQ(V->FactorDeformadaAuto, 1);
    EXPECT_EQ(V->ColorApoyos, 0xFF0A141Eu);
    EXPECT_EQ(V->ColorTexto, textoAntes);
    ASSERT_EQ(V->ListaZoom.size(), 1u);   // the window changed: one step to undo
    EXPECT_FLOAT_EQ(V->ListaZoom.front()->XMax, 1100);
    EXPECT_TRUE(Doc->IsModified());

    // Cancel changes nothing; OK without changes pushes no zoom but still
    // marks the document.
    guion.RegistraHoja("Opciones de dibujo", [](HojaGuion& h) {
        h.Pagina().Escribe(IDC_XMAX, "5");
        h.Cancela();
    });
    V->OnOpcionesDibujo();
    EXPECT_FLOAT_EQ(V->XMax, 2000);
    guion.RegistraHoja("Opciones de dibujo", [](HojaGuion& h) { h.Acepta(); });
    Doc->SetModifiedFlag(false);
    V->OnOpcionesDibujo();
    EXPECT_EQ(V->ListaZoom.size(), 1u);
    EXPECT_TRUE(Doc->IsModified());
    EXPECT_TRUE(guion.Inesperados.empty());
}

TEST_F(Vista, FontSizeDialog)
{
    GuionDialogos guion;
    E->UnidadesL = 2;
    V->SetValoresPorDefecto(2, 1);
    guion.Registra(IDD_FONT_SIZE, [](DialogoGuion& d) {
        EXPECT_EQ(d.Lee(IDC_TAMANO_LETRA), "0.3");
        EXPECT_EQ(d.Lee(IDC_UNIDADES_LETRA), "m");
        d.Escribe(IDC_TAMANO_LETRA, "0.5");
        d.Acepta();
    });
    Doc->SetModifiedFlag(false);
    V->OnCmdMsg(ID_TAMANO_LETRA, CN_COMMAND, nullptr);
    EXPECT_FLOAT_EQ(V->GetTamanoLetra(), 0.5f);
    EXPECT_FALSE(Doc->IsModified());
    guion.Registra(IDD_FONT_SIZE, [](DialogoGuion& d) {
        d.Escribe(IDC_TAMANO_LETRA, "9");
        d.Cancela();
    });
    V->OnTamanoLetra();
    EXPECT_FLOAT_EQ(V->GetTamanoLetra(), 0.5f);
    EXPECT_TRUE(guion.Inesperados.empty());
}

TEST_F(Vista, FontSizeOutsideWhatTextCanBeDrawnWithIsRefused)
{
    // The dialog refuses with the standard range message and stays open.
    const std::string rango = "Introduzca un número entre 1e-30 y 1e+30.";
    struct Caso {
        const char* Texto;
        bool Aceptado;
    } casos[] = {{"-5", false}, {"0", false}, {"1e-31", false}, {"2e30", false}, {"1e-30", true}, {"1e30", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Texto);
        V->CambiaTamanoLetra(30);
        Mensajes.Limpia();
        GuionDialogos guion;
        guion.Registra(IDD_FONT_SIZE, [&c](DialogoGuion& d) {
            d.Escribe(IDC_TAMANO_LETRA, c.Texto);
            d.Acepta();
            EXPECT_EQ(d.Abierto(), !c.Aceptado);
            if (d.Abierto())
                d.Cancela();
        });
        V->OnTamanoLetra();
        EXPECT_TRUE(guion.Inesperados.empty());
        if (c.Aceptado) {
            EXPECT_TRUE(Mensajes.Mensajes.empty());
            EXPECT_FLOAT_EQ(V->GetTamanoLetra(), std::stof(c.Texto));
        } else {
            EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{rango});
            EXPECT_FLOAT_EQ(V->GetTamanoLetra(), 30);
        }
    }

    // A model file's size that no text can be drawn with keeps the current one.
    for (const char* tamano : {"-5", "0", "nan", "abc"}) {
        SCOPED_TRACE(tamano);
        V->CambiaTamanoLetra(30);
        XMLUTIL::NodeRef raiz = XMLUTIL::Node::Create("FRAZOL");
        XMLUTIL::NodeRef opciones = XMLUTIL::Node::Create("OpcionesGraficas");
        opciones->AddAttribute("SizeFont", tamano);
        raiz->AddChild(opciones);
        V->LeeOpcionesGraficas(raiz);
        EXPECT_FLOAT_EQ(V->GetTamanoLetra(), 30);
    }
}

TEST_F(Vista, GridPixelsAndPickCross)
{
    // Window 0..1000 in 100 x 100 pixels, grid 250: 5 x 5 black pixels every 25.
    Doc->Malla = 250;
    V->XMin = V->YMin = 0;
    V->XMax = V->YMax = 1000;
    V->VerBarras = 0;
    V->MarcaPunto = 1;
    V->PuntoMarcaX = 500;
    V->PuntoMarcaY = 400;
    Dibuja(100, 100);
    const auto pixeles = Rec.DeTipo(Primitiva::Pixel);
    ASSERT_EQ(pixeles.size(), 25u);
    std::set<std::pair<int, int>> puntos;
    for (const Primitiva* p : pixeles) {
        puntos.insert({static_cast<int>(p->puntos[0].X), static_cast<int>(p->puntos[0].Y)});
        EXPECT_EQ(p->colorPluma | p->colorBrocha, 0xFF000000u);
    }
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j)
            EXPECT_EQ(puntos.count({25 * i, 100 - 25 * j}), 1u) << i << " " << j;
    // The pending pick cross: two red lines of half-length TamanoSimbolo,
    // drawn in one picture only.
    const float t = V->TamanoSimbolo;
    EXPECT_EQ(Lineas({500 - t, 400}, {500 + t, 400}, 0xFFFF0000), 1);
    EXPECT_EQ(Lineas({500, 400 - t}, {500, 400 + t}, 0xFFFF0000), 1);
    EXPECT_EQ(V->MarcaPunto, 0);
    Dibuja(100, 100);
    EXPECT_EQ(Lineas({500 - t, 400}, {500 + t, 400}, 0xFFFF0000), 0);
}

// The document opens the example models: the view takes the defaults of the
// file's unit, reads its graphic options, centres, and draws them.
TEST_F(Vista, ExampleModelsOpenedByTheDocument)
{
    const char* ejemplos = std::getenv("FRAZOL_EXAMPLES");
    const std::string carpeta = ejemplos ? std::string(ejemplos) : std::string(FRAZOL_SOURCE_DIR) + "/examples";
    ASSERT_TRUE(Doc->OnOpenDocument(carpeta + "/portico.xml"));
    ASSERT_EQ(E->UnidadesL, 2);   // m
    EXPECT_FLOAT_EQ(V->XMin, -0.8f);
    EXPECT_FLOAT_EQ(V->XMax, 8.8f);
    EXPECT_FLOAT_EQ(V->YMin, -0.5f);
    EXPECT_FLOAT_EQ(V->YMax, 5.5f);
    EXPECT_FLOAT_EQ(V->GetTamanoLetra(), 0.3f);
    EXPECT_FLOAT_EQ(V->GruesoLineaEstru, 0.001f);
    V->VerNumerosBarras = 1;
    V->VerTiposPerfiles = 1;
    V->VerNumerosNudos = 1;
    Dibuja();
    // HEB 200 columns: flanges at +-0.1 m about x = 0.
    const PerfilEstruc* heb = E->ListaElementos[0]->Perfil;
    ASSERT_NE(heb, nullptr);
    const float h = static_cast<float>(heb->h);
    EXPECT_NEAR(h, 0.2f, 1e-6);
    EXPECT_EQ(Lineas({-h / 2, 0}, {-h / 2, 5}, V->ColorEstructura, 1e-5f), 1);
    EXPECT_EQ(Lineas({h / 2, 0}, {h / 2, 5}, V->ColorEstructura, 1e-5f), 1);
    EXPECT_NE(Texto("2 - " + E->ListaElementos[1]->Perfil->Nombre), nullptr);
    Captura("ejemplo_portico.png");

    // Saving writes the view's options as the root's last child.
    QTemporaryDir dir;
    const std::string ruta = dir.path().toStdString() + "/portico.xml";
    V->EscalaFuerzas = 0.25f;
    ASSERT_TRUE(Doc->OnSaveDocument(ruta));
    XMLUTIL::Parser parser;
    parser.ParseFile(ruta);
    XMLUTIL::NodeRef raiz = parser.GetRoot();
    ASSERT_TRUE(raiz);
    ASSERT_FALSE(raiz->GetChildren().empty());
    EXPECT_EQ(raiz->GetChildren().back()->GetName(), "OpcionesGraficas");
    // The drawing set the automatic scales: no results, so no moment scale,
    // and no moment load, so no arc scale; the deflection factor stands.
    EXPECT_EQ(raiz->GetChildren().back()->GetAttribute("Escalas")->GetValue(),
              "2.500000e-01 0.000000e+00 1.000000e-03 0.000000e+00");
    // Reopened: the scale comes back, the window is centred again.
    V->EscalaFuerzas = 1;
    V->OnAmpliar();
    ASSERT_TRUE(Doc->OnOpenDocument(ruta));
    EXPECT_FLOAT_EQ(V->EscalaFuerzas, 0.25f);
    EXPECT_FLOAT_EQ(V->XMax, 8.8f);
    EXPECT_TRUE(V->ListaZoom.empty());

    V->VerTiposPerfiles = 0;
    for (const char* nombre : {"celosia.xml", "viga_continua.xml"}) {
        ASSERT_TRUE(Doc->OnOpenDocument(carpeta + "/" + nombre)) << nombre;
        Captura(std::string("ejemplo_") + std::string(nombre, std::strlen(nombre) - 4) + ".png");
    }
}

TEST_F(Vista, ProfileShapesFoundationLinesAndGeneralAxes)
{
    // Horizontal bars from (0, y) to (4000, y): the shape sits a quarter of
    // the length from N1, at Q = (1000, y).
    auto ipe = Perfil("IPE 300", PerfilEstruc::SeccionDobleT, 300, 150, 5380);
    auto tubo = Perfil("CHS 200", PerfilEstruc::SeccionTuboCircular, 200, 200, 3000);
    auto rect = Perfil("R 300x100", PerfilEstruc::SeccionRectangular, 300, 100, 30000);
    Viga2* normal = Barra<Viga2>(1, N(1, 0, 0), N(2, 4000, 0), ipe.get());
    Viga2* girada = Barra<Viga2>(2, N(3, 0, 2000), N(4, 4000, 2000), ipe.get());
    girada->OrientacionPerfil = 1;
    Barra<Viga2>(3, N(5, 0, 4000), N(6, 4000, 4000), tubo.get());
    Barra<Viga2Elas>(4, N(7, 0, 6000), N(8, 4000, 6000), rect.get());
    (void)normal;
    V->VerFormaPerfiles = 1;
    Doc->Malla = 500;
    V->VerEjesGenerales = 1;
    V->SetValoresPorDefecto(0, 1);
    V->Centra();
    Dibuja();
    std::vector<const Primitiva*> formas;
    for (const Primitiva* p : Rec.DeTipo(Primitiva::PoligonoRelleno))
        if (p->puntos.size() >= 12)
            formas.push_back(p);
    ASSERT_EQ(formas.size(), 4u);   // I, turned I, two circles of the tube
    // I outline: first point (bv, hv) from Q; turned, (bv, hv) goes to (-hv, bv).
    EXPECT_EQ(formas[0]->puntos.size(), 12u);
    EXPECT_NEAR(formas[0]->puntos[0].X, 1075, 1e-2);
    EXPECT_NEAR(formas[0]->puntos[0].Y, 150, 1e-2);
    EXPECT_NEAR(formas[0]->puntos[3].X, 1000 - 0.3f * 75 / 2, 1e-2);   // half the web
    EXPECT_NEAR(formas[0]->puntos[3].Y, 0.8f * 150, 1e-2);
    EXPECT_EQ(formas[0]->colorBrocha, V->ColorEstructura);
    EXPECT_NEAR(formas[1]->puntos[0].X, 850, 1e-2);
    EXPECT_NEAR(formas[1]->puntos[0].Y, 2075, 1e-2);
    // Tube: 16 points at radius 100, then a white disc of radius 80.
    EXPECT_EQ(formas[2]->puntos.size(), 16u);
    EXPECT_NEAR(formas[2]->puntos[0].X, 1100, 1e-2);
    EXPECT_NEAR(formas[2]->puntos[4].Y, 4100, 1e-2);
    EXPECT_NEAR(formas[3]->puntos[0].X, 1080, 1e-2);
    EXPECT_EQ(formas[3]->colorBrocha, V->ColorFondoTexto);
    // Solid rectangle: half sizes (A/k)/2 = 50 along the bar and 150 across.
    bool rectangulo = false;
    for (const Primitiva* p : Rec.DeTipo(Primitiva::PoligonoRelleno))
        if (p->puntos.size() == 4 && std::fabs(p->puntos[0].X - 1050) < 1e-2f &&
            std::fabs(p->puntos[0].Y - 6150) < 1e-2f)
            rectangulo = true;
    EXPECT_TRUE(rectangulo);
    // Foundation beam: dashed lines at 0.7 and 0.85 of its depth below it.
    int cimiento = 0;
    for (const Primitiva* p : Rec.DeTipo(Primitiva::Linea))
        if (p->trazo == DashStyleDash &&
            (std::fabs(p->puntos[0].Y - (6000 - 210)) < 1e-2f || std::fabs(p->puntos[0].Y - (6000 - 255)) < 1e-2f))
            ++cimiento;
    EXPECT_EQ(cimiento, 2);
    // General axes: closed arrows of length Malla from the origin, heads Malla/5.
    const float base = 500 - 100 * std::cos(V->AnguloFlecha);
    EXPECT_EQ(Lineas({0, 0}, {base, 0}, V->ColorEstructura, 1e-2f), 1);
    EXPECT_EQ(Lineas({0, 0}, {0, base}, V->ColorEstructura, 1e-2f), 1);
    Captura("vista_formas.png");
}

TEST_F(Vista, PrintedPageHoldsTheWholeWindow)
{
    Portico();
    Numera();
    V->Centra();
    QTemporaryDir dir;
    Grabacion rec;
    int ancho = 0, alto = 0;
    ASSERT_TRUE(GuardaPdf(dir.path().toStdString() + "/vista.pdf", [&](CDC& dc) {
        ASSERT_TRUE(dc.IsPrinting());
        ancho = dc.GetDeviceCaps(HORZRES);
        alto = dc.GetDeviceCaps(VERTRES);
        dc.SetGrabacion(&rec);
        V->OnDraw(&dc);
        dc.SetGrabacion(nullptr);
    }));
    EXPECT_EQ(V->Imprimiendo, 1);
    EXPECT_EQ(V->AnchoCliente, 0);
    ASSERT_GT(ancho, 0);
    EXPECT_TRUE(rec.DeTipo(Primitiva::Pixel).empty());   // no grid on paper
    // Every point drawn lies on the page; the window's centre is the page's.
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const Primitiva& p : rec.Primitivas())
        for (const PointF& q : p.puntosDispositivo) {
            x0 = std::min(x0, q.X);
            x1 = std::max(x1, q.X);
            y0 = std::min(y0, q.Y);
            y1 = std::max(y1, q.Y);
        }
    EXPECT_GE(x0, 0);
    EXPECT_LE(x1, ancho);
    EXPECT_GE(y0, 0);
    EXPECT_LE(y1, alto);
    const float s = std::min(ancho / 480.0f, alto / 360.0f);   // window -40..440 x -30..330
    // Leftmost: the fixed foot's ground line at -2 x 15.3; rightmost: the
    // pinned foot's triangle at 400 + 15.3. World x maps to (x - 200) s + w/2.
    EXPECT_NEAR(x0, (-30.6f - 200) * s + ancho / 2.0f, 1.0f);
    EXPECT_NEAR(x1, (415.3f - 200) * s + ancho / 2.0f, 1.0f);
}

// The window itself paints through the same drawing: a grab of the view's
// widget shows the bars in the structure colour.
TEST_F(Vista, TheWindowPaintsTheModel)
{
    Portico();
    V->Centra();
    QWidget* w = V->Widget();
    ASSERT_NE(w, nullptr);
    const QImage imagen = w->grab().toImage();
    ASSERT_FALSE(imagen.isNull());
    int negros = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            negros += qGray(imagen.pixel(x, y)) < 64;
    EXPECT_GT(negros, 100);
    EXPECT_EQ(V->AnchoCliente, w->width());
    EXPECT_EQ(V->AltoCliente, w->height());
    const std::string ruta = CarpetaTrabajo.toStdString() + "/ventana_portico.png";
    ASSERT_TRUE(imagen.save(QFile::decodeName(ruta.c_str())));
    std::cout << "Captura de la ventana: " << ruta << std::endl;
}
