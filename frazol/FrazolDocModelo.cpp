// The plane-frame document's steps that both its creation commands and the
// view's mouse tools take: appending a node or a bar, and the checks that
// keep a bar off one point.
#include "frazol/FrazolDoc.h"

#include "elements/Barra2.h"
#include "elements/Viga2.h"
#include "elements/Viga2EA.h"
#include "elements/Viga2Elas.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "model/Estructura.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"

#include <algorithm>
#include <limits>
#include <cmath>

namespace {

// Two points closer than this fraction of the model's size are one point.
bool MismoPunto(double x1, double y1, double x2, double y2)
{
    const double escala = std::max({std::fabs(x1), std::fabs(y1), std::fabs(x2), std::fabs(y2), 1.0});
    return std::hypot(x2 - x1, y2 - y1) <= 1e-9 * escala;
}

}  // namespace

Nudo* CFrazolDoc::AnadeNudo(double x, double y)
{
    auto nudo = std::make_unique<Nudo>(SiguienteNudo, x, y, 0.0);
    Avanza(SiguienteNudo);
    nudo->BorraNumeracion();
    Nudo* n = nudo.get();
    Estructura->ListaNudos.push_back(std::move(nudo));
    return n;
}

void CFrazolDoc::CreaNudo(double x, double y)
{
    // A node may stand where another does: only the numbers can run out.
    if (!QuedanNumeros(SiguienteNudo, 1, "nudos"))
        return;
    AlmacenaEstado("crear nudo ", SiguienteNudo);
    AnadeNudo(x, y);
    TrasCambioModelo(PanelNudos);
}

std::string CFrazolDoc::CompruebaBarra(const Nudo* n1, const Nudo* n2, const PerfilEstruc* perfil) const
{
    if (SiguienteElemento == 0)
        return Formatea("No quedan números libres de elementos: la numeración llega al límite (%d)\n"
                        "Elemento no creado", std::numeric_limits<int>::max());
    if (!n1 || !n2 || n1 == n2)
        return "Los dos nudos deben ser diferentes\nElemento no creado";
    if (MismoPunto(n1->X, n1->Y, n2->X, n2->Y))
        return Formatea("Los nudos %d y %d están en el mismo punto\nElemento no creado", n1->ID, n2->ID);
    if (!perfil)
        return "No se ha elegido un perfil\nElemento no creado";
    return {};
}

Elemento* CFrazolDoc::AnadeBarra(int extremo1, int extremo2, int fundacion, double balasto, Nudo* n1, Nudo* n2,
                                 PerfilEstruc* perfil, Material* material)
{
    std::unique_ptr<Elemento> e;
    const int id = SiguienteElemento;
    if (extremo1 == 0 && extremo2 == 0)
        e = std::make_unique<Barra2>(id, n1, n2, perfil, material);
    else if (extremo1 == 1 && extremo2 == 0)
        e = std::make_unique<Viga2EA>(id, n1, n2, perfil, material);
    else if (fundacion == 0)
        e = std::make_unique<Viga2>(id, n1, n2, perfil, material);
    else {
        e = std::make_unique<Viga2Elas>(id, n1, n2, perfil, material);
        e->Rigidez = balasto;
        e->BetaXY = e->BetaXZ = 0.5;
    }
    Elemento* nueva = e.get();
    Estructura->ListaElementos.push_back(std::move(e));
    Avanza(SiguienteElemento);
    return nueva;
}
