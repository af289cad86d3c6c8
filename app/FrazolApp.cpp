/*
 * Starts the plane-frame application and shows its about box. The constructor binds the about
 * command. InitInstance sets the C numeric locale, the program folder and resources, the settings
 * key and the recent-file list, and registers a single-document template that builds the document,
 * main frame and view. It then runs the command line. When that opened a file, it refills the
 * load-case box and centres the view before the main window is shown. PreLoadState registers six
 * named context menus by resource id.
 */
#include "app/FrazolApp.h"

#include "app/AboutDlg.h"
#include "app/FrazolDoc.h"
#include "platform/core/ErrorFatal.h"
#include "platform/core/Programa.h"
#include "platform/qt/DocTemplate.h"
#include "platform/qt/RegistroRecursos.h"
#include "resources/frazol/Ids.h"
#include "resources/frazol/RecursosFrazol.h"
#include "ui/MainFrame.h"
#include "view/FrazolView.h"

#include <QCoreApplication>
#include <QFile>
#include <QMainWindow>

#include <clocale>
#include <filesystem>

CFrazolApp::CFrazolApp()
{
    OnCommand(ID_APP_ABOUT, this, &CFrazolApp::OnAcercaDe);
}

bool CFrazolApp::InitInstance()
{
    // Numbers in files and reports are always written in the C locale.
    std::setlocale(LC_NUMERIC, "C");
    SetCarpetaPrograma(GetRutaInicializacion());
    SetRecursos(&RecursosFrazol());

    SetRegistryKey("Frazol730");
    // The recent-file list keeps at most four entries.
    LoadStdProfileSettings(4);

    AddDocTemplate(std::make_unique<CSingleDocTemplate>(
        RecursosFrazol().Cadena(IDR_MAINFRAME),
        [] { return std::make_unique<CFrazolDoc>(); },
        [] { return std::make_unique<CMainFrame>(); },
        [] { return std::make_unique<CFrazolView>(); }));

    CCommandLineInfo info;
    ParseCommandLine(info);
    // Opening a model makes its folder the current one: the document keeps
    // the full path so that saving goes back to the same file.
    if (info.m_nShellCommand == CCommandLineInfo::FileOpen && !info.m_strFileName.empty()) {
        std::error_code error;
        // The error_code overload reports failure instead of throwing; on failure the name stays
        // as typed. For example, "modelos/../p.xml" run from /home becomes "/home/p.xml" after
        // lexically_normal.
        std::filesystem::path completa = std::filesystem::absolute(info.m_strFileName, error);
        if (!error)
            info.m_strFileName = completa.lexically_normal().string();
    }
    // A false result from the shell command ends start-up with false before any window is shown.
    if (!ProcessShellCommand(info))
        return false;

    // Only for an opened file: a new document already refilled the box in its own OnNewDocument.
    if (info.m_nShellCommand == CCommandLineInfo::FileOpen && m_pMainWnd) {
        if (auto* doc = dynamic_cast<CFrazolDoc*>(m_pMainWnd->GetActiveDocument()))
            doc->UpdateComboBoxHipo();
        if (auto* vista = dynamic_cast<CFrazolView*>(m_pMainWnd->GetActiveView()))
            vista->Centra();
    }
    // m_pMainWnd is checked because the shell command may have left no main window.
    if (m_pMainWnd) {
        m_pMainWnd->ShowWindow(SW_SHOW);
        m_pMainWnd->UpdateWindow();
    }
    return true;
}

int CFrazolApp::ExitInstance()
{
    return CWinAppEx::ExitInstance();
}

void CFrazolApp::PreLoadState()
{
    CContextMenuManager* menus = GetContextMenuManager();
    menus->AddMenu("Nudo", IDR_MENU_NUDO);
    menus->AddMenu("Barra", IDR_MENU_BARRA);
    menus->AddMenu("Vista", IDR_MENU_VISTA);
    menus->AddMenu("Ligadura", IDR_MENU_LIGADURA);
    menus->AddMenu("Carga", IDR_MENU_CARGA);
    menus->AddMenu("Unión flexible al giro", IDR_MENU_RESORTE);
}

void CFrazolApp::OnAcercaDe()
{
    CAboutDlg acerca;
    // The about text is the version resource string followed directly by what GetVersionFichero
    // returns for "frazol" and '.'.
    acerca.Version = RecursosFrazol().Cadena(IDS_VERSION) + GetVersionFichero("frazol", '.');
    acerca.DoModal();
}
