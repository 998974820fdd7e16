#pragma once
// Keyflash's process: the model from the command line, the single
// instance, the endpoints file and the modal run of the window. The
// process ends when Run returns.

class CKeyflashApp {
public:
    static constexpr const char16_t* kMutexName = u"OrlekTz40FwUpdateApp Instance";

    int Run();

private:
    static void LoadEndpoints();
};
