#pragma once
// The JSON scanner. It reads a NUL-terminated text and copies nothing: the
// text of a string (between its quotes, escapes untouched), a number or a
// literal is a span of the source.

#include <cstddef>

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
