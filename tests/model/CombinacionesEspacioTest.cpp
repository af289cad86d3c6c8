// The space-frame combinations and profile design on a cantilever solved by
// the static analysis, against hand values: the pessimal stress under biaxial
// bending, the pessimal lateral deflections, the worse lateral direction, the
// lightest adequate profile of a family; and the guards of these routines.
#include "FormasEspacio.h"
#include "ModeloDePrueba.h"

#include "elements/Esfuerzo.h"
#include "elements/Viga3.h"
#include "model/CombinacionHipotesis.h"
#include "model/GrupoHipotesis.h"
#include "model/NuevoPerfilBarra.h"
#include "platform/core/Mensajes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// A solid rectangle of the model's "Especial" family, h along local y.
PerfilEstruc* Rectangulo(Estructura& E, const char* nombre, double h, double b)
{
    // No torsion acts: any torsion constant will do.
    auto p = std::make_unique<PerfilEstruc>(nombre, h * b, 1.0, h * b * b * b / 12, b * h * h * h / 12, 0, 0);
    p->TipoSeccion = PerfilEstruc::SeccionRectangular;
    p->h = h;
    p->b = b;
    E.FamiliaEspecial->ListaPerfiles.push_back(std::move(p));
    return E.FamiliaEspecial->ListaPerfiles.back().get();
}

// A cantilever along X, L = 100, clamped at node 1, with a solid rectangle
// 12 x 6 (A 72, Iz 864, Iy 216; E 2.1e6; no buckling reduction). Loads at the
// tip: case a Fy -10 and b Fy -20 with Fx 72 in "Permanente" (1.35, 1.0);
// c Fz 6 and d Fz -2.5 in "Variable" (1.5, 0). Combinations, the first group
// fastest: 0 (a, c), 1 (b, c), 2 (a, d), 3 (b, d).
//
// At the root Mz = -P·L and My = Fz·L (local y = Y, z = Z). At the corner
// where both bendings pull (point 1, sigma_N − f + e): b gives 72/72 +
// 2000·6/864 = 1 + 13.889 and c 600·3/216 = 8.333, so combination 1 in mode 1
// gives 1.35·14.889 + 1.5·8.333 = 32.6. The opposite corner (point 4) has
// 1.35·(1 − 13.889) − 1.5·8.333 = −29.9.
struct Voladizo : ::testing::Test {
    FormasEspacioInstaladas Formas;
    Estructura E;
    Constructor K{E};
    PerfilEstruc *R1, *R2, *R3, *R4;
    Viga3* Viga;
    Hipotesis *a, *b, *c, *d;
    static constexpr double L = 100, EE = 2.1e6;

    Voladizo()
    {
        E.FamiliaEspecial->ListaPerfiles.clear();
        R1 = Rectangulo(E, "R1", 6, 3);
        R2 = Rectangulo(E, "R2", 9, 4.5);
        R3 = Rectangulo(E, "R3", 12, 6);
        R4 = Rectangulo(E, "R4", 15, 7.5);
        E.CodPandeoXY = E.CodPandeoXZ = 0;
        E.ListaNudos.push_back(std::make_unique<Nudo>(1, 0, 0, 0));
        E.ListaNudos.push_back(std::make_unique<Nudo>(2, L, 0, 0));
        Nudo* n1 = E.ListaNudos[0].get();
        Nudo* n2 = E.ListaNudos[1].get();
        E.ListaElementos.push_back(std::make_unique<Viga3>(1, n1, n2, R3, K.Acero));
        Viga = static_cast<Viga3*>(E.ListaElementos.back().get());
        auto l = std::make_unique<Ligadura>();
        l->Nudo = n1;
        for (int dir = DX; dir <= GZ; ++dir)
            l->Tipo[dir] = Fijo;
        E.ListaLigaduras.push_back(std::move(l));
        a = Caso(1, "a", {0, -10, 0});
        b = Caso(2, "b", {72, -20, 0});
        c = Caso(3, "c", {0, 0, 6});
        d = Caso(4, "d", {0, 0, -2.5});
        Grupo("Permanente", 1.35, 1.0, {a, b});
        Grupo("Variable", 1.5, 0.0, {c, d});
    }
    Hipotesis* Caso(int id, const char* nombre, std::array<double, 3> f)
    {
        Hipotesis* h = K.H(id);
        h->Nombre = nombre;
        auto fuerza = std::make_unique<FuerzaNodal>();
        fuerza->Nudo = E.ListaNudos[1].get();
        for (int dir = DX; dir <= DZ; ++dir)
            fuerza->Valor[dir] = f[static_cast<std::size_t>(dir)];
        h->ListaFuerzasNodales.push_back(std::move(fuerza));
        return h;
    }
    void Grupo(const char* nombre, double desf, double favo, std::initializer_list<Hipotesis*> casos)
    {
        auto g = std::make_unique<GrupoHipotesis>();
        g->Nombre = nombre;
        g->GamaDesfResist = desf;
        g->GamaFavoResist = favo;
        g->ListaHipotesis.assign(casos);
        E.ListaGrupos.push_back(std::move(g));
    }
    void Calcula()
    {
        ASSERT_TRUE(E.CalculaEstatico());
        ASSERT_EQ(E.GeneraCombinaciones(), 4);
    }
    // Tip deflection of the cantilever P·L³/(3·E·I).
    static double Flecha(double P, double I) { return P * L * L * L / (3 * EE * I); }
    NuevoPerfilBarra Disena(bool tension, bool deformacion, double relacion = 250, double angulo = 10)
    {
        NuevoPerfilBarra r;
        r.ElementoBarra = Viga;
        E.DimensionaPerfil(&r, tension, deformacion, false, relacion, angulo);
        return r;
    }
};

std::string Lee(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::ostringstream os;
    os << f.rdbuf();
    return os.str();
}

}   // namespace

TEST_F(Voladizo, TensionPesimaConFlexionEsviada)
{
    Calcula();
    std::ofstream sin;
    double s = 0, ty = 9, tz = 9;
    int i = -5, k = -5, cb = -5, modo = 0;
    E.CalculaTensionPesima(Viga, nullptr, sin, s, ty, tz, i, k, cb, modo);
    EXPECT_NEAR(s, 32.6, 1e-9);
    EXPECT_NEAR(ty, 0.0, 1e-9);   // a corner carries no shear
    EXPECT_NEAR(tz, 0.0, 1e-9);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(cb, 1);
    EXPECT_EQ(modo, 1);

    // Combination 3 (b, d) alone, d's My −250 giving ∓3.472 at the corners:
    // point 3 (sigma_N − f − e) has 1.35·14.889 + 1.5·3.472 = 25.308 in mode
    // 1, beyond point 2's −1.35·12.889 − 1.5·3.472 = −22.608.
    E.CalculaTensionPesima(Viga, E.ListaCombinaciones[3].get(), sin, s, ty, tz, i, k, cb, modo);
    EXPECT_NEAR(s, 1.35 * (1 + 2000 * 6 / 864.0) + 1.5 * 250 * 3 / 216.0, 1e-9);
    EXPECT_EQ(k, 3);
    EXPECT_EQ(cb, 3);
    EXPECT_EQ(modo, 1);
}

// A case without results for the element is left out of every combination
// that has it, the rest of the combination summed: without the forces of c
// and d, each combination is its permanent case alone, and b's 1.35·14.889 =
// 20.1 is first reached at point 1 by combination 1 (b, c).
TEST_F(Voladizo, CasoSinResultadosFueraDeTodasLasCombinaciones)
{
    Calcula();
    c->ListaEsfuerzos.clear();
    d->ListaEsfuerzos.clear();
    std::ofstream sin;
    double s = 0, ty = 9, tz = 9;
    int i = -5, k = -5, cb = -5, modo = 0;
    E.CalculaTensionPesima(Viga, nullptr, sin, s, ty, tz, i, k, cb, modo);
    EXPECT_NEAR(s, 1.35 * (1 + 2000 * 6 / 864.0), 1e-9);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(cb, 1);
    EXPECT_EQ(modo, 1);
}

TEST_F(Voladizo, ListadoDeTensionesYDeFlechas)
{
    Calcula();
    const std::string ruta = ::testing::TempDir() + "tensiones_espacio.txt";
    std::ofstream listado(ruta, std::ios::binary);
    double s, ty, tz;
    int i, k, cb, modo;
    E.CalculaTensionPesima(Viga, nullptr, listado, s, ty, tz, i, k, cb, modo);
    EXPECT_FALSE(listado.is_open());
    const std::string texto = Lee(ruta);
    EXPECT_EQ(texto.rfind("Tensiones combinadas - Elemento: 1\r\n\r\nSección: 0   Punto: 0\r\nCombinacion: 0\r\n", 0),
              0u);
    // The stress factors as stored: c with 1.5 and 0.
    EXPECT_NE(texto.find("    c  s: 0  (1.5  0)\r\n"), std::string::npos);
    EXPECT_NE(texto.find("\r\nValor minimo en el elemento 1 : -29.9 Seccion: 0 Punto: 4 Combinacion: 1 Modo: -D+F\r\n"
                         "Valor maximo en el elemento 1 :  32.6 Seccion: 0 Punto: 1 Combinacion: 1 Modo: +D-F\r\n"),
              std::string::npos);
    EXPECT_EQ(texto.substr(texto.size() - 2), "\r\n");

    // The deflections take every nonzero factor as 1 while the model does
    // not use the group factors: c with 1 and 0.
    listado.open(ruta, std::ios::binary);
    double v, dx, otra;
    E.CalculaDeformacionPesimaLateral(Viga, 3, true, nullptr, listado, v, dx, otra, i, cb, modo);
    const std::string flechas = Lee(ruta);
    EXPECT_EQ(flechas.rfind("Deformaciones combinadas - Elemento: 1\r\n", 0), 0u);
    EXPECT_NE(flechas.find("    c  Dy: 0  (1  0)\r\n"), std::string::npos);
    std::remove(ruta.c_str());
}

// Lateral deflections with the group factors taken as 1 (or 0): in Z, c's
// 6·L³/(3·E·216) in combination 0, mode 1, with a's −10·L³/(3·E·864) in Y;
// in Y, b's −20·L³/(3·E·864) first in combination 1, with its axial
// stretch 72·L/(E·72) along X.
TEST_F(Voladizo, FlechasLateralesYLaPeor)
{
    Calcula();
    std::ofstream sin;
    const int ultimo = Viga->GetNumPuntosDefor() - 1;
    double v, dx, otra;
    int i, cb, modo;
    E.CalculaDeformacionPesimaLateral(Viga, 3, true, nullptr, sin, v, dx, otra, i, cb, modo);
    EXPECT_NEAR(v, Flecha(6, 216), 1e-9 * Flecha(6, 216));
    EXPECT_NEAR(otra, -Flecha(10, 864), 1e-9 * Flecha(6, 216));
    EXPECT_NEAR(dx, 0.0, 1e-15);
    EXPECT_EQ(i, ultimo);
    EXPECT_EQ(cb, 0);
    EXPECT_EQ(modo, 1);

    double dy;
    E.CalculaDeformacionPesima(Viga, sin, dy, dx, i, cb, modo);
    EXPECT_NEAR(dy, -Flecha(20, 864), 1e-9 * Flecha(20, 864));
    EXPECT_NEAR(dx, 72 * L / (EE * 72), 1e-9 * dx);
    EXPECT_EQ(i, ultimo);
    EXPECT_EQ(cb, 1);
    EXPECT_EQ(modo, 1);

    // Z is the worse: 4.41e-3 against 3.67e-3.
    double vector[3];
    int dir = 0;
    E.CalculaDeformacionPesimaLateralMax(Viga, nullptr, sin, vector, dir, i, cb, modo);
    EXPECT_EQ(dir, 3);
    EXPECT_NEAR(vector[0], 0.0, 1e-15);
    EXPECT_NEAR(vector[1], -Flecha(10, 864), 1e-9 * Flecha(6, 216));
    EXPECT_NEAR(vector[2], Flecha(6, 216), 1e-9 * Flecha(6, 216));
    EXPECT_EQ(cb, 0);

    // With the group factors in use, b's Y takes 1.0 in mode 1 and 1.35 in
    // mode −1.
    E.UsaCoeficientesGrupo = 1;
    E.CalculaDeformacionPesima(Viga, sin, dy, dx, i, cb, modo);
    EXPECT_NEAR(dy, -1.35 * Flecha(20, 864), 1e-9 * Flecha(20, 864));
    EXPECT_EQ(modo, -1);
}

// Design on the cantilever, now of R4 (15 x 7.5), against the family R1
// (6 x 3), R2 (9 x 4.5), R3 (12 x 6), R4, all of the same proportions: the
// pessimal stress is 1.35·(2000·(h/2)/Iz + 72/A) + 1.5·600·(b/2)/Iy: R1
// 255.4, R2 76.48, R3 32.6, R4 16.864. Deflection: Z is the worse, R4's
// Flecha(6, Iy4) scaled by Iy4/Iy of each: R1 0.0705, R2 0.0139, R3 0.0044.
TEST_F(Voladizo, DisenoEligeElPerfilMasLigeroQueCumple)
{
    Viga->Perfil = R4;
    Calcula();
    K.Acero->LimiteElastico = 50;   // fd = 50

    const NuevoPerfilBarra r = Disena(true, false);
    EXPECT_EQ(r.NuevoPerfil, R3);
    EXPECT_TRUE(r.CumpleTension);
    EXPECT_TRUE(r.NuevoCumpleTension);
    EXPECT_NEAR(r.TensionVonMises, 1.35 * (15000 / 2109.375 + 0.64) + 1.5 * 2250 / 527.34375, 1e-9);
    EXPECT_EQ(r.EsViga, 1);
    EXPECT_EQ(Viga->Perfil, R4);

    // Admissible deflection 100/2000 = 0.05: R2 is the first to pass.
    const NuevoPerfilBarra f = Disena(false, true, 2000);
    EXPECT_EQ(f.NuevoPerfil, R2);
    EXPECT_NEAR(f.DeformacionLateral, Flecha(6, R4->Iy), 1e-9 * Flecha(6, R4->Iy));
    EXPECT_TRUE(f.CumpleDeformacion);
    // Both: R3.
    EXPECT_EQ(Disena(true, true, 2000).NuevoPerfil, R3);

    // No profile passes fd = 10: the family's last, with its failure.
    K.Acero->LimiteElastico = 10;
    const NuevoPerfilBarra n = Disena(true, false);
    EXPECT_EQ(n.NuevoPerfil, R4);
    EXPECT_FALSE(n.NuevoCumpleTension);
    EXPECT_FALSE(n.CumpleTension);

    EXPECT_EQ(Disena(false, false).NuevoPerfil, nullptr);
}

// Z is the vertical: a column along Z (up or down), a member rising at 45
// degrees or falling at 11 degrees is no beam; a horizontal member along Y,
// or one falling at 9 degrees, is one (limit 10 degrees).
TEST_F(Voladizo, VigaPorSuInclinacionSobreElPlanoHorizontal)
{
    Nudo* n1 = E.ListaNudos[0].get();
    const double grado = 3.14159265358979 / 180;
    struct Caso {
        double x, y, z;
        int esViga;
    };
    const Caso casos[] = {
        {0, 0, 300, 0},
        {0, 0, -300, 0},
        {0, 300, 0, 1},
        {300, 0, 300, 0},
        {0, 300, 300, 0},
        {300 * std::cos(11 * grado), 0, -300 * std::sin(11 * grado), 0},
        {0, 300 * std::cos(9 * grado), -300 * std::sin(9 * grado), 1},
    };
    int id = 2;
    for (const Caso& c : casos) {
        E.ListaNudos.push_back(std::make_unique<Nudo>(id + 1, c.x, c.y, c.z));
        E.ListaElementos.push_back(std::make_unique<Viga3>(id, n1, E.ListaNudos.back().get(), R3, K.Acero));
        NuevoPerfilBarra r;
        r.ElementoBarra = E.ListaElementos.back().get();
        E.DimensionaPerfil(&r, false, true, false, 250, 10);
        EXPECT_EQ(r.EsViga, c.esViga) << c.x << "," << c.y << "," << c.z;
        ++id;
    }
}

TEST_F(Voladizo, GuardasDeLasCombinaciones)
{
    Calcula();
    MessageRecorder mensajes;
    std::ofstream sin;
    double v = 1, dx = 1, otra = 1;
    int i = 5, cb = 5, modo = 5;
    // A lateral direction other than Y or Z is refused and the program goes on.
    E.CalculaDeformacionPesimaLateral(Viga, 4, true, nullptr, sin, v, dx, otra, i, cb, modo);
    ASSERT_EQ(mensajes.Mensajes.size(), 1u);
    EXPECT_EQ(mensajes.Mensajes[0].Texto, "Error interno en Estructura::CalculaDeformacionPesimaLateral dirDeforLat mal");
    EXPECT_EQ(v, -1e10);
    EXPECT_EQ(i, -1);
    EXPECT_EQ(cb, -1);
    EXPECT_EQ(modo, 0);

    // A case without results for the element is left out: d's forces gone,
    // combination 3 is b alone.
    d->ListaEsfuerzos.clear();
    double s, ty, tz;
    int k;
    E.CalculaTensionPesima(Viga, E.ListaCombinaciones[3].get(), sin, s, ty, tz, i, k, cb, modo);
    EXPECT_NEAR(s, 1.35 * (1 + 2000 * 6 / 864.0), 1e-9);

    // A section without stress points: no value and no place.
    R3->TipoSeccion = 9;
    E.CalculaTensionPesima(Viga, nullptr, sin, s, ty, tz, i, k, cb, modo);
    EXPECT_EQ(s, -1e10);
    EXPECT_EQ(ty, 0.0);
    EXPECT_EQ(tz, 0.0);
    EXPECT_EQ(i, -1);
    EXPECT_EQ(k, -1);
    EXPECT_EQ(cb, -1);
    EXPECT_EQ(modo, 0);
    // ... and its stress check fails rather than pass unseen.
    K.Acero->LimiteElastico = 1e9;
    EXPECT_FALSE(Disena(true, false).CumpleTension);

    // A profile whose corners cannot be checked (Iz 0) does not pass on its
    // middle point alone; it is reported once.
    R3->TipoSeccion = PerfilEstruc::SeccionRectangular;
    R3->Iz = 0;
    mensajes.Limpia();
    EXPECT_FALSE(Disena(true, false).CumpleTension);
    EXPECT_FALSE(Disena(true, false).CumpleTension);
    EXPECT_EQ(mensajes.Mensajes.size(), 1u);
    // Nor does a zero inertia divide the deflection estimate into a pass:
    // however large the admissible deflection, R1 without Iy (Z is the worse
    // direction) is passed over.
    R1->Iy = 0;
    EXPECT_EQ(Disena(false, true, 1e-9).NuevoPerfil, R2);
}

// Deflections set by hand at one point of a beam (Y -2, Z 2, along X 0.5):
// equal magnitudes give direction Z, with Y as its companion.
TEST(DeformacionLateralMax, EmpateDaLaDireccionZ)
{
    FormasEspacioInstaladas formas;
    Estructura E;
    Constructor K(E);
    E.ListaNudos.push_back(std::make_unique<Nudo>(1, 0, 0, 0));
    E.ListaNudos.push_back(std::make_unique<Nudo>(2, 4, 0, 0));
    E.ListaElementos.push_back(
        std::make_unique<Viga3>(1, E.ListaNudos[0].get(), E.ListaNudos[1].get(), K.Perfil, K.Acero));
    Elemento* viga = E.ListaElementos[0].get();
    Hipotesis* h = K.H(1);
    auto def = std::make_unique<Deformada>(viga, 0.0);
    def->Valor[CompAxil - 1][1] = 0.5;
    def->Valor[CompCortanteY - 1][1] = -2;
    def->Valor[CompCortanteZ - 1][1] = 2;
    h->ListaDeformadas.push_back(std::move(def));
    auto g = std::make_unique<GrupoHipotesis>();
    g->ListaHipotesis.push_back(h);
    E.ListaGrupos.push_back(std::move(g));
    ASSERT_EQ(E.GeneraCombinaciones(), 1);

    std::ofstream sin;
    double vector[3];
    int dir = 0, i, c, modo;
    E.CalculaDeformacionPesimaLateralMax(viga, nullptr, sin, vector, dir, i, c, modo);
    EXPECT_EQ(dir, 3);
    EXPECT_EQ(vector[0], 0.5);
    EXPECT_EQ(vector[1], -2.0);
    EXPECT_EQ(vector[2], 2.0);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(modo, 1);
}
