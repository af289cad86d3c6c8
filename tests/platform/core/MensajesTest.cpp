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
