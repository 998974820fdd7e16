/*
 * Loads the vendor library by name and binds its exports through GetProcAddress, putting the text
 * Bind returns into missingExport.
 */
#include "IspLibrary.h"

HMODULE LoadIspLibrary(SnxIspApi& api, std::string& missingExport)
{
    HMODULE library = ::LoadLibraryW(L"SnxHidLib.DLL");
    if (!library)
        return nullptr;
    missingExport = api.Bind([library](const char* name) {
        return reinterpret_cast<void*>(::GetProcAddress(library, name));
    });
    return library;
}
