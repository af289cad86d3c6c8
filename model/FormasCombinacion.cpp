// The plane-frame forms of the combination routines and of the profile
// design, the helpers both programs' forms share, and the table of the forms
// in use.
#include "model/FormasCombinacion.h"

#include "elements/Elemento.h"
#include "elements/Esfuerzo.h"
#include "entities/Codigos.h"
#include "model/CombinacionHipotesis.h"
#include "model/Estructura.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/GrupoHipotesis.h"
#include "model/Hipotesis.h"
#include "entities/Material.h"
#include "model/NuevoPerfilBarra.h"
#include "model/ValorNoFinito.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Numeros.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <fstream>

namespace Combinacion {

namespace {

// A listed value: the number, or TextoNoFinito.
std::ostream& Escribe(std::ostream& os, double valor)
{
    if (std::isfinite(valor))
        return os << valor;
    return os << TextoNoFinito;
}

}

// Values that are not finite are skipped, so a NaN or infinite sum never becomes an extreme. The
// comparisons are strict, so on a tie the earlier candidate is kept: the one from an earlier call,
// or p before q.
void ActualizaPar(Extremo& maximo, Extremo& minimo, const Extremo& p, const Extremo& q)
{
    for (const Extremo* e : {&p, &q}) {
        if (!std::isfinite(e->Valor))
            continue;
        if (e->Valor > maximo.Valor)
            maximo = *e;
        if (e->Valor < minimo.Valor)
            minimo = *e;
    }
}

// This carries a point's extremes up to its section, and a section's up to its element. The
// comparisons are strict, so a tie keeps the earlier point or section.
void Sube(Extremo& maximo, Extremo& minimo, const Extremo& maxInterior, const Extremo& minInterior)
{
    if (maxInterior.Valor > maximo.Valor)
        maximo = maxInterior;
    if (minInterior.Valor < minimo.Valor)
        minimo = minInterior;
}

// Returns the extreme with the larger magnitude. Equal magnitudes give the maximum; for example, a
// maximum of 5 and a minimum of -5 return the maximum.
const Extremo& Pesimo(const Extremo& maximo, const Extremo& minimo)
{
    return std::fabs(minimo.Valor) > std::fabs(maximo.Valor) ? minimo : maximo;
}

// A value that is not finite takes precedence over any finite extreme, so the caller sees it and
// can report it.
const Extremo& Pesimo(const Extremo& maximo, const Extremo& minimo, const Extremo& noFinito)
{
    return Encontrado(noFinito) ? noFinito : Pesimo(maximo, minimo);
}

bool Finitos(std::initializer_list<double> valores)
{
    for (double v : valores)
        if (!std::isfinite(v))
            return false;
    return true;
}

bool TensionComparacion(double sigma, double tauY, double tauZ, double& s)
{
    // s is set before the checks, so on a false return the caller still receives the value that is
    // not finite.
    s = std::sqrt(sigma * sigma + 3.0 * tauY * tauY + 3.0 * tauZ * tauZ);
    if (!Finitos({sigma, tauY, tauZ}))
        return false;
    if (std::isinf(s)) {
        // The squares overflowed: the same sum scaled by the largest part.
        const double m = std::max({std::fabs(sigma), std::fabs(tauY), std::fabs(tauZ)});
        const double a = sigma / m, b = tauY / m, c = tauZ / m;
        s = m * std::sqrt(a * a + 3.0 * b * b + 3.0 * c * c);
    }
    // False is still returned when the true value exceeds the double range. For example, sigma =
    // tauY = DBL_MAX with tauZ = 0 gives m · sqrt(4) = 2 · DBL_MAX.
    return std::isfinite(s);
}

ValorNoFinito TensionNoFinita(int idElemento, int combinacion, int modo)
{
    return {Formatea("la tensión combinada del elemento %d no es un número finito", idElemento), combinacion, modo};
}

ValorNoFinito DeformacionNoFinita(int idElemento, int combinacion, int modo)
{
    return {Formatea("la deformación combinada del elemento %d no es un número finito", idElemento), combinacion,
            modo};
}

ValorNoFinito DesplazamientoNoFinito(int idNudo, int direccion, int combinacion, int modo)
{
    return {Formatea("el desplazamiento combinado del nudo %d en la dirección %s no es un número finito", idNudo,
                     TextoGDL(direccion, 0).c_str()),
            combinacion, modo};
}

std::vector<std::pair<int, const CombinacionHipotesis*>> Seleccion(const Estructura& estructura,
                                                                   const CombinacionHipotesis* comb)
{
    std::vector<std::pair<int, const CombinacionHipotesis*>> lista;
    lista.reserve(comb ? 1 : estructura.ListaCombinaciones.size());
    if (comb) {
        lista.emplace_back(estructura.IndiceCombinacion(comb), comb);
        return lista;
    }
    for (std::size_t c = 0; c < estructura.ListaCombinaciones.size(); ++c)
        lista.emplace_back(static_cast<int>(c), estructura.ListaCombinaciones[c].get());
    return lista;
}

// With regla01 (the deformation path) and UsaCoeficientesGrupo == 0, each group factor is reduced
// to whether it acts: 1.35 becomes 1 and 0 stays 0.
void Factores(const Estructura& estructura, const GrupoHipotesis* grupo, bool regla01, double& desf,
              double& favo)
{
    desf = grupo->GamaDesfResist;
    favo = grupo->GamaFavoResist;
    if (regla01 && estructura.UsaCoeficientesGrupo == 0) {
        desf = desf != 0.0 ? 1.0 : 0.0;
        favo = favo != 0.0 ? 1.0 : 0.0;
    }
}

// Lista gets one entry per distinct (hypothesis, group) member, and Lugares[k] holds the Lista
// indexes seen at place k. When the selection is a product, MiembroDe derives each combination's
// members from its index; otherwise Posicion and Indices store them. Desf and Favo run parallel to
// Lista.
Superposicion::Superposicion(const Estructura& estructura,
                             const std::vector<std::pair<int, const CombinacionHipotesis*>>& combinaciones,
                             bool regla01)
    : E(estructura), Combinaciones(combinaciones), Regla01(regla01)
{
    // A linear search of one place's entries for the same hypothesis and group. Returns -1 when
    // the pair is absent.
    auto busca = [this](const std::vector<int>& lugar, const Hipotesis* h, const GrupoHipotesis* g) {
        for (int x : lugar)
            if (Lista[static_cast<std::size_t>(x)].Caso == h && Lista[static_cast<std::size_t>(x)].Grupo == g)
                return x;
        return -1;
    };
    // Adds combination n's member of place k to its place when new.
    auto anade = [&](std::size_t n, std::size_t k) {
        const CombinacionHipotesis& cb = *combinaciones[n].second;
        const Hipotesis* h = cb.ListaHipotesis[k];
        const GrupoHipotesis* g = cb.ListaGrupos[k];
        if (Lugares.size() <= k)
            Lugares.resize(k + 1);
        if (busca(Lugares[k], h, g) >= 0)
            return false;
        Lugares[k].push_back(static_cast<int>(Lista.size()));
        Lista.push_back({h, g});
        return true;
    };

    // Is the selection a product, the first place varying fastest? The
    // members of place k would be those of the combinations at steps of the
    // product of the earlier places' sizes, up to the first repeated one;
    // every combination must then have the members its position gives.
    const std::size_t N = combinaciones.size();
    // Example: place 0 has {A, B} and place 1 has {C, D, E}, ordered (A,C), (B,C), (A,D), (B,D),
    // (A,E), (B,E). For k = 0, n = 0 and n = 1 add A and B, and n = 2 repeats A, so paso becomes
    // 2. For k = 1, n = 0, 2 and 4 add C, D and E, so paso becomes 6 = N. The full check then
    // confirms every combination.
    auto esProducto = [&]() {
        if (N == 0)
            return false;
        const auto numLugares = static_cast<std::size_t>(combinaciones[0].second->NumHipotesis);
        if (numLugares == 0)
            return false;
        std::size_t paso = 1;
        for (std::size_t k = 0; k < numLugares; ++k) {
            for (std::size_t n = 0; n < N; n += paso) {
                if (static_cast<std::size_t>(combinaciones[n].second->NumHipotesis) != numLugares)
                    return false;
                if (!anade(n, k))
                    break;
            }
            // paso · size is greater than N exactly when paso > N / size in integer division. So
            // this rejects a product larger than N without risking overflow. The size is at least
            // 1, because n = 0 always adds a member.
            if (paso > N / Lugares[k].size())
                return false;
            paso *= Lugares[k].size();
        }
        if (paso != N)
            return false;
        for (std::size_t n = 0; n < N; ++n) {
            const CombinacionHipotesis& cb = *combinaciones[n].second;
            if (static_cast<std::size_t>(cb.NumHipotesis) != numLugares)
                return false;
            std::size_t resto = n;
            for (std::size_t k = 0; k < numLugares; ++k) {
                const std::size_t m = Lugares[k].size();
                const Miembro& esperado = Lista[static_cast<std::size_t>(Lugares[k][resto % m])];
                if (cb.ListaHipotesis[k] != esperado.Caso || cb.ListaGrupos[k] != esperado.Grupo)
                    return false;
                resto /= m;
            }
        }
        return true;
    };
    // The fallback clears what esProducto added, because it may have stopped partway.
    Producto = esProducto();
    if (!Producto) {
        // Every combination's members kept, those of each place in the order
        // they first appear.
        Lista.clear();
        Lugares.clear();
        Posicion.reserve(N + 1);
        for (std::size_t n = 0; n < N; ++n) {
            const CombinacionHipotesis& cb = *combinaciones[n].second;
            // Posicion[n] is where combination n's members start in Indices. The last entry added
            // after the loop closes the range, so combination n occupies Indices[Posicion[n]] up
            // to, but not including, Posicion[n + 1].
            Posicion.push_back(static_cast<int>(Indices.size()));
            for (std::size_t k = 0; k < static_cast<std::size_t>(cb.NumHipotesis); ++k) {
                anade(n, k);
                Indices.push_back(busca(Lugares[k], cb.ListaHipotesis[k], cb.ListaGrupos[k]));
            }
        }
        Posicion.push_back(static_cast<int>(Indices.size()));
    }
    // Factores is applied once per distinct member, not once per combination.
    for (const Miembro& m : Lista) {
        double d, f;
        Factores(E, m.Grupo, Regla01, d, f);
        Desf.push_back(d);
        Favo.push_back(f);
    }
}

// Returns the Lista index, which is also the valores index, of member m of combination n. In the
// product case this is digit m of n in the mixed radix of the place sizes. With the sizes 2 and 3
// from the example above, n = 5 and m = 1 give resto = 5 / 2 = 2, then 2 % 3 = 2, which is E.
std::size_t Superposicion::MiembroDe(std::size_t n, int m) const
{
    if (!Producto)
        return static_cast<std::size_t>(Indices[static_cast<std::size_t>(Posicion[n] + m)]);
    std::size_t resto = n;
    for (int k = 0; k < m; ++k)
        resto /= Lugares[static_cast<std::size_t>(k)].size();
    const std::vector<int>& lugar = Lugares[static_cast<std::size_t>(m)];
    return static_cast<std::size_t>(lugar[resto % lugar.size()]);
}

// P and Q are added onto the values the caller passes in: P for mode 1, Q for mode -1. Each term
// is the member's value times the coefficient Factor gives for that mode, and the companions A are
// scaled by the same coefficient.
void Superposicion::Suma(std::size_t n, const std::vector<ValorPunto>& valores, const char* etiqueta,
                         std::ofstream& listado, Extremo& P, Extremo& Q, bool& conValor) const
{
    const bool lista = listado.is_open();
    const CombinacionHipotesis& cb = *Combinaciones[n].second;
    conValor = false;
    for (int m = 0; m < cb.NumHipotesis; ++m) {
        const std::size_t j = MiembroDe(n, m);
        const ValorPunto& x = valores[j];
        // A member with no value at this point means the combination has no value there. The
        // partial sums are then left and ignored, because conValor stays false.
        if (x.Estado == PuntoSinValor)
            return;
        if (x.Estado == MiembroSinResultados)
            continue;
        const double d = Desf[j], f = Favo[j];
        const double fp = Factor(x.V, 1, d, f), fq = Factor(x.V, -1, d, f);
        P.Valor += x.V * fp;
        Q.Valor += x.V * fq;
        for (int a = 0; a < 2; ++a) {
            P.Acomp[a] += x.A[a] * fp;
            Q.Acomp[a] += x.A[a] * fq;
        }
        if (lista) {
            listado << "    " << cb.ListaHipotesis[static_cast<std::size_t>(m)]->Nombre << etiqueta;
            Escribe(listado, x.V) << "  (" << d << "  " << f << ")" << FinLinea;
        }
    }
    if (lista) {
        Escribe(listado << "    Positivos desf: ", P.Valor);
        Escribe(listado << "    Negativos desf: ", Q.Valor) << FinLinea;
    }
    conValor = true;
}

// Updates maximo and minimo with both sums of every combination at one point. noFinito is updated
// only while it is not yet Encontrado.
void Superposicion::Extremos(const std::vector<ValorPunto>& valores, int punto, int puntoTension,
                             const char* etiqueta, std::ofstream& listado, Extremo& maximo, Extremo& minimo,
                             Extremo& noFinito) const
{
    auto marca = [&](std::size_t n, Extremo& P, Extremo& Q) {
        P.Punto = Q.Punto = punto;
        P.PuntoTension = Q.PuntoTension = puntoTension;
        P.Indice = Q.Indice = Combinaciones[n].first;
        P.Modo = 1;
        Q.Modo = -1;
    };
    const std::size_t N = Combinaciones.size();
    // The listing needs each combination's terms, so the fast summation below is used only for a
    // product selection with no listing open.
    if (listado.is_open() || !Producto) {
        for (std::size_t n = 0; n < N; ++n) {
            if (listado.is_open())
                listado << "Combinacion: " << Combinaciones[n].first << FinLinea;
            Extremo P(0.0), Q(0.0);
            bool conValor;
            Suma(n, valores, etiqueta, listado, P, Q, conValor);
            if (!conValor)
                continue;
            marca(n, P, Q);
            // Only the first sum that is not finite is kept, P before Q, because noFinito is no
            // longer replaced once it is Encontrado.
            for (const Extremo* e : {&P, &Q})
                if (!std::isfinite(e->Valor) && !Encontrado(noFinito))
                    noFinito = *e;
            ActualizaPar(maximo, minimo, P, Q);
        }
        return;
    }

    // Each member's terms in both modes: 0 for a member left out (the sums
    // never are -0, so adding 0 leaves them as they are), NaN for a point
    // without value (a NaN sum never reaches an extreme, as a combination
    // left out, and is told from a sum that is not finite by conValor).
    std::vector<double> tP(Lista.size()), tQ(Lista.size());
    for (std::size_t j = 0; j < Lista.size(); ++j) {
        const ValorPunto& x = valores[j];
        if (x.Estado == PuntoSinValor)
            tP[j] = tQ[j] = std::numeric_limits<double>::quiet_NaN();
        else if (x.Estado == MiembroSinResultados)
            tP[j] = tQ[j] = 0.0;
        else {
            tP[j] = x.V * Factor(x.V, 1, Desf[j], Favo[j]);
            tQ[j] = x.V * Factor(x.V, -1, Desf[j], Favo[j]);
        }
    }
    // The sums place by place: after place k the first S entries hold the
    // sums of the first k + 1 terms of every choice of those places.
    SumasP.resize(N);
    SumasQ.resize(N);
    double* sp = SumasP.data();
    double* sq = SumasQ.data();
    const std::vector<int>& primero = Lugares[0];
    // Suma's sums start from 0.0 and add members in place order. Starting here from 0.0 as well
    // gives bit-identical results, including a -0 term turning into +0.
    for (std::size_t i = 0; i < primero.size(); ++i) {
        sp[i] = 0.0 + tP[static_cast<std::size_t>(primero[i])];
        sq[i] = 0.0 + tQ[static_cast<std::size_t>(primero[i])];
    }
    std::size_t S = primero.size();
    // With the example above (S = 2), place 1 writes i = 2 as sp[4..5] = sp[0..1] + tE, then i = 1
    // as sp[2..3] = sp[0..1] + tD, then i = 0 as sp[0..1] + tC. As a result, sp[n] is combination
    // n's sum in product order. SumasP and SumasQ are scratch storage that each call reuses.
    for (std::size_t k = 1; k < Lugares.size(); ++k) {
        const std::vector<int>& lugar = Lugares[k];
        for (std::size_t i = lugar.size(); i-- > 0;) {   // the first choice last: it overwrites the prefixes
            const double a = tP[static_cast<std::size_t>(lugar[i])], b = tQ[static_cast<std::size_t>(lugar[i])];
            double* dp = sp + i * S;
            double* dq = sq + i * S;
            for (std::size_t r = 0; r < S; ++r) {
                dp[r] = sp[r] + a;
                dq[r] = sq[r] + b;
            }
        }
        S *= lugar.size();
    }

    // Does combination n have a value at the point (no member without one)?
    auto tieneValor = [&](std::size_t n) {
        for (int m = 0; m < Combinaciones[n].second->NumHipotesis; ++m)
            if (valores[MiembroDe(n, m)].Estado == PuntoSinValor)
                return false;
        return true;
    };
    // The strict updates in the order of the combinations, mode 1 first; a
    // sum that is not finite (a NaN also for a combination without value)
    // is left out, the first of those with a value kept for noFinito.
    double mx = maximo.Valor, mn = minimo.Valor;
    std::size_t wmx = 0, wmn = 0;   // 2 n + 1 for mode 1 of combination n, 2 n + 2 for mode -1
    std::size_t wnf = 0;
    bool buscaNoFinito = !Encontrado(noFinito);
    auto actualiza = [&](double v, std::size_t w) {
        if (v > mx) {
            mx = v;
            wmx = w;
        }
        if (v < mn) {
            mn = v;
            wmn = w;
        }
    };
    // The updates run in combination order, with P before Q, as ActualizaPar runs in the slow
    // path. Both paths therefore pick the same combination on a tie.
    for (std::size_t n = 0; n < N; ++n) {
        const double p = sp[n], q = sq[n];
        const bool fp = std::isfinite(p), fq = std::isfinite(q);
        if (fp)
            actualiza(p, 2 * n + 1);
        if (fq)
            actualiza(q, 2 * n + 2);
        // Both sums of a combination without value are NaN: only the first
        // combination with one is looked for.
        if (!(fp && fq) && buscaNoFinito && tieneValor(n)) {
            // A finite p means only q failed, which gives mode -1's code. Otherwise mode 1 is
            // recorded, because mode 1 comes first, as in the slow path.
            wnf = fp ? 2 * n + 2 : 2 * n + 1;
            buscaNoFinito = false;
        }
    }
    // The sums that reached an extreme, with their companions (the listing
    // is closed on this way).
    auto sube = [&](std::size_t w, Extremo& e) {
        if (w == 0)
            return;
        const std::size_t n = (w - 1) / 2;
        Extremo P(0.0), Q(0.0);
        bool conValor;
        Suma(n, valores, etiqueta, listado, P, Q, conValor);
        marca(n, P, Q);
        e = w % 2 == 1 ? P : Q;
    };
    sube(wmx, maximo);
    sube(wmn, minimo);
    sube(wnf, noFinito);
}

// Holds the element's profile pointer and puts it back in the destructor, so every way out of the
// caller restores it.
PerfilRestaurado::PerfilRestaurado(Elemento& elemento) : Elem(elemento), Original(elemento.Perfil) {}

PerfilRestaurado::~PerfilRestaurado()
{
    Elem.Perfil = Original;
}

}   // namespace Combinacion

using namespace Combinacion;

namespace {

// A function-local static that holds the plane forms from first use. It is returned by reference,
// so SetFormasCombinacion replaces it in place.
FormasCombinacion& Instaladas()
{
    static FormasCombinacion formas = FormasCombinacionPlano();
    return formas;
}

}   // namespace

FormasCombinacion FormasCombinacionPlano()
{
    return {TensionPesimaPlano, DeformacionPesimaLateralPlano, DeformacionPesimaLocalY, DimensionaPerfilPlano};
}

const FormasCombinacion& GetFormasCombinacion()
{
    return Instaladas();
}

FormasCombinacion SetFormasCombinacion(const FormasCombinacion& formas)
{
    // The previous forms are returned so the caller can install them again.
    const FormasCombinacion anteriores = Instaladas();
    Instaladas() = formas;
    return anteriores;
}

// 0 for a missing profile or an unsupported section or orientation, which gives TensionPesimaPlano
// no points to loop over. For example, a double-T section gives 3 points in orientation 0 and 4 in
// orientation 1.
int NumPuntosTensionPlano(const Elemento& elemento)
{
    const PerfilEstruc* perfil = elemento.Perfil;
    if (!perfil)
        return 0;
    const int orientacion = elemento.OrientacionPerfil;
    switch (perfil->TipoSeccion) {
    case PerfilEstruc::SeccionPuntos:
        return static_cast<int>(perfil->ListaPuntos.size());
    case PerfilEstruc::SeccionDobleT:
    case PerfilEstruc::SeccionU:
        return orientacion == 0 ? 3 : orientacion == 1 ? 4 : 0;
    case PerfilEstruc::SeccionTuboRect:
        return orientacion == 0 || orientacion == 1 ? 3 : 0;
    case PerfilEstruc::SeccionTuboCircular:
    case PerfilEstruc::SeccionRectangular:
        return 3;
    default:
        return 0;
    }
}

// The search runs point by point, then section by section, then over the element. sigma is the
// pessimal normal stress, tauY its companion, and tauZ always 0. i, k, c and modo are written only
// when an extreme was found; otherwise they keep the caller's values.
void TensionPesimaPlano(Estructura& estructura, Elemento* elemento, const CombinacionHipotesis* comb,
                        std::ofstream& listado, double& sigma, double& tauY, double& tauZ, int& i, int& k,
                        int& c, int& modo)
{
    const bool lista = listado.is_open();
    if (lista)
        listado << "Tensiones combinadas - Elemento: " << elemento->ID << FinLinea;

    double chi = 1.0, lambda = 0.0;
    // chi is computed once for the element and passed to every point's stress computation.
    elemento->CalculaCoeficientesPandeo(&estructura, &chi, &lambda);
    const int numPuntos = NumPuntosTensionPlano(*elemento);
    const auto combinaciones = Seleccion(estructura, comb);
    const Superposicion superposicion(estructura, combinaciones, false);
    std::vector<const Esfuerzo*> esfuerzos;
    // One entry per distinct member, in Lista order, so that valores[j] lines up with the indexes
    // MiembroDe returns.
    for (const auto& m : superposicion.Miembros())
        esfuerzos.push_back(m.Caso->BuscaEsfuerzo(elemento));
    std::vector<ValorPunto> valores(esfuerzos.size());

    Extremo maxElem(InicioMaximo), minElem(InicioMinimo), noFinito(0.0);
    for (int s = 0; s < elemento->GetNumPuntosEsfu(); ++s) {
        Extremo maxSec(InicioMaximo), minSec(InicioMinimo);
        for (int p = 0; p < numPuntos; ++p) {
            Extremo maxPto(InicioMaximo), minPto(InicioMinimo);
            if (lista)
                listado << FinLinea << "Sección: " << s << "   Punto: " << p << FinLinea;
            // no stress (0) at a point the profile lacks
            for (std::size_t j = 0; j < esfuerzos.size(); ++j) {
                valores[j] = ValorPunto();
                elemento->CalculaTensionesPunto(esfuerzos[j], s, p, &valores[j].V, &valores[j].A[0], chi);
            }
            superposicion.Extremos(valores, s, p, "  s: ", listado, maxPto, minPto, noFinito);
            if (lista)
                listado << "Valores extremos en el punto " << p << " : " << minPto.Valor
                        << "  (Combinacion: " << minPto.Indice << "," << minPto.Modo << ")   " << maxPto.Valor
                        << "  (Combinacion: " << maxPto.Indice << "," << maxPto.Modo << ")" << FinLinea;
            Sube(maxSec, minSec, maxPto, minPto);
        }
        if (lista) {
            listado << FinLinea << "Valor minimo en la sección " << s << " : " << minSec.Valor
                    << " Punto: " << minSec.PuntoTension << " Combinacion: " << minSec.Indice
                    << " Modo: " << minSec.Modo << FinLinea;
            listado << "Valor maximo en la sección " << s << " :  " << maxSec.Valor
                    << " Punto: " << maxSec.PuntoTension << " Combinacion: " << maxSec.Indice
                    << " Modo: " << maxSec.Modo << FinLinea;
        }
        Sube(maxElem, minElem, maxSec, minSec);
    }
    if (lista) {
        listado << FinLinea << "Valor minimo en el elemento " << elemento->ID << " : " << minElem.Valor
                << " Seccion: " << minElem.Punto << " Punto: " << minElem.PuntoTension
                << " Combinacion: " << minElem.Indice << " Modo: " << minElem.Modo << FinLinea;
        listado << "Valor maximo en el elemento " << elemento->ID << " :  " << maxElem.Valor
                << " Seccion: " << maxElem.Punto << " Punto: " << maxElem.PuntoTension
                << " Combinacion: " << maxElem.Indice << " Modo: " << maxElem.Modo << FinLinea;
        // The listing covers a single element and is closed after its summary.
        listado.close();
    }

    const Extremo& r = Pesimo(maxElem, minElem, noFinito);
    sigma = r.Valor;
    tauY = r.Acomp[0];
    tauZ = 0.0;
    if (Encontrado(r)) {
        i = r.Punto;
        k = r.PuntoTension;
        c = r.Indice;
        modo = r.Modo;
    }
}

// The unnamed int and bool parameters are not used in this plane version. Extreme values are taken
// from the shear-Y deflection, with the axial component as companion. Group factors are reduced by
// regla01.
void DeformacionPesimaLateralPlano(Estructura& estructura, Elemento* elemento, int, bool,
                                   const CombinacionHipotesis* comb, std::ofstream& listado, double& valor,
                                   double& dx, double& dotra, int& i, int& c, int& modo)
{
    const bool lista = listado.is_open();
    if (lista)
        listado << "Deformaciones combinadas - Elemento: " << elemento->ID << FinLinea;
    const auto combinaciones = Seleccion(estructura, comb);
    const Superposicion superposicion(estructura, combinaciones, true);
    std::vector<const Deformada*> deformadas;
    for (const auto& m : superposicion.Miembros())
        deformadas.push_back(m.Caso->BuscaDeformada(elemento));
    std::vector<ValorPunto> valores(deformadas.size());

    Extremo maxElem(InicioMaximo), minElem(InicioMinimo), noFinito(0.0);
    for (int s = 0; s < elemento->GetNumPuntosDefor(); ++s) {
        Extremo maxSec(InicioMaximo), minSec(InicioMinimo);
        if (lista)
            listado << FinLinea << "Sección: " << s << FinLinea;
        for (std::size_t j = 0; j < deformadas.size(); ++j) {
            const Deformada* def = deformadas[j];
            // A member without a stored deformada contributes 0 to both values.
            valores[j].V = def ? def->GetValor(CompCortanteY, s) : 0.0;
            valores[j].A[0] = def ? def->GetValor(CompAxil, s) : 0.0;
        }
        superposicion.Extremos(valores, s, -1, "  Dy: ", listado, maxSec, minSec, noFinito);
        if (lista) {
            listado << FinLinea << "Valor minimo en la sección " << s << " : " << minSec.Valor
                    << " Combinacion: " << minSec.Indice << " Modo: " << TextoModoCombinacion(minSec.Modo) << FinLinea;
            listado << "Valor maximo en la sección " << s << " :  " << maxSec.Valor
                    << " Combinacion: " << maxSec.Indice << " Modo: " << TextoModoCombinacion(maxSec.Modo) << FinLinea;
        }
        Sube(maxElem, minElem, maxSec, minSec);
    }
    if (lista) {
        listado << FinLinea << "Valor minimo en el elemento " << elemento->ID << " : " << minElem.Valor
                << " Seccion: " << minElem.Punto << " Combinacion: " << minElem.Indice
                << " Modo: " << TextoModoCombinacion(minElem.Modo) << FinLinea;
        listado << "Valor maximo en el elemento " << elemento->ID << " :  " << maxElem.Valor
                << " Seccion: " << maxElem.Punto << " Combinacion: " << maxElem.Indice
                << " Modo: " << TextoModoCombinacion(maxElem.Modo) << FinLinea;
        listado.close();
    }

    const Extremo& r = Pesimo(maxElem, minElem, noFinito);
    valor = r.Valor;
    dx = r.Acomp[0];
    dotra = 0.0;
    if (Encontrado(r)) {
        i = r.Punto;
        c = r.Indice;
        modo = r.Modo;
    }
}

void DeformacionPesimaLocalY(Estructura& estructura, Elemento* elemento, const CombinacionHipotesis* comb,
                             std::ofstream& listado, double& dy, double& dx, int& i, int& c, int& modo)
{
    double otra = 0.0;
    // This goes through the installed forms, so replacing DeformacionPesimaLateral with
    // SetFormasCombinacion also changes this result.
    GetFormasCombinacion().DeformacionPesimaLateral(estructura, elemento, CompCortanteY, false, comb, listado, dy,
                                                     dx, otra, i, c, modo);
}

void DimensionaPerfilPlano(Estructura& estructura, NuevoPerfilBarra& registro, bool tension, bool deformacion,
                           bool esbeltez, double relacionLuz, double anguloVigas)
{
    if (!tension && !deformacion && !esbeltez) {
        registro.NuevoPerfil = nullptr;
        return;
    }
    Elemento* barra = registro.ElementoBarra;
    // A bar needs both nodes, a profile and a material to be designed.
    if (!barra || !barra->N1 || !barra->N2 || !barra->Perfil || !barra->Material) {
        registro.NuevoPerfil = nullptr;
        return;
    }

    PerfilEstruc* const actual = barra->Perfil;
    // The inertia in the frame's plane: Iz in orientation 0, Iy otherwise.
    auto inerciaPlano = [barra](const PerfilEstruc* p) { return barra->OrientacionPerfil == 0 ? p->Iz : p->Iy; };
    const double inercia0 = inerciaPlano(actual);
    const FamiliaPerfilEstruc* familia = estructura.BuscaFamiliaPerfil(actual);

    const double fyd = barra->Material->ResistenciaCalculo();
    const double L = barra->GetLongitud();
    // For example, L = 5 and relacionLuz = 250 allow a deflection of 0.02.
    const double flechaAdmisible = L / relacionLuz;
    const double alfa = std::atan2(std::fabs(barra->N2->Y - barra->N1->Y), std::fabs(barra->N2->X - barra->N1->X));
    // alfa lies between 0 and π/2. A bar flatter than anguloVigas degrees counts as a beam. For
    // example, with anguloVigas = 10, a bar rising 1 over 10 has alfa ≈ 5.7° and is a beam.
    registro.EsViga = anguloVigas * 3.14159265359 / 180.0 > alfa ? 1 : 0;
    const bool comprimida = estructura.EsBarraComprimida(barra);

    // The stored deflections are the same for every profile tried.
    std::ofstream sinListado;
    double dy = 0.0, dx = 0.0;
    int punto = -1, comb = -1, modo = 0;
    // sinListado is never opened, so nothing is listed and Extremos may take its fast path.
    estructura.CalculaDeformacionPesima(barra, nullptr, sinListado, dy, dx, punto, comb, modo);

    // The comparison stress where the combined normal stress is pessimal for
    // the profile the bar has now; false when its profile has no stress point
    // (the criterion cannot be shown to pass; the stress is then the one of
    // the extremes' start values) or when the combined stress is not finite
    // (then reported in noFinito when given).
    auto vonMises = [&](double& s, ValorNoFinito* noFinito) {
        double sigma = 0.0, tau = 0.0;
        int i = -1, k = -1, c = -1, m = 0;
        estructura.CalculaTensionPesima(barra, nullptr, sinListado, sigma, tau, i, k, c, m);
        if (!TensionComparacion(sigma, tau, 0.0, s)) {
            if (noFinito)
                *noFinito = TensionNoFinita(barra->ID, c, m);
            return false;
        }
        return k >= 0;
    };
    auto esbeltezReducida = [&]() {
        double chi = 1.0, lambda = 0.0;
        barra->CalculaCoeficientesPandeo(&estructura, &chi, &lambda);
        return lambda;
    };

    // The current profile.
    registro.NoFinito = ValorNoFinito();
    double s = 0.0;
    const bool hayPunto = vonMises(s, &registro.NoFinito);
    registro.TensionVonMises = s;
    // The tension criterion passes when s ≤ fyd and the profile has a stress point, or when
    // tension is not checked.
    registro.CumpleTension = !tension || (hayPunto && !(s > fyd));
    registro.DeformacionLateral = dy;
    // The deflection criterion applies only to beams.
    registro.CumpleDeformacion = !(deformacion && registro.EsViga == 1 && std::fabs(dy) > flechaAdmisible);
    if (!std::isfinite(dy)) {
        registro.CumpleDeformacion = false;
        if (!registro.NoFinito.Hay())
            registro.NoFinito = DeformacionNoFinita(barra->ID, comb, modo);
    }
    registro.Esbeltez = -1.0;
    registro.CumpleEsbeltez = true;
    // Slenderness is computed and checked only for compressed bars; otherwise it stays at -1 and
    // passes.
    if (esbeltez && comprimida) {
        registro.Esbeltez = esbeltezReducida();
        registro.CumpleEsbeltez = registro.Esbeltez <= EsbeltezMaximaDiseno;
    }
    // Nothing is proposed from a value that is not a number.
    if (registro.NoFinito.Hay()) {
        registro.NuevoPerfil = nullptr;
        return;
    }

    // The candidates, in the family's order; the bar has its own profile back
    // on every way out.
    std::vector<PerfilEstruc*> candidatos;
    if (familia)
        for (const auto& p : familia->ListaPerfiles)
            candidatos.push_back(p.get());
    else
        candidatos.push_back(actual);   // a profile in no family can only keep itself

    // After the loop, NuevoPerfil is the first candidate that meets every criterion, or the last
    // candidate tried when none does.
    PerfilRestaurado restaura(*barra);
    for (PerfilEstruc* candidato : candidatos) {
        barra->Perfil = candidato;
        double sc = 0.0;
        // barra->Perfil now points to the candidate, so the combined stress is computed again for
        // it.
        const bool conPunto = vonMises(sc, nullptr);
        registro.NuevoCumpleTension = !tension || (conPunto && !(sc > fyd));
        // The stored deflection is scaled by the inverse inertia ratio. For example, dy = 0.03
        // with inercia0 = 2000 and a candidate inertia of 4000 gives 0.015.
        const double dyEscalada = dy * inercia0 / inerciaPlano(candidato);
        registro.NuevoCumpleDeformacion =
            !(deformacion && registro.EsViga == 1 && std::fabs(dyEscalada) > flechaAdmisible);
        // esbeltezReducida runs with the candidate profile set on the bar.
        registro.NuevoCumpleEsbeltez = !(esbeltez && comprimida && esbeltezReducida() > EsbeltezMaximaDiseno);
        registro.NuevoPerfil = candidato;
        if (registro.NuevoCumpleTension && registro.NuevoCumpleDeformacion && registro.NuevoCumpleEsbeltez)
            break;
    }
}
