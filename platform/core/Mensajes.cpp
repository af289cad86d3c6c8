#include "platform/core/Mensajes.h"

#include <cstdio>

namespace {

class SinkConsola : public MessageSink {
public:
    int Show(const std::string& texto, unsigned tipo) override
    {
        std::fprintf(stderr, "%s\n", texto.c_str());
        switch (tipo & MB_TYPEMASK) {
        case MB_YESNO:
        case MB_YESNOCANCEL: return IDYES;
        default: return IDOK;
        }
    }
};

SinkConsola sinkConsola;
MessageSink* sinkActual = &sinkConsola;

}  // namespace

MessageSink& GetMessageSink() { return *sinkActual; }

MessageSink* SetMessageSink(MessageSink* sink)
{
    MessageSink* anterior = sinkActual;
    sinkActual = sink ? sink : &sinkConsola;
    return anterior;
}

int AfxMessageBox(const std::string& texto, unsigned tipo) { return sinkActual->Show(texto, tipo); }

MessageRecorder::MessageRecorder() : Anterior(SetMessageSink(this)) {}

MessageRecorder::~MessageRecorder() { SetMessageSink(Anterior); }

int MessageRecorder::Show(const std::string& texto, unsigned tipo)
{
    Mensajes.push_back({texto, tipo});
    const unsigned botones = tipo & MB_TYPEMASK;
    if (botones == MB_OK)
        return IDOK;
    if (Respuestas.empty()) {
        Inesperados.push_back(texto);
        return botones == MB_OKCANCEL ? IDCANCEL : IDNO;
    }
    int respuesta = Respuestas.front();
    Respuestas.pop_front();
    return respuesta;
}

std::vector<std::string> MessageRecorder::Textos() const
{
    std::vector<std::string> textos;
    for (const Mensaje& m : Mensajes)
        textos.push_back(m.Texto);
    return textos;
}
