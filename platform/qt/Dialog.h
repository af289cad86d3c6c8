// CDialog: a dialog built from a template of the program's resources, with
// the framework's life cycle: DoModal builds the window and its controls,
// runs OnInitDialog (whose base runs the data exchange into the controls),
// and returns IDOK or IDCANCEL once OnOK/OnCancel call EndDialog. Subclasses
// bind handlers to control notifications by id with Conecta.
//
//     class CDialogCrearNudo : public CDialog {
//     public:
//         CDialogCrearNudo() : CDialog(IDD_CREAR_NUDO)
//         { Conecta(CBN_SELCHANGE, IDC_NUDO, [this] { OnChangeNudo(); }); }
//         float X = 0;
//         CComboBox ComboNudo;
//         void DoDataExchange(CDataExchange* pDX) override
//         { DDX_Control(pDX, IDC_NUDO, ComboNudo); DDX_Text(pDX, IDC_X, X); }
//         bool OnInitDialog() override { CDialog::OnInitDialog(); /* fill */ return true; }
//         void OnOK() override { if (!UpdateData(true)) return; /* checks */ EndDialog(IDOK); }
//     };
#pragma once

#include "platform/core/Mensajes.h"
#include "platform/qt/Wnd.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CDataExchange;
class QAbstractButton;
class QPainter;
struct ControlPlantilla;
struct PlantillaDialogo;

// Notification codes (with the framework's names; the values only need to
// differ). The notifications keep the framework's timing: a selection change
// of combo, list box, list control or trackbar fires on user action only; an
// edit change fires on programmatic text too; a tree selection change fires
// on every change of the selection. Nothing notifies while UpdateData runs.
constexpr unsigned BN_CLICKED = 0;        // button, check box, radio, colour button
constexpr unsigned CBN_SELCHANGE = 1;     // combo box
constexpr unsigned LBN_SELCHANGE = 2;     // list box
constexpr unsigned LBN_DBLCLK = 3;        // list box
constexpr unsigned EN_CHANGE = 0x300;     // edit box
constexpr unsigned CBN_EDITCHANGE = 5;    // text of an editable combo box, by the user
constexpr unsigned NM_CLICK = 0xFFFFFFFE;       // list control (row in UltimaNotificacion)
constexpr unsigned NM_DBLCLK = 0xFFFFFFFD;      // list control, tree
constexpr unsigned LVN_ITEMCHANGED = 0xFFFFFF9B; // list control selection
constexpr unsigned TVN_SELCHANGED = 0xFFFFFE6E;  // tree selection
constexpr unsigned UDN_DELTAPOS = 0xFFFFFD2E;    // spin arrow (position and delta)
constexpr unsigned WM_HSCROLL = 0x0114;          // horizontal trackbar moved (position)
constexpr unsigned WM_VSCROLL = 0x0115;          // vertical trackbar moved (position)

// Details of a control notification.
struct NotificacionControl {
    int Id = 0;
    int Fila = -1;       // NM_CLICK / NM_DBLCLK: the row, -1 outside rows
    int Posicion = 0;    // UDN_DELTAPOS: position before the move; WM_HSCROLL: position
    int Delta = 0;       // UDN_DELTAPOS: +1 up, -1 down
};

class CDialog : public CWnd {
public:
    explicit CDialog(int idPlantilla, CWnd* padre = nullptr);
    ~CDialog() override;

    int IdPlantilla() const { return IdDialogo; }

    // Shows the dialog modally (or hands it to the test script) and returns
    // IDOK or IDCANCEL. The window is destroyed before it returns.
    virtual int DoModal();
    void EndDialog(int resultado);
    // True between the window's creation and EndDialog.
    bool Abierto() const { return Widget() != nullptr && !Terminado; }

    // Data exchange in DoDataExchange's order: true reads the controls into
    // the members (false when a value was refused), false writes the members.
    bool UpdateData(bool guardar = true);

    virtual bool OnInitDialog();   // base: UpdateData(false)
    virtual void OnOK();           // base: UpdateData(true), then EndDialog(IDOK)
    virtual void OnCancel();       // base: EndDialog(IDCANCEL)
    virtual void DoDataExchange(CDataExchange* pDX);
    // Paints over the window's background each time it is drawn.
    virtual void OnPaint(QPainter& pintor);

    // Binds a handler to a control's notification; several may share one.
    // BN_CLICKED of IDOK / IDCANCEL replaces OnOK / OnCancel.
    void Conecta(unsigned codigo, int id, std::function<void()> manejador);

    // Details of the notification being handled.
    using Notificacion = NotificacionControl;
    const Notificacion& UltimaNotificacion() const { return Ultima; }

    // --- for the layer (sheets, scripts, data exchange) ---
    // Builds the window and controls from the template: a top-level dialog,
    // or a page inside the given parent.
    void CreaVentana(QWidget* padre, bool comoPagina);
    void DestruyeVentana();
    // A modeless dialog inside another window (a dockable pane): builds the
    // controls as a child of padre, shows them and runs OnInitDialog.
    void CreaHija(QWidget* padre);
    void Notifica(unsigned codigo, int id, Notificacion detalle = {});
    // Runs OnInitDialog as one command of the user's: its repeated messages
    // are shown once (the notifications are commands too).
    void IniciaDialogo();
    // The radio buttons of the group that the radio with this id starts.
    std::vector<QAbstractButton*> GrupoRadio(int id) const;
    int Resultado() const { return ResultadoModal; }
    // Gives a control whose text (a group box's title, a report list's
    // columns too) does not fit the free room beside it; what that room
    // lacks, the window gains where it may grow (AnchoParaCrecer), with a
    // column inserted after the control. Run after the initialisation and
    // after each notification.
    void AjustaTextos();
    // The template of the program's resources with the dialog's id; the
    // layer's own dialogs give a template of their own.
    virtual const PlantillaDialogo* Plantilla() const;

protected:
    // The room the window may gain to the right where a text needs it: a
    // dialog of its own grows within its screen; the window of a pane keeps
    // the size its holder gives it (0).
    virtual int AnchoParaCrecer() const;
    // Once the window has grown: a dialog of its own stays within its screen.
    virtual void HaCrecido();

private:
    QWidget* CreaControl(const ControlPlantilla& c, QWidget* anterior);
    void ConectaSenales(QWidget* widget, const ControlPlantilla& c);

    int IdDialogo;
    CWnd* Padre;
    bool Terminado = false;
    bool EnBucle = false;
    bool EnIntercambio = false;
    int ResultadoModal = IDCANCEL;
    Notificacion Ultima;
    std::multimap<std::pair<unsigned, int>, std::function<void()>> Manejadores;
    std::vector<std::vector<QAbstractButton*>> GruposRadio;
};

// Conversions between dialog units of the templates and pixels.
int UnidadesAPixelesX(int unidades);
int UnidadesAPixelesY(int unidades);

// The room a top-level window of the given width has left to grow within its
// screen, and the move of a shown window back within its screen.
int AnchoLibreEnPantalla(const QWidget* ventana, int ancho);
void MantenEnPantalla(QWidget* ventana);
