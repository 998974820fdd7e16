#include "JsonText.h"

#include <cstdlib>

namespace {

void AppendUtf8(std::string& out, unsigned codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | codePoint >> 6);
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | codePoint >> 12);
        out += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | codePoint >> 18);
        out += static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// The four hexadecimal digits at source[at], or -1.
long HexUnit(const std::string& source, size_t at)
{
    if (at + 4 > source.size())
        return -1;
    std::string digits = source.substr(at, 4);
    char* end = nullptr;
    long unit = std::strtol(digits.c_str(), &end, 16);
    return end == digits.c_str() + 4 ? unit : -1;
}

}  // namespace

std::string EscapeJsonText(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size() + utf8.size() / 8);
    for (char c : utf8) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
    }
    return out;
}

std::string DecodeJsonString(const std::string& source)
{
    std::string out;
    for (size_t i = 0; i < source.size(); ++i) {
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
            long low = unit >= 0xD800 && unit < 0xDC00 && source.compare(i + 1, 2, "\\u") == 0 ? HexUnit(source, i + 3) : -1;
            if (low >= 0xDC00 && low < 0xE000) {
                AppendUtf8(out, 0x10000 + ((static_cast<unsigned>(unit) - 0xD800) << 10) + (static_cast<unsigned>(low) - 0xDC00));
                i += 6;
            } else {
                bool bLoneSurrogate = unit >= 0xD800 && unit < 0xE000;
                AppendUtf8(out, bLoneSurrogate ? 0xFFFD : static_cast<unsigned>(unit));
            }
            break;
        }
        default: out += c;
        }
    }
    return out;
}
