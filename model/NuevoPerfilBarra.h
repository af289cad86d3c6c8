// The design record of one bar: what Estructura::DimensionaPerfil found for
// its current profile and the profile of the same family it proposes. The
// design dialog creates, owns and deletes the records and alone sets Marcada.
// A criterion that is not requested, or does not apply to the bar, counts as
// passed. A combined value of the current profile that is not finite is
// reported in NoFinito; the design then proposes nothing.
#pragma once

#include "model/ValorNoFinito.h"

class Elemento;
class PerfilEstruc;

class NuevoPerfilBarra {
public:
    Elemento* ElementoBarra = nullptr;     // the bar; set by the dialog
    PerfilEstruc* NuevoPerfil = nullptr;   // the proposal; null when no criterion was requested
    int Marcada = 0;                       // the user's mark
    bool NuevoCumpleTension = true;        // the proposal passes each criterion
    bool NuevoCumpleDeformacion = true;
    bool NuevoCumpleEsbeltez = true;
    bool CumpleTension = true;             // the current profile passes each criterion
    bool CumpleDeformacion = true;
    bool CumpleEsbeltez = true;
    double TensionVonMises = 0.0;          // current profile: comparison stress at the pessimal place
    double DeformacionLateral = 0.0;       // pessimal combined lateral deflection, signed
    double Esbeltez = -1.0;                // current profile's reduced slenderness; -1 not computed
    int EsViga = 0;                        // 1: flat enough for the deflection criterion
    ValorNoFinito NoFinito;                // the current profile's first combined value that is not finite
};
