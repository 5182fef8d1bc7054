// What the Hand In button waits for: a whole day's session (20,000 events) copied into the
// hand-in folder (read, written under a temporary name, flushed, renamed, the folder flushed,
// the checksum of its events taken). The windows know the tasks done already; the command line
// (`brevik --hand-in`) also plays the session for the receipt, which BM_HandInReceiptByPlaying
// times. The folder is a fresh temporary one, or BREVIK_HAND_IN_FOLDER (a mounted share, say);
// bench/hand_in_bench.sh runs both and the whole program.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "StartupDesk.h"
#include "script/HandIn.h"

namespace {

namespace fs = std::filesystem;

struct Day {
    fs::path scratch = fs::temp_directory_path() / "brevik-hand-in-bench";
    std::string session;
    fs::path folder;
    Day() {
        fs::create_directories(scratch / "folder");
        session = (scratch / "day.brevik").string();
        startup_desk::writeSession(session, 20000);
        const char* given = std::getenv("BREVIK_HAND_IN_FOLDER");
        folder = given && *given ? fs::path(given) : scratch / "folder";
    }
    ~Day() { fs::remove_all(scratch); }
};

void BM_HandInCopy(benchmark::State& state) {
    const Day day;
    for (auto _ : state) {
        brevik::HandInReceipt receipt;
        std::string error;
        if (!brevik::handInCopy(day.session, day.folder.string(), "student-lab-2026-12-13_08-00-00", receipt, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.PauseTiming();
        fs::remove(day.folder / receipt.file);
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(day.session));
}
BENCHMARK(BM_HandInCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HandInReceiptByPlaying(benchmark::State& state) {
    const Day day;
    for (auto _ : state) {
        brevik::HandedIn handedIn;
        std::string error;
        if (!brevik::verifyHandedIn(day.session, handedIn, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(handedIn);
    }
}
BENCHMARK(BM_HandInReceiptByPlaying)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
