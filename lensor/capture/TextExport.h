#pragma once
// Recognised text saved as a text file: the file's name and bytes
// (portable), and the dialog flow that asks for the file and writes it
// (Windows only).

#include <string>
#include <vector>

namespace capture {

// The chosen name, with ".txt" appended unless it ends in ".txt" or ".TXT".
std::u16string TxtPath(const std::u16string& chosen);

// The file's contents: each text in code page 936 on a line of its own
// (CR LF, as the platform's text files have it).
std::string TextFileBytes(const std::vector<std::u16string>& texts);

}  // namespace capture

#ifdef _WIN32
#include <windows.h>

namespace capture {

// Whether the path may be written: a new file may; an existing one only
// when it can be written (else the toast "该文件无法写入，请重新选择") and
// the user agrees to replace it.
bool CheckSavePath(HWND owner, const std::u16string& path);

// Asks for a text file (name "Ocr") and writes the texts to it through a
// temporary file renamed over it. A file that cannot be written is
// reported with the same toast as a refused path.
void SaveTextsAs(HWND owner, const std::vector<std::u16string>& texts);

}  // namespace capture
#endif
