#pragma once
// One HTTP transfer per object over libcurl: a multipart form POST or a GET.
// The whole reply body is collected in memory; the HTTP status is not looked
// at. Results: 0 transport success, -1 no libcurl handle, else the CURLcode.
// The proxy, when switched on, comes from the registered CProxyConfig.

#include <map>
#include <string>

#include "KoCommon/HttpDownload.h"
#include "KoCommon/KoExport.h"
#include "KoCommon/ProxyConfig.h"

class KO_API CHttpClient {
public:
    CHttpClient();

    // One text part per field, in the map's (name) order.
    int PostForm(const std::string& url, const std::map<std::string, std::string>& fields);
    // header: one extra header line, or empty for none.
    int Get(const std::string& url, const std::string& header);
    std::string GetResponse() const;

    // Signed gateway requests (ServiceRequest.h).
    int RequestItr(const std::string& imageBase64);
    int RequestOcr(const std::string& imageBase64, int kind);

    std::string m_strResponse;
    int m_nTimeout;               // seconds for the whole transfer
    std::string m_strDnsServer;   // empty: the system resolver

    // Download (HttpDownload.cpp): a GET of url whose body goes to
    // m_download, with a fixed 300 s time-out and no proxy. 0 on success,
    // -1 no libcurl handle, -2 no body byte arrived, else the CURLcode (the
    // block is then released).
    int Download(const char* url);
    using ProgressCallback = void (*)(int percent, void* context);
    DownloadBlock m_download;
    ProgressCallback m_pfnProgress = nullptr;  // null: no progress reports
    void* m_pProgressContext = nullptr;

private:
    int Perform(void* curl, const std::string& url);
};
