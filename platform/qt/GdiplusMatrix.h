// Affine 2D transform with the GDI+ meaning: points are row vectors,
// x' = x m11 + y m21 + dx, y' = x m12 + y m22 + dy. An operation prepended
// acts on the points before the current transform, one appended after it.
#pragma once

#include "platform/qt/GdiplusBase.h"

class QTransform;

namespace Gdiplus {

class Matrix {
public:
    Matrix() = default;
    Matrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);

    Status Reset();
    Status Translate(REAL dx, REAL dy, MatrixOrder orden = MatrixOrderPrepend);
    Status Scale(REAL sx, REAL sy, MatrixOrder orden = MatrixOrderPrepend);
    Status Rotate(REAL grados, MatrixOrder orden = MatrixOrderPrepend);   // degrees, x toward y
    Status Multiply(const Matrix* otra, MatrixOrder orden = MatrixOrderPrepend);
    Status Invert();   // InvalidParameter, unchanged, when singular
    bool IsInvertible() const;
    bool IsIdentity() const;
    bool Equals(const Matrix* otra) const;

    Status TransformPoints(PointF* puntos, int cuantos = 1) const;
    Status TransformPoints(Point* puntos, int cuantos = 1) const;   // rounded to the nearest
    Status TransformVectors(PointF* vectores, int cuantos = 1) const;   // no translation

    Status GetElements(REAL* m) const;   // m11, m12, m21, m22, dx, dy
    Status SetElements(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);
    REAL OffsetX() const { return static_cast<REAL>(e[4]); }
    REAL OffsetY() const { return static_cast<REAL>(e[5]); }

    // Full precision access for the layer itself.
    void Aplica(double x, double y, double& xs, double& ys) const;
    double Determinante() const { return e[0] * e[3] - e[1] * e[2]; }
    bool EsFinita() const;
    QTransform AQTransform() const;
    static Matrix Producto(const Matrix& primero, const Matrix& despues);   // primero, then despues

private:
    double e[6] = {1, 0, 0, 1, 0, 0};
};

}  // namespace Gdiplus
