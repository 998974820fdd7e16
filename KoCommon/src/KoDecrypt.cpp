#include "KoCommon/KoDecrypt.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "ByteNamedFile.h"
#include "KoCommon/KoChar.h"

namespace KoDecrypt {
namespace {

bool Usable(const char* text) {
    return text != nullptr && *text != '\0';
}

// A stored byte is the plain byte XOR the key byte, unless that would give a
// byte a text stream cannot carry (0x00, 0x1A, 0xFF): then the plain byte is
// stored as it is. The rule is its own inverse for every other plain byte.
char ScrambleByte(char byte, char keyByte) {
    const unsigned char mixed = static_cast<unsigned char>(byte ^ keyByte);
    return (mixed == 0x00 || mixed == 0x1A || mixed == 0xFF) ? byte : static_cast<char>(mixed);
}

// Scrambles or unscrambles in place; the key position is the stream index.
void Scramble(std::string& bytes, const char* key) {
    const std::size_t keyLength = std::strlen(key);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = ScrambleByte(bytes[i], key[i % keyLength]);
    }
}

// The files are laid out as a C runtime's text mode writes them on Windows.
// We translate ourselves so that every platform writes the same bytes.
std::string ToTextMode(const std::string& stream) {
    std::string disk;
    disk.reserve(stream.size() + stream.size() / 16);
    for (char byte : stream) {
        if (byte == '\n') {
            disk += '\r';
        }
        disk += byte;
    }
    return disk;
}

// CR LF becomes LF; 0x1A ends the stream as end of file does.
std::string FromTextMode(const std::string& disk) {
    const std::size_t end = std::min(disk.find('\x1A'), disk.size());
    std::string stream;
    stream.reserve(end);
    for (std::size_t i = 0; i < end; ++i) {
        if (!(disk[i] == '\r' && i + 1 < end && disk[i + 1] == '\n')) {
            stream += disk[i];
        }
    }
    return stream;
}

std::string Unscrambled(const std::string& disk, const char* key) {
    std::string plain = FromTextMode(disk);
    Scramble(plain, key);
    return plain;
}

bool ReadPlain(const char* fileName, const char* key, std::string& plain) {
    std::string disk;
    if (!Usable(fileName) || !Usable(key) || !ReadWholeFile(fileName, disk)) {
        return false;
    }
    plain = Unscrambled(disk, key);
    return true;
}

bool WritePlain(std::string plain, const char* fileName, const char* key) {
    if (!Usable(fileName) || !Usable(key)) {
        return false;
    }
    Scramble(plain, key);
    return ReplaceWholeFile(fileName, ToTextMode(plain));
}

// Calls onLine for every non-empty line; isEnd tells which bytes end a line.
template <typename IsEnd, typename OnLine>
void ForEachLine(const std::string& text, IsEnd isEnd, OnLine onLine) {
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || isEnd(text[i])) {
            if (i > start) {
                onLine(text.substr(start, i - start));
            }
            start = i + 1;
        }
    }
}

bool IsLineFeed(char byte) {
    return byte == '\n';
}

// Calls onPair(name, value) for every line "name<separator>value" whose name
// and value are both non-empty. Every separator on a line is dropped, the
// first one switches from name to value. A line lacking either part is
// dropped whole, so that it cannot run into the next entry.
template <typename OnPair>
void ForEachPair(const std::string& text, char separator, OnPair onPair) {
    ForEachLine(text, IsLineFeed, [&](const std::string& line) {
        const std::size_t split = line.find(separator);
        if (split == std::string::npos) {
            return;
        }
        std::string value = line.substr(split + 1);
        value.erase(std::remove(value.begin(), value.end(), separator), value.end());
        if (split > 0 && !value.empty()) {
            onPair(line.substr(0, split), value);
        }
    });
}

bool IsDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

bool IsAsciiAlphanumeric(unsigned char byte) {
    return IsDigit(static_cast<char>(byte)) || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

// The decimal number of a run of digits; false when it is empty, holds
// anything else, or does not fit an int.
bool ParseDigits(const std::string& digits, int& number) {
    if (digits.empty()) {
        return false;
    }
    long long value = 0;
    for (char byte : digits) {
        if (!IsDigit(byte)) {
            return false;
        }
        value = value * 10 + (byte - '0');
        if (value > INT_MAX) {
            return false;
        }
    }
    number = static_cast<int>(value);
    return true;
}

// "phrase|phrase,target": each phrase also counts with "打开" ("open") before
// it. Split after conversion: a trail byte of code page 936 may equal '|'.
bool ParseGrammarLine(const std::u16string& line, GrmMessage& record) {
    const std::size_t comma = line.find(u',');
    if (comma == std::u16string::npos) {
        return false;
    }
    record.m_strTarget = line.substr(comma + 1);
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(line.find(u'|', start), comma);
        const std::u16string phrase = line.substr(start, end - start);
        record.m_vecPhrases.push_back(phrase);
        record.m_vecPhrases.push_back(u"\u6253\u5F00" + phrase);
        if (end == comma) {
            return true;
        }
        start = end + 1;
    }
}

}  // namespace

void EncryptFile_2_Storage(std::FILE* stream, unsigned char* buffer, std::size_t bufferSize, const char* key) {
    std::string disk;
    if (stream == nullptr || buffer == nullptr || !Usable(key)) {
        return;
    }
    ReadWholeStream(stream, disk);
    const std::string plain = Unscrambled(disk, key);
    std::copy_n(plain.begin(), std::min(plain.size(), bufferSize), buffer);
}

void EncryptFile_2_String(std::string& out, const char* fileName, const char* key) {
    out.clear();
    std::string plain;
    if (ReadPlain(fileName, key, plain)) {
        out = plain.substr(0, plain.find('\0'));
    }
}

bool String_2_EncryptFile(const std::string& text, const char* fileName, const char* key) {
    return WritePlain(text, fileName, key);
}

bool EncryptFile_2_vector(const char* fileName, const char* key, std::vector<std::string>& lines) {
    std::string plain;
    if (!ReadPlain(fileName, key, plain)) {
        return false;
    }
    ForEachLine(plain, [](char byte) { return byte == '\n' || byte == '\r'; },
                [&](const std::string& line) { lines.push_back(line); });
    return true;
}

bool Vector_2_EncryptFile(const std::vector<std::string>& lines, const char* key, const char* fileName) {
    std::string plain;
    for (const std::string& line : lines) {
        plain += line;
        plain += '\n';
    }
    return WritePlain(plain, fileName, key);
}

bool EncryptFile_2_map_string(const char* fileName, const char* key, char separator,
                              std::map<std::string, std::string>& map) {
    std::string plain;
    if (!ReadPlain(fileName, key, plain)) {
        return false;
    }
    ForEachPair(plain, separator,
                [&](const std::string& name, const std::string& value) { map.emplace(name, value); });
    return true;
}

void EncryptFile_2_map_int(const char* fileName, const char* key, char separator, std::map<std::string, int>& map) {
    std::string plain;
    if (!ReadPlain(fileName, key, plain)) {
        return;
    }
    ForEachPair(plain, separator, [&](const std::string& name, const std::string& value) {
        int number = 0;
        if (ParseDigits(value, number)) {
            map.emplace(name, number);
        }
    });
}

void EncryptFile_2_vector_grm(const char* fileName, const char* key, std::vector<GrmMessage>& records) {
    records.clear();
    std::string plain;
    if (!ReadPlain(fileName, key, plain)) {
        return;
    }
    ForEachLine(plain, IsLineFeed, [&](const std::string& line) {
        GrmMessage record;
        if (ParseGrammarLine(KoChar::KoUnicodeChar_2_CString(line), record)) {
            records.push_back(record);
        }
    });
}

void EncryptString(const std::string& text, char* out, const char* key) {
    if (out == nullptr || !Usable(key)) {
        return;
    }
    const std::size_t keyLength = std::strlen(key);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        const unsigned char mixed = byte ^ static_cast<unsigned char>(key[i % keyLength]);
        out[i] = static_cast<char>(IsAsciiAlphanumeric(byte) && IsAsciiAlphanumeric(mixed) ? mixed : byte);
    }
}

std::string Base64_XOR(const std::string& text, const char* key) {
    const std::string base64 =
        KoChar::Base64_encode(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    std::string out = base64;
    EncryptString(base64, &out[0], key);
    return out;
}

void InitConfidenceLevel(std::map<std::string, int>& levels) {
    std::string disk;
    if (!ReadWholeFile("confidencelevel.bnf", disk)) {
        return;
    }
    ForEachLine(FromTextMode(disk), IsLineFeed, [&](const std::string& line) {
        const std::size_t wordStart = line.find_first_not_of(' ');
        if (wordStart == std::string::npos) {
            return;
        }
        const std::size_t wordEnd = std::min(line.find(' ', wordStart), line.size());
        const std::size_t digitsStart = std::min(line.find_first_not_of(' ', wordEnd), line.size());
        std::size_t digitsEnd = digitsStart;
        while (digitsEnd < line.size() && IsDigit(line[digitsEnd])) {
            ++digitsEnd;
        }
        int number = 0;
        ParseDigits(line.substr(digitsStart, digitsEnd - digitsStart), number);
        levels[line.substr(wordStart, wordEnd - wordStart)] = number;
    });
}

}  // namespace KoDecrypt
