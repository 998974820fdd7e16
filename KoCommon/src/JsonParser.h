#pragma once
// The parser state machine, shared by the tree reader (ParseJsonText) and the
// flattening CJsonDoc::Load. A builder supplies the tokens and receives the
// structure:
//   int NextToken();                a JsonToken
//   int Open(int type);             state 1 or 7: JSON_CHILDJSON or JSON_ARRAY
//   int AddLabel();                 the string token names a member
//   int AddMemberValue(int type);   the scalar token is a member's value
//   int AddElement(int type);       the scalar token is an array element
//   int Close();                    the current container ends: the type of
//                                   its parent (JSON_STRING for a member's
//                                   label), or -1 when it was the root
// The adding functions return 0, or a JsonResult that ends the parse.

#include "KoCommon/VoJson.h"

enum JsonParserState {
    PS_START = 0,         // before the document
    PS_OPEN_OBJECT = 1,
    PS_OBJECT_BEGUN = 2,  // after '{'
    PS_MEMBER_DONE = 3,   // after a member's value
    PS_MEMBER_NEXT = 4,   // after ',' in an object
    PS_LABEL = 5,         // after a member's name
    PS_VALUE = 6,         // after ':'
    PS_OPEN_ARRAY = 7,
    PS_ELEMENT = 8,       // after '[' or after ',' in an array
    PS_ELEMENT_DONE = 9,  // after an array element
    PS_DONE = 99,         // the root closed
};

namespace JsonParser {

// The node type of a scalar token, or -1 when the token is no scalar.
inline int ScalarType(int token)
{
    switch (token) {
    case TK_STRING: return JSON_STRING;
    case TK_NUMBER: return JSON_NUMBER;
    case TK_TRUE: return JSON_TRUE;
    case TK_FALSE: return JSON_FALSE;
    case TK_NULL: return JSON_NULL;
    default: return -1;
    }
}

template <class Builder>
int Close(int& state, Builder& builder)
{
    switch (builder.Close()) {
    case -1: state = PS_DONE; return 0;
    case JSON_STRING: state = PS_MEMBER_DONE; return 0;
    case JSON_ARRAY: state = PS_ELEMENT_DONE; return 0;
    default: return JR_BAD_TREE;
    }
}

// One token in one state: 0 to go on, else the parse's result.
template <class Builder>
int Step(int& state, int token, Builder& builder)
{
    switch (state) {
    case PS_START:
        if (token != TK_BEGIN_OBJECT) return JR_MALFORMED;
        state = PS_OPEN_OBJECT;
        return 0;
    case PS_OBJECT_BEGUN:
    case PS_MEMBER_NEXT:
        if (token == TK_STRING) {
            state = PS_LABEL;
            return builder.AddLabel();
        }
        // An object refuses '}' right after ','.
        if (token == TK_END_OBJECT && state == PS_OBJECT_BEGUN) return Close(state, builder);
        return token == TK_INVALID && state == PS_MEMBER_NEXT ? JR_ILLEGAL_CHARACTER : JR_MALFORMED;
    case PS_MEMBER_DONE:
    case PS_ELEMENT_DONE: {
        const bool member = state == PS_MEMBER_DONE;
        if (token == TK_COMMA) {
            state = member ? PS_MEMBER_NEXT : PS_ELEMENT;
            return 0;
        }
        return token == (member ? TK_END_OBJECT : TK_END_ARRAY) ? Close(state, builder) : JR_MALFORMED;
    }
    case PS_LABEL:
        if (token != TK_COLON) return JR_MALFORMED;
        state = PS_VALUE;
        return 0;
    case PS_VALUE:
    case PS_ELEMENT: {
        const int type = ScalarType(token);
        if (type >= 0) {
            const bool member = state == PS_VALUE;
            state = member ? PS_MEMBER_DONE : PS_ELEMENT_DONE;
            return member ? builder.AddMemberValue(type) : builder.AddElement(type);
        }
        if (token == TK_BEGIN_OBJECT) {
            state = PS_OPEN_OBJECT;
            return 0;
        }
        if (token == TK_BEGIN_ARRAY) {
            state = PS_OPEN_ARRAY;
            return 0;
        }
        // An array takes ']' right after ',': [1,] reads as [1].
        if (token == TK_END_ARRAY && state == PS_ELEMENT) return Close(state, builder);
        return token == TK_INVALID ? JR_ILLEGAL_CHARACTER : JR_MALFORMED;
    }
    case PS_DONE:
        return JR_MALFORMED;  // only white space may follow the root
    default:
        return JR_UNKNOWN;
    }
}

// Runs until the text ends or a token fails; returns JR_DOCUMENT_DONE when
// the root closed and only white space followed.
template <class Builder>
int Run(int& state, Builder& builder)
{
    for (;;) {
        if (state == PS_OPEN_OBJECT || state == PS_OPEN_ARRAY) {
            const bool object = state == PS_OPEN_OBJECT;
            if (const int failure = builder.Open(object ? JSON_CHILDJSON : JSON_ARRAY)) return failure;
            state = object ? PS_OBJECT_BEGUN : PS_ELEMENT;
            continue;
        }
        const int token = builder.NextToken();
        if (token == TK_MORE) return state == PS_DONE ? JR_DOCUMENT_DONE : JR_INCOMPLETE;
        if (token == TK_NO_MEMORY) return JR_NO_MEMORY;
        if (const int result = Step(state, token, builder)) return result;
    }
}

}  // namespace JsonParser
