#include "platform/qt/TraduccionesQt.h"

#include "platform/core/Numeros.h"

#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QDeadlineTimer>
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

// Qt's file dialogs list each file's kind and date through a file-system
// model: the kind in Spanish, the date in the system locale, which the
// programs make Spanish before Qt starts (the test program does the same).
TEST(TraduccionesQt, FileDialogsNameKindsAndDatesInSpanish)
{
    const QLocale anterior;
    InstalaIdiomaQt();
    QTemporaryDir carpeta;
    ASSERT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("sub")));
    QFile fichero(carpeta.filePath(QStringLiteral("a.xml")));
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.close();
    QFileSystemModel modelo;
    const QModelIndex raiz = modelo.setRootPath(carpeta.path());
    // The model reads the folder in a thread of its own.
    for (QDeadlineTimer plazo(10000); modelo.rowCount(raiz) < 2 && !plazo.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(modelo.rowCount(raiz), 2);
    const QModelIndex sub = modelo.index(carpeta.filePath(QStringLiteral("sub")), 2);
    EXPECT_EQ(modelo.data(sub).toString(), QStringLiteral("Carpeta"));
    const QModelIndex fecha = modelo.index(carpeta.filePath(QStringLiteral("a.xml")), 3);
    EXPECT_EQ(modelo.data(fecha).toString(),
              QLocale(QLocale::Spanish, QLocale::Spain).toString(modelo.lastModified(fecha), QLocale::ShortFormat));
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
        delete t;
    QLocale::setDefault(anterior);
}
