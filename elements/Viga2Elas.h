// Plane beam on a Winkler foundation (type "VI2ELAS"): rigidly connected at
// both ends (DX, DY, GZ), resting along its length on independent springs of
// modulus k (Elemento::Rigidez, force per unit length per unit of deflection).
// Stiffness, fixed-end forces and internal forces come from the exact solution
// of E·I·v'''' + k·v = q with λ = (k / (4·E·I))^(1/4); along its axis it is a
// plain bar. Only uniform loads are accepted.
//
// Local axes as Viga2: x from N1 to N2, y = x turned +90° in the plane. Local
// end vector (u1, v1, θ1, u2, v2, θ2). End forces are those the nodes exert on
// the beam. Along the beam M = E·I·v'' and V = −E·I·v''' (dM/dx = −V), N
// positive in tension. When λ·L is so small that the foundation cannot be told
// from rounding (below 1e-3), the element is the ordinary beam; when it is
// large (above 10) the solution along the beam is built from terms that decay
// away from each end, so that no digits are lost however long the beam.
#pragma once

#include "elements/Elemento.h"

class Viga2Elas : public Elemento {
public:
    Viga2Elas();
    Viga2Elas(int id, Nudo* n1, Nudo* n2, PerfilEstruc* perfil, ::Material* material);

    Vec<int> GetComponentes() const override;
    Vec<int> GetGDLNudo(const Nudo* nudo) const override;
    Mat<double> CalculaRigidez(int global) const override;
    // Zero: the element adds nothing to the stability analysis.
    Mat<double> CalculaRigidezGeometrica(int global, double N) const override;
    Mat<double> CalculaGiroNudo(int modo, const Nudo* nudo) const override;
    Vec<double> CalculaVectorCarga(const Carga* carga, int global) const override;
    void CalculaEsfuerzosCarga(const Carga* carga, Esfuerzo* esf) const override;
    void CalculaEsfuerzosExtremos(const Vec<double>& D, Esfuerzo* esf) const override;
    // The exact curve of a uniform load on the beam held at both ends.
    void CalculaDeformadaCarga(const Carga* carga, Deformada* def) const override;
    // The exact curve between the end displacements (the internal forces are
    // not read: the loads came with CalculaDeformadaCarga).
    void CalculaDeformadaEsfuerzos(const Vec<double>& D, const Esfuerzo* esf,
                                   Deformada* def) const override;
    void CalculaDeformadaExtremos(const Vec<double>& D, Deformada* def) const override;
    void CalculaEnergiaDeformacion(const Esfuerzo* esf, EnergiaElem* energia) const override;
    // The text of the plane bar with the foundation modulus before the line end.
    void Escribe(std::ostream& os) const override;
    std::string GetDescripcion() const override;
    double GetAxil(const Esfuerzo* esf) const override;

    // v''(x) and −v'''(x) of v = A1·sin t·sinh t + A2·sin t·cosh t
    // + A3·cos t·sinh t + A4·cos t·cosh t, t = λ·x.
    static double CalculaCurvatura(double x, double lambda, double A1, double A2, double A3,
                                   double A4);
    static double CalculaCortante(double x, double lambda, double A1, double A2, double A3,
                                  double A4);

    // A foundation modulus the element accepts: finite and not negative.
    static bool BalastoValido(double k);
    // For the model reader: throws ExcepObjetoMalDefinido ("Elemento", id,
    // "Atributo", "Balasto", "incorrecto") when k is not a valid modulus.
    static void CompruebaBalasto(double k, int id);
};
