/*
 * Byte-named file calls on POSIX hand names straight to the C library, where names are plain
 * bytes; flushing first empties stdio's buffer and then asks the kernel to write the file to disk.
 */
#include <unistd.h>

#include <cstdio>

#include "ByteNamedFile.h"

std::FILE* OpenByteNamedFile(const char* name, const char* mode) {
    return std::fopen(name, mode);
}

bool RemoveByteNamedFile(const char* name) {
    return std::remove(name) == 0;
}

bool RenameByteNamedFile(const char* from, const char* to) {
    return std::rename(from, to) == 0;
}

bool FlushToDisk(std::FILE* file) {
    return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

unsigned long CurrentProcessId() {
    return static_cast<unsigned long>(getpid());
}
