#include "platform/qt/ToolBar.h"

#include "platform/qt/FrameWndEx.h"
#include "platform/qt/Latin1.h"

#include <QComboBox>
#include <QMainWindow>
#include <QToolBar>

CMFCToolBarButton::~CMFCToolBarButton()
{
    if (!EnBarra)
        return;
    if (Propio)
        delete EnBarra.data();
    else if (Barra)
        Barra->removeAction(EnBarra.data());
}

void CMFCToolBarButton::Coloca(CMFCToolBar& barra, QAction* antes)
{
    Barra = barra.Barra();
    if (IsSeparator()) {
        EnBarra = Barra->insertSeparator(antes);
        Propio = true;
        return;
    }
    EnBarra = barra.Marco()->Accion(m_nID);
    Propio = false;
    Barra->insertAction(antes, EnBarra.data());
}

CMFCToolBarComboBoxButton::CMFCToolBarComboBoxButton(int id, int ancho)
    : CMFCToolBarButton(id), Lista(new QComboBox)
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

void CMFCToolBarComboBoxButton::Coloca(CMFCToolBar& barra, QAction* antes)
{
    Barra = barra.Barra();
    EnBarra = Barra->insertWidget(antes, Lista.data());
    Propio = true;
    CFrameWndEx* marco = barra.Marco();
    int id = m_nID;
    QObject::connect(Lista.data(), &QComboBox::activated, EnBarra.data(), [marco, id](int) {
        marco->EjecutaComando(id, CBN_SELENDOK);
    });
    if (QAction* compartida = marco->Accion(id))
        Lista->setToolTip(compartida->toolTip());
}

int CMFCToolBarComboBoxButton::AddItem(const std::string& texto, std::uintptr_t dato)
{
    if (!Lista)
        return -1;
    // Qt would select the first item added; the framework selects nothing.
    const QSignalBlocker bloqueo(Lista.data());
    const int seleccion = Lista->currentIndex();
    Lista->addItem(DesdeLatin1(texto), QVariant::fromValue<qulonglong>(dato));
    Lista->setCurrentIndex(seleccion);
    return Lista->count() - 1;
}

int CMFCToolBarComboBoxButton::GetCount() const
{
    return Lista ? Lista->count() : 0;
}

bool CMFCToolBarComboBoxButton::SelectItem(int indice)
{
    if (!Lista || indice < -1 || indice >= Lista->count())
        return false;
    QSignalBlocker bloqueo(Lista.data());
    Lista->setCurrentIndex(indice);
    return true;
}

bool CMFCToolBarComboBoxButton::SelectItem(const std::string& texto)
{
    return Lista && SelectItem(Lista->findText(DesdeLatin1(texto), Qt::MatchExactly)) &&
           Lista->currentIndex() >= 0;
}

bool CMFCToolBarComboBoxButton::SelectItemData(std::uintptr_t dato)
{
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
    if (indice == -1)
        indice = GetCurSel();
    if (!Lista || indice < 0 || indice >= Lista->count())
        return 0;
    return static_cast<std::uintptr_t>(Lista->itemData(indice).toULongLong());
}

std::string CMFCToolBarComboBoxButton::GetItem(int indice) const
{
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
    QSignalBlocker bloqueo(Lista.data());
    Lista->removeItem(indice);
    return true;
}

void CMFCToolBarComboBoxButton::RemoveAllItems()
{
    if (!Lista)
        return;
    QSignalBlocker bloqueo(Lista.data());
    Lista->clear();
}

CMFCToolBar::~CMFCToolBar()
{
    Botones.clear();
}

bool CMFCToolBar::Create(CFrameWndEx* marco, int id)
{
    if (!marco || !marco->Ventana())
        return false;
    ElMarco = marco;
    LaBarra = new QToolBar(marco->Ventana());
    LaBarra->setObjectName(QStringLiteral("Barra%1").arg(id));
    LaBarra->setIconSize(QSize(16, 16));
    LaBarra->setToolButtonStyle(Qt::ToolButtonIconOnly);
    AsignaId(LaBarra.data(), id);
    Attach(LaBarra.data());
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
    if (LaBarra->windowTitle().isEmpty())
        LaBarra->setWindowTitle(DesdeLatin1(fuente->Titulo));
    RestoreOriginalState();
    return true;
}

void CMFCToolBar::RestoreOriginalState()
{
    const BarraHerramientas* fuente = ElMarco ? ElMarco->BuscaBarra(IdRecurso) : nullptr;
    if (!fuente)
        return;
    Botones.clear();
    LaBarra->clear();
    for (const BotonBarra& b : fuente->Botones) {
        std::unique_ptr<CMFCToolBarButton> boton;
        if (b.EsCombo)
            boton = std::make_unique<CMFCToolBarComboBoxButton>(b.Id, b.AnchoCombo > 0 ? b.AnchoCombo : 150);
        else
            boton = std::make_unique<CMFCToolBarButton>(b.Id);
        InsertButton(std::move(boton));
    }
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

void CMFCToolBar::InsertButton(std::unique_ptr<CMFCToolBarButton> boton)
{
    boton->Coloca(*this, nullptr);
    Botones.push_back(std::move(boton));
}

bool CMFCToolBar::RemoveButton(int indice)
{
    if (indice < 0 || indice >= GetCount())
        return false;
    Botones.erase(Botones.begin() + indice);
    return true;
}

void CMFCToolBar::Sustituye(size_t indice, std::unique_ptr<CMFCToolBarButton> boton)
{
    QAction* despues = indice + 1 < Botones.size() ? Botones[indice + 1]->Accion() : nullptr;
    Botones[indice].reset();
    boton->Coloca(*this, despues);
    Botones[indice] = std::move(boton);
}
