// What the options of a model and of the drawing can hold: the point counts
// (the calculation page, the model file's reader and the initialisation
// file's reader) and the size of the drawing's text (its dialog and the
// drawing's reader).
#pragma once

#include <limits>

// Points of every internal-force and deflection diagram (NumPuntosCalcuEsfu,
// NumPuntosCalcuDefor). One point is the value at end 1 of the element. No
// upper limit: the analysis refuses counts whose results would not fit in
// memory.
inline constexpr int MinPuntosCalculo = 1;
inline constexpr int MaxPuntosCalculo = std::numeric_limits<int>::max();

// Size of the drawing's text, in model length units.
inline constexpr double MinTamanoLetra = 1e-30;
inline constexpr double MaxTamanoLetra = 1e30;

inline constexpr bool TamanoLetraValido(double tamano)
{
    return tamano >= MinTamanoLetra && tamano <= MaxTamanoLetra;
}
