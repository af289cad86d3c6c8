// Texts and file attributes of element loads and nodal forces.
#include "elements/Carga.h"

#include "elements/Elemento.h"
#include "entities/Codigos.h"
#include "entities/Nudo.h"
#include "platform/core/ErrorFatal.h"
#include "platform/core/Numeros.h"

// Writes element loads and nodal forces, both as one-line texts and as attributes of file nodes.
// Each kind's values are laid out by TipoCarga, and error and prestress loads also by the loaded
// element's type. These three name tables are also used by the readers in CargaXML.cpp, so a value
// is read back by the same name and index it was written under. Zero values are left out of the
// file for Tgz, error and prestress parameters, and nodal components. Tgz is read back as 0 when
// absent, and FuerzaNodal::LeeXML resets each component to 0 before looking for it.
const char* const AtributosFuerza[6] = {"FX", "FY", "FZ", "MX", "MY", "MZ"};
const char* const AtributosOrdenFuerza[6] = {"OrdenFX", "OrdenFY", "OrdenFZ",
                                             "OrdenMX", "OrdenMY", "OrdenMZ"};
const char* const AtributosParam[12] = {"P01", "P02", "P03", "P04", "P05", "P06",
                                        "P07", "P08", "P09", "P10", "P11", "P12"};

namespace {

// Word for the loaded element in a load's text.
const char* PalabraElemento(const std::string& tipo)
{
    // A load with no element has an empty type and falls through to "Elem".
    if (tipo == TipoVI2EE || tipo == TipoVI2EA || tipo == TipoVI2ELAS || tipo == TipoVI3EE)
        return "Viga";
    if (tipo == TipoBA2 || tipo == TipoBA3)
        return "Barra";
    if (tipo == TipoREGX || tipo == TipoREGY || tipo == TipoREGZ)
        return "Muelle";
    return "Elem";
}

// Values of a shape-error (error true) or prestress load, laid out by the
// element class.
std::string ValoresExtremos(const std::string& tipo, const double* P, bool error)
{
    // P always has 12 values, but each type shows only as many as its end degrees of freedom. BA2
    // shows 4, VI2EA shows 5 (no rotation at N2), and VI3EE shows 12.
    if (tipo == TipoBA2)
        return Formatea(error ? " X1: %.4f Y1: %.4f X2: %.4f Y2: %.4f"
                              : " FX1: %.4f FY1: %.4f FX2: %.4f FY2: %.4f",
                        P[0], P[1], P[2], P[3]);
    if (tipo == TipoBA3)
        return Formatea(error ? " X1: %.4f Y1: %.4f Z1: %.4f X2: %.4f Y2: %.4f Z2: %.4f"
                              : " FX1: %.4f FY1: %.4f FZ1: %.4f FX2: %.4f FY2: %.4f FZ2: %.4f",
                        P[0], P[1], P[2], P[3], P[4], P[5]);
    if (tipo == TipoVI2EE || tipo == TipoVI2ELAS)
        return Formatea(error ? " X1: %.4f Y1: %.4f GZ1: %.4f X2: %.4f Y2: %.4f GZ2: %.4f"
                              : " FX1: %.4f FY1: %.4f MZ1: %.4f FX2: %.4f FY2: %.4f MZ2: %.4f",
                        P[0], P[1], P[2], P[3], P[4], P[5]);
    if (tipo == TipoVI2EA)
        return Formatea(error ? " X1: %.4f Y1: %.4f GZ1: %.4f X2: %.4f Y2: %.4f"
                              : " FX1: %.4f FY1: %.4f MZ1: %.4f FX2: %.4f FY2: %.4f",
                        P[0], P[1], P[2], P[3], P[4]);
    if (tipo == TipoVI3EE)
        return Formatea(error ? " X1: %.4f Y1: %.4f Z1: %.4f GX1: %.4f GY1: %.4f GZ1: %.4f"
                                " X2: %.4f Y2: %.4f Z2: %.4f GX2: %.4f GY2: %.4f GZ2: %.4f"
                              : " FX1: %.4f FY1: %.4f FZ1: %.4f MX1: %.4f MY1: %.4f MZ1: %.4f"
                                " FX2: %.4f FY2: %.4f FZ2: %.4f MX2: %.4f MY2: %.4f MZ2: %.4f",
                        P[0], P[1], P[2], P[3], P[4], P[5], P[6], P[7], P[8], P[9], P[10], P[11]);
    if (tipo == TipoREGX)
        return Formatea(error ? " GX1: %f GX2: %f" : " MX1: %f MX2: %f", P[0], P[1]);
    if (tipo == TipoREGY)
        return Formatea(error ? " GY1: %f GY2: %f" : " MY1: %f MY2: %f", P[0], P[1]);
    if (tipo == TipoREGZ)
        return Formatea(error ? " GZ1: %f GZ2: %f" : " MZ1: %f MZ2: %f", P[0], P[1]);
    // An unknown type shows the first six values and "..." after them.
    return Formatea(" %8.4f  %8.4f  %8.4f  %8.4f  %8.4f  %8.4f  ...", P[0], P[1], P[2], P[3],
                    P[4], P[5]);
}

}   // namespace

double Carga::GetParam(int i) const
{
    if (i < 0 || i >= 12)
        ErrorFatal("Error en Carga::GetParam() indice incorrecto");
    return Param[i];
}

std::string Carga::GetDescripcion() const
{
    // Without an element the type is empty and the number is 0.
    const std::string tipo = Elemento ? Elemento->GetTipo() : std::string();
    const int numero = Elemento ? Elemento->GetNumero() : 0;
    std::string texto = Formatea("Carga %s", TextoTipoCarga(Tipo, 1).c_str());
    texto += Formatea(" %s: %d", PalabraElemento(tipo), numero);
    // Dir 0 means no direction was set; the text then shows " - " in its place.
    if (Dir != 0)
        texto += Formatea(" Direc: %s", TextoDireccionCarga(Dir).c_str());
    else
        texto += " - ";
    const double* P = Param;
    switch (Tipo) {
    case 1: texto += Formatea("  F: %6.2f  d: %6.2f", P[0], P[1]); break;
    case 2: texto += Formatea("  q: %6.2f", P[0]); break;
    case 3: texto += Formatea("  q1: %6.2f  q2: %6.2f", P[0], P[1]); break;
    // Plane element types show Tm and Tgy; every other type also shows Tgz.
    case 4:
        if (tipo == TipoBA2 || tipo == TipoVI2EE || tipo == TipoVI2EA || tipo == TipoVI2ELAS)
            texto += Formatea(" Tm: %6.2f  Tgy: %6.2f", P[0], P[1]);
        else
            texto += Formatea(" Tm: %6.2f  Tgy: %6.2f  Tgz: %6.2f", P[0], P[1], P[2]);
        break;
    case 5: texto += ValoresExtremos(tipo, P, true); break;
    case 6: texto += ValoresExtremos(tipo, P, false); break;
    case 7: texto += Formatea("  M: %6.2f  d: %6.2f", P[0], P[1]); break;
    default: break;
    }
    return texto;
}

void Carga::EscribeXML(XMLUTIL::NodeRef nodo) const
{
    nodo->AddAttribute("Elemento", Elemento ? Elemento->GetNumero() : 0);
    nodo->AddAttribute("Tipo", TextoTipoCarga(Tipo, 0));
    // A direction is written only for kinds 1 to 3, the only kinds whose reader looks for it.
    if (Tipo >= 1 && Tipo <= 3)
        nodo->AddAttribute("Dir", TextoDireccionCarga(Dir));
    switch (Tipo) {
    case 1:
        nodo->AddAttribute("F", Param[0]);
        nodo->AddAttribute("D", Param[1]);
        break;
    case 2: nodo->AddAttribute("q", Param[0]); break;
    case 3:
        nodo->AddAttribute("q1", Param[0]);
        nodo->AddAttribute("q2", Param[1]);
        break;
    case 4:
        nodo->AddAttribute("Tm", Param[0]);
        nodo->AddAttribute("Tgy", Param[1]);
        // Tgz is written only when nonzero, and the reader takes an absent Tgz as 0.
        if (Param[2] != 0.0)
            nodo->AddAttribute("Tgz", Param[2]);
        break;
    case 5:
    case 6:
        // Each nonzero value goes under P01..P12 at its own index, so gaps left by zero values
        // keep the positions of the others.
        for (int i = 0; i < 12; ++i)
            if (Param[i] != 0.0)
                nodo->AddAttribute(AtributosParam[i], Param[i]);
        break;
    case 7:
        nodo->AddAttribute("M", Param[0]);
        nodo->AddAttribute("D", Param[1]);
        break;
    default: break;
    }
}

std::string FuerzaNodal::GetDescripcion(int espacial) const
{
    std::string texto = Formatea("Fuerza Nudo: %d", Nudo ? Nudo->ID : 0);
    bool alguna = false;
    // Returns true only when the component is nonzero and was appended, so the order text follows
    // only a value that was shown.
    auto anade = [&](const char* formato, int d) {
        if (Valor[d] == 0.0)
            return false;
        texto += Formatea(formato, Valor[d]);
        alguna = true;
        return true;
    };
    if (espacial) {
        static const char* const formatos[6] = {"  Fx:%8.3f", "  Fy:%8.3f", "  Fz:%8.3f",
                                                "  Mx:%8.3f", "  My:%8.3f", "  Mz:%8.3f"};
        static const char* const giros[3] = {" GiroX: %d", " GiroY: %d", " GiroZ: %d"};
        for (int d = 0; d < 6; ++d)
            if (anade(formatos[d], d) && d >= 3 && Orden[d] != 0)
                texto += Formatea(giros[d - 3], Orden[d]);
    } else {
        // The plane form looks at FX, FY and MZ only. MZ is index 5, not 2.
        anade("  Fx:%8.3f", 0);
        anade("  Fy:%8.3f", 1);
        if (anade("  Mz:%8.3f", 5) && Orden[5] != 0)
            texto += Formatea(" Giro: %d", Orden[5]);
    }
    // "Nula" is shown when no component looked at is nonzero.
    if (!alguna)
        texto += "  Nula";
    return texto;
}

void FuerzaNodal::EscribeXML(XMLUTIL::NodeRef nodo) const
{
    nodo->AddAttribute("Nudo", Nudo ? Nudo->ID : 0);
    for (int d = 0; d < 6; ++d) {
        if (Valor[d] == 0.0)
            continue;
        nodo->AddAttribute(AtributosFuerza[d], Valor[d]);
        // An order is written only with its nonzero component, so an order on a zero component is
        // not saved.
        if (Orden[d] != 0)
            nodo->AddAttribute(AtributosOrdenFuerza[d], Orden[d]);
    }
}
