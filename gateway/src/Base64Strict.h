#pragma once
// Base64 text as the client writes it (standard alphabet, padded, no line
// breaks). Anything else is refused instead of being decoded into garbage.

#include <string>

// False, with bytes untouched, when text is not well-formed Base64.
bool DecodeBase64Strictly(const std::string& text, std::string& bytes);
