#include "frazol/MainFrame.h"

#include "comun/app/DocumentoEstructura.h"
#include "platform/core/ErrorFatal.h"
#include "platform/core/Mensajes.h"
#include "platform/qt/WinAppEx.h"
#include "resources/frazol/Ids.h"
#include "resources/frazol/RecursosFrazol.h"

#include <QDockWidget>
#include <QMainWindow>

// The pictures live in a static library: their registration must be pulled in.
static void RegistraIconos()
{
    Q_INIT_RESOURCE(frazol);
}

CMainFrame::CMainFrame()
    : CMarcoEstructura(RecursosFrazol(), IDR_RESULTADOS, ID_LIST_HIPO_MAIN,
                       RecursosFrazol().Cadena(IDS_ERROR_COMBO_HIPOTESIS))
{
    RegistraIconos();
}

CMainFrame::~CMainFrame() = default;

int CMainFrame::OnCreate()
{
    // Status panes: the coordinates of the mouse, a pick text, a profile name,
    // the units (each widens when a text needs more).
    if (!CreaVentana(Ancho, Alto, IconosFrazol().at(IDI_FRAZOL), IDR_MAINFRAME, ColeccionesImagenesFrazol(),
                     {0, 100, 300, 70, 70}))
        return -1;
    if (!CreaPaneles())
        return -1;
    return 0;
}

bool CMainFrame::CreaPaneles()
{
    const std::map<int, std::string>& iconos = IconosFrazol();
    return CreaPanelesArbol({{
        {&PaneNudos, IDS_PANE_NUDOS, ID_PANE_NUDOS, IDS_ERROR_PANE_NUDOS, iconos.at(IDI_PANE_NUDOS)},
        {&PaneElementos, IDS_PANE_ELEMENTOS, ID_PANE_ELEMENTOS, IDS_ERROR_PANE_ELEMENTOS, iconos.at(IDI_PANE_ELEMENTOS)},
        {&PaneLigaduras, IDS_PANE_LIGADURAS, ID_PANE_LIGADURAS, IDS_ERROR_PANE_LIGADURAS,
         iconos.at(IDI_PANE_LIGADURAS)},
        {&PaneCargas, IDS_PANE_CARGAS, ID_PANE_CARGAS, IDS_ERROR_PANE_CARGAS, iconos.at(IDI_PANE_CARGAS)},
    }});
}
