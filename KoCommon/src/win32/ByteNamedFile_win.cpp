/*
 * The Windows versions of the byte-named file calls: each name, and the open mode, is read as code
 * page 936 text, turned into UTF-16 and passed to the wide-character system call. Names outside
 * the system's ANSI code page therefore still reach the file system.
 */
#include <windows.h>
#include <io.h>

#include "ByteNamedFile.h"
#include "CodePage936.h"
#include "KoCommon/Win32Wide.h"

namespace {

std::u16string Wide(const char* name) {
    return KoChar::CodePage936::ToUtf16(name);
}

}  // namespace

std::FILE* OpenByteNamedFile(const char* name, const char* mode) {
    return _wfopen(AsWide(Wide(name).c_str()), AsWide(Wide(mode).c_str()));
}

bool RemoveByteNamedFile(const char* name) {
    return DeleteFileW(AsWide(Wide(name).c_str())) != 0;
}

bool RenameByteNamedFile(const char* from, const char* to) {
    // Replaces any existing target; with write-through, the call returns only once the move is on
    // disk.
    return MoveFileExW(AsWide(Wide(from).c_str()), AsWide(Wide(to).c_str()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool FlushToDisk(std::FILE* file) {
    // fflush only moves stdio's buffer to the system; _commit on the descriptor then forces it to
    // disk, as fsync does on POSIX.
    return std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
}

unsigned long CurrentProcessId() {
    return GetCurrentProcessId();
}
