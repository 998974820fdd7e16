// A signed recognition request of a 1.5 MB JPEG-sized payload against the
// local gateway stand-in, split into its steps, beside the same bytes sent
// with a bare libcurl call.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "BenchStandIns.h"
#include "KoCommon/Endpoints.h"
#include "KoCommon/KoChar.h"
#include "KoCommon/ServiceRequest.h"

namespace {

// Points the requests at the gateway stand-in.
struct Gateway {
    // Writes a config whose gateway is the local server on the port BenchStandIns gives for
    // "gateway", then loads it into Endpoints so later requests and Endpoints::Current() use that
    // address.
    Gateway()
    {
        const int port = BenchStandIns::Port("gateway");
        std::ofstream(BenchStandIns::kDir + "/bench.ini")
            << "gateway=https://localhost:" << port << "/-/ok\nca_file=ca.pem\n";
        Endpoints::Load(BenchStandIns::kDir + "/bench.ini");
    }
};

void UseGateway()
{
    // The function-local static runs the constructor once, on the first call, so every network
    // benchmark can call UseGateway without rewriting the file.
    static Gateway gateway;
}

const std::string& Jpeg()
{
    // 1536 * 1024 bytes from a fixed seed, built once, so every run sends an identical payload.
    static const std::string bytes = [] {
        std::mt19937 random(7);
        std::string data(1536 * 1024, '\0');
        for (char& c : data)
            c = static_cast<char>(random());
        return data;
    }();
    return bytes;
}

std::string Base64(const std::string& bytes)
{
    // Encoding grows the payload by a third: 1572864 bytes become 2097152 characters.
    return KoChar::Base64_encode(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
}

void Base64Encoding(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Base64(Jpeg()));
    // Throughput counts raw bytes in, not encoded characters out.
    state.SetBytesProcessed(state.iterations() * Jpeg().size());
}
BENCHMARK(Base64Encoding)->Unit(benchmark::kMillisecond);

void FormBuilding(benchmark::State& state)
{
    const std::string image = Base64(Jpeg());
    for (auto _ : state) {
        // Building the map copies the 2 MB encoded image on each iteration, so this measures those
        // copies together with MakeSign.
        std::map<std::string, std::string> form{{"image", image}, {"sign", MakeSign()}, {"version", "2"}};
        benchmark::DoNotOptimize(form);
    }
}
BENCHMARK(FormBuilding)->Unit(benchmark::kMillisecond);

void SignedTransfer(benchmark::State& state)
{
    UseGateway();
    const std::string image = Base64(Jpeg());
    for (auto _ : state) {
        CHttpClient client;
        client.m_nTimeout = 60;
        // A non-zero result from RequestOcr marks the whole benchmark as failed.
        if (client.RequestOcr(image, 0) != 0)
            state.SkipWithError("request failed");
    }
    state.SetBytesProcessed(state.iterations() * image.size());
}
// Fixed at 20 iterations because each one is a full network round trip.
BENCHMARK(SignedTransfer)->Unit(benchmark::kMillisecond)->Iterations(20);

void FullRecognition(benchmark::State& state)
{
    UseGateway();
    for (auto _ : state)
        if (RecognizeJpeg(Jpeg(), {}, {}).status != RecognitionStatus::Ok)
            state.SkipWithError("recognition failed");
}
BENCHMARK(FullRecognition)->Unit(benchmark::kMillisecond)->Iterations(20);

// Reporting every byte as handled lets libcurl finish the transfer without keeping the reply;
// returning less would abort it.
size_t Discard(char*, size_t size, size_t count, void*)
{
    return size * count;
}

// The same bytes in one form part, with libcurl's defaults and nothing else.
void BareCurlTransfer(benchmark::State& state)
{
    UseGateway();
    const std::string image = Base64(Jpeg());
    const std::string url = Endpoints::Current().strGateway + "/baidu/baiduOcr";
    for (auto _ : state) {
        CURL* curl = curl_easy_init();
        curl_mime* form = curl_mime_init(curl);
        curl_mimepart* part = curl_mime_addpart(form);
        curl_mime_name(part, "image");
        curl_mime_data(part, image.data(), image.size());
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, form);
        // Verifies the server against the CA file the config names.
        curl_easy_setopt(curl, CURLOPT_CAINFO, Endpoints::Current().strCaFile.c_str());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
        if (curl_easy_perform(curl) != CURLE_OK)
            state.SkipWithError("request failed");
        // The handle refers to the form until cleanup, so the form is freed only afterwards.
        curl_easy_cleanup(curl);
        curl_mime_free(form);
    }
    state.SetBytesProcessed(state.iterations() * image.size());
}
BENCHMARK(BareCurlTransfer)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
