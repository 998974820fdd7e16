#pragma once
// The JSON scanner. It reads a NUL-terminated text and copies nothing: the
// text of a string (between its quotes, escapes untouched), a number or a
// literal is a span of the source.

#include <cstddef>

#include "KoCommon/VoJson.h"

// Where the text ran out in the middle of a token (LEX_IDLE between tokens).
enum JsonLexState { LEX_IDLE = 0, LEX_STRING, LEX_ESCAPE, LEX_UNICODE, LEX_NUMBER, LEX_LITERAL };

struct JsonLexer {
    // Returns the next JsonToken (never TK_NO_MEMORY). At the terminating NUL
    // it returns TK_MORE and leaves the cursor on the NUL; a token in
    // progress there is dropped and its state kept in m_nState.
    int Next();

    const char* m_pCursor;
    const char* m_pText = nullptr;  // the token's text: strings, numbers, literals
    size_t m_nLength = 0;
    int m_nState = LEX_IDLE;

private:
    int ScanString();
    int ScanNumber();
    int ScanLiteral(const char* word, int token);
    int Complete(int token, const char* begin, const char* end, const char* next);
    int Stop(const char* at, int state);
};

// Inline, as the scanner runs once per token of every reply.
namespace JsonLexerDetail {

// Bytes that end the plain run of a string: control bytes (NUL included),
// the closing quote and the backslash.
struct StringStops {
    bool stops[256] = {};
    constexpr StringStops()
    {
        for (int c = 0; c < 0x20; ++c) stops[c] = true;
        stops['"'] = true;
        stops['\\'] = true;
    }
};
inline constexpr StringStops kStringStops;

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline bool IsHexDigit(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Moves p past a run of digits; false when there was none.
inline bool SkipDigits(const char*& p)
{
    const char* start = p;
    while (IsDigit(*p)) ++p;
    return p != start;
}

}  // namespace JsonLexerDetail

inline int JsonLexer::Next()
{
    m_nState = LEX_IDLE;
    for (;;) {
        switch (*m_pCursor) {
        case '\0': return TK_MORE;
        case ' ': case '\t': case '\n': case '\r': ++m_pCursor; continue;
        case '{': ++m_pCursor; return TK_BEGIN_OBJECT;
        case '}': ++m_pCursor; return TK_END_OBJECT;
        case '[': ++m_pCursor; return TK_BEGIN_ARRAY;
        case ']': ++m_pCursor; return TK_END_ARRAY;
        case ':': ++m_pCursor; return TK_COLON;
        case ',': ++m_pCursor; return TK_COMMA;
        case '"': return ScanString();
        case 't': return ScanLiteral("true", TK_TRUE);
        case 'f': return ScanLiteral("false", TK_FALSE);
        case 'n': return ScanLiteral("null", TK_NULL);
        default:
            if (*m_pCursor == '-' || JsonLexerDetail::IsDigit(*m_pCursor)) return ScanNumber();
            ++m_pCursor;
            return TK_INVALID;
        }
    }
}

inline int JsonLexer::ScanString()
{
    const char* begin = m_pCursor + 1;
    const char* p = begin;
    for (;;) {
        while (!JsonLexerDetail::kStringStops.stops[static_cast<unsigned char>(*p)]) ++p;
        if (*p == '"') return Complete(TK_STRING, begin, p, p + 1);
        if (*p != '\\') return Stop(p, LEX_STRING);
        ++p;
        switch (*p) {
        case '"': case '/': case '\\': case 'b': case 'f': case 'n': case 'r': case 't':
            ++p;
            continue;
        case 'u':
            for (int i = 0; i < 4; ++i) {
                ++p;
                if (!JsonLexerDetail::IsHexDigit(*p)) return Stop(p, LEX_UNICODE);
            }
            ++p;
            continue;
        default:
            return Stop(p, LEX_ESCAPE);
        }
    }
}

inline int JsonLexer::ScanNumber()
{
    const char* begin = m_pCursor;
    const char* p = begin;
    if (*p == '-') ++p;
    if (*p == '0') {
        ++p;
    } else if (!JsonLexerDetail::SkipDigits(p)) {
        return Stop(p, LEX_NUMBER);
    }
    if (*p == '.') {
        ++p;
        if (!JsonLexerDetail::SkipDigits(p)) return Stop(p, LEX_NUMBER);
    }
    if (*p == 'e' || *p == 'E') {
        ++p;
        if (*p == '+' || *p == '-') ++p;
        if (!JsonLexerDetail::SkipDigits(p)) return Stop(p, LEX_NUMBER);
    }
    switch (*p) {
    case ' ': case '\t': case '\n': case '\r': return Complete(TK_NUMBER, begin, p, p + 1);
    case ',': case ']': case '}': return Complete(TK_NUMBER, begin, p, p);
    default: return Stop(p, LEX_NUMBER);
    }
}

inline int JsonLexer::ScanLiteral(const char* word, int token)
{
    const char* p = m_pCursor;
    for (const char* letter = word; *letter; ++letter, ++p) {
        if (*p != *letter) return Stop(p, LEX_LITERAL);
    }
    return Complete(token, m_pCursor, p, p);
}

inline int JsonLexer::Complete(int token, const char* begin, const char* end, const char* next)
{
    m_pText = begin;
    m_nLength = static_cast<size_t>(end - begin);
    m_pCursor = next;
    return token;
}

// The token cannot go on at `at`: the text ran out there (TK_MORE, the token
// dropped) or the byte is illegal (TK_INVALID, the cursor moves past it).
inline int JsonLexer::Stop(const char* at, int state)
{
    if (*at != '\0') {
        m_pCursor = at + 1;
        return TK_INVALID;
    }
    m_pCursor = at;
    m_nState = state;
    return TK_MORE;
}
