/*
 * Tests combo boxes, coloured and plain list controls, tree controls and a modeless panel's colour
 * button, menu button and trackbars. Each list test builds a DialogoListas whose setup callback
 * runs in OnInitDialog. It also registers a script with GuionDialogos under IDD_LISTAS, which acts
 * on the running modal dialog and ends it with Cancela. After DoModal returns, the test checks
 * that the script recorded nothing unexpected in Inesperados. The panel tests instead create a
 * Panel as a child of a plain widget and drive it either through ControlesGuion or through real
 * clicks on the palette dialog.
 */
#include "RecursosPrueba.h"

#include "platform/qt/ComboBox.h"
#include "platform/qt/Controles.h"
#include "platform/qt/DataExchange.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/Latin1.h"
#include "platform/qt/ListCtrl.h"
#include "platform/qt/TreeCtrl.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDialog>
#include <QFont>
#include <QGridLayout>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A dialog that hands its controls to the test once they exist.
class DialogoListas : public CDialog {
public:
    // Handlers are connected in the constructor and only write into public fields, which the
    // scripts read back after simulating a user action.
    explicit DialogoListas(std::function<void(DialogoListas&)> prueba)
        : CDialog(IDD_LISTAS), Prueba(std::move(prueba))
    {
        Conecta(CBN_SELCHANGE, IDC_COMBO, [this] {
            Elegido = static_cast<int*>(Combo.GetItemDataPtr(Combo.GetCurSel()));
        });
        Conecta(TVN_SELCHANGED, IDC_ARBOL, [this] { ++CambiosArbol; });
        // FilaPulsada starts at -2, which no click can report, so any other value proves that an
        // NM_CLICK arrived and carried its row.
        Conecta(NM_CLICK, IDC_LISTA, [this] { FilaPulsada = UltimaNotificacion().Fila; });
    }
    // Binds each member control to its template id; IDC_COMBO_ORDENADO is the combo whose template
    // sorts its items, as the sorted-order test shows.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_COMBO, Combo);
        DDX_Control(pDX, IDC_COMBO_ORDENADO, Ordenado);
        DDX_Control(pDX, IDC_LISTA, Lista);
        DDX_Control(pDX, IDC_ARBOL, Arbol);
    }
    // The setup callback runs after the base initialisation, so it fills controls that are already
    // bound, and the script's later actions see what it left.
    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        Prueba(*this);
        return true;
    }

    CComboBox Combo, Ordenado;
    CMFCListCtrlColor Lista;
    CTreeCtrl Arbol;
    int* Elegido = nullptr;
    int CambiosArbol = 0;
    int FilaPulsada = -2;
    std::function<void(DialogoListas&)> Prueba;
};

// Collects the combo's texts in index order; an empty combo gives an empty vector.
std::vector<std::string> Textos(const CComboBox& combo)
{
    std::vector<std::string> textos;
    for (int i = 0; i < combo.GetCount(); ++i)
        textos.push_back(combo.GetLBText(i));
    return textos;
}

// The script is registered before DoModal so that it is in place when the modal dialog with
// template IDD_LISTAS runs; the setup callback therefore always acts before the script.
int Ejecuta(GuionDialogos& guion, std::function<void(DialogoListas&)> prueba,
            std::function<void(DialogoGuion&)> acciones)
{
    guion.Registra(IDD_LISTAS, std::move(acciones));
    DialogoListas dlg(std::move(prueba));
    return dlg.DoModal();
}

} // namespace

// Items keep the order added unless the template sorts them; each carries
// its pointer; nothing is selected until a choice; the user's choice reads
// the pointer back.
TEST(Combo, ItemDataAndSortedOrder)
{
    RecursosPrueba recursos;
    GuionDialogos guion;
    int objetos[3] = {10, 20, 30};
    int* elegido = nullptr;
    Ejecuta(guion, [&](DialogoListas& d) {
        const char* nombres[3] = {"Viga", "acero", "Barra"};
        for (int i = 0; i < 3; ++i) {
            d.Combo.SetItemDataPtr(d.Combo.AddString(nombres[i]), &objetos[i]);
            d.Ordenado.SetItemDataPtr(d.Ordenado.AddString(nombres[i]), &objetos[i]);
        }
        EXPECT_EQ(Textos(d.Combo), (std::vector<std::string>{"Viga", "acero", "Barra"}));
        // Sorting ignores case: by byte value "Barra" and "Viga" would come before "acero", yet
        // the sorted combo gives acero, Barra, Viga.
        EXPECT_EQ(Textos(d.Ordenado), (std::vector<std::string>{"acero", "Barra", "Viga"}));
        // Each pointer follows its string to its sorted index: "acero" was added second, so index
        // 0 carries &objetos[1].
        EXPECT_EQ(d.Ordenado.GetItemDataPtr(0), &objetos[1]);
        EXPECT_EQ(d.Ordenado.GetItemDataPtr(2), &objetos[0]);
        EXPECT_EQ(d.Combo.GetCurSel(), CB_ERR);
        // The search ignores case but must match the whole text, and -1 searches from the start:
        // "BARRA" finds index 2, while "Bar" finds nothing.
        EXPECT_EQ(d.Combo.FindStringExact(-1, "BARRA"), 2);
        EXPECT_EQ(d.Combo.FindStringExact(-1, "Bar"), CB_ERR);
        // An index past the last item gives 0 as data and CB_ERR from SetCurSel.
        EXPECT_EQ(d.Combo.GetItemData(7), 0u);
        EXPECT_EQ(d.Combo.SetCurSel(7), CB_ERR);
        d.Combo.SetCurSel(1);
    }, [&](DialogoGuion& d) {
        auto& dlg = d.Como<DialogoListas>();
        // Elige simulates the user choosing index 2 ("Barra"), which fires CBN_SELCHANGE, so the
        // handler stores &objetos[2].
        d.Elige(IDC_COMBO, 2);
        elegido = dlg.Elegido;
        // Deleting an item before the selection keeps the same item chosen.
        dlg.Combo.DeleteString(0);
        // After item 0 is deleted, "Barra" moves from index 2 to 1, and the selection moves with
        // it.
        EXPECT_EQ(dlg.Combo.GetCurSel(), 1);
        EXPECT_EQ(dlg.Combo.GetLBText(1), "Barra");
        // Deleting the selected item itself leaves no selection.
        dlg.Combo.DeleteString(1);
        EXPECT_EQ(dlg.Combo.GetCurSel(), CB_ERR);
        dlg.Combo.ResetContent();
        EXPECT_EQ(dlg.Combo.GetCount(), 0);
        d.Cancela();
    });
    EXPECT_EQ(elegido, &objetos[2]);
    EXPECT_TRUE(guion.Inesperados.empty());
}

// Marked cells take the colour and the bold font only while each switch is
// on, asked at every redraw; other cells keep the list's normal look; the
// marks survive the deletion of the rows.
TEST(ListCtrlColor, ColourAndBoldPerCell)
{
    RecursosPrueba recursos;
    GuionDialogos guion;
    Ejecuta(guion, [](DialogoListas& d) {
        CMFCListCtrlColor& l = d.Lista;
        EXPECT_FALSE(l.ColorActivo);
        EXPECT_FALSE(l.NegritaActiva);
        EXPECT_EQ(l.Color, RGB(255, 0, 0));
        l.InsertColumn(0, "Barra", LVCFMT_LEFT, 60);
        l.InsertColumn(1, "Tensión", LVCFMT_RIGHT, 80);
        for (int fila = 0; fila < 3; ++fila) {
            l.InsertItem(fila, std::to_string(fila + 1));
            l.SetItemText(fila, 1, "1.0");
        }
        // Filas and Columnas pair by position, so the marked cells are (row 1, column 1) and (row
        // 2, column 0).
        l.Filas = {1, 2};
        l.Columnas = {1, 0};
    }, [](DialogoGuion& d) {
        CMFCListCtrlColor& l = d.Como<DialogoListas>().Lista;
        auto* arbol = static_cast<QTreeWidget*>(l.Widget());
        auto color = [&](int fila, int columna) {
            // The cell's colour is read from its ForegroundRole data, with no explicit redraw
            // between switch changes, so the test expects the switches to take effect on each
            // read.
            const QColor c = arbol->topLevelItem(fila)->data(columna, Qt::ForegroundRole).value<QBrush>().color();
            return RGB(c.red(), c.green(), c.blue());
        };
        auto negrita = [&](int fila, int columna) {
            return arbol->topLevelItem(fila)->data(columna, Qt::FontRole).value<QFont>().bold();
        };
        const COLORREF normal = l.GetTextColor();
        // The list's normal text colour must differ from the mark colour, or the checks could not
        // tell marked cells from plain ones.
        ASSERT_NE(normal, RGB(255, 0, 0));
        EXPECT_EQ(l.GetColumnCount(), 2);
        EXPECT_EQ(l.GetItemText(1, 1), "1.0");
        EXPECT_EQ(color(1, 1), normal);
        EXPECT_FALSE(negrita(1, 1));

        l.ColorActivo = true;
        EXPECT_EQ(color(1, 1), RGB(255, 0, 0));
        EXPECT_EQ(color(2, 0), RGB(255, 0, 0));
        EXPECT_EQ(color(1, 0), normal);   // same row, other column
        EXPECT_EQ(color(0, 1), normal);   // same column, other row
        EXPECT_FALSE(negrita(1, 1));

        l.NegritaActiva = true;
        // The colour is changed after the switch, and the next read shows green, so the colour is
        // looked up on each read rather than stored in the cell.
        l.Color = RGB(0, 128, 0);
        EXPECT_TRUE(negrita(1, 1));
        EXPECT_TRUE(negrita(2, 0));
        // Row 2 is marked only in column 0, so its column 1 stays plain.
        EXPECT_FALSE(negrita(2, 1));
        EXPECT_EQ(color(2, 0), RGB(0, 128, 0));

        l.DeleteAllItems();
        EXPECT_EQ(l.GetItemCount(), 0);
        // DeleteAllItems removes the rows but leaves the marks in Filas.
        EXPECT_EQ(l.Filas.size(), 2u);
        d.Cancela();
    });
    EXPECT_TRUE(guion.Inesperados.empty());
}

// Rows carry item data, one row is selected at a time, and a click notifies
// with its row.
TEST(ListCtrl, RowsDataAndSelection)
{
    RecursosPrueba recursos;
    GuionDialogos guion;
    Ejecuta(guion, [](DialogoListas& d) {
        d.Lista.InsertColumn(0, "Hipótesis");
        d.Lista.InsertItem(0, "B");
        // Inserting at row 0 pushes "B" down to row 1, so the data 200 below belongs to "B".
        d.Lista.InsertItem(0, "A");   // before B
        d.Lista.SetItemData(0, 100);
        d.Lista.SetItemData(1, 200);
        d.Lista.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    }, [](DialogoGuion& d) {
        auto& dlg = d.Como<DialogoListas>();
        EXPECT_EQ(dlg.Lista.GetItemText(0, 0), "A");
        EXPECT_EQ(dlg.Lista.GetItemData(1), 200u);
        EXPECT_EQ(dlg.Lista.GetNextItem(-1, LVNI_SELECTED), 1);
        EXPECT_EQ(dlg.FilaPulsada, -2);   // programmatic selection is silent
        // PulsaFila simulates a user click on row 0, which both notifies and moves the selection
        // mark.
        d.PulsaFila(IDC_LISTA, 0);
        EXPECT_EQ(dlg.FilaPulsada, 0);
        EXPECT_EQ(dlg.Lista.GetSelectionMark(), 0);
        // Once row 0 is deleted, "B" moves up to row 0 and its data 200 goes with it.
        dlg.Lista.DeleteItem(0);
        EXPECT_EQ(dlg.Lista.GetItemData(0), 200u);
        d.Cancela();
    });
    EXPECT_TRUE(guion.Inesperados.empty());
}

// Items are walked by parent, child and sibling; selecting notifies, emptying
// the tree does not.
TEST(TreeCtrl, WalksItemsAndNotifiesSelection)
{
    RecursosPrueba recursos;
    GuionDialogos guion;
    Ejecuta(guion, [](DialogoListas& d) {
        CTreeCtrl& a = d.Arbol;
        HTREEITEM g1 = a.InsertItem("Grupo 0");
        HTREEITEM g2 = a.InsertItem("Grupo 1", TVI_ROOT, TVI_LAST);
        a.SetItemData(g2, 2);
        HTREEITEM h = a.InsertItem("Peso propio", g1);
        a.InsertItem("Viento", g1);
        // The third argument places "Nieve" after "Peso propio", so the children read Peso propio,
        // Nieve, Viento.
        a.InsertItem("Nieve", g1, h);   // after Peso propio
        a.Expand(g1, TVE_EXPAND);
    }, [](DialogoGuion& d) {
        auto& dlg = d.Como<DialogoListas>();
        CTreeCtrl& a = dlg.Arbol;
        HTREEITEM g1 = a.GetRootItem();
        HTREEITEM g2 = a.GetNextSiblingItem(g1);
        EXPECT_EQ(a.GetItemText(g2), "Grupo 1");
        EXPECT_EQ(a.GetItemData(g2), 2u);
        EXPECT_EQ(a.GetNextSiblingItem(g2), nullptr);
        std::vector<std::string> hijos;
        for (HTREEITEM h = a.GetChildItem(g1); h; h = a.GetNextItem(h, TVGN_NEXT))
            hijos.push_back(a.GetItemText(h));
        EXPECT_EQ(hijos, (std::vector<std::string>{"Peso propio", "Nieve", "Viento"}));
        EXPECT_EQ(a.GetParentItem(a.GetChildItem(g1)), g1);
        EXPECT_EQ(a.GetParentItem(g1), nullptr);
        // The count covers the whole tree: two groups and three children make 5.
        EXPECT_EQ(a.GetCount(), 5u);

        EXPECT_EQ(dlg.CambiosArbol, 0);
        // EligeTexto simulates a user selection by text, which fires TVN_SELCHANGED.
        d.EligeTexto(IDC_ARBOL, "Nieve");
        EXPECT_EQ(dlg.CambiosArbol, 1);
        EXPECT_EQ(a.GetItemText(a.GetSelectedItem()), "Nieve");
        // Unlike the list's programmatic selection, SelectItem on the tree also notifies.
        a.SelectItem(g2);
        EXPECT_EQ(dlg.CambiosArbol, 2);
        // Emptying the tree clears the selection without a further notification.
        a.DeleteAllItems();
        EXPECT_EQ(dlg.CambiosArbol, 2);
        EXPECT_EQ(a.GetSelectedItem(), nullptr);
        EXPECT_EQ(a.GetRootItem(), nullptr);
        d.Cancela();
    });
    EXPECT_TRUE(guion.Inesperados.empty());
}

namespace {

// A panel that counts colour clicks and records the menu result and both trackbar positions from
// its notifications.
class Panel : public CDialog {
public:
    Panel() : CDialog(IDD_PANEL)
    {
        Conecta(BN_CLICKED, IDC_COLOR, [this] { ++ColoresElegidos; });
        // The handler reads m_nMenuResult, so the menu button must store the chosen command before
        // it sends BN_CLICKED.
        Conecta(BN_CLICKED, IDC_MENU, [this] { Comando = Menu.m_nMenuResult; });
        Conecta(WM_HSCROLL, IDC_ACIMUT, [this] { Acimut = UltimaNotificacion().Posicion; });
        Conecta(WM_VSCROLL, IDC_ALTURA, [this] { Altura = UltimaNotificacion().Posicion; });
    }
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_MENU, Menu); }

    CMFCMenuButton Menu;
    int ColoresElegidos = 0, Comando = 0, Acimut = 0, Altura = 0;
};

} // namespace

// A modeless panel: the colour button keeps the colour chosen (red in the
// low byte), the menu button the command chosen; trackbars clamp what the
// program sets without notifying and notify the user's moves.
TEST(ControlesPanel, ColourMenuAndTrackbars)
{
    RecursosPrueba recursos;
    GuionDialogos guion;
    QWidget marco;
    Panel panel;
    // The panel is created as a child of marco rather than run modally, so ControlesGuion drives
    // its controls directly.
    panel.CreaHija(&marco);
    ControlesGuion p(panel);

    // COLORREF keeps red in the low byte: RGB(10, 20, 30) is 0x0A red, 0x14 green and 0x1E blue,
    // which gives 0x1E140A.
    EXPECT_EQ(RGB(10, 20, 30), 0x1E140Au);
    EXPECT_EQ(GetBValue(RGB(10, 20, 30)), 30);
    auto* color = static_cast<CMFCColorButton*>(panel.GetDlgItem(IDC_COLOR));
    color->SetColor(RGB(255, 0, 0));
    EXPECT_EQ(color->GetColor(), 0x0000FFu);
    // The script answers the next colour dialog with blue, so the click below returns at once with
    // 0xFF0000.
    guion.RespondeColor(RGB(0, 0, 255));
    p.Pulsa(IDC_COLOR);
    EXPECT_EQ(color->GetColor(), 0xFF0000u);
    EXPECT_EQ(panel.ColoresElegidos, 1);

    // The script supplies command 32990 as the answer of the next drop-down menu.
    guion.RespondeMenu(32990);
    p.Pulsa(IDC_MENU);
    EXPECT_EQ(panel.Comando, 32990);

    auto* altura = static_cast<CSliderCtrl*>(panel.GetDlgItem(IDC_ALTURA));
    altura->SetRange(-90, 90);
    // A position of 120 is clamped to the top of the range, 90, and no WM_VSCROLL is sent, so
    // Altura stays 0.
    altura->SetPos(120);
    EXPECT_EQ(altura->GetPos(), 90);
    EXPECT_EQ(panel.Altura, 0);
    // Mueve simulates a user move, which does notify.
    p.Mueve(IDC_ALTURA, -30);
    EXPECT_EQ(panel.Altura, -30);
    p.Mueve(IDC_ACIMUT, 45);
    EXPECT_EQ(panel.Acimut, 45);
    EXPECT_TRUE(guion.Inesperados.empty());
}

// Without a script a click drops the palette under the button: a cell gives
// its colour, the automatic entry its own, Escape keeps the colour, and
// "Otros colores" goes on to the full colour dialog. Only a choice notifies.
TEST(ControlesPanel, ColourPaletteWithAutomaticAndOtherEntries)
{
    // No GuionDialogos is created here, so each click opens the button's real palette dialog and
    // waits in its modal loop.
    RecursosPrueba recursos;
    QWidget marco;
    Panel panel;
    panel.CreaHija(&marco);
    auto* color = static_cast<CMFCColorButton*>(panel.GetDlgItem(IDC_COLOR));
    color->EnableAutomaticButton("Estructura", RGB(0, 0, 255));
    color->EnableOtherButton("Otros colores");
    color->SetColumnsNumber(10);
    color->SetColor(RGB(0, 0, 255));
    QWidget* boton = color->Widget();
    // The action is queued with a zero timer, so it runs inside the palette's modal loop, after
    // the click has opened the palette as a QDialog child of the button.
    auto enPaleta = [boton](std::function<void(QDialog&)> accion) {
        QTimer::singleShot(0, [boton, accion] {
            auto* paleta = boton->findChild<QDialog*>();
            ASSERT_NE(paleta, nullptr);
            accion(*paleta);
        });
    };
    auto pulsa = [](QDialog& paleta, const char* nombre) {
        auto* b = paleta.findChild<QAbstractButton*>(QString::fromLatin1(nombre));
        ASSERT_NE(b, nullptr) << nombre;
        b->click();
    };

    std::vector<std::string> textos;
    int celdas = 0, columnas = 0;
    enPaleta([&](QDialog& paleta) {
        textos = {ALatin1(paleta.findChild<QAbstractButton*>(QStringLiteral("automatico"))->text()),
                  ALatin1(paleta.findChild<QAbstractButton*>(QStringLiteral("otros"))->text())};
        // Cells are the buttons whose names start with "color"; 50 cells in 10 columns make 5
        // rows.
        celdas = static_cast<int>(paleta.findChildren<QAbstractButton*>(QRegularExpression(QStringLiteral("^color"))).size());
        columnas = paleta.findChild<QGridLayout*>()->columnCount();
        pulsa(paleta, "color20");   // third row, first column: red
    });
    static_cast<QAbstractButton*>(boton)->click();
    EXPECT_EQ(textos, (std::vector<std::string>{"Estructura", "Otros colores"}));
    EXPECT_EQ(celdas, 50);
    EXPECT_EQ(columnas, 10);
    EXPECT_EQ(color->GetColor(), RGB(255, 0, 0));
    EXPECT_EQ(panel.ColoresElegidos, 1);

    // The automatic entry gives the colour passed to EnableAutomaticButton, blue, and counts as a
    // choice.
    enPaleta([&](QDialog& paleta) { pulsa(paleta, "automatico"); });
    static_cast<QAbstractButton*>(boton)->click();
    EXPECT_EQ(color->GetColor(), RGB(0, 0, 255));
    EXPECT_EQ(panel.ColoresElegidos, 2);

    // Rejecting the palette, as Escape does, keeps blue and sends no notification, so the count
    // stays at 2.
    enPaleta([](QDialog& paleta) { paleta.reject(); });
    static_cast<QAbstractButton*>(boton)->click();
    EXPECT_EQ(color->GetColor(), RGB(0, 0, 255));
    EXPECT_EQ(panel.ColoresElegidos, 2);

    enPaleta([&](QDialog& paleta) {
        // This timer is queued before pulsa opens the colour dialog, so it fires inside that
        // dialog's own modal loop and finds the dialog as a child of the button.
        QTimer::singleShot(0, [boton] {
            auto* dialogo = boton->findChild<QColorDialog*>();
            ASSERT_NE(dialogo, nullptr);
            dialogo->setCurrentColor(QColor(10, 20, 30));
            dialogo->accept();
        });
        pulsa(paleta, "otros");
    });
    static_cast<QAbstractButton*>(boton)->click();
    EXPECT_EQ(color->GetColor(), RGB(10, 20, 30));
    EXPECT_EQ(panel.ColoresElegidos, 3);
}
