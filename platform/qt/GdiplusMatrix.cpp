/*
 * Implements the affine matrix as six doubles in row-vector form: m11, m12, m21, m22, dx, dy.
 * Translate, Scale, Rotate and Multiply each build an operand matrix and pass it to Combina, which
 * multiplies in the requested order through Producto. Combina keeps the old value whenever the
 * product is not finite. Points are mapped by Aplica in double precision and converted back to
 * float or int only at the end. AQTransform passes the same six values to Qt, which uses the same
 * row-vector convention.
 */
#include "platform/qt/GdiplusMatrix.h"

#include <QTransform>

#include <cmath>

namespace Gdiplus {

Matrix::Matrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy) : e{m11, m12, m21, m22, dx, dy} {}

// The result maps a point through a and then through b. For example, a = translate(10,0) and b =
// scale(2,2) give r.e[4] = 10*2 = 20, so (0,0) lands on (20,0).
Matrix Matrix::Producto(const Matrix& a, const Matrix& b)
{
    Matrix r;
    r.e[0] = a.e[0] * b.e[0] + a.e[1] * b.e[2];
    r.e[1] = a.e[0] * b.e[1] + a.e[1] * b.e[3];
    r.e[2] = a.e[2] * b.e[0] + a.e[3] * b.e[2];
    r.e[3] = a.e[2] * b.e[1] + a.e[3] * b.e[3];
    r.e[4] = a.e[4] * b.e[0] + a.e[5] * b.e[2] + b.e[4];
    r.e[5] = a.e[4] * b.e[1] + a.e[5] * b.e[3] + b.e[5];
    return r;
}

bool Matrix::EsFinita() const
{
    // Each element is checked in double precision, so an overflow to infinity or a NaN from 0*inf
    // is caught here before the matrix is accepted.
    for (double v : e)
        if (!std::isfinite(v))
            return false;
    return true;
}

Status Matrix::Reset()
{
    *this = Matrix();
    return Ok;
}

// Combines with op in the given order; a result that is not finite (an
// infinite or NaN factor) is refused and the matrix stays as it was.
static Status Combina(Matrix& m, const Matrix& op, MatrixOrder orden)
{
    // The enum is a plain int, so a value outside the two orders is refused rather than treated as
    // one of them.
    if (orden != MatrixOrderPrepend && orden != MatrixOrderAppend)
        return InvalidParameter;
    // Points multiply on the left, so prepending puts op first in the product and op acts before
    // the current transform.
    Matrix r = orden == MatrixOrderPrepend ? Matrix::Producto(op, m) : Matrix::Producto(m, op);
    if (!r.EsFinita())
        return InvalidParameter;
    m = r;
    return Ok;
}

Status Matrix::Translate(REAL dx, REAL dy, MatrixOrder orden)
{
    return Combina(*this, Matrix(1, 0, 0, 1, dx, dy), orden);
}

Status Matrix::Scale(REAL sx, REAL sy, MatrixOrder orden)
{
    return Combina(*this, Matrix(sx, 0, 0, sy, 0, 0), orden);
}

Status Matrix::Rotate(REAL grados, MatrixOrder orden)
{
    Matrix r;
    // The angle is converted to radians in double. For 90 degrees, c is about 0 and s is 1, so
    // (1,0) maps to (0,1), turning x toward y.
    const double a = double(grados) * M_PI / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    r.e[0] = c;
    r.e[1] = s;
    r.e[2] = -s;
    r.e[3] = c;
    return Combina(*this, r, orden);
}

Status Matrix::Multiply(const Matrix* otra, MatrixOrder orden)
{
    if (!otra)
        return InvalidParameter;
    return Combina(*this, *otra, orden);
}

bool Matrix::IsInvertible() const
{
    const double d = Determinante();
    // Also refuses a determinant so small that its reciprocal overflows, because Invert divides by
    // it.
    return d != 0 && std::isfinite(d) && std::isfinite(1.0 / d);
}

bool Matrix::IsIdentity() const
{
    return e[0] == 1 && e[1] == 0 && e[2] == 0 && e[3] == 1 && e[4] == 0 && e[5] == 0;
}

bool Matrix::Equals(const Matrix* otra) const
{
    if (!otra)
        return false;
    for (int i = 0; i < 6; ++i)
        if (e[i] != otra->e[i])
            return false;
    return true;
}

Status Matrix::Invert()
{
    if (!IsInvertible())
        return InvalidParameter;
    const double d = Determinante();
    Matrix r;
    // Closed-form inverse: the 2x2 adjugate over d, with a translation that undoes the old one.
    // For translate(5,3), d = 1 and e[4] = (0*3 - 1*5)/1 = -5.
    r.e[0] = e[3] / d;
    r.e[1] = -e[1] / d;
    r.e[2] = -e[2] / d;
    r.e[3] = e[0] / d;
    r.e[4] = (e[2] * e[5] - e[3] * e[4]) / d;
    r.e[5] = (e[1] * e[4] - e[0] * e[5]) / d;
    *this = r;
    return Ok;
}

void Matrix::Aplica(double x, double y, double& xs, double& ys) const
{
    xs = x * e[0] + y * e[2] + e[4];
    ys = x * e[1] + y * e[3] + e[5];
}

Status Matrix::TransformPoints(PointF* puntos, int cuantos) const
{
    if (!puntos || cuantos < 0)
        return InvalidParameter;
    for (int i = 0; i < cuantos; ++i) {
        double x, y;
        Aplica(puntos[i].X, puntos[i].Y, x, y);
        puntos[i] = PointF(static_cast<REAL>(x), static_cast<REAL>(y));
    }
    return Ok;
}

Status Matrix::TransformPoints(Point* puntos, int cuantos) const
{
    if (!puntos || cuantos < 0)
        return InvalidParameter;
    for (int i = 0; i < cuantos; ++i) {
        double x, y;
        Aplica(puntos[i].X, puntos[i].Y, x, y);
        // floor(x + 0.5) rounds halves upward: 2.5 becomes 3 and -2.5 becomes -2.
        puntos[i] = Point(static_cast<int>(std::floor(x + 0.5)), static_cast<int>(std::floor(y + 0.5)));
    }
    return Ok;
}

Status Matrix::TransformVectors(PointF* vectores, int cuantos) const
{
    if (!vectores || cuantos < 0)
        return InvalidParameter;
    for (int i = 0; i < cuantos; ++i) {
        const double x = vectores[i].X, y = vectores[i].Y;
        // Vectors use only the linear part, so dx and dy never move them.
        vectores[i] = PointF(static_cast<REAL>(x * e[0] + y * e[2]), static_cast<REAL>(x * e[1] + y * e[3]));
    }
    return Ok;
}

Status Matrix::GetElements(REAL* m) const
{
    if (!m)
        return InvalidParameter;
    for (int i = 0; i < 6; ++i)
        m[i] = static_cast<REAL>(e[i]);
    return Ok;
}

Status Matrix::SetElements(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy)
{
    Matrix r(m11, m12, m21, m22, dx, dy);
    if (!r.EsFinita())
        return InvalidParameter;
    *this = r;
    return Ok;
}

QTransform Matrix::AQTransform() const
{
    return QTransform(e[0], e[1], e[2], e[3], e[4], e[5]);
}

}  // namespace Gdiplus
