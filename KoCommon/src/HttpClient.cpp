/*
 * Runs one HTTP request per call on a fresh libcurl easy handle and collects the body into
 * m_strResponse for GetResponse. PostForm and Get set the URL and the body or header. Perform then
 * adds the shared options: peer and host checks against the configured CA bundle, the timeout, the
 * DNS server, the write callback and the registered proxy. Each returns libcurl's result code, 0
 * on success, or -1 when no handle could be made.
 */
#include "KoCommon/HttpClient.h"

#include <curl/curl.h>

#include <cstdlib>
#include <memory>

#include "KoCommon/Endpoints.h"

namespace {

// One deleter overloaded per libcurl type, so each CurlPtr frees its object with the matching
// call.
struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
template <typename T>
using CurlPtr = std::unique_ptr<T, CurlDeleter>;

size_t AppendToResponse(char* data, size_t size, size_t count, void* client)
{
    static_cast<std::string*>(client)->append(data, size * count);
    // Returning less than size × count would make libcurl abort the transfer.
    return size * count;
}

bool IsHttps(const std::string& url)
{
    return url.compare(0, 8, "https://") == 0;
}

void ApplyProxy(CURL* curl, const std::string& url)
{
    const CProxyConfig* proxy = CProxyConfig::Registered();
    // No registered proxy, or a proxy of type 0, means a direct connection.
    if (proxy == nullptr || proxy->m_nProxyType == 0) {
        // An empty proxy also keeps libcurl from taking one from the environment.
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
        return;
    }
    curl_easy_setopt(curl, CURLOPT_PROXYAUTH, long(CURLAUTH_BASIC));
    curl_easy_setopt(curl, CURLOPT_PROXY, proxy->m_strProxyIP.c_str());
    // A port that is not a number gives 0 through atoi.
    curl_easy_setopt(curl, CURLOPT_PROXYPORT, long(std::atoi(proxy->m_strProxyPort.c_str())));
    curl_easy_setopt(curl, CURLOPT_PROXYTYPE, long(CURLPROXY_HTTP));
    if (IsHttps(url))
        curl_easy_setopt(curl, CURLOPT_HTTPPROXYTUNNEL, 1L);
    if (!proxy->m_strProxyUserName.empty()) {
        std::string credentials = proxy->m_strProxyUserName + ":" + proxy->m_strProxyPassword;
        // libcurl copies string options, so the local credentials may end with this block.
        curl_easy_setopt(curl, CURLOPT_PROXYUSERPWD, credentials.c_str());
    }
}

}  // namespace

// The timeout is in seconds and covers the whole transfer.
CHttpClient::CHttpClient() : m_nTimeout(3), m_strDnsServer("4.2.2.1") {}

int CHttpClient::PostForm(const std::string& url, const std::map<std::string, std::string>& fields)
{
    m_strResponse.clear();
    CurlPtr<curl_mime> form;  // outlives the handle that uses it
    CurlPtr<CURL> curl(curl_easy_init());
    if (!curl)
        return -1;
    form.reset(curl_mime_init(curl.get()));
    for (const auto& field : fields) {
        curl_mimepart* part = curl_mime_addpart(form.get());
        curl_mime_name(part, field.first.c_str());
        // An explicit size keeps values that contain zero bytes whole.
        curl_mime_data(part, field.second.data(), field.second.size());
    }
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_MIMEPOST, form.get());
    return Perform(curl.get(), url);
}

int CHttpClient::Get(const std::string& url, const std::string& header)
{
    m_strResponse.clear();
    CurlPtr<CURL> curl(curl_easy_init());
    if (!curl)
        return -1;
    CurlPtr<curl_slist> headers;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    if (!header.empty()) {
        // Exactly one extra header line is sent.
        headers.reset(curl_slist_append(nullptr, header.c_str()));
        curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    }
    return Perform(curl.get(), url);
}

std::string CHttpClient::GetResponse() const
{
    return m_strResponse;
}

// The options common to both shapes, after the URL and the body.
int CHttpClient::Perform(void* handle, const std::string& url)
{
    CURL* curl = static_cast<CURL*>(handle);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);
    // The gateway's certificate and name are checked, against the configured
    // bundle when there is one.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    const std::string& caFile = Endpoints::Current().strCaFile;
    if (!caFile.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(m_nTimeout));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 1L);
    if (!m_strDnsServer.empty()) {
        // Refused by a libcurl without its own resolver: the system one is used.
        curl_easy_setopt(curl, CURLOPT_DNS_SERVERS, m_strDnsServer.c_str());
        curl_easy_setopt(curl, CURLOPT_IPRESOLVE, long(CURL_IPRESOLVE_V4));
    }
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendToResponse);
    // The body is appended, so PostForm and Get clear m_strResponse first.
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &m_strResponse);
    ApplyProxy(curl, url);
    return curl_easy_perform(curl);
}
