// The results report: the model data, the static results and the stability
// results of every load case. Every line ends with "\r\n" exactly; the caller
// opens the stream in binary mode so that nothing translates it.
#include "model/Estructura.h"

#include "elements/Carga.h"
#include "elements/Elemento.h"
#include "elements/Esfuerzo.h"
#include "model/DeforImp.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "entities/Nudo.h"
#include "platform/core/Numeros.h"

#include <iomanip>
#include <ostream>

namespace {

// A number in the stream's default form: six significant digits, the shorter
// of fixed and scientific notation.
void EscribeReal(std::ostream& os, double valor)
{
    // Saves the caller's flags and precision and restores them afterwards. Clearing floatfield
    // selects the default notation, so 0.5 prints as "0.5" and 12345678 as "1.23457e+07".
    const std::ios::fmtflags flags = os.flags();
    const std::streamsize precision = os.precision();
    os.unsetf(std::ios::floatfield);
    os << std::setprecision(6) << valor;
    os.flags(flags);
    os.precision(precision);
}

// A results vector that covers every equation of the model: v itself, or,
// when the results are missing or stale, a copy padded with zeros, so that a
// node's values are never read outside the vector.
Vec<double> CubreEcuaciones(const Vec<double>& v, const Estructura* modelo)
{
    // n ends one past the highest equation any node addresses. A kind d with dofs uses equations
    // Indice[d] to Indice[d]+NumGDL[d]-1; for example, Indice 10 with NumGDL 2 covers 10 and 11,
    // so n is at least 12.
    int n = 0;
    for (const auto& nudo : modelo->ListaNudos)
        for (int d = 0; d < 6; ++d)
            if (nudo->NumGDL[d] > 0 && nudo->Indice[d] + nudo->NumGDL[d] > n)
                n = nudo->Indice[d] + nudo->NumGDL[d];
    // The length is the larger of n and v's own length, so entries past the model are kept.
    // Missing slots are zero, so a case never solved (Terminos 0) prints zeros for every node.
    Vec<double> cubierto(n > v.Terminos ? n : v.Terminos, 0.0);
    for (int i = 0; i < v.Terminos; ++i)
        cubierto[i] = v[i];
    return cubierto;
}

}  // namespace

void Estructura::EscribeDatos(std::ostream& os) const
{
    os << "\r\n" << "Nudos" << "\r\n" << "-----" << "\r\n";
    for (const auto& nudo : ListaNudos) {
        os << Formatea("Nudo: %d - X=%10.2f    Y=%10.2f    Z=%10.2f", nudo->ID, nudo->X, nudo->Y, nudo->Z);
        os << "   GDL: ";
        for (int d = 0; d < 6; ++d)
            os << nudo->NumGDL[d] << " ";
        os << "\r\n";
    }
    os << "\r\n" << "Elementos" << "\r\n" << "---------" << "\r\n";
    for (const auto& elemento : ListaElementos)
        elemento->Escribe(os);
    os << "\r\n" << "Condiciones de ligadura" << "\r\n" << "-----------------------" << "\r\n";
    for (const auto& ligadura : ListaLigaduras)
        os << ligadura->GetTexto(false) << "\r\n";
    // Cases are numbered by their position in ListaHipotesis from 0, not by ID, padded to three
    // characters.
    for (std::size_t i = 0; i < ListaHipotesis.size(); ++i) {
        os << "\r\n" << "\r\n" << "Hipotesis de carga " << std::setw(3) << i << "\r\n"
           << "----------------------" << "\r\n";
        ListaHipotesis[i]->EscribeDatos(os);
    }
}

void Estructura::EscribeResultados(std::ostream& os) const
{
    for (std::size_t i = 0; i < ListaHipotesis.size(); ++i) {
        os << "\r\n" << "\r\n" << "Resultados del cálculo para la hipotesis " << std::setw(3) << i << "\r\n"
           << "--------------------------------------------" << "\r\n";
        ListaHipotesis[i]->EscribeResultados(os, this);
    }
}

void Estructura::EscribeEstabilidad(std::ostream& os) const
{
    for (std::size_t i = 0; i < ListaHipotesis.size(); ++i) {
        const Hipotesis& hipotesis = *ListaHipotesis[i];
        os << "\r\n" << "\r\n" << "Resultados del cálculo de estabilidad para la hipotesis " << std::setw(3) << i
           << "\r\n" << "-----------------------------------------------------------" << "\r\n";
        os << "\r\n" << "Carga crítica de estabilidad elástica  ";
        // The infinite sentinel is written as a sentence instead of a number; any computed factor
        // goes through EscribeReal.
        if (TieneCargaCritica(hipotesis.CargaCritica))
            EscribeReal(os, hipotesis.CargaCritica);
        else
            os << "no existe (no hay esfuerzos axiles que la produzcan)";
        os << "\r\n";
        os << "(Relacion entre la carga critica de estabilidad y las cargas reales aplicadas)" << "\r\n";
        os << "\r\n" << "Modo de colapso por estabilidad" << "\r\n";
        // The mode is padded like the static results, because ModoPandeo stays empty for a case
        // without a stability analysis.
        const Vec<double> modo = CubreEcuaciones(hipotesis.ModoPandeo, this);
        for (const auto& nudo : ListaNudos) {
            os << "Nudo: " << nudo->ID << "\r\n";
            // Buckling modes go through the same node routine as the displacements, with the same
            // last argument 0.
            nudo->EscribeResultados(os, modo, 0);
        }
    }
}

void Hipotesis::EscribeDatos(std::ostream& os) const
{
    os << "Titulo: " << Nombre << "\r\n";
    os << "\r\n" << "Cargas nodales" << "\r\n";
    for (const auto& fuerza : ListaFuerzasNodales) {
        // A force without a node is listed as node 0.
        os << Formatea("Fuerza en nudo: %d", fuerza->Nudo ? fuerza->Nudo->ID : 0);
        os << Formatea("   Fx:%8.3f   Fy:%8.3f   Fz:%8.3f   Mx:%8.3f   My:%8.3f   Mz:%8.3f", fuerza->Valor[0],
                       fuerza->Valor[1], fuerza->Valor[2], fuerza->Valor[3], fuerza->Valor[4], fuerza->Valor[5]);
        os << "\r\n";
    }
    if (ListaFuerzasNodales.empty())
        os << "No hay fuerzas en los nudos" << "\r\n";
    os << "\r\n" << "Cargas en las barras" << "\r\n";
    for (const auto& carga : ListaCargas)
        os << carga->GetDescripcion() << "\r\n";
    if (ListaCargas.empty())
        os << "No hay cargas en barras" << "\r\n";
    os << "\r\n" << "Deformaciones impuestas en los apoyos" << "\r\n";
    for (const auto& defor : ListaDeforImp)
        os << defor->GetTexto() << "\r\n";
    if (ListaDeforImp.empty())
        os << "No hay deformaciones impuestas" << "\r\n";
}

void Hipotesis::EscribeResultados(std::ostream& os, const Estructura* modelo) const
{
    const Vec<double> desp = CubreEcuaciones(Desp, modelo);
    const Vec<double> reac = CubreEcuaciones(Reac, modelo);
    os << "\r\n" << "\r\n" << "Deformaciones de los nudos" << "\r\n";
    for (const auto& nudo : modelo->ListaNudos) {
        // Every node gets a line, whether or not it has degrees of freedom.
        os << "Nudo: " << std::setw(5) << nudo->ID << "\t";
        nudo->EscribeResultados(os, desp, 0);
    }
    os << "\r\n" << "\r\n" << "Reacciones en los apoyos" << "\r\n";
    // Reactions are listed per support, not per node, so a node with two supports appears twice. A
    // support without a node prints only its header and an empty line.
    for (const auto& ligadura : modelo->ListaLigaduras) {
        os << "Nudo: " << std::setw(5) << (ligadura->Nudo ? ligadura->Nudo->ID : 0) << "\t";
        if (ligadura->Nudo)
            ligadura->Nudo->EscribeResultados(os, reac, 1);
        else
            os << "\r\n";
    }
    // Each heading is written inside its loop, so a case with no stored diagrams has no element
    // sections at all. The order is that of the lists.
    for (const auto& esfuerzo : ListaEsfuerzos) {
        os << "\r\n" << "\r\n" << "Esfuerzos en el elemento " << esfuerzo->Elemento->GetNumero() << "\r\n";
        esfuerzo->Escribe(os);
    }
    for (const auto& deformada : ListaDeformadas) {
        os << "\r\n" << "\r\n" << "Deformaciones en el elemento " << deformada->Elemento->GetNumero() << "\r\n";
        deformada->Escribe(os);
    }
}
