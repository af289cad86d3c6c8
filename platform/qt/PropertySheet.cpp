/*
 * Runs a tabbed modal dialog over pages it does not own. CreaVentana builds one empty frame per
 * tab plus OK and Cancel. ActivaPagina builds a page's window inside its frame the first time that
 * tab is shown and marks it in Creadas, which limits applying, resetting and destroying to created
 * pages. DoModal creates the window, runs its loop, reads the result and destroys the window.
 * Termina records the result and ends the dialog only while that loop runs.
 */
#include "platform/qt/PropertySheet.h"

#include "platform/qt/GuionDialogos.h"
#include "platform/qt/Latin1.h"
#include "resources/Recursos.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

class VentanaHoja : public QDialog {
public:
    VentanaHoja(QWidget* padre, CPropertySheet* hoja) : QDialog(padre), Hoja(hoja) {}
    // Escape and the close box reach reject, and sending them through PulsaCancelar gives created
    // pages their OnReset and records IDCANCEL instead of closing straight away.
    void reject() override { Hoja->PulsaCancelar(); }

private:
    CPropertySheet* Hoja;
};

} // namespace

CPropertySheet::CPropertySheet(const std::string& titulo, CWnd* padre, int paginaInicial)
    : Titulo(titulo), Padre(padre), PaginaInicial(paginaInicial)
{
}

CPropertySheet::~CPropertySheet()
{
    DestruyeVentana();
}

void CPropertySheet::AddPage(CPropertyPage* pagina)
{
    Paginas.push_back(pagina);
    pagina->Hoja = this;
}

CPropertyPage* CPropertySheet::GetPage(int indice) const
{
    // Any index out of range, -1 included, gives null, which GetActivePage relies on when no page
    // is active.
    return indice >= 0 && indice < GetPageCount() ? Paginas[static_cast<size_t>(indice)] : nullptr;
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    return GetPage(Activa);
}

bool CPropertySheet::PaginaCreada(int indice) const
{
    return indice >= 0 && indice < static_cast<int>(Creadas.size()) && Creadas[static_cast<size_t>(indice)];
}

void CPropertySheet::CreaVentana(QWidget* padre)
{
    DestruyeVentana();
    auto* ventana = new VentanaHoja(padre, this);
    ventana->setWindowTitle(DesdeLatin1(Titulo));
    Attach(ventana);
    Terminado = false;
    // Starts as cancel, so a window closed without OK reports IDCANCEL.
    ResultadoModal = IDCANCEL;
    Creadas.assign(Paginas.size(), false);
    Activa = -1;

    auto* capa = new QVBoxLayout(ventana);
    Pestanas = new QTabWidget(ventana);
    capa->addWidget(Pestanas);
    for (CPropertyPage* pagina : Paginas) {
        // Each tab holds an empty frame until its page is first shown.
        auto* marco = new QWidget;
        if (const PlantillaDialogo* p = pagina->Plantilla()) {
            // The frame reserves the page's template size, converted from dialog units, before the
            // page window exists.
            marco->setMinimumSize(UnidadesAPixelesX(p->Ancho), UnidadesAPixelesY(p->Alto));
            Pestanas->addTab(marco, DesdeLatin1(p->Titulo));
        } else {
            Pestanas->addTab(marco, QString());
        }
    }
    auto* botones = new QDialogButtonBox(ventana);
    QPushButton* aceptar = botones->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    QPushButton* cancelar = botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    aceptar->setDefault(true);
    capa->addWidget(botones);
    QObject::connect(aceptar, &QPushButton::clicked, ventana, [this]() { PulsaAceptar(); });
    QObject::connect(cancelar, &QPushButton::clicked, ventana, [this]() { PulsaCancelar(); });
    // A tab clicked while the active page refuses OnKillActive snaps back to the active tab, and
    // the blocker keeps that reset from firing this handler again.
    QObject::connect(Pestanas, &QTabWidget::currentChanged, ventana, [this](int indice) {
        if (indice != Activa && !SetActivePage(indice)) {
            const QSignalBlocker bloqueo(Pestanas);
            Pestanas->setCurrentIndex(Activa);
        }
    });
    // Out-of-range start pages are clamped: with three pages, 5 opens page 2 and -1 opens page 0.
    if (!Paginas.empty())
        ActivaPagina(std::clamp(PaginaInicial, 0, GetPageCount() - 1));
}

void CPropertySheet::DestruyeVentana()
{
    for (size_t i = 0; i < Creadas.size(); ++i)
        if (Creadas[i])
            Paginas[i]->DestruyeVentana();
    Creadas.clear();
    Pestanas = nullptr;
    Activa = -1;
    // Deleting the window takes the tab widget, frames and buttons with it as children, which is
    // why Pestanas is only nulled.
    if (QWidget* ventana = Detach())
        delete ventana;
}

void CPropertySheet::ActivaPagina(int indice)
{
    Activa = indice;
    {
        const QSignalBlocker bloqueo(Pestanas);
        Pestanas->setCurrentIndex(indice);
    }
    CPropertyPage* pagina = Paginas[static_cast<size_t>(indice)];
    // First activation only: the page's window is built inside its tab's frame and IniciaDialogo
    // runs once. Later activations just run OnSetActive and AjustaTextos.
    if (!Creadas[static_cast<size_t>(indice)]) {
        Creadas[static_cast<size_t>(indice)] = true;
        QWidget* marco = Pestanas->widget(indice);
        pagina->CreaVentana(marco, true);
        pagina->Widget()->show();
        pagina->IniciaDialogo();
    }
    pagina->OnSetActive();
    pagina->AjustaTextos();
}

int CPropertySheet::AnchoLibrePagina(const CPropertyPage& pagina) const
{
    const QWidget* ventana = Widget();
    if (!ventana || !Pestanas || !pagina.Widget())
        return 0;
    int mayor = 0;
    for (int i = 0; i < Pestanas->count(); ++i)
        mayor = std::max(mayor, Pestanas->widget(i)->minimumWidth());
    // Before the window is first shown its width is not yet its own.
    const int ancho = ventana->isVisible() ? ventana->width() : ventana->sizeHint().width();
    // Widest frame minimum minus this page's width, plus what the window can still gain on screen:
    // 400, 300 and 50 give 150. The result is never below zero.
    return std::max(0, mayor - pagina.Widget()->width() + AnchoLibreEnPantalla(ventana, ancho));
}

void CPropertySheet::AjustaAPaginas()
{
    QWidget* ventana = Widget();
    if (!ventana || !Pestanas)
        return;
    for (size_t i = 0; i < Paginas.size(); ++i)
        if (Creadas[i] && Paginas[i]->Widget()) {
            QWidget* marco = Pestanas->widget(static_cast<int>(i));
            // expandedTo only grows a frame, so a page that later shrinks leaves its tab as large
            // as before.
            marco->setMinimumSize(marco->minimumSize().expandedTo(Paginas[i]->Widget()->size()));
        }
    Pestanas->updateGeometry();
    if (QLayout* capa = ventana->layout()) {
        // Invalidating then activating the layout recomputes the window size from the grown tabs
        // now, before MantenEnPantalla is applied.
        capa->invalidate();
        capa->activate();
    }
    MantenEnPantalla(ventana);
}

int CPropertyPage::AnchoParaCrecer() const
{
    // A page not added to a sheet gets no room, and its growth is ignored.
    return Hoja ? Hoja->AnchoLibrePagina(*this) : 0;
}

void CPropertyPage::HaCrecido()
{
    if (Hoja)
        Hoja->AjustaAPaginas();
}

bool CPropertySheet::SetActivePage(int indice)
{
    // False without a window or for a bad index. The current page counts as success without being
    // asked.
    if (!Widget() || indice < 0 || indice >= GetPageCount())
        return false;
    if (indice == Activa)
        return true;
    if (CPropertyPage* actual = GetActivePage(); actual && !actual->OnKillActive())
        return false;
    ActivaPagina(indice);
    return true;
}

void CPropertySheet::PulsaAceptar()
{
    // The active page validates first, then each created page applies in tab order. The first
    // refusal stops there, with the window open and earlier pages already applied.
    if (CPropertyPage* actual = GetActivePage(); actual && !actual->OnKillActive())
        return;
    for (size_t i = 0; i < Paginas.size(); ++i)
        if (Creadas[i] && !Paginas[i]->OnApply())
            return;
    Termina(IDOK);
}

void CPropertySheet::PulsaCancelar()
{
    for (size_t i = 0; i < Paginas.size(); ++i)
        if (Creadas[i])
            Paginas[i]->OnReset();
    Termina(IDCANCEL);
}

void CPropertySheet::Termina(int resultado)
{
    ResultadoModal = resultado;
    Terminado = true;
    // Outside DoModal's exec there is no loop to end, so only the result and Terminado are
    // recorded, which Abierto then reports.
    if (EnBucle)
        static_cast<QDialog*>(Widget())->done(resultado);
}

int CPropertySheet::DoModal()
{
    if (GuionDialogos* guion = GuionDialogos::Activo())
        return guion->EjecutaHoja(*this);
    QWidget* padre = Padre && Padre->Widget() ? Padre->Widget() : QApplication::activeWindow();
    CreaVentana(padre);
    EnBucle = true;
    static_cast<QDialog*>(Widget())->exec();
    EnBucle = false;
    const int resultado = ResultadoModal;
    DestruyeVentana();
    return resultado;
}
