// PerfilEstruc: texts, drawing depth, stresses at the check points and the
// model file's and the library's "Perfil" elements.
//
// Stresses: sigma = N/(k·A) − M·y/I at a point of coordinate y (k = chi for a
// compressive N, 1 otherwise); tau by Jourawski, V·S/(I·t). The points of the
// built-in shapes are 0 the centroid, 1 and 2 the extreme fibres (+ and −),
// and for bending about Y of I-sections and channels a fourth point.
#include "entities/PerfilEstruc.h"

#include "entities/Globales.h"
#include "platform/core/Numeros.h"
#include "xml/ExcepObjetoMalDefinido.h"
#include "xml/XmlUtil.h"

#include <algorithm>
#include <cmath>

// Codigo starts equal to the name; the dimensions h, b, tw, tf and p keep their defaults.
PerfilEstruc::PerfilEstruc(const std::string& nombre, double area, double ix, double iy, double iz,
                           double acortY, double acortZ)
    : Area(area), Ix(ix), Iy(iy), Iz(iz), AcortY(acortY), AcortZ(acortZ), Nombre(nombre), Codigo(nombre)
{
}

void PerfilEstruc::Copia(const PerfilEstruc& otro)
{
    // Self-copy returns early, because BorraPuntosTensiones would otherwise empty the list before
    // it is read.
    if (this == &otro)
        return;
    Codigo = otro.Codigo;
    Nombre = otro.Nombre;
    Area = otro.Area;
    Ix = otro.Ix;
    Iy = otro.Iy;
    Iz = otro.Iz;
    AcortY = otro.AcortY;
    AcortZ = otro.AcortZ;
    TipoSeccion = otro.TipoSeccion;
    TipoSeccionPandeoCT = otro.TipoSeccionPandeoCT;
    // Clearing first makes the copied points replace the current ones. Each point is duplicated,
    // so the two profiles own separate objects.
    BorraPuntosTensiones();
    for (const auto& punto : otro.ListaPuntos)
        ListaPuntos.push_back(std::make_unique<PuntoTensiones>(*punto));
}

namespace {

// One property: three decimals in exponent form below 1, one decimal below
// 100, none above.
std::string TextoPropiedad(const char* etiqueta, double valor)
{
    // Negative values also fall under 1 and use exponent form; for example, 0.0254 gives
    // "2.540e-02", 45.67 gives "45.7" and 1234.4 gives "1234".
    const char* formato = valor < 1.0 ? "%s%.3e" : valor < 100.0 ? "%s%.1f" : "%s%.0f";
    return Formatea(formato, etiqueta, valor);
}

}  // namespace

std::string PerfilEstruc::GetTexto(bool soloPlano) const
{
    // With soloPlano, only A and Iz are shown, the terms a plane frame uses.
    std::string texto = Nombre + TextoPropiedad(" - A: ", Area);
    if (!soloPlano) {
        texto += TextoPropiedad("  Ix: ", Ix);
        texto += TextoPropiedad("  Iy: ", Iy);
    }
    texto += TextoPropiedad("  Iz: ", Iz);
    return texto;
}

double PerfilEstruc::GetCanto(int eje) const
{
    // eje 0 takes the depth h with Iz; any other value takes the width b with Iy. Example with no
    // stored depth: Area 100 and Iz 833.33 give sqrt(12·833.33/100) = 10.
    double canto = eje == 0 ? h : b;
    double inercia = eje == 0 ? Iz : Iy;
    if (canto > 0.0)
        return canto;
    // Depth of the rectangle with the same area and inertia.
    if (Area != 0.0 && inercia != 0.0 && inercia / Area > 0.0)
        return std::sqrt(12.0 * inercia / Area);
    return 0.0;
}

int PerfilEstruc::GetMaxPuntosTensiones() const
{
    // The built-in shapes fill at most four points; a point-list profile needs one slot for each
    // stored point.
    if (TipoSeccion == SeccionPuntos)
        return static_cast<int>(ListaPuntos.size());
    return 4;
}

void PerfilEstruc::CalculaTensiones(int orientacion, double* sigma, double* tau, int* numPuntos,
                                    double N, double V, double M, double chi) const
{
    *numPuntos = 0;
    // Example: A = 10 and chi = 0.5 give sN = -20 for N = -100, but 10 for N = +100.
    const double k = N < 0.0 ? chi : 1.0;
    const double sN = N / (k * Area);
    const double aV = std::fabs(V);

    // Centroid and the two extreme fibres at ±c from it, bending inertia I.
    auto tresPuntos = [&](double c, double I) {
        sigma[0] = sN;
        // Point 1 is the fibre at +c; for example, M = 10, c = 5 and I = 50 give sN - 1 there and
        // sN + 1 at point 2.
        sigma[1] = sN - M * c / I;
        sigma[2] = sN + M * c / I;
        *numPuntos = 3;
    };

    switch (TipoSeccion) {
    case SeccionPuntos: {
        // Each point uses its own y, static moment EstatZ and width AnchoZ, always about Z
        // whatever orientacion is. A point with EstatZ 0 gets no shear, and tau keeps the sign of
        // V.
        int n = 0;
        for (const auto& pt : ListaPuntos) {
            sigma[n] = sN - M * pt->Y / Iz;
            tau[n] = pt->EstatZ != 0.0 ? V * pt->EstatZ / (Iz * pt->AnchoZ) : 0.0;
            ++n;
        }
        *numPuntos = n;
        break;
    }
    case SeccionDobleT:
        if (orientacion == 0) {
            // Sf is the static moment of one flange, area b·tf at lever (h - tf)/2. The centroid
            // shear adds half the web, whose static moment is tw(h - 2tf)²/8.
            const double Sf = b * tf * (h - tf) / 2.0;
            tresPuntos(h / 2.0, Iz);
            // tau[0] keeps the sign of V, while the flange-to-web values use |V|.
            tau[0] = V * (Sf + tw * (h - 2.0 * tf) * (h - 2.0 * tf) / 8.0) / (Iz * tw);
            // Web at the flange, or flange at the web: the larger.
            tau[1] = tau[2] = std::max(aV * Sf / (Iz * tw), aV * (b * tf * (h - tf) / 4.0) / (Iz * tf));
        } else if (orientacion == 1) {
            // For bending about Y, points 0 and 1 lie on the axis and carry only sN; points 2 and
            // 3 are the flange tips at ±b/2. tau[1] is half a flange's static moment, tf·b²/8,
            // over width tf. Any orientacion other than 0 or 1 leaves numPuntos at 0.
            sigma[0] = sigma[1] = sN;
            sigma[2] = sN - M * b / (2.0 * Iy);
            sigma[3] = sN + M * b / (2.0 * Iy);
            tau[0] = tau[2] = tau[3] = 0.0;
            tau[1] = aV * b * b / (8.0 * Iy);
            *numPuntos = 4;
        }
        break;
    case SeccionU:
        if (orientacion == 0) {
            tresPuntos(h / 2.0, Iz);
            tau[0] = V * (b * tf * (h - tf) / 2.0 + tw * (h - 2.0 * tf) * (h - 2.0 * tf) / 8.0) / (Iz * tw);
            // S is the flange outside the web, tf(b - tw) at lever (h - tf)/2. It is divided by
            // both thicknesses, and the larger result is kept.
            const double S = aV * tf * (b - tw) * (h - tf) / 2.0;
            tau[1] = tau[2] = std::max(S / (Iz * tw), S / (Iz * tf));
        } else if (orientacion == 1) {
            // Back of the web at −p from the centroid, tips of the flanges at b − p.
            sigma[0] = sigma[1] = sN - p * M / Iy;
            sigma[2] = sN;
            sigma[3] = sN + (b - p) * M / Iy;
            tau[0] = tau[3] = 0.0;
            tau[1] = std::max(aV * (b / 2.0 - p) * b * tf / (Iy * tw),
                              aV * ((b - tw) / 2.0 + tw - p) * tf * (b - tw) / (Iy * tf));
            // tau[2] keeps the sign of V, unlike the other points of this case.
            tau[2] = V * (b - p) * (b - p) / (2.0 * Iy);
            *numPuntos = 4;
        }
        break;
    case SeccionTuboRect:
        if (orientacion == 0) {
            // Both webs carry the shear, so the width is 2tw; Sf is one wall of width b at lever
            // (h - tw)/2.
            const double Sf = b * tw * (h - tw) / 2.0;
            tresPuntos(h / 2.0, Iz);
            tau[0] = aV * (2.0 * tw * (h - 2.0 * tw) * (h - 2.0 * tw) / 8.0 + Sf) / (2.0 * tw * Iz);
            tau[1] = tau[2] = aV * Sf / (2.0 * tw * Iz);
        } else if (orientacion == 1) {
            // The same terms with h and b exchanged, for bending about Y with Iy.
            const double Sf = h * tw * (b - tw) / 2.0;
            tresPuntos(b / 2.0, Iy);
            tau[0] = aV * (2.0 * tw * (b - 2.0 * tw) * (b - 2.0 * tw) / 8.0 + Sf) / (2.0 * tw * Iy);
            tau[1] = tau[2] = aV * Sf / (2.0 * tw * Iy);
        }
        break;
    case SeccionTuboCircular:
        tresPuntos(h / 2.0, Iz);
        // Thin-walled tube: twice the mean shear, V/(π·rm·t); the constant is 3.1416.
        tau[0] = aV / (3.1416 * ((h - tw) / 2.0) * tw);
        tau[1] = tau[2] = 0.0;
        break;
    case SeccionRectangular:
        // An orientacion other than 0 or 1 breaks out before any stress is set, so numPuntos stays
        // 0.
        if (orientacion == 0)
            tresPuntos(h / 2.0, Iz);
        else if (orientacion == 1)
            tresPuntos(b / 2.0, Iy);
        else
            break;
        // Here 1.5 V/A is the peak of the parabolic shear of a rectangle, and it keeps the sign of
        // V.
        tau[0] = 1.5 * V / Area;
        tau[1] = tau[2] = 0.0;
        break;
    default:
        // A section kind not listed above gives no points.
        break;
    }
}

int PerfilEstruc::CalculaTensiones(int orientacion, std::vector<double>& sigma, std::vector<double>& tau,
                                   double N, double V, double M, double chi) const
{
    // Both vectors are sized to the capacity so that the pointer form can write all its points,
    // then cut to the count it reports. For example, a double T with orientacion 0 has capacity 4
    // but 3 points. An empty point list skips the call and returns 0.
    const auto capacidad = static_cast<std::size_t>(GetMaxPuntosTensiones());
    sigma.assign(capacidad, 0.0);
    tau.assign(capacidad, 0.0);
    int n = 0;
    if (capacidad > 0)
        CalculaTensiones(orientacion, sigma.data(), tau.data(), &n, N, V, M, chi);
    sigma.resize(static_cast<std::size_t>(n));
    tau.resize(static_cast<std::size_t>(n));
    return n;
}

// Writes the attributes that LeeXML requires, plus one PuntoTension child for each stress point.
void PerfilEstruc::EscribeXML(XMLUTIL::NodeRef nodo) const
{
    nodo->AddAttribute("Codigo", Codigo);
    nodo->AddAttribute("Nombre", Nombre);
    nodo->AddAttribute("Area", Area);
    nodo->AddAttribute("Ix", Ix);
    nodo->AddAttribute("Iy", Iy);
    nodo->AddAttribute("Iz", Iz);
    nodo->AddAttribute("AcortY", AcortY);
    nodo->AddAttribute("AcortZ", AcortZ);
    nodo->AddAttribute("TipoSeccion", TipoSeccion);
    nodo->AddAttribute("TipoSeccionPandeoCT", TipoSeccionPandeoCT);
    for (const auto& punto : ListaPuntos) {
        XMLUTIL::NodeRef hijo = XMLUTIL::Node::Create("PuntoTension");
        nodo->AddChild(hijo);
        punto->EscribeXML(hijo);
    }
}

namespace {

// The text of a required attribute; its absence throws (entity "Perfil").
std::string Requerido(const XMLUTIL::NodeRef& nodo, const char* nombre, const std::string& id,
                      const char* motivo1, const char* motivo3)
{
    XMLUTIL::AttributeRef a = nodo->GetAttribute(nombre);
    if (!a)
        throw ExcepObjetoMalDefinido(TagPerfil, id, motivo1, nombre, motivo3);
    return a->GetValue();
}

// A required property that must be a finite number.
double RealRequerido(const XMLUTIL::NodeRef& nodo, const char* nombre, const std::string& id)
{
    const double valor = LeeReal(Requerido(nodo, nombre, id, "Propiedad", "no definida"));
    if (!std::isfinite(valor))
        throw ExcepObjetoMalDefinido(TagPerfil, id, "Propiedad", nombre, "incorrecta");
    return valor;
}

}  // namespace

void PerfilEstruc::LeeXML(XMLUTIL::NodeRef nodo)
{
    // Codigo and Nombre are read first so that later errors can name the profile. Each field is
    // assigned as soon as it is read, so a throw part way leaves the earlier fields changed.
    Codigo = Requerido(nodo, "Codigo", "", "Atributo", "no definido");
    Nombre = Requerido(nodo, "Nombre", "", "Atributo", "no definido");
    auto real = [&](const char* n) { return RealRequerido(nodo, n, Nombre); };
    auto entero = [&](const char* n) { return LeeEntero(Requerido(nodo, n, Nombre, "Propiedad", "no definida")); };
    Area = real("Area");
    Ix = real("Ix");
    Iy = real("Iy");
    Iz = real("Iz");
    AcortY = real("AcortY");
    AcortZ = real("AcortZ");
    TipoSeccion = entero("TipoSeccion");
    TipoSeccionPandeoCT = entero("TipoSeccionPandeoCT");

    // Stress points: another kind of child rejects the profile; a bad point
    // costs only that point.
    BorraPuntosTensiones();
    for (const XMLUTIL::NodeRef& hijo : nodo->GetChildren()) {
        // Any other child rejects the whole profile, while a malformed PuntoTension shows its
        // message and is skipped.
        if (hijo->GetName() != "PuntoTension")
            throw ExcepObjetoMalDefinido(TagPerfil, Nombre, "Nodo", hijo->GetName(), "desconocido");
        auto punto = std::make_unique<PuntoTensiones>();
        try {
            punto->LeeXML(hijo);
        } catch (const ExcepObjetoMalDefinido& e) {
            e.MuestraMensaje();
            continue;
        }
        ListaPuntos.push_back(std::move(punto));
    }
}

void PerfilEstruc::LeeXMLBiblioteca(XMLUTIL::NodeRef nodo)
{
    // The library element is read with "Propiedad" for every attribute. It needs the dimensions h,
    // b, tw, tf and p, and leaves TipoSeccion and the stress points as they were.
    Nombre = Requerido(nodo, "Nombre", "", "Propiedad", "no definida");
    auto real = [&](const char* n) { return RealRequerido(nodo, n, Nombre); };
    Codigo = Requerido(nodo, "Codigo", Nombre, "Propiedad", "no definida");
    Area = real("Area");
    Ix = real("Ix");
    Iy = real("Iy");
    Iz = real("Iz");
    AcortY = real("AcortY");
    AcortZ = real("AcortZ");
    h = real("h");
    b = real("b");
    tw = real("tw");
    tf = real("tf");
    p = real("p");
}
