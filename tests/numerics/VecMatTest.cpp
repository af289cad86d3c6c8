// Vectors and matrices: deep copies, sizes, the products by hand, and the
// fatal ends (size mismatches, refused allocations).
#include "numerics/Mat.h"
#include "numerics/Vec.h"

#include "platform/core/ErrorFatal.h"
#include "platform/core/Mensajes.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

// The program's allocations go through the nothrow array form; this test
// program replaces it so that a chosen one can be refused.
namespace {
// Countdown shared by the replacement operator and the tests. Each test arms it just before the
// code under test and puts it back to -1 afterwards, so that no later allocation is refused by
// mistake.
int rechazaDentroDe = -1;   // -1: none; n: refuse the allocation after n more
}

// Replaces the nothrow array new for the whole test program. At 0 it refuses this one call and
// disarms itself, so only one allocation fails. Above 0 it counts down once per call: with 2, the
// first two calls succeed and the third is refused.
void* operator new[](std::size_t tam, const std::nothrow_t&) noexcept
{
    if (rechazaDentroDe == 0) {
        rechazaDentroDe = -1;
        return nullptr;
    }
    if (rechazaDentroDe > 0)
        --rechazaDentroDe;
    // Passes the request to the throwing array new, and turns a real out-of-memory into nullptr,
    // as the nothrow form must.
    try {
        return ::operator new[](tam);
    } catch (...) {
        return nullptr;
    }
}

namespace {

// Sizes the vector first, then copies entry by entry through Datos. This relies on the size
// constructor setting Terminos to the requested count.
Vec<double> V(std::vector<double> x)
{
    Vec<double> v(static_cast<int>(x.size()));
    for (int i = 0; i < v.Terminos; ++i)
        v.Datos[i] = x[i];
    return v;
}

// The column count comes from the first row, and an empty list gives a 0x0 matrix. x[i][j] is read
// without checks, so every row must be as long as the first.
Mat<double> M(std::vector<std::vector<double>> x)
{
    Mat<double> m(static_cast<int>(x.size()), x.empty() ? 0 : static_cast<int>(x[0].size()));
    for (int i = 0; i < m.Filas; ++i)
        for (int j = 0; j < m.Columnas; ++j)
            m.Datos[i][j] = x[i][j];
    return m;
}

// Copies the entries into a std::vector, so that EXPECT_EQ compares whole contents and prints them
// on failure.
std::vector<double> Entradas(const Vec<double>& v) { return {v.Datos, v.Datos + v.Terminos}; }

std::vector<std::vector<double>> Entradas(const Mat<double>& m)
{
    std::vector<std::vector<double>> r;
    for (int i = 0; i < m.Filas; ++i)
        r.emplace_back(m.Datos[i], m.Datos[i] + m.Columnas);
    return r;
}

// The message of the fatal end that f meets, "" when it ends normally.
std::string MensajeFatal(const std::function<void()>& f)
{
    // The recorder keeps the box that the fatal path shows. FatalThrows makes the fatal end throw
    // FatalExit instead of leaving the process, so the test can go on.
    MessageRecorder recorder;
    FatalThrows lanza;
    try {
        f();
    } catch (const FatalExit& e) {
        // Exactly one box was shown, and its text equals the exception's, so the user sees the
        // same words the exit carries.
        EXPECT_EQ(recorder.Textos(), std::vector<std::string>{e.what()});
        EXPECT_EQ(recorder.Mensajes[0].Icono(), MB_ICONERROR);
        return e.what();
    }
    return "";
}

}  // namespace

TEST(Vec, ConstructionFillingAndResizing)
{
    Vec<double> vacio;
    EXPECT_EQ(vacio.Terminos, 0);
    // A default vector owns no storage.
    EXPECT_EQ(vacio.Datos, nullptr);

    Vec<double> v(3, 2.5);
    EXPECT_EQ(Entradas(v), (std::vector<double>{2.5, 2.5, 2.5}));
    // Dimensiona does not keep the old entries: every new one takes the fill value, so 3 entries
    // of 2.5 become 2 entries of -1.
    v.Dimensiona(2, -1.0);
    EXPECT_EQ(Entradas(v), (std::vector<double>{-1.0, -1.0}));
    v.Dimensiona(0, 7.0);
    EXPECT_EQ(v.Terminos, 0);

    // The same template also serves int vectors, indexed through operator[] or Datos alike.
    Vec<int> gdl(4, 0);
    gdl[2] = 5;
    EXPECT_EQ(gdl.Datos[2], 5);
    gdl.Dimensiona(1, 3);
    EXPECT_EQ(gdl.Terminos, 1);
    EXPECT_EQ(gdl[0], 3);
}

TEST(Vec, CopiesAreDeepAndTakeTheOtherSize)
{
    Vec<double> a = V({1, 2, 3});
    // The copy constructor gets its own storage, so writing b[0] leaves a[0] at 1.
    Vec<double> b(a);
    b[0] = 9;
    EXPECT_EQ(a[0], 1);

    Vec<double> c(5, 4.0);
    // Assignment takes the source's size, 3, not the target's 5, and copies the entries deeply.
    c = a;
    EXPECT_EQ(Entradas(c), (std::vector<double>{1, 2, 3}));
    c[1] = 8;
    EXPECT_EQ(a[1], 2);

    // Self-assignment must keep the contents, 1 8 3, rather than free them before copying.
    c = c;
    EXPECT_EQ(Entradas(c), (std::vector<double>{1, 8, 3}));

    Vec<double> cinco(5, 1.0);
    cinco = Vec<double>(0);
    EXPECT_EQ(cinco.Terminos, 0);
    // Two empty vectors give a scalar product of 0: the sum of no terms.
    EXPECT_EQ(cinco * Vec<double>(), 0.0);

    Vec<int> i1(2, 7), i2(3, 1);
    i1 = i2;
    EXPECT_EQ(i1.Terminos, 3);
    EXPECT_EQ(i1[2], 1);
}

TEST(Vec, DifferenceSumAndScalarProduct)
{
    const Vec<double> a = V({1, -2, 3.5}), b = V({4, 0.5, -1});
    EXPECT_EQ(Entradas(a - b), (std::vector<double>{-3, -2.5, 4.5}));
    // Worked value: 1*4 + (-2)*0.5 + 3.5*(-1) = 4 - 1 - 3.5 = -0.5.
    EXPECT_EQ(a * b, 4 - 1 - 3.5);
    Vec<double> s = a;
    s += b;
    EXPECT_EQ(Entradas(s), (std::vector<double>{5, -1.5, 2.5}));
    EXPECT_EQ(Vec<double>() * Vec<double>(), 0.0);
    // Three terms of 2*5 give 30.
    EXPECT_EQ(Vec<int>(3, 2) * Vec<int>(3, 5), 30);
}

TEST(Mat, ConstructionAssignmentAndResizing)
{
    Mat<double> vacia;
    EXPECT_EQ(vacia.Filas, 0);
    EXPECT_EQ(vacia.Columnas, 0);
    EXPECT_EQ(vacia.Datos, nullptr);

    Mat<double> a = M({{1, 2, 3}, {4, 5, 6}});
    Mat<double> b(a);
    // b(0,0) and a[0][0] reach entries by row then column; the write to the copy leaves the
    // original untouched.
    b(0, 0) = 9;
    EXPECT_EQ(a[0][0], 1);

    Mat<double> c(4, 4, 0.0);
    c = a;
    EXPECT_EQ(Entradas(c), Entradas(a));
    c.Datos[1][2] = -6;
    EXPECT_EQ(a.Datos[1][2], 6);
    c = c;
    EXPECT_EQ(c.Datos[1][2], -6);

    // Resizing 2x3 to 3x2 refills every entry with the given value.
    c.Dimensiona(3, 2, 0.0);
    EXPECT_EQ(Entradas(c), (std::vector<std::vector<double>>{{0, 0}, {0, 0}, {0, 0}}));
    // Assigning an empty matrix leaves no rows and a null Datos.
    c = Mat<double>();
    EXPECT_EQ(c.Filas, 0);
    EXPECT_EQ(c.Datos, nullptr);
}

TEST(Mat, TransposeNegateAndSymmetrise)
{
    const Mat<double> a = M({{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(Entradas(a.Traspone()), (std::vector<std::vector<double>>{{1, 4}, {2, 5}, {3, 6}}));
    EXPECT_EQ(Entradas(-a), (std::vector<std::vector<double>>{{-1, -2, -3}, {-4, -5, -6}}));

    Mat<double> rect = a;
    // A 2x3 matrix is not square: Simetriza returns 0 and changes nothing.
    EXPECT_EQ(rect.Simetriza(), 0);
    EXPECT_EQ(Entradas(rect), Entradas(a));

    Mat<double> s = M({{1, 2, 3}, {-1, 4, 5}, {-1, -1, 6}});
    // It returns 1 and copies the upper triangle over the lower one: s[1][0] takes s[0][1] = 2,
    // s[2][0] takes 3 and s[2][1] takes 5.
    EXPECT_EQ(s.Simetriza(), 1);
    EXPECT_EQ(Entradas(s), (std::vector<std::vector<double>>{{1, 2, 3}, {2, 4, 5}, {3, 5, 6}}));
}

TEST(Mat, ProductsByHand)
{
    const Mat<double> a = M({{1, 2, 3}, {4, 5, 6}});
    // Row by row: 1 - 3 = -2 and 4 - 6 = -2.
    EXPECT_EQ(Entradas(a * V({1, 0, -1})), (std::vector<double>{-2, -2}));
    const Mat<double> b = M({{1, 2}, {3, 4}, {5, 6}});
    // For example, entry (0,0) is 1*1 + 2*3 + 3*5 = 22, and entry (1,1) is 4*2 + 5*4 + 6*6 = 64.
    EXPECT_EQ(Entradas(a * b), (std::vector<std::vector<double>>{{22, 28}, {49, 64}}));
    EXPECT_EQ(Entradas(b * a),
              (std::vector<std::vector<double>>{{9, 12, 15}, {19, 26, 33}, {29, 40, 51}}));
}

TEST(Mat, BlockDiagonals)
{
    const Mat<double> a = M({{1, 2}, {3, 4}});
    // Each block goes on the diagonal with zeros beside it: a 2x2 block and a 1x1 block give a 3x3
    // matrix.
    EXPECT_EQ(Entradas(CreaDiagonalBloques(a, M({{5}}))),
              (std::vector<std::vector<double>>{{1, 2, 0}, {3, 4, 0}, {0, 0, 5}}));
    // The same row goes twice on the diagonal, so 1x3 becomes 2x6.
    EXPECT_EQ(Entradas(CreaDiagonalDoble(M({{1, 2, 3}}))),
              (std::vector<std::vector<double>>{{1, 2, 3, 0, 0, 0}, {0, 0, 0, 1, 2, 3}}));
    const Mat<double> vacia;
    // An empty block adds no rows or columns.
    EXPECT_EQ(Entradas(CreaDiagonalBloques(vacia, a)), Entradas(a));
}

TEST(VecMat, MismatchedSizesAreFatal)
{
    const Vec<double> v2(2, 1.0), v3(3, 1.0);
    const Mat<double> m23(2, 3, 1.0);
    Vec<double> s(v2);
    struct Caso {
        std::function<void()> Operacion;
        std::string Texto;
    };
    const Caso casos[] = {
        {[&] { (void)(v2 - v3); }, "Resta de Vec<T> de tamaño distinto"},
        {[&] { s += v3; }, "Operador += de Vec<T> de tamaño distinto"},
        {[&] { (void)(v2 * v3); }, "Producto escalar de Vec<T> de tamaños incorrectos"},
        {[&] { (void)(m23 * v2); }, "Producto de Mat<T> por Vec<T> de tamaños incorrectos"},
        {[&] { (void)(m23 * m23); }, "Producto de matrices de tamaños incorrectos"},
    };
    for (const Caso& c : casos) {
        // The size is checked before the result is allocated: a refused
        // allocation would give the memory message instead.
        rechazaDentroDe = 0;
        EXPECT_EQ(MensajeFatal(c.Operacion), c.Texto);
        // Disarms the countdown, because a size check that ends before allocating leaves the
        // refusal still pending.
        rechazaDentroDe = -1;
    }
}

TEST(VecMat, RefusedAllocationsAreFatalAndLeaveTheObjectEmpty)
{
    struct Caso {
        int Rechazada;   // how many allocations succeed first
        std::function<void()> Operacion;
        std::string Texto;
    };
    // In the matrix cases, the first allocation is the one named by the row count; after two
    // successes, the refused one is named by the column count.
    const Caso casos[] = {
        {0, [] { Vec<double> v(7); }, "Insuficiente memoria para\nalocar vector de 7 terminos"},
        {0, [] { Vec<int> v(9, 0); }, "Insuficiente memoria para\nalocar vector de 9 terminos"},
        {0, [] { Mat<double> m(3, 4); }, "Insuficiente memoria para\nalocar matriz de 3 filas"},
        {2, [] { Mat<double> m(3, 4, 0.0); },
         "Insuficiente memoria para\nalocar matriz de 4 columnas"},
    };
    for (const Caso& c : casos) {
        rechazaDentroDe = c.Rechazada;
        EXPECT_EQ(MensajeFatal(c.Operacion), c.Texto);
        rechazaDentroDe = -1;
    }

    // An object that survives the end (here, because the test catches it) is
    // empty and can still be destroyed and reused.
    Vec<double> v(2, 1.0);
    Mat<double> m(2, 2, 1.0);
    rechazaDentroDe = 0;
    EXPECT_EQ(MensajeFatal([&] { v.Dimensiona(5, 0.0); }),
              "Insuficiente memoria para\nalocar vector de 5 terminos");
    // For a 6x3 resize, the third allocation is refused and the message names the 3 columns.
    rechazaDentroDe = 2;
    EXPECT_EQ(MensajeFatal([&] { m.Dimensiona(6, 3, 0.0); }),
              "Insuficiente memoria para\nalocar matriz de 3 columnas");
    rechazaDentroDe = -1;
    // The objects whose resize was refused are left empty.
    EXPECT_EQ(v.Terminos, 0);
    EXPECT_EQ(m.Filas, 0);
    EXPECT_EQ(m.Datos, nullptr);
    // An emptied matrix can still be resized and used.
    m.Dimensiona(1, 1, 2.0);
    EXPECT_EQ(m(0, 0), 2.0);
}

// The death-test statement runs in a child process, and there is no FatalThrows here, so the fatal
// end really exits. Its message must match the given pattern.
TEST(VecMat, RefusedAllocationWithoutHookExitsWithCodeOne)
{
    EXPECT_EXIT(
        {
            rechazaDentroDe = 0;
            Vec<double> v(3);
        },
        testing::ExitedWithCode(1), "alocar vector de 3 terminos");
}
