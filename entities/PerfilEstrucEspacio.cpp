// PerfilEstruc: the stresses at the check points of a section of a space
// frame, under the six internal forces N, Vy, Vz, Mx, My, Mz.
//
// sigma = N/(k·A) − Mz·y/Iz − My·z/Iy (k = chi for a compressive N, 1
// otherwise); shear by Jourawski, V·S/(I·t), with the torsion of open walls
// Mx·t/J and of a closed wall by Bredt, Mx/(2·Am·t), Am the area the wall's
// mid-line encloses. Local y runs along the depth h, local z along the width b.
// Shorthands: f = Mz·h/(2·Iz) at the faces y = ±h/2, e = My·b/(2·Iy) at
// z = ±b/2.
#include "entities/PerfilEstruc.h"

#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The properties a formula may divide by, one bit each.
enum Propiedad : unsigned {
    PropArea = 1u << 0,
    PropIy = 1u << 1,
    PropIz = 1u << 2,
    PropJ = 1u << 3,         // torsion constant of the open walls
    PropIx = 1u << 4,
    PropTw = 1u << 5,
    PropTf = 1u << 6,
    PropHmenosTw = 1u << 7,
    PropChi = 1u << 8,
    PropAm = 1u << 9,        // area enclosed by the wall's mid-line
    PropAnchoY = 1u << 10,
    PropAnchoZ = 1u << 11,
};

const char* NombrePropiedad(unsigned bit)
{
    switch (bit) {
    case PropArea: return "el área";
    case PropIy: return "Iy";
    case PropIz: return "Iz";
    case PropJ: return "la constante de torsión de sus paredes (2·b·tf³ + h·tw³)/3";
    case PropIx: return "Ix";
    case PropTw: return "el espesor del alma tw";
    case PropTf: return "el espesor del ala tf";
    case PropHmenosTw: return "h - tw";
    case PropChi: return "el coeficiente de reducción por pandeo chi";
    case PropAm: return "el área encerrada por la línea media de la pared";
    case PropAnchoY: return "el ancho AnchoY de un punto de tensión";
    case PropAnchoZ: return "el ancho AnchoZ de un punto de tensión";
    default: return "?";
    }
}

bool Nulo(double v)
{
    return v == 0.0 || !std::isfinite(v);
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

}   // namespace

int PerfilEstruc::GetNumPuntosTensionesEspacio() const
{
    switch (TipoSeccion) {
    case SeccionPuntos: return static_cast<int>(ListaPuntos.size());
    case SeccionDobleT:
    case SeccionU: return 7;
    case SeccionTuboRect: return 8;
    case SeccionTuboCircular: return 3;
    case SeccionRectangular: return 5;
    default: return 0;
    }
}

int PerfilEstruc::CalculaTensiones(std::vector<double>& sigma, std::vector<double>& tauY,
                                   std::vector<double>& tauZ, double N, double Vy, double Vz, double Mx,
                                   double My, double Mz, double chi) const
{
    const int n = GetNumPuntosTensionesEspacio();
    const auto cuenta = static_cast<std::size_t>(n);
    sigma.assign(cuenta, 0.0);
    tauY.assign(cuenta, 0.0);
    tauZ.assign(cuenta, 0.0);
    if (n == 0)
        return 0;

    // The flange of a hollow section has its own thickness where the data
    // give one.
    const double tF = TipoSeccion == SeccionTuboRect && tf <= 0.0 ? tw : tf;
    const double J = (2.0 * b * tf * tf * tf + h * tw * tw * tw) / 3.0;
    const double Am = (b - tw) * (h - tF);

    unsigned nulas = 0;
    auto marca = [&](unsigned bit, double v) {
        if (Nulo(v))
            nulas |= bit;
    };
    marca(PropArea, Area);
    if (N < 0.0)
        marca(PropChi, chi);
    marca(PropIy, Iy);
    marca(PropIz, Iz);
    marca(PropJ, J);
    marca(PropIx, Ix);
    marca(PropTw, tw);
    marca(PropTf, TipoSeccion == SeccionTuboRect ? tF : tf);
    marca(PropHmenosTw, h - tw);
    marca(PropAm, Am);

    // Each point names the properties its formulas divide by; a point that
    // needs a zero one is left as NaN.
    unsigned avisar = 0;
    auto valido = [&](int k, unsigned necesarias) {
        const unsigned faltan = nulas & (necesarias | PropArea | (N < 0.0 ? PropChi : 0u));
        if (faltan == 0)
            return true;
        const auto i = static_cast<std::size_t>(k);
        sigma[i] = tauY[i] = tauZ[i] = NaN;
        avisar |= faltan;
        return false;
    };

    const double sN = N < 0.0 ? N / (chi * Area) : N / Area;
    const double f = Mz * h / (2.0 * Iz);
    const double e = My * b / (2.0 * Iy);
    const double aVy = std::fabs(Vy), aVz = std::fabs(Vz), aMx = std::fabs(Mx);
    auto pon = [&](int k, unsigned necesarias, double s, double ty, double tz) {
        if (!valido(k, necesarias))
            return;
        const auto i = static_cast<std::size_t>(k);
        sigma[i] = s;
        tauY[i] = ty;
        tauZ[i] = tz;
    };

    switch (TipoSeccion) {
    case SeccionPuntos: {
        // The user's points; their data hold no wall thickness, so there is
        // no torsion term.
        int k = 0;
        for (const auto& pt : ListaPuntos) {
            unsigned necesarias = 0;
            double s = sN, ty = 0.0, tz = 0.0;
            if (pt->Y != 0.0)
                necesarias |= PropIz;
            if (pt->Z != 0.0)
                necesarias |= PropIy;
            // A point's own width is its own: marked for it alone.
            if (pt->EstatZ != 0.0) {
                necesarias |= PropIz | PropAnchoZ;
                if (Nulo(pt->AnchoZ))
                    nulas |= PropAnchoZ;
            }
            if (pt->EstatY != 0.0) {
                necesarias |= PropIy | PropAnchoY;
                if (Nulo(pt->AnchoY))
                    nulas |= PropAnchoY;
            }
            if (valido(k, necesarias)) {
                if (pt->Y != 0.0)
                    s -= Mz * pt->Y / Iz;
                if (pt->Z != 0.0)
                    s -= My * pt->Z / Iy;
                if (pt->EstatZ != 0.0)
                    ty = Vy * pt->EstatZ / (Iz * pt->AnchoZ);
                if (pt->EstatY != 0.0)
                    tz = Vz * pt->EstatY / (Iy * pt->AnchoY);
                const auto i = static_cast<std::size_t>(k);
                sigma[i] = s;
                tauY[i] = ty;
                tauZ[i] = tz;
            }
            nulas &= ~(PropAnchoY | PropAnchoZ);
            ++k;
        }
        break;
    }
    case SeccionDobleT: {
        const unsigned alma = PropIz | PropTw | PropJ;
        const unsigned ala = PropIz | PropIy | PropTw | PropTf | PropJ;
        const double t0 = aVy * (tw * (h - 2.0 * tf) * (h - 2.0 * tf) / 8.0 + b * tf * (h - tf) / 2.0) / (Iz * tw)
                          + aMx * tw / J;
        const double ty = aVy * b * tf * (h - tf) / (2.0 * Iz * tw);
        const double tz = aVy * b * tf * (h - tf) / (4.0 * Iz * tf) + aVz * b * b / (8.0 * Iy) + aMx * tf / J;
        pon(0, alma, sN, t0, 0.0);
        pon(1, ala, sN - f, ty, tz);
        pon(2, ala, sN + f, ty, tz);
        pon(3, PropIz | PropIy, sN - f + e, 0.0, 0.0);
        pon(4, PropIz | PropIy, sN + f + e, 0.0, 0.0);
        pon(5, PropIz | PropIy, sN - f - e, 0.0, 0.0);
        pon(6, PropIz | PropIy, sN + f - e, 0.0, 0.0);
        break;
    }
    case SeccionU: {
        // p: back of the web to the centroid; the tips of the flanges at b − p.
        const double F0 = p * My / Iy, F1 = (b - p) * My / Iy;
        const unsigned base = PropIz | PropIy;
        const double t0 = aVy * (tw * (h - 2.0 * tf) * (h - 2.0 * tf) / 8.0 + b * tf * (h - tf) / 2.0) / (Iz * tw)
                          + aMx * tw / J;
        const double SyAla = tf * (b - tw) * (h - tf) / 2.0;
        const double ty = aVz * b * tf * (b / 2.0 - p) / (Iy * tw) + aVy * SyAla / (Iz * tw);
        const double tz = aVz * tf * (b - tw) * ((b - tw) / 2.0 + tw - p) / (Iy * tf) + aVy * SyAla / (Iz * tf);
        const double t5 = aVz * tf * (b - p) * (b - p) / (2.0 * Iy * tf)
                          + aVy * tf * (b - p) * (h - tf) / (2.0 * Iz * tf) + aMx * tf / J;
        pon(0, base | PropTw | PropJ, sN - F0, t0, 0.0);
        pon(1, base | PropTw | PropTf, sN - f - F0, ty, tz);
        pon(2, base | PropTw | PropTf, sN + f - F0, ty, tz);
        pon(3, base, sN - f + F1, 0.0, 0.0);
        pon(4, base, sN + f + F1, 0.0, 0.0);
        pon(5, base | PropTf | PropJ, sN - f, 0.0, t5);
        pon(6, base | PropTf | PropJ, sN + f, 0.0, t5);
        break;
    }
    case SeccionTuboRect: {
        // Walls: the webs (along y) tw, the flanges (along z) tF. Bredt's
        // shear flow Mx/(2·Am) over the web or the flange thickness; the
        // corner and mid-wall terms of the shear by Jourawski, cut through
        // both webs (shear along y) or both flanges (along z).
        const unsigned todas = PropIz | PropIy | PropTw | PropTf | PropAm;
        const double dW = Mx / (2.0 * Am * tw), dF = Mx / (2.0 * Am * tF);
        const double Qy = Vy * (h - tF) * tF * (b / 2.0) / (2.0 * tw * Iz);
        const double Qz = Vz * (b - tw) * tw * (h / 2.0) / (2.0 * tF * Iy);
        const double Ry = Vy * (2.0 * tw * (h - 2.0 * tF) * (h - 2.0 * tF) / 8.0 + (h - tF) * tF * (b / 2.0))
                          / (2.0 * tw * Iz);
        const double Rz = Vz * (2.0 * tF * (b - 2.0 * tw) * (b - 2.0 * tw) / 8.0 + (b - tw) * tw * (h / 2.0))
                          / (2.0 * tF * Iy);
        pon(0, todas, sN + e, Ry + dW, 0.0);
        pon(1, todas, sN - f + e, dW + Qz + Qy, dF + Qz + Qy);
        pon(2, todas, sN + f + e, dW + Qy - Qz, Qz - Qy - dF);
        pon(3, todas, sN - f, 0.0, dF + Rz);
        pon(4, todas, sN + f, 0.0, Rz - dF);
        pon(5, todas, sN - e, Ry - dW, 0.0);
        pon(6, todas, sN - f - e, Qy - Qz - dW, dF + Qz - Qy);
        pon(7, todas, sN + f - e, Qz + Qy - dW, Qz + Qy - dF);
        break;
    }
    case SeccionTuboCircular: {
        // Twice the mean shear of the thin wall and the torsion at the outer
        // face, shared equally between the two directions.
        const double M = std::sqrt(My * My + Mz * Mz);
        const double V = std::sqrt(Vy * Vy + Vz * Vz);
        const double tau = (V / ((h - tw) * 0.5 * 3.1416 * tw) + (h / 2.0) * Mx / Ix) / std::sqrt(2.0);
        const unsigned todas = PropHmenosTw | PropTw | PropIx;
        pon(0, todas, sN, tau, tau);
        pon(1, todas | PropIy, sN - M * (h / 2.0) / Iy, tau, tau);
        pon(2, todas | PropIy, sN + M * (h / 2.0) / Iy, tau, tau);
        break;
    }
    case SeccionRectangular: {
        // Point 0 is the centroid: the peak shear of Vy and Vz, and no
        // torsion.
        pon(0, 0, sN, 1.5 * Vy / Area, 1.5 * Vz / Area);
        pon(1, PropIz | PropIy, sN - f + e, 0.0, 0.0);
        pon(2, PropIz | PropIy, sN + f + e, 0.0, 0.0);
        pon(3, PropIz | PropIy, sN - f - e, 0.0, 0.0);
        pon(4, PropIz | PropIy, sN + f - e, 0.0, 0.0);
        break;
    }
    default:
        break;
    }

    // Each zero property once for the profile.
    for (unsigned bit = 1; bit != 0 && bit <= PropAnchoZ; bit <<= 1) {
        if (!(avisar & bit) || (AvisosTensiones & bit))
            continue;
        AvisosTensiones |= bit;
        AfxMessageBox(Formatea("El perfil %s tiene %s igual a cero: las tensiones de los puntos que lo "
                               "necesitan no se calculan.",
                               TextoCitado(Nombre).c_str(), NombrePropiedad(bit)),
                      MB_OK | MB_ICONWARNING);
    }
    return n;
}
