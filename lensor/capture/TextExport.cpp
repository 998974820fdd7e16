/*
 * Builds the name and the bytes of a text file for recognised text.
 */
#include "TextExport.h"

#include "KoCommon/KoChar.h"

namespace capture {

std::u16string TxtPath(const std::u16string& chosen) {
    const size_t n = chosen.size();
    // Only the exact all-lower or all-upper suffix counts: "a.Txt" becomes "a.Txt.txt", and any
    // name shorter than four characters always gets ".txt".
    const bool txt = n >= 4 && (chosen.compare(n - 4, 4, u".txt") == 0 || chosen.compare(n - 4, 4, u".TXT") == 0);
    return txt ? chosen : chosen + u".txt";
}

std::string TextFileBytes(const std::vector<std::u16string>& texts) {
    std::string bytes;
    // Every text, including the last, ends in CR LF; an empty list gives an empty string.
    for (const std::u16string& text : texts) bytes += KoChar::KoCString2string(text) + "\r\n";
    return bytes;
}

}  // namespace capture
