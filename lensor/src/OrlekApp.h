#pragma once
// Lensor's process: the start-up checks, the single instance and the modal
// run of the hidden main dialog. The process ends when Run returns.

#include <string>

class COrlekApp {
public:
    static constexpr const char16_t* kMutexName = u"LensorApp Instance Vorandel";

    // The whole command line must name a user ("userID=", case-sensitive).
    static bool HasUserId(const std::u16string& commandLine);

    int Run();

    // Once, for the life of the process, after the first overlay is on
    // screen: its windows need neither.
    static void InitCommonControls();
    static bool StartWindowsSockets();
    static void ShowSocketsFailure();

private:
    static bool MakeProgramFolderCurrent();
};
