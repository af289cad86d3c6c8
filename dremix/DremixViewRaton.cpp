// The space view's mouse: the mode commands, selection and turning the
// viewpoint by dragging with the selection cursor, the zoom box, panning,
// bars and supports made with the mouse on the projected nodes, and the
// context menus. Every change of the model pushes an undo snapshot first and
// then follows the document's common road.
#include "dremix/DremixView.h"

#include "comun/app/DocumentoEstructura.h"
#include "elements/Barra3.h"
#include "elements/Viga3.h"
#include "entities/Codigos.h"
#include "entities/Globales.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "model/Estructura.h"
#include "model/Ligadura.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/CDC.h"
#include "platform/qt/ContextMenuManager.h"
#include "platform/qt/WinAppEx.h"
#include "resources/dremix/Ids.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

using namespace Gdiplus;

namespace {

// Sixty-five spaces written to status pane 2 to blank it, both when a mode other than a bar mode
// is chosen and when a click selects nothing.
const std::string PanelVacio(65, ' ');

// Pixels the pointer must move in x or in y before a zoom release counts as a box. For example, a
// press at (100,100) and a release at (103,102) exceed 3 in neither direction, so FinZoom zooms
// about the point instead.
constexpr int ArrastreMinimo = 3;

// Both bar modes share the rubber line, the capture on press and the ending in FinBarra; only the
// element class made differs.
bool EsModoBarra(int modo) { return modo == MODO_BARRA_ARTICULADA || modo == MODO_BARRA_EMPOTRADA; }

// Elements of these three types are passed over in picking: they neither shorten a node's catch
// radius nor can be picked as bars.
bool EsResorte(const Elemento* e) { return e->Tipo == TipoREGX || e->Tipo == TipoREGY || e->Tipo == TipoREGZ; }

// Depth-first search through the menu tree. Only a leaf with the given id is renamed; an item with
// children is searched but never renamed itself. The first match stops the search and returns
// true; false means no leaf had the id.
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

}  // namespace

// Binds each mode command to OnModo and to an update handler, so menu and toolbar entries both
// switch the mode and show which one is active.
void CDremixView::RegistraComandosRaton()
{
    static const std::pair<int, int> modos[] = {
        {ID_MODO_CURSOR, MODO_CURSOR},
        {ID_MODO_ZOOM, MODO_ZOOM},
        {ID_MODO_TRASLADAR, MODO_TRASLADAR},
        {ID_MODO_BARRA_ARTICULADA, MODO_BARRA_ARTICULADA},
        {ID_MODO_BARRA_EMPOTRADA, MODO_BARRA_EMPOTRADA},
        {ID_MODO_APOYO, MODO_APOYO},
        {ID_MODO_ARTICULACION_X, MODO_ARTICULACION_X},
        {ID_MODO_ARTICULACION_Y, MODO_ARTICULACION_Y},
        {ID_MODO_ARTICULACION_Z, MODO_ARTICULACION_Z},
        {ID_MODO_EMPOTRAMIENTO, MODO_EMPOTRAMIENTO},
    };
    // The document enables the creation tools by what the model holds (a
    // bar needs two nodes, a support one); the view checks the tool in use.
    for (const auto& [id, modo] : modos) {
        // The pair is captured by copy through init-captures, because a structured binding cannot
        // be captured by name before C++20, and the lambda outlives the loop.
        OnCommand(id, [this, modo = modo] { OnModo(modo); });
        // Enabling comes first and the document may then turn it off, so without a document every
        // tool stays enabled; the check mark is set last, from the view's own mode.
        OnUpdateCommandUI(id, [this, id = id, modo = modo](CCmdUI* ui) {
            ui->Enable(true);
            if (CDocumentoEstructura* doc = GetDocument())
                doc->OnCmdMsg(id, CN_COMMAND, ui);
            ui->SetCheck(ModoRaton == modo ? 1 : 0);
        });
    }
}

// Every mode change goes through here, so any drag in progress is ended before the new mode takes
// effect.
void CDremixView::OnModo(int modo)
{
    // The band must be erased before ModoRaton changes, because BorraBanda picks rectangle or line
    // by the current mode; erasing after the change would XOR the wrong shape and leave marks on
    // screen.
    BorraBanda();
    if (GetCapture() == this)
        ReleaseCapture();
    DibujoRapido = 0;
    ModoRaton = modo;
    // Values from 0 to MODO_EMPOTRAMIENTO index the cursor table directly; any other value falls
    // back to the selection cursor instead of reading outside the table.
    SetCursor(modo >= 0 && modo <= MODO_EMPOTRAMIENTO ? Cursores[modo] : Cursores[MODO_CURSOR]);
    // Bar modes show the profile a new bar will get; other modes blank the pane.
    if (EsModoBarra(modo))
        UpdatePanelPerfil();
    else
        SetPanel(2, PanelVacio);
}

// An XOR shape disappears when drawn a second time with the same ends, so erasing repeats the last
// drawing from PuntoInicio to PuntoActual.
void CDremixView::BorraBanda()
{
    // The flag stops a second erase, which would draw the band again instead of removing it.
    if (!BandaDibujada)
        return;
    CDC dc(Widget());
    if (ModoRaton == MODO_ZOOM)
        DibujaRectanguloXor(&dc, PuntoInicio.x(), PuntoInicio.y(), PuntoActual.x(), PuntoActual.y());
    else
        DibujaLineaXor(&dc, PuntoInicio.x(), PuntoInicio.y(), PuntoActual.x(), PuntoActual.y());
    BandaDibujada = false;
}

// Unless MantenerHerramienta is set, a tool is used once and the view returns to the selection
// cursor. ModoRaton and the cursor change here without OnModo, so pane 2 is left as it was.
void CDremixView::FinHerramienta()
{
    if (!MantenerHerramienta) {
        ModoRaton = MODO_CURSOR;
        SetCursor(Cursores[MODO_CURSOR]);
    }
}

// Turns a pixel into world coordinates by building, on a fresh Graphics, the transform used for
// painting and running it backwards from device to world space. The result lies in the plane
// Proyecta maps into, so it can be compared directly with projected nodes.
PointF CDremixView::PuntoMundo(QPoint punto)
{
    CDC dc(Widget());
    // These view members are overwritten as a side effect of every conversion, set for the screen
    // before AjustaTransformacion builds the transform.
    Imprimiendo = 0;
    AnchoCliente = dc.GetDeviceCaps(HORZRES);
    AltoCliente = dc.GetDeviceCaps(VERTRES);
    Graphics g(&dc);
    AjustaTransformacion(&g);
    PointF p(static_cast<REAL>(punto.x()), static_cast<REAL>(punto.y()));
    g.TransformPoints(CoordinateSpaceWorld, CoordinateSpaceDevice, &p, 1);
    return p;
}

// ---------------------------------------------------------------------------
// Picking on the projected model

Nudo* CDremixView::BuscaNudoMasCercano(float x, float y) const
{
    Estructura* E = Modelo();
    if (!E)
        return nullptr;
    // No radius limit: with any node in the model a node is always returned, however far the point
    // is; only an empty or missing model gives null.
    Nudo* cercano = nullptr;
    float minimo = INFINITY;
    for (const auto& n : E->ListaNudos) {
        const PointF p = Proyecta(n.get());
        // Distance in the projected plane, so depth is ignored; of two nodes that project to the
        // same spot the earlier one in the list wins, since a tie does not replace it.
        const float d = std::sqrt((x - p.X) * (x - p.X) + (y - p.Y) * (y - p.Y));
        if (d < minimo) {
            minimo = d;
            cercano = n.get();
        }
    }
    return cercano;
}

// Picks at most one node or one bar under a world point and writes both into the document, so the
// previous selection is always replaced, by nothing when nothing is near.
void CDremixView::SeleccionaEnPunto(float x, float y)
{
    CDocumentoEstructura* doc = GetDocument();
    Estructura* E = Modelo();
    if (!doc || !E)
        return;
    // Catch radius of each node: a fifth of its shortest element (3D length).
    std::map<const Nudo*, float> radios;
    // Builds, for each node, the shortest 3D length among the non-spring elements that touch it; a
    // node touched by none gets no entry.
    for (const auto& e : E->ListaElementos) {
        if (EsResorte(e.get()))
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
    // Nodes without an entry use a fixed radius chosen by the model's length units, clamped to the
    // table's three entries.
    static const float radioSinBarras[3] = {1000.0f, 100.0f, 1.0f};
    const float radioLibre = radioSinBarras[std::clamp(E->UnidadesL, 0, 2)];
    Nudo* nudo = nullptr;
    float minimo = INFINITY;
    for (const auto& n : E->ListaNudos) {
        auto r = radios.find(n.get());
        // For example, a node whose shortest bar is 5 long catches points up to 1 away in the
        // projected plane; the radius uses the 3D length while the distance is projected.
        const float radio = r == radios.end() ? radioLibre : 0.2f * r->second;
        const PointF p = Proyecta(n.get());
        const float d = std::sqrt((x - p.X) * (x - p.X) + (y - p.Y) * (y - p.Y));
        // Strict comparisons: a point exactly on the radius is outside, and among nodes in range
        // the nearest is kept.
        if (d < radio && d < minimo) {
            minimo = d;
            nudo = n.get();
        }
    }
    // A bar in the middle band of its projection wins over a node. A bar
    // seen end on (its projection of next to no length) cannot be pointed
    // at and is passed over, never divided by its zero length.
    Elemento* barra = nullptr;
    float mejor = INFINITY;
    for (const auto& el : E->ListaElementos) {
        Elemento* e = el.get();
        if (EsResorte(e) || !e->N1 || !e->N2)
            continue;
        const PointF a = Proyecta(e->N1), b = Proyecta(e->N2);
        const float R = std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y));
        // Skips bars whose projection is next to no length relative to their real one; a NaN
        // length also fails the test and is skipped.
        if (!(R > 1e-6f * std::max(1.0f, static_cast<float>(e->GetLongitud()))))
            continue;
        // Direction cosine and sine of the projected bar, from a to b.
        const float c = (b.X - a.X) / R, s = (b.Y - a.Y) / R;
        // t is the distance along the bar from a, d the distance across it. For example, with
        // a=(0,0), b=(10,0), a click at (5,0.5) gives t=5 inside (2,8) and d=0.5 under 1, so the
        // bar is picked; a click at (1,0) has t below 2 and is not.
        const float t = c * (x - a.X) + s * (y - a.Y);
        const float d = std::fabs(c * (y - a.Y) - s * (x - a.X));
        if (t > 0.2f * R && t < 0.8f * R && d < 0.1f * R && d < mejor) {
            mejor = d;
            barra = e;
        }
    }
    if (barra)
        nudo = nullptr;
    doc->NudoSeleccionado = nudo;
    doc->ElementoSeleccionado = barra;
}

void CDremixView::Selecciona(float x, float y)
{
    CDocumentoEstructura* doc = GetDocument();
    if (!doc)
        return;
    SeleccionaEnPunto(x, y);
    CMarcoVistaEspacial* marco = MarcoEspacial();
    if (Elemento* e = doc->ElementoSeleccionado) {
        SetPanel(2, Formatea("Barra %d - %s", e->ID, e->Perfil ? e->Perfil->Nombre.c_str() : ""));
        if (marco)
            marco->SeleccionaElementoEnArbol(e);
    } else if (Nudo* n = doc->NudoSeleccionado) {
        // Each coordinate printed at width 5 with two decimals.
        SetPanel(2, "Nudo " + Formatea("%d - X=%*.*f Y=%*.*f Z=%*.*f", n->ID, 5, 2, n->X, 5, 2, n->Y, 5, 2, n->Z));
        if (marco)
            marco->SeleccionaNudoEnArbol(n);
    } else {
        SetPanel(2, PanelVacio);
    }
}

// Each call turns by a fixed half degree along the dominant drag direction, whatever the drag's
// size. For example, dx=3 and dy=-1 add 0.5 to the azimuth. A downward world dy lowers the
// elevation, an upward one raises it.
void CDremixView::GiraPorArrastre(float dx, float dy)
{
    float acimut = Acimut, elevacion = Elevacion;
    if (std::fabs(dx) > std::fabs(dy))
        acimut += dx > 0 ? 0.5f : -0.5f;
    else
        elevacion += dy > 0 ? -0.5f : 0.5f;
    SetPuntoVista(acimut, elevacion, Tilt);
}

// ---------------------------------------------------------------------------
// The left button

void CDremixView::OnLButtonDown(unsigned flags, QPoint punto)
{
    if (ModoRaton == MODO_CURSOR) {
        const PointF w = PuntoMundo(punto);
        Selecciona(w.X, w.Y);
        // Set while the drag lasts and cleared on release, where a full repaint follows.
        DibujoRapido = 1;
        PuntoInicio = punto;
        PuntoInicioMundoX = w.X;
        PuntoInicioMundoY = w.Y;
        SetCapture();
    } else if (ModoRaton == MODO_ZOOM || EsModoBarra(ModoRaton)) {
        // Nothing is drawn yet; the first move draws without erasing.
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
    // The base class gets the press after the mode's own handling.
    CVistaEstructura::OnLButtonDown(flags, punto);
}

void CDremixView::OnMouseMove(unsigned flags, QPoint punto)
{
    const PointF w = PuntoMundo(punto);
    // Pane 1 shows world coordinates on every move, dragging or not.
    SetPanel(1, Formatea("X: %.1f  Y: %.1f", w.X, w.Y));
    const bool captura = GetCapture() == this;
    // The button is checked as well as capture, so moving with the button already released turns
    // nothing.
    if (captura && ModoRaton == MODO_CURSOR && (flags & MK_LBUTTON)) {
        PuntoActual = punto;
        PuntoActualMundoX = w.X;
        PuntoActualMundoY = w.Y;
        GiraPorArrastre(w.X - PuntoInicioMundoX, w.Y - PuntoInicioMundoY);
        // The start is moved to the current point so each event turns by its own step, not by the
        // distance from the original press.
        PuntoInicio = PuntoActual;
        PuntoInicioMundoX = PuntoActualMundoX;
        PuntoInicioMundoY = PuntoActualMundoY;
    } else if (captura && (ModoRaton == MODO_ZOOM || EsModoBarra(ModoRaton))) {
        CDC dc(Widget());
        // The erase and the new drawing both use the shape of the current mode, which XOR erasing
        // needs.
        auto dibuja = ModoRaton == MODO_ZOOM ? &DibujaRectanguloXor : &DibujaLineaXor;
        if (BandaDibujada)
            dibuja(&dc, PuntoInicio.x(), PuntoInicio.y(), PuntoActual.x(), PuntoActual.y());
        dibuja(&dc, PuntoInicio.x(), PuntoInicio.y(), punto.x(), punto.y());
        BandaDibujada = true;
        PuntoActual = punto;
    } else if (captura && ModoRaton == MODO_TRASLADAR && (flags & MK_LBUTTON)) {
        PuntoActual = punto;
        const float dx = w.X - PuntoInicioMundoX, dy = w.Y - PuntoInicioMundoY;
        XMin -= dx;
        XMax -= dx;
        YMin -= dy;
        YMax -= dy;
        Invalidate();
    }
    CVistaEstructura::OnMouseMove(flags, punto);
}

void CDremixView::OnLButtonUp(unsigned flags, QPoint punto)
{
    const PointF w = PuntoMundo(punto);
    CDocumentoEstructura* doc = GetDocument();
    const bool captura = GetCapture() == this;
    // Cursor, pan, zoom and bar modes finish only if this view holds the capture from their press.
    switch (ModoRaton) {
    case MODO_CURSOR:
    case MODO_TRASLADAR:
        if (captura) {
            ReleaseCapture();
            DibujoRapido = 0;
            FinHerramienta();
            Invalidate();
        }
        break;
    case MODO_ZOOM:
        if (captura)
            FinZoom(punto, w);
        break;
    case MODO_BARRA_ARTICULADA:
    case MODO_BARRA_EMPOTRADA:
        if (captura)
            FinBarra(punto);
        break;
    // Support and hinge modes never capture on press; they act here on any release, through
    // CreaApoyo.
    default:
        CreaApoyo(w.X, w.Y);
        break;
    }
    // The selection is cleared on every release, so it lasts only while the button is down; the
    // pane and the tree keep what Selecciona wrote.
    if (doc) {
        doc->NudoSeleccionado = nullptr;
        doc->ElementoSeleccionado = nullptr;
    }
    CVistaEstructura::OnLButtonUp(flags, punto);
}

void CDremixView::FinZoom(QPoint punto, PointF mundo)
{
    ReleaseCapture();
    // Called while XMin through YMax still hold the window from before this zoom.
    AlmacenaZoom();
    BorraBanda();
    const bool arrastre = std::abs(punto.x() - PuntoInicio.x()) > ArrastreMinimo ||
                          std::abs(punto.y() - PuntoInicio.y()) > ArrastreMinimo;
    if (arrastre) {
        // The start is converted now, while the window is still the one the box was drawn in.
        const PointF a = PuntoMundo(PuntoInicio);
        // Minimum and maximum allow a box dragged in any direction. For example, from world (8,2)
        // to (3,6) the window becomes x 3..8, y 2..6.
        XMin = std::min(a.X, mundo.X);
        XMax = std::max(a.X, mundo.X);
        YMin = std::min(a.Y, mundo.Y);
        YMax = std::max(a.Y, mundo.Y);
    } else {
        ZoomAlrededor(mundo.X, mundo.Y, true);
    }
    Invalidate();
    FinHerramienta();
}

void CDremixView::FinBarra(QPoint punto)
{
    ReleaseCapture();
    BorraBanda();
    PuntoActual = punto;
    const PointF a = PuntoMundo(PuntoInicio), b = PuntoMundo(PuntoActual);
    CDocumentoEstructura* doc = GetDocument();
    Estructura* E = Modelo();
    if (doc && E) {
        // Each end snaps to the nearest projected node with no limit on distance, so a release
        // anywhere always names a node.
        Nudo* n1 = BuscaNudoMasCercano(a.X, a.Y);
        Nudo* n2 = BuscaNudoMasCercano(b.X, b.Y);
        // Also true when the model has no nodes, since both searches then return null.
        if (n1 == n2) {
            AfxMessageBox("Los nudos deben ser distintos.\nBarra no creada", MB_OK);
        } else if (!doc->QuedanNumeros(doc->SiguienteElemento, 1, "elementos")) {
            // the model's numbers are used up: told, nothing made
        } else if (!E->PerfilDefecto) {
            // A bar without a profile could neither be analysed nor read
            // back from the saved file.
            AfxMessageBox("No se ha elegido un perfil\nElemento no creado", MB_OK);
        } else {
            // The mode is read before FinHerramienta may reset it.
            const bool articulada = ModoRaton == MODO_BARRA_ARTICULADA;
            // The undo snapshot is taken before any change, keyed with the number the bar is about
            // to take.
            doc->AlmacenaEstado(articulada ? "crear barra articulada " : "crear barra empotrada ",
                                doc->SiguienteElemento);
            std::unique_ptr<Elemento> e;
            if (articulada)
                e = std::make_unique<Barra3>(doc->SiguienteElemento, n1, n2, E->PerfilDefecto, E->MaterialDefecto);
            else
                e = std::make_unique<Viga3>(doc->SiguienteElemento, n1, n2, E->PerfilDefecto, E->MaterialDefecto);
            e->SetEnergiaCortante(0);
            E->ListaElementos.push_back(std::move(e));
            // The next element number is advanced only after the bar is in the model.
            CDocumentoEstructura::Avanza(doc->SiguienteElemento);
            doc->TrasCambioModelo(CDocumentoEstructura::PanelNudos | CDocumentoEstructura::PanelElementos, true);
        }
    }
    FinHerramienta();
    Invalidate();
}

void CDremixView::CreaApoyo(float x, float y)
{
    CDocumentoEstructura* doc = GetDocument();
    Estructura* E = Modelo();
    // Like bars, a support goes to the nearest node, however far the click.
    Nudo* n = doc && E ? BuscaNudoMasCercano(x, y) : nullptr;
    if (!n)
        return;
    struct Apoyo {
        int modo;
        const char* texto;
        int libre;   // the free direction, -1 none, 6 the three rotations
    };
    static const Apoyo apoyos[] = {
        {MODO_APOYO, "crear apoyo en nudo ", 6},
        {MODO_ARTICULACION_X, "crear artic. X en nudo ", GX},
        {MODO_ARTICULACION_Y, "crear artic. Y en nudo ", GY},
        {MODO_ARTICULACION_Z, "crear artic. Z en nudo ", GZ},
        {MODO_EMPOTRAMIENTO, "crear empotramiento en nudo ", -1},
    };
    // Looks up the support kind of the current mode; a mode not in the table makes nothing.
    const Apoyo* apoyo = std::find_if(std::begin(apoyos), std::end(apoyos),
                                      [this](const Apoyo& a) { return a.modo == ModoRaton; });
    if (apoyo == std::end(apoyos))
        return;
    // Snapshot first, keyed with the node's number, before the model changes.
    doc->AlmacenaEstado(apoyo->texto, n->ID);
    auto ligadura = std::make_unique<Ligadura>();
    ligadura->ID = 0;
    ligadura->Nudo = n;
    // For each of the six directions: MODO_ARTICULACION_X frees only GX; MODO_APOYO frees every k
    // from GX on; MODO_EMPOTRAMIENTO, with -1, frees none, since no k equals it.
    for (int k = 0; k < 6; ++k) {
        const bool libre = k == apoyo->libre || (apoyo->libre == 6 && k >= GX);
        ligadura->Tipo[k] = libre ? Libre : Fijo;
    }
    E->ListaLigaduras.push_back(std::move(ligadura));
    doc->TrasCambioModelo(CDocumentoEstructura::PanelLigaduras);
    FinHerramienta();
    Invalidate();
}

// ---------------------------------------------------------------------------
// The right button and the wheel

void CDremixView::OnContextMenu(QPoint pantalla)
{
    QWidget* ventana = Widget();
    if (!ventana)
        return;
    // Points outside the client area show no menu.
    const QPoint cliente = ventana->mapFromGlobal(pantalla);
    if (!ventana->rect().contains(cliente))
        return;
    CDocumentoEstructura* doc = GetDocument();
    if (ModoRaton == MODO_CURSOR && doc) {
        const PointF w = PuntoMundo(cliente);
        // The world point is kept for the commands the menu may run.
        PuntoMenuX = w.X;
        PuntoMenuY = w.Y;
        // The selection stays for the commands of the menu.
        SeleccionaEnPunto(w.X, w.Y);
        // SeleccionaEnPunto leaves at most one of the two set, so the order here only chooses
        // which menu appears.
        if (Nudo* n = doc->NudoSeleccionado)
            MuestraMenu(IDR_MENU_NUDO, pantalla, ID_EDITAR_NUDO_SELECCIONADO, Formatea("Editar nudo %d...", n->ID));
        else if (Elemento* e = doc->ElementoSeleccionado)
            MuestraMenu(IDR_MENU_BARRA, pantalla, ID_EDITAR_BARRA_SELECCIONADA,
                        Formatea("Editar barra %d...", e->ID));
        else
            MuestraMenu(IDR_MENU_VISTA, pantalla);
    } else if (ModoRaton == MODO_ZOOM || ModoRaton == MODO_TRASLADAR) {
        // In zoom and pan only the view menu is shown; every other mode shows none.
        MuestraMenu(IDR_MENU_VISTA, pantalla);
    }
}

void CDremixView::MuestraMenu(int idMenu, QPoint pantalla, int idComando, const std::string& texto)
{
    CWinAppEx* app = AfxGetApp();
    if (!app)
        return;
    CContextMenuManager* menus = app->GetContextMenuManager();
    if (const Menu* registrado = menus->GetMenuById(idMenu)) {
        // A copy is renamed, so the registered menu keeps its text for the next time it is shown.
        Menu menu = *registrado;
        // An id of 0 means no item is renamed.
        if (idComando != 0)
            CambiaTexto(menu.Elementos, idComando, texto);
        menus->ShowPopupMenu(menu, pantalla, this);
    } else {
        menus->ShowPopupMenu(idMenu, pantalla, this);
    }
}

bool CDremixView::OnMouseWheel(unsigned flags, int delta, QPoint punto)
{
    // Shift moves the window a tenth of its width. For example, a width of 50 with a negative
    // delta adds 5 to both x limits.
    if (flags & MK_SHIFT) {
        float d = (XMax - XMin) / 10;
        if (delta < 0)
            d = -d;
        XMin -= d;
        XMax -= d;
    } else if (flags & MK_CONTROL) {
        float d = (YMax - YMin) / 10;
        if (delta < 0)
            d = -d;
        YMin -= d;
        YMax -= d;
    } else {
        // Only zooming stores the window first; the two pans do not.
        AlmacenaZoom();
        ZoomAlrededor((XMin + XMax) * 0.5f, (YMin + YMax) * 0.5f, delta > 0);
    }
    Invalidate();
    CView::OnMouseWheel(flags, delta, punto);
    // Always reports the wheel as handled, after the base class has seen it.
    return true;
}
