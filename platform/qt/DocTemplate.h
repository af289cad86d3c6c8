// CSingleDocTemplate: binds the one document class, the main frame class and
// the view class of a single-document program, creates them on the first New
// or Open and reuses them afterwards. It owns the document and the frame (the
// frame owns the view).
#pragma once

#include <functional>
#include <memory>
#include <string>

class CDocument;
class CFrameWndEx;
class CView;

class CSingleDocTemplate {
public:
    // cadena: the document string "title\n\ndocument name\nfilter\n.ext\n...".
    CSingleDocTemplate(const std::string& cadena,
                       std::function<std::unique_ptr<CDocument>()> creaDocumento,
                       std::function<std::unique_ptr<CFrameWndEx>()> creaMarco,
                       std::function<std::unique_ptr<CView>()> creaVista);
    ~CSingleDocTemplate();

    // Part of the document string: 0 window title, 2 document name, 3 filter
    // ("Estructuras 2D (*.xml)"), 4 extension (".xml").
    std::string GetDocString(int indice) const;

    // New document (ruta empty) or the file at ruta. Null when the user
    // cancelled the "save changes?" question or the document failed.
    CDocument* OpenDocumentFile(const std::string& ruta, bool visible = true);

    CDocument* Documento() const { return Doc.get(); }
    CFrameWndEx* Marco() const { return Frame.get(); }
    // The window caption from the document's title.
    void ActualizaTitulo();
    // Ends the frame and the document (at exit).
    void Cierra();

private:
    bool CreaSiFalta(bool visible);

    std::string Cadena;
    std::function<std::unique_ptr<CDocument>()> CreaDocumento;
    std::function<std::unique_ptr<CFrameWndEx>()> CreaMarco;
    std::function<std::unique_ptr<CView>()> CreaVista;
    std::unique_ptr<CDocument> Doc;
    std::unique_ptr<CFrameWndEx> Frame;
};
