// Result layers of the plane view drawn onto the recording target, checked in
// world coordinates against beam formulas worked by hand: a simply supported
// beam under a uniform load (moment q x (L - x) / 2, midspan deflection
// 5 q L^4 / 384 EI), a fixed-ended beam (inflection points at 0.2113 L), a
// cantilever with a tip load (reactions and the moment arc scale), a column's
// buckling mode; and PNG pictures of the portal example for review.
#include "frazol/FrazolApp.h"
#include "frazol/FrazolDoc.h"
#include "elements/Carga.h"
#include "elements/Esfuerzo.h"
#include "elements/Viga2.h"
#include "entities/Codigos.h"
#include "entities/Globales.h"
#include "model/DeforImp.h"
#include "model/Estructura.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Mensajes.h"
#include "platform/qt/DestinosDibujo.h"
#include "platform/qt/Grabacion.h"
#include "platform/qt/View.h"
#include "resources/IdsMarco.h"
#include "platform/qt/RegistroRecursos.h"
#include "frazol/MainFrame.h"
#include "frazol/FrazolView.h"
#include "tests/frazol/ProgramaDePrueba.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

using namespace Gdiplus;

namespace {

constexpr double PI = 3.14159265358979;
// Steel in kg and cm, IPE 300 bending about its strong axis.
constexpr double EMod = 2.1e6, Iz = 8356.0, Canto = 30.0;

class VistaResultados : public ProgramaDePrueba {
protected:
    void SetUp() override
    {
        ProgramaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        auto m = std::make_unique<Material>();
        m->Nombre = "Acero";
        m->E = EMod;
        m->G = 8.1e5;
        m->LimiteElastico = 2750;
        m->GammaM0 = 1.05;
        Acero = m.get();
        E->ListaMateriales.push_back(std::move(m));
        // A shear area so large that shear deformation plays no part.
        auto p = std::make_unique<PerfilEstruc>("Viga", 53.8, 20.1, 604.0, Iz, 1e12, 1e12);
        p->h = Canto;
        Perfil = p.get();
        E->FamiliaEspecial->ListaPerfiles.push_back(std::move(p));
        V->VerBarras = 0;   // only the result layers in the recording
        V->VerApoyos = 0;
    }
    Viga2* B(int id, Nudo* a, Nudo* b)
    {
        auto e = std::make_unique<Viga2>(id, a, b, Perfil, Acero);
        Viga2* r = e.get();
        E->ListaElementos.push_back(std::move(e));
        return r;
    }
    void Apoyo(Nudo* n, int tx, int ty, int tg)
    {
        auto l = std::make_unique<Ligadura>();
        l->Nudo = n;
        l->Tipo[DX] = tx;
        l->Tipo[DY] = ty;
        l->Tipo[GZ] = tg;
        E->ListaLigaduras.push_back(std::move(l));
    }
    Hipotesis* Caso()
    {
        E->ListaHipotesis.push_back(std::make_unique<Hipotesis>(1, "Caso"));
        return E->ListaHipotesis.back().get();
    }
    void Uniforme(Hipotesis* h, Elemento* e, double q)
    {
        auto c = std::make_unique<Carga>();
        c->Elemento = e;
        c->Tipo = UNI;
        c->Dir = YG;
        c->Param[0] = q;
        h->ListaCargas.push_back(std::move(c));
    }
    void Calcula(Hipotesis* h)
    {
        ASSERT_TRUE(E->CalculaEstatico());
        Doc->CalculoEstatico = 1;
        Doc->HipotesisActiva = h;
    }
    void Dibuja()
    {
        V->XMin = -100;
        V->XMax = 700;
        V->YMin = -400;
        V->YMax = 400;
        Rec.Vacia();
        CDC dc(&Rec, 800, 800);
        V->OnDraw(&dc);
    }
    std::vector<const Primitiva*> Lineas(ARGB color) const
    {
        std::vector<const Primitiva*> r;
        for (const Primitiva* p : Rec.DeTipo(Primitiva::Linea))
            if (p->colorPluma == color)
                r.push_back(p);
        return r;
    }
    // Lines of that colour with both ends near a and b (either direction).
    int Lineas(PointF a, PointF b, ARGB color, float tol = 0.01f) const
    {
        auto cerca = [tol](const PointF& p, const PointF& q) {
            return std::fabs(p.X - q.X) <= tol && std::fabs(p.Y - q.Y) <= tol;
        };
        int n = 0;
        for (const Primitiva* p : Lineas(color))
            if ((cerca(p->puntos[0], a) && cerca(p->puntos[1], b)) || (cerca(p->puntos[0], b) && cerca(p->puntos[1], a)))
                ++n;
        return n;
    }
    Material* Acero = nullptr;
    PerfilEstruc* Perfil = nullptr;
};

}  // namespace

// Simply supported beam, L = 600, q = 2 down. Largest load q L = 1200, so
// EscalaFuerzas = 0.8 x 600 / 1200 = 0.4; largest moment q L^2 / 8 = 90000,
// EscalaMomentos = 0.5 x 600 / 90000. Sagging moment drawn to the right of
// N1 -> N2, that is below the beam.
TEST_F(VistaResultados, SimpleBeamDiagramsDeflectionAndReactions)
{
    const double L = 600, q = 2;
    Nudo* a = N(1, 0, 0);
    Nudo* b = N(2, L, 0);
    Viga2* viga = B(1, a, b);
    Apoyo(a, Fijo, Fijo, Libre);
    Apoyo(b, Libre, Fijo, Libre);
    Hipotesis* h = Caso();
    Uniforme(h, viga, -q);
    Calcula(h);

    V->VerDiagramaFlector = V->VerDiagramaCortante = V->VerDiagramaAxial = 1;
    V->VerValorAxial = 1;
    V->VerReacciones = 1;
    V->VerCargasBarras = 0;   // the beam's load is drawn in the force colour too
    Dibuja();
    EXPECT_NEAR(V->EscalaFuerzas, 0.4, 1e-6);
    const double em = 0.5 * L / (q * L * L / 8);
    EXPECT_NEAR(V->EscalaMomentos, em, 1e-9);

    // Moment ordinates q x (L - x) / 2 times the scale at the 11 points.
    const ARGB azul = V->ColorDiagramaMZ;
    for (int i = 0; i <= 10; ++i) {
        const float x = 60.0f * i;
        const float m = static_cast<float>(q * x * (L - x) / 2 * em);
        EXPECT_EQ(Lineas(PointF(x, 0), PointF(x, -m), azul, 0.05f), 1) << i;
        if (i > 0) {
            const float x0 = x - 60, m0 = static_cast<float>(q * x0 * (L - x0) / 2 * em);
            EXPECT_EQ(Lineas(PointF(x0, -m0), PointF(x, -m), azul, 0.05f), 1) << i;
        }
    }
    EXPECT_EQ(Lineas(PointF(0, 0), PointF(600, 0), azul, 0.05f), 1);   // base line
    // Shear of magnitude q L / 2 = 600 at the ends, 240 long: the elements
    // give -600 at N1, drawn to the right of the bar (below), +600 at N2 above.
    const ARGB verde = V->ColorDiagramaQY;
    EXPECT_EQ(Lineas(PointF(0, 0), PointF(0, -240), verde, 0.05f), 1);
    EXPECT_EQ(Lineas(PointF(600, 0), PointF(600, 240), verde, 0.05f), 1);
    // No axial force: the value N 0.0 at mid-length in place of a diagram.
    EXPECT_TRUE(Lineas(V->ColorDiagramaQX).empty());
    const Primitiva* n = Texto("N 0.0");
    ASSERT_NE(n, nullptr);
    EXPECT_NEAR(n->puntos[0].X, 300, 1e-3);
    EXPECT_NEAR(n->puntos[0].Y, 0, 1e-3);
    EXPECT_EQ(n->colorBrocha, V->ColorDiagramaQX);
    // Reactions q L / 2 = 600 up at both ends: arrows 0.4 x 600 = 240 long
    // with closed heads; no horizontal reaction.
    const ARGB rojo = V->ColorFuerzas;
    const float cola = 240 - V->TamanoFlecha * std::cos(V->AnguloFlecha);
    EXPECT_EQ(Lineas(PointF(0, 0), PointF(0, cola), rojo, 0.05f), 1);
    EXPECT_EQ(Lineas(PointF(600, 0), PointF(600, cola), rojo, 0.05f), 1);
    EXPECT_EQ(Lineas(rojo).size(), 8u);

    // Deflected shape: the largest displacement 5 q L^4 / 384 EI is drawn as
    // 0.2 L = 120; at x = 120 the elastic curve gives 0.59392 of it. The
    // elements integrate the moment as straight between their 11 points, which
    // for this parabola adds q dx^2 / 12 to the curvature: 0.8 % at midspan.
    V->VerDiagramaFlector = V->VerDiagramaCortante = V->VerDiagramaAxial = V->VerReacciones = 0;
    V->VerDeformada = 1;
    Dibuja();
    const double flecha = 5 * q * std::pow(L, 4) / (384 * EMod * Iz);
    EXPECT_NEAR(V->FactorDeformada, 0.2 * L / flecha, 1e-2 * 0.2 * L / flecha);
    const auto curvas = Rec.DeTipo(Primitiva::Polilinea);
    ASSERT_EQ(curvas.size(), 1u);
    const Primitiva* curva = curvas[0];
    EXPECT_EQ(curva->colorPluma, V->ColorDeformada);
    EXPECT_NEAR(curva->anchoPluma, V->GruesoLineaDefor, 1e-6);
    ASSERT_EQ(curva->puntos.size(), 11u);
    const double x2 = 120;
    const double relativa = 16 * x2 * (L * L * L - 2 * L * x2 * x2 + x2 * x2 * x2) / (5 * std::pow(L, 4));
    EXPECT_NEAR(curva->puntos[5].X, 300, 1e-2);
    EXPECT_NEAR(curva->puntos[5].Y, -120, 0.05);
    EXPECT_NEAR(curva->puntos[2].Y, -120 * relativa, 1e-2 * 120);
    EXPECT_NEAR(curva->puntos[0].Y, 0, 1e-3);
    // Simply supported: the moment never changes sign, no inflection point.
    EXPECT_TRUE(Rec.DeTipo(Primitiva::Elipse).empty());

    // Nothing of the results without an active case.
    Doc->HipotesisActiva = nullptr;
    V->VerDiagramaFlector = V->VerReacciones = 1;
    Dibuja();
    EXPECT_TRUE(Rec.DeTipo(Primitiva::Polilinea).empty());
    EXPECT_TRUE(Lineas(azul).empty());
    EXPECT_TRUE(Lineas(rojo).empty());
}

// Fixed-ended beam, L = 600, q = 2 down: M = q (6 L x - 6 x^2 - L^2) / 12
// is -1200 q at x = 120 and 7800 q at x = 180; the straight line between
// them crosses zero at 120 + 60 x 1200 / 9000 = 128 (and 472 by symmetry).
// Circles of a quarter of the depth, 7.5, on the deflected shape.
TEST_F(VistaResultados, InflectionPointsOfAFixedEndedBeam)
{
    const double L = 600, q = 2;
    Nudo* a = N(1, 0, 0);
    Nudo* b = N(2, L, 0);
    Viga2* viga = B(1, a, b);
    Apoyo(a, Fijo, Fijo, Fijo);
    Apoyo(b, Fijo, Fijo, Fijo);
    Hipotesis* h = Caso();
    Uniforme(h, viga, -q);
    Calcula(h);
    V->VerDeformada = 1;
    V->VerPuntosInflexion = 1;
    Dibuja();
    const auto circulos = Rec.DeTipo(Primitiva::Elipse);
    ASSERT_EQ(circulos.size(), 2u);
    for (const Primitiva* c : circulos) {
        EXPECT_EQ(c->colorPluma, V->ColorDeformada);
        EXPECT_NEAR(c->rect.Width, 15, 1e-4);
    }
    // The centres sit on the shape drawn through the points at 120 and 180.
    const auto curva = Rec.DeTipo(Primitiva::Polilinea);
    ASSERT_EQ(curva.size(), 1u);
    const PointF p2 = curva[0]->puntos[2], p3 = curva[0]->puntos[3];
    const float yc = p2.Y + (p3.Y - p2.Y) * 8 / 60;
    EXPECT_NEAR(circulos[0]->rect.X + 7.5f, 128, 1e-2);
    EXPECT_NEAR(circulos[0]->rect.Y + 7.5f, yc, 1e-2);
    EXPECT_NEAR(circulos[1]->rect.X + 7.5f, 472, 1e-2);
    // Off: no circles.
    V->VerPuntosInflexion = 0;
    Dibuja();
    EXPECT_TRUE(Rec.DeTipo(Primitiva::Elipse).empty());
}

// Cantilever L = 500 fixed at N1, tip load P = 10 down. Reactions RY = 10
// and M = P L = 5000: EscalaArcoMomento = 1.5 pi / 5000, the arc spans three
// quarters of a turn; EscalaFuerzas = 0.8 x 500 / 10 = 40; EscalaMomentos =
// 0.5 x 500 / 5000. The hogging moment -P (L - x) lies to the left (above).
TEST_F(VistaResultados, CantileverReactionsAndScales)
{
    Nudo* a = N(1, 0, 0);
    Nudo* b = N(2, 500, 0);
    B(1, a, b);
    Apoyo(a, Fijo, Fijo, Fijo);
    Hipotesis* h = Caso();
    auto f = std::make_unique<FuerzaNodal>();
    f->Nudo = b;
    f->Valor[DY] = -10;
    h->ListaFuerzasNodales.push_back(std::move(f));
    Calcula(h);
    V->VerReacciones = 1;
    V->VerValoresReacciones = 1;
    V->VerDiagramaFlector = 1;
    Dibuja();
    EXPECT_NEAR(V->EscalaFuerzas, 40, 1e-4);
    EXPECT_NEAR(V->EscalaMomentos, 0.05, 1e-7);
    EXPECT_NEAR(V->EscalaArcoMomento, 1.5 * PI / 5000, 1e-9);
    EXPECT_EQ(Lineas(PointF(0, 0), PointF(0, 250), V->ColorDiagramaMZ, 0.05f), 1);
    // Vertical reaction 10 x 40 = 400 up, value written at its tip; the
    // moment arc of radius 3 t ends at 270 degrees with its value there.
    const float cola = 400 - V->TamanoFlecha * std::cos(V->AnguloFlecha);
    EXPECT_EQ(Lineas(PointF(0, 0), PointF(0, cola), V->ColorFuerzas, 0.05f), 1);
    const Primitiva* ry = Texto("10.0");
    ASSERT_NE(ry, nullptr);
    EXPECT_NEAR(ry->puntos[0].Y, 408, 1e-2);
    const float r = 3 * static_cast<float>(a->TamanoSimbolo);
    const Primitiva* mz = Texto("5000");
    ASSERT_NE(mz, nullptr);
    EXPECT_NEAR(mz->puntos[0].X, r * std::cos(1.5f * PI), 1e-2);
    EXPECT_NEAR(mz->puntos[0].Y, r * std::sin(1.5f * PI), 1e-2);
    EXPECT_EQ(mz->colorBrocha, V->ColorFuerzas);

    // Fixed scales stand when their automatic flags are off.
    V->EscalaFuerzasAuto = V->EscalaMomentosAuto = 0;
    V->EscalaFuerzas = 3;
    V->EscalaMomentos = 7;
    Dibuja();
    EXPECT_FLOAT_EQ(V->EscalaFuerzas, 3);
    EXPECT_FLOAT_EQ(V->EscalaMomentos, 7);
    // Without results only the loads count and the moment scale is 0.
    V->EscalaFuerzasAuto = V->EscalaMomentosAuto = 1;
    Doc->CalculoEstatico = 0;
    Dibuja();
    EXPECT_NEAR(V->EscalaFuerzas, 40, 1e-4);
    EXPECT_EQ(V->EscalaMomentos, 0);
    EXPECT_EQ(V->EscalaArcoMomento, 0);
}

// The portal example analysed: pictures of its deflected shape and of its
// moment diagram for the first load case, left in the working folder.
TEST_F(VistaResultados, PortalExamplePictures)
{
    const char* ejemplos = std::getenv("FRAZOL_EXAMPLES");
    const std::string carpeta = ejemplos ? std::string(ejemplos) : std::string(FRAZOL_SOURCE_DIR) + "/examples";
    ASSERT_TRUE(Doc->OnOpenDocument(carpeta + "/portico.xml"));
    ASSERT_FALSE(E->ListaHipotesis.empty());
    Calcula(E->ListaHipotesis[0].get());
    V->VerBarras = V->VerApoyos = 1;
    V->Centra();
    auto captura = [this](const std::string& nombre) {
        const std::string ruta = CarpetaTrabajo.toStdString() + "/" + nombre;
        ASSERT_TRUE(GuardaPng(ruta, 900, 700, [this](CDC& dc) { V->OnDraw(&dc); }));
        std::cout << "Captura de la vista: " << ruta << std::endl;
    };
    V->VerDeformada = 1;
    V->VerReacciones = 1;
    V->VerValoresReacciones = 1;
    captura("resultados_portico_deformada.png");
    EXPECT_GT(V->FactorDeformada, 0);
    V->VerDeformada = 0;
    V->VerDiagramaFlector = 1;
    captura("resultados_portico_flector.png");
    EXPECT_GT(V->EscalaMomentos, 0);
}

// One point per element: every result layer of the portal example is drawn
// with finite coordinates and no "nan" or "inf" in its texts.
TEST_F(VistaResultados, OnePointDiagramsAreDrawnWithFiniteValues)
{
    struct Restaura {
        int Esfu = NumPuntosCalcuEsfu, Defor = NumPuntosCalcuDefor;
        ~Restaura()
        {
            NumPuntosCalcuEsfu = Esfu;
            NumPuntosCalcuDefor = Defor;
        }
    } restaura;
    const char* ejemplos = std::getenv("FRAZOL_EXAMPLES");
    const std::string carpeta = ejemplos ? std::string(ejemplos) : std::string(FRAZOL_SOURCE_DIR) + "/examples";
    ASSERT_TRUE(Doc->OnOpenDocument(carpeta + "/portico.xml"));
    NumPuntosCalcuEsfu = NumPuntosCalcuDefor = 1;   // the example carries its own counts
    ASSERT_FALSE(E->ListaHipotesis.empty());
    Calcula(E->ListaHipotesis[0].get());
    V->VerBarras = V->VerApoyos = 1;
    V->VerDeformada = V->VerReacciones = V->VerValoresReacciones = 1;
    V->VerDiagramaAxial = V->VerDiagramaCortante = V->VerDiagramaFlector = 1;
    V->VerPuntosInflexion = V->VerTensionVonMises = 1;
    V->Centra();
    Rec.Vacia();
    CDC dc(&Rec, 800, 800);
    V->OnDraw(&dc);
    ASSERT_FALSE(Rec.DeTipo(Primitiva::Linea).empty());
    for (const Primitiva& p : Rec.Primitivas()) {
        for (const PointF& q : p.puntos)
            EXPECT_TRUE(std::isfinite(q.X) && std::isfinite(q.Y)) << "primitiva " << p.tipo << " " << p.texto;
        EXPECT_EQ(p.texto.find("nan"), std::string::npos) << p.texto;
        EXPECT_EQ(p.texto.find("inf"), std::string::npos) << p.texto;
    }
}

// A column 500 high, fixed at its foot, with 10 pressing down on its head: a
// constant axial force -10, written once at mid-length instead of a diagram;
// its buckling mode (a quarter sine wave, largest at the free head) drawn
// with the head moved sideways by 0.2 x 500 = 100.
TEST_F(VistaResultados, ConstantAxialValueAndBucklingMode)
{
    Nudo* a = N(1, 0, 0);
    Nudo* b = N(2, 0, 500);
    B(1, a, b);
    Apoyo(a, Fijo, Fijo, Fijo);
    Hipotesis* h = Caso();
    auto f = std::make_unique<FuerzaNodal>();
    f->Nudo = b;
    f->Valor[DY] = -10;
    h->ListaFuerzasNodales.push_back(std::move(f));
    Calcula(h);
    V->VerDiagramaAxial = 1;
    V->VerValorAxial = 1;
    Dibuja();
    const Primitiva* n = Texto("N -10.0");
    ASSERT_NE(n, nullptr);
    EXPECT_NEAR(n->puntos[0].X, 0, 1e-3);
    EXPECT_NEAR(n->puntos[0].Y, 250, 1e-3);
    EXPECT_NEAR(n->anguloTexto, 90, 1e-3);
    EXPECT_TRUE(Lineas(V->ColorDiagramaQX).empty());
    // With the value off the diagram is drawn: 0.8 x 500 / 10 = 40 per unit,
    // -10 drawn to the right of the upward bar, at x = +400.
    V->VerValorAxial = 0;
    Dibuja();
    EXPECT_EQ(Texto("N -10.0"), nullptr);
    EXPECT_EQ(Lineas(PointF(0, 0), PointF(400, 0), V->ColorDiagramaQX, 0.05f), 1);
    EXPECT_EQ(Lineas(PointF(400, 0), PointF(400, 50), V->ColorDiagramaQX, 0.05f), 1);

    V->VerDiagramaAxial = 0;
    ASSERT_TRUE(E->CalculaEstabilidad());
    Doc->CalculoEstabilidad = 1;
    V->VerModoColapso = 1;
    Dibuja();
    const auto modo = Rec.DeTipo(Primitiva::Polilinea);
    ASSERT_EQ(modo.size(), 1u);
    EXPECT_EQ(modo[0]->colorPluma, V->ColorDeformada);
    EXPECT_NEAR(modo[0]->puntos.front().X, 0, 1e-3);
    EXPECT_NEAR(std::fabs(modo[0]->puntos.back().X), 100, 0.5);
    // Not drawn without the stability results, nor without valid static ones.
    Doc->CalculoEstabilidad = 0;
    Dibuja();
    EXPECT_TRUE(Rec.DeTipo(Primitiva::Polilinea).empty());
    Doc->CalculoEstabilidad = 1;
    Doc->CalculoEstatico = 0;
    Dibuja();
    EXPECT_TRUE(Rec.DeTipo(Primitiva::Polilinea).empty());
}

// Stresses of the portal example: one value per bar at its midpoint, "vM"
// for Von Mises and "s" for the normal stress, red only above fy / gammaM0.
TEST_F(VistaResultados, PortalStressValuesAgainstTheLimit)
{
    const char* ejemplos = std::getenv("FRAZOL_EXAMPLES");
    const std::string carpeta = ejemplos ? std::string(ejemplos) : std::string(FRAZOL_SOURCE_DIR) + "/examples";
    ASSERT_TRUE(Doc->OnOpenDocument(carpeta + "/portico.xml"));
    Calcula(E->ListaHipotesis[0].get());
    for (int vonMises : {1, 0}) {
        V->VerTensionVonMises = vonMises;
        V->VerTensionMaxima = !vonMises;
        Dibuja();
        const std::string prefijo = vonMises ? "vM " : "s ";
        int valores = 0;
        for (const Primitiva* p : Rec.DeTipo(Primitiva::Texto)) {
            if (p->texto.rfind(prefijo, 0) != 0)
                continue;
            ++valores;
            const double v = std::atof(p->texto.c_str() + prefijo.size());
            const Material* m = E->ListaElementos[0]->Material;
            const bool excede = std::fabs(v) > m->LimiteElastico / m->GammaM0;
            EXPECT_EQ(p->colorBrocha, excede ? 0xFFFF0000u : 0xFF000000u) << p->texto;
            if (vonMises) {
                EXPECT_GT(v, 0) << p->texto;
            }
        }
        EXPECT_EQ(valores, 3) << prefijo;
    }
}

// A pinned beam L = 600 whose right support settles 0.5 with no load: the
// beam turns as a rigid bar, the largest displacement 0.5 is drawn as
// 0.2 x 600 = 120, and the support's symbol is drawn again, in the
// deflection colour, 120 below its node. Reactions of rounding size only
// (below 1e-4) draw no arrow.
TEST_F(VistaResultados, SettledSupportMovesWithTheDeflectedShape)
{
    Nudo* a = N(1, 0, 0);
    Nudo* b = N(2, 600, 0);
    B(1, a, b);
    Apoyo(a, Fijo, Fijo, Libre);
    Apoyo(b, Fijo, Fijo, Libre);
    Hipotesis* h = Caso();
    auto d = std::make_unique<DeforImp>();
    d->Ligadura = E->ListaLigaduras[1].get();
    d->GDL = DY;
    d->Valor = -0.5;
    h->ListaDeforImp.push_back(std::move(d));
    Calcula(h);
    V->VerDeformada = 1;
    V->VerReacciones = 1;
    Dibuja();
    EXPECT_NEAR(V->FactorDeformada, 240, 1e-3);
    const auto curva = Rec.DeTipo(Primitiva::Polilinea);
    ASSERT_EQ(curva.size(), 1u);
    EXPECT_NEAR(curva[0]->puntos.back().Y, -120, 1e-3);
    const auto triangulos = Rec.DeTipo(Primitiva::Poligono);
    ASSERT_EQ(triangulos.size(), 1u);
    EXPECT_EQ(triangulos[0]->colorPluma, V->ColorDeformada);
    EXPECT_NEAR(triangulos[0]->puntos[0].X, 600, 1e-3);
    EXPECT_NEAR(triangulos[0]->puntos[0].Y, -120 - b->TamanoSimbolo, 1e-3);
    EXPECT_TRUE(Lineas(V->ColorFuerzas).empty());
}

// Painting never opens a box. The cantilever L = 500 with a tip load of 10
// down is a solid rectangle 30 deep (Iz 8356): at the root M = 5000 and the
// fibres carry 5000 x 15 / 8356 = 8.976, no shear. With a material class the
// buckling routine does not know, the bar shows no stress value and no
// message; with none, "vM 8.98", in red above fy = 8 (a partial factor of 0
// counts as none). A support added on a node no element reaches, with a
// settlement in the case, has no equation: its reactions are 0 and its
// symbol stays on the node, silently.
TEST_F(VistaResultados, PaintingOpensNoMessageBox)
{
    Perfil->TipoSeccion = PerfilEstruc::SeccionRectangular;
    Perfil->b = 53.8 / Canto;
    Nudo* a = N(1, 0, 0);
    Nudo* b = N(2, 500, 0);
    B(1, a, b);
    Apoyo(a, Fijo, Fijo, Fijo);
    Hipotesis* h = Caso();
    auto f = std::make_unique<FuerzaNodal>();
    f->Nudo = b;
    f->Valor[DY] = -10;
    h->ListaFuerzasNodales.push_back(std::move(f));
    Calcula(h);
    Nudo* suelto = N(3, 300, 300);
    Apoyo(suelto, Fijo, Fijo, Libre);
    auto d = std::make_unique<DeforImp>();
    d->Ligadura = E->ListaLigaduras.back().get();
    d->GDL = DY;
    d->Valor = -0.5;
    h->ListaDeforImp.push_back(std::move(d));

    Acero->LimiteElastico = 8.0;
    Acero->GammaM0 = 0.0;
    Acero->TipoMaterialCT = 7;
    V->VerTensionVonMises = 1;
    V->VerReacciones = 1;
    V->VerDeformada = 1;
    Dibuja();
    EXPECT_TRUE(Mensajes.Mensajes.empty());
    for (const Primitiva* p : Rec.DeTipo(Primitiva::Texto))
        EXPECT_NE(p->texto.rfind("vM", 0), 0u) << p->texto;
    // The loose support's symbol (a node without rotation: its ground line
    // 1.2 t below the node), in the deflection colour, on its node.
    const float t = static_cast<float>(suelto->TamanoSimbolo);
    EXPECT_EQ(Lineas(PointF(300 - 2 * t, 300 - 1.2f * t), PointF(300 + 2 * t, 300 - 1.2f * t), V->ColorDeformada,
                     1e-3f),
              1);
    // Reactions only at the root: RY 10 up, no arrow at the loose node.
    for (const Primitiva* p : Lineas(V->ColorFuerzas))
        for (const PointF& q : p->puntos)
            EXPECT_GT(std::hypot(q.X - 300, q.Y - 300), 1.0f) << "arrow at the loose node";

    Acero->TipoMaterialCT = -1;
    Dibuja();
    EXPECT_TRUE(Mensajes.Mensajes.empty());
    const Primitiva* vm = nullptr;
    for (const Primitiva* p : Rec.DeTipo(Primitiva::Texto))
        if (p->texto.rfind("vM ", 0) == 0)
            vm = p;
    ASSERT_NE(vm, nullptr);
    EXPECT_NEAR(std::atof(vm->texto.c_str() + 3), 5000.0 * 15.0 / Iz, 0.006);
    EXPECT_EQ(vm->colorBrocha, 0xFFFF0000u);
}

// The drawing with its results goes to the printer through the print command
// (one page) and to the clipboard through the copy command, in the
// proportions of the window.
TEST_F(VistaResultados, PrintAndCopyTheResults)
{
    Nudo* a = N(1, 0, 0);
    Nudo* b = N(2, 500, 0);
    B(1, a, b);
    Apoyo(a, Fijo, Fijo, Fijo);
    Hipotesis* h = Caso();
    Uniforme(h, E->ListaElementos[0].get(), -2.0);
    Calcula(h);
    V->VerDiagramaFlector = 1;
    V->VerDeformada = 1;
    V->Centra();

    CPrintInfo info;
    info.Directo = true;
    info.MaxPage = 9;
    ASSERT_TRUE(V->OnPreparePrinting(&info));
    EXPECT_EQ(info.MaxPage, 1);
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/resultados.pdf";
    QPrinter& impresora = ImpresoraPrograma();
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(pdf);
    ASSERT_TRUE(V->OnCmdMsg(ID_FILE_PRINT_DIRECT, CN_COMMAND, nullptr));
    impresora.setOutputFileName(QString());
    impresora.setOutputFormat(QPrinter::NativeFormat);
    EXPECT_EQ(V->Imprimiendo, 1);
    EXPECT_GT(QFileInfo(pdf).size(), 1000);

    V->Widget()->resize(400, 250);
    ASSERT_TRUE(V->OnCmdMsg(ID_EDIT_COPY, CN_COMMAND, nullptr));
    const QMimeData* datos = QApplication::clipboard()->mimeData();
    ASSERT_NE(datos, nullptr);
    const QByteArray svg = datos->data(QStringLiteral("image/svg+xml"));
    EXPECT_TRUE(svg.contains("Frazol"));
    EXPECT_EQ(qvariant_cast<QImage>(datos->imageData()).size(), QSize(400, 250));
    EXPECT_TRUE(Mensajes.Mensajes.empty());
}
