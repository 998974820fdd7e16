// Keyflash's firmware download: CHttpClient::Download of 1, 4 and 16 MB
// from the local firmware server stand-in, beside a bare libcurl transfer
// of the same bytes into a string. The rate (bytes per wall-clock second)
// must stay about the same as the size grows (the body's block grows geometrically), and close
// to the bare transfer's. The Windows build's Download is the same code
// over the same libcurl, so it is measured here, natively.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <string>

#include "BenchStandIns.h"
#include "KoCommon/HttpClient.h"

namespace {

std::string Url(benchmark::State& state)
{
    const long bytes = state.range(0) << 20;
    return "http://127.0.0.1:" + std::to_string(BenchStandIns::Port("firmware")) + "/-/size-" +
           std::to_string(bytes) + "/dfs/hardware/install/download?fileName=";
}

void ReportMegabytes(benchmark::State& state)
{
    state.SetBytesProcessed(state.iterations() * (state.range(0) << 20));
}

void Download(benchmark::State& state)
{
    const std::string url = Url(state);
    for (auto _ : state) {
        CHttpClient client;
        client.m_pfnProgress = [](int percent, void*) { benchmark::DoNotOptimize(percent); };
        if (client.Download(url.c_str()) != 0 || client.m_download.Size() != size_t(state.range(0) << 20))
            state.SkipWithError("download failed");
    }
    ReportMegabytes(state);
}
BENCHMARK(Download)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

size_t AppendToString(char* data, size_t size, size_t count, void* body)
{
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

void BareCurlDownload(benchmark::State& state)
{
    const std::string url = Url(state);
    for (auto _ : state) {
        std::string body;
        CURL* curl = curl_easy_init();
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendToString);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
        if (curl_easy_perform(curl) != CURLE_OK || body.size() != size_t(state.range(0) << 20))
            state.SkipWithError("download failed");
        curl_easy_cleanup(curl);
    }
    ReportMegabytes(state);
}
BENCHMARK(BareCurlDownload)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
