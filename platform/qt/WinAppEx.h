// CWinAppEx: the application object. It keeps the settings under the
// registry key (QSettings), the recent-file list, the context-menu manager and
// the document template; it parses the command line and runs the standard
// New, Open, recent-file, printer set-up and Exit commands.
#pragma once

#include "platform/qt/CmdTarget.h"
#include "platform/qt/ContextMenuManager.h"
#include "platform/qt/RecentFileList.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDocument;
class CFrameWndEx;
class CSingleDocTemplate;
class QSettings;

// What the command line asks for: a new document, or a file to open.
struct CCommandLineInfo {
    enum Comando { FileNew, FileOpen, FileNothing };
    Comando m_nShellCommand = FileNew;
    std::string m_strFileName;
};

class CWinAppEx : public CCmdTarget {
public:
    CWinAppEx();
    ~CWinAppEx() override;

    virtual bool InitInstance() { return true; }
    virtual int ExitInstance();
    // Before the frame restores its saved layout.
    virtual void PreLoadState() {}
    // The message loop; then ExitInstance.
    int Run();

    // Settings live under this key (organisation) and the program's name.
    void SetRegistryKey(const std::string& clave);
    const std::string& GetRegistryKey() const { return Clave; }
    std::unique_ptr<QSettings> Ajustes() const;
    int GetProfileInt(const std::string& seccion, const std::string& entrada, int defecto) const;
    void WriteProfileInt(const std::string& seccion, const std::string& entrada, int valor);
    std::string GetProfileString(const std::string& seccion, const std::string& entrada,
                                 const std::string& defecto = {}) const;
    void WriteProfileString(const std::string& seccion, const std::string& entrada,
                            const std::string& valor);
    // Reads the recent-file list of n entries from the settings.
    void LoadStdProfileSettings(int entradas = 4);
    virtual void AddToRecentFileList(const std::string& ruta);
    CRecentFileList* GetRecentFileList() { return Recientes.get(); }

    void AddDocTemplate(std::unique_ptr<CSingleDocTemplate> plantilla);
    CSingleDocTemplate* GetDocTemplate() const { return Plantilla.get(); }
    CContextMenuManager* GetContextMenuManager() { return &Menus; }

    // The first argument that is not an option is a file to open.
    void ParseCommandLine(CCommandLineInfo& info);
    static void ParseCommandLine(CCommandLineInfo& info, const std::vector<std::string>& argumentos);
    bool ProcessShellCommand(const CCommandLineInfo& info);

    CDocument* OpenDocumentFile(const std::string& ruta);
    void OnFileNew();
    void OnFileOpen();
    void OnOpenRecentFile(int id);
    void OnFilePrintSetup();
    void OnAppExit();

    // Asks for a file name to open or to save; false when cancelled. A name
    // to save gets the template's extension when it has none, and an existing
    // file is replaced only after the user agreed. In tests the hook stands
    // in for the dialog alone.
    virtual bool DoPromptFileName(std::string& nombre, bool abrir, CSingleDocTemplate* plantilla);
    using GuionNombreFichero = std::function<bool(std::string& nombre, bool abrir)>;
    static void SetGuionNombreFichero(GuionNombreFichero guion);

    CFrameWndEx* m_pMainWnd = nullptr;

private:
    std::string Clave;
    std::unique_ptr<CRecentFileList> Recientes;
    std::unique_ptr<CSingleDocTemplate> Plantilla;
    CContextMenuManager Menus;
};

// The one application object, and its main window.
CWinAppEx* AfxGetApp();
CFrameWndEx* AfxGetMainWnd();
