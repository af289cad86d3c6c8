// Message boxes as the programs use them, without a toolkit: every message goes
// through one sink. The programs install a sink that shows a real box; tests
// install a recorder that keeps the texts and answers questions from a queue.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

// Buttons and icons, with the framework's values so that flags combine as usual.
constexpr unsigned MB_OK = 0x00;
constexpr unsigned MB_OKCANCEL = 0x01;
constexpr unsigned MB_YESNOCANCEL = 0x03;
constexpr unsigned MB_YESNO = 0x04;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr unsigned MB_TYPEMASK = 0x0F;
constexpr unsigned MB_ICONMASK = 0xF0;

// Answers.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // texto is ISO-8859-1; returns the button pressed.
    virtual int Show(const std::string& texto, unsigned tipo) = 0;
};

// The sink in use; never null (by default messages go to standard error and
// every question is answered with its first button).
MessageSink& GetMessageSink();
// Installs a sink (null restores the default) and returns the previous one.
MessageSink* SetMessageSink(MessageSink* sink);

// A text taken from a file as a message quotes it: at most
// MaxCaracteresCitados characters, the rest replaced by "...", so that one
// huge attribute neither floods a box nor takes ages to lay it out.
constexpr std::size_t MaxCaracteresCitados = 200;
std::string TextoCitado(const std::string& texto);

// Shows a message through the sink and returns the button pressed. Inside
// a MensajesAgrupados, a message that asks nothing waits for its close.
int AfxMessageBox(const std::string& texto, unsigned tipo = MB_OK);

// A message about one object (an element, a child of a file) that a command
// may give for many objects. texto is the whole message for that object;
// comun is the message without it, ending in words that head the list of the
// objects (for example "...\nError en los elementos:"); objeto names it.
// Outside a MensajesAgrupados it shows texto at once.
void AfxMessageBoxObjeto(const std::string& texto, const std::string& comun, const std::string& objeto,
                         unsigned tipo = MB_OK);

// The messages of one command (an open, an analysis, a dialog's calculation),
// so that a run of identical boxes becomes one. While the object lives, the
// messages that ask nothing are kept, and when it closes each distinct one is
// shown once, in the order it first came: a repeated text once; a text about
// objects once for all of them (its own text when only one object has it,
// else the common text and the first twenty objects, with the count of the
// rest). A question shows what was kept before it is asked, and so does the
// opening of an inner group (a dialog opened by the command).
class MensajesAgrupados {
public:
    MensajesAgrupados();
    ~MensajesAgrupados();
    MensajesAgrupados(const MensajesAgrupados&) = delete;
    MensajesAgrupados& operator=(const MensajesAgrupados&) = delete;

    // Objects listed by name in a message about many.
    static constexpr std::size_t MaxObjetosListados = 20;

    void Guarda(const std::string& texto, const std::string& comun, const std::string& objeto, unsigned tipo);
    void Muestra();   // shows what was kept, and forgets it

private:
    friend void MuestraMensajesPendientes();
    struct Grupo;
    std::vector<Grupo> Grupos;                          // in order of first appearance
    std::unordered_map<std::string, std::size_t> Indice;   // common text and type to group
    MensajesAgrupados* Exterior;
};

// Shows at once every message kept by the open groups (before a fatal error
// ends the program, for example).
void MuestraMensajesPendientes();

// A sink for tests: records every message in order and answers the questions
// (boxes with more than an OK button) from a queue. A question with an empty
// queue is unexpected: it is kept in Inesperados and answered IDCANCEL/IDNO.
class MessageRecorder : public MessageSink {
public:
    struct Mensaje {
        std::string Texto;
        unsigned Tipo;
        unsigned Icono() const { return Tipo & MB_ICONMASK; }
    };

    MessageRecorder();   // installs itself
    ~MessageRecorder() override;   // restores the previous sink

    int Show(const std::string& texto, unsigned tipo) override;
    void Responde(int respuesta) { Respuestas.push_back(respuesta); }
    void Limpia() { Mensajes.clear(); Inesperados.clear(); Respuestas.clear(); }
    std::vector<std::string> Textos() const;

    std::vector<Mensaje> Mensajes;
    std::deque<int> Respuestas;
    std::vector<std::string> Inesperados;

private:
    MessageSink* Anterior;
};
