// Result layers of the plane view for the active load case: internal-force
// diagrams, bar stresses, the deflected shape with its inflection points and
// the supports moved with it, the reactions and the buckling mode; and the
// automatic scales that size loads, forces, moments and deflections from the
// largest values of the model.
#include "frazol/FrazolView.h"

#include "frazol/FrazolDoc.h"
#include "elements/Carga.h"
#include "elements/Elemento.h"
#include "elements/Esfuerzo.h"
#include "entities/Globales.h"
#include "entities/Codigos.h"
#include "model/DeforImp.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Gdiplus;

namespace {

// Direction of a two-node element: angle, cosine and sine.
struct Eje {
    // th, c and s describe the direction from N1 to N2; both nodes are dereferenced, so callers
    // check them first.
    float th, c, s;
    explicit Eje(const Elemento* e)
    {
        th = std::atan2(static_cast<float>(e->N2->Y - e->N1->Y), static_cast<float>(e->N2->X - e->N1->X));
        c = std::cos(th);
        s = std::sin(th);
    }
};

// Length of the longest element (0 for elements with one node).
float LongitudMaxima(const Estructura* E)
{
    // An empty element list gives 0, and that in turn gives zero automatic scales.
    double lmax = 0;
    for (const auto& e : E->ListaElementos)
        lmax = std::max(lmax, e->GetLongitud());
    return static_cast<float>(lmax);
}

// The buckling-mode record of an element in a case; null when there is none.
const Deformada* BuscaDeformadaPandeo(const Hipotesis* h, const Elemento* e)
{
    // Returns the first record found for the element.
    for (const auto& d : h->ListaDeformadasPandeo)
        if (d->Elemento == e)
            return d.get();
    return nullptr;
}

// A result vector's entry by equation; 0 for an index outside it (a node no
// element reaches). Read without the message of Hipotesis::GetDesp and
// GetReac: no box may open while the window paints.
double Entrada(const Vec<double>& v, int i)
{
    // A negative index, or one past Terminos, reads 0.
    return i >= 0 && i < v.Terminos ? v[i] : 0.0;
}

// While alive, messages are counted instead of shown, so that a routine
// called while painting never opens a box.
class MensajesCallados : public MessageSink {
public:
    // The constructor installs this sink and keeps the previous one, and the destructor puts that
    // one back, so nested instances unwind in order. Copying is deleted so the restore happens
    // only once.
    MensajesCallados() : Anterior(SetMessageSink(this)) {}
    ~MensajesCallados() override { SetMessageSink(Anterior); }
    MensajesCallados(const MensajesCallados&) = delete;
    MensajesCallados& operator=(const MensajesCallados&) = delete;
    int Show(const std::string&, unsigned) override
    {
        // Each message is only counted and is answered with IDOK.
        ++Callados;
        return IDOK;
    }
    int Callados = 0;

private:
    MessageSink* Anterior;
};

// Angle in degrees of a text along a bar, never upside down.
float AnguloTexto(const float th, const float c, const float pi)
{
    // A bar pointing left (cosine below -0.01) gets its angle turned by pi, so a bar at th = pi
    // writes at 0 degrees; near-vertical bars keep their own angle.
    const float a = c < -0.01f ? th - pi : th;
    return a * 180.0f / pi;
}

}  // namespace

void CFrazolView::CalculaEscalas()
{
    Estructura* E = Modelo();
    if (!E)
        return;
    const bool resultados = ResultadosEstaticos();
    const float lmax = LongitudMaxima(E);

    // The scale is reset first, so it stays 0 when no force passes the threshold.
    if (EscalaFuerzasAuto) {
        EscalaFuerzas = 0;
        double F = 0;
        // F is the largest load over all cases; when results exist, the largest absolute axial and
        // shear forces count too.
        for (const auto& h : E->ListaHipotesis) {
            F = std::max(F, h->GetMaxCarga(E));
            if (resultados)
                for (const auto& esf : h->ListaEsfuerzos)
                    F = std::max({F, esf->GetMaximoAbsoluto(CompAxil), esf->GetMaximoAbsoluto(CompCortanteY)});
        }
        // The largest force is drawn as 0.8 of the longest bar: lmax 5000 and F 200 give 20, so
        // 200 draws 4000 long.
        if (F > UmbralFuerzas)
            EscalaFuerzas = static_cast<float>(0.8 * lmax / F);
    }

    if (EscalaMomentosAuto) {
        EscalaMomentos = 0;
        double M = 0;
        if (resultados)
            for (const auto& h : E->ListaHipotesis)
                for (const auto& esf : h->ListaEsfuerzos)
                    M = std::max(M, esf->GetMaximoAbsoluto(CompFlectorZ));
        // The largest moment is drawn as half the longest bar: lmax 5000 and M 10000 give 0.25.
        if (M > UmbralMomentos)
            EscalaMomentos = static_cast<float>(0.5 * lmax / M);
    }

    // The largest moment (load or reaction) drawn as three quarters of a turn.
    EscalaArcoMomento = 0;
    // The arc scale is recomputed every time, with no automatic flag; it collects nodal forces GX
    // to GZ and the first parameter of MOM loads.
    double A = 0;
    for (const auto& h : E->ListaHipotesis) {
        for (const auto& f : h->ListaFuerzasNodales)
            for (int d = GX; d <= GZ; ++d)
                A = std::max(A, std::fabs(f->Valor[d]));
        for (const auto& c : h->ListaCargas)
            if (c->Tipo == MOM)
                A = std::max(A, std::fabs(c->Param[0]));
        // Without results, only the loads count.
        if (!resultados)
            continue;
        for (const auto& n : E->ListaNudos) {
            const bool apoyado = std::any_of(E->ListaLigaduras.begin(), E->ListaLigaduras.end(),
                                             [&n](const auto& l) { return l->Nudo == n.get(); });
            if (!apoyado)
                continue;
            // A node may carry several GZ degrees of freedom; each reaction is read through
            // Entrada, so a missing index counts as 0.
            for (int k = 0; k < n->GetNumGDL(GZ); ++k)
                A = std::max(A, std::fabs(Entrada(h->Reac, n->GetIndice(GZ, k))));
        }
    }
    // With A 300 the scale is pi/200, so a moment of 300 spans 1.5 pi radians.
    if (A > 0)
        EscalaArcoMomento = static_cast<float>(1.5 * Pi / A);
}

// ---------------------------------------------------------------------------
// Internal-force diagrams and stresses

void CFrazolView::DibujaDiagramas(Graphics* g)
{
    Estructura* E = Modelo();
    CFrazolDoc* doc = GetDocument();
    const Hipotesis* h = doc ? doc->HipotesisActiva : nullptr;
    if (!E || !h)
        return;
    // All three diagram pens use the structure's line width.
    Pen axial(Color(ColorDiagramaQX), GruesoLineaEstru);
    Pen cortante(Color(ColorDiagramaQY), GruesoLineaEstru);
    Pen flector(Color(ColorDiagramaMZ), GruesoLineaEstru);
    for (const auto& el : E->ListaElementos) {
        const Elemento* e = el.get();
        // Single-node elements and elements without force results draw nothing.
        if (!e->N1 || !e->N2)
            continue;
        const Esfuerzo* esf = h->BuscaEsfuerzo(e);
        if (!esf)
            continue;
        const Eje d(e);
        const float x1 = static_cast<float>(e->N1->X), y1 = static_cast<float>(e->N1->Y);
        // Only the components the element reports are drawn; the moment uses the negated moment
        // scale, so it lies on the opposite side from a force of the same sign.
        const Vec<int> componentes = e->GetComponentes();
        for (int i = 0; i < componentes.Terminos; ++i) {
            const int c = componentes[i];
            if (c == CompAxil && VerDiagramaAxial)
                DibujaDiagramaBarra(g, &axial, esf, c, x1, y1, d.th, EscalaFuerzas);
            else if (c == CompCortanteY && VerDiagramaCortante)
                DibujaDiagramaBarra(g, &cortante, esf, c, x1, y1, d.th, EscalaFuerzas);
            else if (c == CompFlectorZ && VerDiagramaFlector)
                DibujaDiagramaBarra(g, &flector, esf, c, x1, y1, d.th, -EscalaMomentos);
        }
    }
}

void CFrazolView::DibujaDiagramaBarra(Graphics* g, const Pen* pluma, const Esfuerzo* esfuerzo, int componente,
                                      float x1, float y1, float th, float escala)
{
    // The stations are n points spaced Dx apart from N1.
    const int n = esfuerzo->NumPuntos;
    if (n <= 0)
        return;
    const float dx = static_cast<float>(esfuerzo->Dx);
    const float c = std::cos(th), s = std::sin(th);

    // A constant axial force is written as a value at mid-length.
    if (VerValorAxial && componente == CompAxil) {
        // The axial force counts as constant when every value lies within 1% of the mean's
        // magnitude: 100, 100.5 and 99.8 give a mean of about 100.1 and a tolerance of about 1.0,
        // so "N 100" is written. A mean of exactly 0 requires every value to be 0.
        double suma = 0, maximo = -1e60, minimo = 1e60;
        for (int i = 0; i < n; ++i) {
            const double v = esfuerzo->GetValor(componente, i);
            suma += v;
            maximo = std::max(maximo, v);
            minimo = std::min(minimo, v);
        }
        const double media = suma / n;
        const double tolerancia = std::fabs(media) / 100;
        if (std::fabs(maximo - media) <= tolerancia && std::fabs(minimo - media) <= tolerancia) {
            const std::string texto = Formatea(std::fabs(media) >= 100 ? "N %.0f" : "N %.1f", media);
            const float angulo = AnguloTexto(th, c, Pi);
            // The text is placed at mid-length, (n-1)*dx/2 from N1 along the bar.
            float x = x1 + (n - 1) * dx / 2 * c, y = y1 + (n - 1) * dx / 2 * s;
            if (VerNumerosBarras || VerTiposPerfiles) {
                // A bar label already sits there: one text height across the bar.
                RectF medida;
                g->MeasureString(texto, FuenteTexto.get(), RectF(0, 0, 0, 0), FormatoCentro.get(), &medida);
                const float a = angulo * Pi / 180;
                // The text moves one height across the bar; for a horizontal bar (angle 0) that is
                // only y minus the height.
                x += medida.Height * std::sin(a);
                y -= medida.Height * std::cos(a);
            }
            SolidBrush brocha{Color(ColorDiagramaQX)};
            DibujaTexto(g, texto, x, y, FormatoCentro.get(), &brocha, angulo);
            // When the value is written, no curve is drawn for the axial component.
            return;
        }
    }

    PointF anterior;
    for (int i = 0; i < n; ++i) {
        // Each value is offset along the normal (-s, c) of its station, with a tick from the bar
        // and a segment from the previous point; on a horizontal bar the point is (base.X, base.Y
        // + v).
        const PointF base(x1 + i * dx * c, y1 + i * dx * s);
        const float v = static_cast<float>(esfuerzo->GetValor(componente, i)) * escala;
        const PointF punto(base.X - v * s, base.Y + v * c);
        if (i > 0)
            g->DrawLine(pluma, anterior, punto);
        g->DrawLine(pluma, base, punto);
        anterior = punto;
    }
    // The baseline runs from N1 to the last station.
    g->DrawLine(pluma, PointF(x1, y1), PointF(x1 + (n - 1) * dx * c, y1 + (n - 1) * dx * s));
}

void CFrazolView::DibujaTensiones(Graphics* g)
{
    Estructura* E = Modelo();
    CFrazolDoc* doc = GetDocument();
    const Hipotesis* h = doc ? doc->HipotesisActiva : nullptr;
    // Nothing is drawn unless one of the two stress values is switched on.
    if (!E || !h || !(VerTensionMaxima || VerTensionVonMises))
        return;
    SolidBrush rojo{Color(255, 0, 0)};
    SolidBrush negro{Color(0, 0, 0)};
    for (const auto& el : E->ListaElementos) {
        Elemento* e = el.get();
        // Springs, incomplete bars and bars without a material are skipped.
        if (e->Tipo == TipoREGZ || !e->N1 || !e->N2 || !e->Material)
            continue;
        const Esfuerzo* esf = h->BuscaEsfuerzo(e);
        if (!esf)
            continue;
        // A value whose magnitude exceeds the material's design strength is drawn in red.
        const double limite = e->Material->ResistenciaCalculo();
        double chi = 1, lambda = 0;
        double x = 0, sigma = 0, tau = 0;
        int punto = 0, puntoTension = -1;
        {
            // A bar whose buckling data the routines complain about shows no
            // value; the complaint waits for the commands that compute.
            MensajesCallados callados;
            e->CalculaCoeficientesPandeo(E, &chi, &lambda);
            e->CalculaTensionMaxima(esf, &x, &punto, &sigma, &tau, &puntoTension, chi);
            // Leaving the block through continue still runs the destructor, so the previous sink
            // is back before the next bar.
            if (callados.Callados > 0)
                continue;
        }
        // A negative stress point means none was found, so nothing is written.
        if (puntoTension < 0)
            continue;
        // The von Mises value is the square root of sigma squared plus 3 tau squared: sigma 100
        // and tau 40 give 121.7, written "vM 122".
        const double valor = VerTensionMaxima ? sigma : std::sqrt(sigma * sigma + 3 * tau * tau);
        const char* prefijo = VerTensionMaxima ? "s" : "vM";
        const double a = std::fabs(valor);
        const std::string texto = Formatea(a < 10 ? "%s %.2f" : a < 100 ? "%s %.1f" : "%s %.0f", prefijo, valor);

        const Eje d(e);
        const float angulo = AnguloTexto(d.th, d.c, Pi);
        float px = static_cast<float>(e->N1->X + e->N2->X) / 2;
        float py = static_cast<float>(e->N1->Y + e->N2->Y) / 2;
        // Bar label, axial value and stress stack up across the bar.
        int desplazamientos = 0;
        // Each label already on the bar (bar label, axial value) pushes the stress one more text
        // height across the bar.
        if (VerNumerosBarras || VerTiposPerfiles)
            ++desplazamientos;
        if (VerDiagramaAxial && VerValorAxial)
            ++desplazamientos;
        if (desplazamientos) {
            RectF medida;
            g->MeasureString(texto, FuenteTexto.get(), RectF(0, 0, 0, 0), FormatoCentro.get(), &medida);
            const float r = angulo * Pi / 180;
            px += desplazamientos * medida.Height * std::sin(r);
            py -= desplazamientos * medida.Height * std::cos(r);
        }
        DibujaTexto(g, texto, px, py, FormatoCentro.get(), a > limite ? &rojo : &negro, angulo);
    }
}

// ---------------------------------------------------------------------------
// Deflected shape, supports moved with it, buckling mode

void CFrazolView::DibujaDeformada(Graphics* g)
{
    Estructura* E = Modelo();
    CFrazolDoc* doc = GetDocument();
    const Hipotesis* h = doc ? doc->HipotesisActiva : nullptr;
    if (!E || !h || !VerDeformada)
        return;
    // The automatic factor makes the largest axial or transverse deflection over all cases 0.2 of
    // the longest bar: lmax 5000 and D 2.5 give 400. A D of 1e-6 or less gives 0.
    // DibujaApoyosDeformada reads the factor left here, and DibujaModoPandeo can overwrite it.
    if (FactorDeformadaAuto) {
        double D = 0;
        for (const auto& caso : E->ListaHipotesis)
            D = std::max({D, caso->GetMaxDeformada(CompAxil), caso->GetMaxDeformada(CompCortanteY)});
        FactorDeformada = D > 1e-6 ? static_cast<float>(0.2 * LongitudMaxima(E) / D) : 0.0f;
    }
    Pen pluma(Color(ColorDeformada), GruesoLineaDefor);
    for (const auto& el : E->ListaElementos) {
        const Elemento* e = el.get();
        if (!e->N1 || !e->N2)
            continue;
        const Deformada* def = h->BuscaDeformada(e);
        if (!def)
            continue;
        const Eje d(e);
        // Half the profile depth is passed; the inflection circles use half of that. A bar without
        // a profile gets radius 0.
        const float canto = e->Perfil ? static_cast<float>(e->Perfil->GetCanto(e->OrientacionPerfil)) : 0.0f;
        DibujaBarraDeformada(g, &pluma, def, static_cast<float>(e->N1->X), static_cast<float>(e->N1->Y), d.th,
                             FactorDeformada, h->BuscaEsfuerzo(e), canto / 2);
    }
}

void CFrazolView::DibujaBarraDeformada(Graphics* g, const Pen* pluma, const Deformada* deformada, float x1,
                                       float y1, float th, float factor, const Esfuerzo* esfuerzo,
                                       float mitadCanto)
{
    const float c = std::cos(th), s = std::sin(th);
    // The point at abscissa x moved by the amplified local displacements.
    auto desplazado = [&](float x, float u, float v) {
        // A local point (x + u, v) rotated by the bar's angle and placed from N1.
        return PointF(x1 + (x + u) * c - v * s, y1 + (x + u) * s + v * c);
    };
    const int n = deformada->NumPuntos;
    const float dx = static_cast<float>(deformada->Dx);
    std::vector<PointF> puntos;
    for (int i = 0; i < n; ++i)
        puntos.push_back(desplazado(i * dx, factor * static_cast<float>(deformada->GetValor(CompAxil, i)),
                                    factor * static_cast<float>(deformada->GetValor(CompCortanteY, i))));
    // A record with fewer than two points draws no line.
    if (puntos.size() > 1)
        g->DrawLines(pluma, puntos.data(), static_cast<int>(puntos.size()));

    // Inflection points need force results; the buckling mode passes none.
    if (!VerPuntosInflexion || !esfuerzo)
        return;
    const double dxe = esfuerzo->Dx;
    const float r = mitadCanto / 2;
    for (int i = 1; i < esfuerzo->NumPuntos; ++i) {
        const double m0 = esfuerzo->GetValor(CompFlectorZ, i - 1), m1 = esfuerzo->GetValor(CompFlectorZ, i);
        // Only a strict change of sign between neighbouring stations counts; a station with
        // exactly 0 gives a product of 0 and is skipped.
        if (!(m0 * m1 < 0))
            continue;
        // Linear interpolation of the zero: dxe 100, previous station 2, m0 -30 and m1 10 give
        // 30*100/40 + 200 = 275.
        const double x0 = -m0 * dxe / (m1 - m0) + (i - 1) * dxe;
        const PointF centro = desplazado(static_cast<float>(x0),
                                         factor * static_cast<float>(deformada->GetValorEnX(CompAxil, x0)),
                                         factor * static_cast<float>(deformada->GetValorEnX(CompCortanteY, x0)));
        g->DrawEllipse(pluma, RectF(centro.X - r, centro.Y - r, 2 * r, 2 * r));
    }
}

void CFrazolView::DibujaApoyosDeformada(Graphics* g)
{
    CFrazolDoc* doc = GetDocument();
    const Hipotesis* h = doc ? doc->HipotesisActiva : nullptr;
    if (!h)
        return;
    Pen pluma(Color(ColorDeformada), GruesoLineaEstru);
    // Only supports with imposed deformations in the active case are drawn, shifted by DX and DY
    // times FactorDeformada.
    for (const auto& di : h->ListaDeforImp) {
        const Ligadura* l = di->Ligadura;
        if (!l || !l->Nudo)
            continue;
        const Nudo* n = l->Nudo;
        const float x = static_cast<float>(n->X + FactorDeformada * Entrada(h->Desp, n->GetIndice(DX, 0)));
        const float y = static_cast<float>(n->Y + FactorDeformada * Entrada(h->Desp, n->GetIndice(DY, 0)));
        DibujaApoyo(g, l, &pluma, x, y);
    }
}

void CFrazolView::DibujaModoPandeo(Graphics* g)
{
    Estructura* E = Modelo();
    CFrazolDoc* doc = GetDocument();
    const Hipotesis* h = doc ? doc->HipotesisActiva : nullptr;
    // A stability calculation is required as well as static results.
    if (!E || !h || !ResultadosEstaticos() || !doc->CalculoEstabilidad || !VerModoColapso)
        return;
    if (FactorDeformadaAuto) {
        double D = 0;
        for (const auto& caso : E->ListaHipotesis)
            D = std::max({D, caso->GetMaxDeformadaPandeo(CompAxil), caso->GetMaxDeformadaPandeo(CompCortanteY)});
        FactorDeformada = D > 1e-6 ? static_cast<float>(0.2 * LongitudMaxima(E) / D) : 0.0f;
    }
    Pen pluma(Color(ColorDeformada), GruesoLineaDefor);
    for (const auto& el : E->ListaElementos) {
        const Elemento* e = el.get();
        if (!e->N1 || !e->N2)
            continue;
        const Deformada* modo = BuscaDeformadaPandeo(h, e);
        if (!modo)
            continue;
        const Eje d(e);
        // No force results and zero depth, so no inflection circles are drawn.
        DibujaBarraDeformada(g, &pluma, modo, static_cast<float>(e->N1->X), static_cast<float>(e->N1->Y), d.th,
                             FactorDeformada, nullptr, 0);
    }
}

// ---------------------------------------------------------------------------
// Reactions

void CFrazolView::DibujaReacciones(Graphics* g)
{
    Estructura* E = Modelo();
    CFrazolDoc* doc = GetDocument();
    const Hipotesis* h = doc ? doc->HipotesisActiva : nullptr;
    if (!E || !h || !VerReacciones)
        return;
    Pen pluma(Color(ColorFuerzas), GruesoLineaEstru);
    SolidBrush brocha{Color(ColorFuerzas)};
    for (const auto& nudo : E->ListaNudos) {
        const Nudo* n = nudo.get();
        const float x = static_cast<float>(n->X), y = static_cast<float>(n->Y);
        // A reaction is drawn for each support that sits on this node.
        for (const auto& l : E->ListaLigaduras) {
            if (l->Nudo != n)
                continue;
            // Horizontal reactions are drawn at angle 0 and vertical ones at pi/2, each as long as
            // the force scale times the value, and only above its threshold.
            const float rx = static_cast<float>(Entrada(h->Reac, n->GetIndice(DX, 0)));
            if (std::fabs(rx) > UmbralReaccionFuerza)
                DibujaFlecha(g, &pluma, &brocha, x, y, EscalaFuerzas * rx, 0, TamanoFlecha, AnguloFlecha,
                             VerValoresReacciones, std::fabs(rx), true);
            const float ry = static_cast<float>(Entrada(h->Reac, n->GetIndice(DY, 0)));
            if (std::fabs(ry) > UmbralReaccionFuerza)
                DibujaFlecha(g, &pluma, &brocha, x, y, EscalaFuerzas * ry, Pi / 2, TamanoFlecha, AnguloFlecha,
                             VerValoresReacciones, std::fabs(ry), true);
            // Each moment arc is sized from the node's symbol size t, passing 3t and three
            // quarters of t.
            const float t = static_cast<float>(n->TamanoSimbolo);
            for (int k = 0; k < n->GetNumGDL(GZ); ++k) {
                const float mz = static_cast<float>(Entrada(h->Reac, n->GetIndice(GZ, k)));
                if (std::fabs(mz) > UmbralReaccionMomento)
                    DibujaMomento(g, &pluma, &brocha, x, y, mz * EscalaArcoMomento, 3 * t, 0.25f * 3 * t,
                                  AnguloFlecha, VerValoresReacciones, std::fabs(mz));
            }
        }
    }
}
