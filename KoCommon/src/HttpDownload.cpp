// CHttpClient::Download: a GET whose body is collected in a raw block, with
// progress reports. Kept apart from the other request shapes.
#include "KoCommon/HttpDownload.h"

#include <curl/curl.h>

#include "KoCommon/HttpClient.h"

namespace {

constexpr long kDownloadTimeoutSeconds = 300;

size_t AppendToBlock(char* data, size_t size, size_t count, void* client)
{
    static_cast<CHttpClient*>(client)->m_download.Append(data, size * count);
    return size * count;
}

int ReportProgress(void* context, curl_off_t total, curl_off_t downloaded, curl_off_t, curl_off_t)
{
    auto* client = static_cast<CHttpClient*>(context);
    client->m_pfnProgress(DownloadPercent(double(downloaded), double(total)), client->m_pProgressContext);
    return 0;  // never aborts the transfer
}

}  // namespace

void DownloadBlock::Append(const void* data, size_t count)
{
    if (m_bytes.empty())
        m_bytes.push_back(0);
    const auto* bytes = static_cast<const unsigned char*>(data);
    m_bytes.insert(m_bytes.end() - 1, bytes, bytes + count);
}

void DownloadBlock::Release()
{
    std::vector<unsigned char>().swap(m_bytes);
}

int DownloadPercent(double downloaded, double total)
{
    if (!(total > 0))
        return 0;
    const double percent = downloaded / total * 100;
    return percent >= 0 && percent <= 100 ? static_cast<int>(percent) : 0;
}

int CHttpClient::Download(const char* url)
{
    m_download.Release();
    CURL* curl = curl_easy_init();
    if (!curl)
        return -1;
    curl_easy_setopt(curl, CURLOPT_URL, url);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kDownloadTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendToBlock);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    if (!m_strDnsServer.empty()) {
        // Refused by a libcurl without its own resolver: the system one is used.
        curl_easy_setopt(curl, CURLOPT_DNS_SERVERS, m_strDnsServer.c_str());
        curl_easy_setopt(curl, CURLOPT_IPRESOLVE, long(CURL_IPRESOLVE_V4));
    }
    if (m_pfnProgress) {
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ReportProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    }
    // No proxy, not even one named in the environment.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (!m_download.Data())
        return -2;
    if (result != CURLE_OK) {
        m_download.Release();
        return result;
    }
    return 0;
}
