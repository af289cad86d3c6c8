// Texts of the load and degree-of-freedom enumerations.
#include "entities/Codigos.h"

namespace {

// Indexed directly by the DireccionCarga value 0 to 6, so SIN_DIRECCION (0) gives a single space
// and the order must match the enumeration.
const char* const TextosDireccionCarga[] = {" ", "XL", "YL", "ZL", "XG", "YG", "ZG"};
// Both kind tables are indexed by TipoCarga minus 1, because the kinds start at PUN = 1; they must
// stay in enumeration order.
const char* const CodigosTipoCarga[] = {"PUN", "UNI", "TRA", "TER", "ERR", "PRET", "MOM"};
const char* const NombresTipoCarga[] = {"Puntual", "Uniforme", "Trapecial", "Termica",
                                        "Error", "Precarga", "Momento"};
// Indexed directly by DireccionGDL 0 to 5; LeeGDL searches this same table, so it inverts TextoGDL
// with forma 0.
const char* const NombresDesplazamiento[] = {"DX", "DY", "DZ", "GX", "GY", "GZ"};
const char* const NombresFuerza[] = {"FX", "FY", "FZ", "MX", "MY", "MZ"};

}  // namespace

std::string TextoDireccionCarga(int direccion)
{
    // The range check keeps the index inside the table; for example, 7 returns an empty text
    // instead of reading past the end.
    if (direccion < SIN_DIRECCION || direccion > ZG)
        return "";
    return TextosDireccionCarga[direccion];
}

std::string TextoTipoCarga(int tipo, int largo)
{
    if (tipo < PUN || tipo > MOM)
        return "";
    return largo == 0 ? CodigosTipoCarga[tipo - 1] : NombresTipoCarga[tipo - 1];
}

std::string TextoGDL(int direccion, int forma)
{
    if (direccion < DX || direccion > GZ)
        return "";
    if (forma == 0)
        return NombresDesplazamiento[direccion];
    if (forma == 1)
        return NombresFuerza[direccion];
    return "";
}

int LeeGDL(const std::string& texto)
{
    for (int i = DX; i <= GZ; ++i)
        if (texto == NombresDesplazamiento[i])
            return i;
    return -1;
}

std::string TextoModoCombinacion(int modo)
{
    if (modo == MODO_DESF_POSITIVO)
        return "+D-F";
    if (modo == MODO_DESF_NEGATIVO)
        return "-D+F";
    return "?";
}
