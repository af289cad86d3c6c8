// The whole model of one document and the driver of its analyses: nodes,
// elements, supports, load cases, the model's own materials and profiles, the
// calculation options, the equation count and the global stiffness matrix.
// Objects refer to each other by pointer; the lists own them, in list order.
//
// Degrees of freedom exist only where elements put them. The equations of a
// node are consecutive, by direction DX, DY, DZ, GX, GY, GZ and, within a
// direction, by order number; nodes follow ListaNudos.
#pragma once

#include "numerics/Mat.h"
#include "numerics/MatrizBanda.h"
#include "numerics/Vec.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class Nudo;
class Elemento;
class Ligadura;
class Hipotesis;
class Material;
class PerfilEstruc;
class FamiliaPerfilEstruc;
class Biblioteca;
namespace XMLUTIL { class NodeRef; }

class GrupoHipotesis;
class CombinacionHipotesis;
class NuevoPerfilBarra;

class Estructura {
public:
    std::vector<std::unique_ptr<Nudo>> ListaNudos;
    std::vector<std::unique_ptr<Elemento>> ListaElementos;
    std::vector<std::unique_ptr<Ligadura>> ListaLigaduras;
    std::vector<std::unique_ptr<Hipotesis>> ListaHipotesis;
    std::vector<std::unique_ptr<GrupoHipotesis>> ListaGrupos;                 // load-case groups
    std::vector<std::unique_ptr<CombinacionHipotesis>> ListaCombinaciones;    // only while a command uses them
    ::Biblioteca* Biblioteca = nullptr;   // the document's library; not owned, shared by undo copies
    int NumEcuaciones = 0;                // equations of the last numbering
    // Global stiffness, NumEcuaciones square, over the envelope of the
    // numbering: the upper part, and the part left of the diagonal too once an
    // element matrix is not symmetric to the bit. After a static analysis it
    // holds the assembled matrix without the supports.
    MatrizBanda Rigidez;
    // Cholesky factor of Rigidez with the supports, from FactorizaRigidez;
    // RigidezFactorizada while it belongs to the current numbering and model
    // analysis (the stability analysis reuses it).
    MatrizBanda FactorRigidez;
    bool RigidezFactorizada = false;
    double TolerPivot = 1e-5;             // smallest admissible reduced pivot
    double TolerEstabilidad = 1e-5;       // relative change that ends the stability iteration
    int MaxIterEstabilidad = 30;
    int DebugEstabilidad = 0;
    PerfilEstruc* PerfilDefecto = nullptr;               // not owned
    FamiliaPerfilEstruc* FamiliaPerfilDefecto = nullptr; // the family holding PerfilDefecto
    std::unique_ptr<FamiliaPerfilEstruc> FamiliaEspecial;   // the model's own profiles, "Especial"
    int OrientacionDefecto = 0;
    ::Material* MaterialDefecto = nullptr;               // not owned
    std::vector<std::unique_ptr<::Material>> ListaMateriales;   // the model's own materials
    double BetaXY = 1.0;          // default buckling length factors
    double BetaXZ = 1.0;
    int CodPandeoXY = 1;          // default buckling length codes
    int CodPandeoXZ = 1;
    int UnidadesL = 1;            // 0 mm, 1 cm, 2 m
    int UnidadesF = 1;            // 0 N, 1 kg, 2 Tm
    int UsaCoeficientesGrupo = 0;

    Estructura();
    virtual ~Estructura();
    Estructura(const Estructura&) = delete;
    Estructura& operator=(const Estructura&) = delete;

    // Deletes the whole model; defaults, options and the library stay.
    void BorraTodo();
    // Discards the results of every case, the matrix and the numbering.
    void BorraResultados();
    // Clears the numbering of every node (and of the elements' end nodes).
    void BorraNumeracion();
    // Registration: BorraNumeracion, then every element's DefineGDLNudos.
    void DefineGDL();
    // Numbering of the registered degrees of freedom; sets NumEcuaciones.
    void NumeraGDL();

    // References that forbid deleting an object.
    int CuentaReferenciasNudo(const Nudo* nudo) const;
    int CuentaReferenciasElemento(const Elemento* elemento) const;
    int CuentaReferenciasLigadura(const Ligadura* ligadura) const;
    // Remove from the list and delete; nothing when not in the list.
    void BorraNudo(Nudo* nudo);
    void BorraElemento(Elemento* elemento);
    void BorraLigadura(Ligadura* ligadura);

    // Lookups by exact text; null when nothing matches.
    PerfilEstruc* BuscaPerfil(const std::string& codigo) const;        // library first
    FamiliaPerfilEstruc* BuscaFamiliaPerfil(const PerfilEstruc* perfil) const;   // "Especial" first
    PerfilEstruc* BuscaPerfilNombre(const std::string& nombre) const;  // "Especial" first
    ::Material* BuscaMaterial(const std::string& codigo) const;        // library first
    // First support at the node that fixes the direction.
    Ligadura* BuscaLigadura(const Nudo* nudo, int direccion) const;
    // The node with that ID (the last one when several); null when none.
    Nudo* BuscaNudo(int id) const;
    // The element with that ID (the first one); null when none.
    Elemento* BuscaElemento(int id) const;
    // The element with that number (the last one); null when none.
    Elemento* BuscaElementoNumero(int numero) const;
    // First node in list order whose plane distance to (x, y) is below tolerancia.
    Nudo* BuscaNudoCercano(double x, double y, double tolerancia) const;
    // Space frames: first node in list order whose distance to (x, y, z) is
    // below tolerancia. Mind the order: the tolerance comes first.
    Nudo* BuscaNudoCercano(double tolerancia, double x, double y, double z) const;

    // Weight of the two-node elements: Area x PesoEspecifico x length.
    double CalculaPeso() const;
    // Turns every "BA2" and "VI2EA" into a "VI2EE" beam acting on the first
    // rotation of each node; returns how many were converted.
    int ConvierteBarrasArticuladas();
    // Fills this empty model (Biblioteca set) with a deep copy of otra.
    void Copia(const Estructura& otra);

    // Static analysis of every load case; true when every case has results.
    bool CalculaEstatico();
    // Per equation, the last equation it shares an element with (at least
    // itself): the envelope of the stiffness matrices.
    std::vector<int> EnvolventeRigidez() const;
    // Rigidez from the elements, over EnvolventeRigidez.
    void EnsamblaRigidez();
    // The supports on Rigidez's diagonal (whose values without them are kept
    // for CalculaReacciones) and the imposed displacements on the loads.
    void AplicaLigaduras();
    // Reports the supports and nodal forces whose order numbers address no
    // degree of freedom of their node; returns how many.
    int CompruebaOrdenesGDL() const;
    // Reports the element ends whose order numbers no model could fill with
    // stiffness (negative, or more degrees of freedom of one direction than
    // elements and supports at the node); returns how many.
    int CompruebaOrdenesElementos() const;
    // Reports the bars and beams whose material or profile gives them no
    // stiffness (E, the area or an inertia the element bends with, 0 or
    // less); returns how many.
    int CompruebaPropiedadesElementos() const;
    // False, with a message, when the diagrams of every element in every
    // case at the program's point counts would take more than half of the
    // machine's memory.
    bool CompruebaTamanoResultados() const;
    int CompruebaRigidezNula() const;
    // FactorRigidez from Rigidez; false when it is not positive definite.
    bool FactorizaRigidez();
    // False, with a message naming the first case and result concerned, when
    // a case's static results (displacements, internal forces, deflections,
    // energies, reactions) hold a value that is not finite: loads, lengths or
    // stiffnesses beyond the range of the numbers. The static results of
    // every case are then discarded; the loads stay.
    bool CompruebaResultadosFinitos();
    // "Resultados no válidos: " and que, the case's name, what to review.
    static void MensajeResultadosNoFinitos(const Hipotesis& h, const std::string& que);
    // Reac of every case: K D - F, with the assembled matrix (Rigidez, its
    // diagonal without the supports put back) and the loads assembled anew.
    void CalculaReacciones();

    // The model file's body under a root the document created: nodes, own
    // materials and profiles, elements, supports, load cases, groups, options.
    void EscribeXML(XMLUTIL::NodeRef raiz) const;
    // Reads the body from a parsed root into this emptied model; every bad
    // entity is reported with the file's name and left out.
    void LeeXML(XMLUTIL::NodeRef raiz, const std::string& archivo);
    // The calculation options in the root's last "Opciones" child (created
    // when there is none).
    void EscribeOpciones(XMLUTIL::NodeRef raiz) const;
    // Sets the options an "Opciones" element carries and converts the
    // library to its units; out-of-range values are refused with a message.
    void LeeOpciones(XMLUTIL::NodeRef opciones);

    // The results report: model data, static results, stability results.
    void EscribeDatos(std::ostream& os) const;
    void EscribeResultados(std::ostream& os) const;
    void EscribeEstabilidad(std::ostream& os) const;

    // Groups and combinations of load cases (Combinaciones.cpp). The routines
    // that combine results need a valid static analysis.
    void BorraGrupos();
    void BorraCombinaciones();
    // Appends to this model's groups copies of otra's, whose members are this
    // model's cases in the places of otra's (the cases copied in order).
    void CopiaGrupos(const Estructura& otra);
    // Most combinations GeneraCombinaciones makes; beyond it, none.
    static constexpr long long MaxCombinaciones = 100000;
    // Appends one combination per choice of a case from every active group
    // with members, the first group varying fastest; returns how many (0 when
    // there is no load case, no such group or too many combinations).
    int GeneraCombinaciones();
    // Index of a combination in ListaCombinaciones; -1 when it is not there.
    int IndiceCombinacion(const CombinacionHipotesis* comb) const;
    // Largest and smallest combined displacement of the node's first degree of
    // freedom in a direction, each with its combination index and mode;
    // outputs untouched when there is no combination. Both are the first
    // combined displacement that is not finite, when there is one.
    void CalculaDesplazamientoPesimo(const Nudo* nudo, int direccion, double& maximo, int& combMax,
                                     int& modoMax, double& minimo, int& combMin, int& modoMin) const;
    // Whether some combination compresses the element (also true without
    // force points or combinations, or when a combined axial force is not
    // finite).
    bool EsBarraComprimida(const Elemento* elemento) const;

    // The routines each program does in its own way, through the installed
    // forms (model/FormasCombinacion.h). A listing goes to the stream only when
    // it is open; the routine closes it. comb null: every combination.
    void CalculaTensionPesima(Elemento* elemento, const CombinacionHipotesis* comb, std::ofstream& listado,
                              double& sigma, double& tau, int& i, int& k, int& c, int& modo);
    void CalculaTensionPesima(Elemento* elemento, const CombinacionHipotesis* comb, std::ofstream& listado,
                              double& sigma, double& tauY, double& tauZ, int& i, int& k, int& c, int& modo);
    void CalculaDeformacionPesimaLateral(Elemento* elemento, int dirDeforLat, bool otra,
                                         const CombinacionHipotesis* comb, std::ofstream& listado,
                                         double& valor, double& dx, double& dotra, int& i, int& c, int& modo);
    // The worse lateral direction: the lateral form for local Y and then for
    // local Z, each with the other direction; the one of strictly greater
    // magnitude (Z on a tie) gives vector (along local X, Y, Z), its direction
    // (2 or 3), its point, combination index and mode. Both runs get the
    // stream: the first one lists and closes it.
    void CalculaDeformacionPesimaLateralMax(Elemento* elemento, const CombinacionHipotesis* comb,
                                            std::ofstream& listado, double vector[3], int& dir, int& i, int& c,
                                            int& modo);
    void CalculaDeformacionPesima(Elemento* elemento, const CombinacionHipotesis* comb, std::ofstream& listado,
                                  double& dy, double& dx, int& i, int& c, int& modo);
    void CalculaDeformacionPesima(Elemento* elemento, std::ofstream& listado, double& dy, double& dx, int& i,
                                  int& c, int& modo);
    // Fills the design record of a bar (NuevoPerfilBarra.h).
    void DimensionaPerfil(NuevoPerfilBarra* registro, bool tension, bool deformacion, bool esbeltez,
                          double relacionLuz, double anguloVigas);

    // Critical load factor and buckling mode of every load case from the
    // static results, by inverse iteration with the geometric stiffness; a
    // trace in "DebugEstabilidad720.txt" when DebugEstabilidad is not 0.
    // A case without axial forces gets SinCargaCritica. False, after the
    // message of CompruebaResultadosFinitos, when a case's factor, mode or
    // mode shapes are not finite numbers; every case's buckling results are
    // then discarded.
    bool CalculaEstabilidad();
    // A vector for the trace: a line per node, its index 3i and entries 3i,
    // 3i+1, 3i+2; entries past the end of the vector are not written.
    void EscribeVector(std::ostream& os, const Vec<double>& v) const;

private:
    // Empties the stiffness matrices and the factor.
    void BorraMatrices();

    // While LeeXML reads, BuscaNudo and BuscaElementoNumero look the
    // identifiers up here instead of scanning the lists.
    class IndiceLectura;
    std::unique_ptr<IndiceLectura> Indice;
    void IndexaLectura(bool activo);

    Vec<double> DiagonalSinLigaduras;   // Rigidez's diagonal before AplicaLigaduras; empty otherwise
};
