/*
 * Puts UTF-16 text on the clipboard as CF_UNICODETEXT, in a movable global block that holds the
 * text and its terminator. Empty text only clears the clipboard and counts as success.
 */
#include <windows.h>

#include <cstring>

#include "KoCommon/KoChar.h"

namespace KoChar {

bool KoCopyToClipboard(HWND owner, const std::u16string& text) {
    if (!OpenClipboard(owner)) return false;
    EmptyClipboard();
    bool copied = true;
    if (!text.empty()) {
        // The + 1 takes in the terminating zero that c_str() supplies; for example, 3 units copy 8
        // bytes.
        const size_t bytes = (text.size() + 1) * sizeof(char16_t);
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
        void* target = memory ? GlobalLock(memory) : nullptr;
        if (target) {
            std::memcpy(target, text.c_str(), bytes);
            GlobalUnlock(memory);
        }
        // The clipboard owns the block only once it has accepted it.
        copied = target && SetClipboardData(CF_UNICODETEXT, memory);
        if (!copied && memory) GlobalFree(memory);
    }
    CloseClipboard();
    return copied;
}

}  // namespace KoChar
