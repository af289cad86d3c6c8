// A structural cross-section: its properties, the shape that selects the
// stress formulas, and the stresses at its check points for given internal
// forces. Values are in the model's units of length.
#pragma once

#include "entities/PuntoTensiones.h"

#include <memory>
#include <string>
#include <vector>

namespace XMLUTIL { class NodeRef; }

class PerfilEstruc {
public:
    // Shapes (TipoSeccion).
    enum {
        SeccionPuntos = 0,        // the user's stress points
        SeccionDobleT = 1,        // I-section
        SeccionU = 2,             // channel
        SeccionTuboRect = 3,      // rectangular hollow section
        SeccionTuboCircular = 4,  // circular hollow section
        SeccionRectangular = 5,   // solid rectangle
    };

    PerfilEstruc() = default;
    // A user profile: Codigo equals Nombre, shape 0, no stress points.
    PerfilEstruc(const std::string& nombre, double area, double ix, double iy, double iz,
                 double acortY, double acortZ);
    PerfilEstruc(const PerfilEstruc&) = delete;
    PerfilEstruc& operator=(const PerfilEstruc&) = delete;
    PerfilEstruc(PerfilEstruc&&) = default;
    PerfilEstruc& operator=(PerfilEstruc&&) = default;

    void SetCodigo(const std::string& codigo) { Codigo = codigo; }
    void BorraPuntosTensiones() { ListaPuntos.clear(); }
    // Copies codes, properties, shape and stress points (not h, b, tw, tf, p).
    void Copia(const PerfilEstruc& otro);

    // Name and properties; soloPlano gives A and Iz only, otherwise A, Ix, Iy, Iz.
    std::string GetTexto(bool soloPlano) const;
    // Depth for drawing: eje 0 along Y (h or sqrt(12 Iz/A)), otherwise along Z.
    double GetCanto(int eje) const;

    // The most entries CalculaTensiones may fill: the stress points of a
    // shape-0 section, 4 for the other shapes. Callers size their arrays by it.
    int GetMaxPuntosTensiones() const;
    // Normal (sigma) and shear (tau) stresses at the check points for the
    // axial force N (tension positive), shear V and bending moment M, with a
    // compressive axial stress divided by the buckling factor chi. orientacion
    // 0 bends about Z, 1 about Y. sigma and tau hold GetMaxPuntosTensiones()
    // entries; *numPuntos receives how many were filled (0 for an unknown
    // shape or orientation).
    void CalculaTensiones(int orientacion, double* sigma, double* tau, int* numPuntos,
                          double N, double V, double M, double chi) const;
    // The same into vectors sized to the count, which it returns.
    int CalculaTensiones(int orientacion, std::vector<double>& sigma, std::vector<double>& tau,
                         double N, double V, double M, double chi) const;

    // Space frames: the normal stress and the shear stresses along local Y
    // and Z at every check point for the six forces N, Vy, Vz, Mx, My, Mz of
    // one point (PerfilEstrucEspacio.cpp). The vectors are sized to the
    // count, which it returns (GetNumPuntosTensionesEspacio). A point whose
    // formulas would divide by a zero property, or by a zero chi under
    // compression, holds NaN in the three vectors: callers skip it. Each such
    // property is reported once for the profile.
    int CalculaTensiones(std::vector<double>& sigma, std::vector<double>& tauY, std::vector<double>& tauZ,
                         double N, double Vy, double Vz, double Mx, double My, double Mz,
                         double chi) const;
    // Check points of the space form: the user's points of shape 0, 7 for I
    // sections and channels, 8 for rectangular hollow sections, 3 for tubes,
    // 5 for solid rectangles, none for an unknown shape.
    int GetNumPuntosTensionesEspacio() const;

    // The model file's "Perfil" element with its "PuntoTension" children.
    void EscribeXML(XMLUTIL::NodeRef nodo) const;
    // Throws ExcepObjetoMalDefinido; a bad stress point is reported and skipped.
    void LeeXML(XMLUTIL::NodeRef nodo);
    // A "Perfil" element of the profile library (with h, b, tw, tf, p).
    void LeeXMLBiblioteca(XMLUTIL::NodeRef nodo);

    double Area = 0.0;    // A, length²
    double Ix = 0.0;      // torsion constant, length⁴
    double Iy = 0.0;      // second moment about Y, length⁴
    double Iz = 0.0;      // second moment about Z (plane bending), length⁴
    double AcortY = 0.0;  // shear area in Y, length²
    double AcortZ = 0.0;  // shear area in Z, length²
    double h = 0.0;       // depth along Y
    double b = 0.0;       // width along Z
    double tw = 0.0;      // web thickness (wall of hollow sections)
    double tf = 0.0;      // flange thickness
    double p = 0.0;       // back of the web to the centroid (channels)
    int TipoSeccion = SeccionPuntos;
    int TipoSeccionPandeoCT = 6;  // buckling class, -1 to 7
    std::string Nombre;
    std::string Codigo;
    std::vector<std::unique_ptr<PuntoTensiones>> ListaPuntos;
    // Zero properties already reported by the space stresses (one bit each);
    // not part of the profile's data.
    mutable unsigned AvisosTensiones = 0;
};
