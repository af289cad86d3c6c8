// The document tree: nodes and attributes, and the formatting of numeric
// attribute values.
#include "xml/XmlUtil.h"

#include "platform/core/Numeros.h"

#include <cmath>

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

Node::~Node()
{
    // Children held only by this subtree are emptied before they go, so that
    // deleting one never descends into the next level: the stack of pending
    // handles replaces the call stack.
    std::vector<NodeRef> pendientes = std::move(Children);
    while (!pendientes.empty()) {
        NodeRef hijo = std::move(pendientes.back());
        pendientes.pop_back();
        if (hijo->GetRefCount() == 1) {
            for (NodeRef& nieto : hijo->Children)
                pendientes.push_back(std::move(nieto));
            hijo->Children.clear();
        } else {
            hijo->Parent = nullptr;   // lives on elsewhere, without this parent
        }
    }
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

NodeRef Node::LastChildOrNew(const std::string& name)
{
    NodeRef hijo;
    for (const NodeRef& h : Children)
        if (h->GetName() == name)
            hijo = h;
    if (!hijo) {
        hijo = Create(name);
        AddChild(hijo);
    }
    return hijo;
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
    return AddAttribute(name, Formatea("%g", std::isfinite(value) ? value : 0.0));
}

}  // namespace XMLUTIL
