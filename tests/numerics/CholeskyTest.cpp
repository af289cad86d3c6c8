// Cholesky factorisation and solution: small systems worked by hand, the
// pivot tolerance, the failure paths, and the fast row form against a plain
// transcription of the textbook column form, bit for bit.
#include "numerics/Cholesky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

// The column form, loop by loop as the method is usually written: row k of U
// from the rows above it, squares and products subtracted in ascending i.
bool FactorizaColumnas(Mat<double>& A, double tol)
{
    if (A.Filas != A.Columnas)
        return false;
    const int n = A.Filas;
    for (int k = 0; k < n; ++k) {
        double d = A.Datos[k][k];
        for (int i = 0; i < k; ++i)
            d -= A.Datos[i][k] * A.Datos[i][k];
        if (!(d >= tol))
            return false;
        A.Datos[k][k] = std::sqrt(d);
        for (int j = k + 1; j < n; ++j) {
            double s = A.Datos[k][j];
            for (int i = 0; i < k; ++i)
                s -= A.Datos[i][j] * A.Datos[i][k];
            A.Datos[k][j] = s / A.Datos[k][k];
        }
    }
    return true;
}

void ResuelveColumnas(const Mat<double>& U, Vec<double>& b)
{
    const int n = U.Filas;
    for (int i = 0; i < n; ++i) {
        double s = b.Datos[i];
        for (int j = 0; j < i; ++j)
            s -= U.Datos[j][i] * b.Datos[j];
        b.Datos[i] = s / U.Datos[i][i];
    }
    for (int i = n - 1; i >= 0; --i) {
        double s = b.Datos[i];
        for (int j = i + 1; j < n; ++j)
            s -= U.Datos[i][j] * b.Datos[j];
        b.Datos[i] = s / U.Datos[i][i];
    }
}

// Random symmetric positive definite matrix R^T R + n I (upper triangle
// filled; the lower triangle holds a marker that must survive).
constexpr double Marca = -12345.5;

Mat<double> AleatoriaSPD(int n, unsigned semilla)
{
    std::mt19937 gen(semilla);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    Mat<double> R(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            R.Datos[i][j] = u(gen);
    Mat<double> A = R.Traspone() * R;
    for (int i = 0; i < n; ++i) {
        A.Datos[i][i] += n;
        for (int j = 0; j < i; ++j)
            A.Datos[i][j] = Marca;
    }
    return A;
}

bool FilasIguales(const Mat<double>& a, const Mat<double>& b, int desde, int hasta)
{
    for (int i = desde; i < hasta; ++i)
        if (std::memcmp(a.Datos[i], b.Datos[i], sizeof(double) * a.Columnas) != 0)
            return false;
    return true;
}

Mat<double> Ejemplo3()
{
    // U = [2 1 -1; 0 3 1; 0 0 2], so A = U^T U; the lower triangle is garbage.
    Mat<double> A(3, 3);
    const double a[3][3] = {{4, 2, -2}, {7, 10, 2}, {-8, 99, 6}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            A.Datos[i][j] = a[i][j];
    return A;
}

}  // namespace

TEST(Cholesky, ThreeByThreeByHand)
{
    Mat<double> A = Ejemplo3();
    ASSERT_TRUE(FactorizaCholesky(A, 1e-6));
    const double U[3][3] = {{2, 1, -1}, {7, 3, 1}, {-8, 99, 2}};   // lower part as it was
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(A.Datos[i][j], U[i][j]) << i << "," << j;

    // A (1, 2, 3) = (2, 28, 20); every intermediate value is exact.
    Vec<double> b(3);
    b[0] = 2;
    b[1] = 28;
    b[2] = 20;
    ASSERT_TRUE(ResuelveCholesky(A, b));
    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(b[1], 2);
    EXPECT_EQ(b[2], 3);
}

TEST(Cholesky, EmptyAndOneByOne)
{
    Mat<double> vacia;
    EXPECT_TRUE(FactorizaCholesky(vacia, 1e-5));
    Vec<double> b(2, 5.0);
    EXPECT_TRUE(ResuelveCholesky(vacia, b));
    EXPECT_EQ(b[0], 5.0);
    EXPECT_EQ(b[1], 5.0);

    Mat<double> A(1, 1, 4.0);
    ASSERT_TRUE(FactorizaCholesky(A, 1e-5));
    EXPECT_EQ(A(0, 0), 2.0);
    Vec<double> x(1, 8.0);
    ASSERT_TRUE(ResuelveCholesky(A, x));
    EXPECT_EQ(x[0], 2.0);
}

TEST(Cholesky, ReducedPivotEqualToTheToleranceIsAccepted)
{
    // [4 2; 2 2]: pivots 4, then 2 - 1 = 1.
    struct Caso {
        double Tol;
        bool Resultado;
    };
    const Caso casos[] = {
        {1.0, true},
        {std::nextafter(1.0, 2.0), false},
        {4.0, false},
        {std::nextafter(4.0, 5.0), false},
        {-1.0, true},
    };
    for (const Caso& c : casos) {
        Mat<double> A(2, 2);
        A(0, 0) = 4;
        A(0, 1) = 2;
        A(1, 0) = 2;
        A(1, 1) = 2;
        EXPECT_EQ(FactorizaCholesky(A, c.Tol), c.Resultado) << c.Tol;
    }
    Mat<double> uno(1, 1, 4.0);
    EXPECT_TRUE(FactorizaCholesky(uno, 4.0));
}

TEST(Cholesky, FailingPivotLeavesTheRowsBeforeFactorised)
{
    // [4 2 0; 2 1 0; 0 0 1]: the second reduced pivot is 0.
    Mat<double> A(3, 3, 0.0);
    A(0, 0) = 4;
    A(0, 1) = 2;
    A(1, 1) = 1;
    A(2, 2) = 1;
    EXPECT_FALSE(FactorizaCholesky(A, 1e-6));
    EXPECT_EQ(A(0, 0), 2);
    EXPECT_EQ(A(0, 1), 1);
    EXPECT_EQ(A(0, 2), 0);
}

TEST(Cholesky, NotANumberPivotFails)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // On the diagonal of the first row, and reaching the pivot of a later row
    // through an entry above the diagonal (every comparison with NaN is false,
    // so a test for a small pivot alone lets it through).
    Mat<double> A(2, 2, 0.0);
    A(0, 0) = nan;
    A(1, 1) = 1.0;
    EXPECT_FALSE(FactorizaCholesky(A, 1e-6));

    Mat<double> B(3, 3, 0.0);
    B(0, 0) = 4;
    B(0, 2) = nan;
    B(1, 1) = 9;
    B(2, 2) = 1;
    EXPECT_FALSE(FactorizaCholesky(B, 1e-6));
    EXPECT_EQ(B(0, 0), 2);
    EXPECT_EQ(B(1, 1), 3);

    // Beyond the first panel of rows, where the later rows are updated in blocks.
    for (int fila : {64, 150}) {
        Mat<double> C = AleatoriaSPD(200, 5u);
        C(3, fila) = nan;
        Mat<double> columnas = C;
        EXPECT_FALSE(FactorizaCholesky(C, 1e-5)) << fila;
        EXPECT_FALSE(FactorizaColumnas(columnas, 1e-5)) << fila;
    }
}

TEST(Cholesky, NonSquareOrShortVectorIsRefusedUntouched)
{
    Mat<double> rect(2, 3, 1.0);
    EXPECT_FALSE(FactorizaCholesky(rect, 1e-6));
    EXPECT_EQ(rect(0, 0), 1.0);
    EXPECT_EQ(rect(1, 2), 1.0);

    Vec<double> b(3, 6.0);
    EXPECT_FALSE(ResuelveCholesky(rect, b));
    EXPECT_EQ(b[0], 6.0);

    // A vector shorter than the matrix is refused instead of being read past its end.
    Mat<double> U(3, 3, 0.0);
    U(0, 0) = U(1, 1) = U(2, 2) = 2.0;
    Vec<double> corto(2, 6.0);
    EXPECT_FALSE(ResuelveCholesky(U, corto));
    EXPECT_EQ(corto[0], 6.0);
    EXPECT_EQ(corto[1], 6.0);

    // A longer one is solved in its first entries; the rest is left alone.
    Vec<double> largo(4, 8.0);
    ASSERT_TRUE(ResuelveCholesky(U, largo));
    EXPECT_EQ(largo[0], 2.0);
    EXPECT_EQ(largo[2], 2.0);
    EXPECT_EQ(largo[3], 8.0);
}

TEST(Cholesky, RowFormIsBitIdenticalToTheColumnForm)
{
    // Sizes around the panel width and a few hundred equations.
    for (int n : {1, 5, 63, 64, 65, 130, 301}) {
        const Mat<double> original = AleatoriaSPD(n, 1000u + n);
        Mat<double> rapida = original, columnas = original;
        ASSERT_TRUE(FactorizaCholesky(rapida, 1e-5)) << n;
        ASSERT_TRUE(FactorizaColumnas(columnas, 1e-5)) << n;
        EXPECT_TRUE(FilasIguales(rapida, columnas, 0, n)) << n;   // lower markers included

        std::mt19937 gen(7u + n);
        std::uniform_real_distribution<double> u(-10.0, 10.0);
        Vec<double> b(n);
        for (int i = 0; i < n; ++i)
            b[i] = u(gen);
        Vec<double> x = b, y = b;
        ASSERT_TRUE(ResuelveCholesky(rapida, x));
        ResuelveColumnas(columnas, y);
        EXPECT_EQ(std::memcmp(x.Datos, y.Datos, sizeof(double) * n), 0) << n;

        // And the solution does solve the system: A x = b within rounding.
        Mat<double> A = original;
        A.Simetriza();
        const Vec<double> r = A * x - b;
        EXPECT_LT(std::sqrt(r * r), 1e-9 * std::sqrt(b * b)) << n;
    }
}

TEST(Cholesky, RowFormFailsWhereTheColumnFormFails)
{
    const int n = 300;
    for (int falla : {0, 40, 150, 299}) {
        Mat<double> original = AleatoriaSPD(n, 77u);
        // A zero diagonal: the reduced pivot of row falla is zero or negative.
        original(falla, falla) = 0.0;
        Mat<double> rapida = original, columnas = original;
        EXPECT_FALSE(FactorizaCholesky(rapida, 1e-5)) << falla;
        EXPECT_FALSE(FactorizaColumnas(columnas, 1e-5)) << falla;
        EXPECT_TRUE(FilasIguales(rapida, columnas, 0, falla)) << falla;
    }
}
