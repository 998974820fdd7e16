// CJsonDoc: a JSON text flattened into (path, value) pairs. The pairs are
// built while parsing, without a tree: the same state machine as the reader
// drives a builder that keeps a stack of open containers, so any nesting
// depth costs heap, not stack.

#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "JsonLexer.h"
#include "JsonParser.h"
#include "KoCommon/VoJson.h"

namespace {

constexpr uint32_t kNoNode = std::numeric_limits<uint32_t>::max();
constexpr uint32_t kRootPath = 0;  // the empty path of the root object's members
constexpr uint32_t kListedMembers = 8;  // beyond this many members under one path, index them
constexpr size_t kKeyMix = static_cast<size_t>(0x9E3779B97F4A7C15ull);

// Offsets and counts are 32-bit; a document beyond that cannot be held.
uint32_t Narrow(size_t value)
{
    if (value >= kNoNode) throw std::bad_alloc();
    return static_cast<uint32_t>(value);
}

}  // namespace

class JsonFlattener {
public:
    JsonFlattener(const char* text, CJsonDoc& doc) : m_lexer{text}, m_doc(doc) { NewPath(kNoNode, "", 0); }

    int NextToken() { return m_lexer.Next(); }

    // An object or array is the root (empty prefix), a member's value (its
    // path and "^"), or an array element: an object element keeps the
    // array's prefix, an array element adds "^".
    int Open(int type)
    {
        uint32_t prefix = kRootPath;
        if (!m_frames.empty()) {
            const Frame& top = m_frames.back();
            if (!top.m_bArray) {
                prefix = Caret(m_nLabel);
            } else {
                prefix = type == JSON_ARRAY ? Caret(top.m_nPrefix) : top.m_nPrefix;
            }
        }
        m_frames.push_back({type == JSON_ARRAY, prefix, kNoNode});
        return 0;
    }

    int AddLabel()
    {
        m_nLabel = MemberPath(m_frames.back());
        return 0;
    }

    int AddMemberValue(int) { return AddEntry(m_nLabel); }
    int AddElement(int) { return AddEntry(m_frames.back().m_nPrefix); }

    int Close()
    {
        m_frames.pop_back();
        if (m_frames.empty()) return -1;
        return m_frames.back().m_bArray ? JSON_ARRAY : JSON_STRING;
    }

private:
    struct Frame {
        bool m_bArray;
        uint32_t m_nPrefix;     // the path of the container's entries, before member names
        uint32_t m_nLastLabel;  // the path of the object's previous member
    };
    // How paths grow: the member paths under a path form a list in the
    // order first met, which objects of one array mostly repeat, so the
    // member after the previous one is the first guess. Paths with many
    // members are also indexed by a hash of parent and name.
    struct Links {
        uint32_t m_nCaret = kNoNode;  // the path + "^"
        uint32_t m_nFirstMember = kNoNode;
        uint32_t m_nLastMember = kNoNode;
        uint32_t m_nMembers = 0;
        uint32_t m_nNextMember = kNoNode;  // under the same parent
        uint32_t m_nSameKey = kNoNode;     // the next member path with the same key in m_index
    };

    // Appends bytes to the document's store; returns their offset there.
    uint32_t Store(const char* bytes, size_t length)
    {
        std::string& store = m_doc.m_store;
        const uint32_t offset = Narrow(store.size());
        Narrow(store.size() + length);  // every byte must stay reachable
        store.append(bytes, length);
        return offset;
    }

    uint32_t NewPath(uint32_t parent, const char* piece, size_t length)
    {
        const uint32_t node = Narrow(m_doc.m_paths.size());
        const uint32_t parentLength = parent == kNoNode ? 0 : m_doc.m_paths[parent].m_nLength;
        const uint32_t offset = Store(piece, length);
        const uint32_t pieceLength = static_cast<uint32_t>(length);
        m_doc.m_paths.push_back({parent, offset, pieceLength, parentLength + pieceLength});
        m_links.emplace_back();
        return node;
    }

    uint32_t Caret(uint32_t node)
    {
        if (m_links[node].m_nCaret == kNoNode) {
            const uint32_t caret = NewPath(node, "^", 1);  // moves m_links: no reference kept across
            m_links[node].m_nCaret = caret;
        }
        return m_links[node].m_nCaret;
    }

    bool HasPiece(uint32_t node, const char* piece, size_t length) const
    {
        const CJsonDoc::PathNode& path = m_doc.m_paths[node];
        return path.m_nPieceLength == length && std::memcmp(m_doc.m_store.data() + path.m_nPiece, piece, length) == 0;
    }

    // The path of the member named by the current token in the object of frame.
    uint32_t MemberPath(Frame& frame)
    {
        const char* name = m_lexer.m_pText;
        const size_t length = m_lexer.m_nLength;
        const uint32_t guess = frame.m_nLastLabel == kNoNode ? m_links[frame.m_nPrefix].m_nFirstMember
                                                             : m_links[frame.m_nLastLabel].m_nNextMember;
        const bool hit = guess != kNoNode && HasPiece(guess, name, length);
        frame.m_nLastLabel = hit ? guess : FindOrAddMember(frame.m_nPrefix, name, length);
        return frame.m_nLastLabel;
    }

    uint32_t FindOrAddMember(uint32_t prefix, const char* name, size_t length)
    {
        const bool indexed = m_links[prefix].m_nMembers > kListedMembers;
        if (indexed) {
            const auto found = m_index.find(Key(prefix, name, length));
            for (uint32_t node = found == m_index.end() ? kNoNode : found->second; node != kNoNode;
                 node = m_links[node].m_nSameKey) {
                if (m_doc.m_paths[node].m_nParent == prefix && HasPiece(node, name, length)) return node;
            }
        } else {
            for (uint32_t node = m_links[prefix].m_nFirstMember; node != kNoNode; node = m_links[node].m_nNextMember) {
                if (HasPiece(node, name, length)) return node;
            }
        }
        const uint32_t node = NewPath(prefix, name, length);  // moves m_links: no reference kept across
        Links& parent = m_links[prefix];
        (parent.m_nLastMember == kNoNode ? parent.m_nFirstMember : m_links[parent.m_nLastMember].m_nNextMember) = node;
        parent.m_nLastMember = node;
        if (++parent.m_nMembers > kListedMembers) {
            // Crossing the limit indexes the whole list, later only the newcomer.
            const bool crossing = parent.m_nMembers == kListedMembers + 1;
            for (uint32_t member = crossing ? parent.m_nFirstMember : node; member != kNoNode;
                 member = m_links[member].m_nNextMember) {
                AddToIndex(prefix, member);
            }
        }
        return node;
    }

    static size_t Key(uint32_t prefix, const char* name, size_t length)
    {
        return std::hash<std::string_view>()(std::string_view(name, length)) ^ (prefix * kKeyMix);
    }

    void AddToIndex(uint32_t prefix, uint32_t member)
    {
        const CJsonDoc::PathNode& path = m_doc.m_paths[member];
        const size_t key = Key(prefix, m_doc.m_store.data() + path.m_nPiece, path.m_nPieceLength);
        uint32_t& head = m_index.try_emplace(key, kNoNode).first->second;
        m_links[member].m_nSameKey = head;
        head = member;
    }

    // The value is the token's text: a string's source text, a number, or
    // the literal's word.
    int AddEntry(uint32_t path)
    {
        const uint32_t offset = Store(m_lexer.m_pText, m_lexer.m_nLength);
        m_doc.m_entries.push_back({path, offset, static_cast<uint32_t>(m_lexer.m_nLength)});
        return 0;
    }

    JsonLexer m_lexer;
    CJsonDoc& m_doc;
    std::vector<Frame> m_frames;
    std::vector<Links> m_links;  // one per path of m_doc
    // Member paths of paths with many members, by Key(); paths whose keys
    // collide are chained through m_nSameKey.
    std::unordered_map<size_t, uint32_t> m_index;
    uint32_t m_nLabel = kNoNode;  // the path of the member whose value comes next
};

void CJsonDoc::Load(const char* text)
{
    // A document holds only the last text loaded into it: entries of an
    // earlier text would answer queries about this one.
    m_store.clear();
    m_paths.clear();
    m_entries.clear();
    m_bValid = false;
    if (!text) return;
    int result = JR_NO_MEMORY;
    try {
        int state = PS_START;
        JsonFlattener flattener(text, *this);
        result = JsonParser::Run(state, flattener);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    m_bValid = result == JR_DOCUMENT_DONE;
    if (!m_bValid) {
        m_store.clear();
        m_paths.clear();
        m_entries.clear();
    }
}

// Compares the pieces from the end of path back to its start.
bool CJsonDoc::Spells(uint32_t node, const char* path, size_t length) const
{
    if (m_paths[node].m_nLength != length) return false;
    for (; node != kRootPath; node = m_paths[node].m_nParent) {
        const PathNode& piece = m_paths[node];
        length -= piece.m_nPieceLength;
        if (std::memcmp(path + length, m_store.data() + piece.m_nPiece, piece.m_nPieceLength) != 0) return false;
    }
    return true;
}

std::string CJsonDoc::PathText(uint32_t node) const
{
    std::string text(m_paths[node].m_nLength, '\0');
    for (size_t end = text.size(); node != kRootPath; node = m_paths[node].m_nParent) {
        const PathNode& piece = m_paths[node];
        end -= piece.m_nPieceLength;
        text.replace(end, piece.m_nPieceLength, m_store, piece.m_nPiece, piece.m_nPieceLength);
    }
    return text;
}

std::vector<std::string> CJsonDoc::ValuesAt(const char* path, size_t limit) const
{
    std::vector<std::string> values;
    if (!path) return values;
    const size_t length = std::strlen(path);
    // Several nodes may spell the same text: a name may hold '^' itself.
    std::vector<bool> matches(m_paths.size());
    for (uint32_t node = 0; node < m_paths.size(); ++node) matches[node] = Spells(node, path, length);
    for (const Entry& entry : m_entries) {
        if (values.size() == limit) break;
        if (matches[entry.m_nPath]) values.push_back(m_store.substr(entry.m_nValue, entry.m_nValueLength));
    }
    return values;
}

std::string CJsonDoc::GetValue(const char* path) const
{
    std::vector<std::string> values = ValuesAt(path, 1);
    return values.empty() ? std::string() : std::move(values.front());
}

void CJsonDoc::GetValues(const char* path, std::vector<std::string>& out) const
{
    out = ValuesAt(path, m_entries.size());
}

std::vector<std::pair<std::string, std::string>> CJsonDoc::GetEntries() const
{
    std::vector<std::pair<std::string, std::string>> entries;
    entries.reserve(m_entries.size());
    for (const Entry& entry : m_entries) {
        entries.emplace_back(PathText(entry.m_nPath), m_store.substr(entry.m_nValue, entry.m_nValueLength));
    }
    return entries;
}
