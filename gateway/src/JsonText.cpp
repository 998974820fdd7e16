/*
 * Escapes UTF-8 text for use inside a JSON string, and resolves the escapes of a JSON string value
 * back into UTF-8. DecodeJsonString copies plain bytes through and reads each backslash-u escape
 * with HexUnit. It pairs a high surrogate with a low one that follows directly, then converts the
 * UTF-16 units with KoChar.
 */
#include "JsonText.h"

#include <cstdlib>

#include "KoCommon/KoChar.h"

namespace {

// The four hexadecimal digits at source[at], or -1.
long HexUnit(const std::string& source, size_t at)
{
    if (at + 4 > source.size())
        return -1;
    std::string digits = source.substr(at, 4);
    char* end = nullptr;
    long unit = std::strtol(digits.c_str(), &end, 16);
    // All four characters must be used by strtol: "00e9" gives 0xE9, while "00eZ" stops early and
    // gives -1.
    return end == digits.c_str() + 4 ? unit : -1;
}

}  // namespace

std::string EscapeJsonText(const std::string& utf8)
{
    std::string out;
    // This leaves room for a few escapes: 80 input bytes reserve 90.
    out.reserve(utf8.size() + utf8.size() / 8);
    for (char c : utf8) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        // Bytes 0x80 and up are compared as unsigned, so UTF-8 sequences pass through unchanged.
        // Only control bytes below 0x20 become spaces.
        default: out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
    }
    return out;
}

std::string DecodeJsonString(const std::string& source)
{
    std::string out;
    for (size_t i = 0; i < source.size(); ++i) {
        // A backslash that is the last character is copied as is.
        if (source[i] != '\\' || i + 1 == source.size()) {
            out += source[i];
            continue;
        }
        char c = source[++i];
        switch (c) {
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
            long unit = HexUnit(source, i + 1);
            if (unit < 0) {
                out += c;
                break;
            }
            i += 4;
            std::u16string units(1, static_cast<char16_t>(unit));
            long low = unit >= 0xD800 && unit < 0xDC00 && source.compare(i + 1, 2, "\\u") == 0 ? HexUnit(source, i + 3) : -1;
            if (low >= 0xDC00 && low < 0xE000) {
                units += static_cast<char16_t>(low);
                i += 6;
            }
            out += KoChar::CStringToUtf8(units);  // a lone surrogate becomes U+FFFD
            break;
        }
        default: out += c;
        }
    }
    return out;
}
