#include "platform/qt/Wnd.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

// Controls are found by id anywhere below the window, and text goes through
// Latin-1 whatever the kind of widget.
TEST(Wnd, FindsControlsByIdAndExchangesLatin1Text)
{
    QWidget ventana;
    auto* marco = new QWidget(&ventana);
    auto* edicion = new QLineEdit(marco);
    auto* etiqueta = new QLabel(&ventana);
    auto* casilla = new QCheckBox(&ventana);
    CWnd::AsignaId(edicion, 1001);
    CWnd::AsignaId(etiqueta, 1002);
    CWnd::AsignaId(casilla, 1003);
    CWnd wnd(&ventana);

    ASSERT_NE(wnd.GetDlgItem(1001), nullptr);
    EXPECT_EQ(wnd.GetDlgItem(1001)->Widget(), edicion);
    EXPECT_EQ(wnd.GetDlgItem(1001)->GetDlgCtrlID(), 1001);
    EXPECT_EQ(wnd.GetDlgItem(999), nullptr);

    wnd.SetDlgItemText(1001, "Versi\xF3n");
    EXPECT_EQ(edicion->text(), QString::fromUtf16(u"Versión"));
    EXPECT_EQ(wnd.GetDlgItemText(1001), "Versi\xF3n");
    wnd.GetDlgItem(1002)->SetWindowText("\xC1rea");
    EXPECT_EQ(etiqueta->text(), QString::fromUtf16(u"Área"));

    wnd.SetDlgItemInt(1001, -42);
    bool correcto = false;
    EXPECT_EQ(wnd.GetDlgItemInt(1001, &correcto), -42);
    EXPECT_TRUE(correcto);
    wnd.SetDlgItemText(1001, "4x");
    EXPECT_EQ(wnd.GetDlgItemInt(1001, &correcto), 0);
    EXPECT_FALSE(correcto);

    wnd.CheckDlgButton(1003, 1);
    EXPECT_EQ(wnd.IsDlgButtonChecked(1003), 1);
    EXPECT_FALSE(wnd.GetDlgItem(1003)->EnableWindow(false));
    EXPECT_FALSE(casilla->isEnabled());
    wnd.GetDlgItem(1003)->ShowWindow(SW_HIDE);
    EXPECT_FALSE(wnd.GetDlgItem(1003)->IsWindowVisible());
    EXPECT_EQ(wnd.GetDlgItem(1001)->GetParent()->Widget(), marco);
}

// A wrapper attached later answers for the widget; when it goes, the one the
// layer made answers again; when the widget goes, the wrapper has no window.
TEST(Wnd, WrappersFollowTheWidgetsLife)
{
    QWidget ventana;
    auto* edicion = new QLineEdit(&ventana);
    CWnd::AsignaId(edicion, 5);
    CWnd padre(&ventana);
    CWnd* temporal = padre.GetDlgItem(5);
    {
        CWnd miembro;
        miembro.Attach(edicion);
        EXPECT_EQ(padre.GetDlgItem(5), &miembro);
    }
    EXPECT_EQ(padre.GetDlgItem(5), temporal);

    CWnd propio(edicion);
    delete edicion;
    EXPECT_EQ(propio.GetSafeHwnd(), nullptr);
    EXPECT_EQ(padre.GetDlgItem(5), nullptr);
}
