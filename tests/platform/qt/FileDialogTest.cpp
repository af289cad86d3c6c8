#include "platform/qt/FileDialog.h"
#include "platform/qt/GuionDialogos.h"

#include <gtest/gtest.h>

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
