// CView: a document's window. It draws in OnDraw on a device context (the
// window, a printer, a print preview or the clipboard picture) and receives
// the mouse through the framework's overridables, with the framework's key
// flags.
#pragma once

#include "platform/qt/CmdTarget.h"
#include "platform/qt/Wnd.h"

#include <QPoint>

class CDC;
class CDocument;
class CFrameWndEx;
class QPrinter;

// Key and button flags of the mouse handlers.
constexpr unsigned MK_LBUTTON = 0x01;
constexpr unsigned MK_RBUTTON = 0x02;
constexpr unsigned MK_SHIFT = 0x04;
constexpr unsigned MK_CONTROL = 0x08;
constexpr unsigned MK_MBUTTON = 0x10;

// What a printout needs to know: pages, and whether it is a preview.
struct CPrintInfo {
    int MinPage = 1;
    int MaxPage = 1;
    int CurPage = 1;
    bool Preview = false;
    bool Directo = false;   // print without the dialog
    void SetMaxPage(int n) { MaxPage = n; }
};

class CView : public CCmdTarget, public CWnd {
public:
    CView();
    ~CView() override;

    // Drawing in device pixels; the view sets up its own world transform.
    // pDC->IsPrinting() tells a printer or preview from the window.
    virtual void OnDraw(CDC* pDC) = 0;
    // After New or Open; the base calls OnUpdate.
    virtual void OnInitialUpdate();
    // The document changed; the base repaints.
    virtual void OnUpdate(CView* emisor, long pista, void* objeto);

    // Mouse and window events, in client pixels (the context menu in screen
    // pixels). The wheel handler returns whether it used the turn.
    virtual void OnLButtonDown(unsigned flags, QPoint punto);
    virtual void OnLButtonUp(unsigned flags, QPoint punto);
    virtual void OnLButtonDblClk(unsigned flags, QPoint punto);
    virtual void OnRButtonDown(unsigned flags, QPoint punto);
    virtual void OnRButtonUp(unsigned flags, QPoint punto);
    virtual void OnMouseMove(unsigned flags, QPoint punto);
    virtual bool OnMouseWheel(unsigned flags, int delta, QPoint punto);
    virtual void OnContextMenu(QPoint pantalla);
    virtual void OnSize(int ancho, int alto);

    // Printing, as the framework's loop calls them.
    virtual bool OnPreparePrinting(CPrintInfo* info);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* info);
    virtual void OnPrint(CDC* pDC, CPrintInfo* info);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* info);
    // The print dialog (none for a preview or a direct print); false when cancelled.
    bool DoPreparePrinting(CPrintInfo* info);

    // The standard commands: print, print without dialog, print preview.
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    // The printing loop on a given printer (a PDF file in tests).
    bool ImprimeEn(QPrinter& impresora, CPrintInfo& info);
    // Puts OnDraw of the client area on the clipboard as SVG and as a bitmap.
    void CopiaAlPortapapeles(const std::string& descripcion);

    CDocument* GetDocument() const { return Documento; }
    CFrameWndEx* GetParentFrame() const { return Marco; }
    // The view's window, created by the frame as its central widget.
    QWidget* CreaVentana(QWidget* padre);
    void SetCursor(const QCursor& cursor);
    void GetClientRect(int& ancho, int& alto) const;

    // Mouse capture for a gesture from button down to button up. The window
    // already receives every move and the release of a button pressed in it
    // (even outside it), so the capture only says which view owns the
    // gesture: GetCapture is that view, or null.
    void SetCapture();
    void ReleaseCapture();
    static CView* GetCapture();

    // Routes to the view, then to its document.
    bool OnCmdMsg(int id, int codigo, CCmdUI* ui) override;

private:
    friend class CDocument;
    friend class CFrameWndEx;
    CDocument* Documento = nullptr;
    CFrameWndEx* Marco = nullptr;
};
