// Coverage-guided fuzzing of the whole engine: the input is read as a script and played line by
// line through the scripted driver, and the console invariants are checked after every event.
// A refused line is passed over (the driver would stop there) so that the run goes on to reach
// more states.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "script/Script.h"
#include "engine/Simulator.h"

namespace {

using namespace brevik;

// Output that goes nowhere: dumps are built (the JSON writer is fuzzed too) and dropped.
struct Discard : std::streambuf {
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

[[noreturn]] void broken(const char* what, std::string_view line) {
    std::fprintf(stderr, "invariant broken: %s after line '%.*s'\n", what, static_cast<int>(std::min<std::size_t>(line.size(), 200)),
                 line.data());
    std::abort();
}

void check(const Simulator& sim, std::string_view line) {
    const RouterConsole& c = sim.router;
    if (static_cast<int>(c.screen.size()) != RouterConsole::kScreenLines) broken("router screen lines", line);
    const ScrollBar& bar = c.scrollBar;
    if (bar.minimum() != 0 || bar.value() < bar.minimum() || bar.value() > bar.maximum()) broken("scroll range", line);
    if (c.scrollBack.empty() || c.scrollBack.size() > RouterConsole::kScrollBackCap) broken("scroll-back size", line);
    if (bar.maximum() != std::max(0, c.scrollBackLast - 24)) broken("scroll maximum", line);
    if (c.commandLine.caret() < 0 || c.commandLine.caret() > c.commandLine.length()) broken("caret", line);
    if (c.historyCount < 0 || c.historyCount > RouterConsole::kHistoryLast) broken("history count", line);
    if (c.historyCursor < 0 || c.historyCursor > RouterConsole::kHistoryLast) broken("history cursor", line);
    if (static_cast<int>(c.history.size()) > RouterConsole::kHistoryLast + 1) broken("history size", line);
    if (c.pagerState.readIndex < 0 || c.pagerState.readIndex > PagerState::kEntries + 1) broken("pager index", line);
    if (c.deviceIndex < 0 || c.deviceIndex > 2) broken("device", line);

    const SwitchConsole& sw = sim.switchConsole;
    if (static_cast<int>(sw.screen.size()) != SwitchConsole::kScreenLines) broken("switch screen lines", line);
    if (sw.commandLine.caret() < 0 || sw.commandLine.caret() > sw.commandLine.length()) broken("switch caret", line);
    if (sw.historyCount < 0 || sw.historyCount > SwitchConsole::kHistoryLast) broken("switch history count", line);
    if (sw.historyCursor < 0 || sw.historyCursor > SwitchConsole::kHistoryLast) broken("switch history cursor", line);
    if (sw.cliMode < 0 || sw.cliMode > VlanConfig || sw.cliMode == 6) broken("switch mode", line);
    if (sim.windows.isVisible("Form1") == sim.windows.isVisible("Form31")) broken("one console window shown", line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Bounds that keep one input fast: the engine's cost per event is what the benchmarks
    // measure, not what the fuzzer explores.
    constexpr std::size_t kMaxLines = 4000;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    static Discard discard;
    std::ostream out(&discard);
    ScriptPlayer player;
    std::size_t start = 0, lines = 0;
    while (start <= input.size() && lines++ < kMaxLines) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        std::string_view line = input.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string error;
        player.play(line, out, error);
        check(player.simulator(), line);
        start = end + 1;
    }
    return 0;
}
