#include <windows.h>

#include "KoCommon/KoUI.h"

namespace KoUI {
namespace {

HWND g_mainWindow = nullptr;

}  // namespace

void Init(WindowHandle mainWindow) { g_mainWindow = mainWindow; }

void MainMenu(MainMenuType type) {
    if (g_mainWindow) SendMessageW(g_mainWindow, WM_MAIN_MENU, static_cast<WPARAM>(type), 0);
}

void PostMainMenu(MainMenuType type) {
    if (g_mainWindow) PostMessageW(g_mainWindow, WM_MAIN_MENU, static_cast<WPARAM>(type), 0);
}

}  // namespace KoUI
