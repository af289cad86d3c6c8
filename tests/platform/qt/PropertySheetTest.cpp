/*
 * Drives a CPropertySheet of two pages through its modal run and checks which page hooks ran and
 * how often. Each page counts its data exchanges, activations and applies, so a test can tell a
 * page that was shown from one that was never created. A GuionDialogos script registered under the
 * sheet's title plays the user: it switches tabs, reads and writes controls, and presses OK or
 * Cancel. The script must be registered before DoModal, and pages must be added before it too. A
 * sheet without a script either lands in Inesperados or, with no GuionDialogos at all, runs a real
 * modal loop.
 */
#include "RecursosPrueba.h"

#include "platform/qt/DataExchange.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/PropertySheet.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The counters start at 0. The initial Valor of 3 is what the edit control shows as "3" when the
// page first opens.
class PaginaEntero : public CPropertyPage {
public:
    PaginaEntero() : CPropertyPage(IDD_PAGINA1) {}
    int Valor = 3;
    int Intercambios = 0, Activaciones = 0, Aplicaciones = 0;
    // This runs in both directions, filling the control and reading it back. Intercambios stays 0
    // only for a page whose window was never built.
    void DoDataExchange(CDataExchange* pDX) override
    {
        ++Intercambios;
        DDX_Text(pDX, IDC_ENTERO, Valor);
    }
    bool OnSetActive() override { ++Activaciones; return CPropertyPage::OnSetActive(); }
    bool OnApply() override { ++Aplicaciones; return CPropertyPage::OnApply(); }
};

// This page exchanges a double, so a non-numeric text such as "x" makes the exchange refuse it.
// The initial 2.5 is shown as "2.5".
class PaginaReal : public CPropertyPage {
public:
    PaginaReal() : CPropertyPage(IDD_PAGINA2) {}
    double Valor = 2.5;
    int Intercambios = 0, Activaciones = 0, Aplicaciones = 0;
    void DoDataExchange(CDataExchange* pDX) override
    {
        ++Intercambios;
        DDX_Text(pDX, IDC_REAL, Valor);
    }
    bool OnSetActive() override { ++Activaciones; return CPropertyPage::OnSetActive(); }
    bool OnApply() override { ++Aplicaciones; return CPropertyPage::OnApply(); }
};

} // namespace

// OK of a sheet whose second page was never shown: that page is never
// created, never exchanged and never applied.
TEST(HojaPropiedades, OkExchangesOnlyThePagesShown)
{
    RecursosPrueba recursos;
    GuionDialogos guion;
    PaginaEntero primera;
    PaginaReal segunda;
    CPropertySheet hoja("Crear barra");
    hoja.AddPage(&primera);
    hoja.AddPage(&segunda);
    // The script is looked up by the sheet's title, so this string must equal the one given to the
    // sheet.
    guion.RegistraHoja("Crear barra", [&](HojaGuion& h) {
        EXPECT_EQ(h.Hoja.GetActiveIndex(), 0);
        EXPECT_EQ(h.Pagina().Lee(IDC_ENTERO), "3");
        h.Pagina().Escribe(IDC_ENTERO, "12");
        EXPECT_FALSE(h.Hoja.PaginaCreada(1));
        h.Acepta();
    });
    EXPECT_EQ(hoja.DoModal(), IDOK);
    EXPECT_EQ(primera.Valor, 12);
    EXPECT_EQ(primera.Activaciones, 1);
    EXPECT_EQ(primera.Aplicaciones, 1);
    EXPECT_EQ(segunda.Intercambios, 0);
    EXPECT_EQ(segunda.Activaciones, 0);
    EXPECT_EQ(segunda.Aplicaciones, 0);
    EXPECT_TRUE(guion.Inesperados.empty());
}

// A page whose value is refused keeps the focus: the tab does not change and
// OK does not close; once corrected, both pages shown are exchanged, and each
// return to a page runs its activation again.
TEST(HojaPropiedades, ARefusedPageCannotBeLeft)
{
    RecursosPrueba recursos;
    GuionDialogos guion;
    MessageRecorder mensajes;
    PaginaEntero primera;
    PaginaReal segunda;
    CPropertySheet hoja("Opciones de cálculo");
    hoja.AddPage(&primera);
    hoja.AddPage(&segunda);
    guion.RegistraHoja("Opciones de cálculo", [&](HojaGuion& h) {
        ASSERT_TRUE(h.ActivaPagina(1));
        EXPECT_EQ(h.Pagina().Lee(IDC_REAL), "2.5");
        h.Pagina().Escribe(IDC_REAL, "x");
        EXPECT_FALSE(h.ActivaPagina(0));
        EXPECT_EQ(h.Hoja.GetActiveIndex(), 1);
        h.Acepta();
        ASSERT_TRUE(h.Abierto());
        h.Pagina().Escribe(IDC_REAL, "0.75");
        ASSERT_TRUE(h.ActivaPagina(0));
        h.Pagina().Escribe(IDC_ENTERO, "4");
        h.Acepta();
    });
    EXPECT_EQ(hoja.DoModal(), IDOK);
    // "x" is refused twice, once on leaving the tab and once on OK, and each refusal shows one
    // message. The first page is activated twice, at the start and on the return to it.
    EXPECT_EQ(mensajes.Textos(), (std::vector<std::string>{TextoPideNumero, TextoPideNumero}));
    EXPECT_EQ(primera.Valor, 4);
    EXPECT_EQ(segunda.Valor, 0.75);
    EXPECT_EQ(primera.Activaciones, 2);
    EXPECT_EQ(segunda.Activaciones, 1);
    EXPECT_EQ(segunda.Aplicaciones, 1);
    EXPECT_TRUE(guion.Inesperados.empty());
}

// Cancel exchanges nothing back, and a sheet without a script is unexpected.
TEST(HojaPropiedades, CancelAndUnexpectedSheets)
{
    RecursosPrueba recursos;
    GuionDialogos guion;
    PaginaEntero primera;
    CPropertySheet hoja("Editar materiales");
    hoja.AddPage(&primera);
    guion.RegistraHoja("Editar materiales", [](HojaGuion& h) {
        h.Pagina().Escribe(IDC_ENTERO, "99");
        h.Cancela();
    });
    EXPECT_EQ(hoja.DoModal(), IDCANCEL);
    EXPECT_EQ(primera.Valor, 3);
    // The registered script served only the first run. The second run finds none, records the
    // sheet as unexpected and ends with IDCANCEL.
    EXPECT_EQ(hoja.DoModal(), IDCANCEL);
    EXPECT_EQ(guion.Inesperados, std::vector<std::string>{"hoja Editar materiales"});
}

// Without a script the sheet runs its own modal loop until OK.
TEST(HojaPropiedades, ModalLoopEndsWithOk)
{
    RecursosPrueba recursos;
    PaginaEntero primera;
    CPropertySheet hoja("Editar perfiles");
    hoja.AddPage(&primera);
    // A zero-delay timer fires only once DoModal's event loop is running. It types straight into
    // the page's control and clicks the button with the accept role.
    QTimer::singleShot(0, [&] {
        primera.SetDlgItemText(IDC_ENTERO, "8");
        auto* botones = hoja.Widget()->findChild<QDialogButtonBox*>();
        for (QAbstractButton* b : botones->buttons())
            if (botones->buttonRole(b) == QDialogButtonBox::AcceptRole)
                b->click();
    });
    EXPECT_EQ(hoja.DoModal(), IDOK);
    EXPECT_EQ(primera.Valor, 8);
}
