/*
 * Builds the modeless customise dialog of the main frame and the small dialog that asks for a user
 * toolbar's name. The commands page is filled once, in the constructor, from the frame's menu
 * resource and the resources of its toolbars. Dragging a row of the command list produces "comando
 * <id>" data for a toolbar to accept. The toolbars page maps each list row to the toolbar at that
 * position in the frame's GetToolBars(), so every refill follows that order. Create registers the
 * dialog with the frame, or raises the one already open and discards itself.
 */
#include "platform/qt/ToolBarsCustomizeDialog.h"

#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/DataExchange.h"
#include "platform/qt/FrameWndEx.h"
#include "platform/qt/Latin1.h"
#include "platform/qt/ToolBar.h"
#include "resources/IdsMarco.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A menu text as a command's name: no mnemonic, no key after the tab.
std::string SinAdornos(const std::string& texto)
{
    // The text is cut at the first tab and every '&' is dropped, so "&Abrir...\tCtrl+O" becomes
    // "Abrir..."; with no tab, find gives npos and substr keeps the whole string.
    std::string limpio;
    for (char c : texto.substr(0, texto.find('\t')))
        if (c != '&')
            limpio += c;
    return limpio;
}

// The command list: dragging a row carries the command to a toolbar.
class ListaComandosArrastre : public QListWidget {
public:
    explicit ListaComandosArrastre(const CMFCToolBarsCustomizeDialog* dialogo) : Dialogo(dialogo)
    {
        // Drag-only with a copy action: rows leave the list but nothing can be dropped back into
        // it.
        setDragEnabled(true);
        setDragDropMode(QAbstractItemView::DragOnly);
        setDefaultDropAction(Qt::CopyAction);
        setIconSize(QSize(16, 16));
    }

protected:
    QStringList mimeTypes() const override { return {QLatin1String(FormatoArrastreBoton)}; }
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override
    {
        // Only the first selected row is carried; its command id is read from the row by the
        // dialog, so a drag of the row for command 100 carries "comando 100".
        return items.isEmpty() ? nullptr : Dialogo->DatosArrastre(row(items.first()));
    }
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }

private:
    const CMFCToolBarsCustomizeDialog* Dialogo;
};

}

// --- the name of a user toolbar ---

CDialogNombreBarra::CDialogNombreBarra(std::string nombre, QWidget* padre)
    : CDialog(IDD_NOMBRE_BARRA, CWnd::FromWidget(padre)), Nombre(std::move(nombre))
{
    // Each edit of the name re-enables or disables OK, so an empty name can never be accepted with
    // the button.
    Conecta(EN_CHANGE, IDC_NOMBRE_BARRA, [this] { HabilitaAceptar(); });
}

const PlantillaDialogo* CDialogNombreBarra::Plantilla() const
{
    using T = TipoControl;
    // Built once and shared by every instance of the name dialog.
    static const PlantillaDialogo plantilla{IDD_NOMBRE_BARRA, "Nombre de la barra de herramientas", 186, 54, {
        {-1, T::Texto, "Nombre de la barra de herramientas:", 7, 7, 172, 8},
        {IDC_NOMBRE_BARRA, T::Edicion, "", 7, 17, 172, 14},
        {IDOK, T::BotonDefecto, "Aceptar", 75, 36, 50, 14},
        {IDCANCEL, T::Boton, "Cancelar", 129, 36, 50, 14},
    }};
    return &plantilla;
}

bool CDialogNombreBarra::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Runs after the base set-up, so OK starts disabled when the dialog opens with an empty name.
    HabilitaAceptar();
    return true;
}

void CDialogNombreBarra::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_NOMBRE_BARRA, Nombre);
}

void CDialogNombreBarra::OnOK()
{
    // UpdateData(true) copies the edit into Nombre; an empty name keeps the dialog open even if OK
    // is reached by another path than the disabled button.
    if (!UpdateData(true) || Nombre.empty())
        return;
    EndDialog(IDOK);
}

void CDialogNombreBarra::HabilitaAceptar()
{
    if (CWnd* aceptar = GetDlgItem(IDOK))
        aceptar->EnableWindow(!GetDlgItemText(IDC_NOMBRE_BARRA).empty());
}

// --- the customise dialog ---

CMFCToolBarsCustomizeDialog::CMFCToolBarsCustomizeDialog(CFrameWndEx* marco, unsigned opciones)
    : QDialog(marco->Ventana()), Marco(marco), Opciones(opciones)
{
    setWindowTitle(DesdeLatin1("Personalizar"));
    // Must run before PaginaComandos, which lists the categories this fills.
    LeeComandos();
    auto* disposicion = new QVBoxLayout(this);
    Pestanas = new QTabWidget(this);
    Pestanas->addTab(PaginaComandos(), DesdeLatin1("Comandos"));
    Pestanas->addTab(PaginaBarras(), DesdeLatin1("Barras de herramientas"));
    // Without this option the options page is never built and Animaciones stays null.
    if (Opciones & AFX_CUSTOMIZE_MENU_ANIMATIONS)
        Pestanas->addTab(PaginaOpciones(), DesdeLatin1("Opciones"));
    disposicion->addWidget(Pestanas);
    auto* botones = new QDialogButtonBox(this);
    botones->addButton(DesdeLatin1("Cerrar"), QDialogButtonBox::RejectRole);
    // Close only hides the dialog unless Create set WA_DeleteOnClose, in which case closing
    // deletes it.
    QObject::connect(botones, &QDialogButtonBox::rejected, this, &QDialog::close);
    disposicion->addWidget(botones);
    resize(520, 420);
}

CMFCToolBarsCustomizeDialog::~CMFCToolBarsCustomizeDialog() = default;

void CMFCToolBarsCustomizeDialog::EnableUserDefinedToolbars(bool habilitar)
{
    BarrasUsuario = habilitar;
    for (QPushButton* b : {Nueva, Renombrar, Eliminar})
        b->setVisible(habilitar);
    ActualizaBotones();
}

void CMFCToolBarsCustomizeDialog::ReplaceButton(int id, FabricaBoton fabrica)
{
    // A later factory for the same id replaces the earlier one.
    Fabricas[id] = std::move(fabrica);
}

bool CMFCToolBarsCustomizeDialog::Create()
{
    // Only one dialog per frame: the open one comes to the front and this one is deleted later,
    // without ever having been registered or shown.
    if (CMFCToolBarsCustomizeDialog* abierto = Marco->GetCustomizeDialog()) {
        abierto->raise();
        abierto->activateWindow();
        deleteLater();
        return false;
    }
    // Set only here, so a dialog that loses to an open one is freed by deleteLater and not by
    // closing.
    setAttribute(Qt::WA_DeleteOnClose);
    Marco->PonDialogoPersonalizar(this);
    show();
    return true;
}

std::unique_ptr<CMFCToolBarButton> CMFCToolBarsCustomizeDialog::CreaBoton(int id) const
{
    if (auto it = Fabricas.find(id); it != Fabricas.end())
        return it->second();
    // Commands without a factory drop as plain buttons.
    return std::make_unique<CMFCToolBarButton>(id);
}

QMimeData* CMFCToolBarsCustomizeDialog::DatosArrastre(int fila) const
{
    QListWidgetItem* item = Comandos->item(fila);
    if (!item)
        return nullptr;
    auto* datos = new QMimeData;
    datos->setData(QLatin1String(FormatoArrastreBoton),
                   QStringLiteral("comando %1").arg(item->data(Qt::UserRole).toInt()).toLatin1());
    return datos;
}

void CMFCToolBarsCustomizeDialog::LeeComandos()
{
    // One category per menu of the menu bar, in its order.
    if (const Menu* menu = Marco->GetRecursos().BuscaMenu(Marco->GetMenuId()))
        for (const ElementoMenu& e : menu->Elementos) {
            // Empty menus are left out, so the category list can be shorter than the menu bar.
            Categoria categoria{SinAdornos(e.Texto), {}};
            AgregaDeMenu(e.Hijos, categoria);
            if (!categoria.Comandos.empty())
                ListaCategoriasComandos.push_back(std::move(categoria));
        }
    // Then every command of the menus and of the program's toolbars, by name.
    Categoria todos{"Todos los comandos", {}};
    // At this point Textos holds only menu commands, one entry per id.
    for (const auto& [id, texto] : Textos)
        todos.Comandos.push_back(id);
    for (CMFCToolBar* b : Marco->GetToolBars())
        if (const BarraHerramientas* fuente = b->GetResourceID() ? Marco->BuscaBarra(b->GetResourceID()) : nullptr)
            for (const BotonBarra& boton : fuente->Botones)
                if (boton.Id != 0 && !Textos.count(boton.Id)) {
                    QAction* accion = Marco->Accion(boton.Id);
                    // A toolbar command with no action is named by its id number.
                    Textos[boton.Id] = accion ? ALatin1(accion->text()) : std::to_string(boton.Id);
                    todos.Comandos.push_back(boton.Id);
                }
    // The sort compares with the locale's rules; operator[] cannot add keys, since every id in the
    // list already has a text.
    std::sort(todos.Comandos.begin(), todos.Comandos.end(), [this](int a, int b) {
        return DesdeLatin1(Textos[a]).localeAwareCompare(DesdeLatin1(Textos[b])) < 0;
    });
    // Always appended, so the category list is never empty and row 0 always exists.
    ListaCategoriasComandos.push_back(std::move(todos));
}

void CMFCToolBarsCustomizeDialog::AgregaDeMenu(const std::vector<ElementoMenu>& elementos, Categoria& categoria)
{
    for (const ElementoMenu& e : elementos) {
        if (!e.Hijos.empty()) {
            // Submenus are flattened into the category of their top menu.
            AgregaDeMenu(e.Hijos, categoria);
            continue;
        }
        // Separators and the lists the framework fills are not commands.
        if (e.Id == 0 || e.Id == ID_VIEW_TOOLBARS_LIST || (e.Id >= ID_FILE_MRU_FILE1 && e.Id <= ID_FILE_MRU_FILE4))
            continue;
        // A command that a menu lists twice appears once in its category.
        if (std::find(categoria.Comandos.begin(), categoria.Comandos.end(), e.Id) != categoria.Comandos.end())
            continue;
        categoria.Comandos.push_back(e.Id);
        // emplace keeps the first text seen for an id, so a command in several menus takes the
        // name from the first one.
        Textos.emplace(e.Id, SinAdornos(e.Texto));
    }
}

QWidget* CMFCToolBarsCustomizeDialog::PaginaComandos()
{
    auto* pagina = new QWidget;
    auto* disposicion = new QVBoxLayout(pagina);
    disposicion->addWidget(new QLabel(
        DesdeLatin1("Para agregar un comando a una barra de herramientas, elija una categoría y arrastre el "
                    "comando desde este cuadro de diálogo hasta la barra de herramientas."),
        pagina));
    // Item 0 is the explanatory label just added.
    disposicion->itemAt(0)->widget()->setProperty("wordWrap", true);
    auto* listas = new QHBoxLayout;
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(new QLabel(DesdeLatin1("Categorías:"), pagina));
    Categorias = new QListWidget(pagina);
    for (const Categoria& c : ListaCategoriasComandos)
        Categorias->addItem(DesdeLatin1(c.Nombre));
    izquierda->addWidget(Categorias);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(new QLabel(DesdeLatin1("Comandos:"), pagina));
    Comandos = new ListaComandosArrastre(this);
    derecha->addWidget(Comandos);
    listas->addLayout(izquierda, 2);
    listas->addLayout(derecha, 3);
    disposicion->addLayout(listas);
    // Connected before the first row is selected, so setCurrentRow(0) fills the command list.
    QObject::connect(Categorias, &QListWidget::currentRowChanged, this, [this](int fila) { MuestraCategoria(fila); });
    Categorias->setCurrentRow(0);
    return pagina;
}

void CMFCToolBarsCustomizeDialog::MuestraCategoria(int fila)
{
    Comandos->clear();
    // A row of -1, as when the list is cleared, leaves the command list empty.
    if (fila < 0 || fila >= static_cast<int>(ListaCategoriasComandos.size()))
        return;
    for (int id : ListaCategoriasComandos[static_cast<size_t>(fila)].Comandos) {
        // Every id shown has a text, because LeeComandos and AgregaDeMenu add each listed id to
        // Textos.
        auto* item = new QListWidgetItem(DesdeLatin1(Textos[id]), Comandos);
        if (QAction* accion = Marco->Accion(id))
            item->setIcon(accion->icon());
        item->setData(Qt::UserRole, id);
    }
}

QWidget* CMFCToolBarsCustomizeDialog::PaginaBarras()
{
    auto* pagina = new QWidget;
    auto* disposicion = new QHBoxLayout(pagina);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(new QLabel(DesdeLatin1("Barras de herramientas:"), pagina));
    Barras = new QListWidget(pagina);
    izquierda->addWidget(Barras);
    Etiquetas = new QCheckBox(DesdeLatin1("Mostrar etiquetas de texto"), pagina);
    // The mask gives a nonzero value only when the option is set; otherwise the box stays hidden.
    Etiquetas->setVisible(Opciones & AFX_CUSTOMIZE_TEXT_LABELS);
    izquierda->addWidget(Etiquetas);
    disposicion->addLayout(izquierda, 1);
    auto* derecha = new QVBoxLayout;
    Restablecer = new QPushButton(DesdeLatin1("&Restablecer"), pagina);
    Nueva = new QPushButton(DesdeLatin1("&Nueva..."), pagina);
    Renombrar = new QPushButton(DesdeLatin1("&Cambiar nombre..."), pagina);
    Eliminar = new QPushButton(DesdeLatin1("&Eliminar"), pagina);
    for (QPushButton* b : {Restablecer, Nueva, Renombrar, Eliminar})
        derecha->addWidget(b);
    // Hidden until EnableUserDefinedToolbars turns them on.
    for (QPushButton* b : {Nueva, Renombrar, Eliminar})
        b->setVisible(false);
    derecha->addStretch();
    disposicion->addLayout(derecha);

    QObject::connect(Barras, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const std::vector<CMFCToolBar*>& barras = Marco->GetToolBars();
        const int i = Barras->row(item);
        // Rows match the frame's toolbars by position; checking a row shows its toolbar and
        // unchecking hides it.
        if (i >= 0 && i < static_cast<int>(barras.size()))
            barras[static_cast<size_t>(i)]->Barra()->setVisible(item->checkState() == Qt::Checked);
    });
    QObject::connect(Barras, &QListWidget::currentRowChanged, this, [this] { ActualizaBotones(); });
    QObject::connect(Etiquetas, &QCheckBox::toggled, this, [this](bool marcada) {
        if (CMFCToolBar* b = BarraSeleccionada())
            b->EnableTextLabels(marcada);
    });
    QObject::connect(Restablecer, &QPushButton::clicked, this, [this] { OnRestablecer(); });
    QObject::connect(Nueva, &QPushButton::clicked, this, [this] { OnNueva(); });
    QObject::connect(Renombrar, &QPushButton::clicked, this, [this] { OnRenombrar(); });
    QObject::connect(Eliminar, &QPushButton::clicked, this, [this] { OnEliminar(); });
    // Runs after every button exists and is connected, since it ends in ActualizaBotones.
    RellenaBarras();
    return pagina;
}

QWidget* CMFCToolBarsCustomizeDialog::PaginaOpciones()
{
    auto* pagina = new QWidget;
    auto* disposicion = new QVBoxLayout(pagina);
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(DesdeLatin1("Animaciones de menús:"), pagina));
    Animaciones = new QComboBox(pagina);
    // In the order of CFrameWndEx::AnimacionMenus.
    for (const char* texto : {"Ninguna", "Deslizar", "Fundido"})
        Animaciones->addItem(DesdeLatin1(texto));
    Animaciones->setCurrentIndex(Marco->GetMenuAnimation());
    // activated fires only for the user's choice, not for the setCurrentIndex above; each index is
    // passed to the frame as it stands.
    QObject::connect(Animaciones, &QComboBox::activated, this, [this](int i) { Marco->SetMenuAnimation(i); });
    fila->addWidget(Animaciones);
    fila->addStretch();
    disposicion->addLayout(fila);
    disposicion->addStretch();
    return pagina;
}

CMFCToolBar* CMFCToolBarsCustomizeDialog::BarraSeleccionada() const
{
    const std::vector<CMFCToolBar*>& barras = Marco->GetToolBars();
    const int i = Barras->currentRow();
    // Null when nothing is selected or the row no longer matches a toolbar.
    return i >= 0 && i < static_cast<int>(barras.size()) ? barras[static_cast<size_t>(i)] : nullptr;
}

void CMFCToolBarsCustomizeDialog::RellenaBarras(CMFCToolBar* seleccion)
{
    // Blocks the list's signals so filling check states does not show or hide bars and selecting
    // does not refresh the buttons midway; ActualizaBotones is called at the end instead.
    const QSignalBlocker bloqueo(Barras);
    Barras->clear();
    int fila = 0;
    for (CMFCToolBar* b : Marco->GetToolBars()) {
        auto* item = new QListWidgetItem(b->Barra()->windowTitle(), Barras);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Hidden bars show unchecked.
        item->setCheckState(b->Barra()->isHidden() ? Qt::Unchecked : Qt::Checked);
        if (b == seleccion)
            fila = Barras->count() - 1;
    }
    // Row 0 when no selection is given or it is not found.
    Barras->setCurrentRow(fila);
    ActualizaBotones();
}

void CMFCToolBarsCustomizeDialog::ActualizaBotones()
{
    CMFCToolBar* b = BarraSeleccionada();
    const bool deUsuario = b && b->IsUserDefined();
    // A user toolbar goes back to empty, as it was made.
    Restablecer->setEnabled(b && (b->GetResourceID() != 0 || deUsuario));
    Renombrar->setEnabled(deUsuario);
    Eliminar->setEnabled(deUsuario);
    // New is offered only while the user toolbars fewer than the ids between the first and last
    // user-toolbar id.
    Nueva->setEnabled(BarrasUsuario && Marco->UserDefinedToolbarsEnabled() &&
                      Marco->GetUserToolBars().size() <
                          static_cast<size_t>(AFX_IDW_USER_TOOLBAR_LAST - AFX_IDW_USER_TOOLBAR_FIRST + 1));
    // Blocked so that showing the selected bar's state does not call EnableTextLabels on it.
    const QSignalBlocker bloqueo(Etiquetas);
    Etiquetas->setEnabled(b != nullptr);
    Etiquetas->setChecked(b && b->AreTextLabelsEnabled());
}

void CMFCToolBarsCustomizeDialog::OnNueva()
{
    // The suggested name counts the existing user toolbars: with two, it is "Personalizada 3".
    CDialogNombreBarra nombre(Formatea("Personalizada %d", static_cast<int>(Marco->GetUserToolBars().size()) + 1),
                              this);
    if (nombre.DoModal() != IDOK)
        return;
    CMFCToolBar* barra = Marco->OnCrearBarraHerramientas(nombre.Nombre);
    // Refilled with the new bar selected.
    RellenaBarras(barra);
}

void CMFCToolBarsCustomizeDialog::OnRenombrar()
{
    CMFCToolBar* barra = BarraSeleccionada();
    // Renaming applies only to user toolbars, as the buttons' state also requires.
    if (!barra || !barra->IsUserDefined())
        return;
    CDialogNombreBarra nombre(barra->GetWindowText(), this);
    if (nombre.DoModal() != IDOK)
        return;
    barra->SetWindowText(nombre.Nombre);
    // Refilled so the list reads the toolbar titles again, keeping this bar selected.
    RellenaBarras(barra);
}

void CMFCToolBarsCustomizeDialog::OnEliminar()
{
    CMFCToolBar* barra = BarraSeleccionada();
    if (!barra || !barra->IsUserDefined())
        return;
    if (AfxMessageBox(Formatea("¿Desea eliminar la barra de herramientas '%s'?", barra->GetWindowText().c_str()),
                      MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The pointer is not used after deletion; the refill selects row 0.
    Marco->DeleteToolBar(barra);
    RellenaBarras();
}

void CMFCToolBarsCustomizeDialog::OnRestablecer()
{
    // The frame performs the reset; the list is not refilled.
    if (CMFCToolBar* barra = BarraSeleccionada())
        Marco->ResetToolBar(barra);
}
