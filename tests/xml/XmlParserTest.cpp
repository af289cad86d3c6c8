#include "xml/XmlUtil.h"

#include "tests/xml/CarpetaTemporal.h"

#include <expat.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using XMLUTIL::NodeRef;
using XMLUTIL::Parser;

namespace {

// Parses bytes written to a file of the folder; returns the root.
NodeRef Analiza(const CarpetaTemporal& carpeta, const std::string& bytes)
{
    Parser parser;
    parser.ParseFile(carpeta.Escribe("a.xml", bytes));
    return parser.GetRoot();
}

// The error text that parsing the bytes throws (empty when none).
std::string ErrorDe(const CarpetaTemporal& carpeta, const std::string& bytes)
{
    Parser parser;
    try {
        parser.ParseFile(carpeta.Escribe("a.xml", bytes));
    } catch (const XMLUTIL::Error& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(XmlParser, BuildsTheTreeInDocumentOrder)
{
    CarpetaTemporal carpeta;
    NodeRef raiz = Analiza(carpeta,
                           "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n"
                           "<FRAZOL Version=\"7\" Fecha=\"hoy\">\n"
                           " <Nudo Id=\"1\" X=\"0\" Y=\"2.5\"/>\n"
                           " <Hipotesis Nombre=\"A &amp; B\">\n"
                           "  <FuerzaNudo Nudo=\"1\"/>\n"
                           " </Hipotesis>\n"
                           "</FRAZOL>\n");
    ASSERT_FALSE(raiz.IsNull());
    EXPECT_EQ(raiz->GetName(), "FRAZOL");
    EXPECT_EQ(raiz->GetParent(), nullptr);
    // Line ends and indentation between the children stay in the root's text.
    EXPECT_EQ(raiz->GetText(), "\n \n \n");
    ASSERT_EQ(raiz->GetChildren().size(), 2u);
    const NodeRef nudo = raiz->GetChildren()[0];
    ASSERT_EQ(nudo->GetAttributes().size(), 3u);
    EXPECT_EQ(nudo->GetAttributes()[0]->GetName(), "Id");
    EXPECT_EQ(nudo->GetAttributes()[2]->GetName(), "Y");
    EXPECT_EQ(nudo->GetAttribute("Y")->GetValue(), "2.5");
    EXPECT_EQ(nudo->GetParent(), raiz.Get());
    const NodeRef hipotesis = raiz->GetChildren()[1];
    EXPECT_EQ(hipotesis->GetAttribute("Nombre")->GetValue(), "A & B");
    ASSERT_EQ(hipotesis->GetChildren().size(), 1u);
    EXPECT_EQ(hipotesis->GetChildren()[0]->GetParent(), hipotesis.Get());
    EXPECT_EQ(hipotesis->GetText(), "\n  \n ");

    // CR LF line ends read the same, as line feeds.
    raiz = Analiza(carpeta, "<R>\r\n <H a=\"1\"/>\r\n</R>\r\n");
    EXPECT_EQ(raiz->GetText(), "\n \n");
    EXPECT_EQ(raiz->GetChildren().size(), 1u);
}

TEST(XmlParser, TheTreeOutlivesTheParser)
{
    CarpetaTemporal carpeta;
    NodeRef raiz;
    {
        Parser parser;
        parser.ParseFile(carpeta.Escribe("a.xml", "<R><H a=\"1\"/></R>"));
        raiz = parser.GetRoot();
    }
    EXPECT_EQ(raiz->GetRefCount(), 1);
    EXPECT_EQ(raiz->GetChildren()[0]->GetAttribute("a")->GetValue(), "1");
}

TEST(XmlParser, LatinTextComesBackAsItsBytes)
{
    CarpetaTemporal carpeta;
    // Declared ISO-8859-1: the bytes reach us through expat's UTF-8 unchanged.
    NodeRef raiz = Analiza(carpeta, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n"
                                    "<Ra\xF1z n=\"\xBF\xC0\xFF\xF1\">\xE1\xE9</Ra\xF1z>\n");
    EXPECT_EQ(raiz->GetName(), "Ra\xF1z");
    EXPECT_EQ(raiz->GetAttribute("n")->GetValue(), "\xBF\xC0\xFF\xF1");
    EXPECT_EQ(raiz->GetText(), "\xE1\xE9");
    // Declared UTF-8: the same letters, one byte each; the rest "?".
    raiz = Analiza(carpeta, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                            "<R n=\"\xC2\xBF\xC3\x80\xC3\xBF\xC3\xB1\" e=\"\xE2\x82\xAC\" o=\"\xC5\x91x\""
                            " g=\"\xF0\x9D\x84\x9E!\"/>\n");
    EXPECT_EQ(raiz->GetAttribute("n")->GetValue(), "\xBF\xC0\xFF\xF1");
    EXPECT_EQ(raiz->GetAttribute("e")->GetValue(), "?");     // U+20AC
    EXPECT_EQ(raiz->GetAttribute("o")->GetValue(), "?x");    // U+0151
    EXPECT_EQ(raiz->GetAttribute("g")->GetValue(), "?!");    // U+1D11E
}

TEST(XmlParser, LongTextSpanningBlocksIsWhole)
{
    CarpetaTemporal carpeta;
    // Far more than one 8192-byte block, with a two-byte letter across each
    // block boundary somewhere along the way.
    std::string texto;
    for (int i = 0; i < 5000; ++i)
        texto += "a\xC3\xB1";
    NodeRef raiz = Analiza(carpeta, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><R>" + texto + "</R>");
    std::string esperado;
    for (int i = 0; i < 5000; ++i)
        esperado += "a\xF1";
    EXPECT_EQ(raiz->GetText(), esperado);
}

TEST(XmlParser, ErrorsCarryTheirTexts)
{
    CarpetaTemporal carpeta;
    // A folder, and a pipe that no one writes to, are refused at once: the
    // pipe would block the open, or the first read, for good.
    ASSERT_EQ(mkfifo(carpeta.Archivo("tuberia.xml").c_str(), 0644), 0);
    alarm(20);   // a wait ends the test process instead of hanging it
    for (const std::string& ruta : {carpeta.Archivo("no_existe.xml"), carpeta.Archivo(""),
                                    carpeta.Archivo("tuberia.xml")}) {
        Parser parser;
        try {
            parser.ParseFile(ruta);
            ADD_FAILURE() << "no error: " << ruta;
        } catch (const XMLUTIL::Error& e) {
            EXPECT_STREQ(e.what(), "Could not read file\n") << ruta;
        }
        EXPECT_TRUE(parser.GetRoot().IsNull());
    }
    alarm(0);
    // expat's own texts follow the line.
    struct Caso { const char* bytes; int linea; XML_Error codigo; };
    const Caso casos[] = {
        // Truncated: reported at the line where the input ends.
        {"<R>\n <H/>\n", 3, XML_ERROR_NO_ELEMENTS},
        {"<R>\n <H>\n</R>\n", 3, XML_ERROR_TAG_MISMATCH},
        {"", 1, XML_ERROR_NO_ELEMENTS},
        {"<?xml version=\"1.0\"?>\n", 2, XML_ERROR_NO_ELEMENTS},
        {"<R a=\"1\" a=\"2\"/>", 1, XML_ERROR_DUPLICATE_ATTRIBUTE},
        {"<?xml version=\"1.0\" encoding=\"KOI-9\"?><R/>", 1, XML_ERROR_UNKNOWN_ENCODING},
        {"<R>\n\n<H a=1/></R>", 3, XML_ERROR_INVALID_TOKEN},
    };
    for (const Caso& c : casos) {
        const std::string esperado =
            "Parse error at line " + std::to_string(c.linea) + "\n" + XML_ErrorString(c.codigo) + "\n";
        EXPECT_EQ(ErrorDe(carpeta, c.bytes), esperado) << c.bytes;
    }
}

TEST(XmlParser, FailureLeavesThePartialTreeAndClosesTheFile)
{
    CarpetaTemporal carpeta;
    const std::string ruta = carpeta.Escribe("t.xml", "<R>\n <H/>\n <I>");
    Parser parser;
    EXPECT_THROW(parser.ParseFile(ruta), XMLUTIL::Error);
    ASSERT_FALSE(parser.GetRoot().IsNull());
    EXPECT_EQ(parser.GetRoot()->GetChildren().size(), 2u);
    // Closed: the file can be removed and this process holds no descriptor on it.
    EXPECT_TRUE(std::filesystem::remove(ruta));
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        EXPECT_NE(std::filesystem::read_symlink(fd.path(), ec).string(), ruta);
    }
}

namespace {

// n elements each inside the previous one, one start tag per line.
std::string Anidados(int n)
{
    std::string bytes;
    for (int i = 0; i < n; ++i)
        bytes += "<E>\n";
    for (int i = 0; i < n; ++i)
        bytes += "</E>";
    return bytes;
}

}  // namespace

TEST(XmlParser, NestingBeyondTheBoundIsAParseError)
{
    CarpetaTemporal carpeta;
    // 300,000 levels (about 2 MB): refused at the first level too many, on
    // its line, instead of growing a tree that overflows the stack.
    EXPECT_EQ(ErrorDe(carpeta, Anidados(300000)),
              "Parse error at line " + std::to_string(Parser::MaxProfundidad + 1) +
                  "\nelements nested too deeply\n");
    EXPECT_EQ(ErrorDe(carpeta, Anidados(Parser::MaxProfundidad + 1)),
              "Parse error at line " + std::to_string(Parser::MaxProfundidad + 1) +
                  "\nelements nested too deeply\n");
}

TEST(XmlParser, TheDeepestAllowedTreeIsReadAndFreed)
{
    CarpetaTemporal carpeta;
    NodeRef hoja;
    {
        NodeRef raiz = Analiza(carpeta, Anidados(Parser::MaxProfundidad));
        int niveles = 1;
        hoja = raiz;
        while (!hoja->GetChildren().empty()) {
            hoja = hoja->GetChildren()[0];
            ++niveles;
        }
        EXPECT_EQ(niveles, Parser::MaxProfundidad);
        EXPECT_EQ(hoja->GetRefCount(), 2);
    }
    // Every level above the leaf has gone with the root's last handle.
    EXPECT_EQ(hoja->GetRefCount(), 1);
    EXPECT_EQ(hoja->GetParent(), nullptr);
}

TEST(Utf8ToLatin1, DecodesWithinTheLength)
{
    struct Caso { std::string utf8; std::string latin1; };
    const Caso casos[] = {
        {"abc", "abc"},
        {"\xC2\xBF\xC3\x80\xC3\xBF", "\xBF\xC0\xFF"},        // U+00BF, U+00C0, U+00FF
        {"\xC2\x80", "\x80"},                                // the first two-byte one
        {"\xC5\x91", "?"},                                   // U+0151
        {"\xE2\x82\xAC" "a", "?a"},                          // U+20AC
        {"\xF0\x9F\x98\x80" "b", "?b"},                      // U+1F600: four bytes, one "?"
        {"\x80" "a", "?a"},                                  // stray continuation byte
        {"\xC3" "a", "?a"},                                  // lead without continuation
        {"\xE2\x82", "?"},                                   // truncated at the end
        {"\xF0\x9F", "?"},
        {"\xC0\x80", "?"},                                   // overlong form of 0
        {"\xE0\x80\xA0", "?"},                               // overlong
        {"\xFF" "c", "?c"},
        {"", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(XMLUTIL::Utf8ToLatin1(c.utf8.data(), c.utf8.size()), c.latin1) << c.utf8;
    // Bounded by the length even when the bytes go on: no read past it.
    const char bytes[] = "\xC3\xB1\xC3\xB1";
    EXPECT_EQ(XMLUTIL::Utf8ToLatin1(bytes, 3), "\xF1?");
    EXPECT_EQ(XMLUTIL::Utf8ToLatin1(bytes), "\xF1\xF1");
    EXPECT_EQ(XMLUTIL::Utf8ToLatin1(static_cast<const char*>(nullptr)), "");
}
