// CJsonDoc::Load of a 1 MB OCR reply beside RapidJSON parsing the same text,
// once building the same (caret path, value) pairs and once only visiting
// every value. Prints the throughput ratios at the end.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

#include "KoCommon/VoJson.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// An OCR engine reply of about 1 MB, half of its words Chinese.
const std::string& OcrReply()
{
    // Built once on first call and kept for the whole process; the fixed seed makes every run
    // produce identical text, so the timings and the entry check in main always see the same
    // input.
    static const std::string reply = [] {
        static const char* const kChinese[] = {"识别", "文字", "截图", "翻译", "键盘", "鼠标", "固件", "更新"};
        static const char* const kLatin[] = {"Lorem", "ipsum", "dolor", "sit", "amet", "keyboard", "mouse"};
        std::string text = "{\"log_id\":1234567890123456789,\"words_result\":[";
        unsigned seed = 12345;
        // Updates seed and yields bits 16 to 30 of it, a value from 0 to 32767; the comma operator
        // returns that value after the assignment has happened.
        auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
        int count = 0;
        // Entries are appended until the text reaches 1048576 bytes, so the final reply is
        // slightly larger: at most one extra entry plus the closing tail.
        while (text.size() < 1024 * 1024) {
            std::string words;
            // Each entry holds 2 to 7 words; odd entries join Chinese words with no separator,
            // even entries put single spaces between Latin words and none after the last.
            for (unsigned n = 2 + next() % 6; n > 0; --n) {
                words += count % 2 ? kChinese[next() % 8] : kLatin[next() % 7];
                if (count % 2 == 0 && n > 1) words += ' ';
            }
            if (count) text += ',';
            text += "{\"words\":\"" + words + "\",\"location\":{\"left\":" + std::to_string(next() % 2000) +
                    ",\"top\":" + std::to_string(next() % 2000) + ",\"width\":" + std::to_string(next() % 900) +
                    ",\"height\":" + std::to_string(10 + next() % 40) + "}}";
            ++count;
        }
        // The count goes after the array because it is only known once the loop has ended.
        return text + "],\"words_result_num\":" + std::to_string(count) + "}";
    }();
    return reply;
}

// Makes every number a string value, so WalkRapid's string branch emits digits exactly as written;
// for example, log_id gives ("log_id", "1234567890123456789") with no round trip through double.
constexpr unsigned kParseFlags = rapidjson::kParseNumbersAsStringsFlag;

// Flattens the tree into (path, value) pairs in document order: a member name is appended to the
// path, with a trailing ^ when the member holds an object or array; array elements keep the
// array's path unless they are arrays themselves. Each word line thus yields
// ("words_result^words", text) and ("words_result^location^left", digits).
void WalkRapid(const std::string& path, const rapidjson::Value& value, Entries& out)
{
    if (value.IsObject()) {
        for (const auto& member : value.GetObject()) {
            const std::string memberPath = path + member.name.GetString();
            const bool container = member.value.IsObject() || member.value.IsArray();
            WalkRapid(container ? memberPath + "^" : memberPath, member.value, out);
        }
    } else if (value.IsArray()) {
        for (const auto& element : value.GetArray()) {
            WalkRapid(element.IsArray() ? path + "^" : path, element, out);
        }
    } else if (value.IsString()) {
        // The length-aware copy keeps strings whole even when they hold an escaped NUL.
        out.emplace_back(path, std::string(value.GetString(), value.GetStringLength()));
    } else {
        // Under kParseFlags numbers arrive as strings, so only null, true and false reach this
        // branch.
        out.emplace_back(path, value.IsNull() ? "null" : value.IsTrue() ? "true" : "false");
    }
}

Entries RapidPairs(const std::string& text)
{
    rapidjson::Document document;
    document.Parse<kParseFlags>(text.c_str(), text.size());
    Entries entries;
    WalkRapid("", document, entries);
    return entries;
}

// Visits every value without building anything; returns a checksum.
size_t VisitRapid(const rapidjson::Value& value)
{
    size_t sum = 0;
    if (value.IsObject()) {
        // Sums name lengths and string lengths, and counts 1 for each other scalar, so the
        // traversal has a result the optimizer cannot drop.
        for (const auto& member : value.GetObject()) sum += member.name.GetStringLength() + VisitRapid(member.value);
    } else if (value.IsArray()) {
        for (const auto& element : value.GetArray()) sum += VisitRapid(element);
    } else if (value.IsString()) {
        sum += value.GetStringLength();
    } else {
        sum += 1;
    }
    return sum;
}

// Each iteration times a complete Load into a fresh CJsonDoc, so no state carries over; passing
// m_bValid to DoNotOptimize keeps the load from being elided.
void BM_CJsonDocLoad(benchmark::State& state)
{
    const std::string& text = OcrReply();
    for (auto _ : state) {
        CJsonDoc doc;
        doc.Load(text.c_str());
        benchmark::DoNotOptimize(doc.m_bValid);
    }
    // All three benchmarks count the same reply size per iteration, so their throughputs compare
    // directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CJsonDocLoad)->Unit(benchmark::kMillisecond);

void BM_RapidJsonPairs(benchmark::State& state)
{
    const std::string& text = OcrReply();
    // Times the parse plus flattening into owned path and value strings.
    for (auto _ : state) benchmark::DoNotOptimize(RapidPairs(text).size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_RapidJsonPairs)->Unit(benchmark::kMillisecond);

void BM_RapidJsonVisit(benchmark::State& state)
{
    const std::string& text = OcrReply();
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse<kParseFlags>(text.c_str(), text.size());
        // Times the parse plus a read-only traversal that builds nothing.
        benchmark::DoNotOptimize(VisitRapid(document));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_RapidJsonVisit)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's best CPU time per iteration for the ratios: CPU
// time, as the machines that run this are shared.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Called with each benchmark's runs; keeps the smallest adjusted CPU time per function name,
    // then passes the runs on so the console output is unchanged.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Repeated runs may report only their aggregates.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            const std::string& name = run.run_name.function_name;
            const auto known = m_times.find(name);
            const double time = run.GetAdjustedCPUTime();
            // A median aggregate competes with single runs of the same name, and the lower time
            // wins.
            if (known == m_times.end() || time < known->second) m_times[name] = time;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Each ratio is the other benchmark's time divided by Load's time, which equals Load's
    // throughput over the other's because all three process the same bytes: Load at 8 ms against
    // Visit at 4 ms prints 0.50. Prints nothing when Load did not run, for example when a filter
    // excluded it.
    void PrintRatios() const
    {
        const auto load = m_times.find("BM_CJsonDocLoad");
        if (load == m_times.end()) return;
        for (const char* other : {"BM_RapidJsonPairs", "BM_RapidJsonVisit"}) {
            const auto found = m_times.find(other);
            if (found == m_times.end()) continue;
            std::printf("CJsonDoc::Load throughput / %s: %.2f\n", other, found->second / load->second);
        }
    }

private:
    std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv)
{
    // Both sides must produce the same pairs, or the comparison means nothing.
    CJsonDoc doc;
    doc.Load(OcrReply().c_str());
    // GetEntries is compared as a whole vector, so order, paths and value texts must all match.
    if (!doc.m_bValid || doc.GetEntries() != RapidPairs(OcrReply())) {
        std::fprintf(stderr, "CJsonDoc and RapidJSON disagree on the reply\n");
        return 1;
    }
    std::printf("reply: %zu bytes, %zu entries\n", OcrReply().size(), doc.GetEntries().size());

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    // Results go through the local reporter, so PrintRatios afterwards sees every time recorded.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
