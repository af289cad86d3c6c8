// A combined result that is not a finite number: what it is (a phrase such as
// "la tensión combinada del elemento 3 no es un número finito"), with the
// combination and the mode that gave it. Such a value is reported, never
// shown or used as a number.
#pragma once

#include <string>

struct ValorNoFinito {
    std::string Que;        // empty: every value was finite
    int Combinacion = -1;   // index in Estructura::ListaCombinaciones
    int Modo = 0;

    bool Hay() const { return !Que.empty(); }
    // "Resultados combinados no válidos: " Que, the combination with its
    // mode, what to review; an error box.
    void Avisa() const;
};
