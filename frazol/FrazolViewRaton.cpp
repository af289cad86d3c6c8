// What the plane view's mouse does alone: its mode commands, nodes made on
// the grid, its bars and supports, reading values of the results at a bar,
// and selecting a node or a bar with the pick cross. The shared tools (zoom
// box, panning, the bar and support gestures, context menus) are the base's.
#include "frazol/FrazolView.h"

#include "frazol/FrazolDoc.h"
#include "elements/Elemento.h"
#include "elements/Esfuerzo.h"
#include "entities/Codigos.h"
#include "entities/Globales.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "resources/frazol/Ids.h"
#include "frazol/MainFrame.h"

#include <algorithm>
#include <cmath>
#include <map>

using namespace Gdiplus;

namespace {

// A run of 65 spaces blanks the status panel text.
const std::string PanelVacio(65, ' ');

// Where a world point lies along a bar: station t from N1, distance d from
// its line, and the length; false for a spring or a bar without both ends.
struct Proyeccion {
    // t is the distance along the bar from N1, d is the unsigned distance from the bar's line, L
    // is the bar length, and pie is the foot of the perpendicular.
    float t = 0, d = 0, L = 0, pieX = 0, pieY = 0;
};

bool Proyecta(const Elemento* e, float x, float y, Proyeccion& p)
{
    // Springs and bars missing an end are skipped, and p is left untouched.
    if (e->Tipo == TipoREGZ || !e->N1 || !e->N2)
        return false;
    const float x1 = static_cast<float>(e->N1->X), y1 = static_cast<float>(e->N1->Y);
    const float x2 = static_cast<float>(e->N2->X), y2 = static_cast<float>(e->N2->Y);
    // c and s form the unit vector along the bar; t is a dot product and d the size of a cross
    // product. For a bar from (0,0) to (10,0) and the point (4,1): t 4, d 1, foot (4,0).
    const float a = std::atan2(y2 - y1, x2 - x1);
    const float c = std::cos(a), s = std::sin(a);
    // L comes from GetLongitud, not from the node coordinates.
    p.L = static_cast<float>(e->GetLongitud());
    p.t = c * (x - x1) + s * (y - y1);
    p.d = std::fabs(c * (y - y1) - s * (x - x1));
    p.pieX = x1 + p.t * c;
    p.pieY = y1 + p.t * s;
    return true;
}

}  // namespace

namespace {

// Selects the tree item that holds this object, if the tree shows it.
void SeleccionaEnArbol(CTreeCtrl& arbol, const void* objeto)
{
    // Only the root-level siblings are walked (TVGN_NEXT); child items are never searched. Each
    // item's data is compared with the object's address.
    for (HTREEITEM item = arbol.GetRootItem(); item; item = arbol.GetNextItem(item, TVGN_NEXT))
        if (arbol.GetItemData(item) == reinterpret_cast<DWORD_PTR>(objeto)) {
            arbol.SelectItem(item);
            return;
        }
}

}  // namespace

void CFrazolView::RegistraComandosRaton()
{
    // Each command id selects one mouse mode.
    RegistraModos({
        {ID_MODO_CURSOR, MODO_CURSOR},
        {ID_MODO_ZOOM, MODO_ZOOM},
        {ID_MODO_TRASLADAR, MODO_TRASLADAR},
        {ID_MODO_CREAR_NUDO, MODO_CREAR_NUDO},
        {ID_MODO_BARRA_ARTICULADA, MODO_BARRA_ARTICULADA},
        {ID_MODO_BARRA_EMPOTRADA, MODO_BARRA_EMPOTRADA},
        {ID_MODO_BARRA_EMPOTRADA_ARTICULADA, MODO_BARRA_EMPOTRADA_ARTICULADA},
        {ID_MODO_APOYO, MODO_APOYO},
        {ID_MODO_DESLIZADERA_X, MODO_DESLIZADERA_X},
        {ID_MODO_DESLIZADERA_Y, MODO_DESLIZADERA_Y},
        {ID_MODO_EMPOTRAMIENTO, MODO_EMPOTRAMIENTO},
    });
}

bool CFrazolView::EsModoBarra(int modo) const
{
    return modo == MODO_BARRA_ARTICULADA || modo == MODO_BARRA_EMPOTRADA || modo == MODO_BARRA_EMPOTRADA_ARTICULADA;
}

const std::vector<ApoyoRaton>& CFrazolView::ApoyosRaton() const
{
    // Each support mode comes with a text naming the action and a mask of restrained degrees of
    // freedom: roller X restrains only DY, roller Y only DX, and the fixed support restrains DX,
    // DY and GZ.
    static const std::vector<ApoyoRaton> apoyos = {
        {MODO_APOYO, "crear apoyo en nudo ", 1u << DX | 1u << DY},
        {MODO_DESLIZADERA_X, "crear deslizadera X en nudo ", 1u << DY},
        {MODO_DESLIZADERA_Y, "crear deslizadera Y en nudo ", 1u << DX},
        {MODO_EMPOTRAMIENTO, "crear empotramiento en nudo ", 1u << DX | 1u << DY | 1u << GZ},
    };
    return apoyos;
}

PointF CFrazolView::PuntoDibujo(const Nudo* n) const
{
    // The plane view draws a node at its model X and Y, unchanged.
    return PointF(static_cast<REAL>(n->X), static_cast<REAL>(n->Y));
}

float CFrazolView::AjustaAMalla(float c, float malla)
{
    // A negative spacing turns the drawn axes round; the grid is the same.
    const float g = std::fabs(malla);
    // A spacing that is zero, NaN or infinite returns the coordinate unsnapped.
    if (!(g > 0) || !std::isfinite(g))
        return c;
    // a is the multiple toward zero and b the next one away from zero, and the nearer one wins,
    // with ties going to b. c 37, spacing 10: a 30, b 40, result 40; c -12: a -10, b -20, result
    // -10; c 35 ties to 40; c 0 returns 0.
    const float k = std::trunc(c / g);
    const float a = g * k;
    const float b = c > 0 ? g * (k + 1) : g * (k - 1);
    return std::fabs(b - c) > std::fabs(c - a) ? a : b;
}

// ---------------------------------------------------------------------------
// Finding nodes and bars

Elemento* CFrazolView::BuscaBarraEnPunto(float x, float y, float* estacion, float* pieX, float* pieY) const
{
    Estructura* E = Modelo();
    if (!E)
        return nullptr;
    Elemento* barra = nullptr;
    Proyeccion mejor;
    for (const auto& e : E->ListaElementos) {
        Proyeccion p;
        if (!Proyecta(e.get(), x, y, p))
            continue;
        // The point must lie strictly between the ends and within a tenth of the length from the
        // line, and the nearest bar wins: a bar 1000 long catches up to 100 from its line.
        if (p.t > 0 && p.t < p.L && p.d < p.L / 10 && (!barra || p.d < mejor.d)) {
            barra = e.get();
            mejor = p;
        }
    }
    // When no bar is found, the outputs are not written, so a caller passing PuntoMarcaX and
    // PuntoMarcaY keeps the old mark there.
    if (barra) {
        *estacion = mejor.t;
        *pieX = mejor.pieX;
        *pieY = mejor.pieY;
    }
    return barra;
}

void CFrazolView::SeleccionaEnPunto(float x, float y, float* marcaX, float* marcaY)
{
    *marcaX = x;
    *marcaY = y;
    // The marks start at the clicked point and stay there when nothing is caught.
    CFrazolDoc* doc = GetDocument();
    Estructura* E = Modelo();
    if (!doc || !E)
        return;
    // Catch radius of each node: a fifth of its shortest bar; a node without
    // bars gets a fixed radius by the length unit.
    std::map<const Nudo*, float> radios;
    // Builds a map from each node to the length of the shortest non-spring bar that touches it.
    for (const auto& e : E->ListaElementos) {
        if (e->Tipo == TipoREGZ)
            continue;
        const float l = static_cast<float>(e->GetLongitud());
        for (const Nudo* n : {e->N1, e->N2}) {
            if (!n)
                continue;
            auto r = radios.find(n);
            if (r == radios.end())
                radios[n] = l;
            else
                r->second = std::min(r->second, l);
        }
    }
    // The radius for a node without bars depends on E->UnidadesL, clamped to 0 to 2, so an
    // out-of-range unit uses the nearest row.
    static const float radioSinBarras[3] = {1000.0f, 100.0f, 1.0f};
    const float radioLibre = radioSinBarras[std::clamp(E->UnidadesL, 0, 2)];
    Nudo* nudo = nullptr;
    float minimo = 1e30f;
    for (const auto& n : E->ListaNudos) {
        auto r = radios.find(n.get());
        // A node whose shortest bar is 500 long catches clicks within 100.
        const float radio = r == radios.end() ? radioLibre : 0.2f * r->second;
        const float dx = x - static_cast<float>(n->X), dy = y - static_cast<float>(n->Y);
        const float d = std::sqrt(dx * dx + dy * dy);
        // The distance must be below the node's own radius, and the nearest such node wins; minimo
        // starts far above any real distance.
        if (d < radio && d < minimo) {
            minimo = d;
            nudo = n.get();
        }
    }
    // A bar in its middle band wins over a node; the ends are left to the nodes.
    Elemento* barra = nullptr;
    Proyeccion mejor;
    for (const auto& e : E->ListaElementos) {
        Proyeccion p;
        if (!Proyecta(e.get(), x, y, p))
            continue;
        // Only the middle band from 20% to 80% of the length counts, within a tenth of the length:
        // for a bar 1000 long, t from 200 to 800 and d under 100.
        if (p.t > 0.2f * p.L && p.t < 0.8f * p.L && p.d < 0.1f * p.L && (!barra || p.d < mejor.d)) {
            barra = e.get();
            mejor = p;
        }
    }
    // A bar clears the node found, and the mark moves to the foot of the perpendicular on the bar.
    if (barra) {
        nudo = nullptr;
        *marcaX = mejor.pieX;
        *marcaY = mejor.pieY;
    } else if (nudo) {
        *marcaX = static_cast<float>(nudo->X);
        *marcaY = static_cast<float>(nudo->Y);
    }
    // Both selections are written on every call, so a click on empty space leaves neither a node
    // nor a bar selected.
    doc->NudoSeleccionado = nudo;
    doc->ElementoSeleccionado = barra;
}

void CFrazolView::SeleccionaEnPunto(float x, float y)
{
    float marcaX, marcaY;
    // For callers that need no mark; the mark coordinates are thrown away.
    SeleccionaEnPunto(x, y, &marcaX, &marcaY);
}

void CFrazolView::SeleccionaElementoEnArbol(Elemento* e)
{
    // Nothing happens when the main frame is not a CMainFrame.
    if (auto* marco = dynamic_cast<CMainFrame*>(MainFrame))
        SeleccionaEnArbol(marco->PaneElementos.Arbol, e);
}

void CFrazolView::SeleccionaNudoEnArbol(Nudo* n)
{
    if (auto* marco = dynamic_cast<CMainFrame*>(MainFrame))
        SeleccionaEnArbol(marco->PaneNudos.Arbol, n);
}

// ---------------------------------------------------------------------------
// The left button

void CFrazolView::FinClic(PointF w, bool captura)
{
    CFrazolDoc* doc = GetDocument();
    if (ModoRaton == MODO_CURSOR) {
        // In cursor mode a click reads result values only when there is a static calculation and
        // an active case; otherwise it selects.
        if (doc && doc->CalculoEstatico && doc->HipotesisActiva)
            PickValores(w.X, w.Y);
        else
            Selecciona(w.X, w.Y);
    } else if (ModoRaton == MODO_CREAR_NUDO) {
        if (doc) {
            // With AjustarMalla set, both coordinates snap to the document's grid spacing.
            float x = w.X, y = w.Y;
            if (AjustarMalla) {
                x = AjustaAMalla(x, doc->Malla);
                y = AjustaAMalla(y, doc->Malla);
            }
            // Made wherever the point falls, on another node too.
            doc->CreaNudo(x, y);
        }
        // The tool is ended whether or not a document was there to take the node.
        FinHerramienta();
        Invalidate();
    } else {
        // Zoom box, panning, bars and supports go through the base view.
        CVistaEstructura::FinClic(w, captura);
    }
}

void CFrazolView::PickValores(float x, float y)
{
    CFrazolDoc* doc = GetDocument();
    float estacion = 0;
    // estacion stays 0 when no bar is hit; the mark goes straight into PuntoMarcaX and
    // PuntoMarcaY, and only when a bar is found.
    Elemento* e = BuscaBarraEnPunto(x, y, &estacion, &PuntoMarcaX, &PuntoMarcaY);
    // The element's diagram in the active case; an element without one (no
    // results for it) reads nothing.
    const DiagramaElemento* diagrama = nullptr;
    if (e && ModoValores == 0) {
        // The active case is dereferenced without a check; FinClic calls this only when
        // HipotesisActiva is set.
        for (const auto& esfuerzo : doc->HipotesisActiva->ListaEsfuerzos)
            if (esfuerzo->Elemento == e) {
                diagrama = esfuerzo.get();
                break;
            }
    } else if (e) {
        for (const auto& deformada : doc->HipotesisActiva->ListaDeformadas)
            if (deformada->Elemento == e) {
                diagrama = deformada.get();
                break;
            }
    }
    // With no bar, or no record for the bar, the panel is blanked and the mark is hidden.
    if (!diagrama) {
        SetPanel(2, PanelVacio);
        MarcaPunto = 0;
        Invalidate();
        return;
    }
    // The formats below label the three readings at the station as N, V and M for forces and as
    // Dx, Dy and Gz for deflections.
    const double a = diagrama->GetValorEnX(1, estacion);
    const double b = diagrama->GetValorEnX(2, estacion);
    const double c = diagrama->GetValorEnX(6, estacion);
    std::string texto;
    if (ModoValores == 0) {
        // The decimals follow the smallest of the three magnitudes: |N| 250, |V| 12 and |M| 3.4
        // give a smallest of 3.4, so all three show three decimals.
        const double menor = std::min({std::fabs(a), std::fabs(b), std::fabs(c)});
        const char* formato = menor < 10    ? "Barra %d   x:%.1f  N:%.3f  V:%.3f  M:%.3f"
                              : menor < 100 ? "Barra %d   x:%.1f  N:%.2f  V:%.2f  M:%.2f"
                                            : "Barra %d   x:%.1f  N:%.1f  V:%.1f  M:%.1f";
        texto = Formatea(formato, e->ID, estacion, a, b, c);
    } else {
        // Deflections are written in exponent form, since they can be very small.
        texto = Formatea("Barra %d   x:%.1f  Dx:%.2e  Dy:%.2e  Gz:%.3e", e->ID, estacion, a, b, c);
    }
    SetPanel(2, texto);
    MarcaPunto = 1;
    SeleccionaElementoEnArbol(e);
    Invalidate();
}

void CFrazolView::Selecciona(float x, float y)
{
    CFrazolDoc* doc = GetDocument();
    if (!doc)
        return;
    // The mark is written straight into the view's mark point.
    SeleccionaEnPunto(x, y, &PuntoMarcaX, &PuntoMarcaY);
    if (Elemento* e = doc->ElementoSeleccionado) {
        // A bar without a profile shows an empty name.
        SetPanel(2, Formatea("Barra %d - %s", e->ID, e->Perfil ? e->Perfil->Nombre.c_str() : ""));
        MarcaPunto = 1;
        SeleccionaElementoEnArbol(e);
    } else if (Nudo* n = doc->NudoSeleccionado) {
        // The width 5 and precision 2 are passed as arguments to the %*.*f fields.
        SetPanel(2, "Nudo " + Formatea("%d - X=%*.*f Y=%*.*f", n->ID, 5, 2, n->X, 5, 2, n->Y));
        MarcaPunto = 1;
        SeleccionaNudoEnArbol(n);
    } else {
        SetPanel(2, PanelVacio);
        MarcaPunto = 0;
    }
    Invalidate();
}

// The document and the model are used without checks, so both must exist.
void CFrazolView::CreaBarra(Nudo* n1, Nudo* n2)
{
    CFrazolDoc* doc = GetDocument();
    Estructura* E = Modelo();
    const int modo = ModoRaton;
    // Not two nodes at one point.
    const std::string error = doc->CompruebaBarra(n1, n2, E->PerfilDefecto);
    // When the check returns a message, it is shown and no bar is made.
    if (!error.empty()) {
        AfxMessageBox(error, MB_OK);
        return;
    }
    const char* texto = modo == MODO_BARRA_ARTICULADA  ? "crear barra articulada "
                        : modo == MODO_BARRA_EMPOTRADA ? "crear barra empotrada "
                                                       : "crear barra emp-art ";
    // The state is stored before AnadeBarra runs, so what is kept is the model without the new
    // bar.
    doc->AlmacenaEstado(texto, doc->SiguienteElemento);
    // The end codes are 0 and 0 for a pinned bar, 1 and 1 for a fixed bar, and 1 and 0 for a
    // fixed-pinned bar.
    const int extremo1 = modo == MODO_BARRA_ARTICULADA ? 0 : 1;
    const int extremo2 = modo == MODO_BARRA_EMPOTRADA ? 1 : 0;
    Elemento* e = doc->AnadeBarra(extremo1, extremo2, 0, 0.0, n1, n2, E->PerfilDefecto, E->MaterialDefecto);
    // A new bar takes shear energy 0 and the model's default profile orientation.
    e->SetEnergiaCortante(0);
    e->OrientacionPerfil = E->OrientacionDefecto;
    // The node and element panels are refreshed after the change.
    doc->TrasCambioModelo(CFrazolDoc::PanelNudos | CFrazolDoc::PanelElementos, true);
}
