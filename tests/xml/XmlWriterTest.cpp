/*
 * Tests writing the tree out as XML: how text is escaped, the layout of each form an element
 * takes, what WriteFile returns and writes, and round trips through Parser. Escrito writes one
 * node to a string, Lee parses a file into a tree, ComparaArboles compares two trees level by
 * level, and Modelo builds a sample with accents, escapes and formatted numbers. The round trips
 * check that a file, parsed and written again, gives the same bytes, and the last test does this
 * for every .xml file under the folders FRAZOL_DATA and FRAZOL_EXAMPLES name, when they are set.
 */
#include "xml/XmlUtil.h"

#include "tests/xml/CarpetaTemporal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

using XMLUTIL::Node;
using XMLUTIL::NodeRef;

namespace {

// The line WriteFile puts before the root; it declares ISO-8859-1, matching the raw single-byte
// letters written in the file.
const char* const Cabecera = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n";

std::string Escrito(NodeRef nodo)
{
    std::ostringstream out;
    // An empty indent for the top node; each level below gets one more space, as the nested case
    // shows.
    XMLUTIL::WriteNode(out, nodo, "");
    return out.str();
}

NodeRef Lee(const std::string& ruta)
{
    XMLUTIL::Parser parser;
    parser.ParseFile(ruta);
    return parser.GetRoot();
}

bool SoloEspacios(const std::string& texto)
{
    // True for an empty text too, so in loose mode empty and whitespace-only texts compare equal.
    return texto.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Same names, texts, attributes (in order) and children, recursively. Unless
// strict, texts made only of whitespace count as equal (indentation may change).
void ComparaArboles(const NodeRef& a, const NodeRef& b, bool estricto = true)
{
    ASSERT_EQ(a->GetName(), b->GetName());
    // In loose mode the texts are skipped only when both are whitespace; if either has other
    // characters they must match.
    if (estricto || !SoloEspacios(a->GetText()) || !SoloEspacios(b->GetText())) {
        EXPECT_EQ(a->GetText(), b->GetText()) << a->GetName();
    }
    // A failed ASSERT returns from this call, so the loops below never index past the shorter
    // list.
    ASSERT_EQ(a->GetAttributes().size(), b->GetAttributes().size()) << a->GetName();
    for (size_t i = 0; i < a->GetAttributes().size(); ++i) {
        EXPECT_EQ(a->GetAttributes()[i]->GetName(), b->GetAttributes()[i]->GetName());
        EXPECT_EQ(a->GetAttributes()[i]->GetValue(), b->GetAttributes()[i]->GetValue());
    }
    ASSERT_EQ(a->GetChildren().size(), b->GetChildren().size()) << a->GetName();
    for (size_t i = 0; i < a->GetChildren().size(); ++i)
        ComparaArboles(a->GetChildren()[i], b->GetChildren()[i], estricto);
}

// A small model as the document builds it: accents, ordered attributes,
// nested children, escapes, numbers formatted by AddAttribute.
NodeRef Modelo()
{
    NodeRef raiz = Node::Create("FRAZOL", "");
    raiz->AddAttribute("Version", "7.3");
    raiz->AddAttribute("Fecha", "14/12/2026");
    // This value holds every markup character that needs escaping: double quotes, ampersand and
    // both angle brackets.
    raiz->AddAttribute("Título", "Pórtico \"A\" & <B>, año 2º");
    NodeRef nudo = Node::Create("Nudo", "");
    nudo->AddAttribute("Id", 1);
    nudo->AddAttribute("X", 0.0);
    nudo->AddAttribute("Y", 3.5);
    raiz->AddChild(nudo);
    NodeRef hipotesis = Node::Create("Hipotesis", "");
    hipotesis->AddAttribute("Nombre", "Sobrecarga de uso ¿ñÿ?");
    NodeRef carga = Node::Create("CargaBarra", "");
    carga->AddAttribute("Elemento", 2);
    carga->AddAttribute("Tipo", "UNI");
    // A small negative value, so the file shows %g's exponent form, "-2.5e-07".
    carga->AddAttribute("P0", -2.5e-7);
    hipotesis->AddChild(carga);
    raiz->AddChild(hipotesis);
    return raiz;
}

}  // namespace

TEST(XmlWriter, EscapesMarkupAndControlBytes)
{
    EXPECT_EQ(XMLUTIL::EscapeText("a\"b&c'd<e>f"), "a&quot;b&amp;c&apos;d&lt;e&gt;f");
    // Tab, line feed, carriage return and the other bytes below 0x20 each become '@'.
    EXPECT_EQ(XMLUTIL::EscapeText(std::string("x\ty\nz\r\x01\x1F", 8)), "x@y@z@@@");
    // The explicit length keeps the NUL byte, at which a plain literal would end.
    EXPECT_EQ(XMLUTIL::EscapeText(std::string("\0", 1)), "@");
    // DEL and every byte from 0x80 up pass through unchanged.
    EXPECT_EQ(XMLUTIL::EscapeText("\x7F\x80\xA0\xBF\xF1\xFF"), "\x7F\x80\xA0\xBF\xF1\xFF");
}

TEST(XmlWriter, FourFormsOfAnElement)
{
    NodeRef hoja = Node::Create("H", "");
    // No attributes, text or children: one self-closing tag.
    EXPECT_EQ(Escrito(hoja), "<H/>\n");
    hoja->AddAttribute("a", "1");
    hoja->AddAttribute("b", "x<y");
    EXPECT_EQ(Escrito(hoja), "<H a=\"1\" b=\"x&lt;y\"/>\n");

    // Text and no children: the element, its text and its end tag on one line.
    EXPECT_EQ(Escrito(Node::Create("T", "a&b")), "<T>a&amp;b</T>\n");

    NodeRef padre = Node::Create("P", "");
    NodeRef hijo = Node::Create("C", "");
    hijo->AddChild(Node::Create("N", ""));
    padre->AddChild(hijo);
    // Children each take a line of their own, indented one space more per level.
    EXPECT_EQ(Escrito(padre), "<P>\n <C>\n  <N/>\n </C>\n</P>\n");

    NodeRef mixto = Node::Create("M", "t");
    mixto->AddChild(Node::Create("C", ""));
    // Text with children: the text takes its own unindented line, before the children.
    EXPECT_EQ(Escrito(mixto), "<M>\nt\n <C/>\n</M>\n");
}

TEST(XmlWriter, RootWithAttributesOnlyGivesTwoLines)
{
    CarpetaTemporal carpeta;
    NodeRef raiz = Node::Create("FRAZOL", "");
    raiz->AddAttribute("Version", "7");
    raiz->AddAttribute("Fecha", "hoy");
    // A root with only attributes gives the header and one self-closing line.
    ASSERT_TRUE(XMLUTIL::WriteFile(carpeta.Archivo("r.xml"), raiz));
    EXPECT_EQ(CarpetaTemporal::Lee(carpeta.Archivo("r.xml")),
              std::string(Cabecera) + "<FRAZOL Version=\"7\" Fecha=\"hoy\"/>\n");
}

TEST(XmlWriter, FailuresAreReported)
{
    CarpetaTemporal carpeta;
    const std::string ruta = carpeta.Archivo("nulo.xml");
    // A null root writes nothing: false is returned and no file is created.
    EXPECT_FALSE(XMLUTIL::WriteFile(ruta, NodeRef()));
    EXPECT_FALSE(std::filesystem::exists(ruta));
    // A folder that does not exist, and a path that is a folder.
    EXPECT_FALSE(XMLUTIL::WriteFile(carpeta.Archivo("no/existe.xml"), Node::Create("R")));
    // An empty name makes Archivo return the folder's own path.
    EXPECT_FALSE(XMLUTIL::WriteFile(carpeta.Archivo(""), Node::Create("R")));
    // A full device: the writes fail at the flush on close.
    if (std::filesystem::exists("/dev/full")) {
        EXPECT_FALSE(XMLUTIL::WriteFile("/dev/full", Modelo()));
    }
}

TEST(XmlWriter, ValuesReadBackAsWritten)
{
    CarpetaTemporal carpeta;
    NodeRef raiz = Node::Create("R", "");
    raiz->AddAttribute("esc", "A & \"B\" <'C'>");
    // The line feed inside this value is turned into '@' by the escaping, so it does not come
    // back.
    raiz->AddAttribute("lf", "uno\ndos");
    raiz->AddAttribute("lat", "\xBF\xC0\xFF\xF1");
    const std::string ruta = carpeta.Archivo("v.xml");
    ASSERT_TRUE(XMLUTIL::WriteFile(ruta, raiz));
    // Latin-1 letters are single raw bytes in the file.
    EXPECT_NE(CarpetaTemporal::Lee(ruta).find("lat=\"\xBF\xC0\xFF\xF1\""), std::string::npos);
    NodeRef leida = Lee(ruta);
    EXPECT_EQ(leida->GetAttribute("esc")->GetValue(), "A & \"B\" <'C'>");
    EXPECT_EQ(leida->GetAttribute("lf")->GetValue(), "uno@dos");
    EXPECT_EQ(leida->GetAttribute("lat")->GetValue(), "\xBF\xC0\xFF\xF1");
}

TEST(XmlWriter, ModelFileRoundTripsByteForByte)
{
    CarpetaTemporal carpeta;
    NodeRef modelo = Modelo();
    const std::string primero = carpeta.Archivo("uno.xml");
    ASSERT_TRUE(XMLUTIL::WriteFile(primero, modelo));
    EXPECT_EQ(CarpetaTemporal::Lee(primero),
              std::string(Cabecera) +
                  "<FRAZOL Version=\"7.3\" Fecha=\"14/12/2026\" T\xEDtulo=\"P\xF3rtico &quot;A&quot; &amp; "
                  "&lt;B&gt;, a\xF1o 2\xBA\">\n"
                  " <Nudo Id=\"1\" X=\"0\" Y=\"3.5\"/>\n"
                  " <Hipotesis Nombre=\"Sobrecarga de uso \xBF\xF1\xFF?\">\n"
                  "  <CargaBarra Elemento=\"2\" Tipo=\"UNI\" P0=\"-2.5e-07\"/>\n"
                  " </Hipotesis>\n"
                  "</FRAZOL>\n");

    // Parse, write, parse: same tree (whitespace text aside from the built
    // one, which has none) and the same bytes.
    NodeRef leido = Lee(primero);
    const std::string segundo = carpeta.Archivo("dos.xml");
    // The parsed tree holds the indentation as whitespace text; writing it must still give the
    // first file's bytes exactly.
    ASSERT_TRUE(XMLUTIL::WriteFile(segundo, leido));
    EXPECT_EQ(CarpetaTemporal::Lee(segundo), CarpetaTemporal::Lee(primero));
    NodeRef releido = Lee(segundo);
    // Strict here: both trees come from parsing, so even their whitespace texts must match.
    ComparaArboles(leido, releido);
    // Read back, the accented letters compare equal to the literals written in this file.
    EXPECT_EQ(leido->GetChildren()[1]->GetAttribute("Nombre")->GetValue(), "Sobrecarga de uso ¿ñÿ?");
    EXPECT_EQ(leido->GetAttribute("Título")->GetValue(), "Pórtico \"A\" & <B>, año 2º");
}

TEST(XmlWriter, EveryFileOfTheSystemParsesAndRoundTrips)
{
    CarpetaTemporal carpeta;
    int n = 0;
    for (const char* variable : {"FRAZOL_DATA", "FRAZOL_EXAMPLES"}) {
        const char* carpetaSistema = std::getenv(variable);
        // An unset variable, or one that names no folder, is skipped; with neither set the test
        // checks nothing.
        if (!carpetaSistema || !std::filesystem::is_directory(carpetaSistema))
            continue;
        for (const auto& entrada : std::filesystem::recursive_directory_iterator(carpetaSistema)) {
            if (entrada.path().extension() != ".xml")
                continue;
            // Names the file in any failure reported below it.
            SCOPED_TRACE(entrada.path().string());
            NodeRef raiz;
            ASSERT_NO_THROW(raiz = Lee(entrada.path().string()));
            ASSERT_FALSE(raiz.IsNull());
            // A numbered name keeps each copy apart in the temporary folder.
            const std::string copia = carpeta.Archivo("copia" + std::to_string(++n) + ".xml");
            ASSERT_TRUE(XMLUTIL::WriteFile(copia, raiz));
            // Loose comparison: the indentation in a source file may differ from the one the
            // writer produces.
            ComparaArboles(raiz, Lee(copia), false);
        }
    }
}
