// Writing a tree as an ISO-8859-1 XML file, one element per line, indented one
// space per level, empty elements in the short form.
#include "xml/XmlUtil.h"

#include <fstream>
#include <ostream>

namespace XMLUTIL {

namespace {

// Character data made only of the line ends and indentation that stand
// between child elements: the parser keeps it in the parent's text, and the
// writer leaves it out so that a file read and written again keeps its bytes.
bool SoloEspacios(const std::string& texto)
{
    return texto.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

std::string EscapeText(const std::string& text)
{
    std::string escapado;
    escapado.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '"': escapado += "&quot;"; break;
        case '&': escapado += "&amp;"; break;
        case '\'': escapado += "&apos;"; break;
        case '<': escapado += "&lt;"; break;
        case '>': escapado += "&gt;"; break;
        default:
            escapado += static_cast<unsigned char>(c) < 0x20 ? '@' : c;
        }
    }
    return escapado;
}

void WriteAttributes(std::ostream& out, const std::vector<AttributeRef>& attributes)
{
    for (const AttributeRef& atributo : attributes)
        out << ' ' << atributo->GetName() << "=\"" << EscapeText(atributo->GetValue()) << '"';
}

void WriteChildren(std::ostream& out, const Node& node, const std::string& indent)
{
    const std::string sangria = indent + ' ';
    for (const NodeRef& hijo : node.GetChildren())
        WriteNode(out, hijo, sangria);
}

void WriteNode(std::ostream& out, NodeRef node, const std::string& indent)
{
    if (!node)
        return;
    const Node& n = *node;
    const bool hijos = !n.GetChildren().empty();
    const bool texto = !n.GetText().empty() && !(hijos && SoloEspacios(n.GetText()));
    out << indent << '<' << n.GetName();
    WriteAttributes(out, n.GetAttributes());
    if (!texto && !hijos) {
        out << "/>\n";
        return;
    }
    if (!hijos) {
        out << '>' << EscapeText(n.GetText()) << "</" << n.GetName() << ">\n";
        return;
    }
    out << ">\n";
    if (texto)
        out << EscapeText(n.GetText()) << '\n';
    WriteChildren(out, n, indent);
    out << indent << "</" << n.GetName() << ">\n";
}

bool WriteFile(const char* path, NodeRef root)
{
    if (!root || !path)
        return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    WriteDocument(out, root);
    out.close();
    return !out.fail();
}

void WriteDocument(std::ostream& out, NodeRef root)
{
    out << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n";
    WriteNode(out, root, "");
}

}  // namespace XMLUTIL
