// Loads arbitrary text into CJsonDoc and checks it against the tree reader:
// both must agree on whether the text parses, and the document's entries
// must be the tree flattened by the plain recursive walk.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "KoCommon/VoJson.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// The three literals map to fixed words; every other scalar yields m_pText exactly as the tree
// reader stored it.
std::string ValueText(const JsonNode* node)
{
    switch (node->m_nType) {
    case JSON_TRUE: return "true";
    case JSON_FALSE: return "false";
    case JSON_NULL: return "null";
    default: return node->m_pText;
    }
}

void WalkArray(const std::string& prefix, const JsonNode* array, Entries& out);

// Each label's m_pChild is its value, and a label without one contributes nothing; nested
// containers add ^, so {"a":{"b":"x"}} gives ("a^b", "x").
void WalkObject(const std::string& prefix, const JsonNode* object, Entries& out)
{
    for (const JsonNode* label = object->m_pChild; label; label = label->m_pNext) {
        const JsonNode* value = label->m_pChild;
        if (!value) continue;
        const std::string path = prefix + label->m_pText;
        if (value->m_nType == JSON_CHILDJSON) {
            WalkObject(path + "^", value, out);
        } else if (value->m_nType == JSON_ARRAY) {
            WalkArray(path + "^", value, out);
        } else {
            out.emplace_back(path, ValueText(value));
        }
    }
}

// Objects inside an array keep the array's path, while nested arrays add another ^:
// {"a":[["x"],{"b":"y"}]} gives ("a^^", "x") and ("a^b", "y").
void WalkArray(const std::string& prefix, const JsonNode* array, Entries& out)
{
    for (const JsonNode* element = array->m_pChild; element; element = element->m_pNext) {
        if (element->m_nType == JSON_CHILDJSON) {
            WalkObject(prefix, element, out);
        } else if (element->m_nType == JSON_ARRAY) {
            WalkArray(prefix + "^", element, out);
        } else {
            out.emplace_back(prefix, ValueText(element));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    CJsonDoc doc;
    doc.Load(text.c_str());

    JsonNode* root = nullptr;
    const int result = ParseJsonDocument(text.c_str(), root);
    // Validity must agree both ways; a text accepted by one reader and rejected by the other
    // aborts.
    if (doc.m_bValid != (result == JR_OK)) std::abort();
    Entries expected;
    if (result == JR_OK) WalkObject("", root, expected);
    // Freed only after the walk has finished reading the tree.
    FreeJsonTree(root);
    // When parsing fails, expected stays empty, so an invalid document must also expose no
    // entries.
    if (doc.GetEntries() != expected) std::abort();
    return 0;
}
