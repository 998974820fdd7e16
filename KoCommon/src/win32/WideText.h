#pragma once
// UTF-16 text crosses into the Windows wide-character API unchanged.

#include <string>

static_assert(sizeof(wchar_t) == 2, "Windows wide characters are UTF-16 code units");

inline const wchar_t* AsWide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }
inline const wchar_t* AsWide(const std::u16string& text) { return AsWide(text.c_str()); }
inline const char16_t* AsUtf16(const wchar_t* text) { return reinterpret_cast<const char16_t*>(text); }
