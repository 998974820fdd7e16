/*
 * Checks that text is strict Base64 before passing it to KoChar's decoder, then trims the output
 * to the length the decoder reports. Because bytes is assigned only after WellFormed passes, a
 * refused text leaves it untouched.
 */
#include "Base64Strict.h"

#include "KoCommon/KoChar.h"

namespace {

bool InAlphabet(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool WellFormed(const std::string& text)
{
    if (text.empty() || text.size() % 4 != 0)
        return false;
    // This counts the trailing '=' signs. For "QUI=", find_last_not_of gives 2, so padding is 4 -
    // 2 - 1 = 1. For a text made only of '=', find_last_not_of gives npos and the subtraction
    // wraps round to the text's size, which is at least 4, so the text is refused.
    size_t padding = text.size() - text.find_last_not_of('=') - 1;
    if (padding > 2)
        return false;
    for (size_t i = 0; i < text.size() - padding; ++i)
        if (!InAlphabet(text[i]))
            return false;
    return true;
}

}  // namespace

bool DecodeBase64Strictly(const std::string& text, std::string& bytes)
{
    if (!WellFormed(text))
        return false;
    // Every 4 characters carry at most 3 bytes, so 8 characters get a 6-byte buffer. It is cut
    // down afterwards to the length the decoder reports.
    std::string decoded(text.size() / 4 * 3, '\0');
    int length = 0;
    KoChar::Base64_decode(reinterpret_cast<unsigned char*>(&decoded[0]), length, text.c_str(),
                          static_cast<int>(text.size()));
    decoded.resize(static_cast<size_t>(length));
    bytes = std::move(decoded);
    return true;
}
