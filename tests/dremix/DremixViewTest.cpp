// The space view through the real classes: a space-frame document on the
// shared base, the view attached to it and a frame that stands in for the
// program's main frame and records what the viewpoint panes are told.
// Expected projections are worked by hand from the rotation rows
//   row 1 = (-ct sa - st ca se, ct ca - st sa se, st ce)
//   row 2 = (st sa - ct ca se, -st ca - ct sa se, ct ce)
// with a = -Acimut, e = Elevacion, t = Tilt. PNG pictures of the drawn
// example are left in the working folder for review.
#include "dremix/DremixView.h"

#include "comun/app/DocumentoEstructura.h"
#include "elements/Barra3.h"
#include "elements/Carga.h"
#include "elements/Esfuerzo.h"
#include "elements/ResorteGiro.h"
#include "elements/Viga3.h"
#include "entities/Codigos.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Programa.h"
#include "platform/qt/CDC.h"
#include "platform/qt/DestinosDibujo.h"
#include "platform/qt/FrameWndEx.h"
#include "platform/qt/Grabacion.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/RegistroRecursos.h"
#include "resources/dremix/Ids.h"
#include "resources/dremix/RecursosVista.h"
#include "xml/XmlUtil.h"

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>

using namespace Gdiplus;

namespace {

DatosPrograma DatosDremix()
{
    DatosPrograma d;
    d.Programa = "dremix";
    d.Producto = "Dremix";
    d.Raiz = "DREMIX";
    d.RaizIni = "DREMIX_INI";
    d.ClaseDoc = "CDremixDoc";
    return d;
}

class DocEspacial : public CDocumentoEstructura {
public:
    DocEspacial() : CDocumentoEstructura(DatosDremix()) { Inicializa(); }
};

class MarcoPrueba : public CFrameWndEx, public CMarcoVistaEspacial {
public:
    explicit MarcoPrueba(const Recursos& r) : CFrameWndEx(r) {}
    void MuestraPuntoVista(int acimut, int elevacion, int inclinacion) override
    {
        Paneles[0] = acimut;
        Paneles[1] = elevacion;
        Paneles[2] = inclinacion;
    }
    void SeleccionaNudoEnArbol(Nudo* n) override { NudoArbol = n; }
    void SeleccionaElementoEnArbol(Elemento* e) override { ElementoArbol = e; }
    int Paneles[3] = {999, 999, 999};
    Nudo* NudoArbol = nullptr;
    Elemento* ElementoArbol = nullptr;
};

class VistaEspacial : public testing::Test {
protected:
    void SetUp() override
    {
        CarpetaTrabajo = QDir::currentPath();
        SetCarpetaPrograma(FRAZOL_SOURCE_DIR "/data/");
        AnadeRecursosVista(R);
        Previos = SetRecursos(&R);
        Doc = std::make_unique<DocEspacial>();
        E = Doc->Estructura.get();
        V = std::make_unique<CDremixView>();
        Doc->AddView(V.get());
        Marco = std::make_unique<MarcoPrueba>(R);
        V->MainFrame = Marco.get();
        Ventana.reset(V->CreaVentana(nullptr));
        Ventana->resize(800, 600);
    }
    void TearDown() override
    {
        Doc->HipotesisActiva = nullptr;
        Doc->RemoveView(V.get());
        Ventana.reset();
        V.reset();
        Doc.reset();
        SetRecursos(Previos);
        SetCarpetaPrograma("");
        EXPECT_TRUE(Mensajes.Inesperados.empty());
        QDir::setCurrent(CarpetaTrabajo);   // opening a model moves into its folder
    }

    Nudo* N(int id, double x, double y, double z)
    {
        return E->ListaNudos.emplace_back(std::make_unique<Nudo>(id, x, y, z)).get();
    }
    template <class T>
    T* Barra(int id, Nudo* a, Nudo* b, PerfilEstruc* p)
    {
        auto e = std::make_unique<T>(id, a, b, p, nullptr);
        T* r = e.get();
        E->ListaElementos.push_back(std::move(e));
        return r;
    }
    Ligadura* Apoyo(Nudo* n, std::initializer_list<int> tipos)
    {
        auto l = std::make_unique<Ligadura>();
        l->Nudo = n;
        int k = 0;
        for (int t : tipos)
            l->Tipo[k++] = t;
        return E->ListaLigaduras.emplace_back(std::move(l)).get();
    }
    static std::unique_ptr<PerfilEstruc> Perfil(int tipo, double h, double b, double area)
    {
        auto p = std::make_unique<PerfilEstruc>();
        p->Nombre = "P";
        p->TipoSeccion = tipo;
        p->h = h;
        p->b = b;
        p->Area = area;
        return p;
    }
    void Dibuja(int ancho = 800, int alto = 600)
    {
        Rec.Vacia();
        CDC dc(&Rec, ancho, alto);
        V->OnDraw(&dc);
    }
    void Captura(const std::string& nombre)
    {
        const std::string ruta = CarpetaTrabajo.toStdString() + "/" + nombre;
        ASSERT_TRUE(GuardaPng(ruta, 900, 700, [this](CDC& dc) { V->OnDraw(&dc); }));
        std::cout << "Captura de la vista: " << ruta << std::endl;
        RecordProperty("captura_" + nombre, ruta);
    }
    // The world point of the window's device point under a projected point.
    QPoint Dispositivo(float x, float y)
    {
        CDC dc(Ventana.get());
        Graphics g(&dc);
        V->AnchoCliente = Ventana->width();
        V->AltoCliente = Ventana->height();
        V->Imprimiendo = 0;
        V->AjustaTransformacion(&g);
        PointF p(x, y);
        g.TransformPoints(CoordinateSpaceDevice, CoordinateSpaceWorld, &p, 1);
        return QPoint(static_cast<int>(std::lround(p.X)), static_cast<int>(std::lround(p.Y)));
    }

    QString CarpetaTrabajo;
    Recursos R;
    const Recursos* Previos = nullptr;
    MessageRecorder Mensajes;
    std::unique_ptr<DocEspacial> Doc;
    Estructura* E = nullptr;
    std::unique_ptr<CDremixView> V;
    std::unique_ptr<MarcoPrueba> Marco;
    std::unique_ptr<QWidget> Ventana;
    Grabacion Rec;
};

// ---------------------------------------------------------------------------
// The view transform

TEST_F(VistaEspacial, RotationRowsForKnownViewpoints)
{
    struct Caso {
        float acimut, elevacion, tilt;
        float fila1[3], fila2[3];
    };
    // -30/30: a = 30, sa = 0.5, ca = 0.866, se = 0.5, ce = 0.866.
    // 0/0/90: st = 1, ct = 0, so row 1 = (0, 0, 1): Z to the right.
    const Caso casos[] = {
        {-30, 30, 0, {-0.5f, 0.866f, 0}, {-0.433f, -0.25f, 0.866f}},
        {0, 0, 0, {0, 1, 0}, {0, 0, 1}},
        {90, 90, 0, {1, 0, 0}, {0, 1, 0}},
        {0, 0, 90, {0, 0, 1}, {0, -1, 0}},
    };
    for (const Caso& c : casos) {
        V->Acimut = c.acimut;
        V->Elevacion = c.elevacion;
        V->Tilt = c.tilt;
        V->CalculaMatrizGiro();
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(V->MatrizGiro[0][j], c.fila1[j], 1e-3) << c.acimut << " " << c.elevacion << " " << c.tilt;
            EXPECT_NEAR(V->MatrizGiro[1][j], c.fila2[j], 1e-3) << c.acimut << " " << c.elevacion << " " << c.tilt;
        }
    }
    // Row 3 of the default view points toward the viewer: (0.75, 0.433, 0.5).
    V->Acimut = -30;
    V->Elevacion = 30;
    V->Tilt = 0;
    V->CalculaMatrizGiro();
    EXPECT_NEAR(V->MatrizGiro[2][0], 0.75, 1e-3);
    EXPECT_NEAR(V->MatrizGiro[2][1], 0.433, 1e-3);
    EXPECT_NEAR(V->MatrizGiro[2][2], 0.5, 1e-3);
}

TEST_F(VistaEspacial, PointsProjectAboutTheRotationCentre)
{
    // Default view, centre at the origin: (100, 0, 0) -> (-50, -43.3);
    // (0, 0, 100) -> (0, 86.6).
    V->CalculaMatrizGiro();
    PointF p = V->Proyecta(100, 0, 0);
    EXPECT_NEAR(p.X, -50, 1e-3);
    EXPECT_NEAR(p.Y, -43.301, 1e-3);
    p = V->Proyecta(0, 0, 100);
    EXPECT_NEAR(p.X, 0, 1e-3);
    EXPECT_NEAR(p.Y, 86.603, 1e-3);

    // Seen from +Z, the centre of the box (0..200, 0..100, 0..60) lands on
    // the origin and (200, 100, 60) one half-box up and right.
    N(1, 0, 0, 0);
    N(2, 200, 100, 60);
    V->SetPuntoVista(90, 90, 0);
    V->TipoCentroGiro = 1;
    V->CalculaCentroGiro();
    EXPECT_FLOAT_EQ(V->CentroGiro[0], 100);
    EXPECT_FLOAT_EQ(V->CentroGiro[1], 50);
    EXPECT_FLOAT_EQ(V->CentroGiro[2], 30);
    p = V->Proyecta(E->ListaNudos[1].get());
    EXPECT_NEAR(p.X, 100, 1e-3);
    EXPECT_NEAR(p.Y, 50, 1e-3);
    V->TipoCentroGiro = 0;
    V->CalculaCentroGiro();
    p = V->Proyecta(0, 0, 0);
    EXPECT_NEAR(p.X, 0, 1e-6);
    EXPECT_NEAR(p.Y, 0, 1e-6);
}

// ---------------------------------------------------------------------------
// The viewpoint routines

TEST_F(VistaEspacial, AnglesAreBroughtIntoOneTurnAndTheElevationPassesThePoles)
{
    struct Caso {
        float a, e, t;
        float a2, e2, t2;
    };
    const Caso casos[] = {
        {-30, 30, 0, -30, 30, 0},   {45.9f, 10, 0, 45.9f, 10, 0}, {-270, 0, 0, 90, 0, 0},
        {270, -90, 0, -90, -90, 0}, {190, 0, 0, -170, 0, 0},      {180, 0, 0, -180, 0, 0},
        {-180, 0, 0, -180, 0, 0},   {720.5f, 0, 0, 0.5f, 0, 0},  {0, 90.5f, 0, 0, 90.5f, 0},
        {0, -120, 0, 0, -120, 0},   {0, 180, 0, 0, -180, 0},     {0, 270, 0, 0, -90, 0},
        {0, 0, 200, 0, 0, -160},    {NAN, NAN, INFINITY, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        float a = c.a, e = c.e, t = c.t;
        CDremixView::NormalizaPuntoVista(a, e, t);
        EXPECT_NEAR(a, c.a2, 1e-4) << c.a;
        EXPECT_NEAR(e, c.e2, 1e-4) << c.e;
        EXPECT_NEAR(t, c.t2, 1e-4) << c.t;
    }
}

TEST_F(VistaEspacial, SetPuntoVistaTurnsInsideTheWindowAndTellsThePanesWholeDegrees)
{
    V->XMin = -5;
    V->XMax = 7;
    V->SetPuntoVista(-30.7f, 30, 0);
    EXPECT_FLOAT_EQ(V->Acimut, -30.7f);
    EXPECT_EQ(Marco->Paneles[0], -30);   // truncated toward zero
    EXPECT_EQ(Marco->Paneles[1], 30);
    EXPECT_EQ(Marco->Paneles[2], 0);
    EXPECT_NEAR(V->MatrizGiro[0][0], -std::sin(30.7 * M_PI / 180), 1e-5);
    EXPECT_FLOAT_EQ(V->XMin, -5);
    EXPECT_FLOAT_EQ(V->XMax, 7);
}

TEST_F(VistaEspacial, ViewsAlongTheAxesGiveAnglesTheDialogAccepts)
{
    N(1, 0, 0, 0);
    N(2, 100, 0, 0);
    N(3, 0, 50, 0);
    N(4, 0, 0, 20);
    V->TipoCentroGiro = 0;
    V->CalculaCentroGiro();
    struct Caso {
        int id;
        float acimut, elevacion;
        float fila1[3], fila2[3];
    };
    // "Eje -Y" (-270) is the view from -Y: X to the right, Z up; "Eje -Z"
    // (270, -90) from below: X to the left, Y up.
    const Caso casos[] = {
        {ID_VISTA_EJE_X_POS, 0, 0, {0, 1, 0}, {0, 0, 1}},
        {ID_VISTA_EJE_X_NEG, -180, 0, {0, -1, 0}, {0, 0, 1}},
        {ID_VISTA_EJE_Y_POS, -90, 0, {-1, 0, 0}, {0, 0, 1}},
        {ID_VISTA_EJE_Y_NEG, 90, 0, {1, 0, 0}, {0, 0, 1}},
        {ID_VISTA_EJE_Z_POS, 90, 90, {1, 0, 0}, {0, 1, 0}},
        {ID_VISTA_EJE_Z_NEG, -90, -90, {-1, 0, 0}, {0, 1, 0}},
    };
    GuionDialogos guion;
    for (const Caso& c : casos) {
        ASSERT_TRUE(V->VistaDesdeEje(c.id));
        EXPECT_FLOAT_EQ(V->Acimut, c.acimut) << c.id;
        EXPECT_FLOAT_EQ(V->Elevacion, c.elevacion) << c.id;
        EXPECT_EQ(Marco->Paneles[0], static_cast<int>(c.acimut));
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(V->MatrizGiro[0][j], c.fila1[j], 1e-5) << c.id;
            EXPECT_NEAR(V->MatrizGiro[1][j], c.fila2[j], 1e-5) << c.id;
        }
        // The view is refitted around the model.
        EXPECT_LT(V->XMin, V->XMax);
        EXPECT_LT(V->YMin, V->YMax);
        // The dialog takes the current view as it stands.
        bool abierto = true;
        guion.Registra(IDD_PUNTO_VISTA, [&](DialogoGuion& d) {
            d.Acepta();
            abierto = d.Abierto();
        });
        V->OnPuntoVista();
        EXPECT_FALSE(abierto) << c.id;
        EXPECT_FLOAT_EQ(V->Acimut, c.acimut) << c.id;
    }
    EXPECT_FALSE(V->VistaDesdeEje(ID_CENTRAR));
    EXPECT_TRUE(guion.Inesperados.empty());
}

TEST_F(VistaEspacial, DialogRefusesOutOfRangeAnglesAndSetsTheRotationCentre)
{
    N(1, 100, 100, 100);
    N(2, 300, 200, 100);
    V->TipoCentroGiro = 1;
    V->CalculaCentroGiro();
    GuionDialogos guion;
    guion.Registra(IDD_PUNTO_VISTA, [](DialogoGuion& d) {
        EXPECT_EQ(d.Lee(IDC_ACIMUT), "-30");
        EXPECT_TRUE(d.Marcada(IDC_CENTRO_ESTRUCTURA));
        d.Escribe(IDC_ACIMUT, "200");
        d.Acepta();
        ASSERT_TRUE(d.Abierto());   // refused by the range check
        d.Escribe(IDC_ACIMUT, "90");
        d.Escribe(IDC_ELEVACION, "90");
        d.Marca(IDC_CENTRO_ORIGEN);
        d.Acepta();
    });
    Mensajes.Limpia();
    V->OnPuntoVista();
    EXPECT_TRUE(guion.Inesperados.empty());
    EXPECT_FALSE(Mensajes.Mensajes.empty());   // the range check's message
    EXPECT_EQ(V->TipoCentroGiro, 0);
    EXPECT_FLOAT_EQ(V->CentroGiro[0], 0);
    EXPECT_FLOAT_EQ(V->Acimut, 90);
    // The origin projects to (0, 0); the window is refitted to the nodes seen
    // from above: x 100..300, y 100..200, widened by a tenth each side.
    EXPECT_NEAR(V->XMin, 80, 1e-3);
    EXPECT_NEAR(V->XMax, 320, 1e-3);
    EXPECT_NEAR(V->YMin, 90, 1e-3);
    EXPECT_NEAR(V->YMax, 210, 1e-3);
    EXPECT_EQ(Marco->Paneles[0], 90);
}

TEST_F(VistaEspacial, CentringKeepsAUsableWindow)
{
    V->AlmacenaZoom();
    V->Centra();   // no nodes: the box 0..1000 widened by a tenth
    EXPECT_FLOAT_EQ(V->XMin, -100);
    EXPECT_FLOAT_EQ(V->XMax, 1100);
    EXPECT_FLOAT_EQ(V->YMin, -100);
    EXPECT_FLOAT_EQ(V->YMax, 1100);
    EXPECT_TRUE(V->ListaZoom.empty());

    // One node: a window of ten axis lengths around it.
    V->TipoCentroGiro = 0;
    V->SetPuntoVista(90, 90, 0);
    N(1, 30, 40, 0);
    V->Centra();
    EXPECT_FLOAT_EQ(V->XMin, 30 - 600);
    EXPECT_FLOAT_EQ(V->XMax, 30 + 600);
    EXPECT_FLOAT_EQ(V->YMin, 40 - 600);
    EXPECT_FLOAT_EQ(V->YMax, 40 + 600);

    // Nodes whose projections share one y take the extent in x for both.
    N(2, 130, 40, 50);
    V->Centra();
    EXPECT_FLOAT_EQ(V->XMin, 30 - 10);
    EXPECT_FLOAT_EQ(V->XMax, 130 + 10);
    EXPECT_FLOAT_EQ(V->YMin, 40 - 60);
    EXPECT_FLOAT_EQ(V->YMax, 40 + 60);
}

// ---------------------------------------------------------------------------
// Node sizes, numbering and the layers

TEST_F(VistaEspacial, NodeSizesFromTheProfilesThatMeetThere)
{
    // No elements: every node unconnected, 0.6 x 10; the mean length is half
    // the window's width plus height (0..1000 both ways).
    N(1, 0, 0, 0);
    N(2, 100, 0, 0);
    V->PreparaNudos();
    EXPECT_DOUBLE_EQ(E->ListaNudos[0]->TamanoSimbolo, 6.0);
    EXPECT_FLOAT_EQ(V->TamanoSimbolo, 10);
    EXPECT_FLOAT_EQ(V->LongitudMedia, 1000);

    // A beam of depth 200: 100 at each end, x 1.02 with one GZ rotation.
    auto p = Perfil(5, 200, 100, 20000);
    Barra<Viga3>(1, E->ListaNudos[0].get(), E->ListaNudos[1].get(), p.get());
    E->DefineGDL();
    V->PreparaNudos();
    EXPECT_NEAR(E->ListaNudos[0]->TamanoSimbolo, 102, 1e-9);
    EXPECT_NEAR(V->TamanoSimbolo, 102, 1e-4);
    EXPECT_FLOAT_EQ(V->LongitudMedia, 100);
    // A pin-jointed bar instead: no rotation, the size doubled.
    E->ListaElementos.clear();
    Barra<Barra3>(1, E->ListaNudos[0].get(), E->ListaNudos[1].get(), p.get());
    E->DefineGDL();
    V->PreparaNudos();
    EXPECT_NEAR(E->ListaNudos[1]->TamanoSimbolo, 200, 1e-9);
}

TEST_F(VistaEspacial, DrawingNeverRenumbersTheModel)
{
    auto p = Perfil(5, 20, 10, 200);
    Nudo* a = N(1, 0, 0, 0);
    Nudo* b = N(2, 100, 0, 0);
    Nudo* c = N(3, 100, 100, 0);
    Barra<Viga3>(1, a, b, p.get());
    E->DefineGDL();
    // A bar added behind the editing road's back stays unregistered.
    Barra<Viga3>(2, b, c, p.get());
    Dibuja();
    EXPECT_EQ(c->NumGDL[DX], 0);
    EXPECT_EQ(b->NumGDL[GZ], 1);
}

TEST_F(VistaEspacial, QuickDrawingShowsBarsAxesAndSupportsOnly)
{
    auto p = Perfil(5, 20, 10, 200);
    Nudo* a = N(1, 0, 0, 0);
    Nudo* b = N(2, 100, 0, 0);
    Barra<Viga3>(1, a, b, p.get());
    Apoyo(a, {Fijo, Fijo, Fijo, Fijo, Fijo, Fijo});
    E->DefineGDL();
    V->DibujoRapido = 1;
    Dibuja();
    // Bar line, three axes, the clamp's ground line and three hatches.
    EXPECT_EQ(Rec.DeTipo(Primitiva::Linea).size(), 1u + 3u + 4u);
    EXPECT_TRUE(Rec.DeTipo(Primitiva::PoligonoRelleno).empty());
    V->DibujoRapido = 0;
    Dibuja();
    EXPECT_FALSE(Rec.DeTipo(Primitiva::PoligonoRelleno).empty());   // the section
}

TEST_F(VistaEspacial, SectionWithoutDepthIsALineAndASpringWithoutNodeIsSkipped)
{
    V->CalculaMatrizGiro();
    auto p = Perfil(5, 0, 0, 100);   // no depth, no inertia: GetCanto 0
    Nudo* a = N(1, 0, 0, 0);
    Nudo* b = N(2, 100, 0, 0);
    Elemento* e = Barra<Viga3>(1, a, b, p.get());
    E->DefineGDL();
    auto resorte = std::make_unique<ResorteGZ>();   // its node never set
    E->ListaElementos.push_back(std::move(resorte));
    Dibuja();
    for (const Primitiva& q : Rec.Primitivas())
        for (const PointF& pt : q.puntos)
            ASSERT_TRUE(std::isfinite(pt.X) && std::isfinite(pt.Y));
    // The section a quarter along the bar, across e3: a line of the side of
    // a square of area 100, from C - 5 e3 to C + 5 e3 with C = (25, 0, 0).
    double x, y, z;
    e->GetEjeLocal(3, &x, &y, &z);
    const PointF m = V->Proyecta(25 - 5 * x, -5 * y, -5 * z), n = V->Proyecta(25 + 5 * x, 5 * y, 5 * z);
    int secciones = 0;
    for (const Primitiva* q : Rec.DeTipo(Primitiva::Linea))
        if (std::fabs(q->puntos[0].X - m.X) < 1e-3 && std::fabs(q->puntos[0].Y - m.Y) < 1e-3 &&
            std::fabs(q->puntos[1].X - n.X) < 1e-3 && std::fabs(q->puntos[1].Y - n.Y) < 1e-3)
            ++secciones;
    EXPECT_EQ(secciones, 1);
}

TEST_F(VistaEspacial, ReactionsOutsideTheResultsDrawNothingAndShowNoMessage)
{
    Nudo* a = N(1, 0, 0, 0);
    a->NumGDL[DX] = 1;
    a->Indice[DX] = 7;   // beyond the results: a model changed after the analysis
    Apoyo(a, {Fijo, Fijo, Fijo, Libre, Libre, Libre});
    auto h = std::make_unique<Hipotesis>();
    h->Reac = Vec<double>(3);
    Doc->HipotesisActiva = h.get();
    E->ListaHipotesis.push_back(std::move(h));
    Doc->CalculoEstatico = 1;
    V->VerReacciones = 1;
    Mensajes.Limpia();
    Dibuja();
    EXPECT_TRUE(Mensajes.Mensajes.empty());
    Doc->CalculoEstatico = 0;
}

TEST_F(VistaEspacial, DefaultsByLengthUnit)
{
    V->SetValoresPorDefecto(2, 1);
    EXPECT_FLOAT_EQ(V->LongitudEjes, 1);
    EXPECT_FLOAT_EQ(V->GruesoLineaEstru, 0.01f);
    EXPECT_FLOAT_EQ(V->XMin, -1);
    EXPECT_FLOAT_EQ(V->YMax, 11);
    EXPECT_FLOAT_EQ(V->GetTamanoLetra(), 0.3f);
    V->SetValoresPorDefecto(5, 1);   // no such unit: nothing changes
    EXPECT_FLOAT_EQ(V->LongitudEjes, 1);
}

TEST_F(VistaEspacial, InitialisationFileGivesAnglesColoursAndFont)
{
    QTemporaryDir carpeta;
    const std::string ruta = carpeta.path().toStdString() + "/dremix_ini.xml";
    auto escribe = [&](const std::string& texto) { std::ofstream(ruta) << texto; };

    escribe("<DREMIX_INI Font=\"DejaVu Serif\" Acimut=\"45.9\" Elevacion=\"100\" Tilt=\"abc\" "
            "ColorDiagramaQZ=\"1 2 3\" ColorDiagramaMX=\"10 20 30\"/>");
    V->LeeIni(ruta);
    EXPECT_FLOAT_EQ(V->Acimut, 45.9f);
    EXPECT_FLOAT_EQ(V->Elevacion, 100);   // past the pole, as a drag may leave it
    EXPECT_FLOAT_EQ(V->Tilt, 0);         // not a number
    EXPECT_EQ(V->ColorDiagramaQZ, 0xFF010203u);
    EXPECT_EQ(V->ColorDiagramaMX, 0xFF0A141Eu);
    EXPECT_EQ(V->FuenteTexto->NombreFamilia(), "DejaVu Serif");
    EXPECT_FLOAT_EQ(V->GetTamanoLetra(), 40);
    EXPECT_TRUE(Mensajes.Mensajes.empty());
    EXPECT_EQ(Marco->Paneles[0], 45);   // the pane shows it truncated

    // A wrong root or a broken file: the document has said so; the view
    // keeps its values and adds no second message.
    escribe("<FRAZOL_INI Acimut=\"10\"/>");
    V->LeeIni(ruta);
    escribe("<DREMIX_INI Acimut=\"10\"");
    V->LeeIni(ruta);
    EXPECT_TRUE(Mensajes.Mensajes.empty());
    EXPECT_FLOAT_EQ(V->Acimut, 45.9f);

    Mensajes.Limpia();
    V->LeeIni(carpeta.path().toStdString() + "/no_existe.xml");
    EXPECT_TRUE(Mensajes.Mensajes.empty());
}

TEST_F(VistaEspacial, GraphicOptionsTravelWithTheModelFile)
{
    V->EscalaFuerzas = 0.25f;
    V->EscalaMomentos = 0.5f;
    V->FactorDeformada = 8;
    V->EscalaMomentosAuto = 0;
    V->ColorDiagramaQZ = 0x80010203;   // alpha not written
    V->ColorDiagramaMY = 0xFF405060;
    V->GruesoLineaEstru = 0.02f;
    V->CambiaTamanoLetra(0.5f);
    XMLUTIL::NodeRef raiz = XMLUTIL::Node::Create("DREMIX");
    V->EscribeOpcionesGraficas(raiz);
    XMLUTIL::NodeRef nodo = raiz->GetChildren().at(0);
    EXPECT_EQ(nodo->GetAttribute("EscalasAuto")->GetValue(), "1 0 1");
    EXPECT_EQ(nodo->GetAttribute("ColorDiagramaQZ")->GetValue(), "1 2 3");
    EXPECT_FALSE(nodo->GetAttribute("EscalaArcoMomento"));

    CDremixView otra;
    otra.LeeOpcionesGraficas(raiz);
    EXPECT_FLOAT_EQ(otra.EscalaFuerzas, 0.25f);
    EXPECT_FLOAT_EQ(otra.EscalaMomentos, 0.5f);
    EXPECT_FLOAT_EQ(otra.FactorDeformada, 8);
    EXPECT_EQ(otra.EscalaMomentosAuto, 0);
    EXPECT_EQ(otra.ColorDiagramaQZ, 0xFF010203u);   // read as opaque
    EXPECT_EQ(otra.ColorDiagramaMY, 0xFF405060u);
    EXPECT_EQ(otra.ColorDiagramaMZ, 0xFF8000FFu);   // the default stays
    EXPECT_FLOAT_EQ(otra.GruesoLineaEstru, 0.02f);
    EXPECT_FLOAT_EQ(otra.GetTamanoLetra(), 0.5f);
}

TEST_F(VistaEspacial, ResultTogglesWaitForTheirAnalysis)
{
    struct Caso {
        int id;
        int CDremixView::*bandera;
        int calculo;   // 0 always, 1 static, 2 stability
    };
    const Caso casos[] = {
        {ID_VER_EJES_GENERALES, &CDremixView::VerEjesGenerales, 0},
        {ID_VER_TIPOS_PERFILES, &CDremixView::VerTiposPerfiles, 0},
        {ID_VER_DIAGRAMA_TORSOR, &CDremixView::VerDiagramaTorsor, 1},
        {ID_VER_DIAGRAMA_CORTANTE_Z, &CDremixView::VerDiagramaCortanteZ, 1},
        {ID_VER_MODO_COLAPSO, &CDremixView::VerModoColapso, 2},
    };
    for (int estado = 0; estado <= 2; ++estado) {
        Doc->CalculoEstatico = estado >= 1;
        Doc->CalculoEstabilidad = estado >= 2;
        for (const Caso& c : casos) {
            CCmdUI ui(c.id);
            V->OnCmdMsg(c.id, CN_COMMAND, &ui);
            EXPECT_EQ(ui.Habilitado, estado >= c.calculo) << c.id << " " << estado;
            EXPECT_EQ(ui.Marca, (*V).*c.bandera) << c.id;
        }
    }
    const int antes = V->VerDiagramaTorsor;
    V->OnCmdMsg(ID_VER_DIAGRAMA_TORSOR, CN_COMMAND, nullptr);
    EXPECT_EQ(V->VerDiagramaTorsor, !antes);
    Doc->CalculoEstatico = Doc->CalculoEstabilidad = 0;
}

TEST_F(VistaEspacial, NodalMomentIsItsVectorWithADoubleHead)
{
    // Bar of 200 along Y; MZ 100 alone: EscalaMomentos = 0.5 x 200 / 100 = 1,
    // so the arrow runs from node 1 up Z by 100. Seen from +X, screen x is Y
    // and screen y is Z, the node at (0, 0).
    auto p = Perfil(5, 20, 10, 200);
    Nudo* a = N(1, 0, 0, 0);
    Nudo* b = N(2, 0, 200, 0);
    Barra<Viga3>(1, a, b, p.get());
    E->DefineGDL();
    auto h = std::make_unique<Hipotesis>();
    auto f = std::make_unique<FuerzaNodal>();
    f->Nudo = a;
    f->Valor[GZ] = 100;
    h->ListaFuerzasNodales.push_back(std::move(f));
    Doc->HipotesisActiva = h.get();
    E->ListaHipotesis.push_back(std::move(h));
    V->TipoCentroGiro = 0;
    V->CalculaCentroGiro();
    V->SetPuntoVista(0, 0, 0);
    V->VerEjesGenerales = 0;
    V->VerValoresFuerzas = 1;
    Dibuja();
    EXPECT_FLOAT_EQ(V->EscalaMomentos, 1);
    EXPECT_FLOAT_EQ(V->EscalaFuerzas, 0);   // no force anywhere
    const float l = V->TamanoSimbolo, w = V->AnguloFlecha;
    std::vector<const Primitiva*> cabezas;
    for (const Primitiva* q : Rec.DeTipo(Primitiva::Poligono))
        if (q->colorPluma == V->ColorFuerzas)
            cabezas.push_back(q);
    ASSERT_EQ(cabezas.size(), 2u);
    // First head: apex at the tip, base l cos w below it; the second one
    // l further down, its apex on the first one's base.
    EXPECT_NEAR(cabezas[0]->puntos[0].X, 0, 1e-3);
    EXPECT_NEAR(cabezas[0]->puntos[0].Y, 100, 1e-3);
    EXPECT_NEAR(cabezas[0]->puntos[1].Y, 100 - l * std::cos(w), 1e-3);
    EXPECT_NEAR(cabezas[1]->puntos[0].Y, 100 - l * std::cos(w), 1e-3);
    EXPECT_NEAR(cabezas[1]->puntos[1].Y, 100 - l * std::cos(w) - l, 1e-3);
    // The shaft from the node to the second head's base; the value by the tip.
    bool asta = false;
    for (const Primitiva* q : Rec.DeTipo(Primitiva::Linea))
        asta |= q->colorPluma == V->ColorFuerzas && std::fabs(q->puntos[0].Y) < 1e-3 &&
                std::fabs(q->puntos[1].Y - (100 - l * std::cos(w) - l)) < 1e-3;
    EXPECT_TRUE(asta);
    bool texto = false;
    for (const Primitiva* t : Rec.DeTipo(Primitiva::Texto))
        texto |= t->texto == "100";
    EXPECT_TRUE(texto);
}

// One beam of 100 along X with a load case of its own, seen from +Z with the
// rotation centre at the origin (screen x = X, screen y = Y).
class CapasCaso : public VistaEspacial {
protected:
    void SetUp() override
    {
        VistaEspacial::SetUp();
        P = Perfil(5, 20, 10, 200);
        Viga = Barra<Viga3>(1, N(1, 0, 0, 0), N(2, 100, 0, 0), P.get());
        E->DefineGDL();
        auto h = std::make_unique<Hipotesis>();
        H = h.get();
        E->ListaHipotesis.push_back(std::move(h));
        Doc->HipotesisActiva = H;
        V->TipoCentroGiro = 0;
        V->CalculaCentroGiro();
        V->SetPuntoVista(90, 90, 0);
        V->VerEjesGenerales = 0;
    }
    void TearDown() override
    {
        Doc->CalculoEstatico = Doc->CalculoEstabilidad = 0;
        VistaEspacial::TearDown();
    }
    std::vector<const Primitiva*> Lineas(ARGB color) const
    {
        std::vector<const Primitiva*> r;
        for (const Primitiva* q : Rec.DeTipo(Primitiva::Linea))
            if (q->colorPluma == color)
                r.push_back(q);
        return r;
    }
    bool Termina(const std::vector<const Primitiva*>& lineas, PointF p) const
    {
        for (const Primitiva* q : lineas)
            if (std::fabs(q->puntos[1].X - p.X) < 1e-3 && std::fabs(q->puntos[1].Y - p.Y) < 1e-3)
                return true;
        return false;
    }
    std::unique_ptr<PerfilEstruc> P;
    Elemento* Viga = nullptr;
    Hipotesis* H = nullptr;
};

TEST_F(CapasCaso, UniformLoadIsTwoEndArrowsJoinedAtTheirTips)
{
    // q = 5 along global Y, fixed scales: arrows of 5 x 0.1 x 100 / 2 = 25.
    auto c = std::make_unique<Carga>();
    c->Elemento = Viga;
    c->Tipo = UNI;
    c->Dir = YG;
    c->Param[0] = 5;
    H->ListaCargas.push_back(std::move(c));
    V->EscalaFuerzasAuto = 0;
    V->EscalaFuerzas = 0.1f;
    V->VerValoresFuerzas = 1;
    Dibuja();
    EXPECT_FLOAT_EQ(V->LongitudMedia, 100);
    const auto lineas = Lineas(V->ColorFuerzas);
    EXPECT_TRUE(Termina(lineas, PointF(0, 25)));
    EXPECT_TRUE(Termina(lineas, PointF(100, 25)));
    bool union_ = false;
    for (const Primitiva* q : lineas)
        union_ |= std::fabs(q->puntos[0].Y - 25) < 1e-3 && std::fabs(q->puntos[1].Y - 25) < 1e-3 &&
                  std::fabs(std::fabs(q->puntos[1].X - q->puntos[0].X) - 100) < 1e-3;
    EXPECT_TRUE(union_);
    bool texto = false;
    for (const Primitiva* t : Rec.DeTipo(Primitiva::Texto))
        texto |= t->texto == "5.00" && std::fabs(t->puntos[0].X - 50) < 1e-3 && std::fabs(t->puntos[0].Y - 25) < 1e-3;
    EXPECT_TRUE(texto);
    // Self weight of code -2, w = 0.01 x 200 = 2 toward -Y: arrows of
    // 0.1 x 2 x 100 / 2 = 10 down Y; hidden with its toggle.
    H->ListaCargas.clear();
    ::Material acero;
    acero.PesoEspecifico = 0.01;
    Viga->Material = &acero;
    H->AnadirPesoPropio = -2;
    Dibuja();
    EXPECT_TRUE(Termina(Lineas(V->ColorFuerzas), PointF(0, -10)));
    EXPECT_TRUE(Termina(Lineas(V->ColorFuerzas), PointF(100, -10)));
    V->VerPesoPropio = 0;
    Dibuja();
    EXPECT_TRUE(Lineas(V->ColorFuerzas).empty());
    Viga->Material = nullptr;
}

TEST_F(CapasCaso, ConstantAxialForceShowsItsValueInsteadOfTheDiagram)
{
    auto esf = std::make_unique<Esfuerzo>(Viga, 1234.0);
    Esfuerzo* N = esf.get();
    H->ListaEsfuerzos.push_back(std::move(esf));
    Doc->CalculoEstatico = 1;
    V->VerDiagramaAxial = 1;
    V->VerValorAxial = 1;
    Dibuja();
    EXPECT_TRUE(Lineas(V->ColorDiagramaQX).empty());
    bool texto = false;
    for (const Primitiva* t : Rec.DeTipo(Primitiva::Texto))
        texto |= t->texto == "1234" && std::fabs(t->puntos[0].X - 50) < 1e-3;
    EXPECT_TRUE(texto);
    // More than one per cent off the mean at one point: the diagram, with a
    // base line at every point, the joins of the tips and the bar's axis.
    N->Valor[0][0] = 1000;
    Dibuja();
    EXPECT_EQ(Lineas(V->ColorDiagramaQX).size(), static_cast<size_t>(2 * N->NumPuntos));
    // Without results nothing is drawn whatever the toggles say.
    Doc->CalculoEstatico = 0;
    Dibuja();
    EXPECT_TRUE(Lineas(V->ColorDiagramaQX).empty());
}

TEST_F(CapasCaso, BucklingModeDrawsWithItsOwnFactorAndKeepsTheDeformedShapes)
{
    // Static Dy up to 2: factor 0.2 x 100 / 2 = 10; buckling Dz up to 4:
    // factor 0.2 x 100 / 4 = 5. Both end points move 20 off the bar.
    auto def = std::make_unique<Deformada>(Viga, 0.0);
    auto modo = std::make_unique<Deformada>(Viga, 0.0);
    const int n = def->NumPuntos;
    ASSERT_GT(n, 1);
    def->Valor[1][n - 1] = 2;
    modo->Valor[2][n - 1] = 4;
    H->ListaDeformadas.push_back(std::move(def));
    H->ListaDeformadasPandeo.push_back(std::move(modo));
    Doc->CalculoEstatico = Doc->CalculoEstabilidad = 1;
    V->VerDeformada = V->VerModoColapso = 1;
    V->SetPuntoVista(-30, 30, 0);
    Dibuja();
    EXPECT_FLOAT_EQ(V->FactorDeformada, 10);
    double x, y, z;
    const auto lineas = Lineas(V->ColorDeformada);
    Viga->GetEjeLocal(2, &x, &y, &z);
    EXPECT_TRUE(Termina(lineas, V->Proyecta(100 + 20 * x, 20 * y, 20 * z)));
    Viga->GetEjeLocal(3, &x, &y, &z);
    EXPECT_TRUE(Termina(lineas, V->Proyecta(100 + 20 * x, 20 * y, 20 * z)));
    // Drawn again, the deformed shape's factor is the same.
    Dibuja();
    EXPECT_FLOAT_EQ(V->FactorDeformada, 10);
}

// ---------------------------------------------------------------------------
// Picking and the mouse

TEST_F(VistaEspacial, PickingOnTheProjectionPassesOverABarSeenEndOn)
{
    auto p = Perfil(5, 20, 10, 200);
    Nudo* a = N(1, 0, 0, 0);
    Nudo* b = N(2, 100, 0, 0);
    Nudo* c = N(3, 0, 100, 0);
    Elemento* alongX = Barra<Viga3>(1, a, b, p.get());
    Elemento* alongY = Barra<Viga3>(2, a, c, p.get());
    // Seen from +X: bar 1 projects onto one point, bar 2 runs along screen x.
    V->TipoCentroGiro = 0;
    V->CalculaCentroGiro();
    V->SetPuntoVista(0, 0, 0);
    V->SeleccionaEnPunto(0, 0);
    EXPECT_EQ(Doc->ElementoSeleccionado, nullptr);
    EXPECT_EQ(Doc->NudoSeleccionado, a);
    V->SeleccionaEnPunto(50, 3);
    EXPECT_EQ(Doc->ElementoSeleccionado, alongY);
    EXPECT_EQ(Doc->NudoSeleccionado, nullptr);
    // From above both bars are seen at full length.
    V->SetPuntoVista(90, 90, 0);
    V->SeleccionaEnPunto(50, -3);
    EXPECT_EQ(Doc->ElementoSeleccionado, alongX);
    EXPECT_EQ(V->BuscaNudoMasCercano(90, 10), b);
}

TEST_F(VistaEspacial, DraggingTheSelectionCursorTurnsHalfADegreeAMessage)
{
    for (int i = 0; i < 100; ++i)
        V->GiraPorArrastre(5, 1);
    EXPECT_FLOAT_EQ(V->Acimut, 20);
    EXPECT_FLOAT_EQ(V->Elevacion, 30);
    // Dragging down raises the viewpoint over the pole: 30 + 200 x 0.5 is
    // 130, seen from beyond the top with the model upside down. The model's
    // Z axis points down the screen by cos 130 = -0.642788; the rows stay
    // orthonormal and the depth row is row 1 x row 2.
    for (int i = 0; i < 200; ++i)
        V->GiraPorArrastre(0, -5);
    EXPECT_FLOAT_EQ(V->Elevacion, 130);
    EXPECT_EQ(Marco->Paneles[1], 130);
    const auto& m = V->MatrizGiro;
    EXPECT_NEAR(m[1][2], -0.642788, 1e-5);
    EXPECT_NEAR(m[0][2], 0.0, 1e-6);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(m[i][0] * m[i][0] + m[i][1] * m[i][1] + m[i][2] * m[i][2], 1.0, 1e-5) << i;
        EXPECT_NEAR(m[i][0] * m[(i + 1) % 3][0] + m[i][1] * m[(i + 1) % 3][1] + m[i][2] * m[(i + 1) % 3][2], 0.0,
                    1e-5)
            << i;
    }
    EXPECT_NEAR(m[0][1] * m[1][2] - m[0][2] * m[1][1], m[2][0], 1e-5);
    EXPECT_NEAR(m[0][2] * m[1][0] - m[0][0] * m[1][2], m[2][1], 1e-5);
    EXPECT_NEAR(m[0][0] * m[1][1] - m[0][1] * m[1][0], m[2][2], 1e-5);
    // The same picture as from the opposite azimuth at 50 with the picture
    // turned half a turn: (20 - 180, 180 - 130, 180).
    float otra[3][3];
    std::copy(&m[0][0], &m[0][0] + 9, &otra[0][0]);
    V->SetPuntoVista(-160, 50, 180);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(V->MatrizGiro[i][j], otra[i][j], 1e-5) << i << " " << j;
    V->SetPuntoVista(20, 130, 0);
    // On to 180, a level view from the far side with the model upside down:
    // 180 names the same view as -180; turning back crosses it again.
    for (int i = 0; i < 100; ++i)
        V->GiraPorArrastre(0, -5);
    EXPECT_FLOAT_EQ(V->Elevacion, -180);
    EXPECT_NEAR(V->MatrizGiro[1][2], -1.0, 1e-6);
    V->GiraPorArrastre(0, 5);
    EXPECT_FLOAT_EQ(V->Elevacion, 179.5f);
    V->GiraPorArrastre(0, 0);   // no movement counts as upward
    EXPECT_FLOAT_EQ(V->Elevacion, -180);
}

TEST_F(VistaEspacial, DragThatStartsOnABarSelectsItThenTurns)
{
    auto p = Perfil(5, 20, 10, 200);
    p->Nombre = "HEB 200";
    Nudo* a = N(1, 0, 0, 0);
    Nudo* b = N(2, 100, 0, 0);
    Elemento* e = Barra<Viga3>(1, a, b, p.get());
    V->TipoCentroGiro = 0;
    V->CalculaCentroGiro();
    V->SetPuntoVista(90, 90, 0);
    V->XMin = V->YMin = -100;
    V->XMax = V->YMax = 200;
    const QPoint en = Dispositivo(50, 0);
    V->OnLButtonDown(MK_LBUTTON, en);
    EXPECT_EQ(Marco->ElementoArbol, e);
    EXPECT_EQ(V->DibujoRapido, 1);
    V->OnMouseMove(MK_LBUTTON, en + QPoint(20, 0));
    EXPECT_FLOAT_EQ(V->Acimut, 90.5f);
    V->OnLButtonUp(0, en + QPoint(20, 0));
    EXPECT_EQ(V->DibujoRapido, 0);
    EXPECT_EQ(Doc->ElementoSeleccionado, nullptr);
    EXPECT_EQ(Doc->NudoSeleccionado, nullptr);
}

TEST_F(VistaEspacial, SupportToolsFixAllButTheirFreeDirections)
{
    Nudo* a = N(1, 0, 0, 0);
    V->SetPuntoVista(90, 90, 0);
    V->TipoCentroGiro = 0;
    V->CalculaCentroGiro();
    V->XMin = V->YMin = -100;
    V->XMax = V->YMax = 100;
    struct Caso {
        int modo;
        const char* texto;
        int tipos[6];
    };
    const Caso casos[] = {
        {MODO_APOYO, "crear apoyo en nudo 1", {Fijo, Fijo, Fijo, Libre, Libre, Libre}},
        {MODO_ARTICULACION_X, "crear artic. X en nudo 1", {Fijo, Fijo, Fijo, Libre, Fijo, Fijo}},
        {MODO_ARTICULACION_Y, "crear artic. Y en nudo 1", {Fijo, Fijo, Fijo, Fijo, Libre, Fijo}},
        {MODO_ARTICULACION_Z, "crear artic. Z en nudo 1", {Fijo, Fijo, Fijo, Fijo, Fijo, Libre}},
        {MODO_EMPOTRAMIENTO, "crear empotramiento en nudo 1", {Fijo, Fijo, Fijo, Fijo, Fijo, Fijo}},
    };
    for (const Caso& c : casos) {
        E->ListaLigaduras.clear();
        Doc->SetModifiedFlag(false);
        V->OnModo(c.modo);
        V->OnLButtonUp(0, Dispositivo(10, 10));
        ASSERT_EQ(E->ListaLigaduras.size(), 1u) << c.texto;
        EXPECT_EQ(E->ListaLigaduras[0]->Nudo, a);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(E->ListaLigaduras[0]->Tipo[k], c.tipos[k]) << c.texto << " " << k;
        EXPECT_TRUE(Doc->IsModified());
        ASSERT_FALSE(Doc->ListaEstados.empty());
    }
    EXPECT_EQ(V->ModoRaton, MODO_EMPOTRAMIENTO);   // the tool is kept
}

TEST_F(VistaEspacial, BarToolsJoinTheNearestProjectedNodes)
{
    auto p = Perfil(5, 20, 10, 200);
    E->PerfilDefecto = p.get();
    Nudo* a = N(1, 0, 0, 0);
    Nudo* b = N(2, 100, 0, 0);
    Nudo* c = N(3, 0, 100, 0);
    V->TipoCentroGiro = 0;
    V->CalculaCentroGiro();
    V->SetPuntoVista(90, 90, 0);
    V->XMin = V->YMin = -100;
    V->XMax = V->YMax = 200;
    Doc->SiguienteElemento = 7;
    auto arrastra = [&](float x0, float y0, float x1, float y1) {
        V->OnLButtonDown(MK_LBUTTON, Dispositivo(x0, y0));
        V->OnMouseMove(MK_LBUTTON, Dispositivo(x1, y1));
        V->OnLButtonUp(0, Dispositivo(x1, y1));
    };
    V->OnModo(MODO_BARRA_EMPOTRADA);
    arrastra(2, 1, 98, -1);
    ASSERT_EQ(E->ListaElementos.size(), 1u);
    const Elemento* e = E->ListaElementos[0].get();
    EXPECT_EQ(e->Tipo, TipoVI3EE);
    EXPECT_EQ(e->ID, 7);
    EXPECT_EQ(e->N1, a);
    EXPECT_EQ(e->N2, b);
    EXPECT_EQ(Doc->SiguienteElemento, 8);
    EXPECT_EQ(b->NumGDL[GZ], 1);   // renumbered on the editing road
    EXPECT_EQ(Doc->ListaEstados.size(), 1u);
    EXPECT_TRUE(Doc->IsModified());

    V->OnModo(MODO_BARRA_ARTICULADA);
    arrastra(0, 0, 1, 1);   // one node at both ends
    ASSERT_EQ(Mensajes.Mensajes.size(), 1u);
    EXPECT_EQ(Mensajes.Mensajes[0].Texto, "Los nudos deben ser distintos.\nBarra no creada");
    arrastra(0, 0, 0, 98);
    ASSERT_EQ(E->ListaElementos.size(), 2u);
    EXPECT_EQ(E->ListaElementos[1]->Tipo, TipoBA3);
    EXPECT_EQ(E->ListaElementos[1]->N2, c);
    EXPECT_EQ(Doc->ListaEstados.size(), 2u);

    // Without a default profile the bar could not be read back: refused.
    E->PerfilDefecto = nullptr;
    Mensajes.Limpia();
    arrastra(100, 0, 0, 100);
    ASSERT_EQ(Mensajes.Mensajes.size(), 1u);
    EXPECT_EQ(Mensajes.Mensajes[0].Texto, "No se ha elegido un perfil\nElemento no creado");
    EXPECT_EQ(Doc->ListaEstados.size(), 2u);
    EXPECT_EQ(E->ListaElementos.size(), 2u);
}

TEST_F(VistaEspacial, PinnedEndsShowWhereABeamMeetsTheBar)
{
    // Beams 1-2 and 3-4 along Y, bar 2-3 along X: seen from above, the bar's
    // circles sit 2 node sizes after N1 and 2.2 before N2; radius 1.1 x 10.
    auto p = Perfil(5, 20, 10, 200);
    Nudo* n1 = N(1, 0, -100, 0);
    Nudo* n2 = N(2, 0, 0, 0);
    Nudo* n3 = N(3, 200, 0, 0);
    Nudo* n4 = N(4, 200, 100, 0);
    Barra<Viga3>(1, n1, n2, p.get());
    Barra<Barra3>(2, n2, n3, p.get());
    Barra<Viga3>(3, n3, n4, p.get());
    E->DefineGDL();
    V->TipoCentroGiro = 0;
    V->CalculaCentroGiro();
    V->SetPuntoVista(90, 90, 0);
    V->VerEjesGenerales = 0;
    Dibuja();
    const float t2 = static_cast<float>(n2->TamanoSimbolo), t3 = static_cast<float>(n3->TamanoSimbolo);
    std::vector<float> centros;
    for (const Primitiva* q : Rec.DeTipo(Primitiva::Elipse))
        if (std::fabs(q->rect.Width - 22) < 1e-3)
            centros.push_back(q->rect.X + q->rect.Width / 2);
    ASSERT_EQ(centros.size(), 2u);
    EXPECT_NEAR(centros[0], 2 * t2, 1e-3);
    EXPECT_NEAR(centros[1], 200 - 2.2f * t3, 1e-3);

    // Between two pure truss nodes: no circle.
    E->ListaElementos.erase(E->ListaElementos.begin());
    E->ListaElementos.pop_back();
    E->DefineGDL();
    Dibuja();
    for (const Primitiva* q : Rec.DeTipo(Primitiva::Elipse))
        EXPECT_GT(std::fabs(q->rect.Width - 22), 1e-3);
}

TEST_F(VistaEspacial, SupportSymbolsByTheirFixedDirections)
{
    // A node of pin-jointed bars seen from +X: screen x is Y, screen y is Z.
    auto p = Perfil(5, 20, 10, 200);
    Nudo* a = N(1, 0, 0, 0);
    Nudo* b = N(2, 0, 100, 0);
    Barra<Barra3>(1, a, b, p.get());
    E->DefineGDL();
    V->TipoCentroGiro = 0;
    V->CalculaCentroGiro();
    V->SetPuntoVista(0, 0, 0);
    V->VerEjesGenerales = V->VerBarras = 0;
    auto apoyos = [&](ARGB color, Primitiva::Tipo tipo) {
        int n = 0;
        for (const Primitiva* q : Rec.DeTipo(tipo))
            n += q->colorPluma == color;
        return n;
    };
    // Pin at a node without rotations: triangle from the node down 1.5 t,
    // and a circle over the node.
    Ligadura* l = Apoyo(a, {Fijo, Fijo, Fijo, Libre, Libre, Libre});
    Dibuja();
    const float t = static_cast<float>(a->TamanoSimbolo);
    auto triangulos = Rec.DeTipo(Primitiva::Poligono);
    ASSERT_EQ(triangulos.size(), 1u);
    EXPECT_NEAR(triangulos[0]->puntos[0].Y, 0, 1e-4);
    EXPECT_NEAR(triangulos[0]->puntos[1].Y, -1.5f * t, 1e-4);
    EXPECT_EQ(apoyos(V->ColorApoyos, Primitiva::Elipse), 1);

    // Clamp: a ground line and three hatches, no direction lines.
    for (int k = GX; k <= GZ; ++k)
        l->Tipo[k] = Fijo;
    Dibuja();
    EXPECT_EQ(apoyos(V->ColorApoyos, Primitiva::Linea), 4);
    EXPECT_TRUE(Rec.DeTipo(Primitiva::Poligono).empty());

    // Free in DX, fixed DY and DZ, elastic GZ: lines toward -Y and -Z of 2 t
    // (double width) and a 4-turn coil along -Z starting 1.5 t from the node.
    l->Tipo[DX] = Libre;
    l->Tipo[GX] = l->Tipo[GY] = Libre;
    l->Tipo[GZ] = Elastico;
    l->K[GZ] = 500;
    Dibuja();
    int dobles = 0;
    for (const Primitiva* q : Rec.DeTipo(Primitiva::Linea))
        if (q->colorPluma == V->ColorApoyos && std::fabs(q->anchoPluma - 2 * V->GruesoLineaEstru) < 1e-6) {
            ++dobles;
            EXPECT_NEAR(std::hypot(q->puntos[1].X - q->puntos[0].X, q->puntos[1].Y - q->puntos[0].Y), 2 * t, 1e-3);
        }
    EXPECT_EQ(dobles, 2);
    auto espiras = Rec.DeTipo(Primitiva::Polilinea);
    ASSERT_EQ(espiras.size(), 1u);
    ASSERT_EQ(espiras[0]->puntos.size(), 102u);
    EXPECT_NEAR(espiras[0]->puntos[1].Y, -1.5f * t, 1e-3);    // the stem, down -Z
    EXPECT_NEAR(espiras[0]->puntos[101].Y, -6.0f * t, 1e-3);  // stem + 4.5 t
    l->K[GZ] = 0;   // an elastic direction without stiffness draws nothing
    Dibuja();
    EXPECT_TRUE(Rec.DeTipo(Primitiva::Polilinea).empty());
}

// ---------------------------------------------------------------------------
// The example drawn from three viewpoints

TEST_F(VistaEspacial, ExampleDrawnFromThreeViewpoints)
{
    ASSERT_TRUE(Doc->OnOpenDocument(FRAZOL_SOURCE_DIR "/examples/espacial.xml"));
    ASSERT_FALSE(E->ListaNudos.empty());
    Doc->OnCalcularEstatico();
    ASSERT_TRUE(Doc->CalculoEstatico);
    if (!Doc->HipotesisActiva && !E->ListaHipotesis.empty())
        Doc->HipotesisActiva = E->ListaHipotesis.front().get();
    V->SetValoresPorDefecto(E->UnidadesL, E->UnidadesF);
    V->VerDeformada = 1;
    V->VerReacciones = 1;
    V->VerNumerosNudos = 1;
    V->TipoCentroGiro = 1;
    V->CalculaCentroGiro();
    // The example stands upright in the default view: each 3.5 m column
    // (elements 1 to 6, Z up) rises 3.5 cos 30 up the picture, straight.
    V->SetPuntoVista(-30, 30, 0);
    for (int id = 1; id <= 6; ++id) {
        const Elemento* pilar = E->BuscaElemento(id);
        ASSERT_NE(pilar, nullptr);
        const PointF pie = V->Proyecta(pilar->N1), cabeza = V->Proyecta(pilar->N2);
        EXPECT_NEAR(cabeza.Y - pie.Y, 3.5 * std::cos(30 * 3.14159265358979 / 180), 1e-4) << id;
        EXPECT_NEAR(cabeza.X, pie.X, 1e-4) << id;
    }

    struct Punto {
        const char* nombre;
        float acimut, elevacion, tilt;
    };
    const Punto puntos[] = {
        {"espacial_defecto.png", -30, 30, 0},
        {"espacial_desde_z.png", 90, 90, 0},
        {"espacial_de_frente.png", 0, 0, 0},   // from -Y: the frame's face along X, Z up
    };
    for (const Punto& p : puntos) {
        V->SetPuntoVista(p.acimut, p.elevacion, p.tilt);
        V->Centra();
        Dibuja(900, 700);
        // Every node number is drawn, inside the window.
        int numeros = 0;
        for (const Primitiva* t : Rec.DeTipo(Primitiva::Texto)) {
            ++numeros;
            EXPECT_GE(t->puntos[0].X, V->XMin);
            EXPECT_LE(t->puntos[0].X, V->XMax);
        }
        EXPECT_EQ(numeros, static_cast<int>(E->ListaNudos.size()));
        Captura(p.nombre);
    }
    // The buckling mode draws with its own factor and leaves the deformed
    // shape's alone.
    Doc->OnCalcularEstabilidad();
    if (Doc->CalculoEstabilidad) {
        V->VerModoColapso = 1;
        Dibuja();
        EXPECT_FLOAT_EQ(V->FactorDeformada, V->FactorDeformadaAutomatico(false));
        Captura("espacial_pandeo.png");
    }
}

}  // namespace
