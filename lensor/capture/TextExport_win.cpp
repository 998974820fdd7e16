/*
 * Asks the user for a .txt path, vets that path, and writes the texts to it. The bytes go first to
 * a temporary file, which then replaces the target, and every failure shows the same sticky toast.
 */
#include "TextExport.h"

#include "KoCommon/KoUI.h"
#include "KoCommon/Win32Wide.h"
#include "SaveDialog.h"

namespace capture {

namespace {

constexpr const char16_t* kCannotWrite = u"该文件无法写入，请重新选择";

bool WriteWholeFile(const std::u16string& path, const std::string& bytes) {
    // CREATE_ALWAYS truncates any existing file; share mode 0 keeps other processes out while it
    // is being written.
    HANDLE file = ::CreateFileW(AsWide(path), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    // Success needs a complete write and a flush to disk; the handle is closed on both paths.
    const bool ok = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    written == bytes.size() && ::FlushFileBuffers(file);
    ::CloseHandle(file);
    return ok;
}

// The old file stays whole until the new one is complete.
bool ReplaceFile(const std::u16string& path, const std::string& bytes) {
    // Example: "C:\\a.txt" is written first as "C:\\a.txt.saving".
    const std::u16string temporary = path + u".saving";
    // MOVEFILE_WRITE_THROUGH makes the call return only once the move has been done on disk.
    if (WriteWholeFile(temporary, bytes) &&
        ::MoveFileExW(AsWide(temporary), AsWide(path), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    ::DeleteFileW(AsWide(temporary));
    return false;
}

}  // namespace

bool CheckSavePath(HWND owner, const std::u16string& path) {
    const DWORD attributes = ::GetFileAttributesW(AsWide(path));
    // Attributes that cannot be read, as for a path that does not exist yet, are taken as a new
    // file.
    if (attributes == INVALID_FILE_ATTRIBUTES) return true;
    // A read-only file or a directory is refused without trying to open it. Anything else is
    // opened for writing only to test that it can be written, then closed at once.
    HANDLE file = (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))
                      ? INVALID_HANDLE_VALUE
                      : ::CreateFileW(AsWide(path), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        KoUI::Warning(kCannotWrite, KoUI::KoTrayParams_Sticky);
        return false;
    }
    ::CloseHandle(file);
    // The replace question comes only after the file has proved writable.
    return KoUI::YesOrNot(u"该文件已经存在，是否替换？", owner);
}

void SaveTextsAs(HWND owner, const std::vector<std::u16string>& texts) {
    // Description and pattern, each ending in NUL; the literal's own NUL ends the list.
    const std::u16string chosen =
        AskSavePath(owner, std::u16string(), u"Ocr", u"文本文件(*.txt)\0*.txt\0", u"请选择要保存的.txt文件");
    if (chosen.empty()) return;
    // The suffix is added before the check, so the path that is checked is the same path that is
    // written.
    const std::u16string path = TxtPath(chosen);
    if (!CheckSavePath(owner, path)) return;
    // A failed write uses the same toast as a refused path.
    if (!ReplaceFile(path, TextFileBytes(texts))) KoUI::Warning(kCannotWrite, KoUI::KoTrayParams_Sticky);
}

}  // namespace capture
