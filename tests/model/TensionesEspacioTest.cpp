// Stresses of space-frame sections and elements against hand values:
// sigma = N/A ± My·z/Iy ± Mz·y/Iz, Jourawski's shear V·S/(I·t), the torsion of
// open walls T·t/J, Bredt's T/(2·Am·t) for a closed wall; the space texts of
// nodes, forces and internal-force names, and the nearest node in 3D.
#include "FormasEspacio.h"

#include "elements/Barra3.h"
#include "elements/Carga.h"
#include "elements/Esfuerzo.h"
#include "elements/Viga3.h"
#include "entities/Codigos.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "model/Estructura.h"
#include "platform/core/Mensajes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Fuerzas {
    double N = 0, Vy = 0, Vz = 0, Mx = 0, My = 0, Mz = 0;
};

struct Tensiones {
    std::vector<double> s, ty, tz;
    int n = 0;
};

Tensiones Calcula(const PerfilEstruc& p, const Fuerzas& f, double chi = 1.0)
{
    Tensiones t;
    t.n = p.CalculaTensiones(t.s, t.ty, t.tz, f.N, f.Vy, f.Vz, f.Mx, f.My, f.Mz, chi);
    return t;
}

void Compara(const std::vector<double>& obtenido, const std::vector<double>& esperado, const char* que)
{
    ASSERT_EQ(obtenido.size(), esperado.size()) << que;
    for (std::size_t k = 0; k < esperado.size(); ++k)
        EXPECT_NEAR(obtenido[k], esperado[k], 1e-9 * (1 + std::fabs(esperado[k]))) << que << " point " << k;
}

PerfilEstruc Seccion(int tipo, double A, double Iy, double Iz, double h, double b, double tw, double tf)
{
    PerfilEstruc p("P", A, 0.0, Iy, Iz, 0.0, 0.0);
    p.TipoSeccion = tipo;
    p.h = h;
    p.b = b;
    p.tw = tw;
    p.tf = tf;
    return p;
}

}   // namespace

// I section h 20, b 10, tw 1, tf 2 with A 56, Iy 400, Iz 4000. N 112 gives
// 2; Mz 800 gives f = 800·10/4000 = 2 at the flanges; My 80 gives e =
// 80·5/400 = 1 at the flange tips. Shear magnitudes: at the web's middle S =
// 10·2·9 + 1·8·4 = 212, 100·212/4000 = 5.3; at the web's top 100·180/4000 =
// 4.5; in the flange at the web 100·90/(4000·2) = 1.125 plus Vz's 64·10²/
// (8·400) = 2. Torsion J = (2·10·2³ + 20·1³)/3 = 60: 30·1/60 = 0.5 in the web,
// 30·2/60 = 1 in the flange.
TEST(TensionesEspacio, SeccionDobleT)
{
    const PerfilEstruc p = Seccion(PerfilEstruc::SeccionDobleT, 56, 400, 4000, 20, 10, 1, 2);
    const Tensiones t = Calcula(p, {112, -100, 64, -30, 80, 800});
    ASSERT_EQ(t.n, 7);
    Compara(t.s, {2, 0, 4, 1, 5, -1, 3}, "sigma");
    Compara(t.ty, {5.8, 4.5, 4.5, 0, 0, 0, 0}, "tauY");
    Compara(t.tz, {0, 4.125, 4.125, 0, 0, 0, 0}, "tauZ");
}

// Channel h 10, b 6, tw = tf = 1, the back of the web 1.5 from the centroid;
// Iy 90: My 60 gives 1.5·60/90 = 1 at the back and 4.5·60/90 = 3 at the tips.
// J = (2·6 + 10)/3 = 22/3: Mx 10 gives 10·1/J = 15/11 in web and flange.
TEST(TensionesEspacio, SeccionU)
{
    PerfilEstruc p = Seccion(PerfilEstruc::SeccionU, 20, 90, 400, 10, 6, 1, 1);
    p.p = 1.5;
    const Tensiones t = Calcula(p, {20, 0, 0, 10, 60, 0});
    ASSERT_EQ(t.n, 7);
    Compara(t.s, {0, 0, 0, 4, 4, 1, 1}, "sigma");
    Compara(t.ty, {15.0 / 11, 0, 0, 0, 0, 0, 0}, "tauY");
    Compara(t.tz, {0, 0, 0, 0, 0, 15.0 / 11, 15.0 / 11}, "tauZ");
}

// Box h 20, b 10, wall 1: the mid-line encloses Am = 9·19 = 171, so T = 342
// gives Bredt's 342/(2·171·1) = 1 (the material area 56 would give 3.05).
// Vy 120, Iz 3000: at the corner the flange's S = 10·1·9.5 = 95 over both
// webs, 120·95/(3000·2) = 1.9; at mid-depth S = 95 + 2·(1·9·4.5) = 176,
// 120·176/6000 = 3.52.
TEST(TensionesEspacio, TuboRectangularTorsionDeBredtYCortante)
{
    const PerfilEstruc p = Seccion(PerfilEstruc::SeccionTuboRect, 56, 1000, 3000, 20, 10, 1, 1);
    const Tensiones t = Calcula(p, {0, 120, 0, 342, 0, 0});
    ASSERT_EQ(t.n, 8);
    Compara(t.s, {0, 0, 0, 0, 0, 0, 0, 0}, "sigma");
    Compara(t.ty, {4.52, 2.9, 2.9, 0, 0, 2.52, 0.9, 0.9}, "tauY");
    Compara(t.tz, {0, 2.9, -2.9, 1, -1, 0, -0.9, 0.9}, "tauZ");

    // Vz 100, Iy 1000: at mid-width S = 20·1·4.5 + 2·(1·4·2) = 106 over both
    // flanges, 100·106/2000 = 5.3; at the corner the web's 90, 4.5. N 56,
    // My 100, Mz 300: 1, e = 0.5, f = 1.
    const Tensiones v = Calcula(p, {56, 0, 100, 0, 100, 300});
    Compara(v.s, {1.5, 0.5, 2.5, 0, 2, 0.5, -0.5, 1.5}, "sigma");
    EXPECT_NEAR(v.tz[3], 5.3, 1e-12);
    EXPECT_NEAR(v.tz[4], 5.3, 1e-12);
    EXPECT_NEAR(v.tz[1], 4.5, 1e-12);
    EXPECT_NEAR(v.ty[0], 0.0, 1e-12);
}

// Flanges 2 thick, webs 1: Am = 9·18 = 162, T = 324 is a flow of 1: 1 in the
// webs (tauY), 0.5 in the flanges (tauZ).
TEST(TensionesEspacio, TuboRectangularConAlasMasGruesas)
{
    const PerfilEstruc p = Seccion(PerfilEstruc::SeccionTuboRect, 76, 1000, 3000, 20, 10, 1, 2);
    const Tensiones t = Calcula(p, {0, 0, 0, 324, 0, 0});
    EXPECT_NEAR(t.ty[0], 1.0, 1e-12);
    EXPECT_NEAR(t.tz[3], 0.5, 1e-12);
    EXPECT_NEAR(t.tz[4], -0.5, 1e-12);
}

// Tube of diameter 10, wall 0.5: twice the mean shear 2V/(pi·dm·t), shared
// between both directions; the resultant moment 5 at the outer fibre,
// 5·5/100; the torsion T·r/Ix.
TEST(TensionesEspacio, TuboCircular)
{
    PerfilEstruc p = Seccion(PerfilEstruc::SeccionTuboCircular, 15, 100, 100, 10, 10, 0.5, 0);
    p.Ix = 200;
    const Tensiones t = Calcula(p, {0, 3, 4, 0, 3, 4});
    ASSERT_EQ(t.n, 3);
    const double tau = 2.0 * 5.0 / (3.1416 * 9.5 * 0.5) / 1.4142135623730951;
    Compara(t.s, {0, -0.25, 0.25}, "sigma");
    Compara(t.ty, {tau, tau, tau}, "tauY");
    Compara(t.tz, {tau, tau, tau}, "tauZ");
    const Tensiones m = Calcula(p, {0, 0, 0, 20, 0, 0});
    EXPECT_NEAR(m.ty[0], 5.0 * 20 / 200 / std::sqrt(2.0), 1e-12);
}

// Solid rectangle h 6, b 2: A 12, Iy 4, Iz 36. N -24 with chi 0.5 gives
// twice -24/12; f = 36·3/36 = 3, e = 8·1/4 = 2; 1.5·V/A at the centroid
// (point 0), where torsion gives no shear: Mx 36 adds nothing anywhere.
TEST(TensionesEspacio, RectanguloMacizo)
{
    const PerfilEstruc p = Seccion(PerfilEstruc::SeccionRectangular, 12, 4, 36, 6, 2, 0, 0);
    const Tensiones t = Calcula(p, {-24, 8, -16, 36, 8, 36}, 0.5);
    ASSERT_EQ(t.n, 5);
    Compara(t.s, {-4, -5, 1, -9, -3}, "sigma");
    Compara(t.ty, {1, 0, 0, 0, 0}, "tauY");
    Compara(t.tz, {-2, 0, 0, 0, 0}, "tauZ");

    // In tension chi does not divide; torsion alone leaves every point
    // without shear, whatever way the section lies.
    const Tensiones u = Calcula(p, {24, -8, 0, 36, 0, 0}, 0.01);
    EXPECT_NEAR(u.s[0], 2.0, 1e-12);
    EXPECT_NEAR(u.ty[0], -1.0, 1e-12);
    EXPECT_NEAR(u.tz[0], 0.0, 1e-12);
    const PerfilEstruc plano = Seccion(PerfilEstruc::SeccionRectangular, 12, 36, 4, 2, 6, 0, 0);
    const Tensiones w = Calcula(plano, {0, 0, 0, 36, 0, 0});
    Compara(w.ty, {0, 0, 0, 0, 0}, "tauY");
    Compara(w.tz, {0, 0, 0, 0, 0}, "tauZ");
}

// The user's points: sigma by their coordinates, the shear only where the
// point has a static moment, and no torsion.
TEST(TensionesEspacio, PuntosPropios)
{
    PerfilEstruc p("Propio", 10, 1, 50, 100, 0, 0);
    auto punto = [&](double y, double z, double anchoY, double anchoZ, double estatY, double estatZ) {
        auto pt = std::make_unique<PuntoTensiones>();
        pt->Y = y;
        pt->Z = z;
        pt->AnchoY = anchoY;
        pt->AnchoZ = anchoZ;
        pt->EstatY = estatY;
        pt->EstatZ = estatZ;
        p.ListaPuntos.push_back(std::move(pt));
    };
    punto(2, -1, 0, 0, 0, 0);
    punto(0, 0, 4, 2, 10, 30);
    const Tensiones t = Calcula(p, {10, 20, 20, 99, 25, 50});
    ASSERT_EQ(t.n, 2);
    // 1 − 50·2/100 + 25·1/50; 20·30/(100·2) and 20·10/(50·4).
    Compara(t.s, {0.5, 1}, "sigma");
    Compara(t.ty, {0, 3}, "tauY");
    Compara(t.tz, {0, 1}, "tauZ");

    p.TipoSeccion = 7;
    EXPECT_EQ(Calcula(p, {10}).n, 0);
}

// A property a point's formulas divide by is zero: that point has no value
// (NaN), the others keep theirs, and the profile says so once.
TEST(TensionesEspacio, PropiedadNulaDejaElPuntoSinValorYAvisaUnaVez)
{
    MessageRecorder mensajes;
    const PerfilEstruc p = Seccion(PerfilEstruc::SeccionDobleT, 56, 0, 4000, 20, 10, 1, 2);
    for (int vez = 0; vez < 2; ++vez) {
        const Tensiones t = Calcula(p, {112, -100, 0, 0, 0, 800});
        EXPECT_NEAR(t.s[0], 2.0, 1e-12);
        EXPECT_NEAR(t.ty[0], 5.3, 1e-12);
        for (int k = 1; k < 7; ++k)
            EXPECT_TRUE(std::isnan(t.s[k]) && std::isnan(t.ty[k]) && std::isnan(t.tz[k])) << k;
    }
    ASSERT_EQ(mensajes.Mensajes.size(), 1u);
    EXPECT_EQ(mensajes.Mensajes[0].Texto,
              "El perfil P tiene Iy igual a cero: las tensiones de los puntos que lo necesitan no se calculan.");

    // chi 0 divides only a compression; a box wall that fills the section
    // leaves no enclosed area.
    const PerfilEstruc r = Seccion(PerfilEstruc::SeccionRectangular, 12, 4, 36, 6, 2, 0, 0);
    EXPECT_NEAR(Calcula(r, {12}, 0.0).s[0], 1.0, 1e-12);
    for (double s : Calcula(r, {-12}, 0.0).s)
        EXPECT_TRUE(std::isnan(s));
    const PerfilEstruc macizo = Seccion(PerfilEstruc::SeccionTuboRect, 200, 1000, 3000, 20, 10, 10, 10);
    for (double s : Calcula(macizo, {1}).s)
        EXPECT_TRUE(std::isnan(s));
    EXPECT_EQ(mensajes.Mensajes.size(), 3u);
}

namespace {

// A space beam 1-2 along X, 4 long, with a solid rectangle (A 12, Iy 4,
// Iz 36, h 6, b 2) and its force diagram set by hand.
struct VigaEspacio : ::testing::Test {
    FormasEspacioInstaladas Formas;
    Nudo a{1, 0, 0, 0}, b{2, 4, 0, 0};
    PerfilEstruc Perfil = Seccion(PerfilEstruc::SeccionRectangular, 12, 4, 36, 6, 2, 0, 0);
    Material Acero;
    Viga3 Viga{1, &a, &b, &Perfil, &Acero};
    Esfuerzo Esf{&Viga, 0.0};

    void Pon(int componente, double valor)
    {
        for (int i = 0; i < Esf.NumPuntos; ++i)
            Esf.Valor[componente - 1][i] = valor;
    }
};

}   // namespace

TEST_F(VigaEspacio, TensionesEnUnPunto)
{
    Pon(CompAxil, 12);
    Pon(CompCortanteY, 8);
    Pon(CompTorsor, 36);
    double s = 7, ty = 7, tz = 7;
    ASSERT_TRUE(Viga.CalculaTensionesPunto(&Esf, 0, 0, &s, &ty, &tz, 1.0));
    EXPECT_NEAR(s, 1.0, 1e-12);
    EXPECT_NEAR(ty, 1.0, 1e-12);   // 1.5·8/12 at the centroid; the torsion adds nothing there
    EXPECT_NEAR(tz, 0.0, 1e-12);
    // No point 5 in a rectangle: the outputs stay as they were.
    s = ty = tz = 7;
    EXPECT_FALSE(Viga.CalculaTensionesPunto(&Esf, 0, 5, &s, &ty, &tz, 1.0));
    EXPECT_EQ(s, 7);
    EXPECT_EQ(tz, 7);
    // A point whose data are missing is no point either.
    Perfil.Iy = 0;
    MessageRecorder mensajes;
    EXPECT_FALSE(Viga.CalculaTensionesPunto(&Esf, 0, 1, &s, &ty, &tz, 1.0));
    EXPECT_EQ(s, 7);
    EXPECT_TRUE(Viga.CalculaTensionesPunto(&Esf, 0, 0, &s, &ty, &tz, 1.0));
}

TEST_F(VigaEspacio, TensionMaximaDeVonMises)
{
    // Equal stresses everywhere: the last point of the last section wins.
    Pon(CompAxil, 12);
    double x, s, ty, tz;
    int i = -5, k;
    Viga.CalculaTensionMaxima(&Esf, &x, &i, &s, &ty, &tz, &k, 1.0);
    EXPECT_EQ(i, Esf.NumPuntos - 1);
    EXPECT_EQ(k, 4);
    EXPECT_NEAR(x, 4.0, 1e-12);
    EXPECT_NEAR(s, 1.0, 1e-12);

    // The shear at the middle: Von Mises sqrt(1 + 3·(1.5·8/12)² + 3·2²) at
    // point 0 beats the corners' 1.
    Pon(CompCortanteY, 8);
    Pon(CompCortanteZ, 16);
    Viga.CalculaTensionMaxima(&Esf, &x, &i, &s, &ty, &tz, &k, 1.0);
    EXPECT_EQ(k, 0);
    EXPECT_NEAR(ty, 1.0, 1e-12);
    EXPECT_NEAR(tz, 2.0, 1e-12);

    // No stress point at all.
    Perfil.TipoSeccion = 9;
    i = -5;
    Viga.CalculaTensionMaxima(&Esf, &x, &i, &s, &ty, &tz, &k, 1.0);
    EXPECT_EQ(k, -1);
    EXPECT_EQ(i, -5);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(ty, 0.0);
    EXPECT_EQ(tz, 0.0);
}

TEST(TextosEspacio, NudoFuerzaYNombres)
{
    EXPECT_EQ(Nudo(12, 1.5, -2, 300).GetTexto(), "12 - X= 1.50 Y=-2.00 Z=300.00");

    Nudo n7(7, 0, 0, 0);
    FuerzaNodal f;
    f.Nudo = &n7;
    f.Valor[GZ] = 2.5;
    f.Orden[GZ] = 1;
    EXPECT_EQ(f.GetDescripcion(1), "Fuerza Nudo: 7  Mz:   2.500 GiroZ: 1");

    const char* const plano[] = {"?", "Axial", "Cortante", "Cortante Z", "Torsor X", "Flector Y", "M. flector", "?"};
    const char* const espacio[] = {"?", "Axial", "Cortante Y", "Cortante Z", "Torsor X", "Flector Y", "Flector Z",
                                   "?"};
    for (int c = 0; c <= 7; ++c)
        EXPECT_EQ(GetNombreEsfuerzo(c), plano[c]) << c;
    FormasEspacioInstaladas formas;
    for (int c = 0; c <= 7; ++c)
        EXPECT_EQ(GetNombreEsfuerzo(c), espacio[c]) << c;
}

TEST(TextosEspacio, ElementosNuevos)
{
    Nudo a(1, 0, 0, 0), b(2, 1, 0, 0);
    PerfilEstruc p;
    Material m;
    const Viga3 viga(3, &a, &b, &p, &m);
    const Barra3 barra(4, &a, &b, &p, &m);
    EXPECT_EQ(viga.GetTipo(), "VI3EE");
    EXPECT_EQ(barra.GetTipo(), "BA3");
    EXPECT_EQ(viga.BetaXY, 0.5);
    EXPECT_EQ(viga.BetaXZ, 0.5);
    EXPECT_EQ(barra.BetaXY, 1.0);
    EXPECT_EQ(barra.BetaXZ, 1.0);
    EXPECT_EQ(barra.ID, 4);
    EXPECT_EQ(barra.Perfil, &p);
}

// The 3D search measures in X, Y and Z: a node straight behind the point in Z
// is not near it, though the plane search finds it.
TEST(TextosEspacio, NudoCercanoEnTresDimensiones)
{
    Estructura E;
    E.ListaNudos.push_back(std::make_unique<Nudo>(1, 0, 0, 10));
    E.ListaNudos.push_back(std::make_unique<Nudo>(2, 3, 4, 0));
    EXPECT_EQ(E.BuscaNudoCercano(0.0, 0.0, 0.5), E.ListaNudos[0].get());
    EXPECT_EQ(E.BuscaNudoCercano(0.5, 0.0, 0.0, 0.0), nullptr);
    EXPECT_EQ(E.BuscaNudoCercano(10.5, 0.0, 0.0, 0.0), E.ListaNudos[0].get());
    // Node 2 at exactly 5 from the origin: strictly less is asked.
    EXPECT_EQ(E.BuscaNudoCercano(5.0, 0.0, 0.0, 0.0), nullptr);
    EXPECT_EQ(E.BuscaNudoCercano(5.0 + 1e-9, 0.0, 0.0, 0.0), E.ListaNudos[1].get());
}
