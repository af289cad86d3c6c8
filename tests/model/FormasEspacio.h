// Installs the space-frame forms (stresses, texts, combinations and design)
// for one test and puts the previous ones back.
#pragma once

#include "model/FormasCombinacion.h"
#include "model/FormasPrograma.h"

struct FormasEspacioInstaladas {
    FormasPrograma Programa;
    FormasCombinacion Combinacion;
    FormasEspacioInstaladas()
        : Programa(SetFormasPrograma(FormasEspacio())), Combinacion(SetFormasCombinacion(FormasCombinacionEspacio()))
    {
    }
    ~FormasEspacioInstaladas()
    {
        SetFormasPrograma(Programa);
        SetFormasCombinacion(Combinacion);
    }
    FormasEspacioInstaladas(const FormasEspacioInstaladas&) = delete;
    FormasEspacioInstaladas& operator=(const FormasEspacioInstaladas&) = delete;
};
