/*
 * Unit tests for the JSON tree reader. Whole documents are parsed and dumped back to compact text
 * for comparison, and tokens are scanned one at a time. Nodes are attached under the tree's type
 * rules, subtrees are freed, and debug assertions are checked. Dump walks a tree recursively and
 * checks each child's parent link, previous-sibling link and the container's last-child link as it
 * writes, so every text comparison also checks the links. ParseAndDump and Scan release what the
 * reader allocated: the tree through FreeJsonTree, and the pending text through free and delete.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "KoCommon/VoJson.h"

namespace {

// Writes a tree back as compact JSON, checking every node's links on the way.
std::string Dump(const JsonNode* node)
{
    std::string text;
    switch (node->m_nType) {
    case JSON_STRING:
        text = '"' + std::string(node->m_pText) + '"';
        // A string node with a child is a member name, and its value follows after a colon.
        if (node->m_pChild) text += ":" + Dump(node->m_pChild);
        break;
    case JSON_NUMBER: text = node->m_pText; break;
    case JSON_TRUE: text = "true"; break;
    case JSON_FALSE: text = "false"; break;
    case JSON_NULL: text = "null"; break;
    default: {
        // Any type other than the scalars above is dumped as a container; only JSON_CHILDJSON gets
        // braces, and everything else gets brackets.
        const bool object = node->m_nType == JSON_CHILDJSON;
        text = object ? "{" : "[";
        const JsonNode* previous = nullptr;
        for (const JsonNode* child = node->m_pChild; child; child = child->m_pNext) {
            EXPECT_EQ(child->m_pFather, node);
            // Siblings must be doubly linked: the first child's m_pPrev is null, and each later
            // child points back to the one just dumped.
            EXPECT_EQ(child->m_pPrev, previous);
            if (previous) text += ",";
            text += Dump(child);
            previous = child;
        }
        // After the loop, previous is the last child, or null for an empty container, so an empty
        // container must have no last child.
        EXPECT_EQ(node->m_pLastChild, previous);
        text += object ? "}" : "]";
    }
    }
    // Only strings and numbers carry text; literals and containers must leave m_pText null.
    if (node->m_nType != JSON_STRING && node->m_nType != JSON_NUMBER) {
        EXPECT_EQ(node->m_pText, nullptr);
    }
    return text;
}

// The tree of text, dumped; the result code goes to result.
std::string ParseAndDump(const char* text, int& result)
{
    JsonNode* root = nullptr;
    result = ParseJsonDocument(text, root);
    // A failed parse may still leave the partial tree in root, so it is dumped too; "(none)" marks
    // that no root was made.
    const std::string dump = root ? Dump(root) : "(none)";
    // FreeJsonTree is called whether or not a root was made, so partial trees are released on
    // failure as well.
    FreeJsonTree(root);
    return dump;
}

TEST(JsonReader, BuildsTheTreeOfTheText)
{
    struct Case {
        const char* text;
        int result;
        const char* tree;
    };
    // Each row pairs a text with the expected result code and the dump of whatever tree root
    // holds; "[1]" shows that a top level other than an object is malformed and yields no root.
    const Case cases[] = {
        {R"({"a":[1,"x\"",true,null,false,{"b":{}},[]],"c":-2e5})", JR_OK,
         R"({"a":[1,"x\"",true,null,false,{"b":{}},[]],"c":-2e5})"},
        {R"( { "k" : "" } )", JR_OK, R"({"k":""})"},
        // The tree read so far is handed back when the parse fails.
        {R"({"a":[1,{"b":2},)", JR_INCOMPLETE, R"({"a":[1,{"b":2}]})"},
        {R"({"a":1,"b" x)", JR_MALFORMED, R"({"a":1,"b"})"},
        {"[1]", JR_MALFORMED, "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int result = 0;
        EXPECT_EQ(ParseAndDump(c.text, result), c.tree);
        EXPECT_EQ(result, c.result);
    }
}

TEST(JsonReader, ParseJsonTextReportsTheDocumentDone)
{
    JsonParseInfo jpi;
    // The space after the closing brace is still consumed before JR_DOCUMENT_DONE reports the root
    // object complete.
    EXPECT_EQ(ParseJsonText(jpi, "{\"a\":1} "), JR_DOCUMENT_DONE);
    // Once done, the reader has climbed back to the root and holds no cursor and no half-read
    // text.
    EXPECT_EQ(jpi.m_pCurrNode, jpi.m_pRoot);
    EXPECT_EQ(jpi.m_pCursor, nullptr);
    EXPECT_EQ(jpi.m_pPendingText, nullptr);
    FreeJsonTree(jpi.m_pRoot);
}

// Each token as "code" or "code:text" for strings and numbers.
std::vector<std::string> Scan(const char* text)
{
    std::vector<std::string> tokens;
    JsonParseInfo jpi;
    for (;;) {
        const int token = ScanJsonToken(text, jpi);
        std::string shown = std::to_string(token);
        if (token == TK_STRING || token == TK_NUMBER) {
            // The recorded length must equal the NUL-terminated length of the data, so a scanned
            // string or number holds no NUL byte.
            EXPECT_EQ(jpi.m_pPendingText->m_nLength, std::string(jpi.m_pPendingText->m_pData).size());
            shown += ":" + std::string(jpi.m_pPendingText->m_pData);
        }
        tokens.push_back(shown);
        // Scanning stops at the first 0 (more text needed) or 1 (invalid), so a token cut by the
        // end of the text is never reported.
        if (token == TK_MORE || token == TK_INVALID) break;
    }
    // The pending text is released here by the caller: its data with free, its holder with delete.
    if (jpi.m_pPendingText) {
        std::free(jpi.m_pPendingText->m_pData);
        delete jpi.m_pPendingText;
    }
    return tokens;
}

TEST(JsonReader, ScansTokens)
{
    struct Case {
        const char* text;
        std::vector<std::string> tokens;
    };
    // Codes as the rows expect them: 0 asks for more text, 1 is invalid, 2 to 4 are true, false
    // and null, 5 to 10 are { } [ ] : and comma, 11 is a string and 12 is a number.
    const Case cases[] = {
        {" {\t}\r\n[ ] : , ", {"5", "6", "7", "8", "9", "10", "0"}},
        {R"("a\"b" "")", {"11:a\\\"b", "11:", "0"}},
        {"true false null", {"2", "3", "4", "0"}},
        {"truefalse", {"2", "3", "0"}},  // literals need no delimiter
        {"trux", {"1"}},
        {"nul", {"0"}},  // a token cut by the end is dropped
        {"-1.5e3 0]12,7}", {"12:-1.5e3", "12:0", "8", "12:12", "10", "12:7", "6", "0"}},
        {"12", {"0"}},  // a number needs a terminator
        {"12a", {"1"}},
        {"\"abc", {"0"}},
        {"\"a\\u00e", {"0"}},
        {"\"a\\", {"0"}},
        {"\"a\\q\"", {"1"}},
        {"\"a\x1f\"", {"1"}},
        {"\"\xe4\xb8\xad\x7f\xff\"", {"11:\xe4\xb8\xad\x7f\xff", "0"}},
        {"@", {"1"}},
    };
    // Bytes of 0x7f and above pass through a string unchanged, while a raw control byte such as
    // 0x1f makes it invalid; a string or escape cut by the end only asks for more.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Scan(c.text), c.tokens);
    }
}

TEST(JsonReader, AttachFollowsTheTreeRules)
{
    struct Case {
        int parent;
        int child;
        bool childHasChild;
        int result;
    };
    // An object takes only names, with or without a value. A name takes a scalar or a container
    // but not another name. An array takes scalars and containers. A scalar with a child, an
    // unknown type such as 7 or -1, and any scalar parent are refused.
    const Case cases[] = {
        {JSON_CHILDJSON, JSON_STRING, false, JR_OK},
        {JSON_CHILDJSON, JSON_STRING, true, JR_OK},
        {JSON_CHILDJSON, JSON_NUMBER, false, JR_BAD_TREE},
        {JSON_CHILDJSON, JSON_CHILDJSON, false, JR_BAD_TREE},
        {JSON_STRING, JSON_NUMBER, false, JR_OK},
        {JSON_STRING, JSON_CHILDJSON, true, JR_OK},
        {JSON_STRING, JSON_STRING, true, JR_BAD_TREE},
        {JSON_ARRAY, JSON_NULL, false, JR_OK},
        {JSON_ARRAY, JSON_ARRAY, true, JR_OK},
        {JSON_ARRAY, JSON_TRUE, true, JR_BAD_TREE},
        {JSON_ARRAY, 7, false, JR_BAD_TREE},
        {JSON_ARRAY, -1, false, JR_BAD_TREE},
        {JSON_NUMBER, JSON_NUMBER, false, JR_BAD_TREE},
        {JSON_FALSE, JSON_STRING, false, JR_BAD_TREE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.parent << " <- " << c.child << (c.childHasChild ? " with child" : ""));
        // The grandchild only makes child look as if it already holds a value.
        JsonNode parent, child, grandchild;
        parent.m_nType = c.parent;
        child.m_nType = c.child;
        if (c.childHasChild) child.m_pChild = child.m_pLastChild = &grandchild;
        EXPECT_EQ(AttachJsonChild(&parent, &child), c.result);
        // A refused attach must leave the parent without a first child.
        EXPECT_EQ(parent.m_pChild, c.result == JR_OK ? &child : nullptr);
    }
}

TEST(JsonReader, FreeingASubtreeLeavesTheRestLinked)
{
    JsonNode* root = nullptr;
    ASSERT_EQ(ParseJsonDocument(R"({"a":1,"b":[2,{"c":3}],"d":4})", root), JR_OK);
    // The root's second child is the name node "b", whose value is the array, so freeing it takes
    // the array along.
    JsonNode* labelB = root->m_pChild->m_pNext;
    FreeJsonTree(labelB);
    // Dump re-checks the sibling links, so the "a" and "d" names must now point at each other.
    EXPECT_EQ(Dump(root), R"({"a":1,"d":4})");
    FreeJsonTree(root->m_pLastChild);
    FreeJsonTree(root->m_pChild);
    // With the last and then the first child freed, the root must be an empty object with neither
    // a first nor a last child.
    EXPECT_EQ(Dump(root), "{}");
    FreeJsonTree(root);
}

TEST(JsonReader, ProgrammingErrorsAssertInDebugBuilds)
{
    JsonNode node;
    node.m_nType = JSON_ARRAY;
    const std::string prefix = "Assertion failed: ";
    const std::string unit = ", file KoCommon\\\\json";
    // In debug builds each call must abort with text matching the regex; in other builds it runs
    // and must return the error code instead. The doubled backslash in unit matches one literal
    // backslash.
    EXPECT_DEBUG_DEATH(EXPECT_EQ(AttachJsonChild(nullptr, &node), JR_BAD_TREE), prefix + "pParent != NULL" + unit);
    EXPECT_DEBUG_DEATH(EXPECT_EQ(AttachJsonChild(&node, nullptr), JR_BAD_TREE), prefix + "pChild != NULL" + unit);
    EXPECT_DEBUG_DEATH(EXPECT_EQ(AttachJsonChild(&node, &node), JR_BAD_TREE), prefix + "pParent != pChild" + unit);

    JsonNode* occupied = &node;
    // A root pointer that is already set must come back unchanged, as the next check confirms.
    EXPECT_DEBUG_DEATH(EXPECT_EQ(ParseJsonDocument("{}", occupied), JR_UNKNOWN), prefix + "pRoot == NULL" + unit);
    EXPECT_EQ(occupied, &node);
}

}  // namespace
