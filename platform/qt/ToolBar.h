// Toolbars of the main frame: buttons that share the frame's command actions
// (so a menu item, a button and an accelerator with one id are one command),
// and the combo-box button with item data.
#pragma once

#include "platform/qt/Wnd.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CFrameWndEx;
class CMFCToolBar;
#include <QAction>
#include <QComboBox>
#include <QToolBar>

class CMFCToolBarButton {
public:
    explicit CMFCToolBarButton(int id = 0) : m_nID(id) {}
    virtual ~CMFCToolBarButton();
    CMFCToolBarButton(const CMFCToolBarButton&) = delete;
    CMFCToolBarButton& operator=(const CMFCToolBarButton&) = delete;

    bool IsSeparator() const { return m_nID == 0; }
    // The action that shows this button in its toolbar (null when not placed).
    QAction* Accion() const { return EnBarra.data(); }

    int m_nID;

protected:
    friend class CMFCToolBar;
    // Puts the button in the toolbar before the given action (null: at the end).
    virtual void Coloca(CMFCToolBar& barra, QAction* antes);
    QPointer<QAction> EnBarra;
    bool Propio = false;   // EnBarra belongs to this button (not a shared action)
    QPointer<QToolBar> Barra;
};

// A drop-down list in a toolbar; each item carries a number (a pointer, for
// the programs) as its data. Selecting an item with the mouse routes the
// button's command with CBN_SELENDOK; the methods here never notify.
class CMFCToolBarComboBoxButton : public CMFCToolBarButton {
public:
    CMFCToolBarComboBoxButton(int id, int ancho = 150);
    ~CMFCToolBarComboBoxButton() override;

    int AddItem(const std::string& texto, std::uintptr_t dato = 0);   // returns its index
    int GetCount() const;
    bool SelectItem(int indice);                    // -1 clears the selection
    bool SelectItem(const std::string& texto);
    bool SelectItemData(std::uintptr_t dato);      // the first item with that data
    int GetCurSel() const;                          // -1 when none
    std::uintptr_t GetItemData(int indice = -1) const;   // -1: the selected item; 0 when none
    std::string GetItem(int indice = -1) const;
    std::string GetText() const;                    // the selected item's text
    bool DeleteItem(int indice);
    void RemoveAllItems();
    QComboBox* Combo() const { return Lista.data(); }

protected:
    void Coloca(CMFCToolBar& barra, QAction* antes) override;

private:
    QPointer<QComboBox> Lista;
};

class CMFCToolBar : public CWnd {
public:
    CMFCToolBar() = default;
    ~CMFCToolBar() override;

    // Creates the bar on the frame (top dock area) with its window id.
    bool Create(CFrameWndEx* marco, int id);
    // Builds the buttons of the toolbar resource with that id, then lets the
    // frame adjust them (OnResetToolBar). False when there is no such resource.
    bool LoadToolBar(int idRecurso);
    // Back to the buttons of the resource (the customise dialog's reset).
    void RestoreOriginalState();

    int GetCount() const { return static_cast<int>(Botones.size()); }
    CMFCToolBarButton* GetButton(int indice) const;
    int CommandToIndex(int id) const;   // -1 when absent
    // Replaces every button with that command by a copy made by fabrica;
    // returns how many were replaced.
    template <class F>
    int ReplaceButton(int id, F fabrica)
    {
        int n = 0;
        for (size_t i = 0; i < Botones.size(); ++i)
            if (Botones[i]->m_nID == id) {
                Sustituye(i, fabrica());
                ++n;
            }
        return n;
    }
    // Adds a button at the end (the customise dialog's drag, in code).
    void InsertButton(std::unique_ptr<CMFCToolBarButton> boton);
    bool RemoveButton(int indice);

    int GetResourceID() const { return IdRecurso; }
    QToolBar* Barra() const { return LaBarra.data(); }
    CFrameWndEx* Marco() const { return ElMarco; }

private:
    void Sustituye(size_t indice, std::unique_ptr<CMFCToolBarButton> boton);

    QPointer<QToolBar> LaBarra;
    CFrameWndEx* ElMarco = nullptr;
    int IdRecurso = 0;
    std::vector<std::unique_ptr<CMFCToolBarButton>> Botones;
};
