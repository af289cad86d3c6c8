#include "platform/qt/DocTemplate.h"

#include "platform/qt/Document.h"
#include "platform/qt/FrameWndEx.h"
#include "platform/qt/View.h"
#include "platform/qt/WinAppEx.h"

CSingleDocTemplate::CSingleDocTemplate(const std::string& cadena,
                                       std::function<std::unique_ptr<CDocument>()> creaDocumento,
                                       std::function<std::unique_ptr<CFrameWndEx>()> creaMarco,
                                       std::function<std::unique_ptr<CView>()> creaVista)
    : Cadena(cadena), CreaDocumento(std::move(creaDocumento)), CreaMarco(std::move(creaMarco)),
      CreaVista(std::move(creaVista))
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    Cierra();
}

void CSingleDocTemplate::Cierra()
{
    Frame.reset();   // the views first: they point at the document
    Doc.reset();
}

std::string CSingleDocTemplate::GetDocString(int indice) const
{
    size_t inicio = 0;
    for (int i = 0; i < indice; ++i) {
        inicio = Cadena.find('\n', inicio);
        if (inicio == std::string::npos)
            return "";
        ++inicio;
    }
    size_t fin = Cadena.find('\n', inicio);
    return Cadena.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
}

bool CSingleDocTemplate::CreaSiFalta(bool visible)
{
    if (!Doc) {
        Doc = CreaDocumento();
        Doc->Plantilla = this;
    }
    if (!Frame) {
        Frame = CreaMarco();
        std::unique_ptr<CView> vista = CreaVista();
        CView* v = vista.get();
        Doc->AddView(v);
        if (!Frame->LoadFrame(std::move(vista))) {
            Frame.reset();
            return false;
        }
        if (CWinAppEx* app = AfxGetApp(); app && !app->m_pMainWnd)
            app->m_pMainWnd = Frame.get();
        if (visible)
            Frame->ShowWindow(SW_SHOW);
    }
    return true;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const std::string& ruta, bool visible)
{
    if (Doc && !Doc->SaveModified())
        return nullptr;
    if (!CreaSiFalta(visible))
        return nullptr;
    if (ruta.empty()) {
        Doc->Ruta.clear();
        Doc->Titulo = "Sin título";
        if (!Doc->OnNewDocument())
            return nullptr;
    } else {
        // The user has kept or given up the changes by now. A document that
        // clears its contents marks itself modified, so the flag tells a
        // failure before the file was read from one after.
        const bool estabaModificado = Doc->IsModified();
        Doc->SetModifiedFlag(false);
        if (!Doc->OnOpenDocument(ruta)) {
            // The document told the user why. Cleared contents never keep the
            // old file's name: a later save would overwrite it with them.
            if (Doc->IsModified()) {
                Doc->Ruta.clear();
                Doc->Titulo = "Sin título";
                Doc->OnNewDocument();
                for (CView* v : Doc->GetViews())
                    v->OnInitialUpdate();
                ActualizaTitulo();
            } else {
                Doc->SetModifiedFlag(estabaModificado);
            }
            return nullptr;
        }
        Doc->SetPathName(ruta);
    }
    for (CView* v : Doc->GetViews())
        v->OnInitialUpdate();
    ActualizaTitulo();
    return Doc.get();
}

void CSingleDocTemplate::ActualizaTitulo()
{
    if (Frame && Doc)
        Frame->ActualizaTitulo(Doc->GetTitle() + " - " + GetDocString(0));
}
