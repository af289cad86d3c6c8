/*
 * Gives the space-frame tree panes their icons, node labels and image choices. Each Dibujos
 * returns an ordered icon list, and ImagenNudo and ImagenElemento return indexes into that list.
 * The order in each Dibujos must therefore match the numbers those functions return. Springs are
 * recognised by their three spring types, and the element pane is given this program's spring-edit
 * command.
 */
#include "dremix/PanesDremix.h"

#include "elements/Elemento.h"
#include "entities/Codigos.h"
#include "entities/Globales.h"
#include "entities/Nudo.h"
#include "platform/core/Numeros.h"
#include "resources/dremix/Ids.h"
#include "resources/dremix/RecursosDremix.h"

std::vector<std::string> CPaneNudos3D::Dibujos() const
{
    std::vector<std::string> imagenes;
    // This order gives indexes 0 to 3, the values ImagenNudo returns.
    for (int icono : {IDI_NUDO_LIBRE, IDI_NUDO_SIN_GIRO, IDI_NUDO_UN_GIRO, IDI_NUDO_VARIOS_GIROS})
        imagenes.push_back(IconosDremix().at(icono));
    return imagenes;
}

std::string CPaneNudos3D::TextoNudo(const Nudo* nudo, int unidadesL)
{
    // Unit codes other than 0, 1 and 2 keep width 8 and 2 decimals. With code 1 and X = 2.5, the
    // text reads "X= 2.50".
    int ancho = 8, decimales = 2;
    switch (unidadesL) {
    case 0: ancho = 4; decimales = 1; break;
    case 1: ancho = 5; decimales = 2; break;
    case 2: ancho = 7; decimales = 4; break;
    }
    return Formatea("%d - X=%*.*f Y=%*.*f Z=%*.*f", nudo->ID, ancho, decimales, nudo->X, ancho, decimales, nudo->Y,
                    ancho, decimales, nudo->Z);
}

int CPaneNudos3D::ImagenNudo(const Nudo* nudo)
{
    // A node whose DX has degree-of-freedom number 0 gets image 0, whatever its rotations are.
    if (nudo->NumGDL[DX] == 0)
        return 0;
    const int gx = nudo->NumGDL[GX], gy = nudo->NumGDL[GY], gz = nudo->NumGDL[GZ];
    if (gx == 0 && gy == 0 && gz == 0)
        return 1;
    // Image 2 needs all three rotation numbers equal to 1; a mix such as gx = 1 with gy = 0 gives
    // 3.
    return gx == 1 && gy == 1 && gz == 1 ? 2 : 3;
}

std::vector<std::string> CPaneElementos3D::Dibujos() const
{
    std::vector<std::string> imagenes;
    // The indexes are 0 for the articulated bar, 1 for the fixed-end beam and 2 for the spring,
    // matching ImagenElemento.
    for (int icono : {IDI_BARRA_ARTICULADA, IDI_VIGA_EMPOTRADA, IDI_RESORTE})
        imagenes.push_back(IconosDremix().at(icono));
    return imagenes;
}

bool CPaneElementos3D::EsResorte(const Elemento* elemento) const
{
    // This is the same three-type spring test that ImagenElemento uses for image 2.
    return elemento->Tipo == TipoREGX || elemento->Tipo == TipoREGY || elemento->Tipo == TipoREGZ;
}

int CPaneElementos3D::IdEditarResorte() const
{
    return ID_EDITAR_RESORTE_SELECCIONADO;
}

int CPaneElementos3D::ImagenElemento(const Elemento* elemento)
{
    if (elemento->Tipo == TipoBA3)
        return 0;
    return elemento->Tipo == TipoREGX || elemento->Tipo == TipoREGY || elemento->Tipo == TipoREGZ ? 2 : 1;
}
