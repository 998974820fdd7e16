// libcurl is loaded from KoCurl.dll beside the program at the first call. A
// copy of this test program in a folder without the library runs the checks
// below in a process of its own: every call must come back as a failure
// result, without a crash, and a request must report "no handle" (-1).
#include <windows.h>

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "KoCommon/HttpClient.h"

namespace {

constexpr char kAloneVariable[] = "KO_CURL_TEST_ALONE";
constexpr DWORD kChildTimeoutMs = 60000;

TEST(CurlLibrary, WithoutTheLibraryEveryCallIsAFailureResult) {
    if (!std::getenv(kAloneVariable)) GTEST_SKIP() << "runs in the copy without the library";
    EXPECT_EQ(curl_easy_init(), nullptr);
    EXPECT_EQ(curl_easy_setopt(nullptr, CURLOPT_TIMEOUT, 3L), CURLE_FAILED_INIT);
    EXPECT_EQ(curl_easy_setopt(nullptr, CURLOPT_URL, "http://127.0.0.1:1/"), CURLE_FAILED_INIT);
    EXPECT_EQ(curl_easy_perform(nullptr), CURLE_FAILED_INIT);
    EXPECT_EQ(curl_mime_init(nullptr), nullptr);
    EXPECT_EQ(curl_slist_append(nullptr, "X-Line: 1"), nullptr);
    curl_easy_cleanup(nullptr);
    curl_slist_free_all(nullptr);
    curl_mime_free(nullptr);

    CHttpClient client;
    EXPECT_EQ(client.Get("http://127.0.0.1:1/", "X-Line: 1"), -1);
    EXPECT_EQ(client.PostForm("http://127.0.0.1:1/", {{"image", "x"}}), -1);
    EXPECT_EQ(client.GetResponse(), "");
}

// Copies this program into a fresh folder (without KoCurl.dll) and runs the
// test above there.
TEST(CurlLibrary, AProgramWithoutTheLibraryBesideItGetsFailuresNotACrash) {
    if (std::getenv(kAloneVariable)) GTEST_SKIP() << "this is the copy";
    wchar_t self[MAX_PATH] = {}, temp[MAX_PATH] = {};
    ASSERT_GT(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
    GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"ko_curl_alone_" + std::to_wstring(GetCurrentProcessId());
    const std::wstring copy = folder + L"\\alone.exe";
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    ASSERT_TRUE(CopyFileW(self, copy.c_str(), FALSE));

    std::wstring commandLine = L"\"" + copy + L"\" --gtest_filter=CurlLibrary.WithoutTheLibrary*";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    SetEnvironmentVariableA(kAloneVariable, "1");
    const bool started = CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                                        folder.c_str(), &startup, &child);
    SetEnvironmentVariableA(kAloneVariable, nullptr);
    DWORD exitCode = 1;
    if (started) {
        if (WaitForSingleObject(child.hProcess, kChildTimeoutMs) != WAIT_OBJECT_0) TerminateProcess(child.hProcess, 1);
        WaitForSingleObject(child.hProcess, 5000);
        GetExitCodeProcess(child.hProcess, &exitCode);
        CloseHandle(child.hThread);
        CloseHandle(child.hProcess);
    }
    DeleteFileW(copy.c_str());
    RemoveDirectoryW(folder.c_str());
    ASSERT_TRUE(started);
    EXPECT_EQ(exitCode, 0u);
}

}  // namespace
