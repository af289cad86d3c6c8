// The abstract element of the structure: number, end nodes, profile, material,
// the order numbers of the degrees of freedom it uses at each node, and the
// virtual operations on which the analysis rests (registration and numbering,
// stiffness and geometric stiffness, transformation to global axes, fixed-end
// forces of loads, internal forces, deflections and energies, texts, buckling
// lengths).
//
// Conventions shared by every class: a degree of freedom is a pair (direction
// DireccionGDL 0..5, order number at the node). Every vector and matrix of an
// element lists the entries of N1's list (GetGDLNudo) first, then N2's, each in
// list order. Local x runs from N1 to N2. Operations that receive an Esfuerzo,
// a Deformada or an EnergiaElem add to it and never clear it.
#pragma once

#include "entities/Globales.h"
#include "numerics/Mat.h"
#include "numerics/Vec.h"

#include <iosfwd>
#include <string>

class Nudo;
class PerfilEstruc;
class Material;
class Carga;
class Esfuerzo;
class Deformada;
class EnergiaElem;
class Estructura;
namespace XMLUTIL { class NodeRef; }

class Elemento {
public:
    double Rigidez = 0.0;   // spring stiffness or foundation modulus; 0 for other classes
    int ID = 0;             // element number, unique within a model
    Nudo* N1 = nullptr;     // end nodes, not owned; springs have N1 only
    Nudo* N2 = nullptr;
    PerfilEstruc* Perfil = nullptr;   // not owned; null for springs
    ::Material* Material = nullptr;   // not owned; null for springs
    int OrdenGDL1[6] = {};  // order at N1 of entry i of GetGDLNudo(N1)
    int OrdenGDL2[6] = {};  // the same at N2
    std::string Tipo;       // type code (Globales.h)
    int OrientacionPerfil = 0;   // 0: Iz and AcortY act in the element's plane XY
    int EnergiaCortante = 0;     // nonzero: shear deformation counts
    double AnguloFi = 0.0;       // local axes turned about the element axis (ModoSistemaLocal 0)
    double Xaux = 0.0, Yaux = 0.0, Zaux = 0.0;   // auxiliary point (ModoSistemaLocal 1)
    int ModoSistemaLocal = 0;
    int BetaPropio = 0;          // nonzero: BetaXY and BetaXZ give the buckling lengths
    double BetaXY = 1.0, BetaXZ = 1.0;

    Elemento() = default;
    Elemento(int id, Nudo* n1, Nudo* n2, PerfilEstruc* perfil, ::Material* material);
    Elemento(const Elemento&) = delete;
    Elemento& operator=(const Elemento&) = delete;

    // The 29 virtual operations, in their fixed order.
    virtual ~Elemento();
    // OrdenGDL1[i] when nudo is N1, else OrdenGDL2[i] when it is N2, else 0.
    virtual int GetOrdenGDL(const Nudo* nudo, int i) const;
    virtual int GetNumPuntosEsfu() const;    // NumPuntosCalcuEsfu
    virtual int GetNumPuntosDefor() const;   // NumPuntosCalcuDefor
    // ComponenteEsfuerzo values the element carries, in writing order.
    virtual Vec<int> GetComponentes() const = 0;
    // DireccionGDL list at a node; empty for a node the element does not use.
    virtual Vec<int> GetGDLNudo(const Nudo* nudo) const = 0;
    // Elastic stiffness; global 1: global axes, otherwise local axes.
    virtual Mat<double> CalculaRigidez(int global) const = 0;
    // Geometric stiffness for the axial force N (tension positive).
    virtual Mat<double> CalculaRigidezGeometrica(int global, double N) const = 0;
    // Rotation block of a node: modo 1 global to local (rows are the local
    // axes in global components), modo 0 its transpose.
    virtual Mat<double> CalculaGiroNudo(int modo, const Nudo* nudo) const = 0;
    // diag(CalculaGiroNudo(modo, N1), CalculaGiroNudo(modo, N2)).
    virtual Mat<double> CalculaTransformacion(int modo) const;
    // End displacements in local axes from D (by equation index).
    virtual Vec<double> CalculaDeformacionesLocales(const Vec<double>& D) const;
    // End forces in local axes: CalculaRigidez(0) x CalculaDeformacionesLocales(D).
    virtual Vec<double> CalculaFuerzasLocales(const Vec<double>& D) const;
    // Fixed-end forces of one load (ends held), local (0) or global (1) axes.
    virtual Vec<double> CalculaVectorCarga(const Carga* carga, int global) const = 0;
    // Adds the load's own contribution to the internal forces (ends held).
    virtual void CalculaEsfuerzosCarga(const Carga* carga, Esfuerzo* esf) const = 0;
    // Adds the contribution of the end forces CalculaFuerzasLocales(D).
    virtual void CalculaEsfuerzosExtremos(const Vec<double>& D, Esfuerzo* esf) const = 0;
    // Adds the load's own straining (thermal, shape error, prestress).
    virtual void CalculaDeformadaCarga(const Carga* carga, Deformada* def) const = 0;
    // Adds the shape from the end displacements and the finished internal forces.
    virtual void CalculaDeformadaEsfuerzos(const Vec<double>& D, const Esfuerzo* esf,
                                           Deformada* def) const = 0;
    // Adds the shape interpolated from the end displacements alone (buckling modes).
    virtual void CalculaDeformadaExtremos(const Vec<double>& D, Deformada* def) const = 0;
    // Adds the strain energy of the internal forces; nothing in the base.
    virtual void CalculaEnergiaDeformacion(const Esfuerzo* esf, EnergiaElem* energia) const;
    // Adds the energy term of a load with its own straining; nothing in the base.
    virtual void CalculaEnergiaCargas(const Esfuerzo* esf, const Carga* carga,
                                      EnergiaElem* energia) const;
    virtual std::string GetTipo() const;
    // Full text for the results report: "Elemento: ", ID, "  ", Tipo, " Nudos: n1, n2".
    virtual void Escribe(std::ostream& os) const;
    // One line for lists and panes: "  Nudos: %d,%d" (classes prefix their own text).
    virtual std::string GetDescripcion() const;
    // Axial force for the stability analysis; 0 in the base.
    virtual double GetAxil(const Esfuerzo* esf) const;
    virtual void SetEnergiaCortante(int flag);
    virtual int GetEnergiaCortante() const;
    // Kind 1..3: local x, y, z in global components; 4..6: global X, Y, Z in
    // local components. Third components only for elements with 3x3 rotations.
    virtual void GetEjeLocal(int tipo, double* x, double* y, double* z) const;
    // Buckling lengths in the planes XY and XZ.
    virtual double GetLongitudPandeoXY(Estructura* modelo) const;
    virtual double GetLongitudPandeoXZ(Estructura* modelo) const;

    int GetNumero() const { return ID; }
    // Distance between N1 and N2; 0 when either is missing.
    double GetLongitud() const;
    // Copies number, nodes, profile, material and properties; neither Tipo nor Rigidez.
    void CopiaPropiedades(const Elemento& otro);
    // Order numbers for the entries of GetGDLNudo(nudo) at N1 or N2.
    void SetOrdenGDL(const Nudo* nudo, const int* ordenes);
    // Equation of each entry of GetGDLNudo(nudo); -1 for a direction outside
    // 0..5; empty for a missing node.
    Vec<int> GetEcuacionesNudo(const Nudo* nudo) const;
    // GetEcuacionesNudo(N1) followed by GetEcuacionesNudo(N2): the assembly index.
    Vec<int> GetEcuaciones() const;
    // Registers the element's degrees of freedom at its nodes (NumGDL).
    void DefineGDLNudos() const;
    // Strain energy of a two-node element's diagram (axial, shear Y, bending Z).
    void CalculaEnergiaBarra(const Esfuerzo* esf, EnergiaElem* energia) const;
    // Buckling length for a model code (0 none, 1 sway, 2 non-sway, 3 the
    // model's factor) and the model's factor; the element's own factor when
    // BetaPropio is set is the caller's choice (betaPropio).
    double LongitudPandeo(int codigo, double betaModelo, double betaPropio) const;

    // Adds the element's attributes to an "Elemento" node created by the caller.
    void EscribeXML(XMLUTIL::NodeRef nodo) const;
    // Fills the element, already of the class its "Tipo" names, from an
    // "Elemento" node; nodes, profiles and materials are looked up in modelo.
    // Throws ExcepObjetoMalDefinido at the first defect; an element that the
    // analysis could not take (a second node missing or equal to the first,
    // zero length, a bar or beam without profile or material) is refused too.
    void LeeXML(XMLUTIL::NodeRef nodo, Estructura* modelo);
    // The real value of a required attribute; throws "no definido" when absent.
    static double LeeValor(XMLUTIL::NodeRef nodo, const char* nombre, int numero);

    // Buckling reduction factor chi and relative slenderness lambda that
    // govern the element, from its buckling lengths, profile, material and the
    // model's buckling codes. Both codes 0: chi 1, lambda 0.
    void CalculaCoeficientesPandeo(Estructura* modelo, double* chi, double* lambda) const;
    // The largest Von Mises stress sqrt(sigma² + 3 tau²) over the diagram's
    // points and the profile's check points, a compressive axial stress divided
    // by chi: its stresses, abscissa x, point and check point (-1 when the
    // profile has no check point; punto is then untouched). The later point
    // wins a tie. Through the program's forms (model/FormasPrograma.h).
    void CalculaTensionMaxima(const Esfuerzo* esf, double* x, int* punto, double* sigma,
                              double* tau, int* puntoTension, double chi) const;
    // The stresses at check point j of the diagram's point i; false, outputs
    // untouched, when the profile has no check point j.
    bool CalculaTensionesPunto(const Esfuerzo* esf, int i, int j, double* sigma, double* tau,
                               double chi) const;
    // The same with both shear stresses, along local Y and Z (the space
    // frames' forms); false, outputs untouched, also for a check point whose
    // stresses the profile's data cannot give.
    bool CalculaTensionesPunto(const Esfuerzo* esf, int i, int j, double* sigma, double* tauY,
                               double* tauZ, double chi) const;
    // The largest Von Mises stress sqrt(sigma² + 3 tauY² + 3 tauZ²), as above.
    void CalculaTensionMaxima(const Esfuerzo* esf, double* x, int* punto, double* sigma, double* tauY,
                              double* tauZ, int* puntoTension, double chi) const;
};

// Buckling reduction factor of the steel curves for the relative slenderness
// lambda and the imperfection factor alfa: 1 below 0.2.
double CalculaCoefReduccionAcero(double lambda, double alfa);
// Buckling reduction factor of timber for lambda and betaC (0.2 solid, 0.1
// glued laminated): 1 below 0.3.
double CalculaCoefReduccionMadera(double lambda, double betaC);
