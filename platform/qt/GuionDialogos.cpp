/*
 * Lets a test script act for the user in dialogs, property sheets, file requests, colour buttons
 * and menu buttons. A GuionDialogos instance makes itself the active one and keeps the instance it
 * replaced. It queues scripts, first in first out, keyed by dialog template id or sheet title,
 * along with answers for files, colours and menu commands. EjecutaDialogo and EjecutaHoja show the
 * window without a modal loop and hand the script a DialogoGuion or HojaGuion, whose
 * ControlesGuion methods act on controls by id. Requests with no queued answer, and many misuses
 * such as missing or disabled controls or absent items, go into Inesperados; Pendientes lists the
 * answers never used.
 */
#include "platform/qt/GuionDialogos.h"

#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/Controles.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/Latin1.h"
#include "platform/qt/PropertySheet.h"
#include "platform/qt/WidgetsQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTreeWidget>

namespace {
// The active instance; while none is installed, Anota records nothing.
GuionDialogos* Instalado = nullptr;

void Anota(const std::string& texto)
{
    if (Instalado)
        Instalado->Inesperados.push_back(texto);
}
} // namespace

// --- ControlesGuion ---

QWidget* ControlesGuion::Control(int id) const
{
    // A missing id is noted here, so every ControlesGuion method that goes through Control notes a
    // bad id and then treats the control as absent.
    QWidget* w = Ventana.BuscaControl(id);
    if (!w)
        Anota(Formatea("control %d inexistente", id));
    return w;
}

void ControlesGuion::Escribe(int id, const std::string& texto)
{
    // A disabled control is refused and noted, since a user could not type into it.
    QWidget* w = Control(id);
    if (w && !w->isEnabled())
        Anota(Formatea("escritura en el control deshabilitado %d", id));
    else
        CWnd::PonTexto(w, texto);
}

std::string ControlesGuion::Lee(int id) const
{
    return CWnd::LeeTexto(Control(id));
}

void ControlesGuion::Marca(int id, bool marcada)
{
    // Clicking only when the state differs, instead of calling setChecked, makes the button emit
    // its click signals as a user toggle would; a button already in the wanted state gets no
    // click.
    if (auto* b = qobject_cast<QAbstractButton*>(Control(id)); b && b->isChecked() != marcada)
        b->click();
}

bool ControlesGuion::Marcada(int id) const
{
    auto* b = qobject_cast<QAbstractButton*>(Control(id));
    return b && b->isChecked();
}

void ControlesGuion::Pulsa(int id)
{
    if (auto* b = qobject_cast<QAbstractButton*>(Control(id)))
        b->click();
}

void ControlesGuion::Elige(int id, int indice)
{
    QWidget* w = Control(id);
    if (!w)
        return;
    if (!w->isEnabled()) {
        Anota(Formatea("elección en el control deshabilitado %d", id));
        return;
    }
    // Only combos note an out-of-range index; lists and trees ignore one silently, and for trees
    // only top-level rows count.
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (indice < 0 || indice >= c->count()) {
            Anota(Formatea("elemento %d inexistente en el control %d", indice, id));
            return;
        }
        c->setCurrentIndex(indice);
        // setCurrentIndex alone does not emit activated, which Qt sends only on a user choice, so
        // it is emitted here for handlers tied to user selection.
        emit c->activated(indice);
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        if (indice >= 0 && indice < l->count())
            l->setCurrentRow(indice, QItemSelectionModel::ClearAndSelect);
    } else if (auto* t = qobject_cast<QTreeWidget*>(w)) {
        if (indice >= 0 && indice < t->topLevelItemCount())
            t->setCurrentItem(t->topLevelItem(indice), 0, QItemSelectionModel::ClearAndSelect);
    }
}

void ControlesGuion::EligeTexto(int id, const std::string& texto)
{
    QWidget* w = Control(id);
    const QString q = DesdeLatin1(texto);
    // Combos and lists go through Elige and so get its disabled check; for example, a combo
    // holding "A" and "B" with texto "B" finds i = 1 and calls Elige(id, 1). A tree item found at
    // any depth is made current directly, with no disabled check.
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        const int i = c->findText(q, Qt::MatchExactly);
        if (i < 0)
            Anota(Formatea("texto '%s' inexistente en el control %d", texto.c_str(), id));
        else
            Elige(id, i);
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        const auto items = l->findItems(q, Qt::MatchExactly);
        if (items.isEmpty())
            Anota(Formatea("texto '%s' inexistente en el control %d", texto.c_str(), id));
        else
            Elige(id, l->row(items.front()));
    } else if (auto* t = qobject_cast<QTreeWidget*>(w)) {
        const auto items = t->findItems(q, Qt::MatchExactly | Qt::MatchRecursive);
        if (items.isEmpty())
            Anota(Formatea("texto '%s' inexistente en el control %d", texto.c_str(), id));
        else
            t->setCurrentItem(items.front(), 0, QItemSelectionModel::ClearAndSelect);
    }
}

void ControlesGuion::PulsaFila(int id, int fila, bool doble)
{
    auto* t = qobject_cast<QTreeWidget*>(Control(id));
    if (!t)
        return;
    // The row counts top-level items only; itemClicked is emitted before itemDoubleClicked, as a
    // real double click gives both.
    QTreeWidgetItem* item = fila >= 0 && fila < t->topLevelItemCount() ? t->topLevelItem(fila) : nullptr;
    if (item) {
        t->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
        emit t->itemClicked(item, 0);
        if (doble)
            emit t->itemDoubleClicked(item, 0);
    } else {
        Anota(Formatea("fila %d inexistente en el control %d", fila, id));
    }
}

void ControlesGuion::Gira(int id, int delta)
{
    if (auto* s = dynamic_cast<BotonesSpin*>(Control(id)))
        s->Gira(delta);
}

void ControlesGuion::Mueve(int id, int posicion)
{
    if (auto* d = qobject_cast<QSlider*>(Control(id)))
        d->setValue(posicion);
}

bool ControlesGuion::Habilitado(int id) const
{
    QWidget* w = Control(id);
    return w && w->isEnabled();
}

bool ControlesGuion::Visible(int id) const
{
    QWidget* w = Control(id);
    return w && !w->isHidden();
}

// Walks up from the focused widget to the first ancestor with a nonzero id, stopping at the
// window. Focus on the window itself, under no identified control, or with no window at all gives
// 0.
int ControlesGuion::IdFoco() const
{
    QWidget* ventana = Ventana.Widget();
    QWidget* foco = ventana ? ventana->focusWidget() : nullptr;
    // An editable combo's line edit stands for the combo.
    while (foco && foco != ventana && CWnd::IdDe(foco) == 0)
        foco = foco->parentWidget();
    return foco && foco != ventana ? CWnd::IdDe(foco) : 0;
}

// --- DialogoGuion and HojaGuion ---

DialogoGuion::DialogoGuion(CDialog& dialogo) : ControlesGuion(dialogo), Dialogo(dialogo)
{
}

void DialogoGuion::Acepta()
{
    // With no OK button, the BN_CLICKED notification for IDOK is sent directly, so the dialog's OK
    // handling still runs.
    if (Dialogo.BuscaControl(IDOK))
        Pulsa(IDOK);
    else
        Dialogo.Notifica(BN_CLICKED, IDOK);
}

void DialogoGuion::Cancela()
{
    // With no Cancel button, OnCancel is called instead.
    if (Dialogo.BuscaControl(IDCANCEL))
        Pulsa(IDCANCEL);
    else
        Dialogo.OnCancel();
}

bool DialogoGuion::Abierto() const
{
    return Dialogo.Abierto();
}

bool HojaGuion::ActivaPagina(int indice)
{
    return Hoja.SetActivePage(indice);
}

// Built on whichever page is active now; after ActivaPagina, call Pagina again to reach the new
// page.
ControlesGuion HojaGuion::Pagina()
{
    return ControlesGuion(PaginaActiva());
}

CPropertyPage& HojaGuion::PaginaActiva()
{
    // Dereferences GetActivePage, so the sheet needs an active page.
    return *Hoja.GetActivePage();
}

void HojaGuion::Acepta()
{
    Hoja.PulsaAceptar();
}

void HojaGuion::Cancela()
{
    Hoja.PulsaCancelar();
}

bool HojaGuion::Abierto() const
{
    return Hoja.Abierto();
}

// --- GuionDialogos ---

GuionDialogos::GuionDialogos() : Anterior(Instalado)
{
    // Anterior is restored on destruction, so nested instances are meant to end in reverse order
    // of creation.
    Instalado = this;
    // The hook reads whichever instance is active when it is called. An empty colour queue is
    // noted as "color" and returns false, meaning no colour is chosen.
    CMFCColorButton::EleccionPrueba() = [](COLORREF& color) {
        if (!Instalado)
            return false;
        if (Instalado->Colores.empty()) {
            Instalado->Inesperados.push_back("color");
            return false;
        }
        color = Instalado->Colores.front();
        Instalado->Colores.pop_front();
        return true;
    };
    // Returns 0, meaning no command, when nothing is installed or the queue is empty.
    CMFCMenuButton::EleccionPrueba() = [](QMenu*) {
        if (!Instalado)
            return 0;
        if (Instalado->Comandos.empty()) {
            Instalado->Inesperados.push_back("menu");
            return 0;
        }
        const int comando = Instalado->Comandos.front();
        Instalado->Comandos.pop_front();
        return comando;
    };
}

GuionDialogos::~GuionDialogos()
{
    Instalado = Anterior;
    // The hooks are cleared only when no outer instance remains, because they serve any outer
    // instance through Instalado.
    if (!Instalado) {
        CMFCColorButton::EleccionPrueba() = nullptr;
        CMFCMenuButton::EleccionPrueba() = nullptr;
    }
}

GuionDialogos* GuionDialogos::Activo()
{
    return Instalado;
}

void GuionDialogos::Registra(int idPlantilla, std::function<void(DialogoGuion&)> guion)
{
    // Several scripts for one template run in registration order, one per opening.
    Dialogos[idPlantilla].push_back(std::move(guion));
}

void GuionDialogos::RegistraHoja(const std::string& titulo, std::function<void(HojaGuion&)> guion)
{
    Hojas[titulo].push_back(std::move(guion));
}

void GuionDialogos::RespondeArchivo(const std::string& ruta)
{
    Archivos.push_back(ruta);
}

void GuionDialogos::RespondeColor(COLORREF color)
{
    Colores.push_back(color);
}

void GuionDialogos::RespondeMenu(int comando)
{
    Comandos.push_back(comando);
}

std::vector<std::string> GuionDialogos::Pendientes() const
{
    std::vector<std::string> pendientes;
    // Order is dialogs, sheets, files, colours, then menus; each unused item gives one entry, so
    // two unused scripts for dialog 5 give "dialogo 5" twice.
    for (const auto& [id, guiones] : Dialogos)
        for (size_t i = 0; i < guiones.size(); ++i)
            pendientes.push_back(Formatea("dialogo %d", id));
    for (const auto& [titulo, guiones] : Hojas)
        for (size_t i = 0; i < guiones.size(); ++i)
            pendientes.push_back("hoja " + titulo);
    for (const std::string& ruta : Archivos)
        pendientes.push_back("archivo " + ruta);
    for (size_t i = 0; i < Colores.size(); ++i)
        pendientes.push_back("color");
    for (int comando : Comandos)
        pendientes.push_back(Formatea("menu %d", comando));
    return pendientes;
}

namespace {
// Shows a window without waiting, so focus and visibility behave as on screen.
void Muestra(QWidget* ventana)
{
    ventana->show();
    ventana->activateWindow();
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    QApplication::setActiveWindow(ventana);
#endif
}
} // namespace

int GuionDialogos::EjecutaDialogo(CDialog& dialogo)
{
    const std::string nombre = Formatea("dialogo %d", dialogo.IdPlantilla());
    // Every opening is logged before lookup, even an unexpected one. With no script, IDCANCEL is
    // returned without creating any window.
    Abiertos.push_back(nombre);
    auto it = Dialogos.find(dialogo.IdPlantilla());
    if (it == Dialogos.end() || it->second.empty()) {
        Inesperados.push_back(nombre);
        return IDCANCEL;
    }
    // The script is taken off the queue before it runs, so a nested opening of the same template
    // gets the next script. Its map entry is erased once empty, so Pendientes stops listing it.
    auto guion = std::move(it->second.front());
    it->second.pop_front();
    if (it->second.empty())
        Dialogos.erase(it);

    // The window is shown before IniciaDialogo and AjustaTextos; if initialisation already closed
    // the dialog, the script is skipped.
    dialogo.CreaVentana(QApplication::activeWindow(), false);
    Muestra(dialogo.Widget());
    dialogo.IniciaDialogo();
    dialogo.AjustaTextos();
    if (dialogo.Abierto()) {
        DialogoGuion acciones(dialogo);
        guion(acciones);
    }
    // A dialog the script left open is noted and ended with IDCANCEL before its result is read and
    // its window destroyed.
    if (dialogo.Abierto()) {
        Inesperados.push_back(nombre + " sin cerrar");
        dialogo.EndDialog(IDCANCEL);
    }
    const int resultado = dialogo.Resultado();
    dialogo.DestruyeVentana();
    return resultado;
}

int GuionDialogos::EjecutaHoja(CPropertySheet& hoja)
{
    const std::string nombre = "hoja " + hoja.GetTitle();
    Abiertos.push_back(nombre);
    auto it = Hojas.find(hoja.GetTitle());
    if (it == Hojas.end() || it->second.empty()) {
        Inesperados.push_back(nombre);
        return IDCANCEL;
    }
    auto guion = std::move(it->second.front());
    it->second.pop_front();
    if (it->second.empty())
        Hojas.erase(it);

    hoja.CreaVentana(QApplication::activeWindow());
    Muestra(hoja.Widget());
    HojaGuion acciones(hoja);
    // Unlike dialogs, the script runs without first checking that the sheet is open.
    guion(acciones);
    if (hoja.Abierto()) {
        Inesperados.push_back(nombre + " sin cerrar");
        hoja.PulsaCancelar();
    }
    const int resultado = hoja.Resultado();
    hoja.DestruyeVentana();
    return resultado;
}

bool GuionDialogos::RespuestaArchivo(const PeticionArchivo& peticion, std::string& ruta)
{
    // Every request is kept in PeticionesArchivo and in Abiertos; with no answer queued, false is
    // returned and ruta is left unchanged.
    PeticionesArchivo.push_back(peticion);
    Abiertos.push_back(peticion.Abrir ? "archivo abrir" : "archivo guardar");
    if (Archivos.empty()) {
        Inesperados.push_back(peticion.Abrir ? "archivo abrir" : "archivo guardar");
        return false;
    }
    ruta = Archivos.front();
    Archivos.pop_front();
    return true;
}
