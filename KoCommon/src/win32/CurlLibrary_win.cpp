// libcurl lives in KoCurl.dll beside the program and is loaded at the first
// call, not at start: the network and security libraries it imports
// (Windows Sockets, the certificate store, the random source, Schannel) are
// needed only once the program talks to a server. These definitions stand
// for the libcurl functions that the programs call. A missing library or
// function, or a failed global initialisation, turns every call into a
// failure result: no handle, an error code, nothing done.
#define CURL_DISABLE_TYPECHECK  // the type-checking macros would rename the definitions below
#include <curl/curl.h>

#include <windows.h>

#include <cstdarg>
#include <string>

#include "KoCommon/SystemLibrary.h"

namespace {

constexpr wchar_t kLibraryName[] = L"KoCurl.dll";

struct CurlLibrary {
    decltype(&curl_easy_init) easyInit = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_mime_init) mimeInit = nullptr;
    decltype(&curl_mime_addpart) mimeAddpart = nullptr;
    decltype(&curl_mime_name) mimeName = nullptr;
    decltype(&curl_mime_data) mimeData = nullptr;
    decltype(&curl_mime_free) mimeFree = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
};

// Only from the program's own folder: a library of that name elsewhere on
// the search path is not ours.
HMODULE LoadBesideProgram() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    std::wstring file(path, length);
    file.erase(file.find_last_of(L'\\') + 1);
    return LoadLibraryW((file + kLibraryName).c_str());
}

template <typename Function>
bool Find(HMODULE module, const char* name, Function& function) {
    function = FindFunction<Function>(module, name);
    return function != nullptr;
}

CurlLibrary Load() {
    const HMODULE module = LoadBesideProgram();
    if (!module) return {};
    CurlLibrary curl;
    decltype(&curl_global_init) globalInit = nullptr;
    const bool found = Find(module, "curl_global_init", globalInit) &&
                       Find(module, "curl_easy_init", curl.easyInit) &&
                       Find(module, "curl_easy_setopt", curl.easySetopt) &&
                       Find(module, "curl_easy_perform", curl.easyPerform) &&
                       Find(module, "curl_easy_cleanup", curl.easyCleanup) &&
                       Find(module, "curl_mime_init", curl.mimeInit) &&
                       Find(module, "curl_mime_addpart", curl.mimeAddpart) &&
                       Find(module, "curl_mime_name", curl.mimeName) &&
                       Find(module, "curl_mime_data", curl.mimeData) &&
                       Find(module, "curl_mime_free", curl.mimeFree) &&
                       Find(module, "curl_slist_append", curl.slistAppend) &&
                       Find(module, "curl_slist_free_all", curl.slistFreeAll);
    // The library stays loaded for the life of the process, as libcurl's
    // global state wants.
    if (!found || globalInit(CURL_GLOBAL_ALL) != CURLE_OK) return {};
    return curl;
}

// Loaded and initialised once, by whichever thread asks first.
const CurlLibrary& Curl() {
    static const CurlLibrary library = Load();
    return library;
}

}  // namespace

extern "C" {

CURL* curl_easy_init() {
    return Curl().easyInit ? Curl().easyInit() : nullptr;
}

// The one argument after the option is read by its type, which the option's
// number range tells, as libcurl itself reads it.
CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
    if (!Curl().easySetopt) return CURLE_FAILED_INIT;
    va_list arguments;
    va_start(arguments, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        result = Curl().easySetopt(curl, option, va_arg(arguments, long));
    } else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB) {
        result = Curl().easySetopt(curl, option, va_arg(arguments, curl_off_t));
    } else {  // objects, functions and blobs: one pointer
        result = Curl().easySetopt(curl, option, va_arg(arguments, void*));
    }
    va_end(arguments);
    return result;
}

CURLcode curl_easy_perform(CURL* curl) {
    return Curl().easyPerform ? Curl().easyPerform(curl) : CURLE_FAILED_INIT;
}

void curl_easy_cleanup(CURL* curl) {
    if (Curl().easyCleanup) Curl().easyCleanup(curl);
}

curl_mime* curl_mime_init(CURL* curl) {
    return Curl().mimeInit ? Curl().mimeInit(curl) : nullptr;
}

curl_mimepart* curl_mime_addpart(curl_mime* mime) {
    return Curl().mimeAddpart ? Curl().mimeAddpart(mime) : nullptr;
}

CURLcode curl_mime_name(curl_mimepart* part, const char* name) {
    return Curl().mimeName ? Curl().mimeName(part, name) : CURLE_FAILED_INIT;
}

CURLcode curl_mime_data(curl_mimepart* part, const char* data, size_t size) {
    return Curl().mimeData ? Curl().mimeData(part, data, size) : CURLE_FAILED_INIT;
}

void curl_mime_free(curl_mime* mime) {
    if (Curl().mimeFree) Curl().mimeFree(mime);
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
    return Curl().slistAppend ? Curl().slistAppend(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list) {
    if (Curl().slistFreeAll) Curl().slistFreeAll(list);
}

}  // extern "C"
