#include "platform/qt/TraduccionesQt.h"

#include "platform/core/Numeros.h"

#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

QString TextoCerrar()
{
    QDialogButtonBox botones(QDialogButtonBox::Close);
    return botones.button(QDialogButtonBox::Close)->text().remove(QLatin1Char('&'));
}

} // namespace

// Qt's stock buttons and dialogs speak Spanish once the translations are
// installed (the install script brings Qt's Spanish file); without the file
// the program starts all the same, in Qt's English.
TEST(TraduccionesQt, StockTextsAreSpanishAndAMissingFileChangesNothing)
{
    ASSERT_EQ(TextoCerrar(), QStringLiteral("Close"));
    QTemporaryDir vacia;
    EXPECT_EQ(InstalaTraduccionesQt(vacia.path()), nullptr);
    EXPECT_EQ(TextoCerrar(), QStringLiteral("Close"));

    QTranslator* traductor = InstalaTraduccionesQt();
    ASSERT_NE(traductor, nullptr) << "Qt's Spanish translations (qt6-translations-l10n) are not installed";
    EXPECT_EQ(TextoCerrar(), QStringLiteral("Cerrar"));
    delete traductor;
    EXPECT_EQ(TextoCerrar(), QStringLiteral("Close"));
}

// Stock widgets write dates in Spanish once the language is set, while the
// numbers the programs format keep their decimal point.
TEST(TraduccionesQt, WidgetsSpeakSpanishAndNumbersKeepTheirPoint)
{
    const QLocale anterior;
    InstalaIdiomaQt();
    const QLocale widgets;
    EXPECT_EQ(widgets.language(), QLocale::Spanish);
    EXPECT_EQ(widgets.territory(), QLocale::Spain);
    EXPECT_EQ(widgets.toString(QDate(2026, 12, 14), QStringLiteral("d MMM")), QStringLiteral("14 dic"));
    EXPECT_EQ(Formatea("%.2f", 1234.5), "1234.50");
    QLocale::setDefault(anterior);
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
        delete t;
}
