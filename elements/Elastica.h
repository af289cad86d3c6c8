// The exact elastic curve of a straight beam in one bending plane and along
// its axis, for the deflected shapes of the beams.
//
// The internal forces of a loaded span are polynomials between the points
// where a load starts or acts, so the curve is built from Macaulay terms
// c·<x − a>^n and integrated in closed form: no step along the beam, and the
// curve meets the end values it is given exactly.
//
// Plane conventions (those of the plane beams): w along y, θ the rotation of
// the cross-section, M = E·I·(θ' − κ0), dM/dx = −V, w' = θ + fs·V with fs the
// shear flexibility 1/(G·As) (0 without shear deformation), u' = N/(E·A) + ε0;
// κ0 and ε0 are the free curvature and strain of the load (thermal, shape
// error). End forces at N1 are those the node exerts on the beam:
// N = −f0 − (axial loads on [0, x]), V = −f1 − (transverse loads on [0, x]),
// M = −f2 + f1·x + (moment of the transverse loads about x) − (applied moments).
#pragma once

#include <vector>

// A sum of terms c·<x − a>^n, where <x − a>^n is (x − a)^n for x ≥ a and 0
// before (a unit step for n = 0); x runs over [0, L].
class FuncionTramos {
public:
    void Anade(double c, double a, int n);
    double Valor(double x) const;
    // The integral from 0 to x.
    FuncionTramos Integral() const;
    // This function plus k times another.
    void Suma(const FuncionTramos& otra, double k);

private:
    struct Termino {
        double c, a;
        int n;
    };
    std::vector<Termino> terminos;
};

// What one load does along a beam, in its plane and along its axis.
struct AccionesViga {
    FuncionTramos P;        // resultant of the axial loads on [0, x]
    FuncionTramos Q;        // resultant of the transverse loads on [0, x]
    FuncionTramos Mq;       // their moment about x, less the applied moments
    FuncionTramos eps0;     // free axial strain
    FuncionTramos kappa0;   // free curvature
};

// How the beam's ends hold it: both fixed; fixed at N1 and pinned at N2; both
// pinned (no moment at either end).
enum class ApoyosViga { Empotrada, ArticuladaN2, Articulada };

// The curve of a beam with the end values (u1, w1, θ1) at N1 and (u2, w2, θ2)
// at N2 under the actions given; a pinned end has no moment, and its
// rotation comes out of the curve (the θ given there is not read). The
// unknown end forces at N1 (and the rotation of a pinned N1) are solved from
// the conditions at N2, so the curve meets both ends whatever the load.
class CurvaElastica {
public:
    CurvaElastica(const AccionesViga& acciones, double L, double EA, double EI, double fs,
                  ApoyosViga apoyos, double u1, double w1, double t1, double u2, double w2,
                  double t2);

    double U(double x) const;
    double W(double x) const;
    double Giro(double x) const;

private:
    FuncionTramos u0, t0, w0;   // the curve with no end forces at N1
    double EA, EI, fs;
    double f0 = 0.0, f1 = 0.0, f2 = 0.0;
    double giro1 = 0.0;   // rotation of a pinned N1
};
