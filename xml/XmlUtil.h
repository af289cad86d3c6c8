// The XML layer under every file the programs read and write: a tree of
// reference-counted nodes and attributes, a parser that builds it from a file
// with expat, and a writer. Every text in the tree is ISO-8859-1, one byte per
// character; the entity readers and writers see only this tree, never expat.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace XMLUTIL {

// Base of the objects that counted handles keep alive. The count is the number
// of handles that point to the object (0 when created); the last handle to let
// go deletes it through the virtual destructor. Single-threaded, plain int.
class RefCountedObject {
public:
    RefCountedObject() = default;
    RefCountedObject(const RefCountedObject&) = delete;
    RefCountedObject& operator=(const RefCountedObject&) = delete;
    virtual ~RefCountedObject() = default;

    int GetRefCount() const { return RefCount; }

private:
    template <class T> friend class CountedRef;
    int RefCount = 0;
};

// A counted handle to T (or null). Copying adds one to the count; destroying
// or resetting subtracts one and deletes the object when the count reaches 0.
template <class T>
class CountedRef {
public:
    CountedRef() = default;
    CountedRef(std::nullptr_t) {}
    CountedRef(T* objeto) : Objeto(objeto) { Retiene(); }
    CountedRef(const CountedRef& otro) : Objeto(otro.Objeto) { Retiene(); }
    CountedRef(CountedRef&& otro) noexcept : Objeto(otro.Objeto) { otro.Objeto = nullptr; }
    ~CountedRef() { Libera(); }

    CountedRef& operator=(const CountedRef& otro)
    {
        T* anterior = Objeto;
        Objeto = otro.Objeto;
        Retiene();   // before releasing, so that self-assignment is harmless
        Suelta(anterior);
        return *this;
    }
    CountedRef& operator=(CountedRef&& otro) noexcept
    {
        if (this != &otro) {
            Libera();
            Objeto = otro.Objeto;
            otro.Objeto = nullptr;
        }
        return *this;
    }

    // Lets go of the object (deleting it if this was the last handle).
    void Reset() { Libera(); }

    T* Get() const { return Objeto; }
    T* operator->() const { return Objeto; }
    T& operator*() const { return *Objeto; }
    bool IsNull() const { return Objeto == nullptr; }
    explicit operator bool() const { return Objeto != nullptr; }
    friend bool operator==(const CountedRef& a, const CountedRef& b) { return a.Objeto == b.Objeto; }
    friend bool operator==(const CountedRef& a, std::nullptr_t) { return a.Objeto == nullptr; }

private:
    void Retiene()
    {
        if (Objeto)
            ++static_cast<RefCountedObject*>(Objeto)->RefCount;
    }
    static void Suelta(T* objeto)
    {
        if (objeto && --static_cast<RefCountedObject*>(objeto)->RefCount == 0)
            delete static_cast<RefCountedObject*>(objeto);
    }
    void Libera()
    {
        T* objeto = Objeto;
        Objeto = nullptr;
        Suelta(objeto);
    }

    T* Objeto = nullptr;
};

class Node;
class Attribute;

class NodeRef : public CountedRef<Node> {
public:
    using CountedRef<Node>::CountedRef;
};

class AttributeRef : public CountedRef<Attribute> {
public:
    using CountedRef<Attribute>::CountedRef;
};

// One attribute: its name exactly as in the file and its value text.
class Attribute : public RefCountedObject {
public:
    Attribute() = default;
    static AttributeRef Create(const std::string& name, const std::string& value);

    const std::string& GetName() const { return Name; }
    const std::string& GetValue() const { return Value; }

private:
    std::string Name;
    std::string Value;
};

// One element: name, the character data directly inside it (whitespace
// included), its parent (not counted, null for the root), its children and
// attributes in document order (one count held on each).
class Node : public RefCountedObject {
public:
    Node() = default;
    // Releases the subtree without recursion, however deep it is.
    ~Node() override;
    // A new node with that name and text; writers give an empty text.
    static NodeRef Create(const std::string& name, const std::string& text = "");

    const std::string& GetName() const { return Name; }
    const std::string& GetText() const { return Text; }
    Node* GetParent() const { return Parent; }
    const std::vector<NodeRef>& GetChildren() const { return Children; }
    const std::vector<AttributeRef>& GetAttributes() const { return Attributes; }

    // Makes this node the child's parent and appends the child (null adds nothing).
    void AddChild(NodeRef child);
    // The last child of that name; a new empty one appended when there is none.
    NodeRef LastChildOrNew(const std::string& name);
    // Appends character data to the text.
    void AppendText(const std::string& text) { Text += text; }

    // The first attribute whose name equals name exactly (case-sensitive);
    // a null handle when there is none.
    AttributeRef GetAttribute(const char* name) const;
    AttributeRef GetAttribute(const std::string& name) const { return GetAttribute(name.c_str()); }

    // Append an attribute at the end (an existing one of the same name is not
    // looked for) and return its handle; a null name, or a null text value,
    // adds nothing and returns a null handle. Numbers are written in the C
    // locale: ints in decimal, floats and doubles as printf's "%g" (six
    // significant digits, 1e-05, 1.23457e+06). A real that is not finite,
    // which no reader accepts, is written as 0: a file never holds "inf" or
    // "nan".
    AttributeRef AddAttribute(const char* name, const char* value);
    AttributeRef AddAttribute(const char* name, const std::string& value);
    AttributeRef AddAttribute(const char* name, int value);
    AttributeRef AddAttribute(const char* name, float value);
    AttributeRef AddAttribute(const char* name, double value);
    template <class V>
    AttributeRef AddAttribute(const std::string& name, V value) { return AddAttribute(name.c_str(), value); }

private:
    std::string Name;
    std::string Text;
    Node* Parent = nullptr;
    std::vector<NodeRef> Children;
    std::vector<AttributeRef> Attributes;
};

// The error that the parser throws; what() is the whole report, in English as
// the callers show it ("Could not read file\n", "Parse error at line 7\n...").
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& texto) : std::runtime_error(texto) {}
};

// Reads one file into a tree: construct, ParseFile once, take the root. The
// tree outlives the parser while some handle holds its root.
class Parser {
public:
    // Deepest nesting of elements accepted (the root is level 1). No file of
    // the programs goes beyond a few levels; a deeper document is refused as
    // a parse error, so that no tree grows without bound.
    static constexpr int MaxProfundidad = 256;

    Parser();   // throws Error("Could not create Parser")
    ~Parser();
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    // Parses the whole file, fed to expat in blocks. Throws Error on failure
    // (what is not a regular file is not opened); the file is closed on
    // every outcome.
    void ParseFile(const char* path);
    void ParseFile(const std::string& path) { ParseFile(path.c_str()); }

    // The document element; null before parsing or when there was none.
    NodeRef GetRoot() const;

    // expat's handlers; user data is the parser's state.
    static void StartElement(void* state, const char* name, const char** atts);
    static void EndElement(void* state, const char* name);
    static void CharacterData(void* state, const char* data, int length);

private:
    struct State;
    State* Estado;
};

// UTF-8 (as expat delivers it) to ISO-8859-1: code points up to U+00FF give
// their byte, every other character one "?". Sequences of one to four bytes are
// decoded within the given length; a malformed one gives "?" and decoding goes
// on at the first byte that does not belong to it.
std::string Utf8ToLatin1(const char* utf8, std::size_t length);
std::string Utf8ToLatin1(const char* utf8);   // zero-terminated

// Writes the tree under root to path as ISO-8859-1, indented one space per
// level. False when root is null (no file is touched) or when the file cannot
// be opened, written or closed; true otherwise.
bool WriteFile(const char* path, NodeRef root);
inline bool WriteFile(const std::string& path, NodeRef root) { return WriteFile(path.c_str(), root); }
// The same document (declaration and tree) to a stream.
void WriteDocument(std::ostream& out, NodeRef root);

// One element with everything inside it, starting with indent.
void WriteNode(std::ostream& out, NodeRef node, const std::string& indent);
// The children of node, each with indent plus one space.
void WriteChildren(std::ostream& out, const Node& node, const std::string& indent);
// The attributes in order, each as ' name="escaped value"'.
void WriteAttributes(std::ostream& out, const std::vector<AttributeRef>& attributes);
// The text with the five markup characters escaped and control bytes as "@".
std::string EscapeText(const std::string& text);

}  // namespace XMLUTIL
