// The load layers of the plane view: the nodal forces and moments of the
// active load case, the loads on its bars of every kind and its self weight,
// all in the force colour. Arrow lengths are the load times EscalaFuerzas
// (distributed loads times LongitudMedia first); moments are arcs whose angle
// is the moment times EscalaArcoMomento.
#include "frazol/FrazolView.h"

#include "frazol/FrazolDoc.h"
#include "elements/Carga.h"
#include "elements/Elemento.h"
#include "entities/Codigos.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Numeros.h"

#include <cmath>

using namespace Gdiplus;

namespace {

// A bar's frame: origin at N1, u along the bar, v across it to the left.
struct MarcoBarra {
    // Frame fields: origin (x1, y1) at the first point, th the bar angle in radians, c and s its
    // cosine and sine, and L the length. For a bar from (0,0) to (3,4): th ≈ 0.927, c = 0.6, s =
    // 0.8, L = 5.
    float x1, y1, th, c, s, L;
    MarcoBarra(float ax, float ay, float bx, float by)
        : x1(ax), y1(ay), th(std::atan2(by - ay, bx - ax)), c(std::cos(th)), s(std::sin(th)),
          L(std::hypot(bx - ax, by - ay))
    {
    }
    // Maps bar coordinates (u along, v across) to plane coordinates by rotating by th and moving
    // to the origin. With the 3-4-5 bar above, P(5,0) gives (3,4) and P(0,1) gives (-0.8, 0.6).
    PointF P(float u, float v) const { return PointF(x1 + u * c - v * s, y1 + u * s + v * c); }
    // Angle in degrees of a text along the bar, never upside down.
    float AnguloTexto(float pi) const { return (c < -0.01f ? th - pi : th) * 180.0f / pi; }
};

// Profile depth in the bar's own orientation, or 0 when there is no element or no profile. The
// symbols sized from it then shrink to nothing on such bars.
float Canto(const Elemento* e)
{
    return e && e->Perfil ? static_cast<float>(e->Perfil->GetCanto(e->OrientacionPerfil)) : 0.0f;
}

// Text of a distributed load, its decimals chosen by the first value.
std::string TextoRepartida(float q1, float q2, bool dos)
{
    // Only |q1| picks the precision, and q2 is printed with that same precision. With q1 = 5 both
    // values get two decimals, with q1 = 50 one decimal, and with q1 = 250 none. Values are
    // printed without sign; the arrow direction shows the sign.
    const float a = std::fabs(q1);
    if (dos)
        return Formatea(a < 10 ? "%.2f %.2f" : a < 100 ? "%.1f %.1f" : "%.0f %.0f", std::fabs(q1), std::fabs(q2));
    return Formatea(a < 10 ? "%.2f" : a < 100 ? "%.1f" : "%.0f", a);
}

}  // namespace

void CFrazolView::DibujaFuerzasNodales(Graphics* g)
{
    // Nothing is drawn without a document or without an active load case.
    CFrazolDoc* doc = GetDocument();
    const Hipotesis* h = doc ? doc->HipotesisActiva : nullptr;
    if (!h)
        return;
    Pen pluma(Color(ColorFuerzas), GruesoLineaEstru);
    SolidBrush brocha{Color(ColorFuerzas)};
    const bool ver = VerValoresFuerzas != 0;
    for (const auto& f : h->ListaFuerzasNodales) {
        const Nudo* n = f->Nudo;
        if (!n)
            continue;
        const float x = static_cast<float>(n->X), y = static_cast<float>(n->Y);
        // Each nonzero component (DX, DY, GZ) is drawn on its own, so a load with both fx and fy
        // gives two separate arrows from the node.
        const float fx = static_cast<float>(f->Valor[DX]), fy = static_cast<float>(f->Valor[DY]);
        const float mz = static_cast<float>(f->Valor[GZ]);
        // The length argument keeps the sign of the component, so a negative fx points the other
        // way, while the printed value is its magnitude. fy uses angle Pi/2.
        if (fx != 0)
            DibujaFlecha(g, &pluma, &brocha, x, y, EscalaFuerzas * fx, 0, TamanoFlecha, AnguloFlecha, ver,
                         std::fabs(fx), true);
        if (fy != 0)
            DibujaFlecha(g, &pluma, &brocha, x, y, EscalaFuerzas * fy, Pi / 2, TamanoFlecha, AnguloFlecha, ver,
                         std::fabs(fy), true);
        if (mz != 0) {
            // The arc radius is three times the node symbol size and the next argument is a
            // quarter of it. The arc's sweep is the moment times EscalaArcoMomento.
            const float r = 3 * static_cast<float>(n->TamanoSimbolo);
            DibujaMomento(g, &pluma, &brocha, x, y, mz * EscalaArcoMomento, r, 0.25f * r, AnguloFlecha, ver,
                          std::fabs(mz));
        }
    }
}

// Draws a trapezoid outline: one arrow at each bar end along angulo with lengths len1 and len2,
// the base line between the ends and a line joining the two tips. Any label is centred on that tip
// line.
void CFrazolView::DibujaCargaRepartida(Graphics* g, const Pen* pluma, const Brush* brocha, float x1, float y1,
                                       float x2, float y2, float len1, float len2, float angulo,
                                       const std::string& texto)
{
    const float ca = std::cos(angulo), sa = std::sin(angulo);
    // Open arrow from a node to its tip; a negative length turns it round.
    auto flecha = [&](float x, float y, float len) {
        const PointF T(x + len * ca, y + len * sa);
        g->DrawLine(pluma, PointF(x, y), T);
        // With a negative length the tip lies at angulo + Pi from the node. The barbs, drawn at d
        // + Pi ± AnguloFlecha, then point back towards the node in both cases.
        const float d = len < 0 ? angulo + Pi : angulo;
        // The head is at most half the arrow. A 4-unit arrow with TamanoFlecha 10 gets a 2-unit
        // head, and a zero-length arrow gets no head.
        const float cabeza = std::min(TamanoFlecha, std::fabs(len) / 2);
        g->DrawLine(pluma, T, PointF(T.X + cabeza * std::cos(d + Pi - AnguloFlecha),
                                     T.Y + cabeza * std::sin(d + Pi - AnguloFlecha)));
        g->DrawLine(pluma, T, PointF(T.X + cabeza * std::cos(d + Pi + AnguloFlecha),
                                     T.Y + cabeza * std::sin(d + Pi + AnguloFlecha)));
    };
    flecha(x1, y1, len1);
    flecha(x2, y2, len2);
    const PointF T1(x1 + len1 * ca, y1 + len1 * sa), T2(x2 + len2 * ca, y2 + len2 * sa);
    g->DrawLine(pluma, x1, y1, x2, y2);
    g->DrawLine(pluma, T1, T2);
    if (texto.empty())
        return;
    // The frame runs along the tip line and is used only for the text angle. When len1 ≠ len2 the
    // label follows the slope of the top line, not the bar.
    const MarcoBarra arriba(T1.X, T1.Y, T2.X, T2.Y);
    DibujaTexto(g, texto, (T1.X + T2.X) / 2, (T1.Y + T2.Y) / 2, FormatoCentro.get(), brocha,
                arriba.AnguloTexto(Pi), true);
}

void CFrazolView::DibujaCargaTermica(Graphics* g, const Elemento* e, float x1, float y1, float x2, float y2,
                                     bool verValor, float tm, float tg)
{
    // Two dashed lines at ±0.3 of the profile depth, covering 10% to 90% of the bar length. With
    // no profile both fall on the bar axis.
    const MarcoBarra m(x1, y1, x2, y2);
    const float H = Canto(e);
    Pen discontinua(Color(ColorFuerzas), GruesoLineaEstru);
    discontinua.SetDashStyle(DashStyleDash);
    g->DrawLine(&discontinua, m.P(0.1f * m.L, 0.3f * H), m.P(0.9f * m.L, 0.3f * H));
    g->DrawLine(&discontinua, m.P(0.1f * m.L, -0.3f * H), m.P(0.9f * m.L, -0.3f * H));
    if (!verValor)
        return;
    // Magnitudes of 20 or more print as integers, smaller ones with one decimal. For example tm =
    // 25, tg = 5 gives "Tm 25 Tg 5", and tm = 12.5, tg = 0 gives "Tm 12.5" because a zero tg is
    // left out.
    const bool enteros = std::fabs(tm) >= 20;
    const std::string texto = tg != 0 ? Formatea(enteros ? "Tm %.0f Tg %.0f" : "Tm %.1f Tg %.1f", tm, tg)
                                      : Formatea(enteros ? "Tm %.0f" : "Tm %.1f", tm);
    SolidBrush brocha{Color(ColorFuerzas)};
    const PointF c = m.P(0.5f * m.L, 0);
    DibujaTexto(g, texto, c.X, c.Y, FormatoCentro.get(), &brocha, m.AnguloTexto(Pi), false);
}

void CFrazolView::DibujaErrorForma(Graphics* g, const Elemento* e, float x1, float y1, float x2, float y2,
                                   bool verValor)
{
    const MarcoBarra m(x1, y1, x2, y2);
    // The symbol sits at 30% of the bar and reaches one depth H either way.
    const float H = Canto(e), t0 = 0.3f * m.L;
    Pen pluma(Color(ColorFuerzas), GruesoLineaEstru);
    // The fifth point repeats the first so that DrawLines closes the outline.
    const PointF p[5] = {m.P(t0 + H, 0), m.P(t0 + 0.5f * H, 0.3f * H), m.P(t0 - 0.5f * H, -0.3f * H),
                         m.P(t0 - H, 0), m.P(t0 + H, 0)};
    g->DrawLines(&pluma, p, 5);
    if (!verValor)
        return;
    SolidBrush brocha{Color(ColorFuerzas)};
    const PointF t = m.P(t0, 0.5f * H);
    DibujaTexto(g, "Error", t.X, t.Y, FormatoArriba.get(), &brocha, m.AnguloTexto(Pi), false);
}

void CFrazolView::DibujaPretensado(Graphics* g, const Elemento* e, float x1, float y1, float x2, float y2,
                                   bool verValor)
{
    const MarcoBarra m(x1, y1, x2, y2);
    // Marked at 70% of the bar so it does not sit on the error-of-shape symbol at 30%. Both are
    // scaled by the depth H.
    const float H = Canto(e), u0 = 0.7f * m.L;
    Pen pluma(Color(ColorFuerzas), GruesoLineaEstru);
    // One arrow pointing away from u0 on side k (+1 towards N2, -1 towards N1).
    for (float k : {1.0f, -1.0f}) {
        // The head runs from a base at k·H to its tip at k·1.5H, with half-width 0.3H. The shaft
        // runs from k·0.5H to k·H, with half-width 0.15H.
        const PointF cabeza[4] = {m.P(u0 + k * 1.5f * H, 0), m.P(u0 + k * H, 0.3f * H), m.P(u0 + k * H, -0.3f * H),
                                  m.P(u0 + k * 1.5f * H, 0)};
        const PointF cana[4] = {m.P(u0 + k * H, 0.15f * H), m.P(u0 + k * 0.5f * H, 0.15f * H),
                                m.P(u0 + k * 0.5f * H, -0.15f * H), m.P(u0 + k * H, -0.15f * H)};
        g->DrawLines(&pluma, cabeza, 4);
        g->DrawLines(&pluma, cana, 4);
    }
    if (!verValor)
        return;
    SolidBrush brocha{Color(ColorFuerzas)};
    const PointF t = m.P(u0, 0.5f * H);
    DibujaTexto(g, "Pret", t.X, t.Y, FormatoArriba.get(), &brocha, m.AnguloTexto(Pi), false);
}

void CFrazolView::DibujaCargasBarras(Graphics* g)
{
    CFrazolDoc* doc = GetDocument();
    const Hipotesis* h = doc ? doc->HipotesisActiva : nullptr;
    // Needs both the active load case and the model: the self weight below walks the model's
    // elements.
    Estructura* E = doc ? doc->Estructura.get() : nullptr;
    if (!h || !E)
        return;
    Pen pluma(Color(ColorFuerzas), GruesoLineaEstru);
    SolidBrush brocha{Color(ColorFuerzas)};
    const bool ver = VerValoresFuerzas != 0;

    for (const auto& carga : h->ListaCargas) {
        const Elemento* e = carga->Elemento;
        if (!e || !e->N1 || !e->N2)
            continue;   // loads on springs have no bar to draw on
        const float x1 = static_cast<float>(e->N1->X), y1 = static_cast<float>(e->N1->Y);
        const float x2 = static_cast<float>(e->N2->X), y2 = static_cast<float>(e->N2->Y);
        const MarcoBarra m(x1, y1, x2, y2);
        // Direction codes: YL is across the bar (th + Pi/2), YG is global vertical, XL is along
        // the bar, and any other code is global horizontal. For a bar at th = 0.5, YL gives about
        // 2.07 rad.
        const float a = carga->Dir == YL ? m.th + Pi / 2 : carga->Dir == YG ? Pi / 2 : carga->Dir == XL ? m.th : 0;
        // p0 is the load value. For point loads and moments p1 is the distance from N1 used as u,
        // for trapezoidal loads it is the value at N2, and for thermal loads it is passed as tg.
        const float p0 = static_cast<float>(carga->Param[0]), p1 = static_cast<float>(carga->Param[1]);
        switch (carga->Tipo) {
        case PUN: {
            const PointF P = m.P(p1, 0);
            DibujaFlecha(g, &pluma, &brocha, P.X, P.Y, EscalaFuerzas * p0, a, TamanoFlecha, AnguloFlecha, ver,
                         std::fabs(p0), true);
            break;
        }
        case UNI:
        case TRA: {
            // A uniform load repeats p0 at both ends; a trapezoidal one goes from p0 at N1 to p1
            // at N2.
            const float q2 = carga->Tipo == UNI ? p0 : p1;
            // Distributed loads are multiplied by LongitudMedia before EscalaFuerzas. For example
            // q = 2, LongitudMedia 5 and EscalaFuerzas 0.1 give 1-unit arrows.
            DibujaCargaRepartida(g, &pluma, &brocha, x1, y1, x2, y2, EscalaFuerzas * p0 * LongitudMedia,
                                 EscalaFuerzas * q2 * LongitudMedia, a,
                                 ver ? TextoRepartida(p0, q2, carga->Tipo == TRA) : std::string());
            break;
        }
        case TER:
            DibujaCargaTermica(g, e, x1, y1, x2, y2, ver, p0, p1);
            break;
        case ERR:
            DibujaErrorForma(g, e, x1, y1, x2, y2, ver);
            break;
        case PRET:
            DibujaPretensado(g, e, x1, y1, x2, y2, ver);
            break;
        case MOM: {
            const PointF P = m.P(p1, 0);
            // The arc radius is twice the profile depth, so on a bar with no profile the moment
            // arc has zero radius.
            const float r = 2 * Canto(e);
            DibujaMomento(g, &pluma, &brocha, P.X, P.Y, p0 * EscalaArcoMomento, r, 0.25f * r, AnguloFlecha, ver,
                          std::fabs(p0));
            break;
        }
        default:
            break;
        }
    }

    // Zero means no self weight in this case. A negative value flips the load, and a magnitude of
    // 2 draws it at Pi/2, any other at 0. For example w = -2 negates q and draws at Pi/2.
    const int w = h->AnadirPesoPropio;
    if (!VerPesoPropio || w == 0)
        return;
    const float a = std::abs(w) == 2 ? Pi / 2 : 0.0f;
    for (const auto& el : E->ListaElementos) {
        const Elemento* e = el.get();
        if (!e->N1 || !e->N2 || !e->Perfil || !e->Material)
            continue;
        // Weight per length is area times specific weight. It is the same at both ends, so the
        // load draws as a rectangle. Bars lacking nodes, profile or material are skipped.
        float q = static_cast<float>(e->Perfil->Area * e->Material->PesoEspecifico);
        if (w < 0)
            q = -q;
        const float len = EscalaFuerzas * q * LongitudMedia;
        DibujaCargaRepartida(g, &pluma, &brocha, static_cast<float>(e->N1->X), static_cast<float>(e->N1->Y),
                             static_cast<float>(e->N2->X), static_cast<float>(e->N2->Y), len, len, a,
                             ver ? TextoRepartida(q, q, false) : std::string());
    }
}
