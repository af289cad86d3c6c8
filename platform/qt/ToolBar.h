// Toolbars of the main frame: buttons that share the frame's command actions
// (so a menu item, a button and an accelerator with one id are one command),
// the combo-box button with item data, the customise button at the end of a
// bar, and the drags that move buttons (Alt+drag, or any drag while the
// customise dialog is open) or bring commands from that dialog.
#pragma once

#include "platform/qt/Wnd.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CFrameWndEx;
class CMFCToolBar;
class QMimeData;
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
    // The widget that shows it in its toolbar (null when not placed).
    QWidget* Widget() const;
    // A new button like this one, for another place (a drag between bars).
    virtual std::unique_ptr<CMFCToolBarButton> Copia() const;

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
// Every combo box of one command on the frame's toolbars is one list: a
// change of items or selection made through any of them (or by the mouse)
// reaches all, and a copy placed empty takes the list of the others.
class CMFCToolBarComboBoxButton : public CMFCToolBarButton {
public:
    CMFCToolBarComboBoxButton(int id, int ancho = 150);
    ~CMFCToolBarComboBoxButton() override;
    // The copy keeps the width, the items with their data and the selection.
    std::unique_ptr<CMFCToolBarButton> Copia() const override;
    int GetWidth() const { return Ancho; }
    // The widths a combo box may take (a width read from the settings is
    // brought within them).
    static constexpr int AnchoMinimo = 16;
    static constexpr int AnchoMaximo = 1000;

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
    // The other combo boxes of this command on the frame's bars.
    std::vector<CMFCToolBarComboBoxButton*> Hermanos() const;
    // Each change of the list, on this list alone and without notifying; the
    // public methods apply them to all (EnTodos), and a new copy takes the
    // list of another one (CopiaLista).
    void Agrega(const QString& texto, const QVariant& dato);
    void Selecciona(int indice);
    void Quita(int indice);
    void Vacia();
    void CopiaLista(const CMFCToolBarComboBoxButton& de);
    template <class F>
    void EnTodos(F cambio)
    {
        cambio(*this);
        for (CMFCToolBarComboBoxButton* otro : Hermanos())
            cambio(*otro);
    }

    QPointer<QComboBox> Lista;
    int Ancho;
    CFrameWndEx* Marco = nullptr;
};

// The format of a dragged button: a command of the customise dialog
// ("comando <id>") or a button of a toolbar ("boton <bar id> <index>").
extern const char* const FormatoArrastreBoton;

class CMFCToolBar : public CWnd {
public:
    CMFCToolBar() = default;
    ~CMFCToolBar() override;

    // Creates the bar on the frame (top dock area) with its window id.
    bool Create(CFrameWndEx* marco, int id);
    int GetWindowId() const { return IdVentana; }
    // One of the frame's user-defined toolbars (ids 59432 to 59441).
    bool IsUserDefined() const;
    // Builds the buttons of the toolbar resource with that id, then lets the
    // frame adjust them (OnResetToolBar). False when there is no such resource.
    bool LoadToolBar(int idRecurso);
    // Back to the buttons of the resource (the customise dialog's reset); a
    // user-defined toolbar goes back to empty, as it was made.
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
    // Puts a button before the one at indice (-1 or past the end: last);
    // returns its index. -1 when the bar already shows that command as a
    // plain button (one action shows once per bar).
    int InsertButton(std::unique_ptr<CMFCToolBarButton> boton, int indice = -1);
    bool RemoveButton(int indice);
    void RemoveAllButtons() { Botones.clear(); }
    // Moves the button at indice of origen to before destino of this bar (a
    // copy takes its place, the original goes); the new index, or -1 when
    // this bar cannot take it (nothing changes then).
    int MoveButton(CMFCToolBar& origen, int indice, int destino);
    // True when the buttons differ from the toolbar resource's.
    bool IsChanged() const;

    // The customise button at the end of the bar: a drop-down whose one item
    // runs the command with that text.
    void EnableCustomizeButton(bool habilitar, int idComando, const std::string& texto);
    bool HasCustomizeButton() const { return !Personalizar.isNull(); }
    QAction* CustomizeAction() const { return ItemPersonalizar.data(); }
    // The commands' texts under their pictures.
    void EnableTextLabels(bool habilitar = true);
    bool AreTextLabelsEnabled() const;

    // Drags. What a drag of the button at indice carries; where a drop at a
    // point of the bar (its own coordinates) would insert; a drop there (a
    // command of the customise dialog or a button of any bar of the frame),
    // false when refused; the end of a drag that started here: dropped
    // nowhere (Qt::IgnoreAction), the button goes unless the frame keeps it;
    // a cancelled drag (Escape) leaves it where it was.
    QMimeData* DatosArrastre(int indice) const;
    int IndiceEn(QPoint punto) const;
    bool Suelta(const QMimeData* datos, QPoint punto);
    void TerminaArrastre(int indice, Qt::DropAction resultado, bool cancelado = false);
    // Starts the drag of the button at indice (waits for the drop).
    void ArrastraBoton(int indice);

    int GetResourceID() const { return IdRecurso; }
    QToolBar* Barra() const { return LaBarra.data(); }
    CFrameWndEx* Marco() const { return ElMarco; }

private:
    void Sustituye(size_t indice, std::unique_ptr<CMFCToolBarButton> boton);
    void Vigila(CMFCToolBarButton& boton);
    int IndiceDeWidget(const QWidget* w) const;
    friend class FiltroBarra;

    QPointer<QToolBar> LaBarra;
    CFrameWndEx* ElMarco = nullptr;
    int IdVentana = 0;
    int IdRecurso = 0;
    QPointer<QAction> Personalizar;       // the customise button's place in the bar
    QPointer<QAction> ItemPersonalizar;   // its menu item
    QPointer<QObject> Filtro;
    std::vector<std::unique_ptr<CMFCToolBarButton>> Botones;
};
