// Prints the lines of a scrambled key/value file, one per line, so that the
// end-to-end tests can read what the programs stored.
//   ScrambledLines.exe file key
// Exit code 1 when the file cannot be read.
#include <cstdio>
#include <string>
#include <vector>

#include "KoCommon/KoDecrypt.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: ScrambledLines file key\n");
        return 2;
    }
    std::vector<std::string> lines;
    if (!KoDecrypt::EncryptFile_2_vector(argv[1], argv[2], lines)) return 1;
    for (const std::string& line : lines) std::printf("%s\n", line.c_str());
    return 0;
}
