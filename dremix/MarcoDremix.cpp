/*
 * Builds the space-frame program's main window on top of the shared structure frame. The
 * constructor hands the base class this program's resources and registers the icon resources.
 * OnCreate then creates the window and status bar, the two viewpoint strips and the four tree
 * panes, in that order, and returns -1 at the first step that fails. Once built, the frame serves
 * the space view: MuestraPuntoVista copies the view's three angles into the strips, and the two
 * selection methods highlight a node or element in its pane's tree by matching item data against
 * the object's address.
 */
#include "dremix/MarcoDremix.h"

#include "comun/app/DocumentoEstructura.h"
#include "platform/core/Mensajes.h"
#include "platform/qt/RegistroRecursos.h"
#include "resources/dremix/Ids.h"
#include "resources/dremix/RecursosDremix.h"

#include <QDockWidget>
#include <QMainWindow>

// The pictures live in static libraries: their registration must be pulled in.
static void RegistraIconos()
{
    Q_INIT_RESOURCE(frazol);
    Q_INIT_RESOURCE(dremix);
}

CMainFrame3D::CMainFrame3D()
    : CMarcoEstructura(RecursosDremix(), IDR_RESULTADOS, ID_LIST_HIPO_MAIN,
                       RecursosDremix().Cadena(IDS_ERROR_COMBO_HIPOTESIS))
{
    // Registration runs once the base class has been built with RecursosDremix(), and before
    // OnCreate looks up any icon.
    RegistraIconos();
}

CMainFrame3D::~CMainFrame3D() = default;

// Returns 0 on success and -1 as soon as one step fails; the later steps are then not attempted.
int CMainFrame3D::OnCreate()
{
    // Status panes: the coordinates of the mouse, the selection, the units
    // (each widens when a text needs more).
    if (!CreaVentana(Ancho, Alto, IconosDremix().at(IDI_DREMIX), IDR_MAINFRAME, ColeccionesImagenesDremix(),
                     {0, 120, 200, 80}))
        return -1;
    if (!CreaPanelesPuntoVista())
        return -1;
    if (!CreaPaneles())
        return -1;
    return 0;
}

bool CMainFrame3D::CreaPanelesPuntoVista()
{
    // A failed Create shows a message and returns false, so OnCreate returns -1 and the elevation
    // strip is never created.
    if (!PaneAcimut.Create("Acimut e inclinación", this, ID_PANE_ACIMUT)) {
        AfxMessageBox("Fallo al crear el dialogo de acimut");
        return false;
    }
    PaneAcimut.SetMinSize(QSize(580, 42));
    // Both angles share the range -180..180 with page and tick step 30, so each slider shows 13
    // ticks.
    for (CSliderCtrl* s : {&PaneAcimut.SliderAcimut, &PaneAcimut.SliderInclinacion}) {
        s->SetRange(-180, 180);
        s->SetPageSize(30);
        s->SetTicFreq(30);
    }
    // The starting viewpoint is azimuth -30, tilt 0 and, further down, elevation 30; these calls
    // set only the sliders and their labels.
    PaneAcimut.SetAcimut(-30);
    PaneAcimut.SetInclinacion(0);
    // The horizontal strip may dock only at the bottom.
    PaneAcimut.Dock()->setAllowedAreas(Qt::BottomDockWidgetArea);
    Ventana()->addDockWidget(Qt::BottomDockWidgetArea, PaneAcimut.Dock());
    AgregaPanel(&PaneAcimut);

    if (!PaneAltura.Create("Elevación", this, ID_PANE_ALTURA)) {
        AfxMessageBox("Fallo al crear el dialogo de elevacion");
        return false;
    }
    // The elevation strip is tall and narrow, and its range -90..90 is half that of the azimuth.
    PaneAltura.SetMinSize(QSize(42, 250));
    PaneAltura.SliderElevacion.SetRange(-90, 90);
    PaneAltura.SliderElevacion.SetPageSize(30);
    PaneAltura.SliderElevacion.SetTicFreq(30);
    PaneAltura.SetElevacion(30);
    // This strip may sit on either side and starts on the left.
    PaneAltura.Dock()->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    Ventana()->addDockWidget(Qt::LeftDockWidgetArea, PaneAltura.Dock());
    AgregaPanel(&PaneAltura);
    return true;
}

bool CMainFrame3D::CreaPaneles()
{
    const std::map<int, std::string>& iconos = IconosDremix();
    // Each row gives the pane, its title string, its pane id, the string shown if creation fails,
    // and its icon.
    return CreaPanelesArbol({{
        {&PaneNudos, IDS_PANE_NUDOS, ID_PANE_NUDOS, IDS_ERROR_PANE_NUDOS, iconos.at(IDI_PANE_NUDOS)},
        {&PaneElementos, IDS_PANE_ELEMENTOS, ID_PANE_ELEMENTOS, IDS_ERROR_PANE_ELEMENTOS, iconos.at(IDI_PANE_ELEMENTOS)},
        {&PaneLigaduras, IDS_PANE_LIGADURAS, ID_PANE_LIGADURAS, IDS_ERROR_PANE_LIGADURAS,
         iconos.at(IDI_PANE_LIGADURAS)},
        {&PaneCargas, IDS_PANE_CARGAS, ID_PANE_CARGAS, IDS_ERROR_PANE_CARGAS, iconos.at(IDI_PANE_CARGAS)},
    }}, 330);   // wide enough for a node's three coordinates
}

// The view passes whole degrees; each strip moves its slider and rewrites its label.
void CMainFrame3D::MuestraPuntoVista(int acimut, int elevacion, int inclinacion)
{
    PaneAcimut.SetAcimut(acimut);
    PaneAcimut.SetInclinacion(inclinacion);
    PaneAltura.SetElevacion(elevacion);
}

namespace {

// The top-level item whose data is the object becomes the tree's selection.
void SeleccionaEnArbol(CTreeCtrl& arbol, const void* objeto)
{
    // Only top-level items are visited. If no item matches, the tree's selection is left as it
    // was.
    for (HTREEITEM item = arbol.GetRootItem(); item; item = arbol.GetNextSiblingItem(item))
        if (arbol.GetItemData(item) == reinterpret_cast<DWORD_PTR>(objeto)) {
            arbol.SelectItem(item);
            return;
        }
}

}  // namespace

void CMainFrame3D::SeleccionaNudoEnArbol(Nudo* n)
{
    // The node pane's tree is searched by the node's address.
    SeleccionaEnArbol(PaneNudos.Arbol, n);
}

void CMainFrame3D::SeleccionaElementoEnArbol(Elemento* e)
{
    // The element pane's tree is searched by the element's address.
    SeleccionaEnArbol(PaneElementos.Arbol, e);
}
