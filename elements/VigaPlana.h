// What the plane beams share (Viga2 fixed at both ends, Viga2EA fixed and
// pinned): the split of a load into local parts, the rotation block of a node,
// the cubic shape of end values, the internal forces from end forces and span
// loads, the deflected shape integrated from the internal forces, and the
// straining and energy terms of thermal, shape-error and prestress loads.
// The plane bar Barra2 takes its direction, section terms, load split and
// report line from here too; the space elements their load intensities, the
// space bar also its constant axial forces and report line.
//
// Conventions: local x from N1 to N2, y is x turned +90 degrees in the plane.
// End-force vectors f hold what the nodes exert on the beam, f0, f1, f2 the
// axial force, transverse force and moment at N1. Along the beam N is positive
// in tension, Vy is the force along +y on the face whose normal is +x and
// Mz = E I theta', so that dMz/dx = -Vy.
#pragma once

#include "numerics/Mat.h"
#include "numerics/Vec.h"

#include <iosfwd>

class Carga;
class Elemento;
class Esfuerzo;
class Deformada;
class EnergiaElem;
struct AccionesViga;
enum class ApoyosViga;

// Direction (c, s) of the local x axis of a two-node element.
void DireccionViga(const Elemento* viga, double* c, double* s);
// I and As acting in the frame's plane: Iz and AcortY, or Iy and AcortZ when
// the profile is turned (OrientacionPerfil not 0).
double InerciaViga(const Elemento* viga);
double AreaCortanteViga(const Elemento* viga);
// Shear parameter phi = 12 E I/(G As L²) when shear deformation counts; 0
// when it does not, and 0 with a message when G or As is not positive.
double ParametroCortanteViga(const Elemento* viga);
// Shear flexibility 1/(G As) of the deflected shape; 0 when shear does not
// count or cannot be computed (no message).
double FlexibilidadCortanteViga(const Elemento* viga);

// The axial part p and transverse part t of a value F of a point, uniform or
// trapezoidal load in the direction dir, for a beam of direction (c, s); false
// for a direction the plane beams do not take (none, ZL, ZG).
bool PartesCargaViga(int dir, double F, double c, double s, double* p, double* t);

// Intensities at N1 and N2 of a uniform (both P0) or trapezoidal load.
void IntensidadesCargaViga(const Carga* carga, double* q1, double* q2);

// The constant axial force (positive in tension) along a pin-jointed bar of a
// thermal load (TER), a shape-error load (ERR: u1 - u2, u2 the parameter at
// indiceU2) or a prestress load (PRET); 0 for any other load.
double AxilCargaBarra(const Elemento* barra, const Carga* carga, int indiceU2);

// Rotation block of a node with `filas` rows (3: DX, DY, GZ; 2: DX, DY):
// modo 1 global to local, any other local to global.
Mat<double> GiroNudoViga(int modo, double c, double s, int filas);

// Cubic shape H of the end values (w1, t1, w2, t2) at xi = x/L and its slope Hp.
void FormaCubica(double xi, double L, double w1, double t1, double w2, double t2,
                 double* H, double* Hp);

// Adds the shape of the end displacements (u1, w1, theta1, u2, w2, theta2):
// Dx linear, Dy the cubic shape and Gz its slope.
void DeformadaExtremosViga(double u1, double w1, double t1, double u2, double w2, double t2, double L,
                           Deformada* def);

// Adds the effect of the end forces f along the beam: N += -f0, Vy += -f1,
// Mz += f1 x - f2.
void EsfuerzosExtremosViga(const Vec<double>& f, Esfuerzo* esf);

// Adds the span effect of one load whose fixed-end forces (local axes) are f:
// the end-force effect of f and the load's own terms between the ends (a point
// at exactly the load's abscissa takes the values after it).
void EsfuerzosVanoViga(const Carga* carga, double c, double s, double L, const Vec<double>& f,
                       Esfuerzo* esf);

// Adds the exact deflected shape of the beam between its end values d (u1,
// w1, theta1, u2, w2 and, fixed at N2, theta2) with no load in the span: the
// elastic curve of the end forces, with the shear strain when fs (1/(G As))
// is not 0. A beam pinned at N2 (articulada) has no moment there.
void DeformadaExtremosExactaViga(const Vec<double>& d, double L, double EA, double EI, double fs,
                                 bool articulada, Deformada* def);

// Adds the exact deflected shape of one load on the beam held at both ends
// as apoyos says: the loads in the span, the free straining of a thermal
// load, and of a shape error or a prestress whose end values e (u1, w1,
// theta1, u2, w2, theta2) the caller gives (e is read only for those two
// kinds; null leaves them without free straining). A load the beam does not take
// adds nothing. Added to the shape of the end displacements it gives the
// elastic curve of the loaded beam.
void DeformadaCargaViga(const Carga* carga, double c, double s, double L, double EA, double EI,
                        double fs, double alfa, const double e[6], ApoyosViga apoyos,
                        Deformada* def);

// Adds the straight line of a pin-jointed bar between its end values d (u1,
// w1, u2, w2), with the rotation of the chord.
void DeformadaBarraViga(const Vec<double>& d, double L, Deformada* def);

// Adds to a beam's actions the free straining of end values e (u1, w1,
// theta1, u2, w2, theta2): the strain and curvature of the cubic shape
// through them, as a shape error or a prestress strains the beam.
void DeformacionLibreViga(const double e[6], double L, AccionesViga* acc);

// Adds the work of the internal forces on a thermal straining.
void EnergiaTermicaViga(double alfa, double Tm, double Tgy, const Esfuerzo* esf,
                        EnergiaElem* energia);

// Adds the work of the internal forces on the straining of an error e.
void EnergiaErrorViga(const double e[6], double L, const Esfuerzo* esf, EnergiaElem* energia);

// Solves K d = P for the prestress of an element with K already penalised;
// false, with a message naming the element, when K cannot be factorised.
bool ResuelvePrecargaViga(const Elemento* elemento, Mat<double>& K, Vec<double>& d);

// The negated end displacements d of the prestress forces on a beam held at
// N1 by penalties, one for each of its local degrees of freedom; false (with
// the message of ResuelvePrecargaViga) when they cannot be computed.
bool DesplazamientosPrecargaViga(const Elemento* viga, const Carga* carga, double d[6]);

// The profile and material line of a bar or beam's report text.
void EscribePerfilMaterialViga(const Elemento* elemento, std::ostream& os);
