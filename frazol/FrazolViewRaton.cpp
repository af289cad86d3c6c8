// The plane view's mouse: the mode commands and their cursors, the zoom box,
// panning, nodes, bars and supports made with the mouse, reading values of
// the results at a bar, selecting a node or a bar, and the context menus.
// Every change of the model pushes an undo snapshot first and then follows
// the document's common road (modified, redrawn, results cleared, panes).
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
#include "model/Ligadura.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/CDC.h"
#include "platform/qt/ContextMenuManager.h"
#include "platform/qt/WinAppEx.h"
#include "resources/frazol/Ids.h"
#include "frazol/MainFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

using namespace Gdiplus;

namespace {

const std::string PanelVacio(65, ' ');

// A drag shorter than this many pixels in both directions is a click.
constexpr int ArrastreMinimo = 3;

bool EsModoBarra(int modo)
{
    return modo == MODO_BARRA_ARTICULADA || modo == MODO_BARRA_EMPOTRADA || modo == MODO_BARRA_EMPOTRADA_ARTICULADA;
}

bool EsModoApoyo(int modo)
{
    return modo == MODO_APOYO || modo == MODO_DESLIZADERA_X || modo == MODO_DESLIZADERA_Y ||
           modo == MODO_EMPOTRAMIENTO;
}

bool CambiaTexto(std::vector<ElementoMenu>& elementos, int idComando, const std::string& texto)
{
    for (ElementoMenu& e : elementos) {
        if (e.Hijos.empty() && e.Id == idComando) {
            e.Texto = texto;
            return true;
        }
        if (CambiaTexto(e.Hijos, idComando, texto))
            return true;
    }
    return false;
}

// Where a world point lies along a bar: station t from N1, distance d from
// its line, and the length; false for a spring or a bar without both ends.
struct Proyeccion {
    float t = 0, d = 0, L = 0, pieX = 0, pieY = 0;
};

bool Proyecta(const Elemento* e, float x, float y, Proyeccion& p)
{
    if (e->Tipo == TipoREGZ || !e->N1 || !e->N2)
        return false;
    const float x1 = static_cast<float>(e->N1->X), y1 = static_cast<float>(e->N1->Y);
    const float x2 = static_cast<float>(e->N2->X), y2 = static_cast<float>(e->N2->Y);
    const float a = std::atan2(y2 - y1, x2 - x1);
    const float c = std::cos(a), s = std::sin(a);
    p.L = static_cast<float>(e->GetLongitud());
    p.t = c * (x - x1) + s * (y - y1);
    p.d = std::fabs(c * (y - y1) - s * (x - x1));
    p.pieX = x1 + p.t * c;
    p.pieY = y1 + p.t * s;
    return true;
}

}  // namespace

void CFrazolView::RegistraComandosRaton()
{
    static const std::pair<int, int> modos[] = {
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
    };
    for (const auto& [id, modo] : modos) {
        OnCommand(id, [this, modo = modo] { OnModo(modo); });
        OnUpdateCommandUI(id, [this, modo = modo](CCmdUI* ui) {
            ui->Enable(true);
            ui->SetCheck(ModoRaton == modo ? 1 : 0);
        });
    }
}

void CFrazolView::OnModo(int modo)
{
    // A gesture cut short by a change of tool leaves nothing behind.
    BorraBanda();
    if (GetCapture() == this)
        ReleaseCapture();
    DibujoRapido = 0;
    ModoRaton = modo;
    SetCursor(modo >= 0 && modo <= MODO_EMPOTRAMIENTO ? Cursores[modo] : Cursores[MODO_CURSOR]);
    if (EsModoBarra(modo))
        UpdatePanelPerfil();
    else
        SetPanel(3, PanelVacio);
}

void CFrazolView::BorraBanda()
{
    if (!BandaDibujada)
        return;
    CDC dc(Widget());
    if (ModoRaton == MODO_ZOOM)
        DibujaRectanguloXor(&dc, PuntoInicio.x(), PuntoInicio.y(), PuntoActual.x(), PuntoActual.y());
    else
        DibujaLineaXor(&dc, PuntoInicio.x(), PuntoInicio.y(), PuntoActual.x(), PuntoActual.y());
    BandaDibujada = false;
}

void CFrazolView::FinHerramienta()
{
    if (!MantenerHerramienta) {
        ModoRaton = MODO_CURSOR;
        SetCursor(Cursores[MODO_CURSOR]);
    }
}

PointF CFrazolView::PuntoMundo(QPoint punto)
{
    // The window's own sizes, whatever the last drawing was (a printout).
    CDC dc(Widget());
    Imprimiendo = 0;
    AnchoCliente = dc.GetDeviceCaps(HORZRES);
    AltoCliente = dc.GetDeviceCaps(VERTRES);
    Graphics g(&dc);
    AjustaTransformacion(&g);
    PointF p(static_cast<REAL>(punto.x()), static_cast<REAL>(punto.y()));
    g.TransformPoints(CoordinateSpaceWorld, CoordinateSpaceDevice, &p, 1);
    return p;
}

float CFrazolView::AjustaAMalla(float c, float malla)
{
    // A negative spacing turns the drawn axes round; the grid is the same.
    const float g = std::fabs(malla);
    if (!(g > 0) || !std::isfinite(g))
        return c;
    const float k = std::trunc(c / g);
    const float a = g * k;
    const float b = c > 0 ? g * (k + 1) : g * (k - 1);
    return std::fabs(b - c) > std::fabs(c - a) ? a : b;
}

// ---------------------------------------------------------------------------
// Finding nodes and bars

Nudo* CFrazolView::BuscaNudoMasCercano(float x, float y) const
{
    Estructura* E = Modelo();
    if (!E)
        return nullptr;
    Nudo* cercano = nullptr;
    float minimo = 1e30f;
    for (const auto& n : E->ListaNudos) {
        const float dx = x - static_cast<float>(n->X), dy = y - static_cast<float>(n->Y);
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d < minimo) {
            minimo = d;
            cercano = n.get();
        }
    }
    return cercano;
}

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
        if (p.t > 0 && p.t < p.L && p.d < p.L / 10 && (!barra || p.d < mejor.d)) {
            barra = e.get();
            mejor = p;
        }
    }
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
    CFrazolDoc* doc = GetDocument();
    Estructura* E = Modelo();
    if (!doc || !E)
        return;
    // Catch radius of each node: a fifth of its shortest bar; a node without
    // bars gets a fixed radius by the length unit.
    std::map<const Nudo*, float> radios;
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
    static const float radioSinBarras[3] = {1000.0f, 100.0f, 1.0f};
    const float radioLibre = radioSinBarras[std::clamp(E->UnidadesL, 0, 2)];
    Nudo* nudo = nullptr;
    float minimo = 1e30f;
    for (const auto& n : E->ListaNudos) {
        auto r = radios.find(n.get());
        const float radio = r == radios.end() ? radioLibre : 0.2f * r->second;
        const float dx = x - static_cast<float>(n->X), dy = y - static_cast<float>(n->Y);
        const float d = std::sqrt(dx * dx + dy * dy);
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
        if (p.t > 0.2f * p.L && p.t < 0.8f * p.L && p.d < 0.1f * p.L && (!barra || p.d < mejor.d)) {
            barra = e.get();
            mejor = p;
        }
    }
    if (barra) {
        nudo = nullptr;
        *marcaX = mejor.pieX;
        *marcaY = mejor.pieY;
    } else if (nudo) {
        *marcaX = static_cast<float>(nudo->X);
        *marcaY = static_cast<float>(nudo->Y);
    }
    doc->NudoSeleccionado = nudo;
    doc->ElementoSeleccionado = barra;
}

void CFrazolView::SeleccionaElementoEnArbol(Elemento* e)
{
    auto* marco = dynamic_cast<CMainFrame*>(MainFrame);
    if (!marco)
        return;
    CTreeCtrl& arbol = marco->PaneElementos.Arbol;
    for (HTREEITEM item = arbol.GetRootItem(); item; item = arbol.GetNextItem(item, TVGN_NEXT))
        if (arbol.GetItemData(item) == reinterpret_cast<DWORD_PTR>(e)) {
            arbol.SelectItem(item);
            return;
        }
}

void CFrazolView::SeleccionaNudoEnArbol(Nudo* n)
{
    auto* marco = dynamic_cast<CMainFrame*>(MainFrame);
    if (!marco)
        return;
    CTreeCtrl& arbol = marco->PaneNudos.Arbol;
    for (HTREEITEM item = arbol.GetRootItem(); item; item = arbol.GetNextItem(item, TVGN_NEXT))
        if (arbol.GetItemData(item) == reinterpret_cast<DWORD_PTR>(n)) {
            arbol.SelectItem(item);
            return;
        }
}

// ---------------------------------------------------------------------------
// The left button

void CFrazolView::OnLButtonDown(unsigned flags, QPoint punto)
{
    if (ModoRaton == MODO_ZOOM || EsModoBarra(ModoRaton)) {
        PuntoInicio = PuntoActual = punto;
        BandaDibujada = false;
        SetCapture();
    } else if (ModoRaton == MODO_TRASLADAR) {
        DibujoRapido = 1;
        PuntoInicio = punto;
        const PointF w = PuntoMundo(punto);
        PuntoInicioMundoX = w.X;
        PuntoInicioMundoY = w.Y;
        SetCapture();
    }
    CVistaEstructura::OnLButtonDown(flags, punto);
}

void CFrazolView::OnMouseMove(unsigned flags, QPoint punto)
{
    const PointF w = PuntoMundo(punto);
    SetPanel(1, Formatea("X: %.1f  Y: %.1f", w.X, w.Y));
    const bool captura = GetCapture() == this;
    if (captura && (ModoRaton == MODO_ZOOM || EsModoBarra(ModoRaton))) {
        CDC dc(Widget());
        auto dibuja = ModoRaton == MODO_ZOOM ? &DibujaRectanguloXor : &DibujaLineaXor;
        if (BandaDibujada)
            dibuja(&dc, PuntoInicio.x(), PuntoInicio.y(), PuntoActual.x(), PuntoActual.y());
        dibuja(&dc, PuntoInicio.x(), PuntoInicio.y(), punto.x(), punto.y());
        BandaDibujada = true;
        PuntoActual = punto;
    } else if (captura && ModoRaton == MODO_TRASLADAR && (flags & MK_LBUTTON)) {
        PuntoActual = punto;
        PuntoActualMundoX = w.X;
        PuntoActualMundoY = w.Y;
        // The grabbed world point comes back under the mouse.
        const float dx = w.X - PuntoInicioMundoX, dy = w.Y - PuntoInicioMundoY;
        XMin -= dx;
        XMax -= dx;
        YMin -= dy;
        YMax -= dy;
        Invalidate();
    }
    CVistaEstructura::OnMouseMove(flags, punto);
}

void CFrazolView::OnLButtonUp(unsigned flags, QPoint punto)
{
    const PointF w = PuntoMundo(punto);
    CFrazolDoc* doc = GetDocument();
    const bool captura = GetCapture() == this;
    switch (ModoRaton) {
    case MODO_CURSOR:
        if (doc && doc->CalculoEstatico && doc->HipotesisActiva)
            PickValores(w.X, w.Y);
        else
            Selecciona(w.X, w.Y);
        break;
    case MODO_ZOOM:
        if (captura)
            FinZoom(punto, w);
        break;
    case MODO_TRASLADAR:
        if (captura) {
            ReleaseCapture();
            DibujoRapido = 0;
            FinHerramienta();
            Invalidate();
        }
        break;
    case MODO_CREAR_NUDO:
        if (doc) {
            float x = w.X, y = w.Y;
            if (AjustarMalla) {
                x = AjustaAMalla(x, doc->Malla);
                y = AjustaAMalla(y, doc->Malla);
            }
            // Refused, with a message, onto an existing node.
            doc->CreaNudo(x, y);
        }
        FinHerramienta();
        Invalidate();
        break;
    default:
        if (EsModoBarra(ModoRaton)) {
            if (captura)
                FinBarra(punto);
        } else if (EsModoApoyo(ModoRaton)) {
            CreaApoyo(w.X, w.Y);
        }
        break;
    }
    if (doc) {
        doc->NudoSeleccionado = nullptr;
        doc->ElementoSeleccionado = nullptr;
    }
    CVistaEstructura::OnLButtonUp(flags, punto);
}

void CFrazolView::PickValores(float x, float y)
{
    CFrazolDoc* doc = GetDocument();
    float estacion = 0;
    Elemento* e = BuscaBarraEnPunto(x, y, &estacion, &PuntoMarcaX, &PuntoMarcaY);
    // The element's diagram in the active case; an element without one (no
    // results for it) reads nothing.
    const DiagramaElemento* diagrama = nullptr;
    if (e && ModoValores == 0) {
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
    if (!diagrama) {
        SetPanel(2, PanelVacio);
        MarcaPunto = 0;
        Invalidate();
        return;
    }
    const double a = diagrama->GetValorEnX(1, estacion);
    const double b = diagrama->GetValorEnX(2, estacion);
    const double c = diagrama->GetValorEnX(6, estacion);
    std::string texto;
    if (ModoValores == 0) {
        const double menor = std::min({std::fabs(a), std::fabs(b), std::fabs(c)});
        const char* formato = menor < 10    ? "Barra %d   x:%.1f  N:%.3f  V:%.3f  M:%.3f"
                              : menor < 100 ? "Barra %d   x:%.1f  N:%.2f  V:%.2f  M:%.2f"
                                            : "Barra %d   x:%.1f  N:%.1f  V:%.1f  M:%.1f";
        texto = Formatea(formato, e->ID, estacion, a, b, c);
    } else {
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
    SeleccionaEnPunto(x, y, &PuntoMarcaX, &PuntoMarcaY);
    if (Elemento* e = doc->ElementoSeleccionado) {
        SetPanel(2, Formatea("Barra %d - %s", e->ID, e->Perfil ? e->Perfil->Nombre.c_str() : ""));
        MarcaPunto = 1;
        SeleccionaElementoEnArbol(e);
    } else if (Nudo* n = doc->NudoSeleccionado) {
        SetPanel(2, "Nudo " + Formatea("%d - X=%*.*f Y=%*.*f", n->ID, 5, 2, n->X, 5, 2, n->Y));
        MarcaPunto = 1;
        SeleccionaNudoEnArbol(n);
    } else {
        SetPanel(2, PanelVacio);
        MarcaPunto = 0;
    }
    Invalidate();
}

void CFrazolView::FinZoom(QPoint punto, PointF mundo)
{
    ReleaseCapture();
    AlmacenaZoom();
    BorraBanda();
    // A drag of a few pixels is a click, never a window of next to no size.
    const bool arrastre = std::abs(punto.x() - PuntoInicio.x()) > ArrastreMinimo ||
                          std::abs(punto.y() - PuntoInicio.y()) > ArrastreMinimo;
    if (arrastre) {
        const PointF a = PuntoMundo(PuntoInicio);
        XMin = std::min(a.X, mundo.X);
        XMax = std::max(a.X, mundo.X);
        YMin = std::min(a.Y, mundo.Y);
        YMax = std::max(a.Y, mundo.Y);
    } else {
        const float h = (XMax - XMin) / FactorZoom * 0.5f;
        const float hh = (YMax - YMin) / FactorZoom * 0.5f;
        XMin = mundo.X - h;
        XMax = mundo.X + h;
        YMin = mundo.Y - hh;
        YMax = mundo.Y + hh;
    }
    Invalidate();
    FinHerramienta();
}

void CFrazolView::FinBarra(QPoint punto)
{
    ReleaseCapture();
    BorraBanda();
    PuntoActual = punto;
    const PointF a = PuntoMundo(PuntoInicio), b = PuntoMundo(PuntoActual);
    PuntoInicioMundoX = a.X;
    PuntoInicioMundoY = a.Y;
    PuntoActualMundoX = b.X;
    PuntoActualMundoY = b.Y;
    CFrazolDoc* doc = GetDocument();
    Estructura* E = Modelo();
    if (!doc || !E)
        return;
    Nudo* n1 = BuscaNudoMasCercano(a.X, a.Y);
    Nudo* n2 = BuscaNudoMasCercano(b.X, b.Y);
    const int modo = ModoRaton;
    if (n1 == n2) {
        AfxMessageBox("Los nudos deben ser distintos.\nBarra no creada", MB_OK);
    } else {
        // Neither two nodes at one point nor a beam whose profile cannot bend.
        const std::string error = doc->CompruebaBarra(n1, n2, E->PerfilDefecto, E->OrientacionDefecto,
                                                      modo != MODO_BARRA_ARTICULADA);
        if (!error.empty()) {
            AfxMessageBox(error, MB_OK);
        } else {
            const char* texto = modo == MODO_BARRA_ARTICULADA  ? "crear barra articulada "
                                : modo == MODO_BARRA_EMPOTRADA ? "crear barra empotrada "
                                                               : "crear barra emp-art ";
            doc->AlmacenaEstado(texto, doc->SiguienteElemento);
            const int extremo1 = modo == MODO_BARRA_ARTICULADA ? 0 : 1;
            const int extremo2 = modo == MODO_BARRA_EMPOTRADA ? 1 : 0;
            Elemento* e = doc->AnadeBarra(extremo1, extremo2, 0, 0.0, n1, n2, E->PerfilDefecto, E->MaterialDefecto);
            e->SetEnergiaCortante(0);
            e->OrientacionPerfil = E->OrientacionDefecto;
            doc->TrasCambioModelo(CFrazolDoc::PanelNudos | CFrazolDoc::PanelElementos, true);
        }
    }
    FinHerramienta();
    Invalidate();
}

void CFrazolView::CreaApoyo(float x, float y)
{
    CFrazolDoc* doc = GetDocument();
    Estructura* E = Modelo();
    Nudo* n = doc && E ? BuscaNudoMasCercano(x, y) : nullptr;
    if (!n)
        return;
    struct Apoyo {
        int modo;
        const char* texto;
        bool dx, dy, gz;
    };
    static const Apoyo apoyos[] = {
        {MODO_APOYO, "crear apoyo en nudo ", true, true, false},
        {MODO_DESLIZADERA_X, "crear deslizadera X en nudo ", false, true, false},
        {MODO_DESLIZADERA_Y, "crear deslizadera Y en nudo ", true, false, false},
        {MODO_EMPOTRAMIENTO, "crear empotramiento en nudo ", true, true, true},
    };
    const Apoyo* apoyo = std::find_if(std::begin(apoyos), std::end(apoyos),
                                      [this](const Apoyo& a) { return a.modo == ModoRaton; });
    if (apoyo == std::end(apoyos))
        return;
    doc->AlmacenaEstado(apoyo->texto, n->ID);
    auto ligadura = std::make_unique<Ligadura>();
    ligadura->ID = 0;
    ligadura->Nudo = n;
    ligadura->Tipo[DX] = apoyo->dx ? Fijo : Libre;
    ligadura->Tipo[DY] = apoyo->dy ? Fijo : Libre;
    ligadura->Tipo[GZ] = apoyo->gz ? Fijo : Libre;
    E->ListaLigaduras.push_back(std::move(ligadura));
    doc->TrasCambioModelo(CFrazolDoc::PanelLigaduras);
    FinHerramienta();
    Invalidate();
}

// ---------------------------------------------------------------------------
// The right button

void CFrazolView::OnContextMenu(QPoint pantalla)
{
    QWidget* ventana = Widget();
    if (!ventana)
        return;
    const QPoint cliente = ventana->mapFromGlobal(pantalla);
    if (!ventana->rect().contains(cliente))
        return;
    CFrazolDoc* doc = GetDocument();
    if (ModoRaton == MODO_CURSOR && doc) {
        const PointF w = PuntoMundo(cliente);
        PuntoMenuX = w.X;
        PuntoMenuY = w.Y;
        float mx, my;
        // The selection stays for the commands of the menu.
        SeleccionaEnPunto(w.X, w.Y, &mx, &my);
        if (Nudo* n = doc->NudoSeleccionado)
            MuestraMenu(IDR_MENU_NUDO, pantalla, ID_EDITAR_NUDO_SELECCIONADO, Formatea("Editar nudo %d...", n->ID));
        else if (Elemento* e = doc->ElementoSeleccionado)
            MuestraMenu(IDR_MENU_BARRA, pantalla, ID_EDITAR_BARRA_SELECCIONADA,
                        Formatea("Editar barra %d...", e->ID));
        else
            MuestraMenu(IDR_MENU_VISTA, pantalla);
    } else if (ModoRaton == MODO_ZOOM || ModoRaton == MODO_TRASLADAR) {
        MuestraMenu(IDR_MENU_VISTA, pantalla);
    }
}

void CFrazolView::MuestraMenu(int idMenu, QPoint pantalla, int idComando, const std::string& texto)
{
    CWinAppEx* app = AfxGetApp();
    if (!app)
        return;
    CContextMenuManager* menus = app->GetContextMenuManager();
    if (const Menu* registrado = menus->GetMenuById(idMenu)) {
        Menu menu = *registrado;
        if (idComando != 0)
            CambiaTexto(menu.Elementos, idComando, texto);
        menus->ShowPopupMenu(menu, pantalla, this);
    } else {
        menus->ShowPopupMenu(idMenu, pantalla, this);
    }
}
