// Property sheets: pages built from dialog templates under tabs, with OK and
// Cancel only (no Apply, no Help). A page's window is created the first time
// its tab is shown; OK validates the active page (OnKillActive) and then
// applies every page that was created, so pages never shown exchange nothing.
// A page grows where a text needs it, as a dialog does, and the sheet grows
// with its widest page, within the screen.
#pragma once

#include "platform/qt/Dialog.h"

#include <string>
#include <vector>

class QTabWidget;

// Flags the framework's sheets and pages carry; here they change nothing
// (there is never an Apply or a Help button) but let callers read as usual.
constexpr unsigned PSH_HASHELP = 0x0200;
constexpr unsigned PSH_NOAPPLYNOW = 0x0080;
constexpr unsigned PSP_HASHELP = 0x0020;

class CPropertySheet;

class CPropertyPage : public CDialog {
    friend class CPropertySheet;

public:
    explicit CPropertyPage(int idPlantilla) : CDialog(idPlantilla) {}

    virtual bool OnSetActive() { return true; }            // each time the page comes to the front
    virtual bool OnKillActive() { return UpdateData(true); }   // false keeps the page
    virtual bool OnApply() { OnOK(); return true; }        // OK of the sheet, created pages only
    virtual void OnReset() { OnCancel(); }                 // Cancel of the sheet, created pages only
    void OnOK() override {}
    void OnCancel() override {}
    void SetModified(bool = true) {}

    struct { unsigned dwFlags = PSP_HASHELP; } m_psp;

protected:
    int AnchoParaCrecer() const override;
    void HaCrecido() override;

private:
    CPropertySheet* Hoja = nullptr;   // the sheet it was added to
};

class CPropertySheet : public CWnd {
public:
    explicit CPropertySheet(const std::string& titulo, CWnd* padre = nullptr, int paginaInicial = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* pagina);   // not owned, in tab order
    int GetPageCount() const { return static_cast<int>(Paginas.size()); }
    CPropertyPage* GetPage(int indice) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return Activa; }
    // Shows another page as a click on its tab would: false when the active
    // page refuses to be left.
    bool SetActivePage(int indice);
    const std::string& GetTitle() const { return Titulo; }
    void SetTitle(const std::string& titulo) { Titulo = titulo; }

    virtual int DoModal();
    // What the OK and Cancel buttons do.
    void PulsaAceptar();
    void PulsaCancelar();
    bool Abierto() const { return Widget() != nullptr && !Terminado; }
    bool PaginaCreada(int indice) const;
    int Resultado() const { return ResultadoModal; }

    struct { unsigned dwFlags = PSH_HASHELP; } m_psh;

    // --- for the layer ---
    void CreaVentana(QWidget* padre);
    void DestruyeVentana();
    // The room a created page may gain: what the sheet's widest page gives
    // it, and what the sheet's window has left within its screen.
    int AnchoLibrePagina(const CPropertyPage& pagina) const;
    // Makes the tabs, and the window with them, as large as every created page.
    void AjustaAPaginas();

private:
    void Termina(int resultado);
    void ActivaPagina(int indice);

    std::string Titulo;
    CWnd* Padre;
    int PaginaInicial;
    std::vector<CPropertyPage*> Paginas;
    std::vector<bool> Creadas;
    QTabWidget* Pestanas = nullptr;
    int Activa = -1;
    bool Terminado = false;
    bool EnBucle = false;
    int ResultadoModal = IDCANCEL;
};
