// The process census that tests use to watch a program over many runs: it
// must follow the GDI objects, windows and memory that a process makes and
// releases, in this process (read by its id, as from outside) and in another.
#include "ProcessCensus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr char kChildVariable[] = "KO_CENSUS_CHILD";
constexpr DWORD kWaitMs = 30000;

ProcessCensus Census(DWORD processId = GetCurrentProcessId()) {
    ProcessCensus census;
    EXPECT_TRUE(TakeCensus(processId, census));
    return census;
}

HWND Popup(HWND parent = nullptr) {
    return CreateWindowExW(0, L"STATIC", L"census", parent ? WS_CHILD : WS_POPUP, 0, 0, 10, 10, parent, nullptr,
                           nullptr, nullptr);
}

// The first screen DC brings the display driver's objects, and a thread's
// first window its input-method window, which lives while the thread has a
// window: counts are compared after them, as a long run compares after its
// warm-up.
void WarmUp() {
    ReleaseDC(nullptr, GetDC(nullptr));
    static HWND keeper = Popup();
}

TEST(ProcessCensus, FollowsGdiObjectsMadeAndDeleted) {
    if (std::getenv(kChildVariable)) GTEST_SKIP();
    WarmUp();
    const int before = Census().gdiObjects;
    ASSERT_GT(before, 0);
    HDC screen = GetDC(nullptr);
    std::vector<HGDIOBJ> objects;
    for (int i = 0; i < 100; ++i) objects.push_back(CreateSolidBrush(RGB(i, 0, 0)));
    for (int i = 0; i < 20; ++i) objects.push_back(CreateCompatibleBitmap(screen, 8, 8));
    std::vector<HDC> memoryDcs;
    for (int i = 0; i < 5; ++i) memoryDcs.push_back(CreateCompatibleDC(screen));
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(Census().gdiObjects, before + 125);

    for (HGDIOBJ object : objects) DeleteObject(object);
    for (HDC dc : memoryDcs) DeleteDC(dc);
    EXPECT_EQ(Census().gdiObjects, before);
}

TEST(ProcessCensus, FollowsWindowsMadeAndDestroyed) {
    if (std::getenv(kChildVariable)) GTEST_SKIP();
    WarmUp();
    const int before = Census().userObjects;
    std::vector<HWND> topLevel = {Popup(), Popup(), Popup()};
    Popup(topLevel[0]);
    Popup(topLevel[0]);
    HWND messageOnly = CreateWindowExW(0, L"STATIC", L"census", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    EXPECT_EQ(Census().userObjects, before + 6);

    for (HWND window : topLevel) DestroyWindow(window);  // the children go with their parent
    DestroyWindow(messageOnly);
    EXPECT_EQ(Census().userObjects, before);
}

TEST(ProcessCensus, FollowsCommittedMemory) {
    if (std::getenv(kChildVariable)) GTEST_SKIP();
    constexpr SIZE_T kSize = 32 << 20;
    const SIZE_T before = Census().privateBytes;
    ASSERT_GT(before, 0u);
    auto* block = static_cast<char*>(VirtualAlloc(nullptr, kSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    ASSERT_NE(block, nullptr);
    for (SIZE_T i = 0; i < kSize; i += 4096) block[i] = 1;
    EXPECT_GE(Census().privateBytes, before + kSize);

    VirtualFree(block, 0, MEM_RELEASE);
    EXPECT_LT(Census().privateBytes, before + (1 << 20));
}

// The child's half of the next test: after its first census it makes 40
// brushes and 2 windows, then waits to be ended.
TEST(ProcessCensus, ChildMakesObjectsWhenAsked) {
    const char* names = std::getenv(kChildVariable);
    if (!names) GTEST_SKIP() << "runs in the child of the next test";
    const std::string prefix = names;
    HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, (prefix + "ready").c_str());
    HANDLE more = OpenEventA(SYNCHRONIZE, FALSE, (prefix + "more").c_str());
    ASSERT_TRUE(ready && more);
    WarmUp();
    SetEvent(ready);
    ASSERT_EQ(WaitForSingleObject(more, kWaitMs), WAIT_OBJECT_0);
    for (int i = 0; i < 40; ++i) CreateSolidBrush(RGB(0, i, 0));
    Popup(Popup());
    SetEvent(ready);
    Sleep(kWaitMs);
}

TEST(ProcessCensus, ReadsAnotherProcess) {
    if (std::getenv(kChildVariable)) GTEST_SKIP();
    const std::string prefix = "ko_census_" + std::to_string(GetCurrentProcessId()) + "_";
    HANDLE ready = CreateEventA(nullptr, FALSE, FALSE, (prefix + "ready").c_str());
    HANDLE more = CreateEventA(nullptr, FALSE, FALSE, (prefix + "more").c_str());
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring commandLine = L"\"" + std::wstring(self) + L"\" --gtest_filter=ProcessCensus.ChildMakesObjects*";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    SetEnvironmentVariableA(kChildVariable, prefix.c_str());
    ASSERT_TRUE(
        CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child));
    SetEnvironmentVariableA(kChildVariable, nullptr);

    ProcessCensus first, second;
    const bool firstTaken =
        WaitForSingleObject(ready, kWaitMs) == WAIT_OBJECT_0 && TakeCensus(child.dwProcessId, first);
    SetEvent(more);
    const bool secondTaken = firstTaken && WaitForSingleObject(ready, kWaitMs) == WAIT_OBJECT_0 &&
                             TakeCensus(child.dwProcessId, second);
    TerminateProcess(child.hProcess, 0);
    WaitForSingleObject(child.hProcess, 5000);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    CloseHandle(ready);
    CloseHandle(more);
    ASSERT_TRUE(firstTaken && secondTaken);
    EXPECT_EQ(second.gdiObjects - first.gdiObjects, 40);
    EXPECT_EQ(second.userObjects - first.userObjects, 2);
    EXPECT_GT(first.privateBytes, 0u);
}

}  // namespace
