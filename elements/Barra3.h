// Space pin-jointed bar (type "BA3"): DX, DY, DZ at each node, axial stiffness
// only. Across its axis it carries uniform and trapezoidal loads as a simply
// supported span, so its diagram has N, Qy, Qz, My and Mz; its deflected shape
// is the straight line between its displaced ends.
//
// Local axes: x = (cx, cy, cz) from N1 to N2; with h = √(cx² + cz²), y is the
// normal to x in the vertical plane through the bar with a positive Y part,
// z = x × y is horizontal; a bar along global Y has y = (−cy, 0, 0), z = global
// Z. Local vectors are ordered (u1x, u1y, u1z, u2x, u2y, u2z). N is positive in
// tension; the end forces are those the nodes exert on the bar.
#pragma once

#include "elements/Elemento.h"

class Barra3 : public Elemento {
public:
    Barra3();
    Barra3(int id, Nudo* n1, Nudo* n2, PerfilEstruc* perfil, ::Material* material);

    Vec<int> GetComponentes() const override;
    Vec<int> GetGDLNudo(const Nudo* nudo) const override;
    Mat<double> CalculaRigidez(int global) const override;
    // Transverse terms only: the axial rows and columns stay 0.
    Mat<double> CalculaRigidezGeometrica(int global, double N) const override;
    Mat<double> CalculaGiroNudo(int modo, const Nudo* nudo) const override;
    Vec<double> CalculaVectorCarga(const Carga* carga, int global) const override;
    void CalculaEsfuerzosCarga(const Carga* carga, Esfuerzo* esf) const override;
    void CalculaEsfuerzosExtremos(const Vec<double>& D, Esfuerzo* esf) const override;
    void CalculaDeformadaCarga(const Carga* carga, Deformada* def) const override;
    void CalculaDeformadaEsfuerzos(const Vec<double>& D, const Esfuerzo* esf,
                                   Deformada* def) const override;
    void CalculaDeformadaExtremos(const Vec<double>& D, Deformada* def) const override;
    // The base text, then the profile and material line.
    void Escribe(std::ostream& os) const override;
    std::string GetDescripcion() const override;
    double GetAxil(const Esfuerzo* esf) const override;

private:
    void Direccion(double* cx, double* cy, double* cz) const;
    // Local components (px, py, pz) of a value w in the load's direction;
    // false for a direction the bar does not take.
    bool ComponentesLocales(int dir, double w, double* px, double* py, double* pz) const;
};
