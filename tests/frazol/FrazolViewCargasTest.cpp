// The load layers of the plane view drawn onto the recording target: nodal
// forces and moments, the loads on bars of every kind and the self weight of
// the active load case, checked in world coordinates against hand-worked
// geometry; a PNG of the portal example with its loads for review.
#include "frazol/FrazolApp.h"
#include "frazol/FrazolDoc.h"
#include "elements/Carga.h"
#include "elements/ResorteGiro.h"
#include "elements/Viga2.h"
#include "entities/Codigos.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Mensajes.h"
#include "platform/qt/DestinosDibujo.h"
#include "platform/qt/Grabacion.h"
#include "platform/qt/RegistroRecursos.h"
#include "frazol/MainFrame.h"
#include "frazol/FrazolView.h"
#include "tests/frazol/ProgramaDePrueba.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

using namespace Gdiplus;

namespace {

constexpr float PI = 3.14159274f;

struct P2 {
    float x, y;
};

class VistaCargas : public ProgramaDePrueba {
protected:
    void SetUp() override
    {
        ProgramaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        // Depth 30, area 50; with the material's weight 0.02 a bar weighs 1 a unit length.
        Perfil.Nombre = "IPE 300";
        Perfil.TipoSeccion = PerfilEstruc::SeccionDobleT;
        Perfil.h = 30;
        Perfil.b = 15;
        Perfil.Area = 50;
        Acero.PesoEspecifico = 0.02;
        // The case belongs to the model: the automatic scales look at every case.
        Caso = E->ListaHipotesis.emplace_back(std::make_unique<Hipotesis>()).get();
        Doc->HipotesisActiva = Caso;
        // Fixed force scale; the arc scale is always automatic: the largest
        // moment spans 1.5 pi.
        V->EscalaFuerzasAuto = 0;
        V->EscalaFuerzas = 0.01f;
        V->VerValoresFuerzas = 1;
        V->VerApoyos = 0;
    }
    Elemento* Barra(int id, Nudo* a, Nudo* b)
    {
        return E->ListaElementos.emplace_back(std::make_unique<Viga2>(id, a, b, &Perfil, &Acero)).get();
    }
    Carga* Anade(Elemento* e, int tipo, int dir, double p0, double p1 = 0)
    {
        auto c = std::make_unique<Carga>();
        c->Elemento = e;
        c->Tipo = tipo;
        c->Dir = dir;
        c->Param[0] = p0;
        c->Param[1] = p1;
        return Caso->ListaCargas.emplace_back(std::move(c)).get();
    }
    // One horizontal bar (0, 0)-(1000, 0): its length is the mean length.
    Elemento* Horizontal()
    {
        return Barra(1, N(1, 0, 0), N(2, 1000, 0));
    }
    void Dibuja()
    {
        Rec.Vacia();
        CDC dc(&Rec, 800, 600);
        V->OnDraw(&dc);
    }
    // Primitives in the force colour.
    std::vector<const Primitiva*> Rojas() const
    {
        std::vector<const Primitiva*> r;
        for (const Primitiva& p : Rec.Primitivas())
            if ((p.conPluma && p.colorPluma == V->ColorFuerzas) || (p.conBrocha && p.colorBrocha == V->ColorFuerzas))
                r.push_back(&p);
        return r;
    }
    int Lineas(P2 a, P2 b, float tol = 1e-2f) const
    {
        auto cerca = [tol](const PointF& p, P2 q) { return std::fabs(p.X - q.x) <= tol && std::fabs(p.Y - q.y) <= tol; };
        int n = 0;
        for (const Primitiva* p : Rec.DeTipo(Primitiva::Linea))
            if (p->colorPluma == V->ColorFuerzas &&
                ((cerca(p->puntos[0], a) && cerca(p->puntos[1], b)) || (cerca(p->puntos[0], b) && cerca(p->puntos[1], a))))
                ++n;
        return n;
    }
    PerfilEstruc Perfil;
    Material Acero;
    Hipotesis* Caso = nullptr;   // owned by the model
};

}  // namespace

TEST_F(VistaCargas, PointForceOnABarPointsAlongItsLoad)
{
    Anade(Horizontal(), PUN, YG, -10, 400);
    V->EscalaFuerzas = 5;
    Dibuja();
    ASSERT_FLOAT_EQ(V->LongitudMedia, 1000);
    // Down from (400, 0) to the tip (400, -50); the closed head's base is
    // TamanoFlecha cos(alpha) above the tip, the shaft ends there.
    const float t = V->TamanoFlecha, al = V->AnguloFlecha;
    EXPECT_EQ(Lineas({400, 0}, {400, -50 + t * std::cos(al)}), 1);
    EXPECT_EQ(Lineas({400, -50}, {400 - t * std::sin(al), -50 + t * std::cos(al)}), 1);
    EXPECT_EQ(Lineas({400, -50}, {400 + t * std::sin(al), -50 + t * std::cos(al)}), 1);
    const Primitiva* valor = Texto("10.0");
    ASSERT_NE(valor, nullptr);
    EXPECT_NEAR(valor->puntos[0].X, 400, 1e-3);
    EXPECT_NEAR(valor->puntos[0].Y, -51, 1e-3);
    EXPECT_EQ(valor->alineacion, StringAlignmentNear);       // right of
    EXPECT_EQ(valor->alineacionLinea, StringAlignmentNear);  // and below the point

    // Along the bar's own axis on a sloping bar: local YL is th + 90 degrees.
    Caso->ListaCargas.clear();
    E->ListaElementos.clear();
    E->ListaNudos.clear();
    Anade(Barra(1, N(1, 0, 0), N(2, 600, 800)), PUN, YL, 2, 500);
    V->VerValoresFuerzas = 0;
    V->EscalaFuerzas = 50;
    Dibuja();
    // P = (300, 400); the tip 100 further along (-0.8, 0.6).
    const float c = std::cos(al);
    EXPECT_EQ(Lineas({300, 400}, {220 + 0.8f * V->TamanoFlecha * c, 460 - 0.6f * V->TamanoFlecha * c}), 1);
    EXPECT_EQ(Rec.DeTipo(Primitiva::Texto).size(), 0u);
}

TEST_F(VistaCargas, NodalForcesAndMoment)
{
    Elemento* e = Horizontal();
    auto f = std::make_unique<FuerzaNodal>();
    f->Nudo = e->N2;
    f->Valor[DX] = -3000;   // 30 long, to the left
    f->Valor[DY] = 0;       // nothing drawn for a zero component
    f->Valor[GZ] = 5;       // the only moment: 1.5 pi, counter-clockwise
    Caso->ListaFuerzasNodales.push_back(std::move(f));
    Dibuja();
    const float t = V->TamanoFlecha, al = V->AnguloFlecha;
    EXPECT_EQ(Lineas({1000, 0}, {970 + t * std::cos(al), 0}), 1);
    EXPECT_NE(Texto("3000"), nullptr);
    EXPECT_EQ(Texto("0.00"), nullptr);
    // The moment's head at radius 3 t_node, angle 1.5 pi.
    const float r = 3 * static_cast<float>(e->N2->TamanoSimbolo);
    ASSERT_GT(r, 0);
    bool cabeza = false;
    for (const Primitiva* p : Rec.DeTipo(Primitiva::Poligono))
        if (p->colorPluma == V->ColorFuerzas && std::fabs(p->puntos[0].X - (1000 + r * std::cos(1.5f * PI))) < 1e-2f &&
            std::fabs(p->puntos[0].Y - r * std::sin(1.5f * PI)) < 1e-2f)
            cabeza = true;
    EXPECT_TRUE(cabeza);
    EXPECT_NE(Texto("5.00"), nullptr);
}

TEST_F(VistaCargas, DistributedLoadsEndArrowsTopLineAndBoxedValue)
{
    // q1 = 2, q2 = 6 upward: lengths 0.01 x q x 1000 = 20 and 60.
    Anade(Horizontal(), TRA, YG, 2, 6);
    Dibuja();
    const float t = V->TamanoFlecha, al = V->AnguloFlecha;
    EXPECT_EQ(Lineas({0, 0}, {0, 20}), 1);
    EXPECT_EQ(Lineas({1000, 0}, {1000, 60}), 1);
    EXPECT_EQ(Lineas({0, 20}, {1000, 60}), 1);
    EXPECT_EQ(Lineas({0, 0}, {1000, 0}), 1);
    // Open heads from each tip, back down at +-alpha.
    EXPECT_EQ(Lineas({1000, 60}, {1000 + t * std::sin(al), 60 - t * std::cos(al)}), 1);
    const float h1 = std::min(t, 10.0f);
    EXPECT_EQ(Lineas({0, 20}, {-h1 * std::sin(al), 20 - h1 * std::cos(al)}), 1);
    const Primitiva* valor = Texto("2.00 6.00");
    ASSERT_NE(valor, nullptr);
    EXPECT_NEAR(valor->puntos[0].X, 500, 1e-2);
    EXPECT_NEAR(valor->puntos[0].Y, 40, 1e-2);
    EXPECT_NEAR(valor->anguloTexto, std::atan2(40.0f, 1000.0f) * 180 / 3.14159265f, 1e-2);
    bool caja = false;
    for (const Primitiva* p : Rec.DeTipo(Primitiva::RectanguloRelleno))
        caja |= p->colorBrocha == V->ColorFondoTexto;
    EXPECT_TRUE(caja);

    // A uniform load downward, q = -150: both arrows 1500 long, the value 150.
    Caso->ListaCargas.clear();
    Anade(E->ListaElementos[0].get(), UNI, YG, -150);
    Dibuja();
    EXPECT_EQ(Lineas({0, -1500}, {1000, -1500}, 0.1f), 1);
    EXPECT_EQ(Lineas({1000, -1500}, {1000 - t * std::sin(al), -1500 + t * std::cos(al)}, 0.1f), 1);
    EXPECT_NE(Texto("150"), nullptr);
}

TEST_F(VistaCargas, ThermalTexts)
{
    struct Caso_ {
        double tm, tg;
        const char* texto;
    };
    Elemento* e = Horizontal();
    for (const Caso_& c : {Caso_{25, 0, "Tm 25"}, Caso_{5, 10, "Tm 5.0 Tg 10.0"}, Caso_{-20, 3, "Tm -20 Tg 3"},
                           Caso_{19.5, 0, "Tm 19.5"}}) {
        Caso->ListaCargas.clear();
        Anade(e, TER, SIN_DIRECCION, c.tm, c.tg);
        Dibuja();
        EXPECT_NE(Texto(c.texto), nullptr) << c.texto;
    }
    // Two dashed lines at +-0.3 H = +-9 from 0.1 L to 0.9 L.
    int discontinuas = 0;
    for (const Primitiva* p : Rec.DeTipo(Primitiva::Linea))
        if (p->colorPluma == V->ColorFuerzas && p->trazo == DashStyleDash &&
            std::fabs(p->puntos[0].X - 100) < 1e-2f && std::fabs(p->puntos[1].X - 900) < 1e-2f &&
            std::fabs(std::fabs(p->puntos[0].Y) - 9) < 1e-3f && p->puntos[0].Y == p->puntos[1].Y)
            ++discontinuas;
    EXPECT_EQ(discontinuas, 2);
}

TEST_F(VistaCargas, LackOfFitAndPretensionOnAVerticalBar)
{
    // Bar up the Y axis, H = 30: the frame point (u, v) is (-v, u).
    Elemento* e = Barra(1, N(1, 0, 0), N(2, 0, 1000));
    Anade(e, ERR, SIN_DIRECCION, 0);
    Anade(e, PRET, SIN_DIRECCION, 0);
    Dibuja();
    auto polilinea = [this](std::vector<P2> esperados) {
        for (const Primitiva* p : Rec.DeTipo(Primitiva::Polilinea)) {
            if (p->colorPluma != V->ColorFuerzas || p->puntos.size() != esperados.size())
                continue;
            bool igual = true;
            for (size_t i = 0; i < esperados.size(); ++i)
                igual &= std::fabs(p->puntos[i].X - esperados[i].x) < 1e-2f &&
                         std::fabs(p->puntos[i].Y - esperados[i].y) < 1e-2f;
            if (igual)
                return true;
        }
        return false;
    };
    // Lack of fit about t0 = 300.
    EXPECT_TRUE(polilinea({{0, 330}, {-9, 315}, {9, 285}, {0, 270}, {0, 330}}));
    // Pretension about u0 = 700: heads at 745 and 655, shafts between.
    EXPECT_TRUE(polilinea({{0, 745}, {-9, 730}, {9, 730}, {0, 745}}));
    EXPECT_TRUE(polilinea({{-4.5f, 730}, {-4.5f, 715}, {4.5f, 715}, {4.5f, 730}}));
    EXPECT_TRUE(polilinea({{0, 655}, {-9, 670}, {9, 670}, {0, 655}}));
    EXPECT_TRUE(polilinea({{-4.5f, 670}, {-4.5f, 685}, {4.5f, 685}, {4.5f, 670}}));
    // Labels above the bar's side at v = 0.5 H, turned along the bar.
    const Primitiva* error = Texto("Error");
    const Primitiva* pret = Texto("Pret");
    ASSERT_NE(error, nullptr);
    ASSERT_NE(pret, nullptr);
    EXPECT_NEAR(error->puntos[0].X, -15, 1e-2);
    EXPECT_NEAR(error->puntos[0].Y, 300, 1e-2);
    EXPECT_NEAR(pret->puntos[0].Y, 700, 1e-2);
    EXPECT_NEAR(error->anguloTexto, 90, 1e-2);
}

TEST_F(VistaCargas, NegativeConcentratedMomentTurnsClockwise)
{
    // M = -5 at D = 400, the only moment: span -1.5 pi, radius 2 H = 60, head there.
    Anade(Horizontal(), MOM, SIN_DIRECCION, -5, 400);
    Dibuja();
    const Primitiva* cabeza = nullptr;
    for (const Primitiva* p : Rec.DeTipo(Primitiva::Poligono))
        if (p->colorPluma == V->ColorFuerzas)
            cabeza = p;
    ASSERT_NE(cabeza, nullptr);
    const float a = -1.5f * PI;
    EXPECT_NEAR(cabeza->puntos[0].X, 400 + 60 * std::cos(a), 1e-2);
    EXPECT_NEAR(cabeza->puntos[0].Y, 60 * std::sin(a), 1e-2);
    // The arc runs clockwise from the head, from -1.5 pi up to 0.
    bool arco = false;
    for (const Primitiva* p : Rec.DeTipo(Primitiva::Polilinea))
        if (p->colorPluma == V->ColorFuerzas && std::fabs(p->puntos.front().Y - 60 * std::sin(a)) < 1e-2f &&
            std::fabs(p->puntos.back().X - 460) < 1e-2f && std::fabs(p->puntos.back().Y) < 1e-2f)
            arco = true;
    EXPECT_TRUE(arco);
    EXPECT_NE(Texto("5.00"), nullptr);
}

TEST_F(VistaCargas, SelfWeightDownwardOnlyWhenShown)
{
    // Weight 1 a unit length: -10 long with the scale 0.01 and mean length 1000.
    Horizontal();
    Caso->AnadirPesoPropio = -2;
    Dibuja();
    EXPECT_EQ(Lineas({0, 0}, {0, -10}), 1);
    EXPECT_EQ(Lineas({1000, 0}, {1000, -10}), 1);
    EXPECT_EQ(Lineas({0, -10}, {1000, -10}), 1);
    EXPECT_NE(Texto("1.00"), nullptr);
    V->VerPesoPropio = 0;
    Dibuja();
    EXPECT_TRUE(Rojas().empty());
    // Along +X for 1.
    V->VerPesoPropio = 1;
    Caso->AnadirPesoPropio = 1;
    Dibuja();
    EXPECT_EQ(Lineas({0, 0}, {10, 0}), 1);
}

TEST_F(VistaCargas, NothingWithoutActiveCaseOnSpringsOrWithLayersOff)
{
    Elemento* e = Horizontal();
    Anade(e, UNI, YG, 5);
    auto resorte = std::make_unique<ResorteGZ>();
    Anade(resorte.get(), PUN, YG, 5, 0);   // no second node: skipped
    Caso->AnadirPesoPropio = -2;
    Dibuja();
    EXPECT_FALSE(Rojas().empty());
    V->VerCargasBarras = 0;
    Dibuja();
    EXPECT_TRUE(Rojas().empty());
    V->VerCargasBarras = 1;
    Doc->HipotesisActiva = nullptr;
    Dibuja();
    EXPECT_TRUE(Rojas().empty());
    Caso->ListaCargas.clear();
}

TEST_F(VistaCargas, PortalExampleWithItsLoads)
{
    const char* ejemplos = std::getenv("FRAZOL_EXAMPLES");
    const std::string carpeta = ejemplos ? std::string(ejemplos) : std::string(FRAZOL_SOURCE_DIR) + "/examples";
    ASSERT_TRUE(Doc->OnOpenDocument(carpeta + "/portico.xml"));
    ASSERT_EQ(E->ListaHipotesis.size(), 2u);
    Hipotesis* carga = E->ListaHipotesis[0].get();
    Doc->HipotesisActiva = carga;
    V->VerApoyos = 1;
    // The automatic scale, as the program draws it: the largest load is the
    // beam's 1500 kg/m over its 8 m, 12000 kg, drawn 0.8 of the longest bar:
    // 0.8 x 8 / 12000 = 1/1875 m/kg. The mean length is (5 + 8 + 5) / 3 = 6 m,
    // so the 1500 kg/m stand 1500 x 6 / 1875 = 4.8 m deep under the beam: the
    // tall rectangle between the columns is that load, end arrows at 0.2 m.
    V->EscalaFuerzasAuto = 1;
    Dibuja();
    EXPECT_FLOAT_EQ(V->LongitudMedia, 6);
    EXPECT_NEAR(V->EscalaFuerzas, 1.0f / 1875, 1e-9);
    EXPECT_EQ(Lineas({0, 0.2f}, {8, 0.2f}, 1e-3f), 1);
    EXPECT_EQ(Lineas({0, 5}, {0, 0.2f}, 1e-3f), 1);
    EXPECT_NE(Texto("1500"), nullptr);
    // Self weight of steel, 7850 kg/m3: IPE 300 (53.81 cm2) 42.2 kg/m, HEB 200
    // (78.08 cm2) 61.3 kg/m, one decimal between 10 and 100.
    EXPECT_NE(Texto("42.2"), nullptr);
    EXPECT_NE(Texto("61.3"), nullptr);
    const std::string ruta = CarpetaTrabajo.toStdString() + "/cargas_portico.png";
    ASSERT_TRUE(GuardaPng(ruta, 900, 700, [this](CDC& dc) { V->OnDraw(&dc); }));
    std::cout << "Captura de la vista: " << ruta << std::endl;
    // The wind case at a fixed scale: 800 at node 2 (0, 5), to the right, 6.4 long.
    Doc->HipotesisActiva = E->ListaHipotesis[1].get();
    V->EscalaFuerzasAuto = 0;
    V->EscalaFuerzas = 0.8f * 8 / 800;
    Dibuja();
    const float t = V->TamanoFlecha, al = V->AnguloFlecha;
    EXPECT_EQ(Lineas({0, 5}, {6.4f - t * std::cos(al), 5}, 1e-3f), 1);
    const std::string viento = CarpetaTrabajo.toStdString() + "/cargas_portico_viento.png";
    ASSERT_TRUE(GuardaPng(viento, 900, 700, [this](CDC& dc) { V->OnDraw(&dc); }));
}
