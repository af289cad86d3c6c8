// Pseudo-random integers for the start vectors of the stability analysis.
#include "model/GeneradorAleatorio.h"

int GeneradorAleatorio::Siguiente()
{
    Estado = Estado * 1103515245u + 12345u;
    return static_cast<int>((Estado / 65536u) % 32768u);
}

GeneradorAleatorio& GeneradorEstabilidad()
{
    static GeneradorAleatorio generador;
    return generador;
}
