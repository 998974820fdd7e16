#pragma once
// The seam between library code and the application's windows: a registry
// of callbacks (and, on Windows, the main window's handle) filled once at
// start-up, and free functions that forward to whatever is registered. A
// forwarder whose slot is empty does nothing (YesOrNot answers false).
//
// The registry is meant to be filled before worker threads start; the
// forwarders may then be called from any thread (YesOrNot only from the UI
// thread, as it runs a modal dialog).

#include <string>

#include "KoCommon/KoExport.h"

// The Windows window handle type (HWND is HWND__*); opaque outside Windows.
struct HWND__;

namespace KoUI {

using WindowHandle = HWND__*;

// Window messages served by the application's windows.
constexpr unsigned int WM_MAIN_MENU = 1245;     // wParam: MainMenuType, lParam: 0
constexpr unsigned int WM_SHOW_WARNING = 1249;  // wParam: text pointer, lParam: KoTrayParams

// Commands for the main window; it ignores values it does not handle.
enum MainMenuType : int {
    MainMenu_Exit = 7,
    MainMenu_Capture = 8,
    MainMenu_NoPermission = 9,
};

// Display mode of a warning toast: 1 is transient (no focus, hidden after
// 1300 ms); every other value is sticky (activated, hidden when it loses
// activation). Callers also pass 3.
enum KoTrayParams : int {
    KoTrayParams_Sticky = 0,
    KoTrayParams_Transient = 1,
};

// Passed unchanged to the log callbacks.
enum LogType : int {};

using ShellExecuteCallback = void (*)(const char* text936);
using WarningCallback = void (*)(const char16_t* text, KoTrayParams mode, void* context);
using YesNotCallback = bool (*)(const char16_t* question, WindowHandle parent);
using LogCallback = void (*)(const char16_t* text, LogType type, void* context);
// Receives a buffer allocated with new char16_t[] and must delete[] it.
using OwnedLogCallback = void (*)(char16_t* text, LogType type, void* context);

KO_API void InitCallback_ShellExecute(ShellExecuteCallback callback);
KO_API void InitCallback_Warning(WarningCallback callback, void* context);
KO_API void InitCallback_YesNot(YesNotCallback callback);
KO_API void InitCallback_Log(LogCallback log, OwnedLogCallback log2, void* spare, void* context);

KO_API void Warning(const char16_t* text, KoTrayParams mode);
KO_API bool YesOrNot(const char16_t* question, WindowHandle parent);
KO_API void KoShellExecuteA(const char* text936);
// Converts the text to code page 936 before handing it on.
KO_API void KoShellExecuteW(const std::u16string& text);

KO_API void Log(const char16_t* text, LogType type);
// Hands the second log callback a fresh copy of the text, which it owns.
KO_API void Log_2(const std::u16string& text, LogType type);
KO_API void DebugLog(const char16_t* text, LogType type);

#ifdef _WIN32
// Stores the window that receives WM_MAIN_MENU.
KO_API void Init(WindowHandle mainWindow);
// Sends WM_MAIN_MENU and waits until the main window has handled it.
KO_API void MainMenu(MainMenuType type);
// Posts WM_MAIN_MENU; for callers on other threads.
KO_API void PostMainMenu(MainMenuType type);
#endif

}  // namespace KoUI
