// Customising the toolbars: the customise dialog's commands dragged onto a
// bar, buttons moved with Alt+drag and removed by a drop outside, user
// toolbars made, renamed and deleted (ten at most), the toolbars page, and
// user toolbars, changed buttons and options kept across a restart.
#include "platform/core/Mensajes.h"
#include "platform/qt/DocTemplate.h"
#include "platform/qt/Document.h"
#include "platform/qt/FrameWndEx.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/ToolBar.h"
#include "platform/qt/ToolBarsCustomizeDialog.h"
#include "platform/qt/View.h"
#include "platform/qt/WinAppEx.h"
#include "resources/IdsMarco.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QListWidget>
#include <QMainWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

constexpr int ID_UNO = 100, ID_DOS = 101, ID_TRES = 102, ID_COMBO = 107, ID_BARRA = 300, ID_OTRA = 301,
              IDR_PRUEBA = 1;

const Recursos& RecursosPrueba()
{
    static const Recursos r = [] {
        Recursos r;
        r.Programa = "Prueba";
        r.Menus[1] = {1, "", {
            {0, "&Archivo", {{ID_FILE_NEW, "&Nuevo\tCtrl+N", {}}, {ID_FILE_SAVE, "&Guardar", {}},
                             {0, "", {}}, {ID_FILE_MRU_FILE1, "Archivo reciente", {}}}},
            {0, "&Prueba", {{ID_UNO, "&Uno", {}}, {0, "&Más", {{ID_DOS, "&Dos", {}}, {ID_TRES, "&Tres", {}}}}}},
        }};
        r.Barras = {{ID_BARRA, "Pruebas", {{ID_UNO, "", false, 0}, {0, "", false, 0},
                                           {ID_COMBO, "", true, 120}, {ID_TRES, "", false, 0}}},
                    {ID_OTRA, "Otras", {{ID_DOS, "", false, 0}}}};
        r.Cadenas[ID_COMBO] = "Elige una\nLista";
        r.Cadenas[IDR_PRUEBA] = "Prueba\n\nPrueba\nPruebas (*.prb)\n.prb";
        return r;
    }();
    return r;
}

std::vector<std::string> Registro;

class DocPrueba : public CDocument {
public:
    DocPrueba()
    {
        OnCommand(ID_UNO, [] { Registro.push_back("uno"); });
        OnCommand(ID_DOS, [] { Registro.push_back("dos"); });
        OnCommand(ID_TRES, [] { Registro.push_back("tres"); });
        OnNotify(ID_COMBO, CBN_SELENDOK, [] {});
    }
};

class VistaPrueba : public CView {
public:
    void OnDraw(CDC*) override {}
};

class MarcoPrueba : public CFrameWndEx {
public:
    MarcoPrueba() : CFrameWndEx(RecursosPrueba()) {}
    int OnCreate() override
    {
        Ventana()->resize(1000, 600);
        if (!CreaMenuPrincipal(1) || !Barra.Create(this, ID_BARRA) || !Barra.LoadToolBar(ID_BARRA) ||
            !Otra.Create(this, ID_OTRA) || !Otra.LoadToolBar(ID_OTRA))
            return -1;
        EnableUserDefinedToolbars();
        return 0;
    }
    CMFCToolBar Barra;
    CMFCToolBar Otra;
};

class Personalizar : public testing::Test {
protected:
    void SetUp() override
    {
        Registro.clear();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Ajustes.path());
        App.SetRegistryKey("Personalizar730");
        App.AddDocTemplate(std::make_unique<CSingleDocTemplate>(
            RecursosPrueba().Cadena(IDR_PRUEBA), [] { return std::make_unique<DocPrueba>(); },
            [] { return std::make_unique<MarcoPrueba>(); }, [] { return std::make_unique<VistaPrueba>(); }));
        ASSERT_TRUE(App.ProcessShellCommand(CCommandLineInfo{}));
        Frame = static_cast<MarcoPrueba*>(App.m_pMainWnd);
        ASSERT_NE(Frame, nullptr);
        Frame->Ventana()->show();
        QApplication::processEvents();
    }
    void TearDown() override { EXPECT_TRUE(Mensajes.Inesperados.empty()); }

    // The dialog as a program opens it: user toolbars, the combo box in the list.
    CMFCToolBarsCustomizeDialog* AbreDialogo()
    {
        auto* d = new CMFCToolBarsCustomizeDialog(Frame, AFX_CUSTOMIZE_TEXT_LABELS | AFX_CUSTOMIZE_MENU_ANIMATIONS);
        d->EnableUserDefinedToolbars();
        d->ReplaceButton(ID_COMBO, [] { return std::make_unique<CMFCToolBarComboBoxButton>(ID_COMBO, 90); });
        EXPECT_TRUE(d->Create());
        return d;
    }

    QTemporaryDir Ajustes;
    MessageRecorder Mensajes;
    CWinAppEx App;
    MarcoPrueba* Frame = nullptr;
};

std::vector<int> Ids(const CMFCToolBar& barra)
{
    std::vector<int> ids;
    for (int i = 0; i < barra.GetCount(); ++i)
        ids.push_back(barra.GetButton(i)->m_nID);
    return ids;
}

QStringList Textos(const QListWidget* lista)
{
    QStringList textos;
    for (int i = 0; i < lista->count(); ++i)
        textos << lista->item(i)->text();
    return textos;
}

int Fila(const QListWidget* lista, const QString& texto)
{
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->text() == texto)
            return i;
    ADD_FAILURE() << texto.toStdString();
    return -1;
}

// Points of a bar: over the left edge of button i (a drop there goes before
// it), and past its last button.
QPoint Antes(const CMFCToolBar& barra, int i)
{
    const QRect g = barra.GetButton(i)->Widget()->geometry();
    return QPoint(g.left() + 1, g.center().y());
}

QPoint AlFinal(const CMFCToolBar& barra)
{
    return QPoint(barra.Barra()->width() - 2, barra.Barra()->height() / 2);
}

// What a drag delivers to a bar: enter, then the drop. The action the drag
// ends with (IgnoreAction when the bar refused it).
Qt::DropAction Suelta(CMFCToolBar& barra, QMimeData* datos, QPoint punto)
{
    std::unique_ptr<QMimeData> propios(datos);
    QDragEnterEvent entra(punto, Qt::CopyAction | Qt::MoveAction, datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(barra.Barra(), &entra);
    if (!entra.isAccepted())
        return Qt::IgnoreAction;
    QDropEvent suelta(QPointF(punto), Qt::CopyAction | Qt::MoveAction, datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(barra.Barra(), &suelta);
    return suelta.isAccepted() ? suelta.dropAction() : Qt::IgnoreAction;
}

void Clic(QWidget* w, Qt::KeyboardModifiers teclas)
{
    QApplication::processEvents();   // a button just placed gets its size
    const QPointF centro = QRectF(w->rect()).center();
    const QPointF global = w->mapToGlobal(centro);
    QMouseEvent pulsa(QEvent::MouseButtonPress, centro, global, Qt::LeftButton, Qt::LeftButton, teclas);
    QApplication::sendEvent(w, &pulsa);
    QMouseEvent suelta(QEvent::MouseButtonRelease, centro, global, Qt::LeftButton, Qt::NoButton, teclas);
    QApplication::sendEvent(w, &suelta);
}

}

// The frame's command 126 opens one dialog at a time; its commands page has
// a category per menu (submenus flattened, separators and the recent-file
// list left out) and then every command of the menus and bars by name.
TEST_F(Personalizar, CommandsPageGroupsTheMenusCommandsByMenu)
{
    ASSERT_TRUE(Frame->EjecutaComando(ID_VIEW_CUSTOMIZE));
    CMFCToolBarsCustomizeDialog* d = Frame->GetCustomizeDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->BotonNueva()->isVisibleTo(d));   // the base frame offers no user toolbars
    Frame->EjecutaComando(ID_VIEW_CUSTOMIZE);
    QApplication::processEvents();
    EXPECT_EQ(Frame->GetCustomizeDialog(), d);

    EXPECT_EQ(Textos(d->ListaCategorias()),
              (QStringList{QStringLiteral("Archivo"), QStringLiteral("Prueba"), QStringLiteral("Todos los comandos")}));
    struct Caso {
        int Categoria;
        QStringList Comandos;
    } casos[] = {
        {0, {QStringLiteral("Nuevo"), QStringLiteral("Guardar")}},
        {1, {QStringLiteral("Uno"), QStringLiteral("Dos"), QStringLiteral("Tres")}},
        {2, {QStringLiteral("Dos"), QStringLiteral("Guardar"), QStringLiteral("Lista"), QStringLiteral("Nuevo"),
             QStringLiteral("Tres"), QStringLiteral("Uno")}},
    };
    for (const Caso& c : casos) {
        d->ListaCategorias()->setCurrentRow(c.Categoria);
        EXPECT_EQ(Textos(d->ListaComandos()), c.Comandos) << c.Categoria;
    }
    d->ListaCategorias()->setCurrentRow(1);
    EXPECT_EQ(d->ListaComandos()->item(2)->data(Qt::UserRole).toInt(), ID_TRES);

    d->close();
    EXPECT_EQ(Frame->GetCustomizeDialog(), nullptr);
}

// A command dropped from the dialog goes where it falls and works as a
// button; a bar already showing the command refuses a second one; the
// combo box entry makes a combo box, found after the earlier bars' copies.
TEST_F(Personalizar, CommandsDraggedFromTheDialogLandWhereDropped)
{
    CMFCToolBarsCustomizeDialog* d = AbreDialogo();
    d->ListaCategorias()->setCurrentRow(1);
    const int dos = Fila(d->ListaComandos(), QStringLiteral("Dos"));

    EXPECT_EQ(Suelta(Frame->Barra, d->DatosArrastre(dos), Antes(Frame->Barra, 0)), Qt::CopyAction);
    EXPECT_EQ(Ids(Frame->Barra), (std::vector<int>{ID_DOS, ID_UNO, 0, ID_COMBO, ID_TRES}));
    EXPECT_EQ(d->ListaComandos()->count(), 3);   // the list keeps its command
    Suelta(Frame->Barra, d->DatosArrastre(dos), AlFinal(Frame->Barra));
    EXPECT_EQ(Ids(Frame->Barra), (std::vector<int>{ID_DOS, ID_UNO, 0, ID_COMBO, ID_TRES}));

    d->close();
    Frame->ActualizaInterfaz();
    Clic(Frame->Barra.GetButton(0)->Widget(), Qt::NoModifier);
    EXPECT_EQ(Registro, std::vector<std::string>{"dos"});

    d = AbreDialogo();
    d->ListaCategorias()->setCurrentRow(2);
    const int lista = Fila(d->ListaComandos(), QStringLiteral("Lista"));
    Suelta(Frame->Otra, d->DatosArrastre(lista), AlFinal(Frame->Otra));
    Suelta(Frame->Otra, d->DatosArrastre(lista), AlFinal(Frame->Otra));   // combo boxes may repeat
    EXPECT_EQ(Ids(Frame->Otra), (std::vector<int>{ID_DOS, ID_COMBO, ID_COMBO}));
    auto* combo = dynamic_cast<CMFCToolBarComboBoxButton*>(Frame->Otra.GetButton(1));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetWidth(), 90);
    const std::vector<CMFCToolBarButton*> combos = Frame->GetCommandButtons(ID_COMBO);
    ASSERT_EQ(combos.size(), 3u);
    EXPECT_EQ(combos[0], Frame->Barra.GetButton(3));
    EXPECT_EQ(combos[1], combo);
}

// Alt+drag (or any drag while the dialog is open) moves a button within or
// between bars; dropped outside every bar it goes; dropped on a bar that
// cannot take it, it stays. The press that starts such a drag runs nothing.
TEST_F(Personalizar, AltDragMovesButtonsAndADropOutsideRemovesThem)
{
    Frame->ActualizaInterfaz();
    QWidget* uno = Frame->Barra.GetButton(0)->Widget();
    Clic(uno, Qt::AltModifier);
    EXPECT_TRUE(Registro.empty());
    Clic(uno, Qt::NoModifier);
    EXPECT_EQ(Registro, std::vector<std::string>{"uno"});

    EXPECT_EQ(Suelta(Frame->Barra, Frame->Barra.DatosArrastre(0), AlFinal(Frame->Barra)), Qt::MoveAction);
    Frame->Barra.TerminaArrastre(0, Qt::MoveAction);
    EXPECT_EQ(Ids(Frame->Barra), (std::vector<int>{0, ID_COMBO, ID_TRES, ID_UNO}));

    // The combo box moves with its items and its choice.
    auto* combo = dynamic_cast<CMFCToolBarComboBoxButton*>(Frame->Barra.GetButton(1));
    combo->AddItem("Hipótesis 1", 11);
    combo->AddItem("Viento", 22);
    combo->SelectItem(1);
    Suelta(Frame->Otra, Frame->Barra.DatosArrastre(1), Antes(Frame->Otra, 0));
    EXPECT_EQ(Ids(Frame->Barra), (std::vector<int>{0, ID_TRES, ID_UNO}));
    EXPECT_EQ(Ids(Frame->Otra), (std::vector<int>{ID_COMBO, ID_DOS}));
    auto* movido = dynamic_cast<CMFCToolBarComboBoxButton*>(Frame->Otra.GetButton(0));
    ASSERT_NE(movido, nullptr);
    EXPECT_EQ(movido->GetCount(), 2);
    EXPECT_EQ(movido->GetText(), "Viento");
    EXPECT_EQ(movido->GetItemData(), 22u);
    EXPECT_EQ(movido->GetWidth(), 120);

    // "Otras" shows "Uno" already: the drop is taken and nothing moves.
    Frame->Otra.InsertButton(std::make_unique<CMFCToolBarButton>(ID_UNO));
    Qt::DropAction fin = Suelta(Frame->Otra, Frame->Barra.DatosArrastre(2), AlFinal(Frame->Otra));
    Frame->Barra.TerminaArrastre(2, fin);
    EXPECT_EQ(Ids(Frame->Barra), (std::vector<int>{0, ID_TRES, ID_UNO}));
    EXPECT_EQ(Ids(Frame->Otra), (std::vector<int>{ID_COMBO, ID_DOS, ID_UNO}));

    // A drag cancelled with Escape leaves the button where it was.
    Frame->Barra.TerminaArrastre(1, Qt::IgnoreAction, true);
    EXPECT_EQ(Ids(Frame->Barra), (std::vector<int>{0, ID_TRES, ID_UNO}));
    Frame->Barra.TerminaArrastre(1, Qt::IgnoreAction);
    EXPECT_EQ(Ids(Frame->Barra), (std::vector<int>{0, ID_UNO}));
}

// Combo boxes of one command on several bars are one list: items and choice
// made through any reach all, a copy dropped from the dialog shows the list,
// and a choice made with the mouse in a copy is every copy's choice before
// the command runs.
TEST_F(Personalizar, CopiesOfAComboBoxShareTheirListAndChoice)
{
    auto* primero = dynamic_cast<CMFCToolBarComboBoxButton*>(Frame->Barra.GetButton(2));
    ASSERT_NE(primero, nullptr);
    primero->AddItem("Hipótesis 1", 11);
    primero->AddItem("Viento", 22);
    primero->SelectItem(1);
    CMFCToolBarsCustomizeDialog* d = AbreDialogo();
    d->ListaCategorias()->setCurrentRow(d->ListaCategorias()->count() - 1);
    const int fila = Fila(d->ListaComandos(), QStringLiteral("Lista"));
    EXPECT_EQ(Suelta(Frame->Otra, d->DatosArrastre(fila), AlFinal(Frame->Otra)), Qt::CopyAction);
    auto* copia = dynamic_cast<CMFCToolBarComboBoxButton*>(Frame->Otra.GetButton(1));
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->GetWidth(), 90);
    ASSERT_EQ(copia->GetCount(), 2);
    EXPECT_EQ(copia->GetItemData(0), 11u);
    EXPECT_EQ(copia->GetText(), "Viento");

    copia->AddItem("Nieve", 33);
    EXPECT_EQ(primero->GetItem(2), "Nieve");
    primero->SelectItemData(33);
    EXPECT_EQ(copia->GetCurSel(), 2);
    primero->DeleteItem(0);
    EXPECT_EQ(copia->GetItem(0), "Viento");

    std::uintptr_t elegido = 0;
    MarcoPrueba* marco = Frame;
    Frame->GetActiveDocument()->OnNotify(ID_COMBO, CBN_SELENDOK, [marco, &elegido] {
        elegido = dynamic_cast<CMFCToolBarComboBoxButton*>(marco->GetCommandButtons(ID_COMBO)[0])->GetItemData();
    });
    copia->Combo()->setCurrentIndex(0);
    emit copia->Combo()->activated(0);
    EXPECT_EQ(primero->GetCurSel(), 0);
    EXPECT_EQ(elegido, 22);

    copia->RemoveAllItems();
    EXPECT_EQ(primero->GetCount(), 0);
}

// New user toolbars take the ids 59432 to 59441 in turn and are named in
// the framework's name dialog (OK needs a name); only they can be renamed
// and deleted (after a question).
TEST_F(Personalizar, UserToolbarsAreMadeRenamedAndDeletedUpToTen)
{
    GuionDialogos guion;
    CMFCToolBarsCustomizeDialog* d = AbreDialogo();
    guion.Registra(IDD_NOMBRE_BARRA, [](DialogoGuion& n) {
        EXPECT_EQ(n.Lee(IDC_NOMBRE_BARRA), "Personalizada 1");
        n.Escribe(IDC_NOMBRE_BARRA, "");
        EXPECT_FALSE(n.Habilitado(IDOK));
        n.Escribe(IDC_NOMBRE_BARRA, "Mías");
        n.Acepta();
    });
    d->BotonNueva()->click();
    std::vector<CMFCToolBar*> usuario = Frame->GetUserToolBars();
    ASSERT_EQ(usuario.size(), 1u);
    CMFCToolBar* mias = usuario[0];
    EXPECT_EQ(mias->GetWindowId(), AFX_IDW_USER_TOOLBAR_FIRST);
    EXPECT_EQ(mias->GetWindowText(), "Mías");
    EXPECT_FALSE(mias->Barra()->isHidden());
    EXPECT_EQ(d->BarraSeleccionada(), mias);
    EXPECT_EQ(d->ListaBarras()->count(), 3);
    EXPECT_TRUE(d->BotonRenombrar()->isEnabled());
    // A user toolbar resets to empty, as it was made.
    mias->InsertButton(std::make_unique<CMFCToolBarButton>(ID_UNO));
    ASSERT_TRUE(d->BotonRestablecer()->isEnabled());
    d->BotonRestablecer()->click();
    EXPECT_EQ(mias->GetCount(), 0);
    EXPECT_EQ(Frame->BuscaBarraVentana(AFX_IDW_USER_TOOLBAR_FIRST), mias);

    guion.Registra(IDD_NOMBRE_BARRA, [](DialogoGuion& n) {
        EXPECT_EQ(n.Lee(IDC_NOMBRE_BARRA), "Mías");
        n.Escribe(IDC_NOMBRE_BARRA, "Nuestras");
        n.Acepta();
    });
    d->BotonRenombrar()->click();
    EXPECT_EQ(mias->GetWindowText(), "Nuestras");
    EXPECT_EQ(d->ListaBarras()->item(2)->text(), QStringLiteral("Nuestras"));
    guion.Registra(IDD_NOMBRE_BARRA, [](DialogoGuion& n) { n.Cancela(); });
    d->BotonNueva()->click();
    EXPECT_EQ(Frame->GetUserToolBars().size(), 1u);

    d->ListaBarras()->setCurrentRow(0);
    EXPECT_FALSE(d->BotonRenombrar()->isEnabled());
    EXPECT_FALSE(d->BotonEliminar()->isEnabled());
    EXPECT_TRUE(d->BotonRestablecer()->isEnabled());

    for (int i = 1; i < 10; ++i)
        ASSERT_NE(Frame->OnCrearBarraHerramientas("Otra"), nullptr) << i;
    EXPECT_EQ(Frame->GetUserToolBars().back()->GetWindowId(), AFX_IDW_USER_TOOLBAR_LAST);
    EXPECT_EQ(Frame->OnCrearBarraHerramientas("Once"), nullptr);
    d->ListaBarras()->setCurrentRow(1);
    EXPECT_FALSE(d->BotonNueva()->isEnabled());

    d->ListaBarras()->setCurrentRow(2);
    Mensajes.Responde(IDNO);
    d->BotonEliminar()->click();
    EXPECT_EQ(Frame->GetUserToolBars().size(), 10u);
    Mensajes.Responde(IDYES);
    d->BotonEliminar()->click();
    EXPECT_EQ(Mensajes.Textos(), (std::vector<std::string>{"¿Desea eliminar la barra de herramientas 'Nuestras'?",
                                                            "¿Desea eliminar la barra de herramientas 'Nuestras'?"}));
    EXPECT_EQ(Frame->GetUserToolBars().size(), 9u);
    EXPECT_EQ(Frame->BuscaBarraVentana(AFX_IDW_USER_TOOLBAR_FIRST), nullptr);
    EXPECT_TRUE(d->BotonNueva()->isEnabled());
    EXPECT_EQ(Frame->OnCrearBarraHerramientas("Otra vez")->GetWindowId(), AFX_IDW_USER_TOOLBAR_FIRST);
    EXPECT_TRUE(guion.Inesperados.empty());
    EXPECT_TRUE(guion.Pendientes().empty());
}

// The toolbars page shows and hides bars, turns text labels on for the
// chosen bar and resets a bar to its resource; the options page sets how
// menus open.
TEST_F(Personalizar, ToolbarsPageShowsHidesResetsAndLabels)
{
    CMFCToolBarsCustomizeDialog* d = AbreDialogo();
    ASSERT_EQ(Textos(d->ListaBarras()), (QStringList{QStringLiteral("Pruebas"), QStringLiteral("Otras")}));
    d->ListaBarras()->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(Frame->Otra.Barra()->isHidden());
    d->ListaBarras()->item(1)->setCheckState(Qt::Checked);
    EXPECT_FALSE(Frame->Otra.Barra()->isHidden());

    d->ListaBarras()->setCurrentRow(0);
    d->CasillaEtiquetas()->setChecked(true);
    EXPECT_EQ(Frame->Barra.Barra()->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(Frame->Otra.Barra()->toolButtonStyle(), Qt::ToolButtonIconOnly);
    d->ListaBarras()->setCurrentRow(1);
    EXPECT_FALSE(d->CasillaEtiquetas()->isChecked());

    Frame->Barra.RemoveButton(0);
    Frame->Barra.InsertButton(std::make_unique<CMFCToolBarButton>(ID_DOS), 1);
    EXPECT_TRUE(Frame->Barra.IsChanged());
    d->ListaBarras()->setCurrentRow(0);
    d->BotonRestablecer()->click();
    EXPECT_EQ(Ids(Frame->Barra), (std::vector<int>{ID_UNO, 0, ID_COMBO, ID_TRES}));
    EXPECT_FALSE(Frame->Barra.IsChanged());

    ASSERT_NE(d->ComboAnimaciones(), nullptr);
    d->ComboAnimaciones()->setCurrentIndex(CFrameWndEx::AnimacionFundido);
    emit d->ComboAnimaciones()->activated(CFrameWndEx::AnimacionFundido);
    EXPECT_EQ(Frame->GetMenuAnimation(), CFrameWndEx::AnimacionFundido);
}

// Saved with the layout: user toolbars with their names and buttons (combo
// boxes with their widths), the buttons of a changed bar, text labels and
// the menu animation; a deleted user toolbar is forgotten.
TEST_F(Personalizar, UserToolbarsChangedButtonsAndOptionsSurviveARestart)
{
    CMFCToolBar* mias = Frame->OnCrearBarraHerramientas("Mías");
    ASSERT_NE(mias, nullptr);
    mias->InsertButton(std::make_unique<CMFCToolBarButton>(ID_UNO));
    mias->InsertButton(std::make_unique<CMFCToolBarButton>(0));
    mias->InsertButton(std::make_unique<CMFCToolBarComboBoxButton>(ID_COMBO, 90));
    mias->EnableTextLabels();
    Frame->Barra.RemoveButton(Frame->Barra.CommandToIndex(ID_TRES));
    Frame->SetMenuAnimation(CFrameWndEx::AnimacionDeslizar);
    Frame->GuardaEstado();
    Frame->SetMenuAnimation(CFrameWndEx::AnimacionNinguna);

    {
        MarcoPrueba otro;
        ASSERT_TRUE(otro.LoadFrame(nullptr));
        std::vector<CMFCToolBar*> usuario = otro.GetUserToolBars();
        ASSERT_EQ(usuario.size(), 1u);
        EXPECT_EQ(usuario[0]->GetWindowId(), AFX_IDW_USER_TOOLBAR_FIRST);
        EXPECT_EQ(usuario[0]->GetWindowText(), "Mías");
        EXPECT_EQ(Ids(*usuario[0]), (std::vector<int>{ID_UNO, 0, ID_COMBO}));
        auto* combo = dynamic_cast<CMFCToolBarComboBoxButton*>(usuario[0]->GetButton(2));
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->GetWidth(), 90);
        EXPECT_TRUE(usuario[0]->AreTextLabelsEnabled());
        EXPECT_EQ(Ids(otro.Barra), (std::vector<int>{ID_UNO, 0, ID_COMBO}));
        EXPECT_NE(dynamic_cast<CMFCToolBarComboBoxButton*>(otro.Barra.GetButton(2)), nullptr);
        EXPECT_EQ(Ids(otro.Otra), (std::vector<int>{ID_DOS}));
        EXPECT_FALSE(otro.Otra.AreTextLabelsEnabled());
        EXPECT_EQ(otro.GetMenuAnimation(), CFrameWndEx::AnimacionDeslizar);
    }

    Frame->DeleteToolBar(mias);
    Frame->GuardaEstado();
    MarcoPrueba otro;
    ASSERT_TRUE(otro.LoadFrame(nullptr));
    EXPECT_TRUE(otro.GetUserToolBars().empty());
}

// What the settings give back is bounded: a combo box's width within its
// limits, a bar's list cut at its most buttons.
TEST_F(Personalizar, ButtonsReadFromTheSettingsAreBounded)
{
    struct Caso {
        QString Ancho;
        int Esperado;
    };
    const Caso casos[] = {{QStringLiteral("2147483647"), CMFCToolBarComboBoxButton::AnchoMaximo},
                          {QStringLiteral("-2147483648"), CMFCToolBarComboBoxButton::AnchoMinimo},
                          {QStringLiteral("90"), 90}};
    for (const Caso& c : casos) {
        {
            auto ajustes = App.Ajustes();
            ajustes->setValue(QStringLiteral("Barras/300/Botones"), QStringLiteral("100 107:") + c.Ancho);
            ajustes->setValue(QStringLiteral("Barras/301/Botones"), QStringLiteral("0 ").repeated(100000));
        }
        MarcoPrueba otro;
        ASSERT_TRUE(otro.LoadFrame(nullptr));
        auto* combo = dynamic_cast<CMFCToolBarComboBoxButton*>(otro.Barra.GetButton(1));
        ASSERT_NE(combo, nullptr) << c.Ancho.toStdString();
        EXPECT_EQ(combo->GetWidth(), c.Esperado);
        EXPECT_EQ(combo->Combo()->maximumWidth(), c.Esperado);
        EXPECT_EQ(otro.Otra.GetCount(), CFrameWndEx::MaxBotonesGuardados);
    }
}
