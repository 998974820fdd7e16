// lensor-gateway: answers Lensor's recognition and translation requests on
// this machine (see Options.cpp for the command line).

#include <allheaders.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "Certificate.h"
#include "GatewayServer.h"
#include "OcrEngine.h"
#include "Options.h"

namespace {

const char kLanguages[] = "chi_sim+eng";

std::string DefaultStateDir()
{
    if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && *state != '\0')
        return std::string(state) + "/lensor-gateway";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::string(home) + "/.local/state/lensor-gateway";
    return "lensor-gateway-state";
}

// SIGINT and SIGTERM go to one thread that stops the server; every other
// thread, started later, inherits the blocked mask.
void StopOnSignals(CGatewayServer& server)
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread([signals, &server] {
        int received = 0;
        sigwait(&signals, &received);
        server.Stop();
    }).detach();
}

// Each worker has its own engine; the engines' OpenMP threads would only
// fight the workers for the cores (three times slower on two busy cores).
// The OpenMP runtime reads its limit once, when the program loads.
void LimitEngineThreads(char** argv)
{
    if (std::getenv("OMP_THREAD_LIMIT") != nullptr)
        return;
    setenv("OMP_THREAD_LIMIT", "1", 1);
    execv("/proc/self/exe", argv);  // returns only when it failed: run as we are
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "lensor-gateway: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    LimitEngineThreads(argv);
    GatewayOptions options;
    std::string error;
    if (!ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "lensor-gateway: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (options.bHelp) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (options.strStateDir.empty())
        options.strStateDir = DefaultStateDir();
    setMsgSeverity(L_SEVERITY_NONE);  // undecodable pictures are refused, not reported on stderr

    TlsFiles tls;
    if (!EnsureCertificate(options.strStateDir, tls, error))
        return Fail(error);
    int workers = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
    CEnginePool engines;
    if (!engines.Load(workers, kLanguages))
        return Fail(std::string("cannot load the recognition languages ") + kLanguages);

    CGatewayServer server(options, engines);
    StopOnSignals(server);
    bool bServed = server.Run(tls, workers, [&](int port) {
        std::printf("lensor-gateway: listening on https://%s:%d (certificate %s)\n",
                    options.strHost == "127.0.0.1" ? "localhost" : options.strHost.c_str(), port, tls.strCert.c_str());
        std::fflush(stdout);
    }, error);
    if (!bServed)
        return Fail(error);
    std::printf("lensor-gateway: stopped\n");
    return 0;
}
