#include "platform/qt/TraduccionesQt.h"

#include <QDialogButtonBox>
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
