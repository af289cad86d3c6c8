/*
 * Keeps each target's own maps of command, notification and update handlers. A command runs the
 * handler keyed by its id and code, or else the first CN_COMMAND range that covers the id. An
 * update picks a state handler and enables the item when a command handler exists.
 */
#include "platform/qt/CmdTarget.h"

void CCmdTarget::OnCommand(int id, std::function<void()> manejador)
{
    // Registering the same id and code again replaces the earlier handler. Ranges instead
    // accumulate, and the earliest matching one wins.
    Comandos[{id, CN_COMMAND}] = std::move(manejador);
}

void CCmdTarget::OnNotify(int id, int codigo, std::function<void()> manejador)
{
    Comandos[{id, codigo}] = std::move(manejador);
}

void CCmdTarget::OnCommandRange(int primero, int ultimo, std::function<void(int)> manejador)
{
    Rangos.push_back({primero, ultimo, std::move(manejador), nullptr});
}

void CCmdTarget::OnUpdateCommandUI(int id, std::function<void(CCmdUI*)> manejador)
{
    Actualizaciones[id] = std::move(manejador);
}

void CCmdTarget::OnUpdateCommandUIRange(int primero, int ultimo, std::function<void(CCmdUI*)> manejador)
{
    Rangos.push_back({primero, ultimo, nullptr, std::move(manejador)});
}

bool CCmdTarget::OnCmdMsg(int id, int codigo, CCmdUI* ui)
{
    return ManejaPropio(id, codigo, ui);
}

bool CCmdTarget::ManejaPropio(int id, int codigo, CCmdUI* ui)
{
    if (ui) {
        // Any handler of the id (a combo box's selection too) enables it,
        // unless an update handler decides otherwise.
        bool tieneComando = false;
        for (const auto& [clave, manejador] : Comandos)
            if (clave.first == id)
                tieneComando = true;
        for (const Rango& r : Rangos)
            if (r.Comando && id >= r.Primero && id <= r.Ultimo)
                tieneComando = true;
        std::function<void(CCmdUI*)> actualiza;
        // An update handler for the exact id takes precedence over ranges. Among ranges, the first
        // one registered that covers the id is used.
        if (auto it = Actualizaciones.find(id); it != Actualizaciones.end())
            actualiza = it->second;
        else
            for (const Rango& r : Rangos)
                if (r.Actualiza && id >= r.Primero && id <= r.Ultimo && !actualiza)
                    actualiza = r.Actualiza;
        if (actualiza) {
            actualiza(ui);
            // If the update handler never called Enable, the item is enabled only when a command
            // handler exists. A handler that called Enable(false) keeps it disabled.
            if (!ui->HabilitadoCambiado && tieneComando)
                ui->Enable(true);
            return true;
        }
        if (tieneComando) {
            ui->Enable(true);
            return true;
        }
        // With neither kind of handler the result is false, and the item keeps Habilitado false.
        return false;
    }
    if (auto it = Comandos.find({id, codigo}); it != Comandos.end()) {
        auto manejador = it->second;   // a handler may re-register handlers
        manejador();
        return true;
    }
    if (codigo == CN_COMMAND)
        for (const Rango& r : Rangos)
            if (r.Comando && id >= r.Primero && id <= r.Ultimo) {
                auto manejador = r.Comando;
                manejador(id);
                return true;
            }
    return false;
}
