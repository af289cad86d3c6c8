// The envelope matrix: its shape, reads and writes, and the factorisation,
// the solution and the product against the dense forms of the same matrix,
// bit for bit, on random envelopes, on special values and on failures.
#include "numerics/Cholesky.h"
#include "numerics/MatrizBanda.h"
#include "platform/core/ErrorFatal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

const double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

std::uint64_t Bits(double x)
{
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// The same bits, entry by entry (NaN payloads and signs of zero included).
void ExpectMismosBits(const Vec<double>& a, const Vec<double>& b, const char* que)
{
    ASSERT_EQ(a.Terminos, b.Terminos) << que;
    for (int i = 0; i < a.Terminos; ++i)
        ASSERT_EQ(Bits(a[i]), Bits(b[i])) << que << " [" << i << "] " << a[i] << " " << b[i];
}

// A random matrix whose row i has non-zeros only up to column raw[i] (not
// monotone, with now and then a long reach), symmetric in pattern, with
// values below the diagonal of their own (an assembled matrix need not be
// symmetric to the last bit), and a diagonal large enough to be positive
// definite. Entries outside the pattern are +0 in the dense copy.
struct Aleatoria {
    std::vector<int> raw;
    Mat<double> densa;
    MatrizBanda banda;

    Aleatoria(int n, int ancho, unsigned semilla) : raw(n), densa(n, n, 0.0)
    {
        std::mt19937 gen(semilla);
        std::uniform_real_distribution<double> u(-1.0, 1.0);
        for (int i = 0; i < n; ++i) {
            const int alcance = gen() % 17 == 0 ? n : 1 + static_cast<int>(gen() % ancho);
            raw[i] = std::min(n - 1, i + static_cast<int>(gen() % alcance));
        }
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j <= raw[i]; ++j)
                if (gen() % 4 != 0) {   // holes inside the envelope too
                    densa(i, j) = u(gen);
                    densa(j, i) = u(gen);
                }
        for (int i = 0; i < n; ++i) {
            double s = 1.0;
            for (int j = 0; j < n; ++j)
                s += std::fabs(densa(i, j));
            densa(i, i) = s * (1.0 + 0.5 * u(gen));
        }
        banda = MatrizBanda(raw, true);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                if (densa(i, j) != 0.0)
                    banda(i, j) = densa(i, j);
    }
};

Vec<double> VectorAleatorio(int n, unsigned semilla)
{
    std::mt19937 gen(semilla);
    std::uniform_real_distribution<double> u(-10.0, 10.0);
    Vec<double> v(n);
    for (int i = 0; i < n; ++i)
        v[i] = u(gen);
    return v;
}

// Upper triangle of the dense factor against the band factor: equal bits in
// the envelope, +0 outside it.
void ExpectMismoFactor(const Mat<double>& densa, const MatrizBanda& banda, int filas)
{
    for (int i = 0; i < filas; ++i)
        for (int j = i; j < densa.Columnas; ++j) {
            const double esperado = banda.EnEnvolvente(i, j) ? banda(i, j) : 0.0;
            ASSERT_EQ(Bits(densa(i, j)), Bits(esperado)) << i << "," << j;
        }
}

}   // namespace

TEST(MatrizBanda, EnvelopeIsMadeNondecreasingAndMirroredLeftOfTheDiagonal)
{
    // Asked: row 0 to column 2, row 1 only its diagonal, row 2 to 3, row 3 to
    // 9 (beyond the last column), row 4 nothing past itself.
    const MatrizBanda A({2, 1, 3, 9, 0}, true);
    const int ultima[] = {2, 2, 3, 4, 4};
    const int primera[] = {0, 0, 0, 2, 3};
    ASSERT_EQ(A.Filas, 5);
    EXPECT_EQ(A.Columnas, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(A.Ultima(i), ultima[i]) << i;
        EXPECT_EQ(A.Primera(i), primera[i]) << i;
    }
    EXPECT_EQ(A.Entradas(), 3u + 2u + 2u + 2u + 1u + (0u + 1u + 2u + 1u + 1u));
    EXPECT_TRUE(A.EnEnvolvente(1, 2));
    EXPECT_TRUE(A.EnEnvolvente(2, 0));
    EXPECT_FALSE(A.EnEnvolvente(3, 1));
    EXPECT_FALSE(A.EnEnvolvente(0, 3));
    EXPECT_FALSE(A.EnEnvolvente(0, 5));
    EXPECT_FALSE(A.EnEnvolvente(-1, 0));

    const MatrizBanda vacia(std::vector<int>{}, true);
    EXPECT_EQ(vacia.Filas, 0);
    EXPECT_EQ(vacia.Entradas(), 0u);
}

TEST(MatrizBanda, ReadsZeroOutsideAndRefusesWritesThere)
{
    MatrizBanda A({1, 2, 2}, true);
    A(0, 1) = 3.0;
    A(1, 0) = 4.0;
    A(1, 1) += 2.0;
    A(1, 1) -= 0.5;
    const MatrizBanda& c = A;
    EXPECT_EQ(c(0, 1), 3.0);
    EXPECT_EQ(c(1, 0), 4.0);
    EXPECT_EQ(c(1, 1), 1.5);
    EXPECT_EQ(A(0, 2), 0.0);   // read through the writable entry
    EXPECT_EQ(c(2, 0), 0.0);
    EXPECT_EQ(c(7, 7), 0.0);

    // Without its left part a matrix reads as symmetric.
    MatrizBanda S = A.Superior();
    EXPECT_FALSE(S.Completa());
    EXPECT_EQ(S(1, 0), 3.0);
    S(1, 0) = 6.0;
    EXPECT_EQ(S(0, 1), 6.0);
    EXPECT_EQ(A(0, 1), 3.0);   // a copy

    FatalThrows lanza;
    EXPECT_THROW(A(0, 2) = 1.0, FatalExit);
    EXPECT_THROW(A(2, 0) += 1.0, FatalExit);
    EXPECT_THROW(A(3, 3) = 1.0, FatalExit);
}

TEST(MatrizBanda, CopiesAndMovesKeepTheValues)
{
    MatrizBanda A({1, 1}, true);
    A(0, 0) = 1.0;
    A(0, 1) = 2.0;
    A(1, 0) = 3.0;
    MatrizBanda B;
    B = A;
    A(0, 0) = 9.0;
    EXPECT_EQ(B(0, 0), 1.0);
    EXPECT_EQ(B(1, 0), 3.0);
    MatrizBanda C(std::move(B));
    EXPECT_EQ(B.Filas, 0);
    EXPECT_EQ(C(0, 1), 2.0);
    C = C;
    EXPECT_EQ(C(0, 1), 2.0);
}

TEST(MatrizBanda, FactorSolutionAndProductMatchTheDenseFormsBitForBit)
{
    struct Caso {
        int n, ancho;
    };
    const Caso casos[] = {{1, 1}, {2, 2}, {9, 3}, {70, 6}, {150, 12}, {260, 40}, {300, 300}};
    unsigned semilla = 1;
    for (const Caso& c : casos)
        for (int repeticion = 0; repeticion < 3; ++repeticion, ++semilla) {
            SCOPED_TRACE(testing::Message() << "n " << c.n << " ancho " << c.ancho << " semilla " << semilla);
            Aleatoria A(c.n, c.ancho, semilla);

            // K v with both triangles, then with the upper one mirrored.
            const Vec<double> v = VectorAleatorio(c.n, semilla + 1000);
            ExpectMismosBits(A.banda * v, A.densa * v, "producto");
            Mat<double> simetrica = A.densa;
            simetrica.Simetriza();
            ExpectMismosBits(A.banda.Superior() * v, simetrica * v, "producto simetrico");

            MatrizBanda factor = A.banda.Superior();
            Mat<double> densa = A.densa;
            ASSERT_TRUE(FactorizaCholesky(densa, 1e-12));
            ASSERT_TRUE(FactorizaCholesky(factor, 1e-12));
            ExpectMismoFactor(densa, factor, c.n);

            Vec<double> xd = v, xb = v;
            ASSERT_TRUE(ResuelveCholesky(densa, xd));
            ASSERT_TRUE(ResuelveCholesky(factor, xb));
            ExpectMismosBits(xb, xd, "solucion");
        }
}

namespace {

// The solution and the product of a few right-hand sides with negative
// zeros and values that are not finite, band against dense.
void CompruebaValoresEspeciales(const std::vector<int>& raw)
{
    const int n = static_cast<int>(raw.size());
    Mat<double> densa(n, n, 0.0);
    MatrizBanda banda(raw, true);
    std::mt19937 gen(7u);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (int i = 0; i < n; ++i)
        for (int j = i; j <= raw[i]; ++j) {
            const double x = i == j ? 8.0 + u(gen) : u(gen);
            densa(i, j) = densa(j, i) = x;
            banda(i, j) = banda(j, i) = x;
        }
    Mat<double> factorDenso = densa;
    MatrizBanda factor = banda.Superior();
    ASSERT_TRUE(FactorizaCholesky(factorDenso, 1e-12));
    ASSERT_TRUE(FactorizaCholesky(factor, 1e-12));

    const double m0 = -0.0;
    struct Caso {
        const char* nombre;
        std::vector<double> b;
    };
    const Caso casos[] = {
        {"-0 en bloques siguientes", {-1, 2, -3, 4, m0, m0, m0, m0, m0, m0, m0, m0}},
        {"-0 todo", {m0, m0, m0, m0, m0, m0, m0, m0, m0, m0, m0, m0}},
        {"-0 tras positivos", {1, 2, 3, 4, m0, 0, m0, 0, -1, m0, 2, m0}},
        {"-0 sueltos", {m0, -5, m0, 0, -2, m0, m0, 1, m0, 3, m0, m0}},
        {"infinito", {1, 2, Inf, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"NaN al final", {-1, 2, -3, 4, m0, m0, m0, m0, 1, 2, 3, NaN}},
        {"-infinito y NaN", {1, -Inf, 3, 4, NaN, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const Caso& c : casos) {
        Vec<double> b(n);
        for (int i = 0; i < n; ++i)
            b[i] = c.b[i];
        Vec<double> xd = b, xb = b;
        ResuelveCholesky(factorDenso, xd);
        ResuelveCholesky(factor, xb);
        ExpectMismosBits(xb, xd, c.nombre);
        ExpectMismosBits(banda * b, densa * b, c.nombre);
    }
}

}   // namespace

// Negative zeros and values that are not finite: the dense forms subtract
// zero products outside the envelope, which then change signs of zero or
// spread NaN; the band forms must give the same bits.
TEST(MatrizBanda, SpecialValuesGiveTheDenseBits)
{
    // Three decoupled blocks of 4, and a diagonal matrix: the zeros between
    // the blocks, or off the diagonal, are outside the envelope.
    std::vector<int> bloques(12), diagonal(12);
    for (int i = 0; i < 12; ++i) {
        bloques[i] = i / 4 * 4 + 3;
        diagonal[i] = i;
    }
    for (const std::vector<int>& raw : {bloques, diagonal})
        CompruebaValoresEspeciales(raw);
}

TEST(MatrizBanda, FailsAtTheDenseFormsRow)
{
    // Not positive definite from some row on: the same answer and the same
    // rows before the failing one.
    for (unsigned semilla = 1; semilla <= 6; ++semilla) {
        Aleatoria A(120, 10, semilla);
        const int mala = static_cast<int>(semilla * 17 % 120);
        A.densa(mala, mala) = semilla % 2 ? -1.0 : NaN;
        A.banda(mala, mala) = A.densa(mala, mala);
        Mat<double> densa = A.densa;
        MatrizBanda factor = A.banda.Superior();
        EXPECT_FALSE(FactorizaCholesky(densa, 1e-12));
        EXPECT_FALSE(FactorizaCholesky(factor, 1e-12));
        ExpectMismoFactor(densa, factor, mala);
    }

    // A zero pivot let through by a tolerance of 0: the dense form divides
    // the zeros after it by zero and fails at the next row, whether or not
    // the envelope reaches it; on the last row nothing follows.
    struct Caso {
        std::vector<int> raw;
        int cero;
        bool resultado;
    };
    const Caso casos[] = {{{0, 1, 2}, 0, false}, {{0, 1, 2}, 1, false}, {{2, 2, 2}, 1, false}, {{0, 1, 2}, 2, true}};
    for (const Caso& c : casos) {
        Mat<double> densa(3, 3, 0.0);
        MatrizBanda banda(c.raw, false);
        for (int i = 0; i < 3; ++i)
            densa(i, i) = banda(i, i) = i == c.cero ? 0.0 : 4.0;
        EXPECT_EQ(FactorizaCholesky(densa, 0.0), c.resultado) << c.cero;
        EXPECT_EQ(FactorizaCholesky(banda, 0.0), c.resultado) << c.cero;
    }
}

TEST(MatrizBanda, FullEnvelopeGivesTheDenseBitsAndFailingRow)
{
    // The first row reaches the last column, so every row does: the whole
    // upper triangle is stored. Orders across the panel and tile widths.
    for (int n : {3, 64, 97, 203}) {
        for (int mala : {-1, n / 2}) {
            SCOPED_TRACE(testing::Message() << "n " << n << " mala " << mala);
            std::vector<int> raw(n, 0);
            raw[0] = n - 1;
            std::mt19937 gen(static_cast<unsigned>(n));
            std::uniform_real_distribution<double> u(-1.0, 1.0);
            Mat<double> densa(n, n, 0.0);
            MatrizBanda banda(raw, false);
            for (int i = 0; i < n; ++i)
                for (int j = i; j < n; ++j) {
                    const double x = i == j ? n * (1.5 + u(gen)) : (gen() % 5 == 0 ? 0.0 : u(gen));
                    densa(i, j) = banda(i, j) = x;
                }
            if (mala >= 0)
                densa(mala, mala) = banda(mala, mala) = -1.0;
            EXPECT_EQ(FactorizaCholesky(densa, 1e-12), mala < 0);
            EXPECT_EQ(FactorizaCholesky(banda, 1e-12), mala < 0);
            ExpectMismoFactor(densa, banda, mala < 0 ? n : mala);
            if (mala < 0) {
                const Vec<double> v = VectorAleatorio(n, 5u);
                Vec<double> xd = v, xb = v;
                ASSERT_TRUE(ResuelveCholesky(densa, xd));
                ASSERT_TRUE(ResuelveCholesky(banda, xb));
                ExpectMismosBits(xb, xd, "solucion");
            }
        }
    }
}

TEST(MatrizBanda, CompletingMirrorsTheUpperPartAndSymmetryIsToTheBit)
{
    MatrizBanda A({2, 2, 2}, false);
    A(0, 1) = 1.5;
    A(0, 2) = -2.0;
    A(1, 2) = 3.0;
    A.HazCompleta();
    ASSERT_TRUE(A.Completa());
    EXPECT_EQ(A(1, 0), 1.5);
    EXPECT_EQ(A(2, 0), -2.0);
    EXPECT_EQ(A(2, 1), 3.0);
    A(2, 1) = 7.0;   // now an entry of its own
    EXPECT_EQ(A(1, 2), 3.0);
    A.Anula();
    EXPECT_EQ(A(2, 1), 0.0);
    EXPECT_EQ(A(0, 2), 0.0);

    Mat<double> K(2, 2);
    K(0, 0) = 4.0;
    K(1, 1) = 4.0;
    Vec<int> ec(2);
    ec[0] = 3;
    ec[1] = 5;
    struct Caso {
        double k01, k10;
        int ec1;
        bool simetrica;
    };
    const Caso casos[] = {
        {0.1, 0.1, 5, true},
        {0.1, std::nextafter(0.1, 1.0), 5, false},   // one bit apart
        {NaN, NaN, 5, false},
        {0.1, 0.1, 3, false},                        // one equation twice
        {0.0, -0.0, 5, true},                        // they add the same to a sum from +0
    };
    for (const Caso& c : casos) {
        K(0, 1) = c.k01;
        K(1, 0) = c.k10;
        ec[1] = c.ec1;
        EXPECT_EQ(AportaSimetrica(K, ec), c.simetrica) << c.k01 << " " << c.k10 << " " << c.ec1;
    }
    EXPECT_FALSE(AportaSimetrica(K, Vec<int>(3, 0)));
}
