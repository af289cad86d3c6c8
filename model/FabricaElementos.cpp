/*
 * Maps an element type code to a new, default-constructed object of its class by comparing the
 * code with each known code in turn. A code that matches none of the nine returns null, which
 * Estructura::LeeXML reports as an unknown element type.
 */
#include "model/FabricaElementos.h"

#include "elements/Barra2.h"
#include "elements/Barra3.h"
#include "entities/Globales.h"
#include "elements/ResorteGiro.h"
#include "elements/Viga2.h"
#include "elements/Viga2EA.h"
#include "elements/Viga2Elas.h"
#include "elements/Viga3.h"

std::unique_ptr<Elemento> CreaElemento(const std::string& tipo)
{
    if (tipo == TipoBA2)
        return std::make_unique<Barra2>();
    if (tipo == TipoVI2EE)
        return std::make_unique<Viga2>();
    if (tipo == TipoVI2EA)
        return std::make_unique<Viga2EA>();
    if (tipo == TipoREGX)
        return std::make_unique<ResorteGX>();
    if (tipo == TipoREGY)
        return std::make_unique<ResorteGY>();
    if (tipo == TipoREGZ)
        return std::make_unique<ResorteGZ>();
    if (tipo == TipoVI2ELAS)
        return std::make_unique<Viga2Elas>();
    if (tipo == TipoBA3)
        return std::make_unique<Barra3>();
    if (tipo == TipoVI3EE)
        return std::make_unique<Viga3>();
    return nullptr;
}
