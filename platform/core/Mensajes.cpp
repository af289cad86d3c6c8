/*
 * Sends every message through one replaceable sink; the default one writes to standard error and
 * answers every question with its first button. Open groups form a stack through Exterior, with
 * grupoActual on top. A message that asks nothing goes into the top group, keyed by common text
 * and type, and each object is counted once per key. A group shows what it kept when it closes,
 * when an inner group opens, or when a question or a fatal error calls MuestraMensajesPendientes.
 */
#include "platform/core/Mensajes.h"

#include <cstdio>
#include <unordered_set>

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

std::string TextoCitado(const std::string& texto)
{
    if (texto.size() <= MaxCaracteresCitados)
        return texto;
    return texto.substr(0, MaxCaracteresCitados) + "...";
}

// ---------------------------------------------------------------------------
// Grouped messages

namespace {

MensajesAgrupados* grupoActual = nullptr;   // the innermost open group

bool EsPregunta(unsigned tipo) { return (tipo & MB_TYPEMASK) != MB_OK; }

}  // namespace

struct MensajesAgrupados::Grupo {
    std::string Comun;
    unsigned Tipo;
    std::string Texto;                     // the whole text of the first object
    std::vector<std::string> Listados;     // the first distinct objects
    std::unordered_set<std::string> Vistos;
    std::size_t Resto = 0;                 // distinct objects past the listed ones
};

MensajesAgrupados::MensajesAgrupados() : Exterior(grupoActual)
{
    if (Exterior)
        Exterior->Muestra();
    grupoActual = this;
}

MensajesAgrupados::~MensajesAgrupados()
{
    grupoActual = Exterior;
    Muestra();
}

void MensajesAgrupados::Guarda(const std::string& texto, const std::string& comun, const std::string& objeto,
                               unsigned tipo)
{
    // The key joins the common text and the type with a NUL, so the same text with another type is
    // a separate group; a new key gets the next index into Grupos.
    const auto [posicion, nuevo] = Indice.try_emplace(comun + '\0' + std::to_string(tipo), Grupos.size());
    if (nuevo)
        Grupos.push_back({comun, tipo, texto, {}, {}, 0});
    Grupo* g = &Grupos[posicion->second];
    // A repeated object adds nothing: objects a, b, a list only a and b. A plain text has an empty
    // object, so its repeats are kept once.
    if (!g->Vistos.insert(objeto).second)
        return;
    if (g->Listados.size() < MaxObjetosListados)
        g->Listados.push_back(objeto);
    else
        ++g->Resto;
}

void MensajesAgrupados::Muestra()
{
    // The groups are taken out and the index cleared first, so after the loop this group holds
    // nothing and can collect again.
    std::vector<Grupo> grupos;
    grupos.swap(Grupos);
    Indice.clear();
    for (const Grupo& g : grupos) {
        // One object, or a plain text, shows the full text of its first message; two or more show
        // the common text and the list.
        if (g.Listados.size() <= 1) {
            sinkActual->Show(g.Texto, g.Tipo);
            continue;
        }
        std::string texto = g.Comun + " ";
        for (std::size_t i = 0; i < g.Listados.size(); ++i)
            texto += (i ? ", " : "") + g.Listados[i];
        if (g.Resto)
            texto += " y " + std::to_string(g.Resto) + " más";
        sinkActual->Show(texto, g.Tipo);
    }
}

void MuestraMensajesPendientes()
{
    std::vector<MensajesAgrupados*> abiertos;
    for (MensajesAgrupados* g = grupoActual; g; g = g->Exterior)
        abiertos.push_back(g);
    // Outermost first: an outer group only holds messages kept before the inner one opened.
    for (auto it = abiertos.rbegin(); it != abiertos.rend(); ++it)
        (*it)->Muestra();
}

int AfxMessageBox(const std::string& texto, unsigned tipo)
{
    if (grupoActual && !EsPregunta(tipo)) {
        grupoActual->Guarda(texto, texto, std::string(), tipo);
        return IDOK;
    }
    MuestraMensajesPendientes();
    return sinkActual->Show(texto, tipo);
}

void AfxMessageBoxObjeto(const std::string& texto, const std::string& comun, const std::string& objeto,
                         unsigned tipo)
{
    if (grupoActual && !EsPregunta(tipo))
        grupoActual->Guarda(texto, comun, objeto, tipo);
    else
        AfxMessageBox(texto, tipo);
}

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
        // An unexpected question gets the declining answer: IDCANCEL for OK/Cancel, IDNO for the
        // rest.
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
