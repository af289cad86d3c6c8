// Node numbering and its line in the results report.
#include "entities/Nudo.h"

#include "entities/Codigos.h"
#include "platform/core/Numeros.h"

#include <ostream>

Nudo::Nudo(int id, double x, double y, double z) : ID(id), X(x), Y(y), Z(z)
{
    // A new node starts unnumbered, with NumGDL 0 and Indice -1 for every kind, until the
    // numbering fills them.
    BorraNumeracion();
}

void Nudo::BorraNumeracion()
{
    for (int d = 0; d < 6; ++d) {
        NumGDL[d] = 0;
        Indice[d] = -1;
    }
    ListaGiros.clear();
}

int Nudo::GetIndice(int direccion, int orden) const
{
    if (direccion < 0 || direccion > 5)
        return -1;
    // The equations of one kind are consecutive, so order k sits k past the order-0 equation; for
    // example, Indice 12 with orden 2 gives 14.
    return Indice[direccion] + orden;
}

int Nudo::GetNumGDL(int direccion) const
{
    if (direccion < 0 || direccion > 5)
        return -1;
    return NumGDL[direccion];
}

void Nudo::EscribeResultados(std::ostream& os, const Vec<double>& v, int forma) const
{
    int enLinea = 0;
    for (int d = 0; d < 6; ++d) {
        const std::string nombre = TextoGDL(d, forma);
        for (int k = 0; k < NumGDL[d]; ++k) {
            // The break comes before a fourth item, so a node with six values prints two lines of
            // three.
            if (enLinea == 3) {
                os << "\r\n";
                enLinea = 0;
            }
            const double valor = v[Indice[d] + k];
            // A kind with one degree of freedom prints only its name ("GZ :"); several carry their
            // order number ("GZ0:", "GZ1:").
            if (NumGDL[d] == 1)
                os << Formatea("%s : %14.6e  ", nombre.c_str(), valor);
            else
                os << Formatea("%s%d: %14.6e  ", nombre.c_str(), k, valor);
            ++enLinea;
        }
    }
    os << "\r\n";
}

std::string Nudo::GetTexto() const
{
    // Each coordinate takes width 5 with 2 decimals; for example, X 12.5 prints "X=12.50".
    return Formatea("%d - X=%*.*f Y=%*.*f Z=%*.*f", ID, 5, 2, X, 5, 2, Y, 5, 2, Z);
}
