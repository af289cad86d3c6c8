// Cholesky factorisation A = U^T U of a symmetric positive definite matrix,
// in place, and the solution of A x = b with the factor. No pivoting.
#pragma once

#include "numerics/Mat.h"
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
