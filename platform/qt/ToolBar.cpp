/*
 * Maps framework-style toolbars onto QToolBar. CMFCToolBar owns its buttons in a vector whose
 * order matches the actions on the bar, with the optional customise widget kept last. Each button
 * places its own action, sharing the frame's action for a command or owning a separator or combo
 * widget. FiltroBarra turns an Alt-drag, or any drag while customising, into a QDrag naming the
 * source bar and index. Suelta parses the drop and inserts a new command button or moves one
 * between bars, and combos with one id keep one list.
 */
#include "platform/qt/ToolBar.h"

#include "platform/qt/FrameWndEx.h"
#include "platform/qt/Latin1.h"
#include "resources/IdsMarco.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

// Drag payload format: "comando <id>" for a command from the customise dialog, "boton <window id>
// <index>" for a button on a bar.
const char* const FormatoArrastreBoton = "application/x-frazol-boton";

// Watches a bar and its buttons: drops of commands and buttons on the bar,
// and the press and move that start dragging a button (with Alt held, or any
// drag while the customise dialog is open). A press that may start a drag is
// kept from the button, so it does not run its command.
class FiltroBarra : public QObject {
public:
    FiltroBarra(CMFCToolBar* barra, QObject* padre) : QObject(padre), Barra(barra) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        // Installed on the bar itself for drops and on each button's widget by Vigila; only the
        // bar's own events go to Soltar.
        if (objeto == Barra->Barra())
            return Soltar(e);
        auto* w = qobject_cast<QWidget*>(objeto);
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* m = static_cast<QMouseEvent*>(e);
            const bool personalizando = Barra->Marco() && Barra->Marco()->EnPersonalizacion();
            // Plain clicks pass through to the button. A left press with Alt, or any left press
            // while customising, is swallowed and remembered.
            if (m->button() != Qt::LeftButton || (!(m->modifiers() & Qt::AltModifier) && !personalizando))
                return false;
            Pulsado = w;
            Inicio = m->globalPosition().toPoint();
            return true;
        }
        case QEvent::MouseMove: {
            if (Pulsado != w || !w)
                return false;
            auto* m = static_cast<QMouseEvent*>(e);
            // Movement under the drag distance is still swallowed, so the button sees nothing.
            if ((m->globalPosition().toPoint() - Inicio).manhattanLength() < QApplication::startDragDistance())
                return true;
            // Clearing Pulsado first keeps later moves from scheduling a second drag.
            Pulsado = nullptr;
            const int indice = Barra->IndiceDeWidget(w);
            CMFCToolBar* barra = Barra;
            // The drag runs outside the button's own event: the drop may delete it.
            if (indice >= 0)
                QTimer::singleShot(0, Barra->Barra(), [barra, indice] { barra->ArrastraBoton(indice); });
            return true;
        }
        case QEvent::MouseButtonRelease:
            // A release after a swallowed press is also swallowed, so in these modes a click
            // without a drag runs no command.
            if (Pulsado != w || !w)
                return false;
            Pulsado = nullptr;
            return true;
        default:
            return false;
        }
    }

private:
    bool Soltar(QEvent* e)
    {
        switch (e->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* d = static_cast<QDragMoveEvent*>(e);
            if (!d->mimeData()->hasFormat(QLatin1String(FormatoArrastreBoton)))
                return false;
            // Accepting the enter and move events is what lets the drop reach this bar.
            d->setDropAction(Accion(d->mimeData()));
            d->accept();
            return true;
        }
        case QEvent::Drop: {
            auto* d = static_cast<QDropEvent*>(e);
            if (!d->mimeData()->hasFormat(QLatin1String(FormatoArrastreBoton)))
                return false;
            // A button dropped on a bar that cannot take it stays where it was.
            Barra->Suelta(d->mimeData(), d->position().toPoint());
            // Still reports a move for a button the bar refused, so TerminaArrastre on the source
            // side removes nothing.
            d->setDropAction(Accion(d->mimeData()));
            d->accept();
            return true;
        }
        default:
            return false;
        }
    }
    // A command of the dialog is copied (the dialog's list keeps it); a button moves.
    static Qt::DropAction Accion(const QMimeData* datos)
    {
        return datos->data(QLatin1String(FormatoArrastreBoton)).startsWith("comando") ? Qt::CopyAction
                                                                                   : Qt::MoveAction;
    }

    CMFCToolBar* Barra;
    QPointer<QWidget> Pulsado;
    QPoint Inicio;
};

CMFCToolBarButton::~CMFCToolBarButton()
{
    // A button never placed has nothing to undo.
    if (!EnBarra)
        return;
    // Separators and combos own their action and delete it. Command buttons share the frame's
    // action, so it is only taken off this bar.
    if (Propio)
        delete EnBarra.data();
    else if (Barra)
        Barra->removeAction(EnBarra.data());
}

QWidget* CMFCToolBarButton::Widget() const
{
    // Null until placed; otherwise the tool button Qt made for the action.
    return Barra && EnBarra ? Barra->widgetForAction(EnBarra.data()) : nullptr;
}

std::unique_ptr<CMFCToolBarButton> CMFCToolBarButton::Copia() const
{
    // A plain copy keeps only the command id and is not placed.
    return std::make_unique<CMFCToolBarButton>(m_nID);
}

void CMFCToolBarButton::Coloca(CMFCToolBar& barra, QAction* antes)
{
    Barra = barra.Barra();
    if (IsSeparator()) {
        EnBarra = Barra->insertSeparator(antes);
        Propio = true;
        return;
    }
    // Command buttons reuse the frame's action for the id, so every bar showing that command
    // shares one action and its enabled and checked state.
    EnBarra = barra.Marco()->Accion(m_nID);
    Propio = false;
    Barra->insertAction(antes, EnBarra.data());
}

CMFCToolBarComboBoxButton::CMFCToolBarComboBoxButton(int id, int ancho)
    : CMFCToolBarButton(id), Lista(new QComboBox), Ancho(ancho)
{
    Lista->setFixedWidth(ancho);
    Lista->setEditable(false);   // a drop-down list
    Lista->setObjectName(QStringLiteral("Combo%1").arg(id));
}

CMFCToolBarComboBoxButton::~CMFCToolBarComboBoxButton()
{
    // Placed, the list belongs to its action (deleted by the base); else to us.
    if (Lista && !EnBarra)
        delete Lista.data();
}

std::unique_ptr<CMFCToolBarButton> CMFCToolBarComboBoxButton::Copia() const
{
    auto copia = std::make_unique<CMFCToolBarComboBoxButton>(m_nID, Ancho);
    if (Lista)
        copia->CopiaLista(*this);
    return copia;
}

void CMFCToolBarComboBoxButton::Coloca(CMFCToolBar& barra, QAction* antes)
{
    Barra = barra.Barra();
    // insertWidget wraps the list in a new action, which this button owns.
    EnBarra = Barra->insertWidget(antes, Lista.data());
    Propio = true;
    Marco = barra.Marco();
    // Placed empty beside other copies, it shows their list.
    if (Lista->count() == 0)
        for (CMFCToolBarComboBoxButton* otro : Hermanos())
            if (otro->GetCount() > 0) {
                CopiaLista(*otro);
                break;
            }
    // The connection's context is the action, so the connection goes when the action is deleted.
    QObject::connect(Lista.data(), &QComboBox::activated, EnBarra.data(), [this](int indice) {
        // The choice made here is the choice of every copy.
        SelectItem(indice);
        Marco->EjecutaComando(m_nID, CBN_SELENDOK);
    });
    // The tooltip comes from the frame's shared action for the command, when there is one.
    if (QAction* compartida = Marco->Accion(m_nID))
        Lista->setToolTip(compartida->toolTip());
}

std::vector<CMFCToolBarComboBoxButton*> CMFCToolBarComboBoxButton::Hermanos() const
{
    std::vector<CMFCToolBarComboBoxButton*> otros;
    if (!Marco)
        return otros;
    // Other combos the frame lists for the same id, skipping this one and any whose list is gone.
    for (CMFCToolBarComboBoxButton* combo : Marco->GetComboButtons(m_nID))
        if (combo != this && combo->Lista)
            otros.push_back(combo);
    return otros;
}

void CMFCToolBarComboBoxButton::CopiaLista(const CMFCToolBarComboBoxButton& de)
{
    // Signals are blocked, so copying the selection fires no index-change signal.
    const QSignalBlocker bloqueo(Lista.data());
    Lista->clear();
    for (int i = 0; i < de.Lista->count(); ++i)
        Lista->addItem(de.Lista->itemText(i), de.Lista->itemData(i));
    Lista->setCurrentIndex(de.Lista->currentIndex());
}

void CMFCToolBarComboBoxButton::Agrega(const QString& texto, const QVariant& dato)
{
    if (!Lista)
        return;
    // Qt would select the first item added; the framework selects nothing.
    const QSignalBlocker bloqueo(Lista.data());
    // An empty list has index -1, Qt moves it to 0 on the first add, and the stored -1 is put
    // back.
    const int seleccion = Lista->currentIndex();
    Lista->addItem(texto, dato);
    Lista->setCurrentIndex(seleccion);
}

void CMFCToolBarComboBoxButton::Selecciona(int indice)
{
    // -1 is accepted and clears the selection.
    if (!Lista || indice < -1 || indice >= Lista->count())
        return;
    const QSignalBlocker bloqueo(Lista.data());
    Lista->setCurrentIndex(indice);
}

void CMFCToolBarComboBoxButton::Quita(int indice)
{
    if (!Lista || indice < 0 || indice >= Lista->count())
        return;
    const QSignalBlocker bloqueo(Lista.data());
    Lista->removeItem(indice);
}

void CMFCToolBarComboBoxButton::Vacia()
{
    if (!Lista)
        return;
    const QSignalBlocker bloqueo(Lista.data());
    Lista->clear();
}

int CMFCToolBarComboBoxButton::AddItem(const std::string& texto, std::uintptr_t dato)
{
    if (!Lista)
        return -1;
    const QString t = DesdeLatin1(texto);
    const QVariant d = QVariant::fromValue<qulonglong>(dato);
    // The item goes to every copy through EnTodos. The returned index is its place in this list,
    // the last one.
    EnTodos([&](CMFCToolBarComboBoxButton& b) { b.Agrega(t, d); });
    return Lista->count() - 1;
}

int CMFCToolBarComboBoxButton::GetCount() const
{
    return Lista ? Lista->count() : 0;
}

bool CMFCToolBarComboBoxButton::SelectItem(int indice)
{
    // -1 passes the check and clears the selection in every copy.
    if (!Lista || indice < -1 || indice >= Lista->count())
        return false;
    EnTodos([indice](CMFCToolBarComboBoxButton& b) { b.Selecciona(indice); });
    return true;
}

bool CMFCToolBarComboBoxButton::SelectItem(const std::string& texto)
{
    // Text not found gives -1, which clears the selection everywhere and then returns false
    // through the currentIndex check.
    return Lista && SelectItem(Lista->findText(DesdeLatin1(texto), Qt::MatchExactly)) &&
           Lista->currentIndex() >= 0;
}

bool CMFCToolBarComboBoxButton::SelectItemData(std::uintptr_t dato)
{
    // The first item holding the value is selected; with none, nothing changes and false is
    // returned.
    for (int i = 0; i < GetCount(); ++i)
        if (GetItemData(i) == dato)
            return SelectItem(i);
    return false;
}

int CMFCToolBarComboBoxButton::GetCurSel() const
{
    return Lista ? Lista->currentIndex() : -1;
}

std::uintptr_t CMFCToolBarComboBoxButton::GetItemData(int indice) const
{
    // -1 stands for the current selection; no selection or a bad index gives 0.
    if (indice == -1)
        indice = GetCurSel();
    if (!Lista || indice < 0 || indice >= Lista->count())
        return 0;
    return static_cast<std::uintptr_t>(Lista->itemData(indice).toULongLong());
}

std::string CMFCToolBarComboBoxButton::GetItem(int indice) const
{
    // Same -1 rule as GetItemData; with nothing to read, the result is an empty string.
    if (indice == -1)
        indice = GetCurSel();
    if (!Lista || indice < 0 || indice >= Lista->count())
        return "";
    return ALatin1(Lista->itemText(indice));
}

std::string CMFCToolBarComboBoxButton::GetText() const
{
    return GetItem(-1);
}

bool CMFCToolBarComboBoxButton::DeleteItem(int indice)
{
    if (!Lista || indice < 0 || indice >= Lista->count())
        return false;
    // Removal is checked against this list, then applied to every copy.
    EnTodos([indice](CMFCToolBarComboBoxButton& b) { b.Quita(indice); });
    return true;
}

void CMFCToolBarComboBoxButton::RemoveAllItems()
{
    EnTodos([](CMFCToolBarComboBoxButton& b) { b.Vacia(); });
}

CMFCToolBar::~CMFCToolBar()
{
    // The watcher points back to this object and would otherwise outlive it,
    // seeing the events of the bar's actions as the bar is torn down.
    delete Filtro.data();
    // Clearing the buttons runs their destructors, which take their actions off the bar before the
    // frame is told through QuitaBarra.
    Botones.clear();
    if (ElMarco)
        ElMarco->QuitaBarra(this);
}

bool CMFCToolBar::Create(CFrameWndEx* marco, int id)
{
    if (!marco || !marco->Ventana())
        return false;
    ElMarco = marco;
    LaBarra = new QToolBar(marco->Ventana());
    LaBarra->setObjectName(QStringLiteral("Barra%1").arg(id));
    // Icon-only 16-pixel buttons; drops are enabled so the filter sees drag events.
    LaBarra->setIconSize(QSize(16, 16));
    LaBarra->setToolButtonStyle(Qt::ToolButtonIconOnly);
    LaBarra->setAcceptDrops(true);
    AsignaId(LaBarra.data(), id);
    Attach(LaBarra.data());
    // This id names the bar in drag data and decides IsUserDefined.
    IdVentana = id;
    Filtro = new FiltroBarra(this, LaBarra.data());
    LaBarra->installEventFilter(Filtro.data());
    marco->AgregaBarra(this);
    return true;
}

bool CMFCToolBar::LoadToolBar(int idRecurso)
{
    if (!LaBarra)
        return false;
    const BarraHerramientas* fuente = ElMarco->BuscaBarra(idRecurso);
    if (!fuente)
        return false;
    IdRecurso = idRecurso;
    // A title set before loading is kept.
    if (LaBarra->windowTitle().isEmpty())
        LaBarra->setWindowTitle(DesdeLatin1(fuente->Titulo));
    RestoreOriginalState();
    return true;
}

void CMFCToolBar::RestoreOriginalState()
{
    // A user bar with no resource behind it just empties.
    if (IsUserDefined() && !IdRecurso) {
        Botones.clear();
        return;
    }
    const BarraHerramientas* fuente = ElMarco ? ElMarco->BuscaBarra(IdRecurso) : nullptr;
    if (!fuente)
        return;
    Botones.clear();
    for (const BotonBarra& b : fuente->Botones) {
        std::unique_ptr<CMFCToolBarButton> boton;
        if (b.EsCombo)
            boton = std::make_unique<CMFCToolBarComboBoxButton>(b.Id, b.AnchoCombo > 0 ? b.AnchoCombo : 150);
        else
            boton = std::make_unique<CMFCToolBarButton>(b.Id);
        InsertButton(std::move(boton));
    }
    // The frame is told once the bar holds the resource's buttons again.
    ElMarco->OnResetToolBar(IdRecurso);
}

CMFCToolBarButton* CMFCToolBar::GetButton(int indice) const
{
    if (indice < 0 || indice >= GetCount())
        return nullptr;
    return Botones[indice].get();
}

int CMFCToolBar::CommandToIndex(int id) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (Botones[i]->m_nID == id)
            return i;
    return -1;
}

bool CMFCToolBar::IsUserDefined() const
{
    return IdVentana >= AFX_IDW_USER_TOOLBAR_FIRST && IdVentana <= AFX_IDW_USER_TOOLBAR_LAST;
}

namespace {

bool EsCombo(const CMFCToolBarButton* b)
{
    return dynamic_cast<const CMFCToolBarComboBoxButton*>(b) != nullptr;
}

}

int CMFCToolBar::InsertButton(std::unique_ptr<CMFCToolBarButton> boton, int indice)
{
    if (!LaBarra)
        return -1;
    // A command may appear once per bar, while separators and combos may repeat; a duplicate is
    // refused with -1.
    if (!boton->IsSeparator() && !EsCombo(boton.get()))
        for (const auto& b : Botones)
            if (b->m_nID == boton->m_nID && !EsCombo(b.get()))
                return -1;
    // An index out of range appends: with 4 buttons, -1 or 9 both give 4.
    if (indice < 0 || indice > GetCount())
        indice = GetCount();
    // Inserting before the next button's action, or before the customise widget when appending,
    // keeps the vector and the bar in the same order. With neither, the action goes at the end.
    QAction* antes = indice < GetCount() ? Botones[static_cast<size_t>(indice)]->Accion() : Personalizar.data();
    boton->Coloca(*this, antes);
    // The new widget needs the filter for drags to start from it.
    Vigila(*boton);
    Botones.insert(Botones.begin() + indice, std::move(boton));
    return indice;
}

int CMFCToolBar::MoveButton(CMFCToolBar& origen, int indice, int destino)
{
    CMFCToolBarButton* boton = origen.GetButton(indice);
    if (!boton)
        return -1;
    if (destino < 0 || destino > GetCount())
        destino = GetCount();
    if (&origen == this) {
        // Dropping a button in front of itself or just after it changes nothing.
        if (destino == indice || destino == indice + 1)
            return indice;
        std::unique_ptr<CMFCToolBarButton> copia = boton->Copia();
        RemoveButton(indice);
        // Removal shifts later buttons left: in five buttons, moving 1 to 4 removes it and inserts
        // the copy at 3, just before the old button 4.
        return InsertButton(std::move(copia), destino > indice ? destino - 1 : destino);
    }
    // Across bars the copy is placed first, and the original is removed only if the target took
    // it, so a duplicate command stays on its source bar.
    const int nuevo = InsertButton(boton->Copia(), destino);
    if (nuevo >= 0)
        origen.RemoveButton(indice);
    return nuevo;
}

bool CMFCToolBar::IsChanged() const
{
    const BarraHerramientas* fuente = ElMarco && IdRecurso ? ElMarco->BuscaBarra(IdRecurso) : nullptr;
    // With no resource or a different count the bar counts as changed; otherwise the ids are
    // compared in order.
    if (!fuente || fuente->Botones.size() != Botones.size())
        return true;
    for (size_t i = 0; i < Botones.size(); ++i)
        if (fuente->Botones[i].Id != Botones[i]->m_nID)
            return true;
    return false;
}

void CMFCToolBar::EnableCustomizeButton(bool habilitar, int idComando, const std::string& texto)
{
    // Called again, it replaces the previous customise widget; called with false, it just removes
    // it.
    delete Personalizar.data();   // with its button and menu
    if (!habilitar || !LaBarra)
        return;
    auto* boton = new QToolButton;
    boton->setObjectName(QStringLiteral("BotonPersonalizar"));
    boton->setAutoRaise(true);
    boton->setArrowType(Qt::DownArrow);
    boton->setPopupMode(QToolButton::InstantPopup);
    boton->setToolTip(DesdeLatin1(texto));
    auto* menu = new QMenu(boton);
    ItemPersonalizar = menu->addAction(DesdeLatin1(texto + "..."));
    CFrameWndEx* marco = ElMarco;
    QObject::connect(ItemPersonalizar.data(), &QAction::triggered, boton,
                     [marco, idComando] { marco->EjecutaComando(idComando); });
    boton->setMenu(menu);
    // Added last, and InsertButton and Sustituye place buttons before it, so it stays at the end.
    Personalizar = LaBarra->addWidget(boton);
}

void CMFCToolBar::EnableTextLabels(bool habilitar)
{
    if (LaBarra)
        LaBarra->setToolButtonStyle(habilitar ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
}

bool CMFCToolBar::AreTextLabelsEnabled() const
{
    return LaBarra && LaBarra->toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
}

QMimeData* CMFCToolBar::DatosArrastre(int indice) const
{
    auto* datos = new QMimeData;
    // The window id lets Suelta find the source bar, and the index finds the button in it.
    datos->setData(QLatin1String(FormatoArrastreBoton),
                   QStringLiteral("boton %1 %2").arg(IdVentana).arg(indice).toLatin1());
    return datos;
}

int CMFCToolBar::IndiceEn(QPoint punto) const
{
    const bool vertical = LaBarra && LaBarra->orientation() == Qt::Vertical;
    for (int i = 0; i < GetCount(); ++i) {
        QWidget* w = Botones[static_cast<size_t>(i)]->Widget();
        if (!w || !w->isVisible())
            continue;
        const QPoint centro = w->geometry().center();
        // The first visible button whose centre lies past the point along the bar's direction
        // wins: centres at x 10, 30 and 50 with a drop at x 35 give index 2. Past them all, the
        // result is the end.
        if (vertical ? punto.y() < centro.y() : punto.x() < centro.x())
            return i;
    }
    return GetCount();
}

bool CMFCToolBar::Suelta(const QMimeData* datos, QPoint punto)
{
    if (!datos || !ElMarco)
        return false;
    const QList<QByteArray> partes = datos->data(QLatin1String(FormatoArrastreBoton)).split(' ');
    const int destino = IndiceEn(punto);
    // A command from the dialog becomes a new button; a bar's button is moved from its source bar,
    // found by window id.
    if (partes.size() == 2 && partes[0] == "comando")
        return InsertButton(ElMarco->CreaBotonComando(partes[1].toInt()), destino) >= 0;
    if (partes.size() == 3 && partes[0] == "boton")
        if (CMFCToolBar* origen = ElMarco->BuscaBarraVentana(partes[1].toInt()))
            return MoveButton(*origen, partes[2].toInt(), destino) >= 0;
    return false;
}

void CMFCToolBar::TerminaArrastre(int indice, Qt::DropAction resultado, bool cancelado)
{
    // Only a drag that ended on nothing, without Escape or a held button, removes the button, and
    // only if the frame allows it.
    if (resultado != Qt::IgnoreAction || cancelado)
        return;
    CMFCToolBarButton* boton = GetButton(indice);
    if (boton && (!ElMarco || ElMarco->PuedeQuitarBoton(*boton)))
        RemoveButton(indice);
}

namespace {

// Tells a drag cancelled with Escape from one dropped where nothing takes
// it: both end with no action. Put in front of the drag's own watcher once
// the drag runs, it sees the key first and lets it through.
class VigiaEscape : public QObject {
public:
    bool Pulsado = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
            Pulsado = true;
        return false;
    }
};

}

void CMFCToolBar::ArrastraBoton(int indice)
{
    CMFCToolBarButton* boton = GetButton(indice);
    if (!boton || !LaBarra)
        return;
    auto* arrastre = new QDrag(LaBarra.data());
    arrastre->setMimeData(DatosArrastre(indice));
    if (QWidget* w = boton->Widget())
        arrastre->setPixmap(w->grab());
    VigiaEscape vigia;
    // The single shot fires inside exec's loop, so the watcher is installed after the drag starts.
    // Its context is the local watcher, so a call still pending when the watcher goes out of scope
    // is dropped.
    QTimer::singleShot(0, &vigia, [&vigia] { qApp->installEventFilter(&vigia); });
    const Qt::DropAction resultado = arrastre->exec(Qt::MoveAction);
    qApp->removeEventFilter(&vigia);
    // Escape pressed, or the drag ended with the button still held down.
    const bool cancelado = vigia.Pulsado || (QGuiApplication::mouseButtons() & Qt::LeftButton);
    TerminaArrastre(indice, resultado, cancelado);
}

void CMFCToolBar::Vigila(CMFCToolBarButton& boton)
{
    // Separators have no widget to watch.
    if (QWidget* w = boton.IsSeparator() ? nullptr : boton.Widget())
        w->installEventFilter(Filtro.data());
}

int CMFCToolBar::IndiceDeWidget(const QWidget* w) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (Botones[static_cast<size_t>(i)]->Widget() == w)
            return i;
    return -1;
}

bool CMFCToolBar::RemoveButton(int indice)
{
    if (indice < 0 || indice >= GetCount())
        return false;
    // Erasing destroys the button, and its destructor takes its action off the bar.
    Botones.erase(Botones.begin() + indice);
    return true;
}

void CMFCToolBar::Sustituye(size_t indice, std::unique_ptr<CMFCToolBarButton> boton)
{
    // The successor's action is read before the erase, while the index still points at the old
    // button.
    QAction* despues = indice + 1 < Botones.size() ? Botones[indice + 1]->Accion() : nullptr;
    if (!despues)
        despues = Personalizar.data();
    // The old button leaves first: the new one, placed, looks at the others.
    Botones.erase(Botones.begin() + static_cast<std::ptrdiff_t>(indice));
    boton->Coloca(*this, despues);
    Vigila(*boton);
    Botones.insert(Botones.begin() + static_cast<std::ptrdiff_t>(indice), std::move(boton));
}
