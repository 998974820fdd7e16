#pragma once
// COM for the length of one probe: initialised on the calling thread and
// uninitialised only when this scope's own initialisation succeeded (a
// thread already in another apartment keeps its COM untouched).

#include <objbase.h>

class ComScope {
public:
    explicit ComScope(DWORD model = COINIT_APARTMENTTHREADED) : m_result(CoInitializeEx(nullptr, model)) {}
    ~ComScope() {
        if (SUCCEEDED(m_result)) CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

    HRESULT Result() const { return m_result; }

private:
    HRESULT m_result;
};
