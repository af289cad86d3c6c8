// The small enumerations of loads, directions and degrees of freedom, and the
// exact short texts that the model file, the report and the dialogs use.
#pragma once

#include <string>

// Direction of an element load (stored as int).
enum DireccionCarga {
    SIN_DIRECCION = 0,   // loads whose kind needs none
    XL = 1,              // local axes of the element
    YL = 2,
    ZL = 3,
    XG = 4,              // global axes
    YG = 5,
    ZG = 6,
};

// Kind of an element load (stored as int); the names are the file codes.
enum TipoCarga {
    PUN = 1,    // Puntual: point force
    UNI = 2,    // Uniforme
    TRA = 3,    // Trapecial
    TER = 4,    // Termica
    ERR = 5,    // Error: shape error of the element
    PRET = 6,   // Precarga: prestress
    MOM = 7,    // Momento: point moment
};

// Kind of a degree of freedom; forces and moments use the same index.
enum DireccionGDL {
    DX = 0,
    DY = 1,
    DZ = 2,
    GX = 3,
    GY = 4,
    GZ = 5,
};

// Sign rule of a combined value.
enum ModoCombinacion {
    MODO_DESF_POSITIVO = 1,    // "+D-F": positive values take the unfavourable factor
    MODO_DESF_NEGATIVO = -1,   // "-D+F": negative values take it
};

// " ", "XL" ... "ZG"; empty for a value outside 0 to 6.
std::string TextoDireccionCarga(int direccion);
// The file code ("PUN") when largo is 0, the long name ("Puntual") otherwise;
// empty for a kind outside 1 to 7.
std::string TextoTipoCarga(int tipo, int largo);
// "DX" ... "GZ" when forma is 0, "FX" ... "MZ" when it is 1; empty otherwise.
std::string TextoGDL(int direccion, int forma);
// 0 to 5 for "DX" ... "GZ" (exact comparison); -1 for any other text.
int LeeGDL(const std::string& texto);
// "+D-F" for 1, "-D+F" for -1, "?" otherwise.
std::string TextoModoCombinacion(int modo);
