// Space beam (type "VI3EE"): rigidly connected at both ends, six degrees of
// freedom at each (DX, DY, DZ, GX, GY, GZ); axial force, torsion, and bending
// with shear in the local planes xy (Iz, AcortY) and xz (Iy, AcortZ),
// optionally with shear deformation. It computes no strain energy.
//
// Local axes: x = (cx, cy, cz) from N1 to N2. With d = √(cx² + cz²) the
// reference axes are y0, the normal to x in the vertical plane through the
// bar with a positive Y part, and z0 = x × y0, horizontal; y and z are y0 and
// z0 turned by φ about x. ModoSistemaLocal 1 takes φ from the auxiliary
// point (Xaux, Yaux, Zaux), a direction from the global origin along whose
// part normal to the bar local y points; any other mode from AnguloFi
// (degrees), which the file holds for mode 0 only. A bar along
// global Y has its own reference, y0 = (−cy, 0, 0), z0 = global Z.
//
// Local end vector (u1, v1, w1, θx1, θy1, θz1, then the same at N2). End
// forces are those the nodes exert on the beam. Along the beam at x from N1,
// for end forces f: N = −f0, Vy = −f1, Vz = −f2, Mx = −f3, My = f4 + f2·x,
// Mz = −f5 + f1·x, plus the loads on [0, x]; dMz/dx = −Vy, dMy/dx = −Vz; the
// shape has dv/dx = θz and dw/dx = −θy.
#pragma once

#include "elements/Elemento.h"

struct AccionesViga;

class Viga3 : public Elemento {
public:
    Viga3();
    Viga3(int id, Nudo* n1, Nudo* n2, PerfilEstruc* perfil, ::Material* material);

    Vec<int> GetComponentes() const override;
    Vec<int> GetGDLNudo(const Nudo* nudo) const override;
    Mat<double> CalculaRigidez(int global) const override;
    Mat<double> CalculaRigidezGeometrica(int global, double N) const override;
    // diag(R, R), R's rows the local axes in global components; modo 0 its transpose.
    Mat<double> CalculaGiroNudo(int modo, const Nudo* nudo) const override;
    Vec<double> CalculaVectorCarga(const Carga* carga, int global) const override;
    void CalculaEsfuerzosCarga(const Carga* carga, Esfuerzo* esf) const override;
    void CalculaEsfuerzosExtremos(const Vec<double>& D, Esfuerzo* esf) const override;
    // The exact elastic curves, in both planes and along the axis, of the load
    // on the beam held at both ends.
    void CalculaDeformadaCarga(const Carga* carga, Deformada* def) const override;
    // The exact elastic curves between the end displacements, the twist linear
    // (the internal forces are not read: the loads came with
    // CalculaDeformadaCarga).
    void CalculaDeformadaEsfuerzos(const Vec<double>& D, const Esfuerzo* esf,
                                   Deformada* def) const override;
    void CalculaDeformadaExtremos(const Vec<double>& D, Deformada* def) const override;
    void Escribe(std::ostream& os) const override;
    std::string GetDescripcion() const override;
    double GetAxil(const Esfuerzo* esf) const override;

    // Adds the cubic interpolation of a local end vector e (12 entries) to the
    // shape; relativo takes the rigid motion of N1 away first.
    void InterpolaDeformada(const Vec<double>& e, Deformada* def, int relativo) const;

private:
    // The 3 × 3 rotation, rows the local x, y, z in global components.
    Mat<double> CalculaEjes() const;
    // Fixed-end forces in local axes.
    Vec<double> FuerzasEmpotramiento(const Carga* carga) const;
    // Shear flexibilities 1/(G Ay) and 1/(G Az) of the two planes; 0 for a
    // plane without shear deformation.
    void FlexibilidadesCortante(double* fsY, double* fsZ) const;
    // Adds the elastic curves of the beam held at its end values e (local end
    // vector), the plane xy under the actions planoXY (with the axial ones)
    // and the plane xz under planoXZ, in its own terms: w along z, rotation
    // −θy, My the moment, Vz the shear.
    void AnadeCurvas(const AccionesViga& planoXY, const AccionesViga& planoXZ, const double e[12],
                     Deformada* def) const;
    // Local components of the value w of a point, uniform or trapezoidal
    // load; false for a direction with none.
    bool ComponentesLocales(int dir, double w, double p[3]) const;
};
