#pragma once
// JSON support for service replies and request tokens.
//
// The reader turns a complete JSON text whose root is an object into a tree
// of nodes; string values keep their source text exactly (escapes are not
// decoded, see KoChar::EscapeCharProcess). CJsonDoc flattens a text into
// (path, value) pairs whose paths join member names with '^'. VoJson and
// CJsonBuilder write small JSON objects without escaping anything.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "KoCommon/KoExport.h"

// ---------------------------------------------------------------- reader

// Node types; the tree rules compare these values.
enum JsonNodeType {
    JSON_STRING = 0,     // a string value, or a member name (label)
    JSON_NUMBER = 1,     // a number, text kept verbatim
    JSON_CHILDJSON = 2,  // an object
    JSON_ARRAY = 3,
    JSON_TRUE = 4,
    JSON_FALSE = 5,
    JSON_NULL = 6,
};

// Results of ParseJsonText and ParseJsonDocument.
enum JsonResult {
    JR_OK = 1,
    JR_INCOMPLETE = 2,         // the text ended before the root object closed
    JR_DOCUMENT_DONE = 3,      // the root closed, only white space followed
    JR_MALFORMED = 4,          // an unexpected token
    JR_NO_MEMORY = 6,
    JR_ILLEGAL_CHARACTER = 7,  // no token starts here, where a name or value was expected
    JR_BAD_TREE = 8,           // a closing bracket led to a parent of the wrong kind
    JR_UNKNOWN = 10,           // a node was refused, or the parser state is unknown
};

// Tokens of ScanJsonToken.
enum JsonToken {
    TK_MORE = 0,  // text exhausted; a token in progress is dropped
    TK_INVALID = 1,
    TK_TRUE = 2,
    TK_FALSE = 3,
    TK_NULL = 4,
    TK_BEGIN_OBJECT = 5,
    TK_END_OBJECT = 6,
    TK_BEGIN_ARRAY = 7,
    TK_END_ARRAY = 8,
    TK_COLON = 9,
    TK_COMMA = 10,
    TK_STRING = 11,  // text in JsonParseInfo::m_pPendingText
    TK_NUMBER = 12,  // text in JsonParseInfo::m_pPendingText
    TK_NO_MEMORY = 14,
};

// One JSON value or member name. An object's children are its labels
// (JSON_STRING), each holding its member's value as single child; an
// array's children are its elements.
struct JsonNode {
    int m_nType = JSON_NULL;
    char* m_pText = nullptr;  // owned, NUL-terminated; strings and numbers only
    JsonNode* m_pNext = nullptr;
    JsonNode* m_pPrev = nullptr;
    JsonNode* m_pFather = nullptr;
    JsonNode* m_pChild = nullptr;
    JsonNode* m_pLastChild = nullptr;
};

// Growable, NUL-terminated text of the string or number being scanned.
struct JsonTextBuffer {
    char* m_pData = nullptr;  // owned, m_nCapacity + 1 bytes
    size_t m_nCapacity = 0;
    size_t m_nLength = 0;
};

struct JsonParseInfo {
    int m_nState = 0;                         // parser state
    int m_nLexState = 0;                      // scanner state where the text ran out
    JsonTextBuffer* m_pPendingText = nullptr;  // text of the last string or number token
    const char* m_pCursor = nullptr;          // next byte to read
    JsonNode* m_pCurrNode = nullptr;          // the node being filled
    JsonNode* m_pRoot = nullptr;              // the first object created
};

// Parses the NUL-terminated text into a tree handed back in root (which must
// be null on entry), whether or not the parse succeeded; the caller frees it
// with FreeJsonTree. Returns JR_OK or the failure's code.
KO_API int ParseJsonDocument(const char* text, JsonNode*& root);
// Runs the parser state machine over text; returns a JsonResult.
KO_API int ParseJsonText(JsonParseInfo& jpi, const char* text);
// Returns the next JsonToken of text, starting at its beginning when the
// cursor of jpi is null.
KO_API int ScanJsonToken(const char* text, JsonParseInfo& jpi);
// Appends child to parent's children: JR_OK, or JR_BAD_TREE when the pair
// breaks the tree rules.
KO_API int AttachJsonChild(JsonNode* parent, JsonNode* child);
// Frees root, its descendants and their texts; deep trees are safe.
KO_API void FreeJsonTree(JsonNode* root);

// ---------------------------------------------------------------- document

// A JSON text flattened into (path, value) pairs in document order.
// Paths join member names with '^'; array elements carry no index, so all
// elements of one array share a path, and a scalar element's path ends in
// '^' ({"a":["x","y"]} gives two entries with path "a^"). Values are the
// source text of strings and numbers, or "true", "false", "null".
class KO_API CJsonDoc {
public:
    // Replaces the document's entries with those of text. m_bValid tells
    // whether text parsed; when it did not, the document holds no entries.
    void Load(const char* text);

    // The value of the first entry whose path is exactly path, else "".
    std::string GetValue(const char* path) const;
    // Replaces out with the values of every entry whose path is path.
    void GetValues(const char* path, std::vector<std::string>& out) const;
    // Every (path, value) pair, in document order.
    std::vector<std::pair<std::string, std::string>> GetEntries() const;

    bool m_bValid = false;

private:
    // Each distinct path is stored once, as a node adding one piece (a
    // member name or "^") to its parent's path, so the size of a document
    // stays linear in its text however deep it nests. Pieces and values are
    // (offset, length) spans of m_store: a load allocates nothing per entry.
    struct PathNode {
        uint32_t m_nParent;
        uint32_t m_nPiece;
        uint32_t m_nPieceLength;
        uint32_t m_nLength;  // of the whole path
    };
    struct Entry {
        uint32_t m_nPath;
        uint32_t m_nValue;
        uint32_t m_nValueLength;
    };
    friend class JsonFlattener;

    // The values of the first `limit` entries whose path is path.
    std::vector<std::string> ValuesAt(const char* path, size_t limit) const;
    bool Spells(uint32_t node, const char* path, size_t length) const;
    std::string PathText(uint32_t node) const;

    std::string m_store;
    std::vector<PathNode> m_paths;
    std::vector<Entry> m_entries;
};

// ---------------------------------------------------------------- writer

namespace VoJson {

// "key":value — each appends "," when comma is true. Nothing is escaped.
KO_API std::string SpliteInt(const std::string& key, int value, bool comma);
KO_API std::string SpliteString(const std::string& key, const std::string& value, bool comma);
// value is inserted raw: an object, array or number text.
KO_API std::string SpliteObject(const std::string& key, const std::string& value, bool comma);
KO_API std::string SpliteBool(const std::string& key, bool value, bool comma);

KO_API std::string bool_2_string(bool value);  // "1" or "0"
KO_API std::string BOOL_2_string(int value);   // "1" when non-zero, else "0"
// Only the exact text "0" is false; everything else, "" included, is true.
KO_API bool string_2_bool(const std::string& text);
KO_API int string_2_BOOL(const std::string& text);

}  // namespace VoJson

// An ordered key/value object writer: {"k":"v",...} without white space.
class KO_API CJsonBuilder {
public:
    void AddString(const std::string& key, const std::string& value);
    // The user id is a number on the wire: written unquoted under "userId".
    void AddUserId(const std::string& value);
    std::string ToString() const;

private:
    struct Entry {
        std::string m_strKey;
        std::string m_strValue;
        bool m_bQuoted;
    };
    std::vector<Entry> m_entries;
};
