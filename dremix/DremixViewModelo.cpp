// The space view's model layers (bars, pinned ends, nodes, springs, supports,
// general and local axes, cross-section shapes, the quick drawing) and its
// symbol routines (arrow, zig-zag spring, coil). Symbols are built in 3D and
// projected point by point, except arrow heads, texts, pins and clamps,
// which are built in the projected plane. All sizes are model lengths.
#include "dremix/DremixView.h"

#include "elements/Elemento.h"
#include "entities/Codigos.h"
#include "entities/Globales.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "model/Estructura.h"
#include "model/Ligadura.h"
#include "platform/core/Numeros.h"

#include <array>
#include <cmath>
#include <vector>

using namespace Gdiplus;

namespace {

// A model-space point or direction, used to build symbols in 3D before each point goes through
// Proyecta; only the sum and the product by a number are defined.
struct V3 {
    double x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator*(double k, V3 a) { return {k * a.x, k * a.y, k * a.z}; }

V3 Punto(const Nudo* n) { return {n->X, n->Y, n->Z}; }

// Local axis i of the element, as filled in by GetEjeLocal; the callers here ask for 1, 2 and 3.
V3 Eje(const Elemento* e, int i)
{
    V3 v;
    e->GetEjeLocal(i, &v.x, &v.y, &v.z);
    return v;
}

// Only these two element types get the two-edge outline, labels and section shapes; springs and
// other elements are skipped there.
bool EsBarra(const Elemento* e) { return e->Tipo == TipoVI3EE || e->Tipo == TipoBA3; }

// The profile depth in its orientation, or 0 without a profile; with 0 the two edges of
// DibujaBarras fall on each other and draw a single line.
float Canto(const Elemento* e)
{
    return e->Perfil ? static_cast<float>(e->Perfil->GetCanto(e->OrientacionPerfil)) : 0.0f;
}

// Sum of the node's rotational freedom numbers; DibujaBarras treats a positive sum as a node with
// rotations, where the end of a space bar is drawn pinned.
int Giros(const Nudo* n) { return n->NumGDL[GX] + n->NumGDL[GY] + n->NumGDL[GZ]; }

}  // namespace

// In an orthographic projection a straight model segment stays straight, so projecting its two
// ends is enough.
void CDremixView::Linea(Graphics* g, const Pen* pluma, double x0, double y0, double z0, double x1, double y1,
                        double z1) const
{
    g->DrawLine(pluma, Proyecta(x0, y0, z0), Proyecta(x1, y1, z1));
}

void CDremixView::TextoAlineado(Graphics* g, const std::string& texto, PointF a, PointF b, const Brush* brocha,
                                bool caja)
{
    // If the projected segment points leftward (cosine below -0.01), it is turned by Pi so the
    // text reads left to right: a segment from (0,0) to (-1,0) gives Pi, cosine -1, and ends at 0.
    // Nearly vertical segments are left as they are. DibujaTexto takes degrees.
    float angulo = std::atan2(b.Y - a.Y, b.X - a.X);
    if (std::cos(angulo) < -0.01f)
        angulo -= Pi;
    DibujaTexto(g, texto, (a.X + b.X) * 0.5f, (a.Y + b.Y) * 0.5f, FormatoCentro.get(), brocha,
                angulo * 180 / Pi, caja);
}

// One line per element that has both nodes, with no profile depth, labels or pins.
void CDremixView::DibujaBarrasRapido(Graphics* g)
{
    Pen pluma(Color(ColorEstructura), GruesoLineaEstru);
    for (const auto& e : Modelo()->ListaElementos)
        if (e->N1 && e->N2)
            g->DrawLine(&pluma, Proyecta(e->N1), Proyecta(e->N2));
}

void CDremixView::DibujaEjesGenerales(Graphics* g)
{
    float l[6];
    CalculaLimitesEstructura(l[0], l[1], l[2], l[3], l[4], l[5]);
    // The axis length is a tenth of the mean side of the nodes' box: a box 1000 by 500 by 0 gives
    // (1000 + 500 + 0) / 3 / 10 = 50. Without nodes, or with all nodes at one point, it is 0 and
    // LongitudEjes is used.
    float L = ((l[1] - l[0]) + (l[3] - l[2]) + (l[5] - l[4])) / 3 / 10;
    if (L == 0)
        L = LongitudEjes;
    Pen x(Color(255, 0, 0), GruesoLineaEstru), y(Color(0, 128, 0), GruesoLineaEstru),
        z(Color(0, 0, 255), GruesoLineaEstru);
    Linea(g, &x, 0, 0, 0, L, 0, 0);
    Linea(g, &y, 0, 0, 0, 0, L, 0);
    Linea(g, &z, 0, 0, 0, 0, 0, L);
}

// Two passes over the elements: outlines and labels first, then the pin circles, whose background
// fill covers the bar lines drawn beneath them.
void CDremixView::DibujaBarras(Graphics* g)
{
    Pen pluma(Color(ColorEstructura), GruesoLineaEstru);
    SolidBrush fondo{Color(ColorFondoTexto)};
    SolidBrush texto{Color(ColorTexto)};
    Estructura* E = Modelo();
    for (const auto& el : E->ListaElementos) {
        const Elemento* e = el.get();
        if (!EsBarra(e) || !e->N1 || !e->N2)
            continue;
        // Each bar is drawn as two lines shifted by plus and minus half the depth along local axis
        // 2: a depth of 300 puts them 150 to each side of the node-to-node line.
        const double mitad = 0.5 * Canto(e);
        const V3 e2 = Eje(e, 2);
        for (double s : {-1.0, 1.0}) {
            const V3 a = Punto(e->N1) + (s * mitad) * e2, b = Punto(e->N2) + (s * mitad) * e2;
            Linea(g, &pluma, a.x, a.y, a.z, b.x, b.y, b.z);
        }
        // The label is the number, the profile name, or both joined as in "12 - " followed by the
        // name.
        std::string etiqueta;
        if (VerNumerosBarras)
            etiqueta = Formatea("%d", e->ID);
        if (VerTiposPerfiles && e->Perfil)
            etiqueta += (etiqueta.empty() ? "" : " - ") + e->Perfil->Nombre;
        if (!etiqueta.empty())
            TextoAlineado(g, etiqueta, Proyecta(e->N1), Proyecta(e->N2), &texto, false);
    }
    // Pinned ends of space bars, where a beam meets them.
    for (const auto& el : E->ListaElementos) {
        const Elemento* e = el.get();
        if (e->Tipo != TipoBA3 || !e->N1 || !e->N2)
            continue;
        // Pin radius is 10% more than half the depth, measured in the projected plane, so the
        // circle stays round at any viewpoint.
        const float r = 0.5f * Canto(e) * 1.1f;
        const PointF p1 = Proyecta(e->N1), p2 = Proyecta(e->N2);
        // Direction of the projected bar; the circles sit on it, 2 symbol sizes in from N1 and 2.2
        // in from N2. If both nodes project to one point, atan2(0, 0) gives 0 and the offset runs
        // along projected x.
        const float a = std::atan2(p2.Y - p1.Y, p2.X - p1.X);
        const float c = std::cos(a), s = std::sin(a);
        auto circulo = [&](PointF centro) {
            const RectF caja(centro.X - r, centro.Y - r, 2 * r, 2 * r);
            g->FillEllipse(&fondo, caja);
            g->DrawEllipse(&pluma, caja);
        };
        if (Giros(e->N1) > 0) {
            const float t = static_cast<float>(e->N1->TamanoSimbolo);
            circulo(PointF(p1.X + 2 * t * c, p1.Y + 2 * t * s));
        }
        if (Giros(e->N2) > 0) {
            const float t = static_cast<float>(e->N2->TamanoSimbolo);
            circulo(PointF(p2.X - 2.2f * t * c, p2.Y - 2.2f * t * s));
        }
    }
}

void CDremixView::DibujaEjesLocales(Graphics* g)
{
    const ARGB colores[3] = {Color::MakeARGB(255, 255, 0, 0), Color::MakeARGB(255, 0, 128, 0),
                             Color::MakeARGB(255, 0, 0, 255)};
    for (const auto& el : Modelo()->ListaElementos) {
        const Elemento* e = el.get();
        if (!e->N1 || !e->N2)
            continue;
        // Each arrow is a fifth of the element length from its midpoint: an element 5000 long gets
        // arrows 1000 long, heads TamanoSimbolo.
        const double L = e->GetLongitud() / 5;
        const V3 M = 0.5 * (Punto(e->N1) + Punto(e->N2));
        const PointF pm = Proyecta(M.x, M.y, M.z);
        for (int i = 0; i < 3; ++i) {
            Pen pluma(Color(colores[i]), GruesoLineaEstru);
            SolidBrush brocha{Color(colores[i])};
            const V3 T = M + L * Eje(e, i + 1);
            const PointF pt = Proyecta(T.x, T.y, T.z);
            DibujaFlecha(g, &pluma, &brocha, pm.X, pm.Y, pt.X, pt.Y, TamanoSimbolo, AnguloFlecha, false, false, 0,
                         false);
        }
    }
}

void CDremixView::DibujaNudos(Graphics* g)
{
    Pen pluma(Color(ColorEstructura), GruesoLineaEstru);
    SolidBrush lleno{Color(ColorEstructura)};
    SolidBrush fondo{Color(ColorFondoTexto)};
    SolidBrush texto{Color(ColorTexto)};
    for (const auto& nudo : Modelo()->ListaNudos) {
        const Nudo* n = nudo.get();
        const PointF p = Proyecta(n);
        const float t = static_cast<float>(n->TamanoSimbolo);
        const RectF caja(p.X - t, p.Y - t, 2 * t, 2 * t);
        // The first translational freedom number 0 or below gives a filled disc. Otherwise: all
        // three rotational numbers 0 give a hollow circle; all three equal to 1, or any above 1, a
        // square, with an inner circle of half the size when any is above 1. Other mixes, such as
        // 1, 0, 0, draw no symbol, only the number.
        if (n->NumGDL[DX] <= 0) {
            g->FillEllipse(&lleno, caja);
        } else {
            const int rx = n->NumGDL[GX], ry = n->NumGDL[GY], rz = n->NumGDL[GZ];
            if (rx == 0 && ry == 0 && rz == 0) {
                g->FillEllipse(&fondo, caja);
                g->DrawEllipse(&pluma, caja);
            } else if ((rx == 1 && ry == 1 && rz == 1) || rx > 1 || ry > 1 || rz > 1) {
                g->FillRectangle(&fondo, caja);
                g->DrawRectangle(&pluma, caja);
                if (rx > 1 || ry > 1 || rz > 1)
                    g->DrawEllipse(&pluma, p.X - t / 2, p.Y - t / 2, t, t);
            }
        }
        if (VerNumerosNudos)
            DibujaTexto(g, Formatea("%d", n->ID), p.X, p.Y, FormatoCentro.get(), &texto);
    }
}

void CDremixView::DibujaResortes(Graphics* g)
{
    Pen pluma(Color(ColorEstructura), GruesoLineaEstru);
    for (const auto& el : Modelo()->ListaElementos) {
        const Elemento* e = el.get();
        // Spring types map to axes 1, 2, 3; the coil has a stem of half the node's symbol size, a
        // length of one size, a radius of half a size and three turns.
        const int eje = e->Tipo == TipoREGX ? 1 : e->Tipo == TipoREGY ? 2 : e->Tipo == TipoREGZ ? 3 : 0;
        // A spring whose node is missing (a damaged model) has nowhere to go.
        if (eje == 0 || !e->N1)
            continue;
        const float t = static_cast<float>(e->N1->TamanoSimbolo);
        DibujaHelice(g, &pluma, e->N1->X, e->N1->Y, e->N1->Z, 0.5f * t, t, 0.5f * t, eje, 3);
    }
}

void CDremixView::DibujaApoyos(Graphics* g)
{
    Pen pluma(Color(ColorApoyos), GruesoLineaEstru);
    Pen doble(Color(ColorApoyos), 2 * GruesoLineaEstru);
    SolidBrush fondo{Color(ColorFondoTexto)};
    for (const auto& l : Modelo()->ListaLigaduras) {
        const Nudo* n = l->Nudo;
        if (!n)
            continue;
        const float t = static_cast<float>(n->TamanoSimbolo);
        const PointF P = Proyecta(n);
        const double X = n->X, Y = n->Y, Z = n->Z;
        const int* T = l->Tipo;
        // With all three displacements fixed the support is drawn as one symbol (pin, cylinder or
        // clamp) from the rotation pattern; any other case goes on to the direction-by-direction
        // drawing.
        const bool desplazamientosFijos = T[DX] == Fijo && T[DY] == Fijo && T[DZ] == Fijo;
        if (desplazamientosFijos) {
            if (T[GX] == Libre && T[GY] == Libre && T[GZ] == Libre) {
                // All rotations free: a triangle offset from the node in projected y when the node
                // has rotations; otherwise a triangle with its apex on the node and a circle over
                // it.
                if (Giros(n) != 0) {
                    const PointF tri[3] = {PointF(P.X, P.Y - t), PointF(P.X - t, P.Y - 2 * t),
                                           PointF(P.X + t, P.Y - 2 * t)};
                    g->DrawPolygon(&pluma, tri, 3);
                } else {
                    const PointF tri[3] = {P, PointF(P.X - t, P.Y - 1.5f * t), PointF(P.X + t, P.Y - 1.5f * t)};
                    g->DrawPolygon(&pluma, tri, 3);
                    const RectF caja(P.X - t, P.Y - t, 2 * t, 2 * t);
                    g->FillEllipse(&fondo, caja);
                    g->DrawEllipse(&pluma, caja);
                }
                continue;
            }
            // A cylinder about the one free rotation's axis.
            int ejeLibre = -1;
            if (T[GX] == Libre && T[GY] == Fijo && T[GZ] == Fijo)
                ejeLibre = 0;
            else if (T[GX] == Fijo && T[GY] == Libre && T[GZ] == Fijo)
                ejeLibre = 1;
            else if (T[GX] == Fijo && T[GY] == Fijo && T[GZ] == Libre)
                ejeLibre = 2;
            if (ejeLibre >= 0) {
                auto punto = [&](double axial, double ang) {
                    const double u = t * std::cos(ang), v = t * std::sin(ang);
                    // Each row puts the axial offset on the free axis and the circle on the other
                    // two: ejeLibre 1 gives (u, axial, v).
                    const double d[3][3] = {{axial, u, v}, {u, axial, v}, {u, v, axial}};
                    return Proyecta(X + d[ejeLibre][0], Y + d[ejeLibre][1], Z + d[ejeLibre][2]);
                };
                for (double axial : {-static_cast<double>(t), static_cast<double>(t)}) {
                    std::vector<PointF> circulo;
                    // 21 points with k = 20 at angle 2 pi close each end ring; eight lines at 45
                    // degree steps join the rings at plus and minus t.
                    for (int k = 0; k <= 20; ++k)
                        circulo.push_back(punto(axial, k * 2 * M_PI / 20));
                    g->DrawLines(&pluma, circulo.data(), static_cast<int>(circulo.size()));
                }
                for (int k = 0; k < 8; ++k)
                    g->DrawLine(&pluma, punto(-t, k * M_PI / 4), punto(t, k * M_PI / 4));
                continue;
            }
            if (T[GX] == Fijo && T[GY] == Fijo && T[GZ] == Fijo) {
                g->DrawLine(&pluma, P.X - 2 * t, P.Y - t, P.X + 2 * t, P.Y - t);
                for (float x : {P.X - t, P.X, P.X + t})
                    g->DrawLine(&pluma, x, P.Y - t, x - t, P.Y - 2 * t);
                continue;
            }
        }
        // Direction by direction.
        const double d = 2 * t;
        // Indices 0 to 2 are displacements, drawn toward the negative axis; 3 to 5 are rotations,
        // drawn toward the positive axis, each 2t long.
        const double hacia[6][3] = {{-d, 0, 0}, {0, -d, 0}, {0, 0, -d}, {d, 0, 0}, {0, d, 0}, {0, 0, d}};
        for (int k = 0; k < 6; ++k) {
            if (T[k] == Fijo) {
                Linea(g, &doble, X, Y, Z, X + hacia[k][0], Y + hacia[k][1], Z + hacia[k][2]);
            } else if (T[k] == Elastico && l->K[k] != 0) {
                // An elastic direction with nonzero K gets a zig-zag spring for a displacement and
                // a reversed coil for a rotation: k = 3 gives eje -1 and k = 5 gives eje -3.
                if (k < 3)
                    DibujaResorte(g, &pluma, X, Y, Z, 4 * t, k + 1);
                else
                    DibujaHelice(g, &pluma, X, Y, Z, 1.5f * t, 4.5f * t, t, -(k - 2), 4);
            }
        }
    }
}

void CDremixView::DibujaFormaPerfiles(Graphics* g)
{
    SolidBrush brocha{Color(ColorEstructura)};
    for (const auto& el : Modelo()->ListaElementos) {
        const Elemento* e = el.get();
        if (!EsBarra(e) || !e->N1 || !e->N2 || !e->Perfil)
            continue;
        const PerfilEstruc* P = e->Perfil;
        const V3 e1 = Eje(e, 1), e2 = Eje(e, 2), e3 = Eje(e, 3);
        // The section is drawn in the plane of local axes 2 and 3 at a quarter of the length from
        // N1, y along e2 and z along e3.
        const V3 C = Punto(e->N1) + (e->GetLongitud() / 4) * e1;
        auto punto = [&](double y, double z) {
            const V3 q = C + y * e2 + z * e3;
            return Proyecta(q.x, q.y, q.z);
        };
        auto poligono = [&](std::initializer_list<std::array<double, 2>> yz) {
            std::vector<PointF> puntos;
            for (const auto& p : yz)
                puntos.push_back(punto(p[0], p[1]));
            g->FillPolygon(&brocha, puntos.data(), static_cast<int>(puntos.size()));
        };
        // a and c are half the height and half the width; p and q are the flange and web
        // thicknesses as fractions of them.
        const double a = P->h / 2, c = P->b / 2, p = EspesorRelativoAla, q = EspesorRelativoAlma;
        const int tipo = P->TipoSeccion;
        // Section types 1 to 3 are drawn only in orientation 0; in other orientations they draw
        // nothing.
        if ((tipo == 1 || tipo == 2 || tipo == 3) && e->OrientacionPerfil != 0)
            continue;
        if (tipo == 1) {
            const double f = a - p * a;
            poligono({{a, -c}, {a, c}, {f, c}, {f, 0.5 * q * c}, {-f, 0.5 * q * c}, {-f, c}, {-a, c}, {-a, -c},
                      {-f, -c}, {-f, -0.5 * q * c}, {f, -0.5 * q * c}, {f, -c}});
        } else if (tipo == 2) {
            const double f = (1 - p) * a;
            // An eight-point outline with flanges (1 - p) times a from the centre and the web q
            // times c thick at the +z side, open toward -z.
            poligono({{a, -c}, {a, c}, {-a, c}, {-a, -c}, {-f, -c}, {-f, c - q * c}, {f, c - q * c}, {f, -c}});
        } else if (tipo == 3) {
            // A hollow rectangle drawn as four filled strips of wall w: a = 100, c = 50, p = 0.2,
            // q = 0.3 give w = 0.5 x 150 / 4 = 18.75.
            const double w = (p + q) * (a + c) / 4;
            poligono({{a - w, -c}, {a, -c}, {a, c}, {a - w, c}});
            poligono({{-a, -c}, {-(a - w), -c}, {-(a - w), c}, {-a, c}});
            poligono({{-(a - w), -c}, {a - w, -c}, {a - w, -(c - w)}, {-(a - w), -(c - w)}});
            poligono({{-(a - w), c - w}, {a - w, c - w}, {a - w, c}, {-(a - w), c}});
        } else if (tipo == 4) {
            // A ring of sixteen quadrilaterals between radius a and radius (1 - p) times a.
            const double ri = (1 - p) * a;
            for (int k = 0; k < 16; ++k) {
                const double t0 = k * M_PI / 8, t1 = (k + 1) * M_PI / 8;
                poligono({{a * std::cos(t0), a * std::sin(t0)},
                          {a * std::cos(t1), a * std::sin(t1)},
                          {ri * std::cos(t1), ri * std::sin(t1)},
                          {ri * std::cos(t0), ri * std::sin(t0)}});
            }
        } else {
            const double d = Canto(e);
            if (d > 0) {
                // A rectangle of the profile's depth whose width makes its area equal the
                // profile's: area 2000 and depth 100 give width 20.
                const double w = P->Area / d;
                poligono({{d / 2, -w / 2}, {d / 2, w / 2}, {-d / 2, w / 2}, {-d / 2, -w / 2}});
            } else if (P->Area > 0) {
                // No depth: the section is drawn as a line across e3 of the
                // side of a square of its area, never an infinite width.
                Pen pluma(Color(ColorEstructura), GruesoLineaEstru);
                const double w = std::sqrt(P->Area);
                g->DrawLine(&pluma, punto(0, -w / 2), punto(0, w / 2));
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Symbol routines

void CDremixView::DibujaFlecha(Graphics* g, const Pen* pluma, const Brush* brocha, float x0, float y0, float x1,
                               float y1, float cabeza, float alfa, bool doble, bool verValor, float valor,
                               bool cerrada)
{
    if (alfa == 0)
        alfa = AnguloFlecha;
    // The head points H1 and H2 lie at length cabeza from the tip, turned by Pi minus and plus
    // alfa from the direction; B is the middle of their base. With doble a second head is shifted
    // back by cabeza.
    const float d = std::atan2(y1 - y0, x1 - x0);
    const PointF T(x1, y1);
    const PointF H1(x1 + cabeza * std::cos(d + Pi - alfa), y1 + cabeza * std::sin(d + Pi - alfa));
    const PointF H2(x1 + cabeza * std::cos(d + Pi + alfa), y1 + cabeza * std::sin(d + Pi + alfa));
    const PointF B((H1.X + H2.X) / 2, (H1.Y + H2.Y) / 2);
    const PointF atras(cabeza * std::cos(d), cabeza * std::sin(d));
    const PointF H1b(H1.X - atras.X, H1.Y - atras.Y), H2b(H2.X - atras.X, H2.Y - atras.Y);
    const PointF P(x0, y0);
    if (!cerrada) {
        g->DrawLine(pluma, P, T);
        g->DrawLine(pluma, T, H1);
        g->DrawLine(pluma, H2, T);
        if (doble) {
            g->DrawLine(pluma, B, H1b);
            g->DrawLine(pluma, H2b, B);
        }
    } else {
        // A closed arrow's shaft stops at the base of the rearmost head, so it does not cross the
        // triangle outlines.
        const PointF fin = doble ? PointF((H1b.X + H2b.X) / 2, (H1b.Y + H2b.Y) / 2) : B;
        g->DrawLine(pluma, P, fin);
        const PointF tri[3] = {T, H1, H2};
        g->DrawPolygon(pluma, tri, 3);
        if (doble) {
            const PointF tri2[3] = {B, H1b, H2b};
            g->DrawPolygon(pluma, tri2, 3);
        }
    }
    if (verValor) {
        const float v = std::fabs(valor);
        // The number of decimals falls as the magnitude grows: 3.456 prints "3.46", 45.6 prints
        // "45.6", 456 prints "456". The choice uses the absolute value; the printed value keeps
        // its sign.
        const std::string texto = Formatea(v < 10 ? "%.2f" : v < 100 ? "%.1f" : "%.0f", valor);
        // The direction is brought into (0, 2 Pi] and its quadrant picks the text anchor, so the
        // value sits beyond the tip at 0.8 of the head length.
        const float a = d > 0 ? d : d + 2 * Pi;
        const StringFormat* formato = FormatoCentro.get();
        if (a >= 0 && a <= Pi / 2)
            formato = FormatoArribaDerecha.get();
        else if (a > Pi / 2 && a <= Pi)
            formato = FormatoArribaIzquierda.get();
        else if (a > Pi && a <= 1.49f * Pi)
            formato = FormatoAbajoIzquierda.get();
        else if (a > 1.49f * Pi && a <= 2 * Pi)
            formato = FormatoAbajoDerecha.get();
        DibujaTexto(g, texto, x1 + 0.8f * cabeza * std::cos(d), y1 + 0.8f * cabeza * std::sin(d), formato, brocha);
    }
}

void CDremixView::DibujaResorte(Graphics* g, const Pen* pluma, double x, double y, double z, float longitud,
                                int eje)
{
    if (eje < 1 || eje > 3)
        return;
    // Eight points along the axis, the last at 3.5 s, exactly the length; the zig-zag swings s to
    // either side. A length of 40 gives s of about 11.43.
    const double s = longitud / 3.5;
    const double a[8] = {0, s, 1.25 * s, 1.75 * s, 2.25 * s, 2.75 * s, 3 * s, 3.5 * s};
    const double o[8] = {0, 0, s, -s, s, -s, 0, 0};
    PointF puntos[8];
    for (int i = 0; i < 8; ++i) {
        // Offsets across the axis: along Z for X and Y, along X for Z.
        const double dx = eje == 1 ? a[i] : eje == 3 ? o[i] : 0;
        const double dy = eje == 2 ? a[i] : 0;
        const double dz = eje == 3 ? a[i] : o[i];
        puntos[i] = Proyecta(x + dx, y + dy, z + dz);
    }
    g->DrawLines(pluma, puntos, 8);
}

void CDremixView::DibujaHelice(Graphics* g, const Pen* pluma, double x, double y, double z, float tallo,
                               float longitud, float radio, int eje, int vueltas)
{
    // Maps an axial offset and a point (u, v) of the coil's circle to a projected point; the
    // negative axes run the other way and the default case serves -3.
    auto desplazado = [&](double axial, double u, double v) {
        switch (eje) {
        case 1: return Proyecta(x + axial, y + v, z - u);
        case -1: return Proyecta(x - axial, y + v, z + u);
        case 2: return Proyecta(x + u, y + axial, z - v);
        case -2: return Proyecta(x + u, y - axial, z + v);
        case 3: return Proyecta(x + u, y + v, z + axial);
        default: return Proyecta(x - u, y + v, z - axial);
        }
    };
    if (eje == 0 || eje < -3 || eje > 3 || vueltas <= 0)
        return;
    std::vector<PointF> puntos;
    puntos.push_back(Proyecta(x, y, z));
    puntos.push_back(desplazado(tallo, 0, 0));
    // The stem runs from the node to tallo, then 100 samples cover vueltas turns: at k = 99, t is
    // vueltas times 2 pi and axial is tallo plus longitud.
    for (int k = 0; k < 100; ++k) {
        const double t = k * vueltas * 2 * M_PI / 99;
        const double axial = tallo + t * (longitud / vueltas) / (2 * M_PI);
        puntos.push_back(desplazado(axial, radio * std::cos(t), radio * std::sin(t)));
    }
    g->DrawLines(pluma, puntos.data(), static_cast<int>(puntos.size()));
}
