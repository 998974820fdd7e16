#pragma once
// One HTTP transfer per object over libcurl: a multipart form POST or a GET.
// The whole reply body is collected in memory; the HTTP status is not looked
// at. Results: 0 transport success, -1 no libcurl handle, else the CURLcode.
// The proxy, when switched on, comes from the registered CProxyConfig.

#include <map>
#include <string>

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

private:
    int Perform(void* curl, const std::string& url);
};
