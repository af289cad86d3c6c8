/*
 * Connects each CView to a Qt widget and runs the framework's printing. CreaVentana makes a
 * VentanaVista, which passes Qt's paint, mouse, wheel, resize and context-menu events to the
 * view's overridables, with button and key state packed into MK_ flags. The three print commands
 * share one path: OnPreparePrinting (the dialog, unless it is a preview or a direct print), then
 * ImprimeEn. ImprimeEn brackets a page loop with OnBeginPrinting and OnEndPrinting and calls
 * OnPrint once per page. Mouse capture is a single pointer shared by every view in the module.
 */
#include "platform/qt/View.h"

#include "platform/qt/CDC.h"
#include "platform/qt/DestinosDibujo.h"
#include "platform/qt/Document.h"
#include "platform/qt/WinAppEx.h"
#include "resources/IdsMarco.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWheelEvent>

namespace {

// The one view that owns the current mouse gesture, shared by all views. SetCapture sets it.
// ReleaseCapture or the owner's destructor clears it, so it is never left pointing at a destroyed
// view.
CView* VistaConCaptura = nullptr;

// Turns Qt's held buttons and modifiers into MK_ bits. For example, the left button with Ctrl
// gives MK_LBUTTON|MK_CONTROL = 0x09. Alt and other buttons have no bit and are dropped.
unsigned Banderas(Qt::MouseButtons botones, Qt::KeyboardModifiers teclas)
{
    unsigned f = 0;
    if (botones & Qt::LeftButton) f |= MK_LBUTTON;
    if (botones & Qt::RightButton) f |= MK_RBUTTON;
    if (botones & Qt::MiddleButton) f |= MK_MBUTTON;
    if (teclas & Qt::ShiftModifier) f |= MK_SHIFT;
    if (teclas & Qt::ControlModifier) f |= MK_CONTROL;
    return f;
}

// The widget that hands paint and input events to its CView.
class VentanaVista : public QWidget {
public:
    VentanaVista(CView* vista, QWidget* padre) : QWidget(padre), Vista(vista)
    {
        // With tracking on, moves arrive even when no button is held, so OnMouseMove also sees
        // hover moves.
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        // Qt skips erasing the background because paintEvent fills the whole rectangle white
        // itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(100, 100);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        CDC dc(&p);
        Vista->OnDraw(&dc);
        // The XOR figures are painted after OnDraw so that they lie on top of the view's picture.
        PintaFigurasXor(this, p);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        unsigned f = Banderas(e->buttons(), e->modifiers());
        if (e->button() == Qt::LeftButton) Vista->OnLButtonDown(f, e->position().toPoint());
        if (e->button() == Qt::RightButton) Vista->OnRButtonDown(f, e->position().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // In a release, Qt's buttons() no longer holds the button just released, so OnLButtonUp
        // gets flags without MK_LBUTTON.
        unsigned f = Banderas(e->buttons(), e->modifiers());
        if (e->button() == Qt::LeftButton) Vista->OnLButtonUp(f, e->position().toPoint());
        if (e->button() == Qt::RightButton) {
            // As on Windows, the context menu follows the button-up.
            Vista->OnRButtonUp(f, e->position().toPoint());
            Vista->OnContextMenu(e->globalPosition().toPoint());
        }
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            Vista->OnLButtonDblClk(Banderas(e->buttons(), e->modifiers()), e->position().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        Vista->OnMouseMove(Banderas(e->buttons(), e->modifiers()), e->position().toPoint());
    }
    void wheelEvent(QWheelEvent* e) override
    {
        // Only the vertical turn is used; a purely horizontal scroll gives 0 and reaches no
        // handler.
        int delta = e->angleDelta().y();
        if (delta == 0)
            return;
        if (Vista->OnMouseWheel(Banderas(e->buttons(), e->modifiers()), delta, e->position().toPoint()))
            e->accept();
    }
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        // A mouse-made context event is skipped because mouseReleaseEvent already called
        // OnContextMenu. Skipping it keeps one right click from opening two menus.
        if (e->reason() != QContextMenuEvent::Mouse)   // the menu key
            Vista->OnContextMenu(e->globalPos());
    }
    void resizeEvent(QResizeEvent*) override { Vista->OnSize(width(), height()); }

private:
    CView* Vista;
};

}

// Registers the print commands on the view itself, so OnCmdMsg finds them before asking the
// document.
CView::CView()
{
    OnCommand(ID_FILE_PRINT, [this] { OnFilePrint(); });
    OnCommand(ID_FILE_PRINT_DIRECT, [this] { OnFilePrintDirect(); });
    OnCommand(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
}

// Clears the capture so GetCapture cannot return this view after it dies, and detaches the view
// from its document.
CView::~CView()
{
    if (VistaConCaptura == this)
        VistaConCaptura = nullptr;
    if (Documento)
        Documento->RemoveView(this);
}

QWidget* CView::CreaVentana(QWidget* padre)
{
    // The widget calls back through a plain pointer to this view, so the view has to stay alive
    // while its widget gets events.
    auto* w = new VentanaVista(this, padre);
    Attach(w);
    return w;
}

// With no sender, hint or object, the base OnUpdate simply repaints.
void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }
void CView::OnUpdate(CView*, long, void*) { Invalidate(); }
void CView::OnLButtonDown(unsigned, QPoint) {}
void CView::OnLButtonUp(unsigned, QPoint) {}
void CView::OnLButtonDblClk(unsigned, QPoint) {}
void CView::OnRButtonDown(unsigned, QPoint) {}
void CView::OnRButtonUp(unsigned, QPoint) {}
void CView::OnMouseMove(unsigned, QPoint) {}
bool CView::OnMouseWheel(unsigned, int, QPoint) { return false; }
void CView::OnContextMenu(QPoint) {}
void CView::OnSize(int, int) {}

void CView::SetCursor(const QCursor& cursor)
{
    if (QWidget* w = Widget())
        w->setCursor(cursor);
}

// A later SetCapture from another view takes the gesture over; the earlier view's ReleaseCapture
// then does nothing.
void CView::SetCapture()
{
    VistaConCaptura = this;
}

void CView::ReleaseCapture()
{
    if (VistaConCaptura == this)
        VistaConCaptura = nullptr;
}

CView* CView::GetCapture()
{
    return VistaConCaptura;
}

// Before the widget exists, or once it is gone, the size reported is 0 × 0.
void CView::GetClientRect(int& ancho, int& alto) const
{
    QWidget* w = Widget();
    ancho = w ? w->width() : 0;
    alto = w ? w->height() : 0;
}

// The view's own handlers come first, then the document's; with no document the command is
// unhandled.
bool CView::OnCmdMsg(int id, int codigo, CCmdUI* ui)
{
    if (ManejaPropio(id, codigo, ui))
        return true;
    return Documento && Documento->OnCmdMsg(id, codigo, ui);
}

bool CView::OnPreparePrinting(CPrintInfo* info)
{
    return DoPreparePrinting(info);
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

bool CView::DoPreparePrinting(CPrintInfo* info)
{
    // A preview or a direct print skips the dialog and always goes ahead.
    if (info->Preview || info->Directo)
        return true;
    // The dialog edits the program's printer object, which OnFilePrint then prints on, so the
    // choices made here take effect.
    QPrintDialog dialogo(&ImpresoraPrograma(), Widget());
    dialogo.setMinMax(info->MinPage, info->MaxPage);
    return dialogo.exec() == QDialog::Accepted;
}

bool CView::ImprimeEn(QPrinter& impresora, CPrintInfo& info)
{
    QPainter pintor;
    if (!pintor.begin(&impresora))
        return false;
    CDC dc(&pintor, true);
    OnBeginPrinting(&dc, &info);
    // Pages run from MinPage to MaxPage inclusive. For example, 1..3 gives three OnPrint calls,
    // with newPage before the second and third. If MaxPage < MinPage, only the begin and end calls
    // run.
    for (info.CurPage = info.MinPage; info.CurPage <= info.MaxPage; ++info.CurPage) {
        if (info.CurPage > info.MinPage)
            impresora.newPage();
        // Save and restore keep a transform or pen set while printing one page from carrying into
        // the next.
        pintor.save();
        OnPrint(&dc, &info);
        pintor.restore();
    }
    OnEndPrinting(&dc, &info);
    pintor.end();
    return true;
}

void CView::OnFilePrint()
{
    CPrintInfo info;
    if (OnPreparePrinting(&info))
        ImprimeEn(ImpresoraPrograma(), info);
}

void CView::OnFilePrintDirect()
{
    CPrintInfo info;
    info.Directo = true;
    if (OnPreparePrinting(&info))
        ImprimeEn(ImpresoraPrograma(), info);
}

void CView::OnFilePrintPreview()
{
    CPrintInfo info;
    info.Preview = true;
    if (!OnPreparePrinting(&info))
        return;
    QPrintPreviewDialog vista(&ImpresoraPrograma(), Widget());
    vista.setWindowTitle(QStringLiteral(u"Presentación preliminar"));
    // paintRequested can fire again each time the preview re-renders. Each run works on a copy, so
    // page changes made by one run, such as SetMaxPage in OnBeginPrinting, never leak into the
    // next. Capturing info by reference holds because exec blocks.
    QObject::connect(&vista, &QPrintPreviewDialog::paintRequested, [this, &info](QPrinter* p) {
        CPrintInfo copia = info;
        ImprimeEn(*p, copia);
    });
    vista.exec();
}

void CView::CopiaAlPortapapeles(const std::string& descripcion)
{
    int ancho, alto;
    // The picture takes the window's current client size.
    GetClientRect(ancho, alto);
    ::CopiaAlPortapapeles(ancho, alto, [this](CDC& dc) { OnDraw(&dc); }, descripcion);
}
