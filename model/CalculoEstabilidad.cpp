// Global elastic stability: per load case, the smallest critical load factor
// lambda of K phi = lambda Kg phi and its mode, by inverse iteration. K is the
// elastic stiffness with the supports (penalty), Kg minus the sum of the
// element geometric stiffnesses for the case's axial forces (tension
// positive), so a compressed structure has a positive factor and reversing
// every load reverses its sign. The mode is scaled so that |phi Kg phi| = 1.
#include "model/Estructura.h"

#include "elements/Elemento.h"
#include "elements/Esfuerzo.h"
#include "model/GeneradorAleatorio.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "entities/Nudo.h"
#include "numerics/Cholesky.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"

#include <cmath>
#include <fstream>
#include <ostream>

namespace {

// Kg = - sum of the element geometric matrices (global axes) for the axial
// forces of the case, into Kg (of the envelope of the elastic stiffness,
// zeroed here; the part left of the diagonal is stored from the first
// element matrix that is not symmetric on). An element without results in
// the case adds nothing.
void MatrizGeometrica(const Estructura& modelo, const Hipotesis& h, MatrizBanda& Kg, bool* nula)
{
    Kg.Anula();
    *nula = true;
    for (const auto& e : modelo.ListaElementos) {
        const Esfuerzo* esf = h.BuscaEsfuerzo(e.get());
        if (!esf)
            continue;
        const double N = e->GetAxil(esf);
        if (N == 0.0)
            continue;
        const Mat<double> Kge = e->CalculaRigidezGeometrica(1, N);
        const Vec<int> ec = e->GetEcuaciones();
        if (!Kg.Completa() && !AportaSimetrica(Kge, ec))
            Kg.HazCompleta();
        for (int j = 0; j < ec.Terminos; ++j)
            for (int k = 0; k < ec.Terminos; ++k)
                if (ec[j] >= 0 && ec[k] >= 0 && Kge(j, k) != 0.0) {
                    if (ec[k] >= ec[j] || Kg.Completa())
                        Kg(ec[j], ec[k]) -= Kge(j, k);
                    *nula = false;
                }
    }
}

// Start vector: entries r / 32767 in index order, each between 0 and 1.
Vec<double> VectorInicial(int n)
{
    Vec<double> x(n);
    for (int j = 0; j < n; ++j)
        x[j] = GeneradorEstabilidad().Siguiente() / static_cast<double>(GeneradorAleatorio::Maximo);
    return x;
}

Vec<double> Escala(const Vec<double>& v, double factor)
{
    Vec<double> r(v.Terminos);
    for (int i = 0; i < v.Terminos; ++i)
        r[i] = v[i] * factor;
    return r;
}

// The trace of the iteration; every write does nothing when it is closed.
class Traza {
public:
    Traza(const Estructura& modelo, int nivel) : Modelo(modelo), Nivel(nivel)
    {
        if (Nivel != 0)
            Fichero.open("DebugEstabilidad720.txt", std::ios::out | std::ios::trunc);
    }
    void Linea(const std::string& texto)
    {
        if (Fichero.is_open())
            Fichero << texto << '\n';
    }
    void Iteracion(int k)
    {
        if (Fichero.is_open())
            Fichero << "Iteración: " << k << '\n';
    }
    void Lambda(const char* nombre, double lambda, double denom)
    {
        if (Fichero.is_open())
            Fichero << nombre << ":  " << lambda << "   denom:  " << denom << '\n';
    }
    // Vectors only from level 2.
    void Vector(const char* nombre, const Vec<double>& v)
    {
        if (Fichero.is_open() && Nivel >= 2) {
            Fichero << nombre << '\n';
            Modelo.EscribeVector(Fichero, v);
        }
    }

private:
    const Estructura& Modelo;
    int Nivel;
    std::ofstream Fichero;
};

// One pass: xr = K^-1 y, yr = Kg xr, denom = xr yr, lambda = xr y / denom,
// then y = yr / sqrt|denom|.
struct Paso {
    Vec<double> xr, yr;
    double denom = 0.0;
    double lambda = 0.0;

    void Ejecuta(const MatrizBanda& factor, const MatrizBanda& Kg, Vec<double>& y)
    {
        xr = y;
        ResuelveCholesky(factor, xr);
        yr = Kg * xr;
        denom = xr * yr;
        lambda = (xr * y) / denom;
        y = Escala(yr, 1.0 / std::sqrt(std::fabs(denom)));
    }
    // Zero denom: Kg xr vanishes, no finite factor comes out of the pass.
    bool Valido() const { return denom != 0.0 && std::isfinite(lambda) && std::isfinite(denom); }
};

void MensajeNoConverge(const Estructura& m, const Hipotesis& h)
{
    AfxMessageBox(std::string("El cálculo de la carga de estabilidad elástica global de la estructura\n") +
                      Formatea("no converge en %d iteraciones con precisión menor que %g\n",
                               m.MaxIterEstabilidad, m.TolerEstabilidad) +
                      Formatea("Hipótesis de cargas: %s\n", TextoCitado(h.Nombre).c_str()) +
                      "Se interrumpe el proceso. Los resultados no son correctos para esa hipótesis",
                  MB_OK | MB_ICONWARNING);
}

void MensajeSinAxiles(const Hipotesis& h)
{
    AfxMessageBox(std::string("El cálculo de la carga de estabilidad elástica global de la estructura\n"
                              "no es posible: no hay esfuerzos axiles que la produzcan\n") +
                      Formatea("Hipótesis de cargas: %s\n", TextoCitado(h.Nombre).c_str()) +
                      "No hay carga crítica para esa hipótesis",
                  MB_OK | MB_ICONINFORMATION);
}

bool Finitos(const Vec<double>& v)
{
    for (int i = 0; i < v.Terminos; ++i)
        if (!std::isfinite(v[i]))
            return false;
    return true;
}

// What of a case's buckling results is not a finite number; empty when all
// are (the factor of a case without axial forces is SinCargaCritica).
std::string PandeoNoFinito(const Hipotesis& h)
{
    if (TieneCargaCritica(h.CargaCritica) && !std::isfinite(h.CargaCritica))
        return "la carga crítica no es un número finito";
    if (!Finitos(h.ModoPandeo))
        return "el modo de pandeo no es un número finito";
    for (const auto& d : h.ListaDeformadasPandeo)
        for (const Vec<double>& componente : d->Valor)
            if (!Finitos(componente))
                return Formatea("el modo de pandeo del elemento %d no es un número finito", d->Elemento->ID);
    return {};
}

// The mode's shape along every element, in list order.
void AlmacenaDeformadasPandeo(const Estructura& m, Hipotesis& h)
{
    for (const auto& e : m.ListaElementos) {
        std::unique_ptr<Deformada> def(new (std::nothrow) Deformada(e.get(), 0.0));
        if (!def)
            MuestraErrorMemoria("almacenar deformada de pandeo");
        e->CalculaDeformadaExtremos(h.ModoPandeo, def.get());
        h.ListaDeformadasPandeo.push_back(std::move(def));
    }
}

}   // namespace

bool Estructura::CalculaEstabilidad()
{
    Traza traza(*this, DebugEstabilidad);
    const int n = NumEcuaciones;
    // The elastic matrix with the supports, factorised once: the static
    // analysis's factor when it has one, the same matrix anew otherwise (the
    // static analysis already accepted it, so the result is not tested).
    if (!RigidezFactorizada || FactorRigidez.Filas != n) {
        EnsamblaRigidez();
        for (const auto& l : ListaLigaduras)
            l->AplicaRigidez(Rigidez);
        FactorizaRigidez();
    }
    MatrizBanda Kg(EnvolventeRigidez(), false);   // one allocation for every case
    for (const auto& hp : ListaHipotesis) {
        Hipotesis& h = *hp;
        h.BorraResultadosPandeo();
        bool kgNula;
        MatrizGeometrica(*this, h, Kg, &kgNula);

        const Vec<double> x = VectorInicial(n);
        Vec<double> y = Kg * x;
        traza.Linea("");
        traza.Linea("Hipótesis: " + h.Nombre);
        traza.Iteracion(0);
        traza.Vector("Vector inicial x", x);
        traza.Vector("y=Kgeom*x", y);

        Paso paso;
        bool valido = !kgNula;
        if (valido) {
            paso.Ejecuta(FactorRigidez, Kg, y);
            valido = paso.Valido();
            traza.Vector("xr", paso.xr);
            traza.Vector("yr", paso.yr);
            traza.Vector("y", y);
            traza.Lambda("lambda0", paso.lambda, paso.denom);
        }
        double cambio = 1e20;
        for (int k = 1; valido && cambio > TolerEstabilidad; ++k) {
            const double anterior = paso.lambda;
            paso.Ejecuta(FactorRigidez, Kg, y);
            valido = paso.Valido();
            cambio = std::fabs((paso.lambda - anterior) / paso.lambda);
            traza.Iteracion(k);
            traza.Lambda("lambda", paso.lambda, paso.denom);
            traza.Vector("x", x);
            traza.Vector("xr", paso.xr);
            traza.Vector("y", y);
            traza.Vector("yr", paso.yr);
            if (valido && k > MaxIterEstabilidad) {
                MensajeNoConverge(*this, h);
                break;
            }
        }

        std::string que;
        if (valido) {
            h.ModoPandeo = Escala(paso.xr, 1.0 / std::sqrt(std::fabs(paso.denom)));
            h.CargaCritica = paso.lambda;
        } else if (kgNula || paso.denom == 0.0) {
            MensajeSinAxiles(h);
            h.ModoPandeo.Dimensiona(n, 0.0);
            h.CargaCritica = SinCargaCritica;
        } else {
            // A pass that overflowed: no factor comes out of it.
            que = "la carga crítica no es un número finito";
        }
        if (que.empty()) {
            AlmacenaDeformadasPandeo(*this, h);
            que = PandeoNoFinito(h);
        }
        if (!que.empty()) {
            MensajeResultadosNoFinitos(h, que);
            for (const auto& otra : ListaHipotesis) {
                otra->BorraResultadosPandeo();
                otra->CargaCritica = 0.0;
            }
            return false;
        }
    }
    return true;
}

void Estructura::EscribeVector(std::ostream& os, const Vec<double>& v) const
{
    for (std::size_t i = 0; i < ListaNudos.size(); ++i) {
        const int j = 3 * static_cast<int>(i);
        if (j >= v.Terminos)
            break;
        os << j << "  " << v[j];
        if (j + 1 < v.Terminos)
            os << "  " << v[j + 1];
        if (j + 2 < v.Terminos)
            os << "   " << v[j + 2];
        os << '\n';
    }
}
