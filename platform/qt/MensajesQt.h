// The message sink of the running programs: a real QMessageBox with the icon
// and buttons of the flags, titled with the program's name.
#pragma once

#include "platform/core/Mensajes.h"

#include <functional>

class QMessageBox;

class SinkMensajesQt : public MessageSink {
public:
    int Show(const std::string& texto, unsigned tipo) override;

    // Test path: when set, the box is handed to this function (which clicks
    // one of its buttons) instead of waiting for a person.
    static std::function<void(QMessageBox&)>& RespuestaPrueba();
};

// Installs the Qt sink for the rest of the program's life.
void InstalaSinkMensajesQt();
