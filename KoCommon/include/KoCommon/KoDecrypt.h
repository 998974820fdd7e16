#pragma once
// Scrambled settings files: the scrambling transform and the readers and
// writers built on it (whole text, lines, key/value maps, grammar records),
// plus the plain confidence-level file.
//
// File names are byte strings (code page 936 on Windows). Keys are
// NUL-terminated byte strings used cyclically; a null or empty file name or
// key is refused by every function (false, or the container left as it was).
// On disk every line feed of the scrambled stream is stored as CR LF, and
// reading stops at a 0x1A byte, the same on every platform.

#include <cstddef>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "KoCommon/KoExport.h"

namespace KoDecrypt {

// One voice-command grammar line: the phrases that trigger it and its target.
struct GrmMessage {
    std::vector<std::u16string> m_vecPhrases;
    std::u16string m_strTarget;
};

// Reads the stream (opened in binary mode) to its end and stores at most
// bufferSize unscrambled bytes into buffer; the key position is the index.
KO_API void EncryptFile_2_Storage(std::FILE* stream, unsigned char* buffer, std::size_t bufferSize,
                                  const char* key);

// out receives the unscrambled file up to its first NUL (empty on failure).
KO_API void EncryptFile_2_String(std::string& out, const char* fileName, const char* key);
// Replaces the file with the scrambled text; false when it cannot be written.
KO_API bool String_2_EncryptFile(const std::string& text, const char* fileName, const char* key);

// Appends every non-empty line (split at LF and CR).
KO_API bool EncryptFile_2_vector(const char* fileName, const char* key, std::vector<std::string>& lines);
// Replaces the file with each string followed by a line feed, scrambled.
KO_API bool Vector_2_EncryptFile(const std::vector<std::string>& lines, const char* key, const char* fileName);

// Adds "name<separator>value" lines; a name already in the map keeps its value.
// Later separators on a line are dropped ("a=b=c" gives a -> bc); a line
// with an empty name or value adds nothing.
KO_API bool EncryptFile_2_map_string(const char* fileName, const char* key, char separator,
                                     std::map<std::string, std::string>& map);
// The same, keeping only values made of decimal digits that fit an int.
KO_API void EncryptFile_2_map_int(const char* fileName, const char* key, char separator,
                                  std::map<std::string, int>& map);

// Clears records, then adds one per line "phrase|phrase,target" (code page 936).
KO_API void EncryptFile_2_vector_grm(const char* fileName, const char* key, std::vector<GrmMessage>& records);

// Scrambles the letters and digits of text into out (text.size() bytes),
// only where the result is again a letter or digit; its own inverse.
KO_API void EncryptString(const std::string& text, char* out, const char* key);
// Base64 of the text, then EncryptString of that.
KO_API std::string Base64_XOR(const std::string& text, const char* key);

// Reads "word number" lines of the plain file "confidencelevel.bnf" in the
// current directory; a later line overwrites an earlier word.
KO_API void InitConfidenceLevel(std::map<std::string, int>& levels);

}  // namespace KoDecrypt
