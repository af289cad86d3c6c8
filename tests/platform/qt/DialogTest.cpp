#include "RecursosPrueba.h"

#include "platform/qt/ComboBox.h"
#include "platform/qt/Controles.h"
#include "platform/qt/DataExchange.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/GuionDialogos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// A dialog with one member of each kind, exchanged in this order, an int
// checked to 0..100, and counters of the notifications it receives.
class DialogoPrueba : public CDialog {
public:
    DialogoPrueba() : CDialog(IDD_PRUEBA)
    {
        Conecta(EN_CHANGE, IDC_ENTERO, [this] { ++CambiosEntero; });
        Conecta(CBN_SELCHANGE, IDC_COMBO, [this] { ++CambiosCombo; });
        Conecta(BN_CLICKED, IDC_RADIO3, [this] { ++PulsacionesRadio3; });
        Conecta(EN_CHANGE, IDC_GIRO, [this] { ++CambiosGiro; });
        Conecta(UDN_DELTAPOS, IDC_SPIN, [this] {
            GiroAnterior = UltimaNotificacion().Posicion;
            DeltaGiro = UltimaNotificacion().Delta;
        });
    }

    int Entero = 7;
    float Real = 1234.5678f;
    double Doble = 1.0 / 3.0;
    std::string Texto = "Viga \xE1rea";
    int Giro = 1;
    int Radio = 1;
    int OtroRadio = -1;
    int Casilla = 1;
    CComboBox Combo;

    int CambiosEntero = 0, CambiosCombo = 0, PulsacionesRadio3 = 0, CambiosGiro = 0;
    int GiroAnterior = 0, DeltaGiro = 0;

    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_COMBO, Combo);
        DDX_Text(pDX, IDC_ENTERO, Entero);
        DDV_MinMaxInt(pDX, Entero, 0, 100);
        DDX_Text(pDX, IDC_REAL, Real);
        DDX_Text(pDX, IDC_DOBLE, Doble);
        DDV_MinMaxDouble(pDX, Doble, -1.0, 1.0);
        DDX_Text(pDX, IDC_TEXTO, Texto);
        DDX_Text(pDX, IDC_GIRO, Giro);
        DDX_Radio(pDX, IDC_RADIO1, Radio);
        DDX_Radio(pDX, IDC_OTRO_RADIO, OtroRadio);
        DDX_Check(pDX, IDC_CASILLA, Casilla);
    }

    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        for (const char* texto : {"cero", "uno", "dos"})
            Combo.AddString(texto);
        Combo.SetCurSel(2);
        static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPIN))->SetRange(0, 2);
        return true;
    }
};

} // namespace

// The members reach the controls in the framework's formats (a float with 6
// significant digits, a double with 15) and come back from what was typed.
TEST(Dialogo, ExchangesEveryKindOfMemberBothWays)
{
    RecursosPrueba recursos;
    GuionDialogos guion;
    MessageRecorder mensajes;
    DialogoPrueba dlg;
    guion.Registra(IDD_PRUEBA, [](DialogoGuion& d) {
        EXPECT_EQ(d.Lee(IDC_ENTERO), "7");
        EXPECT_EQ(d.Lee(IDC_REAL), "1234.57");
        EXPECT_EQ(d.Lee(IDC_DOBLE), "0.333333333333333");
        EXPECT_EQ(d.Lee(IDC_TEXTO), "Viga \xE1rea");
        EXPECT_FALSE(d.Marcada(IDC_RADIO1));
        EXPECT_TRUE(d.Marcada(IDC_RADIO2));
        EXPECT_FALSE(d.Marcada(IDC_OTRO_RADIO));
        EXPECT_TRUE(d.Marcada(IDC_CASILLA));

        d.Escribe(IDC_ENTERO, " 42 ");
        d.Escribe(IDC_REAL, "0.1");
        d.Escribe(IDC_DOBLE, "-2.5e-3");
        d.Escribe(IDC_TEXTO, "Nudo \xD1");
        d.Dialogo.CheckRadioButton(IDC_RADIO1, IDC_RADIO3, IDC_RADIO1);
        EXPECT_EQ(d.Dialogo.GetCheckedRadioButton(IDC_RADIO1, IDC_RADIO3), IDC_RADIO1);
        EXPECT_FALSE(d.Marcada(IDC_RADIO2));
        d.Marca(IDC_RADIO3);
        EXPECT_FALSE(d.Marcada(IDC_RADIO1));   // radios of one group exclude each other
        d.Marca(IDC_OTRO_RADIO);
        EXPECT_TRUE(d.Marcada(IDC_RADIO3));    // but not those of another group
        d.Marca(IDC_CASILLA, false);
        d.Acepta();
        EXPECT_FALSE(d.Abierto());
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.Entero, 42);
    // 0.1 typed into a float member is the float nearest to 0.1.
    EXPECT_EQ(dlg.Real, 0.1f);
    char nueveDecimales[32];
    std::snprintf(nueveDecimales, sizeof nueveDecimales, "%.9f", static_cast<double>(dlg.Real));
    EXPECT_STREQ(nueveDecimales, "0.100000001");
    EXPECT_EQ(dlg.Doble, -0.0025);
    EXPECT_EQ(dlg.Texto, "Nudo \xD1");
    EXPECT_EQ(dlg.Radio, 2);
    EXPECT_EQ(dlg.OtroRadio, 0);
    EXPECT_EQ(dlg.Casilla, 0);
    EXPECT_EQ(dlg.PulsacionesRadio3, 1);
    EXPECT_TRUE(mensajes.Mensajes.empty());
    EXPECT_TRUE(guion.Inesperados.empty());
    EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);   // the window is gone after DoModal
}

// A refused value shows the framework's message, puts the focus on the edit
// and keeps the dialog open with the text as typed; only the first refusal in
// exchange order is shown; nothing reaches the members after Cancel.
TEST(Dialogo, RefusesBadNumbersAndKeepsTheDialogOpen)
{
    struct Caso {
        int Id;
        const char* Escrito;
        std::string Mensaje;
    };
    const Caso casos[] = {
        {IDC_ENTERO, "abc", TextoPideEntero},
        {IDC_ENTERO, "4.5", TextoPideEntero},
        {IDC_ENTERO, "", TextoPideEntero},
        {IDC_ENTERO, "101", "Introduzca un número entero entre 0 y 100."},
        {IDC_REAL, "1,5", TextoPideNumero},
        {IDC_REAL, "1e40", TextoPideNumero},
        {IDC_DOBLE, "nan", TextoPideNumero},
        {IDC_DOBLE, "1.5", "Introduzca un número entre -1 y 1."},
    };
    RecursosPrueba recursos;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Escrito);
        GuionDialogos guion;
        MessageRecorder mensajes;
        DialogoPrueba dlg;
        guion.Registra(IDD_PRUEBA, [&](DialogoGuion& d) {
            d.Escribe(IDC_TEXTO, "cambiado");
            d.Escribe(caso.Id, caso.Escrito);
            d.Escribe(IDC_GIRO, "mal");   // last in the exchange: not reported
            d.Acepta();
            ASSERT_TRUE(d.Abierto());
            EXPECT_EQ(d.IdFoco(), caso.Id);
            EXPECT_EQ(d.Lee(caso.Id), caso.Escrito);
            d.Cancela();
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        ASSERT_EQ(mensajes.Mensajes.size(), 1u);
        EXPECT_EQ(mensajes.Mensajes[0].Texto, caso.Mensaje);
        EXPECT_EQ(mensajes.Mensajes[0].Icono(), MB_ICONWARNING);
        EXPECT_EQ(dlg.Texto, "Viga \xE1rea");
        EXPECT_TRUE(guion.Inesperados.empty());
    }
}

// After a refusal the script corrects the value and OK closes the dialog.
TEST(Dialogo, AcceptsAfterTheValueIsCorrected)
{
    RecursosPrueba recursos;
    GuionDialogos guion;
    MessageRecorder mensajes;
    DialogoPrueba dlg;
    guion.Registra(IDD_PRUEBA, [](DialogoGuion& d) {
        d.Escribe(IDC_ENTERO, "-1");
        d.Acepta();
        ASSERT_TRUE(d.Abierto());
        d.Escribe(IDC_ENTERO, "0");
        d.Acepta();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.Entero, 0);
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"Introduzca un número entero entre 0 y 100."});
}

// Edit changes notify even when the program writes the text, but not while
// the data exchange writes the controls; a combo's
// selection notifies only when the user chooses; the spin moves its buddy
// within the range and tells the position before the move.
TEST(Dialogo, NotificationsKeepTheFrameworksTiming)
{
    RecursosPrueba recursos;
    GuionDialogos guion;
    DialogoPrueba dlg;
    guion.Registra(IDD_PRUEBA, [&](DialogoGuion& d) {
        EXPECT_EQ(dlg.CambiosEntero, 0);   // the exchange into the edit is silent
        dlg.SetDlgItemText(IDC_ENTERO, "8");
        EXPECT_EQ(dlg.CambiosEntero, 1);
        d.Escribe(IDC_ENTERO, "9");
        EXPECT_EQ(dlg.CambiosEntero, 2);
        dlg.UpdateData(false);
        EXPECT_EQ(dlg.CambiosEntero, 2);
        EXPECT_EQ(dlg.CambiosCombo, 0);    // SetCurSel in OnInitDialog is silent
        EXPECT_EQ(dlg.Combo.GetCurSel(), 2);
        d.Elige(IDC_COMBO, 0);
        EXPECT_EQ(dlg.CambiosCombo, 1);
        EXPECT_EQ(dlg.Combo.GetCurSel(), 0);

        d.Gira(IDC_SPIN, 1);
        EXPECT_EQ(d.Lee(IDC_GIRO), "2");
        EXPECT_EQ(dlg.GiroAnterior, 1);
        EXPECT_EQ(dlg.DeltaGiro, 1);
        EXPECT_EQ(dlg.CambiosGiro, 1);     // the buddy's change comes with the spin
        QKeyEvent abajo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(d.Control(IDC_GIRO), &abajo);
        EXPECT_EQ(d.Lee(IDC_GIRO), "1");
        EXPECT_EQ(dlg.DeltaGiro, -1);
        d.Gira(IDC_SPIN, 1);
        d.Gira(IDC_SPIN, 1);               // already at the top of 0..2
        EXPECT_EQ(d.Lee(IDC_GIRO), "2");
        EXPECT_EQ(static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(IDC_SPIN))->GetPos(), 2);
        d.Acepta();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.Giro, 2);
}

// A dialog opened while scripting is on, with no script waiting, is recorded
// and cancelled; so is a script that leaves its dialog open.
TEST(Dialogo, UnexpectedOrUnclosedDialogsAreRecorded)
{
    RecursosPrueba recursos;
    GuionDialogos guion;
    DialogoPrueba sinGuion;
    EXPECT_EQ(sinGuion.DoModal(), IDCANCEL);
    EXPECT_EQ(guion.Inesperados, std::vector<std::string>{"dialogo 900"});

    guion.Inesperados.clear();
    DialogoPrueba abierto;
    guion.Registra(IDD_PRUEBA, [](DialogoGuion& d) { d.Escribe(IDC_ENTERO, "50"); });
    EXPECT_EQ(abierto.DoModal(), IDCANCEL);
    EXPECT_EQ(abierto.Entero, 7);
    EXPECT_EQ(guion.Inesperados, std::vector<std::string>{"dialogo 900 sin cerrar"});

    guion.Inesperados.clear();
    guion.Registra(IDD_PRUEBA, [](DialogoGuion& d) { d.Cancela(); });
    guion.Registra(IDD_PRUEBA, [](DialogoGuion& d) { d.Cancela(); });
    DialogoPrueba uno;
    uno.DoModal();
    EXPECT_EQ(guion.Pendientes(), std::vector<std::string>{"dialogo 900"});
    EXPECT_TRUE(guion.Inesperados.empty());
}

// Without a script the dialog runs its own modal loop: OK inside the loop
// exchanges and ends it, Escape is the dialog's Cancel.
TEST(Dialogo, ModalLoopEndsWithTheDialogsOwnOkAndCancel)
{
    RecursosPrueba recursos;
    DialogoPrueba aceptado;
    QTimer::singleShot(0, [&] {
        aceptado.SetDlgItemText(IDC_ENTERO, "64");
        static_cast<QAbstractButton*>(aceptado.BuscaControl(IDOK))->click();
    });
    EXPECT_EQ(aceptado.DoModal(), IDOK);
    EXPECT_EQ(aceptado.Entero, 64);

    DialogoPrueba cancelado;
    QTimer::singleShot(0, [&] {
        cancelado.SetDlgItemText(IDC_ENTERO, "65");
        static_cast<QDialog*>(cancelado.Widget())->reject();
    });
    EXPECT_EQ(cancelado.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelado.Entero, 7);
}

// A dialog opened from a handler of another is scripted in turn; the outer
// script goes on once the inner dialog has closed.
TEST(Dialogo, NestedDialogsAreScriptedInTurn)
{
    class Exterior : public CDialog {
    public:
        Exterior() : CDialog(IDD_LISTAS)
        {
            Conecta(CBN_SELCHANGE, IDC_COMBO, [this] {
                DialogoPrueba interior;
                ResultadoInterior = interior.DoModal();
                EnteroInterior = interior.Entero;
            });
        }
        bool OnInitDialog() override
        {
            CDialog::OnInitDialog();
            static_cast<CComboBox*>(GetDlgItem(IDC_COMBO))->AddString("uno");
            return true;
        }
        int ResultadoInterior = 0, EnteroInterior = 0;
    };
    RecursosPrueba recursos;
    GuionDialogos guion;
    Exterior exterior;
    guion.Registra(IDD_LISTAS, [&](DialogoGuion& d) {
        d.Elige(IDC_COMBO, 0);
        EXPECT_EQ(exterior.ResultadoInterior, IDOK);
        EXPECT_TRUE(d.Abierto());
        d.Acepta();
    });
    guion.Registra(IDD_PRUEBA, [](DialogoGuion& d) {
        d.Escribe(IDC_ENTERO, "33");
        d.Acepta();
    });
    EXPECT_EQ(exterior.DoModal(), IDOK);
    EXPECT_EQ(exterior.EnteroInterior, 33);
    EXPECT_EQ(guion.Abiertos, (std::vector<std::string>{"dialogo 901", "dialogo 900"}));
    EXPECT_TRUE(guion.Inesperados.empty());
}
