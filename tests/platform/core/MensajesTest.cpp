#include "platform/core/ErrorFatal.h"
#include "platform/core/Mensajes.h"

#include <gtest/gtest.h>

TEST(Mensajes, RecorderKeepsTextsAndAnswersQuestionsInOrder)
{
    MessageRecorder recorder;
    EXPECT_EQ(AfxMessageBox("aviso"), IDOK);
    recorder.Responde(IDYES);
    recorder.Responde(IDNO);
    EXPECT_EQ(AfxMessageBox("¿Borrar?", MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_EQ(AfxMessageBox("¿Otra?", MB_YESNO | MB_ICONQUESTION), IDNO);
    ASSERT_EQ(recorder.Mensajes.size(), 3u);
    EXPECT_EQ(recorder.Mensajes[1].Texto, "\xBF" "Borrar?");   // stored as ISO-8859-1
    EXPECT_EQ(recorder.Mensajes[1].Icono(), MB_ICONQUESTION);
    EXPECT_TRUE(recorder.Inesperados.empty());
}

TEST(Mensajes, QuestionWithoutAnswerIsUnexpected)
{
    MessageRecorder recorder;
    EXPECT_EQ(AfxMessageBox("pregunta", MB_YESNO), IDNO);
    ASSERT_EQ(recorder.Inesperados.size(), 1u);
    EXPECT_EQ(recorder.Inesperados[0], "pregunta");
}

TEST(Mensajes, RecordersNestAndRestore)
{
    MessageRecorder fuera;
    {
        MessageRecorder dentro;
        AfxMessageBox("uno");
        EXPECT_EQ(dentro.Mensajes.size(), 1u);
    }
    AfxMessageBox("dos");
    ASSERT_EQ(fuera.Mensajes.size(), 1u);
    EXPECT_EQ(fuera.Mensajes[0].Texto, "dos");
}

TEST(ErrorFatal, ShowsTheMessageThenEndsThroughTheHook)
{
    MessageRecorder recorder;
    FatalThrows lanza;
    EXPECT_THROW(ErrorFatal("Error fatal"), FatalExit);
    ASSERT_EQ(recorder.Mensajes.size(), 1u);
    EXPECT_EQ(recorder.Mensajes[0].Texto, "Error fatal");
    EXPECT_EQ(recorder.Mensajes[0].Icono(), MB_ICONERROR);
}

TEST(ErrorFatal, WithoutHookExitsWithCodeOne)
{
    EXPECT_EXIT(ErrorFatal("adios"), testing::ExitedWithCode(1), "adios");
}

// A message about objects within one command: the 30 elements of a run show
// one box with the first twenty and the count of the rest; an object named
// again is not counted again; a text given for one object only keeps its own
// words; identical texts are shown once; everything in the order it came.
TEST(MensajesAgrupados, EachDistinctMessageOnceWithItsObjects)
{
    MessageRecorder recorder;
    {
        MensajesAgrupados grupo;
        for (int vuelta = 0; vuelta < 2; ++vuelta)
            for (int id = 1; id <= 30; ++id)
                AfxMessageBoxObjeto("Error en elemento " + std::to_string(id) + "\nTipo 0",
                                    "Tipo 0\nError en los elementos:", std::to_string(id), MB_ICONWARNING);
        for (int k = 0; k < 3; ++k)
            AfxMessageBox("Aviso repetido");
        AfxMessageBoxObjeto("Error en elemento 7\nSin cortante", "Sin cortante\nError en los elementos:", "7");
        AfxMessageBoxObjeto("Error en elemento 7\nSin cortante", "Sin cortante\nError en los elementos:", "7");
        EXPECT_TRUE(recorder.Mensajes.empty());
    }
    ASSERT_EQ(recorder.Textos(),
              (std::vector<std::string>{"Tipo 0\nError en los elementos: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, "
                                        "13, 14, 15, 16, 17, 18, 19, 20 y 10 más",
                                        "Aviso repetido", "Error en elemento 7\nSin cortante"}));
    EXPECT_EQ(recorder.Mensajes[0].Icono(), MB_ICONWARNING);

    // With no group open every message shows at once.
    recorder.Limpia();
    AfxMessageBoxObjeto("Error en elemento 1\nTipo 0", "Tipo 0\nError en los elementos:", "1");
    AfxMessageBoxObjeto("Error en elemento 1\nTipo 0", "Tipo 0\nError en los elementos:", "1");
    EXPECT_EQ(recorder.Mensajes.size(), 2u);
}

// A question, an inner group (a dialog opened by the command) and a fatal
// error first show what was kept, so the user reads the messages in order.
TEST(MensajesAgrupados, KeptMessagesComeBeforeQuestionsInnerGroupsAndFatalErrors)
{
    MessageRecorder recorder;
    recorder.Responde(IDYES);
    FatalThrows lanza;
    {
        MensajesAgrupados grupo;
        AfxMessageBox("antes");
        EXPECT_EQ(AfxMessageBox("¿Seguir?", MB_YESNO), IDYES);
        AfxMessageBox("fuera");
        {
            MensajesAgrupados dialogo;
            AfxMessageBox("dentro");
            AfxMessageBox("dentro");
        }
        AfxMessageBox("fuera");
        AfxMessageBox("ultimo");
        EXPECT_THROW(ErrorFatal("fatal"), FatalExit);
    }
    EXPECT_EQ(recorder.Textos(), (std::vector<std::string>{"antes", "¿Seguir?", "fuera", "dentro", "fuera",
                                                           "ultimo", "fatal"}));
}
