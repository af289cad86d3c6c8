// Plane pin-jointed bar (type "BA2"): DX and DY at each node, axial stiffness
// only. Between its ends it carries transverse loads as a simply supported
// span, so its diagram has N, Qy and Mz and its shape Dx, Dy and Gz.
//
// Local axes: x from N1 to N2, (c, s) its direction; y = (-s, c). Local
// vectors are ordered (u1x, u1y, u2x, u2y). N is positive in tension; the end
// forces are those the nodes exert on the bar; along the bar M changes at the
// rate -V.
#pragma once

#include "elements/Elemento.h"

class Barra2 : public Elemento {
public:
    Barra2();
    Barra2(int id, Nudo* n1, Nudo* n2, PerfilEstruc* perfil, ::Material* material);

    Vec<int> GetComponentes() const override;
    Vec<int> GetGDLNudo(const Nudo* nudo) const override;
    Mat<double> CalculaRigidez(int global) const override;
    Mat<double> CalculaRigidezGeometrica(int global, double N) const override;
    Mat<double> CalculaGiroNudo(int modo, const Nudo* nudo) const override;
    Vec<double> CalculaVectorCarga(const Carga* carga, int global) const override;
    void CalculaEsfuerzosCarga(const Carga* carga, Esfuerzo* esf) const override;
    void CalculaEsfuerzosExtremos(const Vec<double>& D, Esfuerzo* esf) const override;
    // The exact elastic curve of the load on the span pinned at both ends.
    void CalculaDeformadaCarga(const Carga* carga, Deformada* def) const override;
    // The straight line between the displaced ends (the internal forces are
    // not read: the loads came with CalculaDeformadaCarga).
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

private:
    // Free end displacements d of the prestress forces on the bar held at N1;
    // empty, after a message naming the bar, when they cannot be computed.
    Vec<double> DesplazamientosPrecarga(const Carga* carga) const;
};
