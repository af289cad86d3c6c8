/*
 * Shows a program message as a modal QMessageBox whose icon and buttons come from the flag bits,
 * titled with the program name from the resources or else the application name, and returns the
 * framework's answer code. A test can place a function in RespuestaPrueba's static slot to act on
 * the box instead of exec. InstalaSinkMensajesQt registers one static sink.
 */
#include "platform/qt/MensajesQt.h"

#include "platform/qt/Latin1.h"
#include "platform/qt/RegistroRecursos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

std::function<void(QMessageBox&)>& SinkMensajesQt::RespuestaPrueba()
{
    // Empty until a test assigns it; shared by every Show call.
    static std::function<void(QMessageBox&)> respuesta;
    return respuesta;
}

int SinkMensajesQt::Show(const std::string& texto, unsigned tipo)
{
    QMessageBox caja(QApplication::activeWindow());
    const Recursos* recursos = GetRecursos();
    caja.setWindowTitle(recursos && !recursos->Programa.empty() ? DesdeLatin1(recursos->Programa)
                                                                : QApplication::applicationName());
    caja.setText(DesdeLatin1(texto));
    switch (tipo & MB_ICONMASK) {
    case MB_ICONERROR: caja.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: caja.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: caja.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: caja.setIcon(QMessageBox::Information); break;
    default: caja.setIcon(QMessageBox::NoIcon); break;
    }
    // Buttons in the framework's order, with Spanish captions; Escape is
    // Cancel when there is one, else No, else OK.
    struct Boton { QMessageBox::StandardButton Qt; int Respuesta; const char16_t* Texto; };
    std::vector<Boton> botones;
    switch (tipo & MB_TYPEMASK) {
    case MB_OKCANCEL:
        botones = {{QMessageBox::Ok, IDOK, u"Aceptar"}, {QMessageBox::Cancel, IDCANCEL, u"Cancelar"}};
        break;
    case MB_YESNOCANCEL:
        botones = {{QMessageBox::Yes, IDYES, u"Sí"}, {QMessageBox::No, IDNO, u"No"},
                   {QMessageBox::Cancel, IDCANCEL, u"Cancelar"}};
        break;
    case MB_YESNO:
        botones = {{QMessageBox::Yes, IDYES, u"Sí"}, {QMessageBox::No, IDNO, u"No"}};
        break;
    default:
        botones = {{QMessageBox::Ok, IDOK, u"Aceptar"}};
        break;
    }
    for (const Boton& b : botones)
        caja.addButton(b.Qt)->setText(QString::fromUtf16(b.Texto));
    // The first button is the default and the last the escape: with MB_YESNOCANCEL, Enter gives Sí
    // and Escape Cancelar.
    caja.setDefaultButton(botones.front().Qt);
    caja.setEscapeButton(botones.back().Qt);

    if (RespuestaPrueba())
        RespuestaPrueba()(caja);
    else
        caja.exec();
    // A box closed without a button answers as its escape button.
    const QMessageBox::StandardButton pulsado = caja.clickedButton()
        ? caja.standardButton(caja.clickedButton()) : botones.back().Qt;
    for (const Boton& b : botones)
        if (b.Qt == pulsado)
            return b.Respuesta;
    return botones.back().Respuesta;
}

void InstalaSinkMensajesQt()
{
    // Function-local static: the sink is made on the first call, and a second call installs the
    // same object again.
    static SinkMensajesQt sink;
    SetMessageSink(&sink);
}
