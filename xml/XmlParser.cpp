// Reading a file into the tree with expat, and the conversion of expat's UTF-8
// back to ISO-8859-1.
#include "xml/XmlUtil.h"

#include "platform/core/AbreFichero.h"

#include <expat.h>

#include <cstdio>
#include <cstring>

static_assert(sizeof(XML_Char) == 1, "expat must deliver UTF-8");

namespace XMLUTIL {

namespace {

// Number of continuation bytes that follow a lead byte, or -1 when the byte
// cannot start a sequence (a stray continuation byte or 0xF8 and above).
int Continuaciones(unsigned char lead)
{
    if (lead < 0x80) return 0;
    if (lead < 0xC0) return -1;
    if (lead < 0xE0) return 1;
    if (lead < 0xF0) return 2;
    if (lead < 0xF8) return 3;
    return -1;
}

bool EsContinuacion(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::string Utf8ToLatin1(const char* utf8, std::size_t length)
{
    std::string latin1;
    if (!utf8)
        return latin1;
    latin1.reserve(length);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
    std::size_t i = 0;
    while (i < length) {
        const unsigned char lead = p[i++];
        const int n = Continuaciones(lead);
        if (n == 0) {
            latin1 += static_cast<char>(lead);
            continue;
        }
        if (n < 0) {
            latin1 += '?';
            continue;
        }
        // Gather the continuation bytes that are there; stop at the first
        // byte that is not one, which starts the next character.
        unsigned long codigo = lead & (0x3F >> n);
        int leidos = 0;
        while (leidos < n && i < length && EsContinuacion(p[i])) {
            codigo = (codigo << 6) | (p[i++] & 0x3F);
            ++leidos;
        }
        // Truncated, overlong (shorter form exists) or beyond Latin-1: "?".
        const bool completo = leidos == n;
        const bool corto = n == 1 ? codigo >= 0x80 : n == 2 ? codigo >= 0x800 : codigo >= 0x10000;
        latin1 += completo && corto && codigo <= 0xFF ? static_cast<char>(codigo) : '?';
    }
    return latin1;
}

std::string Utf8ToLatin1(const char* utf8)
{
    return utf8 ? Utf8ToLatin1(utf8, std::strlen(utf8)) : std::string();
}

// What expat hands to the handlers: the parser, the root once the first start
// tag is read, the innermost element still open and how many are open. Too
// deep a nesting stops expat and marks the state, so that ParseFile can say why.
struct Parser::State {
    XML_Parser Expat = nullptr;
    NodeRef Root;
    NodeRef Current;
    int Profundidad = 0;
    bool DemasiadoProfundo = false;
};

namespace {

void XMLCALL AlEmpezar(void* estado, const XML_Char* nombre, const XML_Char** atributos)
{
    Parser::StartElement(estado, nombre, atributos);
}

void XMLCALL AlTerminar(void* estado, const XML_Char* nombre)
{
    Parser::EndElement(estado, nombre);
}

void XMLCALL AlLeerTexto(void* estado, const XML_Char* datos, int longitud)
{
    Parser::CharacterData(estado, datos, longitud);
}

// Closes the file on every way out of ParseFile.
struct Archivo {
    std::FILE* f;
    ~Archivo() { if (f) std::fclose(f); }
};

}  // namespace

Parser::Parser() : Estado(new State)
{
    Estado->Expat = XML_ParserCreate(nullptr);
    if (!Estado->Expat) {
        delete Estado;
        throw Error("Could not create Parser");
    }
    XML_SetElementHandler(Estado->Expat, AlEmpezar, AlTerminar);
    XML_SetCharacterDataHandler(Estado->Expat, AlLeerTexto);
    XML_SetUserData(Estado->Expat, Estado);
}

Parser::~Parser()
{
    XML_ParserFree(Estado->Expat);
    delete Estado;   // releases current and root
}

NodeRef Parser::GetRoot() const
{
    return Estado->Root;
}

void Parser::ParseFile(const char* path)
{
    // Only a regular file is read: a pipe or a device could block forever.
    Archivo archivo{nullptr};
    if (!path || AbreParaLeer(path, archivo.f) != ResultadoApertura::Abierto)
        throw Error("Could not read file\n");
    char buffer[8192];
    for (;;) {
        const std::size_t leidos = std::fread(buffer, 1, sizeof buffer, archivo.f);
        if (std::ferror(archivo.f))
            throw Error("Read error\n");
        const bool final = std::feof(archivo.f) != 0;
        if (XML_Parse(Estado->Expat, buffer, static_cast<int>(leidos), final) == XML_STATUS_ERROR) {
            const std::string motivo = Estado->DemasiadoProfundo ? "elements nested too deeply"
                                                                 : XML_ErrorString(XML_GetErrorCode(Estado->Expat));
            throw Error("Parse error at line " + std::to_string(XML_GetCurrentLineNumber(Estado->Expat)) + "\n" +
                        motivo + "\n");
        }
        if (final)
            break;
    }
}

void Parser::StartElement(void* state, const char* name, const char** atts)
{
    State* estado = static_cast<State*>(state);
    if (estado->DemasiadoProfundo)
        return;
    if (estado->Profundidad >= MaxProfundidad) {
        estado->DemasiadoProfundo = true;
        XML_StopParser(estado->Expat, XML_FALSE);
        return;
    }
    ++estado->Profundidad;
    NodeRef nodo = Node::Create(Utf8ToLatin1(name));
    for (const char** a = atts; a && a[0]; a += 2)
        nodo->AddAttribute(Utf8ToLatin1(a[0]), Utf8ToLatin1(a[1]));
    if (!estado->Root)
        estado->Root = nodo;
    else
        estado->Current->AddChild(nodo);
    estado->Current = nodo;
}

void Parser::EndElement(void* state, const char*)
{
    State* estado = static_cast<State*>(state);
    if (estado->DemasiadoProfundo)
        return;
    --estado->Profundidad;
    if (estado->Current)
        estado->Current = estado->Current->GetParent();
}

void Parser::CharacterData(void* state, const char* data, int length)
{
    State* estado = static_cast<State*>(state);
    if (!estado->DemasiadoProfundo && estado->Current && length > 0)
        estado->Current->AppendText(Utf8ToLatin1(data, static_cast<std::size_t>(length)));
}

}  // namespace XMLUTIL
