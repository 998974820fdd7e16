// The tree-building JSON reader.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "JsonAssert.h"
#include "JsonLexer.h"
#include "JsonParser.h"
#include "KoCommon/VoJson.h"

namespace {

// Starting capacity of a pending-text buffer; one more byte is always allocated for the
// terminating NUL.
constexpr size_t kInitialTextCapacity = 8;

// Frees the data and the struct and nulls the caller's pointer, so a second call on the same
// pointer does nothing.
void FreeTextBuffer(JsonTextBuffer*& buffer)
{
    if (!buffer) return;
    std::free(buffer->m_pData);
    delete buffer;
    buffer = nullptr;
}

// Appends length bytes, keeping the text NUL-terminated. The capacity at
// least doubles when it grows, so long strings are read in linear time.
bool AppendText(JsonTextBuffer* buffer, const char* bytes, size_t length)
{
    if (!JSON_CHECK(buffer != nullptr, "buffer != NULL")) return false;
    // Example: capacity 8 holding 6 bytes, appending 5 gives max(16, 11) = 16; appending 40 to an
    // empty buffer of 8 gives max(16, 40) = 40.
    if (buffer->m_nLength + length > buffer->m_nCapacity) {
        const size_t capacity = std::max(buffer->m_nCapacity * 2, buffer->m_nLength + length);
        char* data = static_cast<char*>(std::realloc(buffer->m_pData, capacity + 1));
        // On failure the old block is still owned by the buffer and its contents are unchanged.
        if (!data) return false;
        buffer->m_pData = data;
        buffer->m_nCapacity = capacity;
    }
    std::memcpy(buffer->m_pData + buffer->m_nLength, bytes, length);
    buffer->m_nLength += length;
    buffer->m_pData[buffer->m_nLength] = '\0';
    return true;
}

JsonTextBuffer* NewTextBuffer(const char* bytes, size_t length)
{
    JsonTextBuffer* buffer = new (std::nothrow) JsonTextBuffer;
    if (!buffer) return nullptr;
    // Zeroed, so the data already reads as an empty string before anything is appended.
    buffer->m_pData = static_cast<char*>(std::calloc(kInitialTextCapacity + 1, 1));
    buffer->m_nCapacity = kInitialTextCapacity;
    // Frees the data (free of null does nothing) and nulls buffer, so the function returns nullptr
    // on any allocation failure.
    if (!buffer->m_pData || !AppendText(buffer, bytes, length)) FreeTextBuffer(buffer);
    return buffer;
}

// Hands the pending text over as an exactly sized string.
char* TakePendingText(JsonParseInfo& jpi)
{
    JsonTextBuffer* buffer = jpi.m_pPendingText;
    if (!buffer) return nullptr;
    char* text = buffer->m_pData;
    // A failed shrink keeps the larger block, which is still valid and NUL-terminated.
    if (char* exact = static_cast<char*>(std::realloc(text, buffer->m_nLength + 1))) text = exact;
    // Detaching the data keeps FreeTextBuffer from freeing the string just handed to the caller,
    // who now owns it; jpi.m_pPendingText becomes null.
    buffer->m_pData = nullptr;
    FreeTextBuffer(jpi.m_pPendingText);
    return text;
}

bool IsScalarType(int type) { return type != JSON_CHILDJSON && type != JSON_ARRAY; }

bool MayAttach(const JsonNode* parent, const JsonNode* child)
{
    // An object accepts only label strings; a label or array accepts a container, or any other
    // node that has no children.
    if (child->m_nType < JSON_STRING || child->m_nType > JSON_NULL) return false;
    switch (parent->m_nType) {
    case JSON_CHILDJSON: return child->m_nType == JSON_STRING;
    case JSON_STRING:
    case JSON_ARRAY: return !IsScalarType(child->m_nType) || !child->m_pChild;
    default: return false;
    }
}

// Takes node out of its parent's children.
void Unlink(JsonNode* node)
{
    // Only the neighbours are patched (or the father's first and last child pointers at either
    // end); the node's own links stay as they were.
    JsonNode* father = node->m_pFather;
    if (node->m_pPrev) {
        node->m_pPrev->m_pNext = node->m_pNext;
    } else if (father) {
        father->m_pChild = node->m_pNext;
    }
    if (node->m_pNext) {
        node->m_pNext->m_pPrev = node->m_pPrev;
    } else if (father) {
        father->m_pLastChild = node->m_pPrev;
    }
}

// Builds the tree of ParseJsonText in jpi: m_pCurrNode is the open object,
// the open array, or the label waiting for its value.
class JsonTreeBuilder {
public:
    // Only the start of the text is kept; the scan position lives in m_jpi.m_pCursor, kept up to
    // date by ScanJsonToken.
    JsonTreeBuilder(JsonParseInfo& jpi, const char* text) : m_jpi(jpi), m_pText(text) {}

    int NextToken() { return ScanJsonToken(m_pText, m_jpi); }

    int Open(int type)
    {
        JsonNode* node = nullptr;
        if (const int failure = NewNode(type, node)) return failure;
        // With no current node the container is the root and stays unattached.
        if (!m_jpi.m_pCurrNode) {
            m_jpi.m_pRoot = node;
        } else if (const int failure = Attach(m_jpi.m_pCurrNode, node)) {
            return failure;
        }
        m_jpi.m_pCurrNode = node;
        return 0;
    }

    int AddLabel()
    {
        if (!CurrentIs(JSON_CHILDJSON, "jpi.m_pCurrNode->m_nType == JSON_CHILDJSON")) return JR_UNKNOWN;
        JsonNode* label = nullptr;
        if (const int failure = NewNode(JSON_STRING, label)) return failure;
        if (const int failure = Attach(m_jpi.m_pCurrNode, label)) return failure;
        // The label becomes current so that its value, scalar or container, attaches under it.
        m_jpi.m_pCurrNode = label;
        return 0;
    }

    int AddMemberValue(int type)
    {
        if (!CurrentIs(JSON_STRING, "jpi.m_pCurrNode->m_nType == JSON_STRING")) return JR_UNKNOWN;
        if (const int failure = AddScalar(type)) return failure;
        // The member is complete, so the object becomes current again for the next label.
        JsonNode* object = m_jpi.m_pCurrNode->m_pFather;
        if (!JSON_CHECK(object != nullptr, "jpi.m_pCurrNode->m_pFather != NULL")) return JR_UNKNOWN;
        m_jpi.m_pCurrNode = object;
        return 0;
    }

    int AddElement(int type)
    {
        if (!CurrentIs(JSON_ARRAY, "jpi.m_pCurrNode->m_nType == JSON_ARRAY")) return JR_UNKNOWN;
        return AddScalar(type);
    }

    // The returned parent type tells JsonParser::Close the next state. Example: in {"a":[1]},
    // closing the array finds label "a", moves current up to the object and returns JSON_STRING,
    // giving PS_MEMBER_DONE.
    int Close()
    {
        if (!JSON_CHECK(m_jpi.m_pCurrNode != nullptr, "jpi.m_pCurrNode != NULL")) return JR_UNKNOWN;
        JsonNode* father = m_jpi.m_pCurrNode->m_pFather;
        // The root staying current is what ParseJsonText checks after the parse.
        if (!father) return -1;  // the root stays current
        m_jpi.m_pCurrNode = father;
        if (father->m_nType != JSON_STRING) return father->m_nType;
        if (!JSON_CHECK(father->m_pFather != nullptr, "jpi.m_pCurrNode->m_pFather != NULL")) return JR_UNKNOWN;
        m_jpi.m_pCurrNode = father->m_pFather;
        return JSON_STRING;
    }

private:
    bool CurrentIs(int type, const char* check) const
    {
        return JSON_CHECK(m_jpi.m_pCurrNode != nullptr, "jpi.m_pCurrNode != NULL") &&
               JSON_CHECK(m_jpi.m_pCurrNode->m_nType == type, check);
    }

    // A node of type holding the pending text when it is a string or number.
    int NewNode(int type, JsonNode*& node)
    {
        // The text is taken before the node is allocated, so it is freed here when allocation
        // fails.
        char* text = type == JSON_STRING || type == JSON_NUMBER ? TakePendingText(m_jpi) : nullptr;
        node = new (std::nothrow) JsonNode;
        if (!node) {
            std::free(text);
            return JR_NO_MEMORY;
        }
        node->m_nType = type;
        node->m_pText = text;
        return 0;
    }

    int AddScalar(int type)
    {
        JsonNode* node = nullptr;
        if (const int failure = NewNode(type, node)) return failure;
        return Attach(m_jpi.m_pCurrNode, node);
    }

    // A refused node is freed here, as no tree holds it.
    static int Attach(JsonNode* parent, JsonNode* child)
    {
        // Whatever AttachJsonChild reports, the builder returns JR_UNKNOWN.
        if (AttachJsonChild(parent, child) == JR_OK) return 0;
        FreeJsonTree(child);
        return JR_UNKNOWN;
    }

    JsonParseInfo& m_jpi;
    const char* m_pText;
};

}  // namespace

int ParseJsonDocument(const char* text, JsonNode*& root)
{
    // A non-null root returns JR_UNKNOWN without parsing.
    if (!JSON_CHECK(root == nullptr, "pRoot == NULL")) return JR_UNKNOWN;
    JsonParseInfo jpi;
    const int result = ParseJsonText(jpi, text);
    // The root is handed over even when the parse failed, so the caller owns any partial tree.
    root = jpi.m_pRoot;
    FreeTextBuffer(jpi.m_pPendingText);  // a token that failed before the parser took it
    // A truncated text comes back as JR_INCOMPLETE, other failures as they are.
    return result == JR_OK || result == JR_DOCUMENT_DONE ? JR_OK : result;
}

int ParseJsonText(JsonParseInfo& jpi, const char* text)
{
    if (!JSON_CHECK(text != nullptr, "pText != NULL")) return JR_INCOMPLETE;
    JsonTreeBuilder builder(jpi, text);
    // The parser state lives in jpi.m_nState, so it carries over between calls that share jpi.
    const int result = JsonParser::Run(jpi.m_nState, builder);
    // A finished document must leave its fatherless root current; anything else gives JR_UNKNOWN.
    if (result == JR_DOCUMENT_DONE &&
        !(JSON_CHECK(jpi.m_pCurrNode != nullptr, "jpi.m_pCurrNode != NULL") &&
          JSON_CHECK(jpi.m_pCurrNode->m_pFather == nullptr, "jpi.m_pCurrNode->m_pFather == NULL"))) {
        return JR_UNKNOWN;
    }
    return result;
}

int ScanJsonToken(const char* text, JsonParseInfo& jpi)
{
    if (!JSON_CHECK(text != nullptr, "szBuf != NULL")) return TK_MORE;
    // A null cursor means scanning begins at the start of text; TK_MORE nulls it again below, so
    // the next call starts at the beginning of the text it is given.
    if (!jpi.m_pCursor) jpi.m_pCursor = text;
    JsonLexer lexer{jpi.m_pCursor};
    const int token = lexer.Next();
    jpi.m_nLexState = lexer.m_nState;
    jpi.m_pCursor = token == TK_MORE ? nullptr : lexer.m_pCursor;
    // The lexer's span points into the source, so string and number text is copied into a buffer
    // that a node can later take.
    if (token != TK_STRING && token != TK_NUMBER) return token;
    FreeTextBuffer(jpi.m_pPendingText);  // one that nobody took over
    jpi.m_pPendingText = NewTextBuffer(lexer.m_pText, lexer.m_nLength);
    // Run turns TK_NO_MEMORY into JR_NO_MEMORY.
    return jpi.m_pPendingText ? token : TK_NO_MEMORY;
}

int AttachJsonChild(JsonNode* parent, JsonNode* child)
{
    if (!JSON_CHECK(parent != nullptr, "pParent != NULL") || !JSON_CHECK(child != nullptr, "pChild != NULL") ||
        !JSON_CHECK(parent != child, "pParent != pChild") || !MayAttach(parent, child)) {
        return JR_BAD_TREE;
    }
    child->m_pFather = parent;
    // Appending through m_pLastChild takes constant time; the child's earlier sibling links are
    // overwritten.
    child->m_pPrev = parent->m_pLastChild;
    child->m_pNext = nullptr;
    if (parent->m_pLastChild) {
        parent->m_pLastChild->m_pNext = child;
    } else {
        parent->m_pChild = child;
    }
    parent->m_pLastChild = child;
    return JR_OK;
}

// Iterative, so that deep documents cannot exhaust the stack: always free a
// childless node and go back up to its parent.
void FreeJsonTree(JsonNode* root)
{
    JsonNode* node = root;
    while (node) {
        if (node->m_pChild) {
            node = node->m_pChild;
            continue;
        }
        // The root's father is never followed, so freeing a subtree stops at its root, which
        // Unlink detaches from its parent. Each freed leaf's next sibling becomes its father's
        // first child, so the loop descends again from the father.
        JsonNode* father = node == root ? nullptr : node->m_pFather;
        Unlink(node);
        std::free(node->m_pText);
        delete node;
        node = father;
    }
}
