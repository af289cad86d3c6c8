/*
 * The base document: registers the Save and Save As commands and runs the save path, SaveModified
 * to DoFileSave to DoSave, which asks for a file name when there is no path, then OnSaveDocument,
 * SetPathName and SetTitle, which refreshes the template's caption. Its New, Open and Save bases
 * only clear contents and the modified flag. It lists its views without owning them.
 */
#include "platform/qt/Document.h"

#include "platform/core/Mensajes.h"
#include "platform/qt/DocTemplate.h"
#include "platform/qt/View.h"
#include "platform/qt/WinAppEx.h"
#include "resources/IdsMarco.h"
#include "platform/qt/Latin1.h"

#include <QFile>

#include <algorithm>

CDocument::CDocument()
{
    OnCommand(ID_FILE_SAVE, [this] { OnFileSave(); });
    OnCommand(ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); });
}

CDocument::~CDocument()
{
    // Clears each view's back pointer so no view keeps pointing at the destroyed document.
    for (CView* v : Vistas)
        v->Documento = nullptr;
}

bool CDocument::OnNewDocument()
{
    DeleteContents();
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const std::string& ruta)
{
    // A document that reads no file still refuses one it cannot read.
    QFile fichero(DesdeRuta(ruta));
    // The file is opened only to check that it can be read; on failure the contents are kept.
    if (!fichero.open(QIODevice::ReadOnly)) {
        AfxMessageBox("No se puede abrir el archivo\n" + TextoDeRuta(ruta), MB_OK | MB_ICONERROR);
        return false;
    }
    DeleteContents();
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(const std::string&)
{
    SetModifiedFlag(false);
    return true;
}

void CDocument::SetTitle(const std::string& titulo)
{
    Titulo = titulo;
    if (Plantilla)
        Plantilla->ActualizaTitulo();
}

void CDocument::SetPathName(const std::string& ruta, bool anadirRecientes)
{
    Ruta = ruta;
    // The title is text: the file's name as the user reads it.
    auto barra = ruta.find_last_of('/');
    // "/a/b/obra.xml" gives the title "obra.xml"; only '/' separates folders here.
    SetTitle(TextoDeRuta(barra == std::string::npos ? ruta : ruta.substr(barra + 1)));
    if (anadirRecientes && AfxGetApp())
        AfxGetApp()->AddToRecentFileList(ruta);
}

void CDocument::UpdateAllViews(CView* emisor, long pista, void* objeto)
{
    // Iterates a copy, so a view that adds or removes views in OnUpdate does not break the loop.
    for (CView* v : std::vector<CView*>(Vistas))
        if (v != emisor)
            v->OnUpdate(emisor, pista, objeto);
}

void CDocument::AddView(CView* vista)
{
    // A view is listed once, but its back pointer is set every time.
    if (std::find(Vistas.begin(), Vistas.end(), vista) == Vistas.end())
        Vistas.push_back(vista);
    vista->Documento = this;
}

void CDocument::RemoveView(CView* vista)
{
    Vistas.erase(std::remove(Vistas.begin(), Vistas.end(), vista), Vistas.end());
    if (vista->Documento == this)
        vista->Documento = nullptr;
}

bool CDocument::SaveModified()
{
    if (!IsModified())
        return true;
    std::string nombre = Titulo.empty() ? std::string("Sin título") : Titulo;
    int r = AfxMessageBox("¿Desea guardar los cambios en " + nombre + "?",
                          MB_YESNOCANCEL | MB_ICONQUESTION);
    if (r == IDCANCEL)
        return false;
    if (r == IDYES)
        return DoFileSave();
    // IDNO drops the changes and lets the caller go on.
    return true;
}

bool CDocument::DoFileSave()
{
    return DoSave(Ruta, true);
}

bool CDocument::DoSave(const std::string& ruta, bool reemplazar)
{
    std::string nuevo = ruta;
    // An empty path always prompts: Save As passes one, and Save passes the empty path of a new
    // document. The prompt proposes the current path or the title.
    if (nuevo.empty()) {
        // A new document proposes its title, which is text, as a file name.
        nuevo = Ruta.empty() ? RutaDeTexto(Titulo) : Ruta;
        CWinAppEx* app = AfxGetApp();
        if (!app || !app->DoPromptFileName(nuevo, false, Plantilla))
            return false;
    }
    if (!OnSaveDocument(nuevo))
        return false;   // the document has told the user why
    // With reemplazar false a copy is written and the path and title stay as they were.
    if (reemplazar)
        SetPathName(nuevo);
    return true;
}
