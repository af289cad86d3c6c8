// Cholesky factorisation A = U^T U of a symmetric positive definite matrix,
// in place, and the solution of A x = b with the factor. No pivoting.
#pragma once

#include "numerics/Mat.h"
#include "numerics/MatrizBanda.h"
#include "numerics/Vec.h"

// Overwrites the upper triangle of A (diagonal included) with U; only that
// triangle is read, the lower one keeps whatever it held. False when A is not
// square (A untouched) or when a reduced pivot is below tol or not a number
// (A then holds the factor in the rows before the failing one, and no useful
// values after it).
bool FactorizaCholesky(Mat<double>& A, double tol);

// Solves U^T U x = b with the factor U of FactorizaCholesky, overwriting b with
// x. False, b untouched, when U is not square or b has fewer entries than U rows.
bool ResuelveCholesky(const Mat<double>& U, Vec<double>& b);

// The same two steps on the upper part of an envelope matrix (whatever it
// holds left of the diagonal is neither read nor changed). Every stored entry
// of the factor receives the same operations in the same order as in the
// dense form, so the factor, the solution and the failing row are the same
// to the last bit as those of the dense matrix with zeros outside the
// envelope: the dense form only subtracts products with a zero factor there,
// and they change nothing unless a value is not finite or a zero is
// negative, cases the solution reproduces one by one. The matrix must hold
// no -0 above the diagonal (an assembled one never does).
bool FactorizaCholesky(MatrizBanda& A, double tol);
bool ResuelveCholesky(const MatrizBanda& U, Vec<double>& b);
