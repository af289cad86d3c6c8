// The stiffness over the envelope of the numbering against the dense forms of
// the same analysis, bit for bit: the matrix assembled into a zeroed square
// matrix, its factor with the supports, the displacements and the reactions;
// on braced plane frames whose node order gives ragged envelopes, and on the
// shipped examples. The stability analysis on the static factor gives what a
// factorisation of its own gives.
#include "elements/Viga2.h"
#include "model/Biblioteca.h"
#include "model/GeneradorAleatorio.h"
#include "numerics/Cholesky.h"
#include "platform/core/Mensajes.h"
#include "ModeloDePrueba.h"
#include "xml/XmlUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

std::uint64_t Bits(double x)
{
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

void ExpectMismosBits(const Vec<double>& a, const Vec<double>& b, const std::string& que)
{
    ASSERT_EQ(a.Terminos, b.Terminos) << que;
    for (int i = 0; i < a.Terminos; ++i)
        ASSERT_EQ(Bits(a[i]), Bits(b[i])) << que << " [" << i << "] " << a[i] << " " << b[i];
}

// The elements' matrices added into a zeroed square matrix.
Mat<double> EnsamblaDensa(const Estructura& E)
{
    Mat<double> K(E.NumEcuaciones, E.NumEcuaciones, 0.0);
    for (const auto& e : E.ListaElementos) {
        const Mat<double> Ke = e->CalculaRigidez(1);
        const Vec<int> ec = e->GetEcuaciones();
        for (int j = 0; j < ec.Terminos; ++j)
            for (int k = 0; k < ec.Terminos; ++k)
                K[ec[j]][ec[k]] += Ke[j][k];
    }
    return K;
}

// Every step of the static analysis, band against dense.
void CompruebaContraDensa(Estructura& E, const std::string& modelo)
{
    SCOPED_TRACE(modelo);
    E.BorraResultados();
    E.DefineGDL();
    E.NumeraGDL();
    const int n = E.NumEcuaciones;
    ASSERT_GT(n, 0);

    E.EnsamblaRigidez();
    const Mat<double> K = EnsamblaDensa(E);
    const MatrizBanda& banda = E.Rigidez;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            ASSERT_EQ(Bits(banda(i, j)), Bits(K(i, j))) << i << "," << j;

    for (const auto& h : E.ListaHipotesis)
        h->EnsamblaCargas(n, &E);
    E.AplicaLigaduras();
    Mat<double> factor(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            factor(i, j) = banda(i, j);
    ASSERT_TRUE(FactorizaCholesky(factor, E.TolerPivot));
    ASSERT_TRUE(E.FactorizaRigidez());
    for (int i = 0; i < n; ++i)
        for (int j = i; j < n; ++j)
            ASSERT_EQ(Bits(E.FactorRigidez(i, j)), Bits(factor(i, j))) << i << "," << j;

    for (const auto& h : E.ListaHipotesis) {
        Vec<double> d = h->VectorCargas;
        h->Desp = h->VectorCargas;
        ASSERT_TRUE(ResuelveCholesky(factor, d));
        ASSERT_TRUE(ResuelveCholesky(E.FactorRigidez, h->Desp));
        ExpectMismosBits(h->Desp, d, "desplazamientos");
    }
    E.CalculaReacciones();
    for (const auto& h : E.ListaHipotesis)
        ExpectMismosBits(h->Reac, K * h->Desp - h->VectorCargas, "reacciones");
    // The assembled matrix is left as it was, supports taken off.
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(Bits(banda(i, i)), Bits(K(i, i))) << i;
}

// A beam whose global matrix is one bit off symmetric at (0, 1): from it on,
// the part left of the diagonal must be stored.
class VigaAsimetrica : public Viga2 {
public:
    using Viga2::Viga2;
    Mat<double> CalculaRigidez(int global) const override
    {
        Mat<double> K = Viga2::CalculaRigidez(global);
        K(0, 1) = std::nextafter(K(0, 1), 1e300);
        return K;
    }
};

// A plane frame of bays x storeys (3 m, 4 m high) of beams, with crossed
// bars in the first bay, fixed at the base, an elastic support at the top
// right; nodes listed by storey, but the top corner first and the middle of
// the roof last, so that a few envelopes reach far. Two cases: lateral forces,
// uniform load on every beam, a support settlement (and one of -0); then a
// case of roof loads only.
void Portico(Estructura& E, int vanos, int plantas, bool asimetrica = false)
{
    Constructor c(E);
    std::vector<std::vector<Nudo*>> nudo(plantas + 1, std::vector<Nudo*>(vanos + 1, nullptr));
    int id = 0;
    nudo[plantas][vanos] = c.N(++id, 300.0 * vanos, 400.0 * plantas);
    const int mitad = vanos / 2;
    for (int p = 0; p <= plantas; ++p)
        for (int v = 0; v <= vanos; ++v)
            if (!nudo[p][v] && !(p == plantas && v == mitad))
                nudo[p][v] = c.N(++id, 300.0 * v, 400.0 * p);
    nudo[plantas][mitad] = c.N(++id, 300.0 * mitad, 400.0 * plantas);

    int eid = 0;
    auto viga = [&](Nudo* a, Nudo* b) {
        E.ListaElementos.push_back(std::make_unique<Viga2>(++eid, a, b, c.Perfil, c.Acero));
        return E.ListaElementos.back().get();
    };
    std::vector<Elemento*> vigas;
    for (int p = 0; p < plantas; ++p)
        for (int v = 0; v <= vanos; ++v)
            viga(nudo[p][v], nudo[p + 1][v]);
    for (int p = 1; p <= plantas; ++p)
        for (int v = 0; v < vanos; ++v)
            vigas.push_back(viga(nudo[p][v], nudo[p][v + 1]));
    for (int p = 0; p < plantas; ++p) {
        c.B(++eid, nudo[p][0], nudo[p + 1][1]);
        c.B(++eid, nudo[p][1], nudo[p + 1][0]);
    }
    if (asimetrica)   // in the middle of the list
        E.ListaElementos.insert(E.ListaElementos.begin() + static_cast<long>(E.ListaElementos.size() / 2),
                                std::make_unique<VigaAsimetrica>(++eid, nudo[0][0], nudo[plantas][0], c.Perfil,
                                                                 c.Acero));

    std::vector<Ligadura*> base;
    for (int v = 0; v <= vanos; ++v)
        base.push_back(c.L(nudo[0][v], Fijo, Fijo, Fijo));
    Ligadura* muelle = c.L(nudo[plantas][vanos], Libre, Elastico, Libre);
    muelle->K[DY] = 5e3;

    Hipotesis* h1 = c.H(1);
    Hipotesis* h2 = c.H(2);
    for (int p = 1; p <= plantas; ++p)
        c.F(h1, nudo[p][0], 100.0 * p, 0.0);
    for (Elemento* e : vigas) {
        c.C(h1, e, UNI, YG, -2.5);
        c.C(h2, e, UNI, YG, -1.0);
    }
    c.D(h1, base[1], DY, -0.1);
    c.D(h2, base[0], DY, -0.0);
    Hipotesis* h3 = c.H(3);
    for (int v = 0; v < vanos; ++v)
        c.C(h3, vigas[static_cast<std::size_t>((plantas - 1) * vanos + v)], PUN, YL, -500.0, 150.0);
}

std::string Carpeta(const char* variable, const char* defecto)
{
    const char* ruta = std::getenv(variable);
    return ruta ? std::string(ruta) : std::string(FRAZOL_SOURCE_DIR) + "/" + defecto;
}

}   // namespace

TEST(RigidezBanda, FramesGiveTheDenseBits)
{
    struct Caso {
        int vanos, plantas;
        bool asimetrica;
    };
    for (const Caso& caso : {Caso{1, 1, false}, Caso{3, 4, false}, Caso{6, 9, false}, Caso{3, 4, true}}) {
        Estructura E;
        Portico(E, caso.vanos, caso.plantas, caso.asimetrica);
        CompruebaContraDensa(E, "portico " + std::to_string(caso.vanos) + "x" + std::to_string(caso.plantas) +
                                    (caso.asimetrica ? " asimetrico" : ""));
        EXPECT_EQ(E.Rigidez.Completa(), caso.asimetrica);
    }
}

TEST(RigidezBanda, ExamplesGiveTheDenseBits)
{
    MessageRecorder mensajes;
    Biblioteca B;
    const std::string datos = Carpeta("FRAZOL_DATA", "data");
    ASSERT_GT(B.LeeArchivoMateriales(datos + "/materiales.xml"), 0);
    ASSERT_GT(B.LeeArchivoPerfiles(datos + "/perfiles.xml"), 0);
    for (const char* nombre : {"celosia.xml", "portico.xml", "viga_continua.xml", "espacial.xml"}) {
        Estructura E;
        E.Biblioteca = &B;
        XMLUTIL::Parser parser;
        parser.ParseFile(Carpeta("FRAZOL_EXAMPLES", "examples") + "/" + nombre);
        E.LeeXML(parser.GetRoot(), nombre);
        ASSERT_FALSE(E.ListaElementos.empty()) << nombre;
        CompruebaContraDensa(E, nombre);
    }
    EXPECT_TRUE(mensajes.Mensajes.empty());
}

TEST(RigidezBanda, StabilityOnTheStaticFactorEqualsAFreshFactorisation)
{
    MessageRecorder mensajes;
    Estructura E;
    Portico(E, 3, 4);
    ASSERT_TRUE(E.CalculaEstatico());
    ASSERT_TRUE(E.RigidezFactorizada);
    const GeneradorAleatorio inicio = GeneradorEstabilidad();
    ASSERT_TRUE(E.CalculaEstabilidad());
    std::vector<double> reutilizado;
    for (const auto& h : E.ListaHipotesis)
        reutilizado.push_back(h->CargaCritica);
    const Vec<double> modo = E.ListaHipotesis[0]->ModoPandeo;

    GeneradorEstabilidad() = inicio;   // the same start vectors
    E.RigidezFactorizada = false;       // as if no static factor were kept
    ASSERT_TRUE(E.CalculaEstabilidad());
    for (std::size_t c = 0; c < E.ListaHipotesis.size(); ++c)
        EXPECT_EQ(Bits(E.ListaHipotesis[c]->CargaCritica), Bits(reutilizado[c])) << c;
    ExpectMismosBits(E.ListaHipotesis[0]->ModoPandeo, modo, "modo");
    EXPECT_GT(reutilizado[0], 0.0);
    EXPECT_TRUE(std::isfinite(reutilizado[0]));
}
