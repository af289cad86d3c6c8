// Buckling of an element: its buckling lengths in the planes XY and XZ, its
// relative slenderness in both and the reduction factor by the buckling
// curves of steel (five curves by imperfection factor) and timber.
// The element's own factors (BetaPropio) take precedence for the lengths;
// the model's buckling codes decide which planes are checked.
#include "elements/Elemento.h"

#include "elements/Unidades.h"
#include "model/Estructura.h"
#include "entities/Material.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"

#include <algorithm>
#include <cmath>

namespace {

// Imperfection factors of the steel curves a0, a, b, c, d (indexes 0 to 4).
constexpr double AlfaCurva[5] = {0.13, 0.21, 0.34, 0.49, 0.76};

// Slenderness limit taken when the critical load of a plane is zero.
constexpr double EsbeltezLimite = 2.0;

struct CurvasAcero {
    int Fuerte;   // curve of the strong axis
    int Debil;    // curve of the weak axis
};

// Steel curves by the profile's buckling class; tf in millimetres. Low grade
// is 420 and below. A class the table does not know (above 7) takes curve d,
// the most unfavourable, on both axes.
CurvasAcero CurvasPerfil(const PerfilEstruc& p, double tfmm, bool gradoBajo)
{
    switch (p.TipoSeccionPandeoCT) {
    case 0: {   // rolled I
        const double hb = p.b != 0.0 ? p.h / p.b : 0.0;
        if (hb > 1.2)
            return tfmm <= 40.0 ? (gradoBajo ? CurvasAcero{1, 2} : CurvasAcero{0, 0})
                                : (gradoBajo ? CurvasAcero{2, 3} : CurvasAcero{1, 1});
        return tfmm < 100.0 ? (gradoBajo ? CurvasAcero{2, 3} : CurvasAcero{1, 1})
                            : (gradoBajo ? CurvasAcero{4, 4} : CurvasAcero{3, 3});
    }
    case 1:   // welded I
        return tfmm <= 40.0 ? CurvasAcero{2, 3} : CurvasAcero{3, 4};
    case 3:   // hot-finished tube
        return gradoBajo ? CurvasAcero{1, 1} : CurvasAcero{0, 0};
    case 2:
    case 4:
    case 5:
    case 6:
        return {3, 3};
    case 7:   // angle
        return {2, 2};
    default:
        return {4, 4};
    }
}

// Relative slenderness in one plane: sqrt(A fy / Ncr), 0 without a buckling
// length, the limit (with its message) when the critical load is zero.
double Esbeltez(int id, const char* plano, double Lk, double E, double I, double A, double fy)
{
    constexpr double pi = 3.14159265;
    if (Lk == 0.0)
        return 0.0;
    const double Ncr = (pi / Lk) * (pi / Lk) * E * I;
    if (Ncr == 0.0) {
        AfxMessageBoxObjeto(Formatea("Error en elemento %d\nEsbeltez infinita en el plano %s\n"
                                     "Se adopta el valor límite: %.2f",
                                     id, plano, EsbeltezLimite),
                            Formatea("Esbeltez infinita en el plano %s\nSe adopta el valor límite: %.2f\n"
                                     "Error en los elementos:",
                                     plano, EsbeltezLimite),
                            Formatea("%d", id), MB_OK | MB_ICONWARNING);
        return EsbeltezLimite;
    }
    return std::sqrt(A * fy / Ncr);
}

}   // namespace

double Elemento::GetLongitudPandeoXY(Estructura* modelo) const
{
    return LongitudPandeo(modelo->CodPandeoXY, modelo->BetaXY, BetaXY);
}

double Elemento::GetLongitudPandeoXZ(Estructura* modelo) const
{
    return LongitudPandeo(modelo->CodPandeoXZ, modelo->BetaXZ, BetaXZ);
}

void Elemento::CalculaCoeficientesPandeo(Estructura* modelo, double* chi, double* lambda) const
{
    *chi = 1.0;
    *lambda = 0.0;
    // Springs and elements without a section do not buckle.
    if (!Perfil || !Material)
        return;
    const PerfilEstruc& p = *Perfil;
    const bool ejeZ = OrientacionPerfil == 0;   // plane XY bends about Z
    const double Ixy = ejeZ ? p.Iz : p.Iy;
    const double Ixz = ejeZ ? p.Iy : p.Iz;
    const double E = Material->E;
    const double fy = Material->LimiteElastico;
    const double lambdaXY = Esbeltez(ID, "XY", GetLongitudPandeoXY(modelo), E, Ixy, p.Area, fy);
    const double lambdaXZ = Esbeltez(ID, "XZ", GetLongitudPandeoXZ(modelo), E, Ixz, p.Area, fy);

    double chiXY = 1.0, chiXZ = 1.0;
    const int clase = Material->TipoMaterialCT;
    if (clase >= 201 && clase <= 499) {   // steel of that grade
        if (p.TipoSeccionPandeoCT >= 0) {
            const double tfmm = p.tf * GetFactorUnidadLongitud(modelo->UnidadesL, 0, 1);
            const CurvasAcero c = CurvasPerfil(p, tfmm, clase <= 420);
            chiXY = CalculaCoefReduccionAcero(lambdaXY, AlfaCurva[ejeZ ? c.Fuerte : c.Debil]);
            chiXZ = CalculaCoefReduccionAcero(lambdaXZ, AlfaCurva[ejeZ ? c.Debil : c.Fuerte]);
        }
    } else if (clase == 16 || clase == 24) {   // solid or glued laminated timber
        const double betaC = clase == 16 ? 0.2 : 0.1;
        chiXY = CalculaCoefReduccionMadera(lambdaXY, betaC);
        chiXZ = CalculaCoefReduccionMadera(lambdaXZ, betaC);
    } else if (clase != -1) {
        AfxMessageBoxObjeto(Formatea("Error en elemento %d\nTipo de material CT desconocido: %.2d", ID, clase),
                            Formatea("Tipo de material CT desconocido: %.2d\nError en los elementos:", clase),
                            Formatea("%d", ID), MB_OK | MB_ICONWARNING);
    }

    // The planes the model checks decide.
    const int cXY = modelo->CodPandeoXY;
    const int cXZ = modelo->CodPandeoXZ;
    if (cXY == 0 && cXZ == 0)
        return;
    if (cXY == 0 && cXZ > 0) {
        *chi = chiXZ;
        *lambda = lambdaXZ;
    } else if (cXY > 0 && cXZ == 0) {
        *chi = chiXY;
        *lambda = lambdaXY;
    } else {
        *chi = std::min(chiXY, chiXZ);
        *lambda = std::max(lambdaXY, lambdaXZ);
    }
}

double CalculaCoefReduccionAcero(double lambda, double alfa)
{
    if (lambda < 0.2)
        return 1.0;
    const double phi = 0.5 * (1.0 + alfa * (lambda - 0.2) + lambda * lambda);
    return 1.0 / (phi + std::sqrt(phi * phi - lambda * lambda));
}

double CalculaCoefReduccionMadera(double lambda, double betaC)
{
    if (lambda < 0.3)
        return 1.0;
    const double k = 0.5 * (1.0 + betaC * (lambda - 0.3) + lambda * lambda);
    return 1.0 / (k + std::sqrt(k * k - lambda * lambda));
}
