#include "OrlekApp.h"

#include <winsock2.h>
#include <windows.h>

#include <commctrl.h>

#include "CaptureModule.h"
#include "KoCommon/Endpoints.h"
#include "KoCommon/ProxyConfig.h"
#include "OrlekDlg.h"
#include "uikit/Gdip.h"
#include "KoCommon/Win32Wide.h"

namespace {

constexpr UINT kSocketsFailedString = 103;
constexpr DWORD kInstanceWaitMs = 500;

}  // namespace

bool COrlekApp::HasUserId(const std::u16string& commandLine) {
    return commandLine.find(u"userID=") != std::u16string::npos;
}

bool COrlekApp::MakeProgramFolderCurrent() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return false;  // a cut path names no folder
    std::wstring folder(path, length);
    folder.erase(folder.find_last_of(L'\\') == std::wstring::npos ? 0 : folder.find_last_of(L'\\'));
    if (!::SetCurrentDirectoryW(folder.c_str())) return false;
    // Every relative path of the program (the settings files) lives here.
    ::CreateDirectoryW((folder + L"\\config").c_str(), nullptr);
    return true;
}

int COrlekApp::Run() {
    if (!HasUserId(AsUtf16(::GetCommandLineW()))) return 0;
    if (!MakeProgramFolderCurrent()) return 0;

    // Where the services live (the compiled-in defaults unless the file says otherwise).
    Endpoints::Load(".\\config\\Endpoints.ini");

    INITCOMMONCONTROLSEX controls{sizeof(controls), 0xFF};
    ::InitCommonControlsEx(&controls);
    {
        CProxyConfig proxy;  // read once; registered while the program runs

        // Held until the process ends. Any answer but "signalled" means another instance runs.
        HANDLE instance = ::CreateMutexW(nullptr, TRUE, AsWide(kMutexName));
        if (!instance || ::WaitForSingleObject(instance, kInstanceWaitMs) != WAIT_OBJECT_0) {
            if (HWND running = ::FindWindowW(nullptr, AsWide(COrlekDlg::kTitle)))
                ::PostMessageW(running, COrlekDlg::WM_NEW_CAPTURE, 0, 0);
            return 0;
        }

        WSADATA sockets{};
        if (::WSAStartup(MAKEWORD(2, 2), &sockets) != 0) {
            wchar_t text[128] = {};
            ::LoadStringW(::GetModuleHandleW(nullptr), kSocketsFailedString, text, 128);
            ::MessageBoxW(nullptr, text, nullptr, MB_OK | MB_ICONERROR);
            return 0;
        }
        uikit::Gdip::Startup();

        COrlekDlg mainDialog(MakeCaptureModule());
        mainDialog.DoModal(COrlekDlg::kTemplate, nullptr);
    }
    return 0;
}
