// Context menus registered by name and shown at a point. Their commands run
// their update handlers before the menu opens and go to the owner first, then
// through the main frame like any other command.
#pragma once

#include "resources/Recursos.h"

#include <QPoint>

#include <functional>
#include <map>
#include <string>

class CCmdTarget;

// What a shown context menu offered: the menu as shown (texts after the update
// handlers) and the state of each command.
struct MenuMostrado {
    Menu Contenido;
    std::map<int, bool> Habilitado;
    std::map<int, int> Marca;
};

class CContextMenuManager {
public:
    explicit CContextMenuManager(const Recursos* recursos = nullptr) : Fuente(recursos) {}

    // The menus come from these resources, or else from the program's.
    void SetRecursos(const Recursos* recursos) { Fuente = recursos; }
    // Registers menu resource id under a name; false when there is no such menu.
    bool AddMenu(const std::string& nombre, int id);
    // The registered menu with that resource id (null when not registered).
    const Menu* GetMenuById(int id) const;
    const Menu* GetMenuByName(const std::string& nombre) const;

    // Shows a menu at a screen point and runs the chosen command (through the
    // owner when it handles it, else the main frame). Returns the command, 0
    // when none was chosen. A menu that is a single popup shows that popup's
    // items (as the program's context-menu resources are written).
    int ShowPopupMenu(const Menu& menu, QPoint pantalla, CCmdTarget* propietario = nullptr);
    int ShowPopupMenu(int id, QPoint pantalla, CCmdTarget* propietario = nullptr);
    // The same, with the item of command idComando (when not 0) under a text of
    // the moment ("Editar nudo 3..."), anywhere in the registered menu.
    int ShowPopupMenu(int id, QPoint pantalla, CCmdTarget* propietario, int idComando, const std::string& texto);

    // Tests: the menu is handed to this function, which returns the command to
    // choose (0: none), instead of opening a real menu.
    using Guion = std::function<int(const MenuMostrado&)>;
    static void SetGuion(Guion guion);

private:
    const Recursos* RecursosEnUso() const;
    const Recursos* Fuente;
    std::map<std::string, int> Nombres;
};
