#include "document/Pen.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace velmora {
namespace {

class NoDialogs : public Dialogs {
public:
    void ShowMessage(const std::string&) override {}
    void ShowError(const std::string&) override {}
    bool ExecuteSave(SaveDialogState&) override { return false; }
};

constexpr int kLines = 100000;

double Step(int i) { return (i % 7) * 0.125 - 0.375 + (i % 3) * 1e-3; }

// Baseline: the same coordinates formatted the plain C way into a line list.
void BM_SnprintfLines(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::string> lines;
        lines.reserve(kLines);
        double x = 0, y = 0;
        char buffer[64];
        for (int i = 0; i < kLines; ++i) {
            x += Step(i);
            y -= Step(i + 1);
            int n = std::snprintf(buffer, sizeof buffer, "%11.6f %11.6f lineto", x, y);
            lines.emplace_back(buffer, n);
        }
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_SnprintfLines);

void BM_PenLines(benchmark::State& state) {
    NoDialogs dialogs;
    ProgramState s(dialogs, SystemHostSeams());
    for (auto _ : state) {
        s.OUTeps.Clear();
        SetPen(s, 0, 0);
        for (int i = 0; i < kLines; ++i) pLineTo(s, Step(i), -Step(i + 1));
        benchmark::DoNotOptimize(s.OUTeps.Text().data());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_PenLines);

} // namespace
} // namespace velmora

BENCHMARK_MAIN();
