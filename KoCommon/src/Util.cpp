/*
 * Small helpers: file checks, path splitting, a stored DPI scale, hex dumps, and web searches that
 * build a search URL from percent-encoded UTF-8 and open it through KoUI's shell callback. The DPI
 * scale is one file-level value set by InitDPI and read by GetDPI.
 */
#include "KoCommon/Util.h"

#include <cstdio>

#include "KoCommon/KoChar.h"
#include "KoCommon/KoUI.h"

namespace CUtil {
namespace {

double g_scale = 1.0;

bool OpenSearch(const char* engine, const std::string& encoded, const char* suffix) {
    // Returns true whether or not a shell callback is registered, since KoShellExecuteA gives no
    // result.
    KoUI::KoShellExecuteA((std::string(engine) + encoded + suffix).c_str());
    return true;
}

}  // namespace

bool FileExist(std::string path) {
    // Checks only that the file opens for reading, so an existing file without read access counts
    // as absent.
    if (path.empty()) return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::fclose(file);
    return true;
}

std::u16string GetPathOfFile(std::u16string& path) {
    // Only backslashes separate: "C:\a\b.txt" gives "C:\a", and a path without one gives an empty
    // string.
    const auto slash = path.rfind(u'\\');
    return slash == std::u16string::npos ? std::u16string() : path.substr(0, slash);
}

bool SearchInBaidu_unicode(std::string text936) {
    static const std::string open936 = "\xB4\xF2\xBF\xAA";  // "打开"
    // The prefix is removed only when text follows it, so the bare prefix is searched as it is.
    if (text936.size() > open936.size() && text936.compare(0, open936.size(), open936) == 0) {
        text936.erase(0, open936.size());
    }
    // The code page text is converted to UTF-8 before percent-encoding.
    return OpenSearch("https://www.baidu.com/s?wd=", KoChar::UnicodeChar_2_Urlcode(text936), "&enc=utf-8");
}

bool SearchInBaidu_utf8(std::string textUtf8) {
    return OpenSearch("https://www.baidu.com/s?wd=", KoChar::Utf8_2_Urlcode(textUtf8), "&enc=utf-8");
}

bool SearchIn360_utf8(std::string textUtf8) {
    return OpenSearch("https://www.so.com/s?q=", KoChar::Utf8_2_Urlcode(textUtf8), "&ie=utf-8");
}

bool SearchInSougou_utf8(std::string textUtf8) {
    return OpenSearch("https://www.sogou.com/web?query=", KoChar::Utf8_2_Urlcode(textUtf8), "&ie=utf-8");
}

bool SearchInBing_utf8(std::string textUtf8) {
    return OpenSearch("https://cn.bing.com/search?q=", KoChar::Utf8_2_Urlcode(textUtf8), "&ie=utf-8");
}

// Anything below 1.000001, including 0 and negatives, is stored as 1.0.
void InitDPI(double scale) { g_scale = scale >= 1.000001 ? scale : 1.0; }

double GetDPI() { return g_scale; }

std::u16string ByteArray_2_Hex(const unsigned char* bytes, unsigned int length) {
    static const char16_t digits[] = u"0123456789abcdef";
    std::u16string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // Lowercase pairs separated by single spaces, so {0x0A, 0xFF} gives u"0a ff" and a length
        // of 0 gives an empty string.
        if (i) hex += u' ';
        hex += digits[bytes[i] >> 4];
        hex += digits[bytes[i] & 0x0F];
    }
    return hex;
}

}  // namespace CUtil
