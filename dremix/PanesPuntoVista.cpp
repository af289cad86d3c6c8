/*
 * Implements the two viewpoint strips. A slider move reaches a handler connected in the
 * constructor, which reads the last notification's position. The handler passes that position as a
 * float angle to the frame's active space view, keeps the view's other two angles, and rewrites
 * the slider's degree label. SetAcimut, SetInclinacion and SetElevacion move a slider and its
 * label without calling the view. The "Ver desde" button gets its drop-down menu in OnInitDialog
 * from the views menu resource and hands the chosen command to the view.
 */
#include "dremix/PanesPuntoVista.h"

#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/DataExchange.h"
#include "platform/qt/FrameWndEx.h"
#include "platform/qt/Latin1.h"
#include "platform/qt/RegistroRecursos.h"
#include "resources/Recursos.h"
#include "resources/dremix/Ids.h"
#include "dremix/DremixView.h"

#include <QMenu>

namespace {

std::string TextoGrados(int angulo)
{
    // Pads the angle to three characters: -30 gives "-30º" and 5 gives "  5º".
    return Formatea("%3dº", angulo);
}

}  // namespace

CDremixView* VistaEspacialActiva(CFrameWndEx* marco)
{
    // Gives null for a null frame, and also when the active view is not a CDremixView.
    return marco ? dynamic_cast<CDremixView*>(marco->GetActiveView()) : nullptr;
}

CPaneDialogAcimut::CPaneDialogAcimut() : CPaneDialog(IDD_PANE_ACIMUT)
{
    // Both horizontal sliders share one handler, which tells them apart by the id of the notifying
    // control.
    Conecta(WM_HSCROLL, IDC_SLIDER_ACIMUT, [this] { OnHScroll(); });
    Conecta(WM_HSCROLL, IDC_SLIDER_INCLINACION, [this] { OnHScroll(); });
    Conecta(BN_CLICKED, IDC_VER_DESDE, [this] { OnButtonMenuVistasEjes(); });
}

CPaneDialogAcimut::~CPaneDialogAcimut() = default;

void CPaneDialogAcimut::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_SLIDER_ACIMUT, SliderAcimut);
    DDX_Control(pDX, IDC_SLIDER_INCLINACION, SliderInclinacion);
    DDX_Control(pDX, IDC_VER_DESDE, BotonVistas);
}

bool CPaneDialogAcimut::OnInitDialog()
{
    CPaneDialog::OnInitDialog();
    // The first popup of menu 320 drops from the button; each item keeps its command.
    MenuVistas = std::make_unique<QMenu>();
    const Recursos* recursos = GetRecursos();
    // If the resources, the menu or its first popup is missing, the menu stays empty but is still
    // attached to the button. Each action carries its command id as data.
    if (const Menu* menu = recursos ? recursos->BuscaMenu(IDR_MENU_VISTAS) : nullptr)
        if (!menu->Elementos.empty())
            for (const ElementoMenu& e : menu->Elementos.front().Hijos)
                MenuVistas->addAction(DesdeLatin1(e.Texto))->setData(e.Id);
    // The button gets a plain pointer, while MenuVistas owns the menu for the pane's lifetime.
    BotonVistas.SetMenu(MenuVistas.get());
    return true;
}

void CPaneDialogAcimut::OnHScroll()
{
    const int id = UltimaNotificacion().Id;
    // Horizontal-scroll notifications from any other control are ignored.
    if (id != IDC_SLIDER_ACIMUT && id != IDC_SLIDER_INCLINACION)
        return;
    const int posicion = UltimaNotificacion().Posicion;
    // The view takes the angle through the one routine that normalises it.
    if (CDremixView* vista = VistaEspacialActiva(Marco())) {
        const float angulo = static_cast<float>(posicion);
        if (id == IDC_SLIDER_ACIMUT)
            vista->SetPuntoVista(angulo, vista->Elevacion, vista->Tilt);
        else
            vista->SetPuntoVista(vista->Acimut, vista->Elevacion, angulo);
    }
    // The label always follows the slider, showing the same integer the view received.
    SetDlgItemText(id == IDC_SLIDER_ACIMUT ? IDC_TEXTO_ACIMUT : IDC_TEXTO_INCLINACION, TextoGrados(posicion));
}

void CPaneDialogAcimut::OnButtonMenuVistasEjes()
{
    // A missing frame and a missing view each report their own message, and nothing is changed.
    if (!Marco()) {
        AfxMessageBox("CPaneDialogAcimut::OnButtonMenuVistasEjes falta frame");
        return;
    }
    CDremixView* vista = VistaEspacialActiva(Marco());
    if (!vista) {
        AfxMessageBox("CPaneDialogAcimut::OnButtonMenuVistasEjes falta view");
        return;
    }
    // The command id the button recorded from the menu tells the view which axis to look from.
    vista->VistaDesdeEje(BotonVistas.m_nMenuResult);
}

void CPaneDialogAcimut::SetAcimut(int angulo)
{
    // Only the slider and label change here; the view is not called.
    SliderAcimut.SetPos(angulo);
    SetDlgItemText(IDC_TEXTO_ACIMUT, TextoGrados(angulo));
}

void CPaneDialogAcimut::SetInclinacion(int angulo)
{
    SliderInclinacion.SetPos(angulo);
    SetDlgItemText(IDC_TEXTO_INCLINACION, TextoGrados(angulo));
}

CPaneDialogAltura::CPaneDialogAltura() : CPaneDialog(IDD_PANE_ALTURA)
{
    Conecta(WM_VSCROLL, IDC_SLIDER_ELEVACION, [this] { OnVScroll(); });
}

void CPaneDialogAltura::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_SLIDER_ELEVACION, SliderElevacion);
}

void CPaneDialogAltura::OnVScroll()
{
    // This strip has a single vertical slider, so no control id is checked.
    const int posicion = UltimaNotificacion().Posicion;
    if (CDremixView* vista = VistaEspacialActiva(Marco()))
        vista->SetPuntoVista(vista->Acimut, static_cast<float>(posicion), vista->Tilt);
    SetDlgItemText(IDC_TEXTO_ELEVACION, TextoGrados(posicion));
}

void CPaneDialogAltura::SetElevacion(int angulo)
{
    SliderElevacion.SetPos(angulo);
    SetDlgItemText(IDC_TEXTO_ELEVACION, TextoGrados(angulo));
}
