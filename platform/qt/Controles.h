// The simple controls of the dialogs as CWnd façades: edit boxes, static
// texts, buttons (push, check, radio), up-down (spin) buttons with a buddy,
// trackbars and colour buttons. Dialogs find them with GetDlgItem(id) and a
// cast, or bind a member with DDX_Control.
#pragma once

#include "platform/qt/ColorRef.h"
#include "platform/qt/Wnd.h"

#include <functional>
#include <string>

class QMenu;
class QPixmap;

class CEdit : public CWnd {
public:
    void SetReadOnly(bool soloLectura = true);
    bool EsSoloLectura() const;
    void SetSel(int inicio, int fin);   // fin -1: to the end
};

class CStatic : public CWnd {
public:
    // Shows a picture stretched over the whole control.
    void SetBitmap(const QPixmap& imagen);
};

// Check states.
constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;

class CButton : public CWnd {
public:
    int GetCheck() const;
    void SetCheck(int estado);   // does not notify, as with the framework
};

// An up-down control. With a buddy edit, the position is the buddy's integer:
// a click moves it within the range, writes it into the buddy (which then
// notifies its change) and notifies UDN_DELTAPOS.
class CSpinButtonCtrl : public CWnd {
public:
    void SetRange(int minimo, int maximo);
    void SetRange32(int minimo, int maximo) { SetRange(minimo, maximo); }
    void GetRange(int& minimo, int& maximo) const;
    int SetPos(int posicion);    // clamped to the range; returns the previous
    int GetPos() const;          // the buddy's integer when it has one
    void SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const;
    // What a click on an arrow does (+1 up, -1 down), for tests and keys.
    void Gira(int delta);
};

// A horizontal trackbar. Notifies when the user moves it.
class CSliderCtrl : public CWnd {
public:
    void SetRange(int minimo, int maximo, bool redibujar = false);
    int GetRangeMin() const;
    int GetRangeMax() const;
    void SetPos(int posicion);
    int GetPos() const;
    void SetTicFreq(int frecuencia);
    void SetPageSize(int tamano);
};

// A button that shows a colour; clicking it drops a palette of standard
// colours in which the user chooses another (in tests the choice comes from
// a hook). The palette can offer an "automatic" entry (a given colour, with
// its label) and an entry that opens the full colour dialog. Notifies
// BN_CLICKED after a choice.
class CMFCColorButton : public CWnd {
public:
    void SetColor(COLORREF color);
    COLORREF GetColor() const;
    void EnableAutomaticButton(const std::string& etiqueta, COLORREF automatico, bool habilitar = true);
    void EnableOtherButton(const std::string& etiqueta, bool habilitar = true);
    void SetColumnsNumber(int columnas);
    // The choice a click makes: the colour chosen, or none to keep it. In
    // tests it can be replaced (see GuionDialogos).
    static std::function<bool(COLORREF& color)>& EleccionPrueba();
    bool Elige();   // true when a colour was chosen

private:
    bool EligeEnPaleta(COLORREF& color);
};

// A push button that drops a menu; after a choice m_nMenuResult holds the
// command id chosen and BN_CLICKED is notified. A menu item's command id is
// its action's data (an int).
class CMFCMenuButton : public CWnd {
public:
    void SetMenu(QMenu* menu);   // not owned
    QMenu* GetMenu() const;
    int m_nMenuResult = 0;
    // The choice a click makes: a command id, or 0 for none. In tests it can
    // be replaced (see GuionDialogos).
    static std::function<int(QMenu*)>& EleccionPrueba();
    bool Elige();   // true when a command was chosen
};
