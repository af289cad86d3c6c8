// Plane beam rigidly connected to both nodes (type "VI2EE"): DX, DY, GZ at each
// end, axial force, shear and bending in the frame's plane, with optional shear
// deformation (EnergiaCortante; shear parameter phi = 12 E I/(G As L^2)).
//
// Local axes: x from N1 to N2, y is x turned +90 degrees, z the global Z. The
// six local degrees of freedom are (u1, w1, theta1, u2, w2, theta2) everywhere:
// stiffness, end forces and the parameters of shape-error and prestress loads.
// Signs of the results along the beam: see VigaPlana.h.
#pragma once

#include "elements/Elemento.h"

class Viga2 : public Elemento {
public:
    Viga2();
    Viga2(int id, Nudo* n1, Nudo* n2, PerfilEstruc* perfil, ::Material* material);

    Vec<int> GetComponentes() const override;
    // DX, DY, GZ whatever node is given.
    Vec<int> GetGDLNudo(const Nudo* nudo) const override;
    Mat<double> CalculaRigidez(int global) const override;
    Mat<double> CalculaRigidezGeometrica(int global, double N) const override;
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
    // The base text, then the profile and material line.
    void Escribe(std::ostream& os) const override;
    std::string GetDescripcion() const override;
    // The diagram's axial force at its first point.
    double GetAxil(const Esfuerzo* esf) const override;
};
