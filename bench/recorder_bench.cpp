// The session recorder's own cost: one typed line (its characters, then Return) through the
// console with and without the recorder writing every key press to a file and flushing it.
// The difference is what recording adds to each line a student types; the windows'
// brevik_recording_bench sets it beside the time the windows take for a line.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "script/Recorder.h"
#include "engine/Simulator.h"
#include "TypedSession.h"

namespace {

using namespace brevik;

// From the user EXEC prompt around to it again.
const bench::Step kCycle[] = {
    {"en", 0, 0},      {"Tacos", 0, 0}, {"conf t", 0, 0},          {"int fa0/0", 0, 0},
    {"ip address 10.10.20.250 255.255.255.0", 0, 0},               {"no shut", 0, 0},
    {"end", 0, 0},     {"sh ip int brief", 0, 0},                  {"exit", 0, 0}, {"", 0, 0},
};

void BM_LinesThroughTheConsole(benchmark::State& state) {
    const bool recording = state.range(0) == 1;
    Simulator sim;
    const auto path = std::filesystem::temp_directory_path() / "brevik-recorder-bench.brevik";
    std::filesystem::remove(path);
    std::unique_ptr<RecordingFile> file;
    if (recording) {
        std::string error;
        file = RecordingFile::open(path.string(), Recorder::steadyClock(), recordingDescription(), error);
        if (!file) {
            state.SkipWithError(error.c_str());
            return;
        }
        sim.setObserver(&file->recorder());
    }
    sim.press(KeyPress::returnKey());
    std::int64_t lines = 0;
    for (auto _ : state) {
        bench::typeSession(sim, kCycle);
        lines += static_cast<std::int64_t>(std::size(kCycle));
    }
    sim.setObserver(nullptr);
    if (sim.router.commandLine.text() != "Router> ") state.SkipWithError("the session did not come back to the prompt");
    if (file && !file->recorder().good()) state.SkipWithError("the recording failed");
    file.reset();
    std::filesystem::remove(path);
    bench::reportLines(state, lines);
}
BENCHMARK(BM_LinesThroughTheConsole)->ArgName("recording")->Arg(0)->Arg(1);

}  // namespace
