// Profile design: the checks of a bar's current profile and the lightest
// profile of its family that passes the requested criteria, on a truss solved
// by the static analysis and on bars whose results are set by hand.
#include "CombinadoDePrueba.h"

#include "elements/Viga2.h"
#include "model/Biblioteca.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/FormasCombinacion.h"
#include "model/NuevoPerfilBarra.h"
#include "platform/core/Mensajes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace {

// A solid rectangle profile of the model's "Especial" family with the given
// area and the same inertia about both axes.
PerfilEstruc* Perfil(Estructura& E, const char* nombre, double area, double inercia)
{
    auto p = std::make_unique<PerfilEstruc>(nombre, area, 1.0, inercia, inercia, area, area);
    p->TipoSeccion = PerfilEstruc::SeccionRectangular;
    p->h = p->b = std::sqrt(area);
    E.FamiliaEspecial->ListaPerfiles.push_back(std::move(p));
    return E.FamiliaEspecial->ListaPerfiles.back().get();
}

NuevoPerfilBarra Disena(Estructura& E, Elemento* barra, bool tension, bool deformacion, bool esbeltez,
                        double relacion = 250.0, double angulo = 10.0)
{
    NuevoPerfilBarra r;
    r.ElementoBarra = barra;
    r.NuevoPerfil = barra->Perfil;
    E.DimensionaPerfil(&r, tension, deformacion, esbeltez, relacion, angulo);
    return r;
}

// Relative slenderness sqrt(A fy / Ncr), Ncr = pi² E I / L², with pi as the
// buckling routine takes it.
double Esbeltez(double A, double I, double L)
{
    const double pi = 3.14159265;
    return std::sqrt(A * 2600.0 / (pi * pi * 2.1e6 * I / (L * L)));
}

}   // namespace

// The truss A (0, 0) pinned, B (800, 0) on a roller, C (400, 300), loaded by
// 6000 down at C in one case of a group with factors 1.5 and 1.0. Joints: AC
// and BC carry -5000 (compression), AB +4000. Pessimal combined forces: AC
// -7500 (mode -1), AB +6000 (mode 1). Steel: E 2.1e6, fy 2600, no buckling
// reduction; buckling length = the bar's length in both planes.
// Family "Especial" in order: R1 (A 2.5, I 40), R2 (A 3, I 15), R3 (A 3,
// I 30), R4 (A 5, I 60), every bar now R4.
// AC (L 500): R1 3000 > 2600 fails; R2 2500 passes but its slenderness 2.504
// fails; R3 passes (2500, 1.771). AB (L 800, in tension): R1 2400 passes and
// its slenderness is not checked.
TEST(DimensionaPerfil, CelosiaConFamiliaDePrueba)
{
    Estructura E;
    Constructor K(E);
    E.FamiliaEspecial->ListaPerfiles.clear();
    PerfilEstruc* r1 = Perfil(E, "R1", 2.5, 40.0);
    Perfil(E, "R2", 3.0, 15.0);
    PerfilEstruc* r3 = Perfil(E, "R3", 3.0, 30.0);
    PerfilEstruc* r4 = Perfil(E, "R4", 5.0, 60.0);
    K.Perfil = r4;
    Nudo* a = K.N(1, 0, 0);
    Nudo* b = K.N(2, 800, 0);
    Nudo* c = K.N(3, 400, 300);
    Barra2* ab = K.B(1, a, b);
    Barra2* ac = K.B(2, a, c);
    K.B(3, b, c);
    K.L(a, Fijo, Fijo);
    K.L(b, Libre, Fijo);
    Hipotesis* h = K.H(1);
    K.F(h, c, 0.0, -6000.0);
    auto g = std::make_unique<GrupoHipotesis>();
    g->GamaDesfResist = 1.5;
    g->GamaFavoResist = 1.0;
    g->ListaHipotesis.push_back(h);
    E.ListaGrupos.push_back(std::move(g));
    MessageRecorder mensajes;
    ASSERT_TRUE(E.CalculaEstatico());
    ASSERT_EQ(E.GeneraCombinaciones(), 1);

    EXPECT_TRUE(E.EsBarraComprimida(ac));
    EXPECT_FALSE(E.EsBarraComprimida(ab));

    const NuevoPerfilBarra rac = Disena(E, ac, true, true, true);
    EXPECT_EQ(rac.NuevoPerfil, r3);
    EXPECT_TRUE(rac.NuevoCumpleTension && rac.NuevoCumpleDeformacion && rac.NuevoCumpleEsbeltez);
    EXPECT_NEAR(rac.TensionVonMises, 7500.0 / 5.0, 1e-6);
    EXPECT_NEAR(rac.Esbeltez, Esbeltez(5.0, 60.0, 500.0), 1e-9);
    EXPECT_NEAR(rac.Esbeltez, 1.6166, 1e-4);
    EXPECT_TRUE(rac.CumpleTension && rac.CumpleDeformacion && rac.CumpleEsbeltez);
    EXPECT_EQ(rac.EsViga, 0);   // 36.87 degrees
    EXPECT_EQ(ac->Perfil, r4);

    // Without the slenderness criterion R2 is enough for AC.
    EXPECT_EQ(Disena(E, ac, true, false, false).NuevoPerfil, E.FamiliaEspecial->ListaPerfiles[1].get());

    const NuevoPerfilBarra rab = Disena(E, ab, true, true, true);
    EXPECT_EQ(rab.NuevoPerfil, r1);
    EXPECT_NEAR(rab.TensionVonMises, 6000.0 / 5.0, 1e-6);
    EXPECT_EQ(rab.Esbeltez, -1.0);
    EXPECT_TRUE(rab.CumpleEsbeltez);
    EXPECT_EQ(rab.EsViga, 1);
    EXPECT_NEAR(rab.DeformacionLateral, 0.0, 1e-9);   // both ends stay at Y 0
    EXPECT_EQ(ab->Perfil, r4);
    EXPECT_TRUE(mensajes.Mensajes.empty());
}

namespace {

// The hand-set bar (length 4) in a family of its own: the profiles given, in
// order, the bar's current one among them.
struct Diseno : Combinado {
    Diseno()
    {
        E.FamiliaEspecial->ListaPerfiles.clear();
        Permanente->GamaDesfResist = Permanente->GamaFavoResist = 1.0;
    }
    PerfilEstruc* Rect(const char* nombre, double area, double iz, double iy = 0.0)
    {
        PerfilEstruc* p = Perfil(E, nombre, area, iz);
        p->Iy = iy != 0.0 ? iy : iz;
        return p;
    }
};

}   // namespace

TEST(DimensionaPerfil, FlechaEscaladaPorLaInercia)
{
    // Stored Dy 10, L/r = 4 / 0.25 = 16. A candidate with half the in-plane
    // inertia gets 20 (fails, though its Iy is large), one with twice the
    // inertia 5 (passes): it is proposed before the current profile, which
    // passes too.
    Diseno m;
    PerfilEstruc* mitad = m.Rect("Mitad", 12.0, 18.0, 1000.0);
    PerfilEstruc* doble = m.Rect("Doble", 12.0, 72.0);
    PerfilEstruc* actual = m.Rect("Actual", 12.0, 36.0);
    m.Barra->Perfil = actual;
    m.Caso("G", m.Permanente, {{0, 0, 0}}, {{0, 10.0}});
    ASSERT_EQ(m.E.GeneraCombinaciones(), 1);

    NuevoPerfilBarra r = Disena(m.E, m.Barra, false, true, false, 0.25, 10.0);
    EXPECT_EQ(r.EsViga, 1);
    EXPECT_EQ(r.DeformacionLateral, 10.0);
    EXPECT_TRUE(r.CumpleDeformacion);
    EXPECT_EQ(r.NuevoPerfil, doble);
    EXPECT_EQ(m.Barra->Perfil, actual);

    // Turned 90 degrees the bar bends about Y: "Mitad" (Iy 1000 against 36) passes.
    m.Barra->OrientacionPerfil = 1;
    actual->Iy = 36.0;
    r = Disena(m.E, m.Barra, false, true, false, 0.25, 10.0);
    EXPECT_EQ(r.NuevoPerfil, mitad);
}

TEST(DimensionaPerfil, SoloLasVigasSeCompruebanAFlecha)
{
    struct Caso {
        double x2, y2, angulo;
        int esViga;
    };
    // A vertical column under a 30 degree limit; a horizontal bar under 10
    // degrees and exactly at a limit of 0 (strictly below is needed).
    const Caso casos[] = {{0.0, 4.0, 30.0, 0}, {4.0, 0.0, 10.0, 1}, {-4.0, 0.0, 0.0, 0}, {4.0, 1.0, 10.0, 0}};
    for (const Caso& c : casos) {
        Diseno m;
        m.Barra->Perfil = m.Rect("Actual", 12.0, 36.0);
        m.E.ListaNudos[1]->X = c.x2;
        m.E.ListaNudos[1]->Y = c.y2;
        m.Caso("G", m.Permanente, {{0, 0, 0}}, {{0, 1000.0}});
        ASSERT_EQ(m.E.GeneraCombinaciones(), 1);
        const NuevoPerfilBarra r = Disena(m.E, m.Barra, false, true, false, 250.0, c.angulo);
        EXPECT_EQ(r.EsViga, c.esViga) << c.x2 << "," << c.y2;
        EXPECT_EQ(r.CumpleDeformacion, c.esViga == 0) << c.x2 << "," << c.y2;
        EXPECT_EQ(r.NuevoCumpleDeformacion, c.esViga == 0) << c.x2 << "," << c.y2;
    }
}

TEST(DimensionaPerfil, TensionIgualALaResistenciaPasa)
{
    // fyd = 3250 / 1.25 = 2600. N 31200 on A 12 gives exactly 2600 (passes);
    // on A 10, 3120 (fails). The stress criterion alone: the first adequate
    // profile is proposed even when the current one passes.
    Diseno m;
    m.K.Acero->LimiteElastico = 3250.0;
    m.K.Acero->GammaM0 = 1.25;
    m.Rect("A10", 10.0, 36.0);
    PerfilEstruc* justo = m.Rect("A12", 12.0, 36.0);
    m.Barra->Perfil = m.Rect("A20", 20.0, 36.0);
    m.Caso("G", m.Permanente, {{31200, 0, 0}});
    ASSERT_EQ(m.E.GeneraCombinaciones(), 1);

    NuevoPerfilBarra r = Disena(m.E, m.Barra, true, false, false);
    EXPECT_EQ(r.NuevoPerfil, justo);
    EXPECT_TRUE(r.NuevoCumpleTension);
    EXPECT_DOUBLE_EQ(r.TensionVonMises, 31200.0 / 20.0);

    // Nothing passes: the family's last profile with its failing flags, and
    // the current profile's own flags.
    m.E.ListaHipotesis[0]->ListaEsfuerzos[0]->Valor[CompAxil - 1][0] = 1e6;
    r = Disena(m.E, m.Barra, true, false, true);
    EXPECT_EQ(r.NuevoPerfil, m.Barra->Perfil);
    EXPECT_FALSE(r.NuevoCumpleTension);
    EXPECT_TRUE(r.NuevoCumpleEsbeltez);   // in tension
    EXPECT_FALSE(r.CumpleTension);
    EXPECT_EQ(r.Esbeltez, -1.0);
}

TEST(DimensionaPerfil, UnCoeficienteDeSeguridadNoPositivoCuentaComo1)
{
    // fy 2600 with a safety factor of 0 or -1.25: fyd = 2600, as with 1.
    // N 31200 on A 12 gives 2600 (passes), on A 10 3120 (fails). With the
    // factor as given, 0 would let A 10 pass and -1.25 fail every profile.
    for (double gamma : {0.0, -1.25}) {
        Diseno m;
        m.K.Acero->LimiteElastico = 2600.0;
        m.K.Acero->GammaM0 = gamma;
        m.Rect("A10", 10.0, 36.0);
        PerfilEstruc* justo = m.Rect("A12", 12.0, 36.0);
        m.Barra->Perfil = m.Rect("A20", 20.0, 36.0);
        m.Caso("G", m.Permanente, {{31200, 0, 0}});
        ASSERT_EQ(m.E.GeneraCombinaciones(), 1);
        const NuevoPerfilBarra r = Disena(m.E, m.Barra, true, false, false);
        EXPECT_EQ(r.NuevoPerfil, justo) << gamma;
        EXPECT_TRUE(r.NuevoCumpleTension) << gamma;
    }
}

TEST(DimensionaPerfil, CortanteEnLaTensionDeComparacion)
{
    // V 8 on A 12: tau 1 at the centroid, sigma 1 (N 12):
    // sqrt(1 + 3) = 2 at the pessimal place; fyd 2 passes, 1.99 fails.
    Diseno m;
    m.Barra->Perfil = m.Rect("Actual", 12.0, 36.0);
    m.Caso("G", m.Permanente, {{12, 8, 0}});
    ASSERT_EQ(m.E.GeneraCombinaciones(), 1);
    m.K.Acero->LimiteElastico = 2.0;
    NuevoPerfilBarra r = Disena(m.E, m.Barra, true, false, false);
    EXPECT_DOUBLE_EQ(r.TensionVonMises, 2.0);
    EXPECT_TRUE(r.CumpleTension);
    m.K.Acero->LimiteElastico = 1.99;
    r = Disena(m.E, m.Barra, true, false, false);
    EXPECT_FALSE(r.CumpleTension);
}

TEST(DimensionaPerfil, EsbeltezDeLaBarraComprimida)
{
    // N -12 on the bar of length 4, both buckling codes 1 (length 4 in both
    // planes). Slenderness sqrt(A fy L² / (pi² E I)): A 12, I 0.005 gives
    // sqrt(499200 / 103630.8) = 2.1948 (fails); A 12, I 36 gives 0.0259 (passes).
    Diseno m;
    m.E.CodPandeoXY = m.E.CodPandeoXZ = 1;
    PerfilEstruc* esbelto = m.Rect("Esbelto", 12.0, 0.005);
    PerfilEstruc* robusto = m.Rect("Robusto", 12.0, 36.0);
    m.Barra->Perfil = esbelto;
    m.Caso("G", m.Permanente, {{-12, 0, 0}});
    ASSERT_EQ(m.E.GeneraCombinaciones(), 1);
    const NuevoPerfilBarra r = Disena(m.E, m.Barra, false, false, true);
    EXPECT_NEAR(r.Esbeltez, Esbeltez(12.0, 0.005, 4.0), 1e-12);
    EXPECT_NEAR(r.Esbeltez, 2.1948, 1e-4);
    EXPECT_FALSE(r.CumpleEsbeltez);
    EXPECT_EQ(r.NuevoPerfil, robusto);
    EXPECT_TRUE(r.NuevoCumpleEsbeltez);
}

TEST(DimensionaPerfil, SinCriterioNoHayPropuesta)
{
    Diseno m;
    m.Barra->Perfil = m.Rect("Actual", 12.0, 36.0);
    m.Caso("G", m.Permanente, {{12, 0, 0}});
    ASSERT_EQ(m.E.GeneraCombinaciones(), 1);
    NuevoPerfilBarra r;
    r.ElementoBarra = m.Barra;
    r.NuevoPerfil = m.Barra->Perfil;
    r.Marcada = 1;
    r.TensionVonMises = 77.0;
    r.EsViga = 5;
    m.E.DimensionaPerfil(&r, false, false, false, 250.0, 10.0);
    EXPECT_EQ(r.NuevoPerfil, nullptr);
    EXPECT_EQ(r.Marcada, 1);
    EXPECT_EQ(r.TensionVonMises, 77.0);
    EXPECT_EQ(r.EsViga, 5);
}

TEST(DimensionaPerfil, PerfilSinPuntosDeTensionNoPasa)
{
    // The stress of a profile without stress points cannot be checked: its
    // comparison stress is that of the extremes' start, sqrt((-1e10)^2) =
    // 1e10, it does not pass, and the next profile is proposed.
    Diseno m;
    PerfilEstruc* sinPuntos = m.Rect("SinPuntos", 100.0, 36.0);
    sinPuntos->TipoSeccion = PerfilEstruc::SeccionPuntos;
    PerfilEstruc* rect = m.Rect("Rect", 12.0, 36.0);
    m.Barra->Perfil = sinPuntos;
    m.Caso("G", m.Permanente, {{12, 0, 0}});
    ASSERT_EQ(m.E.GeneraCombinaciones(), 1);
    const NuevoPerfilBarra r = Disena(m.E, m.Barra, true, false, false);
    EXPECT_FALSE(r.CumpleTension);
    EXPECT_EQ(r.TensionVonMises, 1e10);
    EXPECT_EQ(r.NuevoPerfil, rect);
}

namespace {

// A stress form that fails on one profile, to interrupt the design.
const PerfilEstruc* PerfilQueFalla = nullptr;
void TensionQueFalla(Estructura& E, Elemento* e, const CombinacionHipotesis* comb, std::ofstream& f,
                     double& sigma, double& tauY, double& tauZ, int& i, int& k, int& c, int& modo)
{
    if (e->Perfil == PerfilQueFalla)
        throw std::runtime_error("interrumpido");
    TensionPesimaPlano(E, e, comb, f, sigma, tauY, tauZ, i, k, c, modo);
}

}   // namespace

TEST(DimensionaPerfil, ElPerfilVuelveAunqueElDisenoSeInterrumpa)
{
    Diseno m;
    m.Rect("Primero", 12.0, 36.0);
    PerfilQueFalla = m.Rect("Segundo", 1.0, 36.0);
    PerfilEstruc* actual = m.Rect("Actual", 12.0, 36.0);
    m.Barra->Perfil = actual;
    m.Caso("G", m.Permanente, {{1e6, 0, 0}});
    ASSERT_EQ(m.E.GeneraCombinaciones(), 1);
    FormasCombinacion formas = FormasCombinacionPlano();
    formas.TensionPesima = TensionQueFalla;
    const FormasCombinacion anteriores = SetFormasCombinacion(formas);
    EXPECT_THROW(Disena(m.E, m.Barra, true, false, false), std::runtime_error);
    SetFormasCombinacion(anteriores);
    EXPECT_EQ(m.Barra->Perfil, actual);
}

namespace {

std::string CarpetaDatos()
{
    const char* ruta = std::getenv("FRAZOL_DATA");
    return ruta ? ruta : FRAZOL_SOURCE_DIR "/data";
}

}   // namespace

// A simply supported beam of the library's IPE family in S275 (fyd = 2750 /
// 1.05 = 2619.05 kg/cm²), L 600 cm, q 20 kg/cm down in one case of a group
// with factors 1.35 and 1.0. Midspan moment qL²/8 = 900000, factored 1215000:
// W ≥ 463.9 cm³, so IPE 270 (W = 2·5790/27 = 428.9) fails and IPE 300 (557.1)
// passes. Deflection 5qL⁴/(384EI) with the factor taken as 1: for the
// current IPE 200 (Iz 1943) 8.2714 cm; with L/400 = 1.5 cm, I ≥ 10714 cm⁴:
// IPE 300 (8356: 1.923) fails, IPE 330 (11770: 1.365) passes. The beam is
// not compressed: no slenderness.
TEST(DimensionaPerfil, VigaBiapoyadaConLaBibliotecaIPE)
{
    MessageRecorder mensajes;
    Biblioteca biblioteca;
    ASSERT_GT(biblioteca.LeeArchivoMateriales(CarpetaDatos() + "/materiales.xml"), 0);
    ASSERT_GT(biblioteca.LeeArchivoPerfiles(CarpetaDatos() + "/perfiles.xml"), 0);
    Estructura E;
    E.Biblioteca = &biblioteca;
    Constructor K(E);
    PerfilEstruc* ipe200 = E.BuscaPerfil("IPE200");
    ASSERT_NE(ipe200, nullptr);
    Material* s275 = E.BuscaMaterial("S275");
    ASSERT_NE(s275, nullptr);
    Nudo* a = K.N(1, 0, 0);
    Nudo* b = K.N(2, 600, 0);
    E.ListaElementos.push_back(std::make_unique<Viga2>(1, a, b, ipe200, s275));
    Elemento* viga = E.ListaElementos.back().get();
    K.L(a, Fijo, Fijo);
    K.L(b, Libre, Fijo);
    Hipotesis* h = K.H(1);
    K.C(h, viga, UNI, YG, -20.0);
    auto g = std::make_unique<GrupoHipotesis>();
    g->GamaDesfResist = 1.35;
    g->GamaFavoResist = 1.0;
    g->ListaHipotesis.push_back(h);
    E.ListaGrupos.push_back(std::move(g));
    ASSERT_TRUE(E.CalculaEstatico());
    ASSERT_EQ(E.GeneraCombinaciones(), 1);
    EXPECT_FALSE(E.EsBarraComprimida(viga));

    const double fyd = 2750.0 / 1.05;
    const double M = 1.35 * 20.0 * 600.0 * 600.0 / 8.0;
    const double flecha = 5.0 * 20.0 * std::pow(600.0, 4) / (384.0 * 2.1e6 * 1943.0);

    NuevoPerfilBarra r = Disena(E, viga, true, false, false);
    EXPECT_EQ(r.NuevoPerfil, E.BuscaPerfil("IPE300"));
    EXPECT_NEAR(r.TensionVonMises, M * 10.0 / 1943.0, 1e-6 * M);
    EXPECT_FALSE(r.CumpleTension);
    EXPECT_TRUE(r.NuevoCumpleTension);
    EXPECT_EQ(r.EsViga, 1);
    // The deflected shape is the elastic curve: 5qL⁴/384EI at mid-span.
    EXPECT_NEAR(r.DeformacionLateral, -flecha, 1e-8 * flecha);
    EXPECT_EQ(r.Esbeltez, -1.0);
    EXPECT_LT(M * 15.0 / 8356.0, fyd);   // the hand check of the two neighbours
    EXPECT_GT(M * 13.5 / 5790.0, fyd);

    r = Disena(E, viga, true, true, true, 400.0, 10.0);
    EXPECT_EQ(r.NuevoPerfil, E.BuscaPerfil("IPE330"));
    EXPECT_FALSE(r.CumpleDeformacion);
    EXPECT_TRUE(r.NuevoCumpleTension && r.NuevoCumpleDeformacion && r.NuevoCumpleEsbeltez);
    EXPECT_EQ(viga->Perfil, ipe200);
    EXPECT_TRUE(mensajes.Mensajes.empty());
}
