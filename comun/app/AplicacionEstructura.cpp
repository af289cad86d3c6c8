#include "comun/app/AplicacionEstructura.h"

#include "comun/app/AboutDlg.h"
#include "comun/app/DocumentoEstructura.h"
#include "comun/app/VersionPrograma.h"
#include "platform/core/Programa.h"
#include "platform/qt/DocTemplate.h"
#include "platform/qt/FrameWndEx.h"
#include "platform/qt/RegistroRecursos.h"
#include "platform/qt/VisualManager.h"
#include "resources/IdsMarco.h"
#include "resources/Recursos.h"
#include "comun/view/VistaEstructura.h"

#include <clocale>
#include <filesystem>

CAplicacionEstructura::CAplicacionEstructura(DatosAplicacion datos) : Datos(std::move(datos))
{
    OnCommand(ID_APP_ABOUT, this, &CAplicacionEstructura::OnAcercaDe);
}

bool CAplicacionEstructura::InitInstance()
{
    // Numbers in files and reports are always written in the C locale.
    std::setlocale(LC_NUMERIC, "C");
    AntesDeIniciar();
    SetCarpetaPrograma(GetRutaInicializacion());
    SetRecursos(Datos.LosRecursos);

    SetRegistryKey(Datos.Clave);
    LoadStdProfileSettings(4);
    // The look of the windows until the initialisation file names another.
    CMFCVisualManager::SetDefaultManager(CMFCVisualManager::VS2008);
    AddDocTemplate(NuevaPlantilla(Datos.LosRecursos->Cadena(Datos.IdDocumento)));

    CCommandLineInfo info;
    ParseCommandLine(info);
    // Opening a model makes its folder the current one: the document keeps
    // the full path so that saving goes back to the same file.
    if (info.m_nShellCommand == CCommandLineInfo::FileOpen && !info.m_strFileName.empty()) {
        std::error_code error;
        std::filesystem::path completa = std::filesystem::absolute(info.m_strFileName, error);
        if (!error)
            info.m_strFileName = completa.lexically_normal().string();
    }
    if (!ProcessShellCommand(info))
        return false;

    if (info.m_nShellCommand == CCommandLineInfo::FileOpen && m_pMainWnd) {
        if (auto* doc = dynamic_cast<CDocumentoEstructura*>(m_pMainWnd->GetActiveDocument()))
            doc->UpdateComboBoxHipo();
        if (auto* vista = dynamic_cast<CVistaEstructura*>(m_pMainWnd->GetActiveView()))
            vista->Centra();
    }
    if (m_pMainWnd) {
        m_pMainWnd->ShowWindow(SW_SHOW);
        m_pMainWnd->UpdateWindow();
    }
    return true;
}

void CAplicacionEstructura::PreLoadState()
{
    CContextMenuManager* menus = GetContextMenuManager();
    for (const auto& [nombre, id] : Datos.MenusContexto)
        menus->AddMenu(nombre, id);
}

void CAplicacionEstructura::OnAcercaDe()
{
    CAboutDlg acerca;
    acerca.Version = Datos.LosRecursos->Cadena(Datos.IdVersion) + GetVersionFichero(Datos.Programa, '.');
    acerca.DoModal();
}
