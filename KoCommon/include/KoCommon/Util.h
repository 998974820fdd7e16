#pragma once
// Small services shared by the windows of both programs: files, paths, web
// searches, shell icons, worker threads, the display scale factor. Failures
// are swallowed; each function's result says only what its comment says.

#include <string>

#include "KoCommon/KoExport.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace CUtil {

// True when the file (path in code page 936) can be opened for reading.
KO_API bool FileExist(std::string path);
// The folder part before the last backslash; empty when there is none.
KO_API std::u16string GetPathOfFile(std::u16string& path);

// The web searches hand the finished URL to KoUI's shell-execute callback
// and always answer true.
KO_API bool SearchInBaidu_unicode(std::string text936);  // drops a leading "打开"
KO_API bool SearchInBaidu_utf8(std::string textUtf8);
KO_API bool SearchIn360_utf8(std::string textUtf8);
KO_API bool SearchInSougou_utf8(std::string textUtf8);
KO_API bool SearchInBing_utf8(std::string textUtf8);

// The display scale factor, never below 1.0.
KO_API void InitDPI(double scale);
KO_API double GetDPI();

// Lower-case hexadecimal bytes separated by single spaces ("0a ff").
KO_API std::u16string ByteArray_2_Hex(const unsigned char* bytes, unsigned int length);

#ifdef _WIN32
// Deletes every file matching a wildcard pattern such as "C:\dir\*.tmp".
KO_API void DeleteFiles_suffix(const char16_t* pattern);
// Deletes one file, read-only or not; true when it is gone or was never there.
KO_API bool DeleteFile_vo(std::u16string path);
// Makes the notification area drop the icons of programs that ended.
KO_API void RefreshToolbarAreaIcon();
// The file's shell icon sized for GetDPI(); the caller owns it. out is left
// unchanged when the shell has no icon for the path.
KO_API void GetHICON_FromFile(std::u16string& path, HICON& out);
KO_API bool IsThreadRun(HANDLE& thread);
// Waits up to milliseconds for the thread, ends it forcibly if it still
// runs, closes the handle and clears the variable.
KO_API void KoTerminateThread(HANDLE& thread, unsigned long milliseconds);
#endif

}  // namespace CUtil
