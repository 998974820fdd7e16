// Our own recognition gateway, kept warm, against the tesseract command line
// (which loads its models at every run) on the same 1280 x 800 screenshot
// with text, in the same run; and four recognitions sent at once, all of
// which must be answered. The client is KoCommon's, over HTTPS on 127.0.0.1.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "KoCommon/Endpoints.h"
#include "KoCommon/ServiceRequest.h"

namespace {

const std::string kDir = "/tmp/ko-bench-gateway";
const std::string kShot = kDir + "/screenshot.jpg";

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool Shell(const std::string& command)
{
    return std::system(command.c_str()) == 0;
}

// Two columns of English and Chinese lines at 15 pixels, then wider lines
// at 17, as on a busy screen; saved as the client saves it (JPEG, quality 75).
void RenderScreenshot()
{
    const char* latin[] = {
        "Settings > Network > Proxy: use the system values for every connection.",
        "The quick brown fox jumps over the lazy dog while the cat sleeps.",
        "Invoice 2024-117: total 1,284.50 EUR, due on 31 March, paid by card.",
        "Please restart the application to apply the downloaded updates.",
        "Keyboard firmware 3.2.1 is ready to install on your device now.",
    };
    const char* chinese[] = {"今天天气很好，我们一起去公园散步吧。", "请选择要保存的文本文件并点击确定按钮。",
                             "图片文字识别已经完成，共有三行结果。", "键盘固件更新需要大约两分钟时间，请勿断开。"};
    std::string command = "convert -size 1280x800 xc:white";
    int y = 40;
    for (int i = 0; i < 12; ++i, y += 28)
        command += " -font Liberation-Sans -pointsize 15 -annotate +40+" + std::to_string(y) + " '" + latin[i % 5] +
                   "' -font WenQuanYi-Micro-Hei -pointsize 15 -annotate +700+" + std::to_string(y) + " '" +
                   chinese[i % 4] + "'";
    for (int i = 0; i < 8; ++i, y += 32)
        command += " -font Liberation-Sans -pointsize 17 -annotate +40+" + std::to_string(y) + " '" + latin[i % 5] + "'";
    if (!Shell(command + " -quality 75 " + kShot))
        std::abort();
}

// Started once, on a free port; ended with SIGTERM when the program ends.
struct Gateway {
    pid_t pid = 0;

    Gateway()
    {
        Shell("rm -rf " + kDir + " && mkdir -p " + kDir);
        RenderScreenshot();
        if (!Shell(std::string(KO_GATEWAY_EXE) + " --listen 127.0.0.1:0 --state " + kDir + "/state >" + kDir +
                   "/gateway.out 2>&1 & echo $! >" + kDir + "/gateway.pid"))
            std::abort();
        pid = std::atoi(ReadFile(kDir + "/gateway.pid").c_str());
        std::string port;
        for (int tries = 0; tries < 600 && port.empty(); ++tries) {
            std::string out = ReadFile(kDir + "/gateway.out");
            size_t at = out.find("https://localhost:");
            if (at != std::string::npos)
                port = out.substr(at + 18, out.find_first_not_of("0123456789", at + 18) - at - 18);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (port.empty())
            std::abort();
        std::ofstream(kDir + "/bench.ini") << "gateway=https://localhost:" << port << "\nca_file=state/cert.pem\n";
        Endpoints::Load(kDir + "/bench.ini");
    }
    ~Gateway()
    {
        kill(pid, SIGTERM);
        for (int tries = 0; tries < 100 && kill(pid, 0) == 0; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
};

const std::string& Screenshot()
{
    static Gateway gateway;
    static const std::string jpeg = ReadFile(kShot);
    return jpeg;
}

bool Recognised(const std::string& jpeg)
{
    return RecognizeJpeg(jpeg, RecognitionRequest{false, 0}, RecognitionSink{}).status == RecognitionStatus::Ok;
}

double g_gatewaySeconds = 0;
double g_commandLineSeconds = 0;

// Runs run once per iteration; the mean seconds of one run.
template <typename Run>
double TimedRuns(benchmark::State& state, Run run)
{
    double total = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (!run())
            state.SkipWithError("no answer");
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return total / static_cast<double>(state.iterations());
}

void BM_GatewayScreenshot(benchmark::State& state)
{
    const std::string& jpeg = Screenshot();
    if (!Recognised(jpeg))  // the first request also warms the caches of the machine
        state.SkipWithError("the gateway did not answer");
    g_gatewaySeconds = TimedRuns(state, [&jpeg] { return Recognised(jpeg); });
}
BENCHMARK(BM_GatewayScreenshot)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Arg 0: the command line as installed; 1: with one OpenMP thread, as the
// gateway runs its engines.
void BM_TesseractCommandLine(benchmark::State& state)
{
    Screenshot();
    std::string command = std::string(state.range(0) ? "OMP_THREAD_LIMIT=1 " : "") + "tesseract " + kShot +
                          " - -l chi_sim+eng >/dev/null 2>&1";
    double seconds = TimedRuns(state, [&command] { return Shell(command); });
    if (state.range(0) == 0)
        g_commandLineSeconds = seconds;
}
BENCHMARK(BM_TesseractCommandLine)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_FourScreenshotsAtOnce(benchmark::State& state)
{
    const std::string& jpeg = Screenshot();
    int answered = 0, lost = 0;
    for (auto _ : state) {
        std::vector<std::future<bool>> replies;
        for (int i = 0; i < 4; ++i)
            replies.push_back(std::async(std::launch::async, [&jpeg] { return Recognised(jpeg); }));
        for (auto& reply : replies)
            (reply.get() ? answered : lost)++;
    }
    state.counters["answered"] = answered;
    state.counters["lost"] = lost;
    if (lost > 0)
        state.SkipWithError("requests were lost");
}
BENCHMARK(BM_FourScreenshotsAtOnce)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_gatewaySeconds > 0 && g_commandLineSeconds > 0)
        std::printf("gateway / tesseract command line = %.2f (aim: 0.70 or less)\n",
                    g_gatewaySeconds / g_commandLineSeconds);
    return 0;
}
