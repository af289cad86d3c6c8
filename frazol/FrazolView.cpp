/*
 * Builds the plane-frame view and draws its structure layers and symbols. The constructor loads
 * one cursor per mouse mode, registers the commands and reads the program's settings file.
 * PreparaDibujo calls PreparaNudos and then CalculaEscalas. PreparaNudos writes each node's symbol
 * size and hinge groups and the view's TamanoSimbolo, TamanoFlecha and LongitudMedia; the drawing
 * methods then read these. DibujaMarcas draws a pending pick cross once and clears MarcaPunto, so
 * the next PreparaDibujo blanks status pane 2. The symbol routines at the end take model units and
 * radians measured counter-clockwise from X.
 */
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
#include "platform/core/Programa.h"
#include "platform/qt/Cursores.h"
#include "platform/qt/FrameWndEx.h"
#include "platform/qt/StatusBar.h"
#include "resources/IdsMarco.h"
#include "resources/frazol/Ids.h"
#include "resources/frazol/RecursosFrazol.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Gdiplus;

namespace {

// A blank status pane.
const std::string PanelVacio(65, ' ');

// Angle between the points of an arc, radians.
constexpr float PasoArco = 0.05f;

// Only these four types count when node symbols are sized; any other element leaves its nodes'
// sizes alone.
bool EsBarraDibujada(const Elemento* e)
{
    return e->Tipo == TipoBA2 || e->Tipo == TipoVI2EE || e->Tipo == TipoVI2EA || e->Tipo == TipoVI2ELAS;
}

// Depth of a bar's profile in the plane of the frame; 0 without profile.
float Canto(const Elemento* e)
{
    return e && e->Perfil ? static_cast<float>(e->Perfil->GetCanto(e->OrientacionPerfil)) : 0.0f;
}

// asin with its argument kept inside [-1, 1]: a bar deeper than the sector
// mark opens the sector a quarter turn, not by a NaN.
float AsinAcotado(float x)
{
    return std::asin(std::clamp(x, -1.0f, 1.0f));
}

// The plane view's words and numbers for the shared view.
DatosVista DatosFrazol()
{
    DatosVista d;
    d.RaizIni = "FRAZOL_INI";
    d.PanelHerramienta = 3;
    d.PanelUnidades = 4;
    d.MenuNudo = IDR_MENU_NUDO;
    d.MenuBarra = IDR_MENU_BARRA;
    d.MenuVista = IDR_MENU_VISTA;
    d.EditarNudo = ID_EDITAR_NUDO_SELECCIONADO;
    d.EditarBarra = ID_EDITAR_BARRA_SELECCIONADA;
    return d;
}

}  // namespace

CFrazolView::CFrazolView() : CVistaEstructura(DatosFrazol())
{
    // The arrow for the cursor mode, the pictures of the resources for the
    // others (hot spots given in 16-unit pictures, drawn 32 pixels wide).
    static const int idsCursor[MODO_EMPOTRAMIENTO + 1] = {
        0, IDC_CURSOR_ZOOM, IDC_CURSOR_TRASLADAR, IDC_CURSOR_CREAR_NUDO, IDC_CURSOR_BARRA_ARTICULADA,
        IDC_CURSOR_BARRA_EMPOTRADA, IDC_CURSOR_BARRA_EMPOTRADA_ARTICULADA, IDC_CURSOR_APOYO,
        IDC_CURSOR_DESLIZADERA_X, IDC_CURSOR_DESLIZADERA_Y, IDC_CURSOR_EMPOTRAMIENTO};
    // Cursores is indexed by mode, 0 to MODO_EMPOTRAMIENTO. An id that CursoresFrazol does not
    // hold falls back to the system arrow.
    Cursores.resize(MODO_EMPOTRAMIENTO + 1);
    for (int modo = 0; modo <= MODO_EMPOTRAMIENTO; ++modo) {
        auto c = CursoresFrazol().find(idsCursor[modo]);
        Cursores[modo] = c == CursoresFrazol().end() ? CargaCursor(IDC_ARROW)
                                                     : CargaCursor(c->second.Imagen, 2 * c->second.X, 2 * c->second.Y);
    }
    RegistraComandos();
    RegistraComandosRaton();
    LeeIni(CarpetaPrograma() + "frazol_ini.xml");
}

CFrazolView::~CFrazolView() = default;

CFrazolDoc* CFrazolView::GetDocument() const
{
    return static_cast<CFrazolDoc*>(CView::GetDocument());
}

void CFrazolView::OnInitialUpdate()
{
    CVistaEstructura::OnInitialUpdate();
    // The frame is taken only after the base's initial update, and the units pane is filled once
    // at start.
    MainFrame = GetParentFrame();
    UpdatePanelUnidades();
}

// ---------------------------------------------------------------------------
// Drawing pipeline

void CFrazolView::PreparaDibujo()
{
    // The node symbols read each node's degrees of freedom, which the
    // editing road keeps current; painting never renumbers the model.
    PreparaNudos();
    // Scales are computed after the node sizes they may depend on. Pane 2 is kept only while a
    // pick cross is pending, so a picked value stays on screen until its cross has been drawn.
    CalculaEscalas();
    if (!MarcaPunto)
        SetPanel(2, PanelVacio);
}

void CFrazolView::DibujaBarrasRapido(Graphics* g)
{
    // Fast path: one straight line per element from node to node, skipping elements that lack an
    // end.
    Pen pluma(Color(ColorEstructura), GruesoLineaEstru);
    for (const auto& e : Modelo()->ListaElementos)
        if (e->N1 && e->N2)
            g->DrawLine(&pluma, e->N1->X, e->N1->Y, e->N2->X, e->N2->Y);
}

void CFrazolView::DibujaFondo(Graphics* g)
{
    // The grid is never printed.
    if (VerMalla && !Imprimiendo)
        DibujaMalla(g);
}

void CFrazolView::DibujaEstructura(Graphics* g)
{
    DibujaBarras(g);
    if (VerEjesLocales)
        DibujaEjesLocales(g);
    DibujaNudos(g);
}

void CFrazolView::DibujaResultados(Graphics* g)
{
    if (VerDiagramaAxial || VerDiagramaCortante || VerDiagramaFlector)
        DibujaDiagramas(g);
    if (VerTensionMaxima || VerTensionVonMises)
        DibujaTensiones(g);
    // Later layers paint over earlier ones, so reactions end up on top of diagrams and the
    // deformed shape.
    if (VerDeformada) {
        DibujaDeformada(g);
        DibujaApoyosDeformada(g);
    }
    if (VerReacciones)
        DibujaReacciones(g);
}

void CFrazolView::DibujaMarcas(Graphics* g)
{
    // The pick cross of the last value shown, drawn once.
    if (!MarcaPunto)
        return;
    Pen rojo(Color(255, 0, 0), GruesoLineaEstru);
    g->DrawLine(&rojo, PuntoMarcaX - TamanoSimbolo, PuntoMarcaY, PuntoMarcaX + TamanoSimbolo, PuntoMarcaY);
    g->DrawLine(&rojo, PuntoMarcaX, PuntoMarcaY - TamanoSimbolo, PuntoMarcaX, PuntoMarcaY + TamanoSimbolo);
    // Clearing it here makes the cross appear on a single paint only.
    MarcaPunto = 0;
}

namespace {

// Rotation entries the elements have at a node: a node cannot have more
// rotations than these and a support, whatever a file says.
int EntradasGiro(const Estructura* E, const Nudo* n)
{
    // Counts element ends at n, so an element with both ends at n counts twice. A node where three
    // bars meet gives 3, which allows at most 4 rotations in PreparaNudos.
    int entradas = 0;
    for (const auto& e : E->ListaElementos)
        for (const Nudo* extremo : {e->N1, e->N2})
            if (extremo == n)
                ++entradas;
    return entradas;
}

}  // namespace

void CFrazolView::PreparaNudos()
{
    Estructura* E = Modelo();
    if (!E)
        return;
    // Reset first so sizes left over from deleted or changed bars do not linger.
    for (const auto& n : E->ListaNudos)
        n->TamanoSimbolo = 0;
    for (const auto& e : E->ListaElementos) {
        if (!EsBarraDibujada(e.get()))
            continue;
        // A node keeps the largest half-depth among the drawn bars that meet at it: bars 300 and
        // 200 deep give 150.
        const double s = 0.5 * Canto(e.get());
        for (Nudo* n : {e->N1, e->N2})
            if (n)
                n->TamanoSimbolo = std::max(n->TamanoSimbolo, s);
    }
    for (const auto& n : E->ListaNudos) {
        if (n->NumGDL[DX] <= 0)
            continue;
        // One rotation gives a symbol just outside the half-depth (150 becomes 153); several
        // rotations double it (150 becomes 300).
        n->TamanoSimbolo *= n->NumGDL[GZ] == 1 ? 1.02 : 2.0;
    }
    TamanoSimbolo = TamanoSimboloDefecto;
    // The mean is taken over nodes with a positive size. Sizes 153 and 300 give 226.5, and every
    // node whose DX entry is not positive then gets 0.6 × 226.5 = 135.9. With no sized node the
    // default stays.
    if (!E->ListaNudos.empty()) {
        double suma = 0;
        int cuantos = 0;
        for (const auto& n : E->ListaNudos)
            if (n->TamanoSimbolo > 0) {
                suma += n->TamanoSimbolo;
                ++cuantos;
            }
        if (cuantos > 0)
            TamanoSimbolo = static_cast<float>(suma / cuantos);
        for (const auto& n : E->ListaNudos)
            if (n->NumGDL[DX] <= 0)
                n->TamanoSimbolo = 0.6 * TamanoSimbolo;
    }
    TamanoFlecha = TamanoSimbolo;

    // Hinge groups: the bars that share each rotation of a hinged node.
    for (const auto& nudo : E->ListaNudos) {
        Nudo* n = nudo.get();
        // Groups are rebuilt on every preparation so they follow the current degree-of-freedom
        // numbering.
        n->ListaGiros.clear();
        const int giros = n->NumGDL[GZ];
        // A node with two bars accepts up to 3 rotations; 0 or 1 rotation needs no hinge groups.
        if (giros <= 1 || giros > EntradasGiro(E, n) + 1)   // more rotations than bars: a bad file
            continue;
        for (int k = 0; k < giros; ++k) {
            auto grupo = std::make_unique<ViewGiro>();
            for (const auto& el : E->ListaElementos) {
                Elemento* e = el.get();
                // Rigid types carry a rotation at either end, TipoVI2EA only at its N1 end.
                const bool rigida = e->Tipo == TipoVI2EE || e->Tipo == TipoVI2ELAS;
                const bool enN1 = e->N1 == n, enN2 = e->N2 == n;
                if (!((rigida && (enN1 || enN2)) || (e->Tipo == TipoVI2EA && enN1)))
                    continue;
                // The bar joins group k only when its rotation entry at this node is the node's
                // k-th rotation.
                if (e->GetOrdenGDL(n, 2) != k)
                    continue;
                const Nudo* otro = enN1 ? e->N2 : e->N1;
                if (!otro)
                    continue;
                // Direction from the node to the bar's far end, moved into [0, 2π).
                float a = std::atan2(static_cast<float>(otro->Y - n->Y), static_cast<float>(otro->X - n->X));
                if (a < 0)
                    a += 2 * Pi;
                grupo->Angulos.push_back(a);
                grupo->Barras.push_back(e);
            }
            // Exchange sort, the bars following their angles.
            const int m = static_cast<int>(grupo->Angulos.size());
            // The swaps keep Barras aligned with Angulos.
            for (int i = 0; i < m; ++i)
                for (int j = i + 1; j < m; ++j)
                    if (grupo->Angulos[j] < grupo->Angulos[i]) {
                        std::swap(grupo->Angulos[i], grupo->Angulos[j]);
                        std::swap(grupo->Barras[i], grupo->Barras[j]);
                    }
            grupo->Giro = k;
            // Each further group is 10% wider, so the sectors are concentric and separate: size
            // 150 and k = 2 give 180.
            grupo->Radio = static_cast<float>(n->TamanoSimbolo) * (1.0f + 0.1f * k);
            if (m > 0) {
                // The sector spans the bars the shorter way, leaving out the
                // widest gap between consecutive bars.
                std::vector<float> angulos = grupo->Angulos;
                std::vector<Elemento*> barras = grupo->Barras;
                // The first angle is repeated one turn later so the gap from the last bar back to
                // the first is compared too. Angles 0.1, 1.0 and 3.0 give gaps 0.9, 2.0 and about
                // 3.38, so hueco is 2. The sector then starts at 6.38 and ends at 3.0 + 2π ≈ 9.28,
                // spanning 2.9 rad through all three bars. A single bar gives a zero span.
                angulos.push_back(angulos[0] + 2 * Pi);
                barras.push_back(barras[0]);
                int hueco = 0;
                for (int i = 1; i < m; ++i)
                    if (angulos[i + 1] - angulos[i] > angulos[hueco + 1] - angulos[hueco])
                        hueco = i;
                grupo->AnguloInicio = angulos[hueco + 1];
                grupo->AnguloFin = angulos[hueco];
                if (grupo->AnguloInicio > grupo->AnguloFin)
                    grupo->AnguloFin += 2 * Pi;
                grupo->BarraInicio = barras[hueco + 1];
                grupo->BarraFin = barras[hueco];
            }
            n->ListaGiros.push_back(std::move(grupo));
        }
    }

    // LongitudMedia is the mean of the positive lengths. With no elements it is the mean of the
    // world window's width and height; with elements all of zero length it is 0.
    double suma = 0;
    int cuantos = 0;
    for (const auto& e : E->ListaElementos) {
        const double l = e->GetLongitud();
        if (l > 0) {
            suma += l;
            ++cuantos;
        }
    }
    if (cuantos > 0)
        LongitudMedia = static_cast<float>(suma / cuantos);
    else if (E->ListaElementos.empty())
        LongitudMedia = 0.5f * ((XMax - XMin) + (YMax - YMin));
    else
        LongitudMedia = 0;
}

void CFrazolView::DibujaMalla(Graphics* g)
{
    CFrazolDoc* doc = GetDocument();
    const float malla = doc ? doc->Malla : 0.0f;
    if (!(malla > 0))
        return;
    // Device bottom-left and top-right are taken to world coordinates, which gives the lowest and
    // highest world x and y since y points up.
    PointF esquinas[2] = {PointF(0, static_cast<REAL>(AltoCliente)), PointF(static_cast<REAL>(AnchoCliente), 0)};
    g->TransformPoints(CoordinateSpaceWorld, CoordinateSpaceDevice, esquinas, 2);
    // A grid closer than two pixels would only grey the window; this also
    // bounds the points to a quarter of the window's pixels.
    PointF paso[2] = {PointF(0, 0), PointF(malla, malla)};
    // One grid spacing measured in pixels.
    g->TransformPoints(CoordinateSpaceDevice, CoordinateSpaceWorld, paso, 2);
    if (!(std::fabs(paso[1].X - paso[0].X) >= 2) || !(std::fabs(paso[1].Y - paso[0].Y) >= 2))
        return;
    // The cast truncates toward zero: with a corner at -250 and a spacing of 100 the first index
    // is -2, the line at -200.
    const int i0 = static_cast<int>(esquinas[0].X / malla), i1 = static_cast<int>(esquinas[1].X / malla);
    const int j0 = static_cast<int>(esquinas[0].Y / malla), j1 = static_cast<int>(esquinas[1].Y / malla);
    PointF puntos[2] = {PointF(i0 * malla, j0 * malla), PointF(i1 * malla, j1 * malla)};
    g->TransformPoints(CoordinateSpaceDevice, CoordinateSpaceWorld, puntos, 2);
    // The pixel step is worked out once from the two end points; each dot is then placed by
    // stepping instead of transforming every point.
    const float pasoX = i1 != i0 ? (puntos[1].X - puntos[0].X) / (i1 - i0) : 0.0f;
    const float pasoY = j1 != j0 ? (puntos[1].Y - puntos[0].Y) / (j1 - j0) : 0.0f;
    CDC* dc = g->GetHDC();
    for (int i = 0; i <= i1 - i0; ++i)
        for (int j = 0; j <= j1 - j0; ++j)
            dc->SetPixel(Redondea(puntos[0].X + i * pasoX), Redondea(puntos[0].Y + j * pasoY), Color::Black);
}

void CFrazolView::DibujaEjesGenerales(Graphics* g)
{
    CFrazolDoc* doc = GetDocument();
    const float malla = doc ? doc->Malla : 100.0f;
    Pen pluma(Color(ColorEstructura), GruesoLineaEstru);
    SolidBrush brocha{Color(ColorTexto)};
    const float l = std::fabs(malla);
    // A negative spacing turns both axes half a turn. The arrows are |Malla| long, with closed
    // heads a fifth of that.
    const float giro = malla < 0 ? Pi : 0.0f;
    DibujaFlecha(g, &pluma, &brocha, 0, 0, l, giro, l / 5, AnguloFlecha, false, 0, true);
    DibujaFlecha(g, &pluma, &brocha, 0, 0, l, giro + Pi / 2, l / 5, AnguloFlecha, false, 0, true);
}

// ---------------------------------------------------------------------------
// Shared symbol routines

void CFrazolView::DibujaArco(Graphics* g, const Pen* pluma, float cx, float cy, float r, float a0, float a1)
{
    // Reversed or near-zero spans draw nothing, so callers must pass a0 < a1.
    if (!std::isfinite(a0) || !std::isfinite(a1) || std::fabs(a1 - a0) <= PasoArco || a1 <= a0)
        return;
    // More than a turn draws nothing new; the steps are counted, so a span
    // too large for a float to step through still ends.
    a1 = std::min(a1, a0 + 2 * Pi);
    // A span of 0.5 gives 10 steps, points at k = 0…9 plus a1, 11 points in all; 0.52 gives 11
    // steps and a short last one.
    const int pasos = static_cast<int>(std::ceil((a1 - a0) / PasoArco - 1e-4f));   // a whole last step is no extra point
    std::vector<PointF> puntos;
    puntos.reserve(pasos + 1);
    for (int k = 0; k < pasos; ++k) {
        const float a = a0 + k * PasoArco;
        puntos.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    puntos.emplace_back(cx + r * std::cos(a1), cy + r * std::sin(a1));
    g->DrawLines(pluma, puntos.data(), static_cast<int>(puntos.size()));
}

std::string CFrazolView::TextoValor(float valor) const
{
    const float a = std::fabs(valor);
    // For example 3.14159 shows as "3.14", -45.67 as "-45.7" and 123.4 as "123".
    return Formatea(a < 10 ? "%.2f" : a < 100 ? "%.1f" : "%.0f", valor);
}

const StringFormat* CFrazolView::FormatoPorAngulo(float d) const
{
    // The quadrant of d picks which corner of the text sits at the point. The third range stops at
    // 1.475π, so directions just short of straight down use lower-right. Negative angles also fall
    // to lower-right.
    if (d >= 0 && d <= Pi / 2)
        return FormatoArribaDerecha.get();
    if (d > Pi / 2 && d <= Pi)
        return FormatoArribaIzquierda.get();
    if (d > Pi && d < 1.475f * Pi)
        return FormatoAbajoIzquierda.get();
    return FormatoAbajoDerecha.get();
}

void CFrazolView::DibujaFlecha(Graphics* g, const Pen* pluma, const Brush* brocha, float x, float y,
                               float longitud, float angulo, float cabeza, float alfa, bool verValor, float valor,
                               bool cerrada)
{
    // The head is at most half the shaft: a length of 4 with a head of 5 gives a head of 2.
    if (std::fabs(longitud) < cabeza)
        cabeza = std::fabs(longitud) / 2;
    // A negative length flips the direction, so the shaft always runs from (x, y) to the tip T.
    if (longitud < 0) {
        longitud = -longitud;
        angulo += Pi;
    }
    const PointF P(x, y);
    const PointF T(x + longitud * std::cos(angulo), y + longitud * std::sin(angulo));
    const PointF H1(T.X + cabeza * std::cos(angulo + Pi - alfa), T.Y + cabeza * std::sin(angulo + Pi - alfa));
    const PointF H2(T.X + cabeza * std::cos(angulo + Pi + alfa), T.Y + cabeza * std::sin(angulo + Pi + alfa));
    // A closed head stops the shaft at the middle of the head's base, so the shaft does not cross
    // the triangle.
    const PointF fin = cerrada ? PointF((H1.X + H2.X) / 2, (H1.Y + H2.Y) / 2) : T;
    g->DrawLine(pluma, P, fin);
    g->DrawLine(pluma, T, H1);
    g->DrawLine(pluma, H2, T);
    if (cerrada)
        g->DrawLine(pluma, H1, H2);
    if (verValor)
        DibujaTexto(g, TextoValor(valor), x + 1.02f * longitud * std::cos(angulo),
                    y + 1.02f * longitud * std::sin(angulo), FormatoPorAngulo(angulo), brocha);
}

void CFrazolView::DibujaMomento(Graphics* g, const Pen* pluma, const Brush* brocha, float x, float y, float arco,
                                float r, float cabeza, float alfa, bool verValor, float valor)
{
    // The arc always runs from 0 to arco. The ends are swapped for negative arcs because
    // DibujaArco needs a0 < a1.
    if (arco > 0)
        DibujaArco(g, pluma, x, y, r, 0, arco);
    else
        DibujaArco(g, pluma, x, y, r, arco, 0);
    float u = cabeza;
    // A head longer than 70% of the arc is cut to 40% of it: with arco 0.5 and r 10 the arc is 5
    // long, so a head of 4 becomes 2.
    if (u > 0.7f * std::fabs(arco) * r)
        u = 0.4f * std::fabs(arco) * r;
    const float A = r != 0 ? 0.5f * std::cos(alfa) * u / r : 0.0f;
    // A is about half the angle the head spans on the circle. B points back along the tangent at
    // the tip, turned by A, so the head lies along the curve.
    const float B = arco > 0 ? arco - Pi / 2 - A : arco + Pi / 2 + A;
    const PointF T(x + r * std::cos(arco), y + r * std::sin(arco));
    const PointF cabezaPuntos[3] = {
        T, PointF(T.X + u * std::cos(B + alfa), T.Y + u * std::sin(B + alfa)),
        PointF(T.X + u * std::cos(B - alfa), T.Y + u * std::sin(B - alfa))};
    SolidBrush fondo{Color(ColorFondoTexto)};
    g->FillPolygon(&fondo, cabezaPuntos, 3);
    g->DrawPolygon(pluma, cabezaPuntos, 3);
    if (verValor) {
        // A negative arc is moved into [0, 2π) before a text position is chosen.
        const float d = arco < 0 ? arco + 2 * Pi : arco;
        DibujaTexto(g, TextoValor(valor), T.X, T.Y, FormatoPorAngulo(d), brocha);
    }
}

void CFrazolView::DibujaSectorGiro(Graphics* g, const Pen* pluma, const Brush* brocha, float cx, float cy, float R,
                                   float a0, float a1, float r0, float h0, float h1)
{
    // A non-positive radius or a tiny span draws nothing.
    if (!std::isfinite(a0) || !std::isfinite(a1) || std::fabs(a1 - a0) <= PasoArco || R <= 0 || r0 <= 0)
        return;
    std::vector<PointF> puntos;
    puntos.emplace_back(cx, cy);
    // Turning by asin(h/r) moves the edge clear of a bar's side h away from its axis: h0 = 5 and
    // r0 = 10 turn it by 0.524 rad.
    const float b0 = a0 - AsinAcotado(h0 / r0);
    puntos.emplace_back(cx + r0 * std::cos(b0), cy + r0 * std::sin(b0));
    // The outer arc: counted steps, at most 398 points with its last one.
    const float inicio = a0 - AsinAcotado(h0 / R), fin = a1 + AsinAcotado(h1 / R);
    // A reversed span clamps to zero steps and leaves only the end points.
    const int pasos = static_cast<int>(std::clamp(std::ceil((fin - inicio) / PasoArco), 0.0f, 400.0f - 5));
    for (int k = 0; k < pasos; ++k) {
        const float a = inicio + k * PasoArco;
        puntos.emplace_back(cx + R * std::cos(a), cy + R * std::sin(a));
    }
    puntos.emplace_back(cx + R * std::cos(fin), cy + R * std::sin(fin));
    const float b1 = a1 + AsinAcotado(h1 / r0);
    puntos.emplace_back(cx + r0 * std::cos(b1), cy + r0 * std::sin(b1));
    // The outline runs centre, inner start, outer arc, inner end, and closes back to the centre.
    g->FillPolygon(brocha, puntos.data(), static_cast<int>(puntos.size()));
    g->DrawPolygon(pluma, puntos.data(), static_cast<int>(puntos.size()));
}

void CFrazolView::DibujaResorteGiro(Graphics* g, const Pen* pluma, const Brush* brocha, float cx, float cy, float r,
                                    float a0, float a1)
{
    // Both angles are brought into [0, 2π), then a1 is moved ahead of a0, so the spring runs
    // counter-clockwise. For example a0 = 5.5 and a1 = 0.5 make a1 = 6.78.
    if (a0 < 0)
        a0 += 2 * Pi;
    if (a1 < 0)
        a1 += 2 * Pi;
    if (a0 > a1)
        a1 += 2 * Pi;
    const float d = a1 - a0;
    // The arc is broken between 45% and 55% of the span. A zigzag fills the gap, its middle
    // corners 0.2 r outward and inward along the mid-angle o.
    const float m = a0 + 0.45f * d, o = a0 + 0.5f * d, t = a0 + 0.55f * d;
    DibujaArco(g, pluma, cx, cy, r, a0, m);
    DibujaArco(g, pluma, cx, cy, r, t, a1);
    const PointF Pm(cx + r * std::cos(m), cy + r * std::sin(m));
    const PointF Pt(cx + r * std::cos(t), cy + r * std::sin(t));
    const PointF zigzag[4] = {Pm, PointF(Pm.X + 0.2f * r * std::cos(o), Pm.Y + 0.2f * r * std::sin(o)),
                              PointF(Pt.X - 0.2f * r * std::cos(o), Pt.Y - 0.2f * r * std::sin(o)), Pt};
    g->DrawLines(pluma, zigzag, 4);
    // Small discs r/15 across mark both ends.
    const float dm = r / 15;
    for (float a : {a0, a1}) {
        const RectF disco(cx + r * std::cos(a) - dm / 2, cy + r * std::sin(a) - dm / 2, dm, dm);
        g->FillEllipse(brocha, disco);
        g->DrawEllipse(pluma, disco);
    }
}

int CFrazolView::Redondea(float x)
{
    const int t = static_cast<int>(x);
    // Halves round toward zero: 2.5 gives 2, 2.6 gives 3, -2.5 gives -2 and -2.6 gives -3.
    if (x > 0)
        return x - t > 0.5f ? t + 1 : t;
    return t - x > 0.5f ? t - 1 : t;
}
