/*
 * Checks the Qt message sink by having AfxMessageBox answer with the button clicked. Each case
 * installs a test hook that records the box text, checks its icon and buttons, and clicks one
 * button; the call must then return the matching ID code. The earlier sink is put back at the end,
 * and the hook is cleared first.
 */
#include "platform/qt/Latin1.h"
#include "platform/qt/MensajesQt.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <gtest/gtest.h>

// The Qt sink shows the flags' icon and buttons and answers with the button
// clicked (through its test path, which receives the real box).
TEST(MensajesQt, BoxesShowTheFlagsAndAnswerTheButtonClicked)
{
    struct Caso {
        unsigned Tipo;
        QMessageBox::Icon Icono;
        QMessageBox::StandardButtons Botones;
        QMessageBox::StandardButton Pulsar;
        int Respuesta;
    };
    const Caso casos[] = {
        {MB_YESNO | MB_ICONQUESTION, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, IDYES},
        {MB_YESNO | MB_ICONQUESTION, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, IDNO},
        {MB_YESNOCANCEL | MB_ICONWARNING, QMessageBox::Warning,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel, IDCANCEL},
        {MB_OKCANCEL | MB_ICONINFORMATION, QMessageBox::Information, QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Ok, IDOK},
        {MB_OK | MB_ICONERROR, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, IDOK},
    };
    std::vector<std::string> vistos;
    // Kept so that the sink in place before this test can be restored.
    MessageSink* anterior = &GetMessageSink();
    InstalaSinkMensajesQt();
    for (const Caso& caso : casos) {
        // The hook captures caso by reference, so it is set again on each pass.
        SinkMensajesQt::RespuestaPrueba() = [&](QMessageBox& caja) {
            vistos.push_back(ALatin1(caja.text()));
            EXPECT_EQ(caja.icon(), caso.Icono);
            EXPECT_EQ(caja.standardButtons(), caso.Botones);
            caja.button(caso.Pulsar)->click();
        };
        EXPECT_EQ(AfxMessageBox("Desea borrar el nudo 3 ?", caso.Tipo), caso.Respuesta);
    }
    // A box closed without any button answers as Escape would.
    SinkMensajesQt::RespuestaPrueba() = [](QMessageBox&) {};
    EXPECT_EQ(AfxMessageBox("¿Guardar?", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(AfxMessageBox("¿Seguir?", MB_YESNO), IDNO);
    SinkMensajesQt::RespuestaPrueba() = nullptr;
    SetMessageSink(anterior);
    // Only the five cases record text, because the two unclicked boxes use a hook that records
    // nothing.
    EXPECT_EQ(vistos.size(), std::size(casos));
    EXPECT_EQ(vistos.front(), "Desea borrar el nudo 3 ?");
}
