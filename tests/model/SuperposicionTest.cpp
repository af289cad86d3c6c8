// The pessimal stresses, deflections, node displacements and the compression
// test, which superpose each case's values once per point, against the same
// sums worked one combination at a time with the routines that give each
// case's value: on the example models with random groups, the results must
// have the same bits, in the generated order of the combinations (sums shared
// place by place), in a shuffled order and for one combination alone.
#include "FormasEspacio.h"

#include "elements/Elemento.h"
#include "elements/Esfuerzo.h"
#include "entities/Codigos.h"
#include "entities/Globales.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "model/Biblioteca.h"
#include "model/CombinacionHipotesis.h"
#include "model/Estructura.h"
#include "model/FormasCombinacion.h"
#include "model/GrupoHipotesis.h"
#include "model/Hipotesis.h"
#include "platform/core/Mensajes.h"
#include "xml/XmlUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <utility>

using namespace Combinacion;

namespace {

std::string Carpeta(const char* variable, const char* defecto)
{
    const char* ruta = std::getenv(variable);
    return ruta ? std::string(ruta) : std::string(FRAZOL_SOURCE_DIR) + "/" + defecto;
}

// A result: the value, its two companions, its point, check point,
// combination and mode.
struct Resultado {
    double Valor = 0.0, A0 = 0.0, A1 = 0.0;
    int Punto = -1, PuntoTension = -1, Indice = -1, Modo = 0;
};

Resultado DeExtremo(const Extremo& r)
{
    return {r.Valor, r.Acomp[0], r.Acomp[1], r.Punto, r.PuntoTension, r.Indice, r.Modo};
}

std::uint64_t Bits(double v)
{
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Both results the same to the bit; the places only when a combination
// reached the extreme.
void Iguales(const Resultado& a, const Resultado& b, const std::string& que)
{
    EXPECT_EQ(Bits(a.Valor), Bits(b.Valor)) << que << ": " << a.Valor << " / " << b.Valor;
    EXPECT_EQ(Bits(a.A0), Bits(b.A0)) << que << ": " << a.A0 << " / " << b.A0;
    EXPECT_EQ(Bits(a.A1), Bits(b.A1)) << que << ": " << a.A1 << " / " << b.A1;
    EXPECT_EQ(a.Modo, b.Modo) << que;
    if (a.Modo != 0) {
        EXPECT_EQ(a.Punto, b.Punto) << que;
        EXPECT_EQ(a.PuntoTension, b.PuntoTension) << que;
        EXPECT_EQ(a.Indice, b.Indice) << que;
    }
}

// One combination's sums P (mode 1) and Q (mode -1) from each member's value
// and companions: false when a member has no value at the point.
template <class Valor>
bool UnaCombinacion(const Estructura& E, const CombinacionHipotesis& cb, bool regla01, Extremo& P, Extremo& Q,
                    Valor valor)
{
    for (int m = 0; m < cb.NumHipotesis; ++m) {
        double v = 0.0, a[2] = {0.0, 0.0};
        const ValorMiembro r = valor(*cb.ListaHipotesis[static_cast<std::size_t>(m)], v, a);
        if (r == PuntoSinValor)
            return false;
        if (r == MiembroSinResultados)
            continue;
        double d, f;
        Factores(E, cb.ListaGrupos[static_cast<std::size_t>(m)], regla01, d, f);
        P.Valor += v * Factor(v, 1, d, f);
        Q.Valor += v * Factor(v, -1, d, f);
        for (int j = 0; j < 2; ++j) {
            P.Acomp[j] += a[j] * Factor(v, 1, d, f);
            Q.Acomp[j] += a[j] * Factor(v, -1, d, f);
        }
    }
    return true;
}

void Marca(Extremo& P, Extremo& Q, int punto, int puntoTension, int indice)
{
    P.Punto = Q.Punto = punto;
    P.PuntoTension = Q.PuntoTension = puntoTension;
    P.Indice = Q.Indice = indice;
    P.Modo = 1;
    Q.Modo = -1;
}

// The pessimal combined stress, the stress routine called for every member of
// every combination.
Resultado TensionUnaAUna(Estructura& E, Elemento* e, const CombinacionHipotesis* comb, bool espacio)
{
    double chi = 1.0, lambda = 0.0;
    e->CalculaCoeficientesPandeo(&E, &chi, &lambda);
    const int puntos = espacio ? (e->Perfil ? e->Perfil->GetNumPuntosTensionesEspacio() : 0) : NumPuntosTensionPlano(*e);
    Extremo maxE(InicioMaximo), minE(InicioMinimo);
    for (int s = 0; s < e->GetNumPuntosEsfu(); ++s) {
        Extremo maxS(InicioMaximo), minS(InicioMinimo);
        for (int p = 0; p < puntos; ++p) {
            Extremo maxP(InicioMaximo), minP(InicioMinimo);
            for (const auto& [indice, cb] : Seleccion(E, comb)) {
                Extremo P(0.0), Q(0.0);
                const bool conValor = UnaCombinacion(E, *cb, false, P, Q, [&](const Hipotesis& h, double& v, double a[2]) {
                    const Esfuerzo* esf = h.BuscaEsfuerzo(e);
                    if (!espacio) {
                        e->CalculaTensionesPunto(esf, s, p, &v, &a[0], chi);
                        return MiembroConValor;
                    }
                    if (!esf)
                        return MiembroSinResultados;
                    return e->CalculaTensionesPunto(esf, s, p, &v, &a[0], &a[1], chi) ? MiembroConValor
                                                                                     : PuntoSinValor;
                });
                if (!conValor)
                    continue;
                Marca(P, Q, s, p, indice);
                ActualizaPar(maxP, minP, P, Q);
            }
            Sube(maxS, minS, maxP, minP);
        }
        Sube(maxE, minE, maxS, minS);
    }
    return DeExtremo(Pesimo(maxE, minE));
}

// The pessimal combined lateral deflection along dir with the axial one and,
// in space, the other lateral one.
Resultado FlechaUnaAUna(Estructura& E, Elemento* e, const CombinacionHipotesis* comb, bool espacio, int dir)
{
    const int otra = dir == CompCortanteY ? CompCortanteZ : CompCortanteY;
    Extremo maxE(InicioMaximo), minE(InicioMinimo);
    for (int s = 0; s < e->GetNumPuntosDefor(); ++s) {
        Extremo maxS(InicioMaximo), minS(InicioMinimo);
        for (const auto& [indice, cb] : Seleccion(E, comb)) {
            Extremo P(0.0), Q(0.0);
            UnaCombinacion(E, *cb, true, P, Q, [&](const Hipotesis& h, double& v, double a[2]) {
                const Deformada* def = h.BuscaDeformada(e);
                if (!def)
                    return espacio ? MiembroSinResultados : MiembroConValor;
                v = def->GetValor(dir, s);
                a[0] = def->GetValor(CompAxil, s);
                a[1] = espacio ? def->GetValor(otra, s) : 0.0;
                return MiembroConValor;
            });
            Marca(P, Q, s, -1, indice);
            ActualizaPar(maxS, minS, P, Q);
        }
        Sube(maxE, minE, maxS, minS);
    }
    return DeExtremo(Pesimo(maxE, minE));
}

bool ComprimidaUnaAUna(Estructura& E, const Elemento* e)
{
    Extremo maximo(InicioMaximo), minimo(InicioMinimo);
    for (int s = 0; s < e->GetNumPuntosEsfu(); ++s)
        for (const auto& [indice, cb] : Seleccion(E, nullptr)) {
            Extremo P(0.0), Q(0.0);
            UnaCombinacion(E, *cb, false, P, Q, [&](const Hipotesis& h, double& v, double*) {
                const Esfuerzo* esf = h.BuscaEsfuerzo(e);
                v = esf ? esf->GetValor(CompAxil, s) : 0.0;
                return MiembroConValor;
            });
            ActualizaPar(maximo, minimo, P, Q);
        }
    return minimo.Valor < 0.0 || maximo.Valor < 0.0;
}

// The pessimal combined displacement of a node in a direction: the maximum
// and the minimum with their combinations and modes.
std::pair<Resultado, Resultado> DesplazamientoUnoAUno(Estructura& E, const Nudo& nudo, int direccion)
{
    const int indice = nudo.GetIndice(direccion, 0);
    Extremo maximo(InicioMaximo), minimo(InicioMinimo);
    for (const auto& [c, cb] : Seleccion(E, nullptr)) {
        Extremo P(0.0), Q(0.0);
        UnaCombinacion(E, *cb, true, P, Q, [&](const Hipotesis& h, double& v, double*) {
            v = h.GetDesp(indice);
            return MiembroConValor;
        });
        Marca(P, Q, -1, -1, c);
        ActualizaPar(maximo, minimo, P, Q);
    }
    return {DeExtremo(maximo), DeExtremo(minimo)};
}

class SuperposicionDeCasos : public ::testing::Test {
protected:
    void TearDown() override
    {
        NumPuntosCalcuEsfu = PuntosEsfu;
        NumPuntosCalcuDefor = PuntosDefor;
    }
    const int PuntosEsfu = NumPuntosCalcuEsfu;
    const int PuntosDefor = NumPuntosCalcuDefor;
    MessageRecorder Mensajes;
    std::unique_ptr<Biblioteca> B;

    // An example model as the document opens it, with its own library,
    // solved.
    std::unique_ptr<Estructura> Abre(const std::string& nombre)
    {
        const std::string datos = Carpeta("FRAZOL_DATA", "data");
        B = std::make_unique<Biblioteca>();
        EXPECT_GT(B->LeeArchivoMateriales(datos + "/materiales.xml"), 0);
        EXPECT_GT(B->LeeArchivoPerfiles(datos + "/perfiles.xml"), 0);
        auto E = std::make_unique<Estructura>();
        E->Biblioteca = B.get();
        E->MaterialDefecto = B->ListaMateriales[0].get();
        E->FamiliaPerfilDefecto = B->ListaFamilias[0].get();
        E->PerfilDefecto = B->ListaFamilias[0]->ListaPerfiles[0].get();
        XMLUTIL::Parser parser;
        parser.ParseFile(Carpeta("FRAZOL_EXAMPLES", "examples") + "/" + nombre);
        E->LeeXML(parser.GetRoot(), nombre);
        EXPECT_TRUE(E->CalculaEstatico()) << nombre;
        return E;
    }

    // Random groups over the model's cases: a case may sit in several groups
    // (so that many combinations tie), factors from a short list with 0 and
    // the 0/1 rule on or off.
    static void GruposAlAzar(Estructura& E, std::mt19937& azar)
    {
        E.BorraCombinaciones();
        E.BorraGrupos();
        const double factores[] = {0.0, 0.8, 1.0, 1.35, 1.5, 0.6};
        auto uno = [&](std::size_t n) { return static_cast<std::size_t>(azar() % n); };
        const std::size_t numGrupos = 1 + uno(5);
        for (std::size_t g = 0; g < numGrupos; ++g) {
            auto grupo = std::make_unique<GrupoHipotesis>();
            grupo->GamaDesfResist = factores[uno(6)];
            grupo->GamaFavoResist = factores[uno(6)];
            const std::size_t numCasos = 1 + uno(3);
            for (std::size_t c = 0; c < numCasos; ++c)
                grupo->ListaHipotesis.push_back(E.ListaHipotesis[uno(E.ListaHipotesis.size())].get());
            E.ListaGrupos.push_back(std::move(grupo));
        }
        E.UsaCoeficientesGrupo = static_cast<int>(uno(2));
        EXPECT_GT(E.GeneraCombinaciones(), 0);
    }

    // Every element's results against the one-at-a-time sums, over the
    // whole list and for one combination of it.
    static void Compara(Estructura& E, bool espacio, const std::string& que)
    {
        std::ofstream sin;
        const CombinacionHipotesis* una = E.ListaCombinaciones[E.ListaCombinaciones.size() / 2].get();
        for (const auto& e : E.ListaElementos) {
            const std::string donde = que + " elemento " + std::to_string(e->ID);
            for (const CombinacionHipotesis* comb : {static_cast<const CombinacionHipotesis*>(nullptr), una}) {
                Resultado t;
                E.CalculaTensionPesima(e.get(), comb, sin, t.Valor, t.A0, t.A1, t.Punto, t.PuntoTension, t.Indice,
                                       t.Modo);
                Iguales(t, TensionUnaAUna(E, e.get(), comb, espacio), donde + " tension");
                for (int dir : {CompCortanteY, CompCortanteZ}) {
                    if (!espacio && dir == CompCortanteZ)
                        continue;
                    Resultado d;
                    E.CalculaDeformacionPesimaLateral(e.get(), dir, true, comb, sin, d.Valor, d.A0, d.A1, d.Punto,
                                                      d.Indice, d.Modo);
                    Iguales(d, FlechaUnaAUna(E, e.get(), comb, espacio, dir), donde + " flecha " + std::to_string(dir));
                }
            }
            EXPECT_EQ(E.EsBarraComprimida(e.get()), ComprimidaUnaAUna(E, e.get())) << donde;
        }
        for (const auto& n : E.ListaNudos)
            for (int direccion = DX; direccion <= GZ; ++direccion) {
                if (n->GetNumGDL(direccion) <= 0)
                    continue;
                Resultado maximo, minimo;
                E.CalculaDesplazamientoPesimo(n.get(), direccion, maximo.Valor, maximo.Indice, maximo.Modo,
                                              minimo.Valor, minimo.Indice, minimo.Modo);
                const auto [max, min] = DesplazamientoUnoAUno(E, *n, direccion);
                const std::string donde = que + " nudo " + std::to_string(n->ID) + " " + std::to_string(direccion);
                Iguales(maximo, max, donde + " maximo");
                Iguales(minimo, min, donde + " minimo");
            }
    }
};

TEST_F(SuperposicionDeCasos, MismosBitsQueUnaCombinacionCadaVez)
{
    std::mt19937 azar(20261214);
    for (const char* nombre : {"portico.xml", "celosia.xml", "viga_continua.xml", "espacial.xml", "espacial2.xml"}) {
        const bool espacio = std::string(nombre).rfind("espacial", 0) == 0;
        std::unique_ptr<FormasEspacioInstaladas> formas;
        if (espacio)
            formas = std::make_unique<FormasEspacioInstaladas>();
        auto E = Abre(nombre);
        for (int vez = 0; vez < 4; ++vez) {
            GruposAlAzar(*E, azar);
            const std::string que = std::string(nombre) + " vez " + std::to_string(vez);
            Compara(*E, espacio, que);
            // The same combinations in another order are no product.
            std::shuffle(E->ListaCombinaciones.begin(), E->ListaCombinaciones.end(), azar);
            Compara(*E, espacio, que + " barajadas");
        }
    }
    EXPECT_TRUE(Mensajes.Mensajes.empty()) << Mensajes.Mensajes.front().Texto;
}

}   // namespace
