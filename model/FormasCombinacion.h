// The routines that combine the stored results of the load cases by the
// factors of their groups, and the profile design built on them, in the form
// each program needs. They sit in a table of forms like the stress routines
// (model/FormasPrograma.h): the plane-frame forms are installed until a
// program installs its own at start-up, and Estructura's routines of the same
// names call the installed ones.
//
// Shared rules: a member's value v takes, in mode 1 ("+D-F"), its group's
// unfavourable factor D when v > 0 and the favourable F otherwise (0 counts as
// negative); mode -1 exchanges them. Extremes start at -1e10 and 1e10 and are
// replaced only by strictly greater or smaller values, visiting combinations
// in list order and mode 1 before mode -1; the pessimal value is the minimum
// when its magnitude is strictly greater than the maximum's, else the
// maximum. A combined value that is not a finite number takes no part in the
// extremes: the first one met (points in order, then combinations, mode 1
// first) is the routine's result in place of the pessimal value, with its
// place, combination and mode, so the caller can report it (ValorNoFinito).
// A listing goes to the stream only when it is open, every line ended by
// "\r\n", and the routine closes the stream at the end; a value that is not
// finite is written "no finito".
#pragma once

#include <initializer_list>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

class Estructura;
class Elemento;
class CombinacionHipotesis;
class GrupoHipotesis;
class Hipotesis;
class NuevoPerfilBarra;
class PerfilEstruc;
struct ValorNoFinito;

struct FormasCombinacion {
    // Estructura::CalculaTensionPesima: the pessimal combined normal stress of
    // an element over its force points, the stress points of its profile and
    // the combinations (comb alone when given), with the shear stresses
    // combined by the same factors (tauZ 0 in plane frames), the force point
    // i, the stress point k, the combination index c and the mode. Without
    // any stress point (or combination) sigma is the maximum's start -1e10,
    // tauY 0, and i, k, c and modo keep the caller's values.
    void (*TensionPesima)(Estructura& estructura, Elemento* elemento, const CombinacionHipotesis* comb,
                          std::ofstream& listado, double& sigma, double& tauY, double& tauZ, int& i,
                          int& k, int& c, int& modo);
    // Estructura::CalculaDeformacionPesimaLateral: the pessimal combined
    // lateral deflection in the direction dirDeforLat (2 local Y, 3 local Z),
    // with the axial deflection and, when otra, the other lateral one combined
    // by the same factors; point i, combination index c and mode. Without
    // deflection points (or combinations) valor is -1e10, dx 0, and i, c and
    // modo keep the caller's values.
    void (*DeformacionPesimaLateral)(Estructura& estructura, Elemento* elemento, int dirDeforLat,
                                     bool otra, const CombinacionHipotesis* comb, std::ofstream& listado,
                                     double& valor, double& dx, double& dotra, int& i, int& c, int& modo);
    // Estructura::CalculaDeformacionPesima: the local-Y form without the
    // other lateral direction.
    void (*DeformacionPesima)(Estructura& estructura, Elemento* elemento, const CombinacionHipotesis* comb,
                              std::ofstream& listado, double& dy, double& dx, int& i, int& c, int& modo);
    // Estructura::DimensionaPerfil: checks the record's bar against the
    // requested criteria and proposes the first profile of its family that
    // passes them all; the bar keeps its own profile.
    void (*DimensionaPerfil)(Estructura& estructura, NuevoPerfilBarra& registro, bool tension,
                             bool deformacion, bool esbeltez, double relacionLuz, double anguloVigas);
};

// The plane-frame forms.
FormasCombinacion FormasCombinacionPlano();
void TensionPesimaPlano(Estructura& estructura, Elemento* elemento, const CombinacionHipotesis* comb,
                        std::ofstream& listado, double& sigma, double& tauY, double& tauZ, int& i, int& k,
                        int& c, int& modo);
// dirDeforLat and otra are not used: local Y, and the other lateral deflection 0.
void DeformacionPesimaLateralPlano(Estructura& estructura, Elemento* elemento, int dirDeforLat, bool otra,
                                   const CombinacionHipotesis* comb, std::ofstream& listado, double& valor,
                                   double& dx, double& dotra, int& i, int& c, int& modo);
// The installed lateral form with direction 2 and without the other direction.
void DeformacionPesimaLocalY(Estructura& estructura, Elemento* elemento, const CombinacionHipotesis* comb,
                             std::ofstream& listado, double& dy, double& dx, int& i, int& c, int& modo);
void DimensionaPerfilPlano(Estructura& estructura, NuevoPerfilBarra& registro, bool tension,
                           bool deformacion, bool esbeltez, double relacionLuz, double anguloVigas);
// Stress points of a plane element's profile by shape and orientation: shape
// 0 its own points; 1 and 2 three (orientation 0) or four (1); 3 three; 4 and
// 5 three; none otherwise or without a profile.
int NumPuntosTensionPlano(const Elemento& elemento);
// The space-frame forms: three shear-carrying stresses (sigma, tauY, tauZ)
// over the space check points of the profile, either lateral direction with
// the other as a companion, and the design by the worse lateral direction
// (FormasCombinacionEspacio.cpp).
FormasCombinacion FormasCombinacionEspacio();
void TensionPesimaEspacio(Estructura& estructura, Elemento* elemento, const CombinacionHipotesis* comb,
                          std::ofstream& listado, double& sigma, double& tauY, double& tauZ, int& i, int& k,
                          int& c, int& modo);
void DeformacionPesimaLateralEspacio(Estructura& estructura, Elemento* elemento, int dirDeforLat, bool otra,
                                     const CombinacionHipotesis* comb, std::ofstream& listado, double& valor,
                                     double& dx, double& dotra, int& i, int& c, int& modo);
void DimensionaPerfilEspacio(Estructura& estructura, NuevoPerfilBarra& registro, bool tension,
                             bool deformacion, bool esbeltez, double relacionLuz, double anguloVigas);
// The limit of the reduced slenderness in the profile design.
inline constexpr double EsbeltezMaximaDiseno = 2.0;

// The forms in use (the plane forms until a program installs its own).
const FormasCombinacion& GetFormasCombinacion();
// Installs a program's forms and returns the ones it replaces.
FormasCombinacion SetFormasCombinacion(const FormasCombinacion& formas);

// What the forms of both programs share.
namespace Combinacion {

// One extreme value with what accompanies it.
struct Extremo {
    double Valor;
    double Acomp[2] = {0.0, 0.0};   // shear stresses Y, Z; or axial and other lateral deflection
    int Punto = -1;                 // force or deflection point
    int PuntoTension = -1;          // stress point
    int Indice = -1;                // combination index
    int Modo = 0;
    explicit Extremo(double inicial) : Valor(inicial) {}
};
inline constexpr double InicioMaximo = -1e10;
inline constexpr double InicioMinimo = 1e10;

// The four strict updates of a pair of extremes in their order: p (mode 1)
// against the maximum, then the minimum; then q (mode -1). A value that is
// not finite reaches neither.
void ActualizaPar(Extremo& maximo, Extremo& minimo, const Extremo& p, const Extremo& q);
// An inner pair carried into an outer pair when strictly beyond it.
void Sube(Extremo& maximo, Extremo& minimo, const Extremo& maxInterior, const Extremo& minInterior);
// The minimum when its magnitude is strictly greater, else the maximum.
const Extremo& Pesimo(const Extremo& maximo, const Extremo& minimo);
// The first value that is not finite when there was one, else Pesimo.
const Extremo& Pesimo(const Extremo& maximo, const Extremo& minimo, const Extremo& noFinito);
// The combinations to visit with their indexes: comb alone (with its index,
// -1 when it is not in the list) or every combination in order.
std::vector<std::pair<int, const CombinacionHipotesis*>> Seleccion(const Estructura& estructura,
                                                                   const CombinacionHipotesis* comb);
// A group's factors: as stored, or by the 0/1 rule (a nonzero factor taken as
// 1) when regla01 is set and the model's UsaCoeficientesGrupo is 0.
void Factores(const Estructura& estructura, const GrupoHipotesis* grupo, bool regla01, double& desf,
              double& favo);
// The factor a value takes in a mode: desf for a positive value in mode 1 or
// a value of 0 or less in mode -1, favo otherwise.
inline double Factor(double valor, int modo, double desf, double favo)
{
    return (valor > 0.0) == (modo == 1) ? desf : favo;
}

inline constexpr char FinLinea[] = "\r\n";
// How a listing or a table shows a value that is not finite.
inline constexpr char TextoNoFinito[] = "no finito";

// Whether every value is a finite number.
bool Finitos(std::initializer_list<double> valores);
// The comparison stress sqrt(sigma² + 3 tauY² + 3 tauZ²), worked so that it
// overflows only when its value does; false when it or a part is not finite.
bool TensionComparacion(double sigma, double tauY, double tauZ, double& s);
// The reports of combined values that are not finite: an element's combined
// stress (normal, shear or comparison) or deflection, a node's combined
// displacement in a direction (DireccionGDL).
ValorNoFinito TensionNoFinita(int idElemento, int combinacion, int modo);
ValorNoFinito DeformacionNoFinita(int idElemento, int combinacion, int modo);
ValorNoFinito DesplazamientoNoFinito(int idNudo, int direccion, int combinacion, int modo);

// What a member gives at a point.
enum ValorMiembro { MiembroSinResultados = 0, MiembroConValor = 1, PuntoSinValor = -1 };
// One member's value at a point: its value and two companions, summed with
// the value's factors (MiembroConValor); left out of the sums, as a case
// without results for the element (MiembroSinResultados); or none, which
// leaves the whole combination out at that point (PuntoSinValor).
struct ValorPunto {
    ValorMiembro Estado = MiembroConValor;
    double V = 0.0;
    double A[2] = {0.0, 0.0};
};

// The combinations of a selection as sums over their members, a member being
// a case in its place of the combination with the group of that place. The
// caller works out each member's value at a point once; the combinations'
// sums are then built from those values with the same operations in the same
// order as one combination at a time (0 plus each member's value times its
// factor, place by place), so every sum and every extreme has the same bits.
// When the selection is the whole product of the members of each place, the
// first place varying fastest (as GeneraCombinaciones makes it), the sums
// share their leading terms and are built place by place; the companions are
// summed for the extremes only. regla01 goes to Factores. The selection must
// outlive the object.
class Superposicion {
public:
    struct Miembro {
        const Hipotesis* Caso;
        const GrupoHipotesis* Grupo;
    };
    Superposicion(const Estructura& estructura,
                  const std::vector<std::pair<int, const CombinacionHipotesis*>>& combinaciones, bool regla01);
    // The distinct members, the order of valores in Extremos.
    const std::vector<Miembro>& Miembros() const { return Lista; }
    // Carries every combination's pair of sums at a point (mode 1 then -1,
    // in the selection's order) into maximo and minimo by ActualizaPar; the
    // sums reaching them get punto, puntoTension, their index and mode. With
    // an open listing each combination is listed: "Combinacion: " and its
    // index, each member's case with its value after etiqueta and its
    // factors, then both sums (none after a point without value). A sum
    // that is not finite reaches noFinito instead, when it has none yet.
    void Extremos(const std::vector<ValorPunto>& valores, int punto, int puntoTension, const char* etiqueta,
                  std::ofstream& listado, Extremo& maximo, Extremo& minimo, Extremo& noFinito) const;

private:
    void Suma(std::size_t n, const std::vector<ValorPunto>& valores, const char* etiqueta, std::ofstream& listado,
              Extremo& P, Extremo& Q, bool& conValor) const;
    // The member in place m of the selection's combination n.
    std::size_t MiembroDe(std::size_t n, int m) const;

    const Estructura& E;
    const std::vector<std::pair<int, const CombinacionHipotesis*>>& Combinaciones;
    bool Regla01;
    std::vector<Miembro> Lista;
    std::vector<double> Desf, Favo;           // each member's factors
    std::vector<std::vector<int>> Lugares;    // the members of each place
    bool Producto = false;                    // the selection is their product
    std::vector<int> Posicion;                // else per combination where its members start in Indices
    std::vector<int> Indices;                 // and its members by place
    mutable std::vector<double> SumasP, SumasQ;
};

// Whether an extreme was reached by some combination (its mode is then set).
inline bool Encontrado(const Extremo& e)
{
    return e.Modo != 0;
}

// Restores an element's profile on every way out of the design.
class PerfilRestaurado {
public:
    explicit PerfilRestaurado(Elemento& elemento);
    ~PerfilRestaurado();
    PerfilRestaurado(const PerfilRestaurado&) = delete;
    PerfilRestaurado& operator=(const PerfilRestaurado&) = delete;

private:
    Elemento& Elem;
    PerfilEstruc* Original;
};

}   // namespace Combinacion
