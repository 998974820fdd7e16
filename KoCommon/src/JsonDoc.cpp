// CJsonDoc: a JSON text flattened into (path, value) pairs. The pairs are
// built while parsing, without a tree: the same state machine as the reader
// drives a builder that keeps the current path and a stack of open
// containers, so any nesting depth costs heap, not stack.

#include <cstring>
#include <new>

#include "JsonLexer.h"
#include "JsonParser.h"
#include "KoCommon/VoJson.h"

class JsonFlattener {
public:
    JsonFlattener(const char* text, CJsonDoc& doc) : m_lexer{text}, m_doc(doc) {}

    int NextToken() { return m_lexer.Next(); }

    // An object or array is the root (empty prefix), a member's value (its
    // label and '^'), or an array element: an object element keeps the
    // array's prefix, an array element adds '^'.
    int Open(int type)
    {
        if (!m_frames.empty() && (!m_frames.back().m_bArray || type == JSON_ARRAY)) AppendToPath("^", 1);
        m_frames.push_back({type == JSON_ARRAY, m_path.size()});
        return 0;
    }

    int AddLabel()
    {
        m_path.resize(m_frames.back().m_nPrefix);
        AppendToPath(m_lexer.m_pText, m_lexer.m_nLength);
        return 0;
    }

    int AddMemberValue(int) { return AddEntry(); }
    int AddElement(int) { return AddEntry(); }

    int Close()
    {
        m_frames.pop_back();
        if (m_frames.empty()) return -1;
        m_path.resize(m_frames.back().m_nPrefix);
        return m_frames.back().m_bArray ? JSON_ARRAY : JSON_STRING;
    }

private:
    struct Frame {
        bool m_bArray;
        size_t m_nPrefix;  // length of the path of the container's entries, before labels
    };

    // The last stored path stays usable while the current path is a prefix
    // of it: cutting the path keeps that, and so does growing it by the
    // bytes that follow in the stored copy (sibling arrays, repeated names).
    void AppendToPath(const char* bytes, size_t length)
    {
        m_bPathStored = m_bPathStored && m_path.size() + length <= m_nStoredLength &&
                        std::memcmp(m_doc.m_store.data() + m_nStoredPath + m_path.size(), bytes, length) == 0;
        m_path.append(bytes, length);
    }

    // The value is the token's text: a string's source text, a number, or
    // the literal's word.
    int AddEntry()
    {
        std::string& store = m_doc.m_store;
        if (!m_bPathStored) {
            m_nStoredPath = store.size();
            m_nStoredLength = m_path.size();
            store.append(m_path);
            m_bPathStored = true;
        }
        m_doc.m_entries.push_back({m_nStoredPath, m_path.size(), store.size(), m_lexer.m_nLength});
        store.append(m_lexer.m_pText, m_lexer.m_nLength);
        return 0;
    }

    JsonLexer m_lexer;
    CJsonDoc& m_doc;
    std::string m_path;
    std::vector<Frame> m_frames;
    bool m_bPathStored = false;  // m_path is a prefix of the last stored path
    size_t m_nStoredPath = 0;
    size_t m_nStoredLength = 0;
};

void CJsonDoc::Load(const char* text)
{
    // A document holds only the last text loaded into it: entries of an
    // earlier text would answer queries about this one.
    m_store.clear();
    m_entries.clear();
    m_bValid = false;
    if (!text) return;
    int result = JR_NO_MEMORY;
    try {
        int state = PS_START;
        JsonFlattener flattener(text, *this);
        result = JsonParser::Run(state, flattener);
    } catch (const std::bad_alloc&) {
    }
    m_bValid = result == JR_DOCUMENT_DONE;
    if (!m_bValid) {
        m_store.clear();
        m_entries.clear();
    }
}

bool CJsonDoc::PathIs(const Entry& entry, const char* path, size_t length) const
{
    return entry.m_nPathLength == length && std::memcmp(m_store.data() + entry.m_nPath, path, length) == 0;
}

std::string CJsonDoc::ValueOf(const Entry& entry) const
{
    return m_store.substr(entry.m_nValue, entry.m_nValueLength);
}

std::string CJsonDoc::GetValue(const char* path) const
{
    if (!path) return {};
    const size_t length = std::strlen(path);
    for (const Entry& entry : m_entries) {
        if (PathIs(entry, path, length)) return ValueOf(entry);
    }
    return {};
}

void CJsonDoc::GetValues(const char* path, std::vector<std::string>& out) const
{
    out.clear();
    if (!path) return;
    const size_t length = std::strlen(path);
    for (const Entry& entry : m_entries) {
        if (PathIs(entry, path, length)) out.push_back(ValueOf(entry));
    }
}

std::vector<std::pair<std::string, std::string>> CJsonDoc::GetEntries() const
{
    std::vector<std::pair<std::string, std::string>> entries;
    entries.reserve(m_entries.size());
    for (const Entry& entry : m_entries) {
        entries.emplace_back(m_store.substr(entry.m_nPath, entry.m_nPathLength), ValueOf(entry));
    }
    return entries;
}
