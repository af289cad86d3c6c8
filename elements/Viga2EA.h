// Plane beam rigidly connected to N1 and pinned at N2 (type "VI2EA"): DX, DY,
// GZ at N1 and DX, DY at N2; the end moment at N2 is zero and the rotation
// there is no degree of freedom. Stiffness, fixed-end forces and buckling
// terms are those of a propped cantilever; the internal forces and the
// deflected shape follow the rules and signs of Viga2 (VigaPlana.h).
//
// The five local degrees of freedom are (u1, w1, theta1, u2, w2) everywhere:
// stiffness, end forces and the parameters of shape-error and prestress loads.
// Where a shape needs the rotation theta2 of N2 it is derived: the elastic
// rotation of a pinned end, 3 (w2 - w1)/(2 L) - theta1/2, for loads; the
// rotation the geometric terms condense to, 3 (w2 - w1)/(4 L) + theta1/4, for
// buckling modes.
#pragma once

#include "elements/Elemento.h"

class Viga2EA : public Elemento {
public:
    Viga2EA();
    Viga2EA(int id, Nudo* n1, Nudo* n2, PerfilEstruc* perfil, ::Material* material);

    Vec<int> GetComponentes() const override;
    // DX, DY, GZ at N1; DX, DY at N2; empty for any other node.
    Vec<int> GetGDLNudo(const Nudo* nudo) const override;
    Mat<double> CalculaRigidez(int global) const override;
    Mat<double> CalculaRigidezGeometrica(int global, double N) const override;
    // 3x3 at N1, 2x2 at N2, 0x0 for any other node.
    Mat<double> CalculaGiroNudo(int modo, const Nudo* nudo) const override;
    Vec<double> CalculaVectorCarga(const Carga* carga, int global) const override;
    void CalculaEsfuerzosCarga(const Carga* carga, Esfuerzo* esf) const override;
    void CalculaEsfuerzosExtremos(const Vec<double>& D, Esfuerzo* esf) const override;
    // The exact elastic curve of the load on the beam held at both ends.
    void CalculaDeformadaCarga(const Carga* carga, Deformada* def) const override;
    // The exact elastic curve between the end displacements (the internal
    // forces are not read: the loads came with CalculaDeformadaCarga).
    void CalculaDeformadaEsfuerzos(const Vec<double>& D, const Esfuerzo* esf,
                                   Deformada* def) const override;
    void CalculaDeformadaExtremos(const Vec<double>& D, Deformada* def) const override;
    void CalculaEnergiaDeformacion(const Esfuerzo* esf, EnergiaElem* energia) const override;
    void CalculaEnergiaCargas(const Esfuerzo* esf, const Carga* carga,
                              EnergiaElem* energia) const override;
    void Escribe(std::ostream& os) const override;
    std::string GetDescripcion() const override;
    double GetAxil(const Esfuerzo* esf) const override;

private:
    // The six end values (theta2 derived) of an error load.
    void ValoresError(const Carga* carga, double e[6]) const;
    // The negated six end values of the prestress straining; false (with a
    // message) when they cannot be computed.
    bool DesplazamientosPrecarga(const Carga* carga, double d[6]) const;
};
