/*
 * Starts and ends the space-frame program. The constructor routes the about command to OnAcercaDe.
 * InitInstance installs the space forms and the resources, registers a single-document template
 * that builds the document, the 3D frame and the view, then runs the command line. PreLoadState
 * adds the context menus by name, and ExitInstance undoes the form installation after the base
 * shutdown.
 */
#include "space/DremixApp.h"

#include "app/AboutDlg.h"
#include "app/VersionPrograma.h"
#include "platform/core/Programa.h"
#include "platform/qt/DocTemplate.h"
#include "platform/qt/RegistroRecursos.h"
#include "resources/dremix/Ids.h"
#include "resources/dremix/RecursosDremix.h"
#include "space/DremixDoc.h"
#include "space/DremixView.h"
#include "space/MarcoDremix.h"

#include <clocale>
#include <filesystem>


CDremixApp::CDremixApp()
{
    OnCommand(ID_APP_ABOUT, this, &CDremixApp::OnAcercaDe);
}

bool CDremixApp::InitInstance()
{
    // Fixes the C library's number format to the point decimal separator, so numbers are read and
    // written alike under any user locale.
    std::setlocale(LC_NUMERIC, "C");
    // The previous forms are saved only on the first install, so a repeated InitInstance cannot
    // overwrite them with the space ones.
    if (!FormasInstaladas) {
        FormasAnteriores = SetFormasPrograma(FormasEspacio());
        CombinacionAnterior = SetFormasCombinacion(FormasCombinacionEspacio());
        FormasInstaladas = true;
    }
    SetCarpetaPrograma(GetRutaInicializacion());
    // Resources are set before the template is built, because its title string is read from them.
    SetRecursos(&RecursosDremix());

    SetRegistryKey("Dremix730");
    LoadStdProfileSettings(4);

    AddDocTemplate(std::make_unique<CSingleDocTemplate>(
        RecursosDremix().Cadena(IDR_MAINFRAME),
        [] { return std::make_unique<CDremixDoc>(); },
        [] { return std::make_unique<CMainFrame3D>(); },
        [] { return std::make_unique<CDremixView>(); }));

    CCommandLineInfo info;
    ParseCommandLine(info);
    if (info.m_nShellCommand == CCommandLineInfo::FileOpen && !info.m_strFileName.empty()) {
        std::error_code error;
        // A file named on the command line is made absolute and normalised; if that fails, the
        // name stays as typed.
        std::filesystem::path completa = std::filesystem::absolute(info.m_strFileName, error);
        if (!error)
            info.m_strFileName = completa.lexically_normal().string();
    }
    if (!ProcessShellCommand(info))
        return false;

    // After a file is opened, the load-case box is refilled and the view centred; each step is
    // skipped when the active document or view is not the space kind.
    if (info.m_nShellCommand == CCommandLineInfo::FileOpen && m_pMainWnd) {
        if (auto* doc = dynamic_cast<CDremixDoc*>(m_pMainWnd->GetActiveDocument()))
            doc->UpdateComboBoxHipo();
        if (auto* vista = dynamic_cast<CDremixView*>(m_pMainWnd->GetActiveView()))
            vista->Centra();
    }
    if (m_pMainWnd) {
        m_pMainWnd->ShowWindow(SW_SHOW);
        m_pMainWnd->UpdateWindow();
    }
    return true;
}

int CDremixApp::ExitInstance()
{
    const int codigo = CWinAppEx::ExitInstance();
    if (FormasInstaladas) {
        SetFormasPrograma(FormasAnteriores);
        SetFormasCombinacion(CombinacionAnterior);
        FormasInstaladas = false;
    }
    return codigo;
}

void CDremixApp::PreLoadState()
{
    CContextMenuManager* menus = GetContextMenuManager();
    menus->AddMenu("Nudo", IDR_MENU_NUDO);
    menus->AddMenu("Barra", IDR_MENU_BARRA);
    menus->AddMenu("Vista", IDR_MENU_VISTA);
    menus->AddMenu("Ligadura", IDR_MENU_LIGADURA);
    menus->AddMenu("Carga", IDR_MENU_CARGA);
    menus->AddMenu("Unión flexible al giro", IDR_MENU_RESORTE);
}

void CDremixApp::OnAcercaDe()
{
    CAboutDlg acerca;
    // The shown version is the IDS_VERSION text followed by the file version of "dremix", with '.'
    // as the separator.
    acerca.Version = RecursosDremix().Cadena(IDS_VERSION) + GetVersionFichero("dremix", '.');
    acerca.DoModal();
}
