#include "document/DxfConversion.h"
#include "templates/ArchimedesSpiral.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <unistd.h>

namespace velmora {
namespace {

class CancelledDialogs : public Dialogs {
public:
    void ShowMessage(const std::string&) override {}
    void ShowError(const std::string&) override {}
    bool ExecuteSave(SaveDialogState&) override { return false; }
};

using Clock = std::chrono::steady_clock;

// Times one call in seconds.
template <typename Work> double Seconds(Work&& work) {
    auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The reference: the same bytes written line by line through a plain buffered stream.
void PlainWrite(const std::string& path, std::string_view text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    for (size_t begin = 0; begin < text.size();) {
        size_t end = text.find('\n', begin) + 1;
        std::fwrite(text.data() + begin, 1, end - begin, file);
        begin = end;
    }
    std::fclose(file);
}

// A spiral of 1,000,002 vectors: one turn in steps of 0.00036 degrees.
struct SpiralRun {
    CancelledDialogs dialogs;
    ProgramState s{dialogs, SystemHostSeams()};
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("velmora-bench-" + std::to_string(getpid()));

    SpiralRun() {
        dir += std::to_string(getpid());
        std::filesystem::create_directories(dir);
        for (auto [row, text] : {std::pair{AngleStep, "0.00036"}, std::pair{TurnCount, "1"}})
            s.ArhimedGrid.SetCell(1, row, text);
        ArhimedClick(s);
        dxfGENClick(s);
    }
    ~SpiralRun() { std::filesystem::remove_all(dir); }
    std::string File(const char* name) const { return (dir / name).string(); }
};

void Report(benchmark::State& state, double ours, double plain) {
    state.counters["ours_ms"] = 1000 * ours / static_cast<double>(state.iterations());
    state.counters["plain_ms"] = 1000 * plain / static_cast<double>(state.iterations());
    state.counters["ratio"] = ours / plain;
}

void BM_SpiralDrawing(benchmark::State& state) {
    SpiralRun run;
    double ours = 0, plain = 0;
    for (auto _ : state) {
        ours += Seconds([&] { ArhimedClick(run.s); });
        plain += Seconds([&] { PlainWrite(run.File("plain.eps"), run.s.OUTeps.Text()); });
    }
    state.counters["vectors"] = static_cast<double>(run.s.OUTeps.Count() - 20);
    Report(state, ours, plain);
}
BENCHMARK(BM_SpiralDrawing)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SpiralDxfConversion(benchmark::State& state) {
    SpiralRun run;
    double ours = 0, plain = 0;
    for (auto _ : state) {
        ours += Seconds([&] { dxfGENClick(run.s); });
        plain += Seconds([&] { PlainWrite(run.File("plain.dxf"), run.s.MemoDXF.Text()); });
    }
    Report(state, ours, plain);
}
BENCHMARK(BM_SpiralDxfConversion)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SpiralSavingBoth(benchmark::State& state) {
    SpiralRun run;
    double ours = 0, plain = 0;
    for (auto _ : state) {
        ours += Seconds([&] {
            run.s.OUTeps.SaveToFile(run.File("spiral.eps"));
            run.s.MemoDXF.SaveToFile(run.File("spiral.dxf"));
        });
        plain += Seconds([&] {
            PlainWrite(run.File("plain.eps"), run.s.OUTeps.Text());
            PlainWrite(run.File("plain.dxf"), run.s.MemoDXF.Text());
        });
    }
    Report(state, ours, plain);
}
BENCHMARK(BM_SpiralSavingBoth)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace velmora
