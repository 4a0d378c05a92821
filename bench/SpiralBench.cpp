#include "document/DxfConversion.h"
#include "templates/ArchimedesSpiral.h"

#include "CancelledDialogs.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace velmora {
namespace {

// The reference: the same bytes through a plain buffered stream, line by line as a memo saves its lines
// (or, for comparison, in one call).
void PlainWrite(const std::string& path, std::string_view text, bool lineByLine = true) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    for (size_t begin = 0; begin < text.size();) {
        size_t end = lineByLine ? text.find('\n', begin) + 1 : text.size();
        std::fwrite(text.data() + begin, 1, end - begin, file);
        begin = end;
    }
    std::fclose(file);
}

// A spiral of 1,000,002 vectors: one turn in steps of 0.00036 degrees, drawn and converted once.
struct SpiralRun {
    CancelledDialogs dialogs;
    ProgramState s{dialogs, SystemHostSeams()};
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("velmora-bench-" + std::to_string(getpid()));

    SpiralRun() {
        std::filesystem::create_directories(dir);
        for (auto [row, text] :
             {std::pair{ArhimedGridRow::AngleStep, "0.00036"}, std::pair{ArhimedGridRow::TurnCount, "1"}})
            s.ArhimedGrid.SetCell(1, row, text);
        ArhimedClick(s);
        dxfGENClick(s);
    }
    ~SpiralRun() { std::filesystem::remove_all(dir); }
    std::string File(const char* name) const { return (dir / name).string(); }
    void RemoveFiles() const {
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            std::filesystem::remove(entry.path());
    }
    // The plain writes of the texts an operation produces.
    void WritePlain(bool eps, bool dxf, bool lineByLine) const {
        if (eps) PlainWrite(File("plain.eps"), s.OUTeps.Text(), lineByLine);
        if (dxf) PlainWrite(File("plain.dxf"), s.MemoDXF.Text(), lineByLine);
    }
};

// Times our operation, the line-by-line plain write and the one-call plain write of the same bytes, in
// turns whose order rotates so that none always meets another's dirty pages; files are removed untimed
// before each turn. Prints the milliseconds per run and the ratio to the line-by-line write.
void Compare(benchmark::State& state, SpiralRun& run, const std::function<void()>& ours, bool eps, bool dxf) {
    const std::array<std::function<void()>, 3> work = {ours, [&] { run.WritePlain(eps, dxf, true); },
                                                       [&] { run.WritePlain(eps, dxf, false); }};
    std::array<double, 3> seconds{};
    int first = 0;
    for (auto _ : state) {
        for (int turn = 0; turn < 3; ++turn) {
            int which = (first + turn) % 3;
            run.RemoveFiles();
            auto start = std::chrono::steady_clock::now();
            work[which]();
            seconds[which] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        first = (first + 1) % 3;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = 1000 * seconds[0] / runs;
    state.counters["plain_ms"] = 1000 * seconds[1] / runs;
    state.counters["block_ms"] = 1000 * seconds[2] / runs;
    state.counters["ratio"] = seconds[0] / seconds[1];
    state.counters["block_ratio"] = seconds[0] / seconds[2];
}

void BM_SpiralDrawing(benchmark::State& state) {
    SpiralRun run;
    Compare(
        state, run, [&] { ArhimedClick(run.s); }, true, false);
    state.counters["vectors"] = static_cast<double>(run.s.OUTeps.Count() - 20);
}
BENCHMARK(BM_SpiralDrawing)->Unit(benchmark::kMillisecond)->Iterations(6);

void BM_SpiralDxfConversion(benchmark::State& state) {
    SpiralRun run;
    Compare(
        state, run, [&] { dxfGENClick(run.s); }, false, true);
}
BENCHMARK(BM_SpiralDxfConversion)->Unit(benchmark::kMillisecond)->Iterations(6);

void BM_SpiralSavingBoth(benchmark::State& state) {
    SpiralRun run;
    Compare(
        state, run,
        [&] {
            run.s.OUTeps.SaveToFile(run.File("spiral.eps"));
            run.s.MemoDXF.SaveToFile(run.File("spiral.dxf"));
        },
        true, true);
}
BENCHMARK(BM_SpiralSavingBoth)->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace
} // namespace velmora
