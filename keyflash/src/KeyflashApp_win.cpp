#include "KeyflashApp.h"

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "HidTypeSelection.h"
#include "KeyflashDlg.h"
#include "KoCommon/Endpoints.h"
#include "KoCommon/Win32Wide.h"
#include "uikit/Gdip.h"

namespace {

// A second copy gives up after this long while the first one runs.
constexpr DWORD kInstanceWaitMs = 1000;

}  // namespace

// config\Endpoints.ini beside the program, when there is one.
void CKeyflashApp::LoadEndpoints()
{
    char path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return;
    std::string folder(path, length);
    folder.erase(folder.find_last_of('\\') + 1);
    Endpoints::Load(folder + "config\\Endpoints.ini");
}

int CKeyflashApp::Run()
{
    const HidTypeSelection selection = HidTypeSelection::FromCommandLine(AsUtf16(::GetCommandLineW()));
    INITCOMMONCONTROLSEX controls{sizeof(controls), 0xFF};
    ::InitCommonControlsEx(&controls);

    // Held until the process ends.
    HANDLE instance = ::CreateMutexW(nullptr, TRUE, AsWide(kMutexName));
    if (!instance || ::WaitForSingleObject(instance, kInstanceWaitMs) != WAIT_OBJECT_0)
        return 0;

    uikit::Gdip::Startup();
    LoadEndpoints();
    CKeyflashDlg dialog(selection);
    dialog.DoModal(CKeyflashDlg::kTemplate, nullptr);
    return 0;
}
