// CDocument: the data of a single-document program and the standard File
// commands (save, save as, the "save changes?" question). A document knows its
// views and its template; it owns neither.
#pragma once

#include "platform/qt/CmdTarget.h"

#include <string>
#include <vector>

class CView;
class CSingleDocTemplate;

class CDocument : public CCmdTarget {
public:
    CDocument();
    ~CDocument() override;

    // Framework overridables. The bases clear the contents and the modified
    // flag; a program's document reads and writes its files in its overrides.
    virtual bool OnNewDocument();
    virtual bool OnOpenDocument(const std::string& ruta);
    virtual bool OnSaveDocument(const std::string& ruta);
    virtual void DeleteContents() {}
    // Asks "save changes?" when modified; false when the user cancels or the
    // save fails.
    virtual bool SaveModified();

    void SetModifiedFlag(bool modificado = true) { Modificado = modificado; }
    bool IsModified() const { return Modificado; }
    void SetTitle(const std::string& titulo);
    const std::string& GetTitle() const { return Titulo; }
    // The path; the title becomes the file's name and, when asked, the path
    // enters the recent-file list.
    void SetPathName(const std::string& ruta, bool anadirRecientes = true);
    const std::string& GetPathName() const { return Ruta; }

    // Calls OnUpdate of every view but the sender.
    void UpdateAllViews(CView* emisor, long pista = 0, void* objeto = nullptr);
    void AddView(CView* vista);
    void RemoveView(CView* vista);
    const std::vector<CView*>& GetViews() const { return Vistas; }
    CSingleDocTemplate* GetDocTemplate() const { return Plantilla; }

    // Save (the path, or ask for one), Save As (always ask).
    bool DoFileSave();
    bool DoSave(const std::string& ruta, bool reemplazar = true);

    void OnFileSave() { DoFileSave(); }
    void OnFileSaveAs() { DoSave("", true); }

private:
    friend class CSingleDocTemplate;
    bool Modificado = false;
    std::string Titulo;
    std::string Ruta;
    std::vector<CView*> Vistas;
    CSingleDocTemplate* Plantilla = nullptr;
};
