// The viewpoint of the space view: the rotation matrix from the three angles,
// the projection every drawing and pick applies, the single entry that
// changes the angles, the rotation centre, centring on the projected model
// and the "Punto de vista" dialog.
#include "dremix/DremixView.h"

#include "comun/app/DocumentoEstructura.h"
#include "entities/Nudo.h"
#include "model/Estructura.h"
#include "resources/dremix/Ids.h"
#include "dremix/DialogPuntoVista.h"

#include <algorithm>
#include <cmath>

using namespace Gdiplus;

void CDremixView::CalculaMatrizGiro()
{
    auto radianes = [this](float grados) { return static_cast<float>(grados * static_cast<double>(Pi) / 180.0); };
    const float a = radianes(-Acimut), e = radianes(Elevacion), t = radianes(Tilt);
    const float sa = std::sin(a), ca = std::cos(a), se = std::sin(e), ce = std::cos(e);
    const float st = std::sin(t), ct = std::cos(t);
    const float m[3][3] = {
        {-ct * sa - st * ca * se, ct * ca - st * sa * se, st * ce},
        {st * sa - ct * ca * se, -st * ca - ct * sa * se, ct * ce},
        {ce * ca, ce * sa, se},
    };
    std::copy(&m[0][0], &m[0][0] + 9, &MatrizGiro[0][0]);
}

PointF CDremixView::Proyecta(double x, double y, double z) const
{
    const float d[3] = {static_cast<float>(x) - CentroGiro[0], static_cast<float>(y) - CentroGiro[1],
                        static_cast<float>(z) - CentroGiro[2]};
    return PointF(MatrizGiro[0][0] * d[0] + MatrizGiro[0][1] * d[1] + MatrizGiro[0][2] * d[2],
                  MatrizGiro[1][0] * d[0] + MatrizGiro[1][1] * d[1] + MatrizGiro[1][2] * d[2]);
}

PointF CDremixView::Proyecta(const Nudo* n) const
{
    return Proyecta(n->X, n->Y, n->Z);
}

void CDremixView::NormalizaPuntoVista(float& acimut, float& elevacion, float& inclinacion)
{
    // Any angle names the same view as its value in [-180, 180). The
    // elevation is not held at the poles: past 90 the line of sight goes on
    // over the top and the model is seen upside down, as a drag that keeps
    // going expects; the matrix stays a rotation at any angle.
    auto vuelta = [](float a) {
        if (!std::isfinite(a))
            return 0.0f;
        float r = std::fmod(a + 180.0f, 360.0f);
        if (r < 0)
            r += 360.0f;
        return r - 180.0f;
    };
    acimut = vuelta(acimut);
    inclinacion = vuelta(inclinacion);
    elevacion = vuelta(elevacion);
}

void CDremixView::SetPuntoVista(float acimut, float elevacion, float inclinacion)
{
    NormalizaPuntoVista(acimut, elevacion, inclinacion);
    Acimut = acimut;
    Elevacion = elevacion;
    Tilt = inclinacion;
    CalculaMatrizGiro();
    Invalidate();
    if (CMarcoVistaEspacial* marco = MarcoEspacial())
        marco->MuestraPuntoVista(static_cast<int>(Acimut), static_cast<int>(Elevacion), static_cast<int>(Tilt));
}

bool CDremixView::VistaDesdeEje(int comando)
{
    struct Vista {
        int id;
        float acimut, elevacion;
    };
    static const Vista vistas[] = {
        {ID_VISTA_EJE_X_POS, 0, 0},    {ID_VISTA_EJE_X_NEG, -180, 0}, {ID_VISTA_EJE_Y_POS, -90, 0},
        {ID_VISTA_EJE_Y_NEG, -270, 0}, {ID_VISTA_EJE_Z_POS, 90, 90},  {ID_VISTA_EJE_Z_NEG, 270, -90},
    };
    for (const Vista& v : vistas)
        if (v.id == comando) {
            SetPuntoVista(v.acimut, v.elevacion, 0);
            Centra();
            return true;
        }
    return false;
}

void CDremixView::CalculaLimitesEstructura(float& xmin, float& xmax, float& ymin, float& ymax, float& zmin,
                                           float& zmax) const
{
    xmin = xmax = ymin = ymax = zmin = zmax = 0;
    Estructura* E = Modelo();
    if (!E || E->ListaNudos.empty())
        return;
    xmin = ymin = zmin = INFINITY;
    xmax = ymax = zmax = -INFINITY;
    for (const auto& n : E->ListaNudos) {
        const float x = static_cast<float>(n->X), y = static_cast<float>(n->Y), z = static_cast<float>(n->Z);
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
        zmin = std::min(zmin, z);
        zmax = std::max(zmax, z);
    }
}

void CDremixView::CalculaCentroGiro()
{
    if (TipoCentroGiro == 0) {
        CentroGiro[0] = CentroGiro[1] = CentroGiro[2] = 0;
    } else if (TipoCentroGiro == 1) {
        float l[6];
        CalculaLimitesEstructura(l[0], l[1], l[2], l[3], l[4], l[5]);
        for (int i = 0; i < 3; ++i)
            CentroGiro[i] = (l[2 * i] + l[2 * i + 1]) * 0.5f;
    }
}

void CDremixView::Centra()
{
    float x0 = 0, x1 = 1000, y0 = 0, y1 = 1000;
    Estructura* E = Modelo();
    if (E && !E->ListaNudos.empty()) {
        x0 = y0 = INFINITY;
        x1 = y1 = -INFINITY;
        for (const auto& n : E->ListaNudos) {
            const PointF p = Proyecta(n.get());
            x0 = std::min(x0, p.X);
            x1 = std::max(x1, p.X);
            y0 = std::min(y0, p.Y);
            y1 = std::max(y1, p.Y);
        }
    }
    // A projection of no extent in one direction (a line of nodes seen
    // along it, or one node) takes the other's extent; with none at all,
    // ten lengths of the general axes, so the window is never empty.
    float ancho = x1 - x0, alto = y1 - y0;
    if (!(ancho > 0) && !(alto > 0))
        ancho = alto = 10.0f * LongitudEjes;
    else if (!(ancho > 0))
        ancho = alto;
    else if (!(alto > 0))
        alto = ancho;
    const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    XMin = cx - 0.6f * ancho;
    XMax = cx + 0.6f * ancho;
    YMin = cy - 0.6f * alto;
    YMax = cy + 0.6f * alto;
    Invalidate();
    ListaZoom.clear();
}

void CDremixView::OnPuntoVista()
{
    CDialogPuntoVista dialogo;
    dialogo.Acimut = Acimut;
    dialogo.Elevacion = Elevacion;
    dialogo.Inclinacion = Tilt;
    dialogo.CentroGiro = TipoCentroGiro == 0 || TipoCentroGiro == 1 ? TipoCentroGiro : -1;
    if (dialogo.DoModal() != IDOK)
        return;
    if (dialogo.CentroGiro == 0 || dialogo.CentroGiro == 1)
        TipoCentroGiro = dialogo.CentroGiro;
    CalculaCentroGiro();
    SetPuntoVista(dialogo.Acimut, dialogo.Elevacion, dialogo.Inclinacion);
    Centra();
}
