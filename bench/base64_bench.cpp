// Base64_encode of a 3 MB image-sized buffer beside memcpy of the same
// buffer; the ratio of their throughputs is printed after the run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "KoCommon/KoChar.h"

namespace {

constexpr size_t kBufferSize = 3 * 1024 * 1024;

const std::vector<unsigned char>& Input() {
  static const std::vector<unsigned char> input = [] {
    std::vector<unsigned char> bytes(kBufferSize);
    unsigned state = 12345;
    for (auto& byte : bytes) {
      state = state * 1103515245u + 12345u;
      byte = static_cast<unsigned char>(state >> 16);
    }
    return bytes;
  }();
  return input;
}

void BM_Memcpy(benchmark::State& state) {
  const auto& input = Input();
  std::vector<unsigned char> copy(input.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), input.data(), input.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
}
BENCHMARK(BM_Memcpy);

void BM_Base64Encode(benchmark::State& state) {
  const auto& input = Input();
  for (auto _ : state) {
    std::string text = KoChar::Base64_encode(input.data(), static_cast<int>(input.size()));
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
}
BENCHMARK(BM_Base64Encode);

// Keeps each benchmark's input bytes per second, to print the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      const double seconds = run.GetAdjustedCPUTime() / 1e9;  // CPU time: the machines are shared
      const double bytesPerSecond = seconds > 0 ? kBufferSize / seconds : 0;
      if (run.benchmark_name() == "BM_Memcpy") memcpyRate_ = bytesPerSecond;
      if (run.benchmark_name() == "BM_Base64Encode") encodeRate_ = bytesPerSecond;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatio() const {
    if (memcpyRate_ > 0 && encodeRate_ > 0) {
      std::printf("Base64_encode / memcpy throughput: %.3f (%.0f MB/s vs %.0f MB/s)\n", encodeRate_ / memcpyRate_,
                  encodeRate_ / 1e6, memcpyRate_ / 1e6);
    }
  }

 private:
  double memcpyRate_ = 0;
  double encodeRate_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio();
  benchmark::Shutdown();
  return 0;
}
