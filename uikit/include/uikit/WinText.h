#pragma once
// UTF-16 text at Win32 calls: the UI keeps std::u16string / const char16_t*,
// Windows wants wchar_t, which is the same 16-bit unit there.

#include <string>

static_assert(sizeof(wchar_t) == 2, "Win32 text is UTF-16");

namespace uikit {

inline const wchar_t* W(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }
inline const wchar_t* W(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }
inline const char16_t* U(const wchar_t* text) { return reinterpret_cast<const char16_t*>(text); }

}  // namespace uikit
