// Command routing by numeric id, as the Windows framework does it: menu items,
// toolbar buttons and accelerators share one id; each target (application,
// document, view, frame) keeps handlers for the ids it serves, and an update
// handler decides whether a command is enabled, checked, and what it reads.
// A command that nobody handles is disabled.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Notification codes routed with a command id (0 is a plain command).
constexpr int CN_COMMAND = 0;
constexpr int CBN_SELENDOK = 9;   // a combo box's selection chosen by the user

// The state an update handler gives to the items of one command id.
class CCmdUI {
public:
    explicit CCmdUI(int id) : m_nID(id) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(bool habilitar = true) { Habilitado = habilitar; HabilitadoCambiado = true; }
    virtual void SetCheck(int marca = 1) { Marca = marca; Marcable = true; }
    virtual void SetText(const std::string& texto) { Texto = texto; }

    int m_nID;
    bool Habilitado = false;            // disabled until a handler enables it
    bool HabilitadoCambiado = false;
    int Marca = 0;
    bool Marcable = false;              // some handler set the check mark
    std::optional<std::string> Texto;   // unset: the item keeps its text
};

class CCmdTarget {
public:
    CCmdTarget() = default;
    virtual ~CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // Routes a command (ui null) or its update (ui set) through this target and
    // whatever it passes it to; true when someone handled it. The base looks
    // only at this target's own handlers.
    virtual bool OnCmdMsg(int id, int codigo, CCmdUI* ui);

    // Handler registration, in place of the framework's message maps.
    void OnCommand(int id, std::function<void()> manejador);
    void OnCommandRange(int primero, int ultimo, std::function<void(int)> manejador);
    void OnNotify(int id, int codigo, std::function<void()> manejador);
    void OnUpdateCommandUI(int id, std::function<void(CCmdUI*)> manejador);
    void OnUpdateCommandUIRange(int primero, int ultimo, std::function<void(CCmdUI*)> manejador);

    // Member-function forms: OnCommand(ID, this, &CFrazolDoc::OnAlgo).
    template <class T>
    void OnCommand(int id, T* objeto, void (T::*metodo)())
    {
        OnCommand(id, [objeto, metodo] { (objeto->*metodo)(); });
    }
    template <class T>
    void OnUpdateCommandUI(int id, T* objeto, void (T::*metodo)(CCmdUI*))
    {
        OnUpdateCommandUI(id, [objeto, metodo](CCmdUI* ui) { (objeto->*metodo)(ui); });
    }

protected:
    // This target's own handlers only.
    bool ManejaPropio(int id, int codigo, CCmdUI* ui);

private:
    struct Rango {
        int Primero, Ultimo;
        std::function<void(int)> Comando;
        std::function<void(CCmdUI*)> Actualiza;
    };
    std::map<std::pair<int, int>, std::function<void()>> Comandos;   // (id, code)
    std::map<int, std::function<void(CCmdUI*)>> Actualizaciones;
    std::vector<Rango> Rangos;
};
