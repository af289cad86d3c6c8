// Rotational springs (types "REGX", "REGY", "REGZ"): an elastic stiffness k
// (Elemento::Rigidez) between two rotations about one axis of the same node,
// rotation 1 and rotation 2, whose order numbers are OrdenGDL1[0] and [1].
// N2, the profile and the material are null. The spring's moment is
// M = k (theta2 - theta1), positive when rotation 2 turns more than rotation 1;
// its deflected shape is theta1. Local and global axes coincide.
//
// The three classes differ only in the axis: ResorteGiro<Giro> holds what
// they share, Giro being the DireccionGDL of the joined rotations (GX, GY,
// GZ) and Giro + 1 the ComponenteEsfuerzo of the result.
#pragma once

#include "elements/Elemento.h"

template <int Giro>
class ResorteGiro : public Elemento {
public:
    int GetNumPuntosEsfu() const override;    // 1
    int GetNumPuntosDefor() const override;   // 1
    Vec<int> GetComponentes() const override;
    // Two entries of the spring's kind at N1; empty for any other node.
    Vec<int> GetGDLNudo(const Nudo* nudo) const override;
    // [[k, -k], [-k, k]] whatever the mode.
    Mat<double> CalculaRigidez(int global) const override;
    Mat<double> CalculaRigidezGeometrica(int global, double N) const override;
    // The 2x2 identity at N1; 0x0 for any other node.
    Mat<double> CalculaGiroNudo(int modo, const Nudo* nudo) const override;
    // Error (P0, P1: errors of the two rotations) and Precarga (P0, P1: the
    // moments at the two rotations); every other kind gives (0, 0).
    Vec<double> CalculaVectorCarga(const Carga* carga, int global) const override;
    void CalculaEsfuerzosCarga(const Carga* carga, Esfuerzo* esf) const override;
    void CalculaEsfuerzosExtremos(const Vec<double>& D, Esfuerzo* esf) const override;
    void CalculaDeformadaCarga(const Carga* carga, Deformada* def) const override;
    void CalculaDeformadaEsfuerzos(const Vec<double>& D, const Esfuerzo* esf,
                                   Deformada* def) const override;
    void CalculaDeformadaExtremos(const Vec<double>& D, Deformada* def) const override;
    // 0.5 M^2/k on the spring's own component.
    void CalculaEnergiaDeformacion(const Esfuerzo* esf, EnergiaElem* energia) const override;
    // The work of M on the load's own rotation: Error M (e1 - e0), Precarga -M P0/k.
    void CalculaEnergiaCargas(const Esfuerzo* esf, const Carga* carga,
                              EnergiaElem* energia) const override;
    // The base text, then "  Rigidez:" and k.
    void Escribe(std::ostream& os) const override;
    std::string GetDescripcion() const override;

protected:
    ResorteGiro();
};

class ResorteGX : public ResorteGiro<3> {
public:
    ResorteGX();
};

class ResorteGY : public ResorteGiro<4> {
public:
    ResorteGY();
};

class ResorteGZ : public ResorteGiro<5> {
public:
    ResorteGZ();
};

extern template class ResorteGiro<3>;
extern template class ResorteGiro<4>;
extern template class ResorteGiro<5>;
