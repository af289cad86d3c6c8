// The document tree: nodes and attributes, and the formatting of numeric
// attribute values.
#include "xml/XmlUtil.h"

#include "platform/core/Numeros.h"

namespace XMLUTIL {

AttributeRef Attribute::Create(const std::string& name, const std::string& value)
{
    AttributeRef atributo(new Attribute);
    atributo->Name = name;
    atributo->Value = value;
    return atributo;
}

NodeRef Node::Create(const std::string& name, const std::string& text)
{
    NodeRef nodo(new Node);
    nodo->Name = name;
    nodo->Text = text;
    return nodo;
}

void Node::AddChild(NodeRef child)
{
    if (!child)
        return;
    child->Parent = this;
    Children.push_back(std::move(child));
}

AttributeRef Node::GetAttribute(const char* name) const
{
    if (!name)
        return nullptr;
    for (const AttributeRef& atributo : Attributes)
        if (atributo->GetName() == name)
            return atributo;
    return nullptr;
}

AttributeRef Node::AddAttribute(const char* name, const char* value)
{
    if (!name || !value)
        return nullptr;
    AttributeRef atributo = Attribute::Create(name, value);
    Attributes.push_back(atributo);
    return atributo;
}

AttributeRef Node::AddAttribute(const char* name, const std::string& value)
{
    return AddAttribute(name, value.c_str());
}

AttributeRef Node::AddAttribute(const char* name, int value)
{
    return AddAttribute(name, Formatea("%d", value));
}

AttributeRef Node::AddAttribute(const char* name, float value)
{
    return AddAttribute(name, static_cast<double>(value));
}

AttributeRef Node::AddAttribute(const char* name, double value)
{
    return AddAttribute(name, Formatea("%g", value));
}

}  // namespace XMLUTIL
