// The routines that the plane-frame and the space-frame programs do in their
// own way under the same names: the stresses at the check points of a section
// and of an element. Each program installs its forms at start-up; the plane
// forms are installed until then, so the core and its tests work without it.
//
// Every form works with the widest signature: the six internal forces of a
// point (ComponenteEsfuerzo 1..6 at indexes 0..5) and, per check point, the
// normal stress and the shear stresses along local Y and Z. The plane forms
// use N, Vy and Mz and give no shear along Z (0.0), so Von Mises
// sqrt(sigma² + 3 tauY² + 3 tauZ²) is the plane sqrt(sigma² + 3 tau²).
#pragma once

#include <string>
#include <vector>

class Elemento;
class Esfuerzo;
class PerfilEstruc;

struct FormasPrograma {
    // PerfilEstruc::CalculaTensiones: the stresses at every check point of
    // the section for the forces of one point, a compressive axial stress
    // divided by chi. The vectors are sized to the count, which it returns.
    int (*TensionesPerfil)(const PerfilEstruc& perfil, int orientacion, const double fuerzas[6],
                           double chi, std::vector<double>& sigma, std::vector<double>& tauY,
                           std::vector<double>& tauZ);
    // Elemento::CalculaTensionesPunto: the stresses at check point j of the
    // diagram's point i; false, outputs untouched, when there is no check
    // point j (negative, or not below the count).
    bool (*TensionesPunto)(const Elemento& elemento, const Esfuerzo* esf, int i, int j,
                           double* sigma, double* tauY, double* tauZ, double chi);
    // Elemento::CalculaTensionMaxima: the largest Von Mises stress over the
    // diagram's points and the check points, the later point winning a tie.
    // x and the stresses start at 0.0, the check point at -1 (no check point
    // at all); the point index is written only with a maximum.
    void (*TensionMaxima)(const Elemento& elemento, const Esfuerzo* esf, double* x, int* punto,
                          double* sigma, double* tauY, double* tauZ, int* puntoTension,
                          double chi);
    // GetNombreEsfuerzo: the name of a ComponenteEsfuerzo 1..6, "?" otherwise.
    std::string (*NombreEsfuerzo)(int componente);
};

// The plane-frame forms: the section by the plane PerfilEstruc::CalculaTensiones
// (N, Vy, Mz); the element forms read the six forces of the diagram and go
// through the installed section form, so a program that only changes the
// section can keep them.
FormasPrograma FormasPlano();
// The space-frame forms: the section by the space PerfilEstruc::CalculaTensiones
// (all six forces, shear along local Y and Z; the orientation is not used),
// the same element forms, and the space names of the internal forces.
FormasPrograma FormasEspacio();
// A check point whose stresses the section's form left as NaN (its data
// cannot give them) counts as missing: TensionesPuntoElemento returns false
// and TensionMaximaElemento passes it over.
bool TensionesPuntoElemento(const Elemento& elemento, const Esfuerzo* esf, int i, int j,
                            double* sigma, double* tauY, double* tauZ, double chi);
void TensionMaximaElemento(const Elemento& elemento, const Esfuerzo* esf, double* x, int* punto,
                           double* sigma, double* tauY, double* tauZ, int* puntoTension,
                           double chi);

// The forms in use (the plane forms until a program installs its own).
const FormasPrograma& GetFormasPrograma();
// Installs a program's forms and returns the ones it replaces.
FormasPrograma SetFormasPrograma(const FormasPrograma& formas);
