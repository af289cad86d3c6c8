// The model layers of the plane view: bars as side views of their profiles,
// foundation lines, labels, rotational springs, pin marks, local axes, node
// symbols, supports with the imposed displacements of the active load case,
// and the cross-section shapes.
#include "frazol/FrazolView.h"

#include "frazol/FrazolDoc.h"
#include "elements/Elemento.h"
#include "entities/Globales.h"
#include "entities/Codigos.h"
#include "model/DeforImp.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Numeros.h"

#include <cmath>
#include <vector>

using namespace Gdiplus;

namespace {

// Only these four element types get profile outlines, foundation lines and section shapes; the
// rest, such as TipoREGZ springs, are left out.
bool EsBarraDibujada(const Elemento* e)
{
    return e->Tipo == TipoBA2 || e->Tipo == TipoVI2EE || e->Tipo == TipoVI2EA || e->Tipo == TipoVI2ELAS;
}

// Direction of a bar: angle, cosine, sine.
struct Direccion {
    float th, c, s;
    // Callers must ensure N1 and N2 are set; th is the N1→N2 angle.
    explicit Direccion(const Elemento* e)
    {
        th = std::atan2(static_cast<float>(e->N2->Y - e->N1->Y), static_cast<float>(e->N2->X - e->N1->X));
        c = std::cos(th);
        s = std::sin(th);
    }
};

// Either pen or brush may be null. The fill goes first so the outline stays on top; callers use it
// for solid dots (no pen) and for rings (no fill).
void Circulo(Graphics* g, const Pen* pluma, const Brush* relleno, float x, float y, float r)
{
    const RectF caja(x - r, y - r, 2 * r, 2 * r);
    if (relleno)
        g->FillEllipse(relleno, caja);
    if (pluma)
        g->DrawEllipse(pluma, caja);
}

}  // namespace

// Shifts the segment a→b by k along its left normal (-sin th, cos th). From (0,0) to (10,0) with k
// = 2 the line lies at y = 2; a negative k puts it on the other side.
void CFrazolView::DibujaLineaDesplazada(Graphics* g, const Pen* pluma, const Nudo* a, const Nudo* b, float k)
{
    const float th = std::atan2(static_cast<float>(b->Y - a->Y), static_cast<float>(b->X - a->X));
    const float nx = -std::sin(th) * k, ny = std::cos(th) * k;
    g->DrawLine(pluma, static_cast<float>(a->X) + nx, static_cast<float>(a->Y) + ny,
                static_cast<float>(b->X) + nx, static_cast<float>(b->Y) + ny);
}

void CFrazolView::DibujaBarras(Graphics* g)
{
    Estructura* E = Modelo();
    if (!E)
        return;
    Pen pluma(Color(ColorEstructura), GruesoLineaEstru);
    Pen discontinua(Color(ColorEstructura), GruesoLineaEstru);
    discontinua.SetDashStyle(DashStyleDash);
    SolidBrush fondo{Color(ColorFondoTexto)};
    SolidBrush texto{Color(ColorTexto)};
    // Relative flange and web thicknesses, as fractions of the section size, used to place the
    // inner lines.
    const float fa = EspesorRelativoAla, fw = EspesorRelativoAlma;

    for (const auto& el : E->ListaElementos) {
        const Elemento* e = el.get();
        if (!EsBarraDibujada(e) || !e->N1 || !e->N2)
            continue;
        const Nudo* a = e->N1;
        const Nudo* b = e->N2;
        // Only orientations 0 and 1 get outlines. A bar with a profile and any other orientation
        // draws no line here and keeps w = 0.
        const int o = e->OrientacionPerfil;
        auto linea = [&](const Pen* p, float k) { DibujaLineaDesplazada(g, p, a, b, k); };
        auto pareja = [&](const Pen* p, float k) {
            linea(p, k);
            linea(p, -k);
        };
        // w also places the foundation lines further down.
        float w = 0;   // depth of the outline in the plane
        if (!e->Perfil) {
            linea(&pluma, 0);
        } else if (o == 0 || o == 1) {
            const PerfilEstruc* p = e->Perfil;
            const float h = static_cast<float>(p->h), bb = static_cast<float>(p->b);
            // Approximate tube wall thickness. With fa = fw = 0.1, h = 200 and bb = 100: 0.2 × 150
            // / 4 = 7.5.
            const float t = (fa + fw) * (h / 2 + bb / 2) / 4;
            switch (p->TipoSeccion) {
            case PerfilEstruc::SeccionDobleT:
                if (o == 0) {
                    // Edge-on view: outer faces at ±h/2 and the inner flange faces at ±(1 -
                    // fa)h/2. With h = 200 and fa = 0.1 that is ±100 and ±90. Turned 90°, the web
                    // shows as a dashed centre line.
                    pareja(&pluma, h / 2);
                    pareja(&pluma, (1 - fa) * h / 2);
                } else {
                    pareja(&pluma, bb / 2);
                    linea(&discontinua, 0);
                }
                w = o == 0 ? h : bb;
                break;
            case PerfilEstruc::SeccionU:
                if (o == 0) {
                    pareja(&pluma, h / 2);
                    // The channel's inner flange faces are hidden, so they are dashed. Turned 90°,
                    // the web is dashed, shifted to one side by (1 - fw)·bb/2.
                    pareja(&discontinua, (1 - fa) * h / 2);
                } else {
                    pareja(&pluma, bb / 2);
                    linea(&discontinua, -(1 - fw) * bb / 2);
                }
                w = o == 0 ? h : bb;
                break;
            case PerfilEstruc::SeccionTuboRect:
                if (o == 0) {
                    pareja(&pluma, h / 2);
                    // The tube's inner walls are dashed at one wall thickness t inside the outer
                    // faces.
                    pareja(&discontinua, h / 2 - t);
                } else {
                    pareja(&pluma, bb / 2);
                    pareja(&discontinua, bb / 2 - t);
                }
                w = o == 0 ? h : bb;
                break;
            case PerfilEstruc::SeccionRectangular:
                w = o == 0 ? h : bb;
                pareja(&pluma, w / 2);
                break;
            default: {
                const float k = static_cast<float>(p->GetCanto(o));
                // Unknown sections use the depth for o = 0, otherwise Area/depth as an equivalent
                // width. A zero depth yields 0 instead of dividing by zero.
                w = o == 0 ? k : (k != 0 ? static_cast<float>(p->Area) / k : 0.0f);
                pareja(&pluma, w / 2);
            }
            }
        }
        // Foundation beams get two dashed lines at -0.7w and -0.85w. With no profile w is 0 and
        // both lie on the bar axis.
        if (e->Tipo == TipoVI2ELAS) {
            Pen cimiento(Color(ColorEstructura), GruesoLineaEstru);
            cimiento.SetDashStyle(DashStyleDash);
            linea(&cimiento, -0.7f * w);
            linea(&cimiento, -0.85f * w);
        }

        std::string etiqueta;
        std::string perfil;
        // Turned profiles carry " (90º)" after their name.
        if (VerTiposPerfiles && e->Perfil)
            perfil = e->Perfil->Nombre + (o == 1 ? " (90º)" : "");
        if (VerNumerosBarras && VerTiposPerfiles)
            etiqueta = Formatea("%d", e->ID) + " - " + perfil;
        else if (VerNumerosBarras)
            etiqueta = Formatea("%d", e->ID);
        else if (VerTiposPerfiles)
            etiqueta = perfil;
        if (!etiqueta.empty()) {
            const Direccion d(e);
            // The angle is turned by Pi for bars pointing leftwards so labels are not upside down,
            // then converted to degrees.
            const float giro = d.c < -0.01f ? d.th - Pi : d.th;
            DibujaTexto(g, etiqueta, static_cast<float>(a->X + b->X) / 2, static_cast<float>(a->Y + b->Y) / 2,
                        FormatoCentro.get(), &texto, giro * 180 / Pi, false);
        }
    }

    // Rotational springs, numbered at each node in element order.
    for (const auto& nudo : E->ListaNudos) {
        // Spring arcs are drawn outside the node's rotation-group sectors.
        Nudo* C = nudo.get();
        if (C->ListaGiros.empty())
            continue;
        const float t = static_cast<float>(C->TamanoSimbolo);
        // k counts the springs met at this node. Each one's radius is 0.4·k·t beyond the last
        // group's radius: with t = 5 and that radius 10, the first spring gets 12 and the second
        // 14.
        int k = 0;
        for (const auto& el : E->ListaElementos) {
            const Elemento* e = el.get();
            if (e->Tipo != TipoREGZ || e->N1 != C)
                continue;
            ++k;
            const ViewGiro* g0 = nullptr;
            const ViewGiro* g1 = nullptr;
            for (const auto& grupo : C->ListaGiros) {
                // The spring's two rotation DOFs at this node (ends 0 and 1) are matched to their
                // rotation groups. If either is missing the spring is skipped, but k was already
                // counted, so its radius slot stays empty.
                if (grupo->Giro == e->GetOrdenGDL(C, 0))
                    g0 = grupo.get();
                if (grupo->Giro == e->GetOrdenGDL(C, 1))
                    g1 = grupo.get();
            }
            if (!g0 || !g1)
                continue;
            const float r = 0.4f * k * t + C->ListaGiros.back()->Radio;
            // The arc goes from the end of the first group to the start of the second. Angles
            // above 2Pi are wrapped once, and min/max order the sweep.
            float a0 = g0->AnguloFin, a1 = g1->AnguloInicio;
            if (a0 > 2 * Pi)
                a0 -= 2 * Pi;
            if (a1 > 2 * Pi)
                a1 -= 2 * Pi;
            const float cx = static_cast<float>(C->X), cy = static_cast<float>(C->Y);
            DibujaResorteGiro(g, &pluma, &fondo, cx, cy, r, std::min(a0, a1), std::max(a0, a1));
            if (VerNumerosBarras) {
                // The mid-angle chooses the label anchor by quadrant. For example m = 2.0 lies in
                // (Pi/2, Pi], giving FormatoArribaIzquierda; m = 0 keeps FormatoCentro.
                float m = (a0 + a1) / 2;
                if (m < 0)
                    m += 2 * Pi;
                const StringFormat* f = FormatoCentro.get();
                if (m > 0 && m <= Pi / 2)
                    f = FormatoArribaDerecha.get();
                else if (m > Pi / 2 && m <= Pi)
                    f = FormatoArribaIzquierda.get();
                else if (m > Pi && m <= 1.5f * Pi)
                    f = FormatoAbajoIzquierda.get();
                else if (m > 1.5f * Pi && m <= 2 * Pi)
                    f = FormatoAbajoDerecha.get();
                DibujaTexto(g, Formatea("%d", e->ID), cx + r * std::cos(m), cy + r * std::sin(m), f, &texto);
            }
        }
    }

    // Pin marks of pinned bar ends that meet nodes with a rotation.
    for (const auto& el : E->ListaElementos) {
        const Elemento* e = el.get();
        if (e->Tipo == TipoREGZ || !e->N1 || !e->N2)
            continue;
        // Plain bars get a mark at both ends; TipoVI2EA bars get one only at N2.
        const bool barra = e->Tipo == TipoBA2, empotrada = e->Tipo == TipoVI2EA;
        if (!barra && !empotrada)
            continue;
        const Direccion d(e);
        // The ring radius is half the profile depth, enlarged by 1.1 for bars and 1.2 for
        // TipoVI2EA.
        const float r = static_cast<float>(e->Perfil ? e->Perfil->GetCanto(e->OrientacionPerfil) : 0.0) / 2;
        const float R = (barra ? 1.1f : 1.2f) * r;
        auto marca = [&](const Nudo* n, float signo) {
            // Marks appear only where the node has a rotation DOF. Each mark sits 3t from the node
            // along the bar, inwards: +1 from N1 towards N2, -1 from N2 back.
            if (n->NumGDL[GZ] <= 0)
                return;
            const float t = static_cast<float>(n->TamanoSimbolo);
            const float x = static_cast<float>(n->X) + signo * 3 * t * d.c;
            const float y = static_cast<float>(n->Y) + signo * 3 * t * d.s;
            Circulo(g, &pluma, &fondo, x, y, R);
            Circulo(g, &pluma, nullptr, x, y, R / 2);
        };
        if (barra)
            marca(e->N1, 1);
        marca(e->N2, -1);
    }

    // Section shapes are drawn last so they lie over the bar outlines.
    if (VerFormaPerfiles)
        DibujaFormaPerfiles(g);
}

void CFrazolView::DibujaEjesLocales(Graphics* g)
{
    Estructura* E = Modelo();
    if (!E)
        return;
    Pen rojo(Color(255, 0, 0), GruesoLineaEstru);
    Pen verde(Color(0, 128, 0), GruesoLineaEstru);
    for (const auto& el : E->ListaElementos) {
        const Elemento* e = el.get();
        if (e->Tipo == TipoREGZ || !e->N1 || !e->N2)
            continue;
        const Direccion d(e);
        // Each axis arrow starts at the bar midpoint and is a fifth of the bar length long: the
        // red one along the bar, the green one a quarter turn from it.
        const float l = static_cast<float>(e->GetLongitud()) / 5;
        // Short arrows get a head of half their length. With l = 8 and TamanoFlecha 10 the head is
        // 4.
        const float cabeza = TamanoFlecha > l ? l / 2 : TamanoFlecha;
        const float mx = static_cast<float>(e->N1->X + e->N2->X) / 2;
        const float my = static_cast<float>(e->N1->Y + e->N2->Y) / 2;
        for (int eje = 0; eje < 2; ++eje) {
            const Pen* p = eje == 0 ? &rojo : &verde;
            const float a = d.th + eje * Pi / 2;
            const PointF punta(mx + l * std::cos(a), my + l * std::sin(a));
            g->DrawLine(p, PointF(mx, my), punta);
            for (float lado : {-1.0f, 1.0f}) {
                const float b = a + Pi + lado * AnguloFlecha;
                g->DrawLine(p, punta, PointF(punta.X + cabeza * std::cos(b), punta.Y + cabeza * std::sin(b)));
            }
        }
    }
}

void CFrazolView::DibujaNudos(Graphics* g)
{
    Estructura* E = Modelo();
    if (!E)
        return;
    Pen pluma(Color(ColorEstructura), GruesoLineaEstru);
    SolidBrush estructura{Color(ColorEstructura)};
    SolidBrush fondo{Color(ColorFondoTexto)};
    SolidBrush texto{Color(ColorTexto)};
    for (const auto& nudo : E->ListaNudos) {
        const Nudo* n = nudo.get();
        const float x = static_cast<float>(n->X), y = static_cast<float>(n->Y);
        const float t = static_cast<float>(n->TamanoSimbolo);
        // Nodes whose DX number is not positive are drawn as a solid dot and nothing else.
        if (n->NumGDL[DX] <= 0) {
            Circulo(g, nullptr, &estructura, x, y, t);
            continue;
        }
        // The number of rotations at the node picks the symbol: 0 gives a ring with an inner
        // circle, 1 a square, and more give one sector per rotation group.
        const int giros = n->NumGDL[GZ];
        if (giros == 0) {
            Circulo(g, &pluma, &fondo, x, y, t);
            Circulo(g, &pluma, nullptr, x, y, t / 2);
        } else if (giros == 1) {
            g->FillRectangle(&fondo, x - t, y - t, 2 * t, 2 * t);
            g->DrawRectangle(&pluma, x - t, y - t, 2 * t, 2 * t);
        } else {
            for (const auto& grupo : n->ListaGiros) {
                // Half-depths of the bars bounding the sector, 0 when the bar or its profile is
                // missing; they are passed on to DibujaSectorGiro.
                const float h0 = grupo->BarraInicio ? static_cast<float>(grupo->BarraInicio->Perfil
                                                                               ? grupo->BarraInicio->Perfil->GetCanto(
                                                                                     grupo->BarraInicio->OrientacionPerfil)
                                                                               : 0.0) / 2
                                                    : 0.0f;
                const float h1 = grupo->BarraFin ? static_cast<float>(grupo->BarraFin->Perfil
                                                                          ? grupo->BarraFin->Perfil->GetCanto(
                                                                                grupo->BarraFin->OrientacionPerfil)
                                                                          : 0.0) / 2
                                                 : 0.0f;
                DibujaSectorGiro(g, &pluma, &fondo, x, y, grupo->Radio, grupo->AnguloInicio, grupo->AnguloFin,
                                 0.8f * t, h0, h1);
                // Angulos is read with the same index as Barras, so the two lists are taken to be
                // in step. Each bar gets a solid dot on the group radius at its angle, with radius
                // 0.075 of its depth.
                for (size_t i = 0; i < grupo->Barras.size(); ++i) {
                    const Elemento* b = grupo->Barras[i];
                    const float canto =
                        b->Perfil ? static_cast<float>(b->Perfil->GetCanto(b->OrientacionPerfil)) : 0.0f;
                    const float a = grupo->Angulos[i];
                    Circulo(g, nullptr, &estructura, x + grupo->Radio * std::cos(a), y + grupo->Radio * std::sin(a),
                            0.075f * canto);
                }
            }
            // The two concentric circles go over the sectors and close the symbol at the centre.
            Circulo(g, &pluma, &fondo, x, y, 0.8f * t);
            Circulo(g, &pluma, &fondo, x, y, 0.5f * t);
        }
    }
    // Node numbers are drawn in a second pass so no later symbol covers them.
    if (VerNumerosNudos)
        for (const auto& n : E->ListaNudos)
            DibujaTexto(g, Formatea("%d", n->ID), static_cast<float>(n->X), static_cast<float>(n->Y),
                        FormatoCentro.get(), &texto);
}

void CFrazolView::DibujaApoyos(Graphics* g)
{
    Estructura* E = Modelo();
    if (!E)
        return;
    Pen pluma(Color(ColorApoyos), GruesoLineaEstru);
    // Restraints without a node are skipped.
    for (const auto& l : E->ListaLigaduras)
        if (l->Nudo)
            DibujaApoyo(g, l.get(), &pluma, static_cast<float>(l->Nudo->X), static_cast<float>(l->Nudo->Y));

    CFrazolDoc* doc = GetDocument();
    const Hipotesis* hipotesis = doc ? doc->HipotesisActiva : nullptr;
    // Imposed displacements belong to the active load case, so without one only the supports are
    // drawn.
    if (!hipotesis)
        return;
    Pen deformada(Color(ColorDeformada), GruesoLineaDefor);
    SolidBrush valores{Color(ColorDeformada)};
    for (const auto& d : hipotesis->ListaDeforImp) {
        if (!d->Ligadura || !d->Ligadura->Nudo)
            continue;
        const Nudo* n = d->Ligadura->Nudo;
        const float x = static_cast<float>(n->X), y = static_cast<float>(n->Y);
        const float v = static_cast<float>(d->Valor);
        const float t = static_cast<float>(n->TamanoSimbolo);
        switch (d->GDL) {
        case DX:
        case DY:
            // Translations are arrows scaled by FactorDeformada, at 0 for DX and Pi/2 for DY.
            // Rotations are arcs with radius 3t and sweep 10·v.
            DibujaFlecha(g, &deformada, &valores, x, y, FactorDeformada * v, d->GDL == DX ? 0.0f : Pi / 2,
                         TamanoFlecha, AnguloFlecha, VerValoresFuerzas, std::fabs(v), true);
            break;
        case GZ:
            DibujaMomento(g, &deformada, &valores, x, y, 10 * v, 3 * t, 0.75f * t, AnguloFlecha, VerValoresFuerzas,
                          std::fabs(v));
            break;
        default:
            break;
        }
    }
}

void CFrazolView::DibujaApoyo(Graphics* g, const Ligadura* ligadura, const Pen* pluma, float x, float y)
{
    const Nudo* nudo = ligadura->Nudo;
    const float s = static_cast<float>(nudo->TamanoSimbolo);
    // B puts points on the 45° diagonal about s from the node. D sizes the rotational spring's
    // zigzag.
    const float B = 0.707f * s, D = 0.55f * s;
    // The number of rotations at the node changes some symbols: a pin with none shows struts, and
    // a roller with exactly one is set off on a roller circle.
    const int n = nudo->NumGDL[GZ];
    const int tx = ligadura->Tipo[DX], ty = ligadura->Tipo[DY], tg = ligadura->Tipo[GZ];
    auto L = [&](float x1, float y1, float x2, float y2) { g->DrawLine(pluma, x1, y1, x2, y2); };
    auto quebrada = [&](std::vector<PointF> p) { g->DrawLines(pluma, p.data(), static_cast<int>(p.size())); };
    SolidBrush fondo{Color(ColorFondoTexto)};
    auto rodillo = [&](float cx, float cy) { Circulo(g, pluma, &fondo, cx, cy, 0.8f * s); };
    // Hatched ground line along Y at xg, or along X at yg.
    auto sueloVertical = [&](float xg) {
        L(xg, y + 2 * s, xg, y - 2 * s);
        for (int i = 0; i < 4; ++i)
            L(xg - s, y + (1 - i) * s, xg, y + (2 - i) * s);
    };
    // Four strokes hatch the horizontal line, on the -y side.
    auto sueloHorizontal = [&](float yg) {
        L(x - 2 * s, yg, x + 2 * s, yg);
        for (int i = 0; i < 4; ++i)
            L(x + (2 - i) * s, yg, x + (1 - i) * s, yg - s);
    };

    // Pinned support: with no rotations, a ground line at y - 1.2s with two struts from the
    // diagonal points; otherwise a triangle with its apex s from the node.
    if (tx == Fijo && ty == Fijo && tg == Libre) {
        if (n == 0) {
            L(x - 2 * s, y - 1.2f * s, x + 2 * s, y - 1.2f * s);
            L(x - B, y - B, x - 1.2f * s, y - 1.2f * s);
            L(x + B, y - B, x + 1.2f * s, y - 1.2f * s);
        } else {
            const PointF tri[3] = {PointF(x, y - s), PointF(x - s, y - 2 * s), PointF(x + s, y - 2 * s)};
            g->DrawPolygon(pluma, tri, 3);
        }
    } else if (tx == Fijo && ty == Fijo && tg == Fijo) {
        // Fixed support: a line at y - s with three hatch strokes. With no rotations, two struts
        // reach it from the diagonal points.
        L(x - 2 * s, y - s, x + 2 * s, y - s);
        L(x - s, y - s, x - 2 * s, y - 2 * s);
        L(x, y - s, x - s, y - 2 * s);
        L(x + s, y - s, x, y - 2 * s);
        if (n == 0) {
            L(x - B, y - B, x - s, y - s);
            L(x + B, y - B, x + s, y - s);
        }
    } else if (tx == Fijo && ty == Libre && tg == Libre) {
        // A support fixed only in X hugs the node at x - 1.2s. With one rotation it moves out to x
        // - 3s with a roller circle at x - 2s.
        if (n != 1) {
            sueloVertical(x - 1.2f * s);
        } else {
            sueloVertical(x - 3 * s);
            rodillo(x - 2 * s, y);
        }
    } else if (tx == Fijo && ty == Libre && tg == Fijo) {
        // Fixed in X and rotation but free in Y: two parallel vertical lines.
        L(x - s, y + 2 * s, x - s, y - 2 * s);
        L(x - 2 * s, y + 2 * s, x - 2 * s, y - 2 * s);
    } else if (tx == Libre && ty == Fijo && tg == Libre) {
        if (n == 1) {
            sueloHorizontal(y - 3 * s);
            rodillo(x, y - 2 * s);
        } else {
            sueloHorizontal(y - 1.2f * s);
        }
    } else if (tx == Libre && ty == Fijo && tg == Fijo) {
        // Fixed in Y and rotation but free in X: two parallel horizontal lines.
        L(x - 2 * s, y - s, x + 2 * s, y - s);
        L(x - 2 * s, y - 2 * s, x + 2 * s, y - 2 * s);
    } else {
        // One part for each direction.
        if (tx == Fijo)
            L(x, y, x - 2 * s, y);
        else if (tx == Elastico && ligadura->K[DX] != 0)
            quebrada({{x, y}, {x - 2 * B, y}, {x - 2.25f * B, y + B}, {x - 2.75f * B, y - B}, {x - 3 * B, y},
                      {x - 4 * B, y}});
        // Each direction is treated alone. Fixed gives a straight stub, elastic with nonzero
        // stiffness gives a zigzag spring, and free or zero stiffness gives nothing.
        if (ty == Fijo)
            L(x, y, x, y - 2 * s);
        else if (ty == Elastico && ligadura->K[DY] != 0)
            quebrada({{x, y}, {x, y - 2 * B}, {x + B, y - 2.25f * B}, {x - B, y - 2.75f * B}, {x, y - 3 * B},
                      {x, y - 4 * B}});
        if (tg == Fijo)
            L(x, y, x + 2 * s, y + 2 * s);
        else if (tg == Elastico && ligadura->K[GZ] != 0)
            quebrada({{x, y}, {x - 2 * D, y - 2 * D}, {x - 1.25f * D, y - 3.25f * D}, {x - 3.75f * D, y - 1.75f * D},
                      {x - 3 * D, y - 3 * D}, {x - 4 * D, y - 4 * D}});
    }
}

void CFrazolView::DibujaFormaPerfiles(Graphics* g)
{
    Estructura* E = Modelo();
    if (!E)
        return;
    SolidBrush estructura{Color(ColorEstructura)};
    SolidBrush fondo{Color(ColorFondoTexto)};
    const float fa = EspesorRelativoAla, fw = EspesorRelativoAlma;
    for (const auto& el : E->ListaElementos) {
        const Elemento* e = el.get();
        if (!EsBarraDibujada(e) || !e->N1 || !e->N2 || !e->Perfil)
            continue;
        const PerfilEstruc* p = e->Perfil;
        const Direccion d(e);
        const int o = e->OrientacionPerfil;
        const float L = static_cast<float>(e->GetLongitud());
        // Shapes are drawn a quarter of the way along the bar from N1.
        const float qx = static_cast<float>(e->N1->X) + L / 4 * d.c, qy = static_cast<float>(e->N1->Y) + L / 4 * d.s;
        // Points of the shape in the bar's frame, turned a quarter turn for o = 1.
        auto rellena = [&](const std::vector<PointF>& forma, const Brush* brocha, bool girar) {
            std::vector<PointF> puntos;
            for (PointF q : forma) {
                if (girar)
                    q = PointF(-q.Y, q.X);
                puntos.emplace_back(qx + q.X * d.c - q.Y * d.s, qy + q.X * d.s + q.Y * d.c);
            }
            g->FillPolygon(brocha, puntos.data(), static_cast<int>(puntos.size()));
        };
        const float hv = static_cast<float>(p->h) / 2, bv = static_cast<float>(p->b) / 2;
        // f is the inner flange face, a thickness fa·hv in from the outer face.
        const float f = (1 - fa) * hv;
        const bool girar = o == 1;
        switch (p->TipoSeccion) {
        case PerfilEstruc::SeccionDobleT: {
            // Double T, channel and rectangular tube are shaped only for orientations 0 and 1.
            // Circular tubes and unknown sections ignore the turn.
            if (o != 0 && o != 1)
                break;
            // Half-width of the web in the double-T outline.
            const float w = fw * bv / 2;
            rellena({{bv, hv}, {-bv, hv}, {-bv, f}, {-w, f}, {-w, -f}, {-bv, -f}, {-bv, -hv}, {bv, -hv}, {bv, -f},
                     {w, -f}, {w, f}, {bv, f}},
                    &estructura, girar);
            break;
        }
        case PerfilEstruc::SeccionU:
            if (o != 0 && o != 1)
                break;
            rellena({{bv, hv}, {-bv, hv}, {-bv, -hv}, {bv, -hv}, {bv, -f}, {fw * bv - bv, -f}, {fw * bv - bv, f},
                     {bv, f}},
                    &estructura, girar);
            break;
        case PerfilEstruc::SeccionTuboRect: {
            if (o != 0 && o != 1)
                break;
            const float t = (fa + fw) * (hv + bv) / 4;
            // The tube is filled as four strips of thickness t: top, bottom, left and right walls.
            rellena({{-bv, hv}, {bv, hv}, {bv, hv - t}, {-bv, hv - t}}, &estructura, girar);
            rellena({{-bv, -hv}, {bv, -hv}, {bv, -hv + t}, {-bv, -hv + t}}, &estructura, girar);
            rellena({{-bv, hv - t}, {-bv + t, hv - t}, {-bv + t, -hv + t}, {-bv, -hv + t}}, &estructura, girar);
            rellena({{bv - t, hv - t}, {bv, hv - t}, {bv, -hv + t}, {bv - t, -hv + t}}, &estructura, girar);
            break;
        }
        case PerfilEstruc::SeccionTuboCircular: {
            std::vector<PointF> exterior, interior;
            // A 16-sided polygon approximates the circle. The outer one is filled in the structure
            // colour and the inner one, of radius (1 - fa)·hv, in the background colour, leaving a
            // ring.
            for (int i = 0; i < 16; ++i) {
                const float a = i * Pi / 8;
                exterior.emplace_back(hv * std::cos(a), hv * std::sin(a));
                interior.emplace_back((1 - fa) * hv * std::cos(a), (1 - fa) * hv * std::sin(a));
            }
            rellena(exterior, &estructura, false);
            rellena(interior, &fondo, false);
            break;
        }
        default: {
            const float k = static_cast<float>(p->GetCanto(o));
            // Unknown sections become a rectangle of depth k and half-width Area/k/2, or zero
            // width when k is 0.
            const float u = k != 0 ? static_cast<float>(p->Area) / k / 2 : 0.0f;
            rellena({{u, k / 2}, {-u, k / 2}, {-u, -k / 2}, {u, -k / 2}}, &estructura, false);
        }
        }
    }
}
