/*
 * Forwards UI actions (warnings, yes/no questions, shell launches, logging) to callbacks the host
 * registers. Each InitCallback function stores its pointers in file-level variables, and each
 * wrapper calls the stored callback when it is set and otherwise does nothing. The variables are
 * plain globals without locking.
 */
#include "KoCommon/KoUI.h"

#include <algorithm>

#include "KoCommon/KoChar.h"

namespace KoUI {
namespace {

ShellExecuteCallback g_shellExecute = nullptr;
WarningCallback g_warning = nullptr;
void* g_warningContext = nullptr;
YesNotCallback g_yesNot = nullptr;
LogCallback g_log = nullptr;
OwnedLogCallback g_log2 = nullptr;
void* g_logSpare = nullptr;  // kept for the registrant; nothing reads it
void* g_logContext = nullptr;

}  // namespace

void InitCallback_ShellExecute(ShellExecuteCallback callback) { g_shellExecute = callback; }

// The context pointer is passed back unchanged on every Warning call.
void InitCallback_Warning(WarningCallback callback, void* context) {
    g_warning = callback;
    g_warningContext = context;
}

void InitCallback_YesNot(YesNotCallback callback) { g_yesNot = callback; }

void InitCallback_Log(LogCallback log, OwnedLogCallback log2, void* spare, void* context) {
    g_log = log;
    g_log2 = log2;
    g_logSpare = spare;
    g_logContext = context;
}

void Warning(const char16_t* text, KoTrayParams mode) {
    if (g_warning) g_warning(text, mode, g_warningContext);
}

bool YesOrNot(const char16_t* question, WindowHandle parent) {
    // With no registered callback the answer is no.
    return g_yesNot ? g_yesNot(question, parent) : false;
}

void KoShellExecuteA(const char* text936) {
    if (g_shellExecute) g_shellExecute(text936);
}

void KoShellExecuteW(const std::u16string& text) {
    // The UTF-16 text is converted to a narrow string and sent to the same callback as
    // KoShellExecuteA.
    if (g_shellExecute) g_shellExecute(KoChar::KoCString2string(text).c_str());
}

void Log(const char16_t* text, LogType type) {
    if (g_log) g_log(text, type, g_logContext);
}

void Log_2(const std::u16string& text, LogType type) {
    if (!g_log2) return;
    // The callback receives a new[] buffer holding a NUL-terminated copy; this function does not
    // free it.
    char16_t* copy = new char16_t[text.size() + 1];
    std::copy(text.begin(), text.end(), copy);
    copy[text.size()] = u'\0';
    g_log2(copy, type, g_logContext);
}

// Does nothing; both arguments are ignored.
void DebugLog(const char16_t*, LogType) {}

}  // namespace KoUI
