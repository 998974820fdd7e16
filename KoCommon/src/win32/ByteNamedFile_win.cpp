#include <windows.h>
#include <io.h>

#include <string>

#include "ByteNamedFile.h"

namespace {

static_assert(sizeof(wchar_t) == 2, "UTF-16 wide characters");

std::wstring FromCodePage936(const char* name) {
    const int length = MultiByteToWideChar(936, 0, name, -1, nullptr, 0);
    if (length <= 0) {
        return std::wstring();
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(936, 0, name, -1, &wide[0], length);
    wide.resize(static_cast<std::size_t>(length - 1));
    return wide;
}

}  // namespace

std::FILE* OpenByteNamedFile(const char* name, const char* mode) {
    const std::wstring wideName = FromCodePage936(name);
    const std::wstring wideMode = FromCodePage936(mode);
    if (wideName.empty()) {
        return nullptr;
    }
    return _wfopen(wideName.c_str(), wideMode.c_str());
}

bool RemoveByteNamedFile(const char* name) {
    return DeleteFileW(FromCodePage936(name).c_str()) != 0;
}

bool RenameByteNamedFile(const char* from, const char* to) {
    return MoveFileExW(FromCodePage936(from).c_str(), FromCodePage936(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool FlushToDisk(std::FILE* file) {
    return std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
}

unsigned long CurrentProcessId() {
    return GetCurrentProcessId();
}
