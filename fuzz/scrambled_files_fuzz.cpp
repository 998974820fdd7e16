// Arbitrary bytes as a scrambled settings file, fed to every reader.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "KoCommon/KoDecrypt.h"

namespace {

// Every reader gets the same key, so all of them read the one file under one scrambling.
const char* const kKey = "TarnLinkGuard";

// In memory-backed storage where there is one: the file is rewritten per input.
const std::string& ScratchFile() {
    // The name is built once per process. The pid in it keeps parallel fuzzing processes from
    // overwriting each other's file, and /dev/shm is used only when it is writable.
    static const std::string name = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                                    "/scrambled_files_fuzz." + std::to_string(getpid()) + ".ini";
    return name;
}

// abort makes the fuzzer record the current input as a failing case.
void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* file = ScratchFile().c_str();
    std::FILE* out = std::fopen(file, "wb");
    // When the scratch file cannot be written, the input is skipped rather than reported.
    if (out == nullptr) {
        return 0;
    }
    std::fwrite(data, 1, size, out);
    std::fclose(out);

    std::map<std::string, std::string> texts;
    // The string-map reader must succeed on any bytes. Each entry must then have a non-empty name
    // and value, no newline in the name, and no separator in either.
    Check(KoDecrypt::EncryptFile_2_map_string(file, kKey, '=', texts));
    for (const auto& [name, value] : texts) {
        Check(!name.empty() && !value.empty() && name.find('\n') == std::string::npos);
        Check(name.find('=') == std::string::npos && value.find('=') == std::string::npos);
    }

    std::map<std::string, int> numbers;
    KoDecrypt::EncryptFile_2_map_int(file, kKey, '=', numbers);
    for (const auto& [name, number] : numbers) {
        // Each integer entry must be non-negative and must have a name that the string map also
        // holds.
        Check(number >= 0 && texts.count(name) == 1);
    }

    std::vector<std::string> lines;
    Check(KoDecrypt::EncryptFile_2_vector(file, kKey, lines));
    for (const std::string& line : lines) {
        Check(!line.empty() && line.find_first_of("\r\n") == std::string::npos);
    }

    std::vector<KoDecrypt::GrmMessage> records;
    KoDecrypt::EncryptFile_2_vector_grm(file, kKey, records);
    for (const KoDecrypt::GrmMessage& record : records) {
        Check(!record.m_vecPhrases.empty() && record.m_vecPhrases.size() % 2 == 0);
    }

    std::string text;
    KoDecrypt::EncryptFile_2_String(text, file, kKey);
    // Text decoded from the file is never allowed to be longer than the raw bytes.
    Check(text.size() <= size);

    // The buffer holds half the input plus one byte, so size 10 gives 6 bytes. For most inputs the
    // storage reader therefore gets a buffer shorter than the file.
    std::vector<unsigned char> buffer(size / 2 + 1);
    std::FILE* in = std::fopen(file, "rb");
    if (in != nullptr) {
        KoDecrypt::EncryptFile_2_Storage(in, buffer.data(), buffer.size(), kKey);
        std::fclose(in);
    }
    // The file is removed after each input and rewritten for the next one.
    std::remove(file);
    return 0;
}
