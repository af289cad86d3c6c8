/*
 * Shows context menus from menu resources, either registered here by name and id or looked up
 * directly. ShowPopupMenu works on a copy of the menu and runs the update handlers over it,
 * recording enabling, check marks and texts in a MenuMostrado. It then either hands that to a
 * file-wide script or builds and runs a QMenu. Finally it routes the chosen id to the owner and
 * then to the main frame.
 */
#include "platform/qt/ContextMenuManager.h"

#include "platform/qt/FrameWndEx.h"
#include "platform/qt/Latin1.h"
#include "platform/qt/RegistroRecursos.h"
#include "platform/qt/WinAppEx.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

namespace {

// When set, the script stands in for the user: it receives the prepared menu and returns the
// chosen id, or 0 for none.
CContextMenuManager::Guion ElGuion;

// Runs the update handlers of every command of the menu, recording them and
// applying the texts they set.
void Actualiza(CFrameWndEx* marco, CCmdTarget* propietario, std::vector<ElementoMenu>& elementos,
               MenuMostrado& mostrado)
{
    for (ElementoMenu& e : elementos) {
        if (!e.Hijos.empty()) {
            Actualiza(marco, propietario, e.Hijos, mostrado);
            continue;
        }
        if (e.Id == 0)
            continue;
        // With a frame, the frame works out the state. Without one, only the owner is asked, and a
        // command it handled without calling Enable stays disabled.
        CCmdUI ui = marco ? marco->EstadoComando(e.Id, propietario) : CCmdUI(e.Id);
        if (!marco && propietario && propietario->OnCmdMsg(e.Id, CN_COMMAND, &ui) && !ui.HabilitadoCambiado)
            ui.Habilitado = false;
        mostrado.Habilitado[e.Id] = ui.Habilitado;
        mostrado.Marca[e.Id] = ui.Marca;
        if (ui.Texto)
            e.Texto = *ui.Texto;
    }
}

void Construye(QMenu* menu, const std::vector<ElementoMenu>& elementos, const MenuMostrado& mostrado,
               CFrameWndEx* marco)
{
    for (const ElementoMenu& e : elementos) {
        if (!e.Hijos.empty()) {
            Construye(menu->addMenu(DesdeLatin1(e.Texto)), e.Hijos, mostrado, marco);
        } else if (e.Id == 0) {
            menu->addSeparator();
        } else {
            QAction* a = menu->addAction(DesdeLatin1(e.Texto));
            a->setData(e.Id);
            // at() cannot miss here, because Actualiza recorded every non-separator leaf of the
            // same element list.
            a->setEnabled(mostrado.Habilitado.at(e.Id));
            if (int marca = mostrado.Marca.at(e.Id)) {
                a->setCheckable(true);
                a->setChecked(marca != 0);
            }
            // The icon is borrowed from the frame's action for the same command.
            if (marco)
                if (QAction* compartida = marco->Accion(e.Id))
                    a->setIcon(compartida->icon());
        }
    }
}

}

void CContextMenuManager::SetGuion(Guion guion)
{
    ElGuion = std::move(guion);
}

const Recursos* CContextMenuManager::RecursosEnUso() const
{
    return Fuente ? Fuente : GetRecursos();
}

bool CContextMenuManager::AddMenu(const std::string& nombre, int id)
{
    const Recursos* fuente = RecursosEnUso();
    // Only ids present in the resources are registered. A name given again is pointed at the new
    // id.
    if (!fuente || !fuente->BuscaMenu(id))
        return false;
    Nombres[nombre] = id;
    return true;
}

const Menu* CContextMenuManager::GetMenuById(int id) const
{
    for (const auto& [nombre, registrado] : Nombres)
        if (registrado == id)
            return RecursosEnUso()->BuscaMenu(id);
    return nullptr;
}

const Menu* CContextMenuManager::GetMenuByName(const std::string& nombre) const
{
    auto it = Nombres.find(nombre);
    return it == Nombres.end() ? nullptr : RecursosEnUso()->BuscaMenu(it->second);
}

int CContextMenuManager::ShowPopupMenu(int id, QPoint pantalla, CCmdTarget* propietario)
{
    // This form needs no registration: any menu in the resources can be shown.
    const Recursos* fuente = RecursosEnUso();
    const Menu* menu = fuente ? fuente->BuscaMenu(id) : nullptr;
    return menu ? ShowPopupMenu(*menu, pantalla, propietario) : 0;
}

namespace {

// Gives the item with that command, anywhere in the menu, a new text.
bool CambiaTexto(std::vector<ElementoMenu>& elementos, int idComando, const std::string& texto)
{
    for (ElementoMenu& e : elementos) {
        if (e.Hijos.empty() && e.Id == idComando) {
            e.Texto = texto;
            return true;
        }
        if (CambiaTexto(e.Hijos, idComando, texto))
            return true;
    }
    return false;
}

}  // namespace

int CContextMenuManager::ShowPopupMenu(int id, QPoint pantalla, CCmdTarget* propietario, int idComando,
                                       const std::string& texto)
{
    const Menu* registrado = GetMenuById(id);
    if (!registrado)
        return ShowPopupMenu(id, pantalla, propietario);
    // The menu is copied, so the text change never reaches the resource. An unregistered id falls
    // back to the plain form and shows without the change.
    Menu menu = *registrado;
    if (idComando != 0)
        CambiaTexto(menu.Elementos, idComando, texto);
    return ShowPopupMenu(menu, pantalla, propietario);
}

int CContextMenuManager::ShowPopupMenu(const Menu& menu, QPoint pantalla, CCmdTarget* propietario)
{
    CFrameWndEx* marco = AfxGetMainWnd();
    MenuMostrado mostrado;
    mostrado.Contenido = menu;
    // A menu resource holds its context menu as its one popup: that popup shows.
    if (menu.Elementos.size() == 1 && !menu.Elementos[0].Hijos.empty())
        mostrado.Contenido.Elementos = menu.Elementos[0].Hijos;
    Actualiza(marco, propietario, mostrado.Contenido.Elementos, mostrado);

    int elegido = 0;
    if (ElGuion) {
        elegido = ElGuion(mostrado);
        // operator[] yields false for an id the menu never recorded, so a script that returns an
        // unknown id also chooses nothing.
        if (elegido != 0 && !mostrado.Habilitado[elegido])
            elegido = 0;   // a disabled item cannot be chosen
    } else {
        QMenu emergente(marco ? marco->Ventana() : nullptr);
        Construye(&emergente, mostrado.Contenido.Elementos, mostrado, marco);
        if (QAction* a = emergente.exec(pantalla))
            elegido = a->data().toInt();
    }
    if (elegido == 0)
        return 0;
    // The owner gets the command first; the frame gets it only when there is no owner or the owner
    // did not handle it.
    if (!(propietario && propietario->OnCmdMsg(elegido, CN_COMMAND, nullptr)) && marco)
        marco->OnCmdMsg(elegido, CN_COMMAND, nullptr);
    return elegido;
}
