#pragma once
// Libraries loaded by name (Windows only), so that a missing library or
// function is a fallback instead of a failure to start, and a library that
// only some calls need stays out of the program's start.

#include <windows.h>

template <typename Function>
Function FindFunction(HMODULE module, const char* name) {
    if (!module) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Loaded for the length of one call.
class SystemLibrary {
public:
    explicit SystemLibrary(const char* name) : m_module(LoadLibraryA(name)) {}
    ~SystemLibrary() {
        if (m_module) FreeLibrary(m_module);
    }
    SystemLibrary(const SystemLibrary&) = delete;
    SystemLibrary& operator=(const SystemLibrary&) = delete;

    template <typename Function>
    Function Find(const char* name) const {
        return FindFunction<Function>(m_module, name);
    }

private:
    HMODULE m_module;
};
