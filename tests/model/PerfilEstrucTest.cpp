// Profiles: stresses at the check points of every shape (Navier and
// Jourawski, worked by hand), texts, drawing depth, copies and families.
#include "model/FamiliaPerfilEstruc.h"
#include "entities/PerfilEstruc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Tensiones {
    std::vector<double> sigma, tau;
    int n = 0;
};

Tensiones Calcula(const PerfilEstruc& p, int orientacion, double N, double V, double M, double chi = 1.0)
{
    Tensiones t;
    t.n = p.CalculaTensiones(orientacion, t.sigma, t.tau, N, V, M, chi);
    return t;
}

void Espera(const Tensiones& t, std::vector<double> sigma, std::vector<double> tau)
{
    ASSERT_EQ(t.n, static_cast<int>(sigma.size()));
    ASSERT_EQ(t.sigma.size(), sigma.size());
    for (size_t i = 0; i < sigma.size(); ++i) {
        EXPECT_NEAR(t.sigma[i], sigma[i], 1e-9) << "sigma " << i;
        EXPECT_NEAR(t.tau[i], tau[i], 1e-9) << "tau " << i;
    }
}

PerfilEstruc Perfil(int tipo, double A, double Iy, double Iz, double h, double b, double tw, double tf,
                    double p = 0.0)
{
    PerfilEstruc perfil;
    perfil.TipoSeccion = tipo;
    perfil.Area = A;
    perfil.Iy = Iy;
    perfil.Iz = Iz;
    perfil.h = h;
    perfil.b = b;
    perfil.tw = tw;
    perfil.tf = tf;
    perfil.p = p;
    return perfil;
}

void AnadePunto(PerfilEstruc& perfil, double Y, double anchoZ, double estatZ)
{
    auto punto = std::make_unique<PuntoTensiones>();
    punto->Y = Y;
    punto->AnchoZ = anchoZ;
    punto->EstatZ = estatZ;
    perfil.ListaPuntos.push_back(std::move(punto));
}

}  // namespace

// I-section h 20, b 10, tw 1, tf 2, A 50, Iz 1000, Iy 200; N 100, V 60, M 500.
// sigmaN = 2; extreme fibres 2 ∓ 500·10/1000. Sf = 10·2·18/2 = 180;
// centroid tau = 60·(180 + 1·16²/8)/(1000·1) = 12.72; web at the flange
// 60·180/1000 = 10.8 against flange at the web 60·90/(1000·2) = 2.7.
TEST(PerfilEstrucTensiones, SeccionDobleT)
{
    const PerfilEstruc p = Perfil(PerfilEstruc::SeccionDobleT, 50, 200, 1000, 20, 10, 1, 2);
    Espera(Calcula(p, 0, 100, 60, 500), {2, -3, 7}, {12.72, 10.8, 10.8});
    // The centroid keeps the sign of V; the other values are magnitudes.
    Espera(Calcula(p, 0, 100, -60, 500), {2, -3, 7}, {-12.72, 10.8, 10.8});
    // About Y: 2 ∓ 500·10/(2·200); flange tau 60·10²/(8·200) = 3.75.
    Espera(Calcula(p, 1, 100, -60, 500), {2, 2, -10.5, 14.5}, {0, 3.75, 0, 0});
}

// Channel h 20, b 8, tw 1, tf 1.5, p 2, A 30, Iz 800, Iy 60; N 60, V 40, M 400.
TEST(PerfilEstrucTensiones, SeccionU)
{
    const PerfilEstruc p = Perfil(PerfilEstruc::SeccionU, 30, 60, 800, 20, 8, 1, 1.5, 2);
    // tau0 = 40·(8·1.5·18.5/2 + 17²/8)/800 = 40·147.125/800;
    // S = 40·1.5·7·18.5/2 = 3885: 3885/800 against 3885/1200.
    Espera(Calcula(p, 0, 60, 40, 400), {2, -3, 7}, {7.35625, 4.85625, 4.85625});
    // About Y: back of the web 2 − 2·400/60, tips 2 + 6·400/60.
    // tau1 = max(40·2·8·1.5/60, 40·(3.5 + 1 − 2)·1.5·7/(60·1.5)) = max(16, 11.667);
    // tau2 = V·(b − p)²/(2·Iy) = −40·36/120 keeps the sign of V.
    Espera(Calcula(p, 1, 60, -40, 400), {2 - 800.0 / 60, 2 - 800.0 / 60, 2, 42}, {0, 16, -12, 0});
}

// Rectangular hollow h 20, b 10, t 1, A 56, Iz 1500, Iy 500; N 112, V −30, M 300.
TEST(PerfilEstrucTensiones, SeccionTuboRectangular)
{
    const PerfilEstruc p = Perfil(PerfilEstruc::SeccionTuboRect, 56, 500, 1500, 20, 10, 1, 1);
    // Sf = 10·1·19/2 = 95; tau0 = 30·(2·18²/8 + 95)/(2·1500) = 1.76; tau1 = 30·95/3000.
    Espera(Calcula(p, 0, 112, -30, 300), {2, 0, 4}, {1.76, 0.95, 0.95});
    // Sf = 20·1·9/2 = 90; tau0 = 30·(2·8²/8 + 90)/(2·500) = 3.18; tau1 = 30·90/1000.
    Espera(Calcula(p, 1, 112, -30, 300), {2, -1, 5}, {3.18, 2.7, 2.7});
}

// Circular hollow D 10, t 1, A 28, Iz 300; tau0 = |V|/(3.1416·4.5·1).
TEST(PerfilEstrucTensiones, SeccionTuboCircular)
{
    const PerfilEstruc p = Perfil(PerfilEstruc::SeccionTuboCircular, 28, 300, 300, 10, 10, 1, 0);
    const double tau0 = 20.0 / (3.1416 * 4.5);
    Espera(Calcula(p, 0, 56, -20, 150), {2, -0.5, 4.5}, {tau0, 0, 0});
    // Any orientation gives the same: the tube has no weak axis.
    Espera(Calcula(p, 5, 56, -20, 150), {2, -0.5, 4.5}, {tau0, 0, 0});
}

// Solid rectangle 20 × 10: A 200, Iz 20000/3, Iy 5000/3; N 400, V −100, M 2000.
TEST(PerfilEstrucTensiones, SeccionRectangular)
{
    const PerfilEstruc p = Perfil(PerfilEstruc::SeccionRectangular, 200, 5000.0 / 3, 20000.0 / 3, 20, 10, 0, 0);
    Espera(Calcula(p, 0, 400, -100, 2000), {2, -1, 5}, {-0.75, 0, 0});
    Espera(Calcula(p, 1, 400, -100, 2000), {2, -4, 8}, {-0.75, 0, 0});
}

// User points: sigma = sigmaN − M·Y/Iz, tau = V·EstatZ/(Iz·AnchoZ), none where EstatZ is 0.
TEST(PerfilEstrucTensiones, SeccionPuntosDelUsuario)
{
    PerfilEstruc p("Especial", 50, 0, 0, 1000, 0, 0);
    Espera(Calcula(p, 0, 100, 60, 500), {}, {});
    AnadePunto(p, 10, 1, 0);
    AnadePunto(p, 0, 2, 100);
    AnadePunto(p, -10, 1, 0);
    Espera(Calcula(p, 1, 100, -60, 500), {-3, 2, 7}, {0, -3, 0});
}

// A file may carry any number of points: the arrays follow the profile.
TEST(PerfilEstrucTensiones, TantasEntradasComoPuntos)
{
    PerfilEstruc p("Muchos", 10, 0, 0, 100, 0, 0);
    for (int i = 0; i < 250; ++i)
        AnadePunto(p, i, 1, 0);
    EXPECT_EQ(p.GetMaxPuntosTensiones(), 250);
    std::vector<double> sigma(250), tau(250);
    int n = -1;
    p.CalculaTensiones(0, sigma.data(), tau.data(), &n, 0, 0, 100, 1);
    ASSERT_EQ(n, 250);
    EXPECT_DOUBLE_EQ(sigma[249], -249.0);
    EXPECT_EQ(Perfil(PerfilEstruc::SeccionU, 1, 1, 1, 1, 1, 1, 1).GetMaxPuntosTensiones(), 4);
}

TEST(PerfilEstrucTensiones, CompresionReducidaPorPandeo)
{
    const PerfilEstruc p = Perfil(PerfilEstruc::SeccionRectangular, 200, 1, 1, 20, 10, 0, 0);
    EXPECT_DOUBLE_EQ(Calcula(p, 0, -400, 0, 0, 0.5).sigma[0], -4.0);  // N/(0.5·A)
    EXPECT_DOUBLE_EQ(Calcula(p, 0, 400, 0, 0, 0.5).sigma[0], 2.0);    // tension: chi ignored
}

TEST(PerfilEstrucTensiones, FormaUOrientacionDesconocidaNoDaPuntos)
{
    for (int tipo : {1, 2, 3, 5})
        EXPECT_EQ(Calcula(Perfil(tipo, 1, 1, 1, 1, 1, 0.1, 0.1), 2, 1, 1, 1).n, 0) << tipo;
    EXPECT_EQ(Calcula(Perfil(6, 1, 1, 1, 1, 1, 0.1, 0.1), 0, 1, 1, 1).n, 0);
    EXPECT_EQ(Calcula(Perfil(-1, 1, 1, 1, 1, 1, 0.1, 0.1), 0, 1, 1, 1).n, 0);
}

TEST(PerfilEstruc, Texto)
{
    PerfilEstruc p("Chapa", 0.5, 99.9, 100, -2, 0, 0);
    EXPECT_EQ(p.GetTexto(false), "Chapa - A: 5.000e-01  Ix: 99.9  Iy: 100  Iz: -2.000e+00");
    EXPECT_EQ(p.GetTexto(true), "Chapa - A: 5.000e-01  Iz: -2.000e+00");
    PerfilEstruc q("IPE", 28.48, 6.98, 142.4, 1943, 14, 17);
    EXPECT_EQ(q.GetTexto(true), "IPE - A: 28.5  Iz: 1943");
}

TEST(PerfilEstruc, CantoParaDibujar)
{
    PerfilEstruc p("Sin medidas", 12, 0, 9, 100, 0, 0);
    EXPECT_DOUBLE_EQ(p.GetCanto(0), 10.0);  // sqrt(12·100/12)
    EXPECT_DOUBLE_EQ(p.GetCanto(1), 3.0);   // sqrt(12·9/12)
    p.h = 20;
    p.b = 8;
    EXPECT_DOUBLE_EQ(p.GetCanto(0), 20.0);
    EXPECT_DOUBLE_EQ(p.GetCanto(1), 8.0);
    PerfilEstruc vacio("Vacio", 0, 0, 5, 5, 0, 0);
    EXPECT_EQ(vacio.GetCanto(0), 0.0);
    EXPECT_EQ(vacio.GetCanto(1), 0.0);
}

TEST(PerfilEstruc, ConstructoresYCopia)
{
    PerfilEstruc nuevo;
    EXPECT_EQ(nuevo.TipoSeccion, 0);
    EXPECT_EQ(nuevo.TipoSeccionPandeoCT, 6);
    EXPECT_TRUE(nuevo.ListaPuntos.empty());

    PerfilEstruc usuario("Mi perfil", 10, 1, 2, 3, 4, 5);
    EXPECT_EQ(usuario.Codigo, "Mi perfil");
    usuario.SetCodigo("MP1");
    EXPECT_EQ(usuario.Codigo, "MP1");
    EXPECT_EQ(usuario.Nombre, "Mi perfil");
    AnadePunto(usuario, 1, 2, 3);
    AnadePunto(usuario, 4, 5, 6);
    usuario.TipoSeccionPandeoCT = 3;
    usuario.h = 7;

    PerfilEstruc copia;
    AnadePunto(copia, 9, 9, 9);
    copia.h = 11;
    copia.Copia(usuario);
    EXPECT_EQ(copia.Codigo, "MP1");
    EXPECT_EQ(copia.Nombre, "Mi perfil");
    EXPECT_EQ(copia.Area, 10);
    EXPECT_EQ(copia.AcortZ, 5);
    EXPECT_EQ(copia.TipoSeccionPandeoCT, 3);
    EXPECT_EQ(copia.h, 11);  // dimensions are not copied
    ASSERT_EQ(copia.ListaPuntos.size(), 2u);
    EXPECT_NE(copia.ListaPuntos[0].get(), usuario.ListaPuntos[0].get());
    EXPECT_EQ(copia.ListaPuntos[1]->EstatZ, 6);
    copia.BorraPuntosTensiones();
    EXPECT_TRUE(copia.ListaPuntos.empty());
    EXPECT_EQ(usuario.ListaPuntos.size(), 2u);
}

TEST(FamiliaPerfilEstruc, BorraPerfil)
{
    FamiliaPerfilEstruc familia("Especial");
    for (const char* n : {"A", "B", "C"})
        familia.ListaPerfiles.push_back(std::make_unique<PerfilEstruc>(n, 1, 1, 1, 1, 1, 1));
    PerfilEstruc ajeno("X", 1, 1, 1, 1, 1, 1);
    familia.BorraPerfil(&ajeno);
    ASSERT_EQ(familia.ListaPerfiles.size(), 3u);
    familia.BorraPerfil(familia.ListaPerfiles[1].get());
    ASSERT_EQ(familia.ListaPerfiles.size(), 2u);
    EXPECT_EQ(familia.ListaPerfiles[0]->Nombre, "A");
    EXPECT_EQ(familia.ListaPerfiles[1]->Nombre, "C");
    familia.BorraPerfiles();
    EXPECT_TRUE(familia.ListaPerfiles.empty());
}
