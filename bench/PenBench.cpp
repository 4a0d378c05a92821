// How the template document's hot paths compare: PathLines through the pen against the same lines
// formatted with snprintf, and the DXF conversion per PathLine against the pen.
#include "document/DxfConversion.h"
#include "document/EpsHeaders.h"
#include "document/Pen.h"

#include "CancelledDialogs.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace velmora {
namespace {

HostSeams FixedHost() {
    return HostSeams{[] { return std::string("21.12.2026"); }, [] { return std::string("."); }};
}

// Ten thousand PathLines: a large template, whose documents still stay in the caches as real ones do.
constexpr int kLines = 10000;
constexpr int kLinesPerOutline = 16;
constexpr int kRepetitions = 5;

// Moves like those of an outline with slots: short steps in tenths and hundredths, both signs.
double Step(int i) {
    return (i % 7) * 0.125 - 0.375 + (i % 3) * 1e-3;
}

void BM_SnprintfLines(benchmark::State& state) {
    LineDocument doc;
    for (auto _ : state) {
        doc.Clear();
        double x = 0, y = 0;
        char line[64];
        for (int i = 0; i < kLines; ++i) {
            x += Step(i);
            y += -Step(i + 1);
            const int n = std::snprintf(line, sizeof line, "%11.6f %11.6f lineto", x, y);
            doc.Append(std::string_view(line, static_cast<size_t>(n)));
        }
        benchmark::DoNotOptimize(doc.Text().data());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_SnprintfLines)->Repetitions(kRepetitions);

void BM_PenLines(benchmark::State& state) {
    CancelledDialogs dialogs;
    ProgramState s(dialogs, FixedHost());
    for (auto _ : state) {
        s.OUTeps.Clear();
        SetPen(s, 0, 0);
        for (int i = 0; i < kLines; ++i)
            pLineTo(s, Step(i), -Step(i + 1));
        benchmark::DoNotOptimize(s.OUTeps.Text().data());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_PenLines)->Repetitions(kRepetitions);

void BM_DxfLines(benchmark::State& state) {
    CancelledDialogs dialogs;
    ProgramState s(dialogs, FixedHost());
    ClearepsClick(s);
    SetPen(s, 0, 0);
    for (int i = 0; i < kLines; ++i) {
        if (i % kLinesPerOutline == 0)
            pMoveTo(s, Step(i), -Step(i + 1));
        else
            pLineTo(s, Step(i), -Step(i + 1));
    }
    for (auto _ : state) {
        dxfGENClick(s);
        benchmark::DoNotOptimize(s.MemoDXF.Text().data());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_DxfLines)->Repetitions(kRepetitions);

// Prints the usual table, then the two ratios of real time per PathLine, from the fastest of the
// repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                times_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios() {
        auto ratio = [&](const char* a, const char* b) {
            const auto x = times_.find(a), y = times_.find(b);
            return x == times_.end() || y == times_.end() ? 0.0 : x->second / y->second;
        };
        std::ostream& out = GetOutputStream();
        out << "ratio pen/snprintf = " << ratio("BM_PenLines", "BM_SnprintfLines") << " (target <= 0.5)\n"
            << "ratio dxf/pen = " << ratio("BM_DxfLines", "BM_PenLines") << " (target <= 0.5)\n";
    }

private:
    std::map<std::string, double> times_;
};

} // namespace
} // namespace velmora

int main(int argc, char** argv) {
    // Interleaved by default, so that a busy machine sways both sides of a ratio alike; flags given on the
    // command line come later and win.
    std::vector<char*> args{argv[0], const_cast<char*>("--benchmark_enable_random_interleaving=true")};
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    velmora::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
