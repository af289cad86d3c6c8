#include "model/FabricaElementos.h"

#include "elements/Barra2.h"
#include "elements/Globales.h"

std::unique_ptr<Elemento> CreaElemento(const std::string& tipo)
{
    if (tipo == TipoBA2)
        return std::make_unique<Barra2>();
    return nullptr;
}
