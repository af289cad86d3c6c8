// Diagrams of one point per element (the least the options allow): every
// element kind under every load kind is analysed, reported, combined and
// designed without a value that is not finite, and the one point holds the
// values at end 1 of the element.
#include "ModeloDePrueba.h"

#include "elements/Esfuerzo.h"
#include "elements/ResorteGiro.h"
#include "elements/Viga2.h"
#include "elements/Viga2EA.h"
#include "elements/Viga2Elas.h"
#include "entities/Globales.h"
#include "model/GrupoHipotesis.h"
#include "model/NuevoPerfilBarra.h"
#include "platform/core/Mensajes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

// Restores the program-wide point counts.
struct Puntos {
    int Esfu = NumPuntosCalcuEsfu, Defor = NumPuntosCalcuDefor;
    Puntos(int esfu, int defor)
    {
        NumPuntosCalcuEsfu = esfu;
        NumPuntosCalcuDefor = defor;
    }
    ~Puntos()
    {
        NumPuntosCalcuEsfu = Esfu;
        NumPuntosCalcuDefor = Defor;
    }
};

// A frame in cm and kg with one element of each plane kind: a fixed beam
// A-B carrying every load kind, a fixed-pinned beam B-C on its own rotation
// at B tied to the first by a rotational spring, a beam on elastic foundation
// C-F fixed at F, and two bars A-D, B-D. A is pinned. Case 1 is "Permanente"
// (with self weight), case 2 "Variable" (a force at D).
struct Marco {
    Estructura E;
    Constructor K{E};
    Nudo *A, *B, *C, *D, *F;
    Viga2* AB;
    Viga2EA* BC;
    Viga2Elas* CF;
    Barra2 *AD, *BD;
    Hipotesis *H1, *H2;

    Marco()
    {
        K.Perfil->TipoSeccion = PerfilEstruc::SeccionRectangular;
        K.Perfil->h = 10.0;
        K.Perfil->b = 1.0;
        A = K.N(1, 0, 0);
        B = K.N(2, 400, 0);
        C = K.N(3, 800, 0);
        D = K.N(4, 400, 300);
        F = K.N(5, 1200, 0);
        AB = Anade(std::make_unique<Viga2>(1, A, B, K.Perfil, K.Acero));
        BC = Anade(std::make_unique<Viga2EA>(2, B, C, K.Perfil, K.Acero));
        BC->OrdenGDL1[2] = 1;   // its own rotation at B
        CF = Anade(std::make_unique<Viga2Elas>(3, C, F, K.Perfil, K.Acero));
        CF->Rigidez = 10.0;
        AD = Anade(std::make_unique<Barra2>(4, A, D, K.Perfil, K.Acero));
        BD = Anade(std::make_unique<Barra2>(5, B, D, K.Perfil, K.Acero));
        auto muelle = std::make_unique<ResorteGZ>();
        muelle->ID = 6;
        muelle->N1 = B;
        muelle->Rigidez = 1e6;
        muelle->OrdenGDL1[1] = 1;   // between the two rotations of B
        E.ListaElementos.push_back(std::move(muelle));
        K.L(A, Fijo, Fijo);
        K.L(F, Fijo, Fijo, Fijo);

        H1 = K.H(1);
        H1->Nombre = "Permanente";
        H1->AnadirPesoPropio = -2;
        K.C(H1, AB, PUN, YL, -100, 150);
        K.C(H1, AB, UNI, YG, -2);
        K.C(H1, AB, TRA, YL, -1, -3);
        K.C(H1, AB, TER, SIN_DIRECCION, 20, 5);
        K.C(H1, AB, MOM, SIN_DIRECCION, 1000, 100);
        Carga* error = K.C(H1, AB, ERR, SIN_DIRECCION, 0.0);
        error->Param[4] = 0.1;   // Y2
        Carga* pretension = K.C(H1, AB, PRET, SIN_DIRECCION, 50.0);
        pretension->Param[3] = -50.0;   // X1 = -X2
        K.C(H1, BC, UNI, YL, -1);
        K.C(H1, CF, UNI, YL, -1);
        K.C(H1, AD, TER, SIN_DIRECCION, 10);
        K.C(H1, BD, PUN, XL, 30, 100);
        H2 = K.H(2);
        H2->Nombre = "Variable";
        K.F(H2, D, 200, -500);
        Grupo("Permanente", H1, 1.35, 0.8);
        Grupo("Variable", H2, 1.5, 0.0);
    }
    template <class T> T* Anade(std::unique_ptr<T> e)
    {
        T* p = e.get();
        E.ListaElementos.push_back(std::move(e));
        return p;
    }
    void Grupo(const char* nombre, Hipotesis* h, double desfavorable, double favorable)
    {
        auto g = std::make_unique<GrupoHipotesis>();
        g->Nombre = nombre;
        g->GamaDesfResist = desfavorable;
        g->GamaFavoResist = favorable;
        g->ListaHipotesis.push_back(h);
        E.ListaGrupos.push_back(std::move(g));
    }
};

void TodoFinito(const DiagramaElemento& d, const char* que)
{
    for (const Vec<double>& v : d.Valor)
        for (int i = 0; i < v.Terminos; ++i)
            EXPECT_TRUE(std::isfinite(v[i])) << que << " del elemento " << d.Elemento->ID << " punto " << i;
    EXPECT_TRUE(std::isfinite(d.Dx));
}

}   // namespace

TEST(DiagramasDeUnPunto, CadaElementoYCadaCargaDanValoresFinitos)
{
    MessageRecorder mensajes;   // the design and the analyses may speak; none is answered
    // The values at end 1 of a diagram of eleven points, for the comparison.
    std::vector<std::array<double, 3>> extremo1;
    std::vector<std::array<double, 2>> nudo1;
    {
        Puntos p(11, 11);
        Marco m;
        ASSERT_TRUE(m.E.CalculaEstatico());
        for (const auto& h : m.E.ListaHipotesis)
            for (const auto& el : m.E.ListaElementos) {
                const Esfuerzo* esf = h->BuscaEsfuerzo(el.get());
                const Deformada* def = h->BuscaDeformada(el.get());
                extremo1.push_back({esf->GetValor(CompAxil, 0), esf->GetValor(CompCortanteY, 0),
                                    esf->GetValor(CompFlectorZ, 0)});
                nudo1.push_back({def->GetValor(CompAxil, 0), def->GetValor(CompCortanteY, 0)});
            }
    }

    Puntos p(1, 1);
    Marco m;
    ASSERT_TRUE(m.E.CalculaEstatico());
    std::size_t k = 0;
    for (const auto& h : m.E.ListaHipotesis) {
        for (const auto& el : m.E.ListaElementos) {
            SCOPED_TRACE("elemento " + std::to_string(el->ID));
            const Esfuerzo* esf = h->BuscaEsfuerzo(el.get());
            const Deformada* def = h->BuscaDeformada(el.get());
            ASSERT_TRUE(esf && def);
            EXPECT_EQ(esf->NumPuntos, 1);
            EXPECT_EQ(def->NumPuntos, 1);
            TodoFinito(*esf, "esfuerzo");
            TodoFinito(*def, "deformada");
            // The single point lies at end 1: the same forces there as with
            // eleven points, and the displacements of end 1.
            EXPECT_NEAR(esf->GetValor(CompAxil, 0), extremo1[k][0], 1e-6 * (1 + std::fabs(extremo1[k][0])));
            EXPECT_NEAR(esf->GetValor(CompCortanteY, 0), extremo1[k][1], 1e-6 * (1 + std::fabs(extremo1[k][1])));
            EXPECT_NEAR(esf->GetValor(CompFlectorZ, 0), extremo1[k][2], 1e-6 * (1 + std::fabs(extremo1[k][2])));
            EXPECT_NEAR(def->GetValor(CompAxil, 0), nudo1[k][0], 1e-9 * (1 + std::fabs(nudo1[k][0])));
            EXPECT_NEAR(def->GetValor(CompCortanteY, 0), nudo1[k][1], 1e-9 * (1 + std::fabs(nudo1[k][1])));
            EXPECT_TRUE(std::isfinite(esf->GetValorEnX(CompFlectorZ, 123.0)));
            ++k;
        }
        for (double energia : h->EnergiaTotal)
            EXPECT_TRUE(std::isfinite(energia));
    }

    // The report, with the stability analysis, writes no "nan" nor "inf".
    m.E.CalculaEstabilidad();
    std::ostringstream informe;
    m.E.EscribeDatos(informe);
    m.E.EscribeResultados(informe);
    m.E.EscribeEstabilidad(informe);
    const std::regex noFinito("(^|[^A-Za-z])(nan|inf)([^A-Za-z]|$)", std::regex::icase);
    EXPECT_FALSE(std::regex_search(informe.str(), noFinito)) << informe.str();

    // Combined stresses and deflections, and the profile design.
    ASSERT_GT(m.E.GeneraCombinaciones(), 0);
    for (Elemento* e : {static_cast<Elemento*>(m.AB), static_cast<Elemento*>(m.BC),
                        static_cast<Elemento*>(m.CF), static_cast<Elemento*>(m.AD)}) {
        SCOPED_TRACE("elemento " + std::to_string(e->ID));
        std::ofstream sinListado;
        double sigma = 0, tau = 0, dy = 0, dx = 0;
        int i = -1, punto = -1, c = -1, modo = 0;
        m.E.CalculaTensionPesima(e, nullptr, sinListado, sigma, tau, i, punto, c, modo);
        EXPECT_TRUE(std::isfinite(sigma) && std::isfinite(tau));
        EXPECT_EQ(i, 0);
        m.E.CalculaDeformacionPesima(e, sinListado, dy, dx, i, c, modo);
        EXPECT_TRUE(std::isfinite(dy) && std::isfinite(dx));
        NuevoPerfilBarra r;
        r.ElementoBarra = e;
        r.NuevoPerfil = e->Perfil;
        m.E.DimensionaPerfil(&r, true, true, true, 250.0, 10.0);
        EXPECT_TRUE(std::isfinite(r.TensionVonMises));
        EXPECT_TRUE(std::isfinite(r.DeformacionLateral));
        EXPECT_TRUE(std::isfinite(r.Esbeltez));
    }
    m.E.BorraCombinaciones();
}
