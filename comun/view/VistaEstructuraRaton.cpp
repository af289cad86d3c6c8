// The mouse tools both views have: the mode commands and their cursors, the
// zoom box, panning, bars and supports made with the mouse on the nodes as
// drawn, and the context menus. Each program's view adds its own tools and
// says how it draws a node and builds a bar. Every change of the model
// pushes an undo snapshot first and then follows the document's common road.
#include "comun/view/VistaEstructura.h"

#include "comun/app/DocumentoEstructura.h"
#include "elements/Elemento.h"
#include "entities/Nudo.h"
#include "model/Estructura.h"
#include "model/Ligadura.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/CDC.h"
#include "platform/qt/ContextMenuManager.h"
#include "platform/qt/WinAppEx.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace Gdiplus;

namespace {

// Sixty-five spaces, written to the tool panel when a mode that makes no bar is chosen, so the
// profile text a bar mode left there is blanked.
const std::string PanelVacio(65, ' ');

// A drag shorter than this many pixels in both directions is a click.
constexpr int ArrastreMinimo = 3;

}  // namespace

// Each pair is a command id and a mouse mode. The command switches to the mode. The update rule
// enables it, lets the document's handler refine that state, and sets the check last, so the check
// always shows whether that mode is current.
void CVistaEstructura::RegistraModos(std::initializer_list<std::pair<int, int>> modos)
{
    for (const auto& [id, modo] : modos) {
        // Structured bindings are copied by init-capture because the lambdas outlive the loop.
        OnCommand(id, [this, modo = modo] { OnModo(modo); });
        OnUpdateCommandUI(id, [this, id = id, modo = modo](CCmdUI* ui) {
            ui->Enable(true);
            if (CDocumentoEstructura* doc = Documento())
                doc->OnCmdMsg(id, CN_COMMAND, ui);
            ui->SetCheck(ModoRaton == modo ? 1 : 0);
        });
    }
}

// Order matters: the band is erased while ModoRaton still names the old mode, because BorraBanda
// picks the rectangle or the line from it.
void CVistaEstructura::OnModo(int modo)
{
    // A gesture cut short by a change of tool leaves nothing behind.
    BorraBanda();
    if (GetCapture() == this)
        ReleaseCapture();
    DibujoRapido = 0;
    ModoRaton = modo;
    // A mode with no cursor of its own, for example -1 or one past the end of Cursores, shows the
    // arrow cursor of MODO_CURSOR.
    const bool conCursor = modo >= 0 && modo < static_cast<int>(Cursores.size());
    SetCursor(conCursor ? Cursores[modo] : Cursores[MODO_CURSOR]);
    // Bar modes show the current profile in the tool panel; every other mode blanks it.
    if (EsModoBarra(modo))
        UpdatePanelPerfil();
    else
        SetPanel(Datos.PanelHerramienta, PanelVacio);
}

// Drawing the same XOR shape again over the same two points removes it. Without the BandaDibujada
// guard, a second call would draw the band back.
void CVistaEstructura::BorraBanda()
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

// After a one-shot tool the view falls back to the cursor mode, unless MantenerHerramienta keeps
// the tool.
void CVistaEstructura::FinHerramienta()
{
    if (!MantenerHerramienta) {
        ModoRaton = MODO_CURSOR;
        SetCursor(Cursores[MODO_CURSOR]);
    }
}

// Converts a client pixel to world coordinates by rebuilding the window's transform. It resets
// Imprimiendo and the client sizes as a side effect, and each call reads the current XMin..YMax,
// so a result follows any pan or zoom made before it.
PointF CVistaEstructura::PuntoMundo(QPoint punto)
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

// A linear scan in drawn coordinates with no distance limit: any model with nodes yields a node.
// Strict < keeps the first of equally near nodes. Null comes back when there is no model or no
// nodes.
Nudo* CVistaEstructura::BuscaNudoMasCercano(float x, float y) const
{
    Estructura* E = Modelo();
    if (!E)
        return nullptr;
    Nudo* cercano = nullptr;
    float minimo = 1e30f;
    for (const auto& n : E->ListaNudos) {
        const PointF p = PuntoDibujo(n.get());
        const float d = std::sqrt((x - p.X) * (x - p.X) + (y - p.Y) * (y - p.Y));
        if (d < minimo) {
            minimo = d;
            cercano = n.get();
        }
    }
    return cercano;
}

// ---------------------------------------------------------------------------
// The left button

void CVistaEstructura::OnLButtonDown(unsigned flags, QPoint punto)
{
    // Zoom and bar modes start a rubber band at the pressed point, with nothing drawn yet. Panning
    // records the grabbed point in world coordinates so later moves can bring it back.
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
    CView::OnLButtonDown(flags, punto);
}

void CVistaEstructura::OnMouseMove(unsigned flags, QPoint punto)
{
    // Every move shows the world position in panel 1 to one decimal, whatever the mode.
    const PointF w = PuntoMundo(punto);
    SetPanel(1, Formatea("X: %.1f  Y: %.1f", w.X, w.Y));
    const bool captura = GetCapture() == this;
    // A cursor-mode drag goes to ArrastraCursor, which does nothing here; a program's view can
    // override it.
    if (captura && ModoRaton == MODO_CURSOR && (flags & MK_LBUTTON)) {
        ArrastraCursor(punto, w);
    } else if (captura && (ModoRaton == MODO_ZOOM || EsModoBarra(ModoRaton))) {
        CDC dc(Widget());
        auto dibuja = ModoRaton == MODO_ZOOM ? &DibujaRectanguloXor : &DibujaLineaXor;
        // The old band is XOR-erased before the new one is drawn, so just one band is ever on
        // screen.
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
        // Example: grabbed at world X 10, the mouse now maps to X 12, so dx is 2 and the window
        // shifts left by 2, putting 10 back under the mouse. The next move measures against the
        // shifted window.
        XMin -= dx;
        XMax -= dx;
        YMin -= dy;
        YMax -= dy;
        Invalidate();
    }
    CView::OnMouseMove(flags, punto);
}

void CVistaEstructura::ArrastraCursor(QPoint, PointF) {}

// The mode picks the ending. For zoom, pan and bar, a release without this view's capture does
// nothing. Every other mode goes to FinClic, which is told whether the view had the capture.
void CVistaEstructura::OnLButtonUp(unsigned flags, QPoint punto)
{
    const PointF w = PuntoMundo(punto);
    const bool captura = GetCapture() == this;
    if (ModoRaton == MODO_ZOOM) {
        if (captura)
            FinZoom(punto, w);
    } else if (ModoRaton == MODO_TRASLADAR) {
        if (captura)
            FinArrastre();
    } else if (EsModoBarra(ModoRaton)) {
        if (captura)
            FinBarra(punto);
    } else {
        FinClic(w, captura);
    }
    // A left-click selection lives only for its status text and tree item.
    if (CDocumentoEstructura* doc = Documento()) {
        // Runs after every left release, whatever the mode.
        doc->NudoSeleccionado = nullptr;
        doc->ElementoSeleccionado = nullptr;
    }
    CView::OnLButtonUp(flags, punto);
}

// Default click: a support at the nearest node. A program's view can override it.
void CVistaEstructura::FinClic(PointF mundo, bool)
{
    CreaApoyo(mundo.X, mundo.Y);
}

void CVistaEstructura::FinArrastre()
{
    ReleaseCapture();
    DibujoRapido = 0;
    FinHerramienta();
    Invalidate();
}

// AlmacenaZoom runs before the window changes, so the previous window is what gets stored.
void CVistaEstructura::FinZoom(QPoint punto, PointF mundo)
{
    ReleaseCapture();
    AlmacenaZoom();
    BorraBanda();
    // A drag of a few pixels is a click, never a window of next to no size.
    const bool arrastre = std::abs(punto.x() - PuntoInicio.x()) > ArrastreMinimo ||
                          std::abs(punto.y() - PuntoInicio.y()) > ArrastreMinimo;
    if (arrastre) {
        // The start is converted with the transform in force before XMin..YMax change; min and max
        // order the corners, so a drag up and to the left works too.
        const PointF a = PuntoMundo(PuntoInicio);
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

void CVistaEstructura::FinBarra(QPoint punto)
{
    ReleaseCapture();
    BorraBanda();
    PuntoActual = punto;
    // Both ends are kept in world coordinates in the members, where a view's CreaBarra can read
    // them.
    const PointF a = PuntoMundo(PuntoInicio), b = PuntoMundo(PuntoActual);
    PuntoInicioMundoX = a.X;
    PuntoInicioMundoY = a.Y;
    PuntoActualMundoX = b.X;
    PuntoActualMundoY = b.Y;
    if (Documento() && Modelo()) {
        // No distance limit: the drag joins the nodes nearest its ends.
        Nudo* n1 = BuscaNudoMasCercano(a.X, a.Y);
        Nudo* n2 = BuscaNudoMasCercano(b.X, b.Y);
        // This is also true when the model has no nodes, since both searches return null, so an
        // empty model gets this message.
        if (n1 == n2)
            AfxMessageBox("Los nudos deben ser distintos.\nBarra no creada", MB_OK);
        else if (Documento()->QuedanNumeros(Documento()->SiguienteElemento, 1, "elementos"))
            CreaBarra(n1, n2);
    }
    FinHerramienta();
    Invalidate();
}

void CVistaEstructura::CreaApoyo(float x, float y)
{
    CDocumentoEstructura* doc = Documento();
    Estructura* E = Modelo();
    Nudo* n = doc && E ? BuscaNudoMasCercano(x, y) : nullptr;
    if (!n)
        return;
    // The support is found by the current mode in the view's table. A mode with no entry, or a
    // model with no nodes, leaves early and keeps the tool.
    const std::vector<ApoyoRaton>& apoyos = ApoyosRaton();
    const auto apoyo = std::find_if(apoyos.begin(), apoyos.end(),
                                    [this](const ApoyoRaton& a) { return a.Modo == ModoRaton; });
    if (apoyo == apoyos.end())
        return;
    const unsigned fijos = apoyo->Fijos;
    doc->AnadeLigadura(apoyo->Texto, n, [fijos](Ligadura& ligadura) {
        // Bit k of Fijos fixes degree of freedom k, for k from 0 to 5. Example: Fijos 7 (binary
        // 000111) fixes degrees 0, 1 and 2 and frees 3, 4 and 5.
        for (int k = 0; k < 6; ++k)
            ligadura.Tipo[k] = (fijos >> k) & 1u ? Fijo : Libre;
    });
    FinHerramienta();
    Invalidate();
}

// ---------------------------------------------------------------------------
// The right button

void CVistaEstructura::OnContextMenu(QPoint pantalla)
{
    QWidget* ventana = Widget();
    if (!ventana)
        return;
    // The screen point is mapped to the client area; a menu asked for outside it, for example from
    // the keyboard, is ignored.
    const QPoint cliente = ventana->mapFromGlobal(pantalla);
    if (!ventana->rect().contains(cliente))
        return;
    CDocumentoEstructura* doc = Documento();
    if (ModoRaton == MODO_CURSOR && doc) {
        const PointF w = PuntoMundo(cliente);
        // The world point is kept for the commands the menu may start.
        PuntoMenuX = w.X;
        PuntoMenuY = w.Y;
        // The selection stays for the commands of the menu.
        SeleccionaEnPunto(w.X, w.Y);
        // The menu depends on the selection: a node first, then an element, else the view menu.
        // Its edit item is retitled with the object's number.
        if (Nudo* n = doc->NudoSeleccionado)
            MuestraMenu(Datos.MenuNudo, pantalla, Datos.EditarNudo, Formatea("Editar nudo %d...", n->ID));
        else if (Elemento* e = doc->ElementoSeleccionado)
            MuestraMenu(Datos.MenuBarra, pantalla, Datos.EditarBarra, Formatea("Editar barra %d...", e->ID));
        else
            MuestraMenu(Datos.MenuVista, pantalla);
    } else if (ModoRaton == MODO_ZOOM || ModoRaton == MODO_TRASLADAR) {
        // Any other mode shows no menu.
        MuestraMenu(Datos.MenuVista, pantalla);
    }
}

// Nothing is shown when there is no application object.
void CVistaEstructura::MuestraMenu(int idMenu, QPoint pantalla, int idComando, const std::string& texto)
{
    if (CWinAppEx* app = AfxGetApp())
        app->GetContextMenuManager()->ShowPopupMenu(idMenu, pantalla, this, idComando, texto);
}
