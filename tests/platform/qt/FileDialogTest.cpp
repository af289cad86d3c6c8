#include "platform/qt/FileDialog.h"
#include "platform/qt/GuionDialogos.h"

#include "platform/core/Mensajes.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

TEST(DialogoArchivo, FiltersInQtForm)
{
    const std::pair<std::string, std::string> casos[] = {
        {"Archivos XML (*.xml)|*.xml|Todos los archivos (*.*)|*.*||",
         "Archivos XML (*.xml);;Todos los archivos (*.*)"},
        {"Modelos|*.xml;*.frz||", "Modelos (*.xml *.frz)"},
        {"", ""},
    };
    for (const auto& [filtro, qt] : casos)
        EXPECT_EQ(CFileDialog::FiltroQt(filtro), qt) << filtro;
}

// The answers come from the script's queue; saving adds the default
// extension to a name without one; an empty answer is Cancel; a dialog with
// no answer waiting is unexpected.
TEST(DialogoArchivo, ScriptedAnswers)
{
    GuionDialogos guion;
    guion.RespondeArchivo("/tmp/pórtico");
    guion.RespondeArchivo("/tmp/datos.v2/modelo.xml");
    guion.RespondeArchivo("");

    CFileDialog guardar(false, "xml", "sin título", OFN_OVERWRITEPROMPT, "Archivos XML (*.xml)|*.xml||");
    ASSERT_EQ(guardar.DoModal(), IDOK);
    EXPECT_EQ(guardar.GetPathName(), "/tmp/pórtico.xml");
    EXPECT_EQ(guardar.GetFileName(), "pórtico.xml");
    EXPECT_EQ(guardar.GetFileTitle(), "pórtico");
    EXPECT_EQ(guardar.GetFileExt(), "xml");

    CFileDialog abrir(true, "xml");
    ASSERT_EQ(abrir.DoModal(), IDOK);
    EXPECT_EQ(abrir.GetPathName(), "/tmp/datos.v2/modelo.xml");

    CFileDialog cancelado(true);
    EXPECT_EQ(cancelado.DoModal(), IDCANCEL);
    EXPECT_TRUE(guion.Inesperados.empty());
    EXPECT_EQ(cancelado.DoModal(), IDCANCEL);
    EXPECT_EQ(guion.Inesperados, std::vector<std::string>{"archivo abrir"});
    ASSERT_EQ(guion.PeticionesArchivo.size(), 4u);
    EXPECT_FALSE(guion.PeticionesArchivo[0].Abrir);
    EXPECT_EQ(guion.PeticionesArchivo[0].Extension, "xml");

    EXPECT_EQ(CFileDialog::ConExtension("/tmp/a.b/c", "xml"), "/tmp/a.b/c.xml");
}

// The real dialog: the chosen path comes in the file system's encoding, even
// with characters that ISO-8859-1 lacks; the default extension is added and
// the question about replacing is asked on that name, and No shows the
// dialog again.
TEST(DialogoArchivo, RealDialogGivesTheFileSystemPathAndAsksOnTheFinalName)
{
    QTemporaryDir carpeta;
    const QString nombre = carpeta.path() + QString::fromUtf16(u"/cálculo €");
    std::ofstream(QFile::encodeName(nombre + QStringLiteral(".txt")).toStdString()) << "anterior";
    std::vector<QString> respuestas = {nombre, nombre + QStringLiteral("2")};
    std::size_t respondidas = 0;
    QTimer reloj;
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        QFileDialog* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!dialogo && w->isVisible())
                dialogo = qobject_cast<QFileDialog*>(w);
        // Each opening is a dialog of its own, answered once: the timer may
        // tick again before an accepted dialog has closed.
        if (!dialogo || dialogo->property("respondido").toBool())
            return;
        dialogo->setProperty("respondido", true);
        // A dialog asked for once more than the script answers fails the
        // test instead of waiting for a person.
        if (respondidas >= respuestas.size()) {
            dialogo->reject();
            return;
        }
        // Typed into the name box, as a person does: choosing the file by
        // path would load its folder in the background first.
        const QFileInfo respuesta(respuestas[respondidas++]);
        dialogo->setDirectory(respuesta.absolutePath());
        if (auto* edicion = dialogo->findChild<QLineEdit*>("fileNameEdit"))
            edicion->setText(respuesta.fileName());
        else
            dialogo->selectFile(respuesta.filePath());
        static_cast<QDialog*>(dialogo)->accept();   // public in the base, the dialog's own check runs
    });
    reloj.start(20);

    MessageRecorder mensajes;
    mensajes.Responde(IDNO);
    // The dialog opens in the answers' folder, so that choosing a file there
    // takes effect at once (another folder is loaded in the background).
    const std::string inicial = QFile::encodeName(carpeta.path()).toStdString() + "/frazol.txt";
    CFileDialog guardar(false, "txt", inicial.c_str(), OFN_OVERWRITEPROMPT, "Ficheros de texto (*.txt)|*.txt||");
    ASSERT_EQ(guardar.DoModal(), IDOK);
    EXPECT_EQ(respondidas, 2u);
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"cálculo ?.txt ya existe.\n¿Desea reemplazarlo?"});
    EXPECT_EQ(guardar.GetPathName(), QFile::encodeName(nombre + QStringLiteral("2.txt")).toStdString());
}
