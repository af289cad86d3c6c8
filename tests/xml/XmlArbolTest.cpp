/*
 * Tests the reference-counted XML tree. NodeRef handles share a node, and when the last one goes
 * the node is deleted; a parent keeps each child alive through a handle of its own, and releasing
 * a very deep chain must not recurse. The other tests cover Node's helpers: creating nodes with
 * names and texts, adding and finding attributes, formatting numbers as attribute values, and
 * finding or appending a child by name. Contado counts live instances so a test sees exactly when
 * nodes are deleted.
 */
#include "xml/XmlUtil.h"

#include <gtest/gtest.h>

#include <cmath>

using XMLUTIL::AttributeRef;
using XMLUTIL::Node;
using XMLUTIL::NodeRef;

namespace {

// Counts the instances alive, to see when handles delete them.
struct Contado : Node {
    // Shared by all the tests of this file; each test that makes Contado nodes ends with it back
    // at zero, so the next one starts from a true count.
    static int Vivos;
    Contado() { ++Vivos; }
    ~Contado() override { --Vivos; }
};
int Contado::Vivos = 0;

}  // namespace

TEST(XmlArbol, HandlesCountAndTheLastOneDeletes)
{
    {
        NodeRef a(new Contado);
        EXPECT_EQ(a->GetRefCount(), 1);
        NodeRef b = a;
        EXPECT_EQ(a->GetRefCount(), 2);
        // A count of 2 afterwards shows that the handle did not release its own node while
        // assigning it to itself.
        b = b;   // self-assignment keeps the object
        EXPECT_EQ(b->GetRefCount(), 2);
        a.Reset();
        EXPECT_TRUE(a.IsNull());
        EXPECT_EQ(Contado::Vivos, 1);
        // Moving hands the reference over without touching the count: b becomes null and c holds
        // the only one.
        NodeRef c = std::move(b);
        EXPECT_TRUE(b.IsNull());
        EXPECT_EQ(c->GetRefCount(), 1);
    }
    EXPECT_EQ(Contado::Vivos, 0);
}

TEST(XmlArbol, DroppingTheRootFreesTheWholeTree)
{
    NodeRef hijo(new Contado);
    {
        NodeRef raiz(new Contado);
        raiz->AddChild(hijo);
        raiz->AddChild(NodeRef(new Contado));
        EXPECT_EQ(hijo->GetParent(), raiz.Get());
        // Two references: the test's handle and the one the root keeps after AddChild.
        EXPECT_EQ(hijo->GetRefCount(), 2);
        EXPECT_EQ(Contado::Vivos, 3);
    }
    // The root and its second child are gone; the first child lives on its handle.
    EXPECT_EQ(Contado::Vivos, 1);
    // Back to 1 once the root is gone, so the root released its reference to each child as it was
    // deleted.
    EXPECT_EQ(hijo->GetRefCount(), 1);
    hijo.Reset();
    EXPECT_EQ(Contado::Vivos, 0);
}

TEST(XmlArbol, AChainOfAnyDepthIsFreedWithoutRecursion)
{
    // Deep enough that releasing it level by level through the call stack
    // would overflow it.
    {
        NodeRef raiz(new Contado);
        // A raw pointer to the current last node; each turn's hijo handle goes out of scope,
        // leaving the parent's reference as the only one holding the new node.
        Node* ultimo = raiz.Get();
        for (int i = 0; i < 300000; ++i) {
            NodeRef hijo(new Contado);
            ultimo->AddChild(hijo);
            ultimo = hijo.Get();
        }
        // 300001 is the root plus the 300000 descendants added by the loop.
        EXPECT_EQ(Contado::Vivos, 300001);
    }
    EXPECT_EQ(Contado::Vivos, 0);
}

TEST(XmlArbol, CreateAndChildrenInOrder)
{
    // A node not added to any other has no parent.
    NodeRef raiz = Node::Create("FRAZOL", "");
    EXPECT_EQ(raiz->GetName(), "FRAZOL");
    EXPECT_EQ(raiz->GetText(), "");
    EXPECT_EQ(raiz->GetParent(), nullptr);
    raiz->AddChild(Node::Create("Nudo"));
    raiz->AddChild(Node::Create("Elemento", "texto"));
    ASSERT_EQ(raiz->GetChildren().size(), 2u);
    EXPECT_EQ(raiz->GetChildren()[0]->GetName(), "Nudo");
    EXPECT_EQ(raiz->GetChildren()[1]->GetText(), "texto");
    // AddChild sets the child's parent link to the raw node it was added to.
    EXPECT_EQ(raiz->GetChildren()[1]->GetParent(), raiz.Get());
}

TEST(XmlArbol, AttributeLookupIsExactAndFindsTheFirst)
{
    NodeRef nodo = Node::Create("Nudo");
    nodo->AddAttribute("Nudo", "1");
    nodo->AddAttribute("X", "2");
    // Both attributes named Nudo are stored, and lookup returns the first, "1", not "3".
    nodo->AddAttribute("Nudo", "3");   // no check for repeated names
    ASSERT_EQ(nodo->GetAttributes().size(), 3u);
    AttributeRef a = nodo->GetAttribute("Nudo");
    ASSERT_FALSE(a.IsNull());
    EXPECT_EQ(a->GetValue(), "1");
    // Matching is exact and case-sensitive: no other case, prefix, trailing space or empty name
    // finds it.
    for (const char* ausente : {"nudo", "NUDO", "Nud", "Nudo ", "", "x"})
        EXPECT_TRUE(nodo->GetAttribute(ausente).IsNull()) << ausente;
    // The cast picks the const char* overload; a null name finds nothing.
    EXPECT_TRUE(nodo->GetAttribute(static_cast<const char*>(nullptr)).IsNull());
}

TEST(XmlArbol, NumbersAreStoredAsPrintfG)
{
    struct Caso { double valor; const char* texto; };
    // Values follow printf's %g with six significant digits: 1234567 needs seven and becomes
    // 1.23457e+06 while 123456 stays whole, and 0.0001 stays plain while 0.00001 switches to
    // exponent form.
    const Caso casos[] = {
        {100.0, "100"}, {0.1, "0.1"}, {2.5e-7, "2.5e-07"}, {1000.0, "1000"}, {0.5, "0.5"},
        {1e10, "1e+10"}, {0.00001, "1e-05"}, {0.0001, "0.0001"}, {1234567.0, "1.23457e+06"},
        {123456.0, "123456"}, {-2.25, "-2.25"}, {0.0, "0"}, {210000000.0, "2.1e+08"},
        // No reader takes "inf" or "nan" as a number: a value that is not
        // finite is stored as 0, never as those words.
        {HUGE_VAL, "0"}, {-HUGE_VAL, "0"}, {std::nan(""), "0"},
    };
    NodeRef nodo = Node::Create("N");
    for (const Caso& c : casos)
        EXPECT_EQ(nodo->AddAttribute("v", c.valor)->GetValue(), c.texto) << c.texto;
    EXPECT_EQ(nodo->AddAttribute("i", -3)->GetValue(), "-3");
    EXPECT_EQ(nodo->AddAttribute("i", 0)->GetValue(), "0");
    // A float is widened first: 0.1f shows its six significant digits, not more.
    EXPECT_EQ(nodo->AddAttribute("f", 0.1f)->GetValue(), "0.1");
    // One third as a float, widened to double, is about 0.33333334; %g's six digits print 0.333333
    // and hide the float's error.
    EXPECT_EQ(nodo->AddAttribute("f", 1.0f / 3.0f)->GetValue(), "0.333333");
    // HUGE_VAL cast to float is infinity, which gives "0" as infinite doubles do.
    EXPECT_EQ(nodo->AddAttribute("f", static_cast<float>(HUGE_VAL))->GetValue(), "0");
}

TEST(XmlArbol, NullArgumentsAddNothing)
{
    NodeRef nodo = Node::Create("N");
    const char* nulo = nullptr;
    // A null name or value adds nothing and returns a null handle, for every value type.
    EXPECT_TRUE(nodo->AddAttribute(nulo, "v").IsNull());
    EXPECT_TRUE(nodo->AddAttribute("n", nulo).IsNull());
    EXPECT_TRUE(nodo->AddAttribute(nulo, 3).IsNull());
    EXPECT_TRUE(nodo->AddAttribute(nulo, 3.0).IsNull());
    EXPECT_TRUE(nodo->AddAttribute(nulo, 3.0f).IsNull());
    EXPECT_TRUE(nodo->GetAttributes().empty());
    // An empty value is not null: it is stored and read back empty.
    EXPECT_EQ(nodo->AddAttribute("vacio", "")->GetValue(), "");
}

TEST(XmlArbol, LastChildOrNewFindsTheLastOfItsNameOrAppendsOne)
{
    NodeRef raiz = Node::Create("R");
    NodeRef primero = Node::Create("Opciones");
    NodeRef otro = Node::Create("Nudo");
    NodeRef ultimo = Node::Create("Opciones");
    for (const NodeRef& n : {primero, otro, ultimo})
        raiz->AddChild(n);
    // With two children of that name, the last one is returned and nothing is added.
    EXPECT_EQ(raiz->LastChildOrNew("Opciones").Get(), ultimo.Get());
    EXPECT_EQ(raiz->GetChildren().size(), 3u);
    // No child of that name: a new one is appended at the end, with the root as its parent, and
    // returned.
    NodeRef nuevo = raiz->LastChildOrNew("OpcionesGraficas");
    ASSERT_EQ(raiz->GetChildren().size(), 4u);
    EXPECT_EQ(raiz->GetChildren().back().Get(), nuevo.Get());
    EXPECT_EQ(nuevo->GetName(), "OpcionesGraficas");
    EXPECT_EQ(nuevo->GetParent(), raiz.Get());
}
