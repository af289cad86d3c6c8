// Pseudo-random integers from 0 to 32767 by the classic linear congruential
// rule: next = next x 1103515245 + 12345 (modulo 2^32), value = (next / 65536)
// modulo 32768. The same sequence on every platform.
#pragma once

#include <cstdint>

class GeneradorAleatorio {
public:
    static constexpr int Maximo = 32767;

    explicit GeneradorAleatorio(std::uint32_t semilla = 1) : Estado(semilla) {}
    // The next value, 0 to Maximo.
    int Siguiente();

    std::uint32_t Estado;
};

// The generator of the start vectors of the stability analysis: seeded with 1
// once for the process, so its sequence continues from case to case and from
// run to run.
GeneradorAleatorio& GeneradorEstabilidad();
