// The space view's layers of the active load case: nodal forces and moments,
// loads on bars and self weight, the six internal-force diagrams, the
// reactions, the deformed shape and the buckling mode; and the automatic
// scales computed before every drawing. A moment is drawn as its vector
// (right-hand rule) with a double head. Nothing here shows a message: a
// drawing never stops on a box.
#include "dremix/DremixView.h"

#include "comun/app/DocumentoEstructura.h"
#include "elements/Carga.h"
#include "elements/Elemento.h"
#include "elements/Esfuerzo.h"
#include "entities/Codigos.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "platform/core/Numeros.h"

#include <algorithm>
#include <cmath>

using namespace Gdiplus;

namespace {

// Small 3D vector of doubles with only the sum and scaling the drawing code needs.
struct V3 {
    double x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator*(double k, V3 a) { return {k * a.x, k * a.y, k * a.z}; }

V3 Punto(const Nudo* n) { return {n->X, n->Y, n->Z}; }

// Local axis i of the element, 1 to 3 as used here.
V3 Eje(const Elemento* e, int i)
{
    V3 v;
    e->GetEjeLocal(i, &v.x, &v.y, &v.z);
    return v;
}

// 0 gives X, 1 gives Y, any other value gives Z.
V3 EjeGlobal(int i) { return i == 0 ? V3{1, 0, 0} : i == 1 ? V3{0, 1, 0} : V3{0, 0, 1}; }

// Direction of a bar load: 1..3 the local axes, 4..6 the global ones.
V3 DireccionDeCarga(const Elemento* e, int dir)
{
    if (dir >= 1 && dir <= 3)
        return Eje(e, dir);
    if (dir >= 4 && dir <= 6)
        return EjeGlobal(dir - 4);
    // Any other direction code gives a zero vector, so the load's arrows have no length and sit on
    // the bar.
    return {};
}

std::string Valor2(float v)
{
    const float a = std::fabs(v);
    return Formatea(a < 10 ? "%.2f" : a < 100 ? "%.1f" : "%.0f", v);
}

// The longest element, end to end in 3D (one-node elements count 0).
float LongitudMaxima(const Estructura* E)
{
    // Measured from node coordinates; an empty model gives 0.
    float l = 0;
    for (const auto& e : E->ListaElementos)
        if (e->N1 && e->N2) {
            const float dx = static_cast<float>(e->N2->X - e->N1->X), dy = static_cast<float>(e->N2->Y - e->N1->Y),
                        dz = static_cast<float>(e->N2->Z - e->N1->Z);
            l = std::max(l, std::sqrt(dx * dx + dy * dy + dz * dz));
        }
    return l;
}

}  // namespace

// The scales come from every load case, not just the active one, so they stay the same when the
// shown case changes.
void CDremixView::CalculaEscalas()
{
    Estructura* E = Modelo();
    if (!E)
        return;
    const float Lmax = LongitudMaxima(E);
    const bool resultados = ResultadosEstaticos();
    if (EscalaFuerzasAuto) {
        // Stays 0 when no force passes the threshold, so force arrows then have no length.
        EscalaFuerzas = 0;
        double F = 0;
        for (const auto& h : E->ListaHipotesis) {
            F = std::max(F, h->GetMaxCarga(E));
            if (resultados)
                for (const auto& esf : h->ListaEsfuerzos)
                    for (int c = 1; c <= 3; ++c)
                        F = std::max(F, esf->GetMaximoAbsoluto(c));
        }
        if (F > UmbralFuerzas)
            EscalaFuerzas = static_cast<float>(0.8 * Lmax / F);
    }
    if (EscalaMomentosAuto) {
        EscalaMomentos = 0;
        double M = 0;
        for (const auto& h : E->ListaHipotesis) {
            // Nodal moment components, MOM loads on bars and components 4 to 6 of the internal
            // forces all count.
            for (const auto& f : h->ListaFuerzasNodales)
                for (int c = GX; c <= GZ; ++c)
                    M = std::max(M, std::fabs(f->Valor[c]));
            for (const auto& c : h->ListaCargas)
                if (c->Tipo == MOM)
                    M = std::max(M, std::fabs(c->GetParam(0)));
            if (resultados)
                for (const auto& esf : h->ListaEsfuerzos)
                    for (int c = 4; c <= 6; ++c)
                        M = std::max(M, esf->GetMaximoAbsoluto(c));
        }
        if (M > UmbralMomentos)
            EscalaMomentos = static_cast<float>(0.5 * Lmax / M);
    }
}

void CDremixView::DibujaFuerzasNodales(Graphics* g)
{
    CDocumentoEstructura* doc = GetDocument();
    if (!doc || !doc->HipotesisActiva)
        return;
    Pen pluma(Color(ColorFuerzas), GruesoLineaEstru);
    SolidBrush brocha{Color(ColorFuerzas)};
    for (const auto& f : doc->HipotesisActiva->ListaFuerzasNodales) {
        const Nudo* n = f->Nudo;
        if (!n)
            continue;
        const PointF p = Proyecta(n);
        // Each nonzero one of the six components draws its own arrow from the node.
        for (int c = 0; c < 6; ++c) {
            const double v = f->Valor[c];
            if (v == 0)
                continue;
            const bool momento = c >= GX;
            const double s = momento ? EscalaMomentos : EscalaFuerzas;
            // c % 3 folds components 3 to 5 onto the same three global axes as 0 to 2. For
            // example, a value of -200 with a scale of 0.01 puts the tip 2 back along the axis.
            const V3 T = Punto(n) + (s * v) * EjeGlobal(c % 3);
            const PointF t = Proyecta(T.x, T.y, T.z);
            // The moment flag draws the double head; the label shows the absolute value.
            DibujaFlecha(g, &pluma, &brocha, p.X, p.Y, t.X, t.Y, TamanoSimbolo, AnguloFlecha, momento,
                         VerValoresFuerzas != 0, static_cast<float>(std::fabs(v)), true);
        }
    }
}

void CDremixView::DibujaCargasBarras(Graphics* g)
{
    CDocumentoEstructura* doc = GetDocument();
    Estructura* E = Modelo();
    if (!doc || !E || !doc->HipotesisActiva)
        return;
    const Hipotesis* H = doc->HipotesisActiva;
    Pen pluma(Color(ColorFuerzas), GruesoLineaEstru);
    SolidBrush brocha{Color(ColorFuerzas)};
    // Arrows at both ends of a bar, of lengths l1 and l2 along d, joined at their tips.
    auto repartida = [&](const Elemento* e, V3 d, double l1, double l2, const std::string& texto) {
        const PointF p1 = Proyecta(e->N1), p2 = Proyecta(e->N2);
        const V3 a = Punto(e->N1) + l1 * d, b = Punto(e->N2) + l2 * d;
        const PointF t1 = Proyecta(a.x, a.y, a.z), t2 = Proyecta(b.x, b.y, b.z);
        DibujaFlecha(g, &pluma, &brocha, p1.X, p1.Y, t1.X, t1.Y, TamanoSimbolo, AnguloFlecha, false, false, 0, false);
        DibujaFlecha(g, &pluma, &brocha, p2.X, p2.Y, t2.X, t2.Y, TamanoSimbolo, AnguloFlecha, false, false, 0, false);
        g->DrawLine(&pluma, t1, t2);
        // The label runs along the line joining the two tips.
        if (!texto.empty())
            TextoAlineado(g, texto, t1, t2, &brocha, true);
    };
    for (const auto& c : H->ListaCargas) {
        const Elemento* e = c->Elemento;
        if (!e || !e->N1 || !e->N2)
            continue;
        const double P1 = c->GetParam(0), P2 = c->GetParam(1), P3 = c->GetParam(2);
        const V3 d = DireccionDeCarga(e, c->Dir);
        const bool valores = VerValoresFuerzas != 0;
        switch (c->Tipo) {
        case PUN: {
            // The loaded point lies P2 along local axis 1 from N1 and its arrow is P1 times the
            // force scale. For example, P1=10, P2=2 and a scale of 0.05 give an arrow 0.5 long, 2
            // from N1.
            const V3 Q = Punto(e->N1) + P2 * Eje(e, 1);
            const V3 T = Q + (P1 * EscalaFuerzas) * d;
            const PointF q = Proyecta(Q.x, Q.y, Q.z), t = Proyecta(T.x, T.y, T.z);
            DibujaFlecha(g, &pluma, &brocha, q.X, q.Y, t.X, t.Y, TamanoSimbolo, AnguloFlecha, false, valores,
                         static_cast<float>(std::fabs(P1)), true);
            break;
        }
        case UNI:
        case TRA: {
            // Distributed loads share one factor: the force scale times half of LongitudMedia.
            const double k = EscalaFuerzas * LongitudMedia * 0.5;
            // UNI uses P1 at both ends; TRA uses P1 at N1 and P2 at N2.
            const double q2 = c->Tipo == UNI ? P1 : P2;
            std::string texto;
            if (valores) {
                const double a = std::fabs(P1);
                if (c->Tipo == TRA)
                    texto = Formatea(a < 10 ? "%.2f %.2f" : a < 100 ? "%.1f %.1f" : "%.0f %.0f", a, std::fabs(P2));
                else
                    texto = Valor2(static_cast<float>(a));
            }
            repartida(e, d, P1 * k, q2 * k, texto);
            break;
        }
        case TER:
        case ERR:
        case PRET: {
            // These three kinds are drawn along the bar itself, with no arrows.
            const PointF p1 = Proyecta(e->N1), p2 = Proyecta(e->N2);
            g->DrawLine(&pluma, p1, p2);
            if (!valores)
                break;
            std::string texto = c->Tipo == ERR ? "Error" : "Pret";
            if (c->Tipo == TER) {
                // The format follows the size of P1 alone.
                const bool grande = std::fabs(P1) >= 20;
                if (P2 != 0 || P3 != 0)
                    texto = Formatea(grande ? "%.0f %.0f %.0f" : "%.1f %.1f %.1f", P1, P2, P3);
                else
                    texto = Formatea(grande ? "%.0f" : "%.1f", P1);
            }
            TextoAlineado(g, texto, p1, p2, &brocha, true);
            break;
        }
        // Any other load kind is not drawn.
        default:
            break;
        }
    }
    // The code's sign gives the sense and its size, 1 to 3, the global axis; 0 or a size above 3
    // draws no self weight.
    const int codigo = H->AnadirPesoPropio;
    if (VerPesoPropio && codigo != 0 && std::abs(codigo) <= 3) {
        const V3 eje = EjeGlobal(std::abs(codigo) - 1);
        for (const auto& el : E->ListaElementos) {
            const Elemento* e = el.get();
            if (!e->N1 || !e->N2)
                continue;
            // Weight per length; a missing material or profile gives 0.
            double w = (e->Material ? e->Material->PesoEspecifico : 0) * (e->Perfil ? e->Perfil->Area : 0);
            if (codigo < 0)
                w = -w;
            // The same factor as uniform loads, so self weight and applied loads can be compared
            // by size.
            const double k = EscalaFuerzas * w * LongitudMedia * 0.5;
            repartida(e, eje, k, k, VerValoresFuerzas ? Valor2(static_cast<float>(std::fabs(w))) : std::string());
        }
    }
}

void CDremixView::DibujaDiagramas(Graphics* g)
{
    CDocumentoEstructura* doc = GetDocument();
    if (!doc || !doc->HipotesisActiva)
        return;
    struct Diagrama {
        int ver;
        ARGB color;
        float escala;
    };
    // Indexed by component 1 to 6; row 0 is never read. The two bending diagrams are drawn with
    // the moment scale's sign reversed.
    const Diagrama diagramas[7] = {
        {0, 0, 0},
        {VerDiagramaAxial, ColorDiagramaQX, EscalaFuerzas},
        {VerDiagramaCortanteY, ColorDiagramaQY, EscalaFuerzas},
        {VerDiagramaCortanteZ, ColorDiagramaQZ, EscalaFuerzas},
        {VerDiagramaTorsor, ColorDiagramaMX, EscalaMomentos},
        {VerDiagramaFlectorY, ColorDiagramaMY, -EscalaMomentos},
        {VerDiagramaFlectorZ, ColorDiagramaMZ, -EscalaMomentos},
    };
    for (const auto& el : Modelo()->ListaElementos) {
        const Elemento* e = el.get();
        if (!e->N1 || !e->N2)
            continue;
        const Esfuerzo* esf = doc->HipotesisActiva->BuscaEsfuerzo(e);
        if (!esf)
            continue;
        // Only the components the element reports are drawn, each with its own colour.
        const Vec<int> componentes = e->GetComponentes();
        for (int i = 0; i < componentes.Terminos; ++i) {
            const int c = componentes[i];
            if (c < 1 || c > 6 || !diagramas[c].ver)
                continue;
            Pen pluma(Color(diagramas[c].color), GruesoLineaEstru);
            DibujaDiagramaBarra(g, &pluma, esf, c, e, diagramas[c].escala);
        }
    }
}

void CDremixView::DibujaDiagramaBarra(Graphics* g, const Pen* pluma, const Esfuerzo* esf, int componente,
                                      const Elemento* e, float escala)
{
    // The element must carry the component and the results must hold points; otherwise nothing is
    // drawn.
    const Vec<int> componentes = e->GetComponentes();
    bool lleva = false;
    for (int i = 0; i < componentes.Terminos; ++i)
        lleva |= componentes[i] == componente;
    if (!lleva || esf->NumPuntos <= 0)
        return;
    const PointF p1 = Proyecta(e->N1), p2 = Proyecta(e->N2);
    if (VerValorAxial && componente == CompAxil) {
        double suma = 0;
        for (int i = 0; i < esf->NumPuntos; ++i)
            suma += esf->GetValor(componente, i);
        const double media = suma / esf->NumPuntos;
        const double maximo = esf->GetMaximo(componente), minimo = esf->GetMinimo(componente);
        // The axial force is shown as one number when both maximum and minimum lie within 1% of
        // the mean. For example, a mean of 500 with extremes 503 and 498 passes, since 5 is at
        // least 3 and 2.
        if (std::fabs(media) / 100 >= std::fabs(maximo - media) && std::fabs(media) / 100 >= std::fabs(minimo - media)) {
            SolidBrush brocha{Color(ColorDiagramaQX)};
            const std::string texto = Formatea(std::fabs(media) < 100 ? "%.1f" : "%.0f", media);
            float a = std::atan2(p2.Y - p1.Y, p2.X - p1.X);
            // A label pointing left is turned half a turn, so text is never upside down.
            if (std::cos(a) < -0.01f)
                a -= Pi;
            float x = (p1.X + p2.X) * 0.5f, y = (p1.Y + p2.Y) * 0.5f;
            // When bar numbers or profile names are shown the label moves one text height across
            // the bar, off their place.
            if (VerNumerosBarras || VerTiposPerfiles) {
                RectF caja;
                g->MeasureString(texto, FuenteTexto.get(), RectF(0, 0, 0, 0), FormatoCentro.get(), &caja);
                x += std::sin(a) * caja.Height;
                y -= std::cos(a) * caja.Height;
            }
            DibujaTexto(g, texto, x, y, FormatoCentro.get(), &brocha, a * 180 / Pi, true);
            return;
        }
    }
    // Local axis along which each component's ordinates are laid: 2 for components 1, 2 and 6, 3
    // for components 3, 4 and 5.
    static const int eje[7] = {0, 2, 2, 3, 3, 3, 2};
    const V3 e1 = Eje(e, 1), d = Eje(e, eje[componente]);
    g->DrawLine(pluma, p1, p2);
    PointF anterior;
    // Each point lies i·Dx along local axis 1 from N1; an ordinate is drawn from the bar to its
    // tip and the tips are joined in order.
    for (int i = 0; i < esf->NumPuntos; ++i) {
        const double x = i * esf->Dx;
        const V3 B = Punto(e->N1) + x * e1;
        const V3 T = B + (esf->GetValor(componente, i) * escala) * d;
        const PointF b = Proyecta(B.x, B.y, B.z), t = Proyecta(T.x, T.y, T.z);
        g->DrawLine(pluma, b, t);
        if (i > 0)
            g->DrawLine(pluma, anterior, t);
        anterior = t;
    }
}

float CDremixView::FactorDeformadaAutomatico(bool pandeo) const
{
    Estructura* E = Modelo();
    if (!E)
        return 0;
    double D = 0;
    for (const auto& h : E->ListaHipotesis)
        for (int c = 1; c <= 3; ++c)
            D = std::max(D, pandeo ? h->GetMaxDeformadaPandeo(c) : h->GetMaxDeformada(c));
    double Lmax = 0;
    // Lengths come from GetLongitud here, not from node coordinates as in LongitudMaxima.
    for (const auto& e : E->ListaElementos)
        Lmax = std::max(Lmax, e->GetLongitud());
    // For example, a longest bar of 10 and a largest displacement of 0.02 give 100, so that
    // displacement draws 2 long; with no displacement above 1e-6 the factor is 0.
    return D > 1e-6 ? static_cast<float>(0.2 * Lmax / D) : 0.0f;
}

void CDremixView::DibujaDeformada(Graphics* g)
{
    // The automatic factor is stored, so the options and the model file see it.
    if (FactorDeformadaAuto)
        FactorDeformada = FactorDeformadaAutomatico(false);
    DibujaFormaDeformada(g, false, FactorDeformada);
}

void CDremixView::DibujaModoPandeo(Graphics* g)
{
    // The buckling mode's automatic factor is its own: it is drawn with it
    // but never stored, so the factor of the deformed shape (the one the
    // options sheet shows and the model file keeps) is left alone.
    DibujaFormaDeformada(g, true, FactorDeformadaAuto ? FactorDeformadaAutomatico(true) : FactorDeformada);
}

void CDremixView::DibujaFormaDeformada(Graphics* g, bool pandeo, float factor)
{
    CDocumentoEstructura* doc = GetDocument();
    if (!doc || !doc->HipotesisActiva)
        return;
    const Hipotesis* H = doc->HipotesisActiva;
    Pen pluma(Color(ColorDeformada), GruesoLineaDefor);
    for (const auto& el : Modelo()->ListaElementos) {
        const Elemento* e = el.get();
        if (!e->N1 || !e->N2)
            continue;
        const Deformada* def = nullptr;
        const auto& lista = pandeo ? H->ListaDeformadasPandeo : H->ListaDeformadas;
        // Takes the first shape recorded for the element; an element with none is not drawn.
        for (const auto& d : lista)
            if (d->Elemento == e) {
                def = d.get();
                break;
            }
        if (def)
            DibujaBarraDeformada(g, &pluma, def, e, factor);
    }
}

void CDremixView::DibujaBarraDeformada(Graphics* g, const Pen* pluma, const Deformada* def, const Elemento* e,
                                       float F)
{
    const V3 e1 = Eje(e, 1), e2 = Eje(e, 2), e3 = Eje(e, 3);
    auto valor = [def](int c, int i) {
        const double v = def->GetValor(c, i);
        // Values under 1e-10 in size count as 0.
        return std::fabs(v) < 1e-10 ? 0.0 : v;
    };
    PointF anterior;
    for (int i = 0; i < def->NumPuntos; ++i) {
        const double x = i * def->Dx;
        // The displaced point is the undeformed point x along axis 1 plus the three local
        // displacements times F. For example, F=100 with a displacement of 0.01 along axis 2 moves
        // the point 1 along that axis.
        const V3 Q = Punto(e->N1) + (x + F * valor(1, i)) * e1 + (F * valor(2, i)) * e2 + (F * valor(3, i)) * e3;
        const PointF q = Proyecta(Q.x, Q.y, Q.z);
        // Only the deformed polyline is drawn; the undeformed bar is left to other layers.
        if (i > 0)
            g->DrawLine(pluma, anterior, q);
        anterior = q;
    }
}

void CDremixView::DibujaReacciones(Graphics* g)
{
    CDocumentoEstructura* doc = GetDocument();
    Estructura* E = Modelo();
    if (!doc || !E || !doc->HipotesisActiva)
        return;
    const Hipotesis* H = doc->HipotesisActiva;
    Pen pluma(Color(ColorFuerzas), GruesoLineaEstru);
    SolidBrush brocha{Color(ColorFuerzas)};
    // A reaction index outside the results (a model changed since the
    // analysis) reads 0 without a message: no box while painting.
    auto reaccion = [H](int i) { return i >= 0 && i < H->Reac.Terminos ? H->Reac[i] : 0.0; };
    for (const auto& nudo : E->ListaNudos) {
        const Nudo* n = nudo.get();
        for (const auto& l : E->ListaLigaduras) {
            if (l->Nudo != n)
                continue;
            const PointF p = Proyecta(n);
            for (int k = 0; k < 6; ++k) {
                const bool momento = k >= GX;
                // A rotation may have several degree-of-freedom orders at a node, each with its
                // own reaction; a force has one.
                const int ordenes = momento ? n->GetNumGDL(k) : 1;
                for (int j = 0; j < ordenes; ++j) {
                    const double R = reaccion(n->GetIndice(k, j));
                    // Reactions not above their threshold are not drawn.
                    if (std::fabs(R) <= (momento ? UmbralReaccionMomento : UmbralReaccionFuerza))
                        continue;
                    // Same folding as nodal forces: k % 3 gives the global axis, and the scale
                    // follows force or moment.
                    const V3 T = Punto(n) + (R * (momento ? EscalaMomentos : EscalaFuerzas)) * EjeGlobal(k % 3);
                    const PointF t = Proyecta(T.x, T.y, T.z);
                    DibujaFlecha(g, &pluma, &brocha, p.X, p.Y, t.X, t.Y, TamanoSimbolo, AnguloFlecha, momento,
                                 VerValoresReacciones != 0, static_cast<float>(std::fabs(R)), true);
                }
            }
        }
    }
}
