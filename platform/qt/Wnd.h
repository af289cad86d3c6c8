// CWnd: a thin window façade over a QWidget, so that dialogs, frames and views
// read as they would on the Windows framework. A CWnd does not own its widget.
// Controls inside a window are found by their numeric id (AsignaId).
#pragma once

#include <QPointer>
#include <QWidget>

#include <string>

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_RESTORE = 9;

class CWnd {
public:
    CWnd() = default;
    explicit CWnd(QWidget* widget) { Attach(widget); }
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Wraps a widget (and becomes the wrapper FromWidget answers for it).
    void Attach(QWidget* widget);
    QWidget* Detach();
    QWidget* Widget() const { return Ventana.data(); }
    // Null when there is no window (never created, or already destroyed).
    QWidget* GetSafeHwnd() const { return Ventana.data(); }

    // The wrapper of a widget: the one attached last, or else a plain CWnd
    // that lives as long as the widget. Null for a null widget.
    static CWnd* FromWidget(QWidget* widget);
    // Makes a wrapper live as long as its widget (for wrappers created by
    // the layer when it builds a window) and attaches it.
    static CWnd* Adopta(QWidget* widget, CWnd* envoltorio);

    // Control ids, kept as a property of the widget.
    static void AsignaId(QWidget* widget, int id);
    static int IdDe(const QWidget* widget);   // 0 when it has none
    int GetDlgCtrlID() const { return IdDe(Widget()); }
    // The descendant control with this id (null when absent).
    QWidget* BuscaControl(int id) const;
    CWnd* GetDlgItem(int id) const;

    bool EnableWindow(bool habilitar = true);   // returns whether it was disabled
    bool IsWindowEnabled() const;
    bool ShowWindow(int mostrar);               // returns whether it was visible
    bool IsWindowVisible() const;
    void SetWindowText(const std::string& texto);
    std::string GetWindowText() const;
    void GetWindowText(std::string& texto) const { texto = GetWindowText(); }
    int GetWindowTextLength() const { return static_cast<int>(GetWindowText().size()); }
    void Invalidate(bool borrar = true);
    void UpdateWindow();
    CWnd* SetFocus();                           // returns the previous focus window
    CWnd* GetParent() const;

    void SetDlgItemText(int id, const std::string& texto);
    std::string GetDlgItemText(int id) const;
    void SetDlgItemInt(int id, int valor);
    int GetDlgItemInt(int id, bool* correcto = nullptr) const;
    void CheckDlgButton(int id, int estado);    // 0 unchecked, 1 checked
    int IsDlgButtonChecked(int id) const;
    // Checks the radio button 'marcado' and clears the others with ids in
    // primero..ultimo; the id of the checked one in that range, or 0.
    void CheckRadioButton(int primero, int ultimo, int marcado);
    int GetCheckedRadioButton(int primero, int ultimo) const;

    // A message box owned by this window (through the program's message sink).
    int MessageBox(const std::string& texto, const std::string& titulo = {}, unsigned tipo = 0);

    // The text of any kind of widget the layer uses (labels, buttons, edits,
    // editable combos, group boxes, windows) in ISO-8859-1.
    static void PonTexto(QWidget* widget, const std::string& texto);
    static std::string LeeTexto(const QWidget* widget);

private:
    QPointer<QWidget> Ventana;
};
