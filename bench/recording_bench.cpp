// Typed lines per second through the windows, offscreen, without and with the session
// recorder writing to a file: every key goes to the console's command line widget as a Qt key
// event, and the windows redraw after each line as they do for a student. The two alternate
// round by round in one window, so that the load of a shared machine falls on both alike; the
// medians are printed.
//
//   brevik_recording_bench [ROUNDS]     (QT_QPA_PLATFORM defaults to offscreen)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>

#include "windows/WindowHost.h"
#include "script/Recorder.h"
#include "engine/Simulator.h"

namespace {

using Clock = std::chrono::steady_clock;

// From the user EXEC prompt around to it again: log in, address and enable a port, look at
// the interface summary, log out.
const char* const kLines[] = {"en",      "Tacos", "conf t", "int fa0/0", "ip address 10.10.20.250 255.255.255.0",
                              "no shut", "end",   "sh ip int brief", "exit", ""};
constexpr int kCyclesPerRound = 10;

void key(QWidget* target, int qtKey, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

void typeLine(QWidget* target, const char* line) {
    for (const QChar c : QString::fromLatin1(line)) {
        const int qtKey = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
        key(target, qtKey, QString(c));
    }
    key(target, Qt::Key_Return, QStringLiteral("\r"));
    QCoreApplication::processEvents();  // the redraw a student sees after each line
}

// The processor time of this thread, in microseconds: on a shared machine, the wall clock also
// counts the time other programs had the processor.
double cpuMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

struct PerLine {
    double wall, cpu;  // microseconds a typed line
};

PerLine round(QWidget* line) {
    const auto start = Clock::now();
    const double cpuStart = cpuMicroseconds();
    for (int c = 0; c < kCyclesPerRound; ++c)
        for (const char* text : kLines) typeLine(line, text);
    const double lines = kCyclesPerRound * static_cast<double>(std::size(kLines));
    return {std::chrono::duration<double, std::micro>(Clock::now() - start).count() / lines,
            (cpuMicroseconds() - cpuStart) / lines};
}

double median(std::vector<PerLine> v, double PerLine::*field) {
    std::sort(v.begin(), v.end(), [field](const PerLine& a, const PerLine& b) { return a.*field < b.*field; });
    return v[v.size() / 2].*field;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;

    brevik::Simulator sim;
    brevik::windows::WindowHost host(sim);
    brevik::windows::registerWindows(host);
    host.sync();
    QWidget* line = host.window("Form1")->findChild<QWidget*>(QStringLiteral("txtCommandLine"));
    if (!line) return 1;

    const auto path = std::filesystem::temp_directory_path() / "brevik-recording-bench.brevik";
    std::filesystem::remove(path);
    std::string error;
    auto file = brevik::RecordingFile::open(path.string(), brevik::Recorder::steadyClock(),
                                            brevik::recordingDescription(), error);
    if (!file) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }

    typeLine(line, "");  // the greeting: to the user EXEC prompt
    round(line);         // warm-up
    std::vector<PerLine> without, with;
    for (int r = 0; r < rounds; ++r) {
        sim.setObserver(nullptr);
        without.push_back(round(line));
        sim.setObserver(&file->recorder());
        with.push_back(round(line));
    }
    sim.setObserver(nullptr);
    const bool ok = file->recorder().good() && sim.router.commandLine.text() == "Router> ";
    file.reset();
    const auto bytes = std::filesystem::file_size(path);
    std::filesystem::remove(path);
    if (!ok) {
        std::fprintf(stderr, "the session or the recording went wrong\n");
        return 1;
    }

    std::printf("typed lines through the windows, median of %d rounds of %d lines each:\n", rounds,
                kCyclesPerRound * static_cast<int>(std::size(kLines)));
    for (const auto& [name, field] : {std::pair{"wall clock", &PerLine::wall}, std::pair{"processor", &PerLine::cpu}}) {
        const double a = median(without, field), b = median(with, field);
        std::printf("  %s time:\n", name);
        std::printf("    without recording: %7.0f lines/s  (%.1f us a line)\n", 1e6 / a, a);
        std::printf("    with recording:    %7.0f lines/s  (%.1f us a line, %+.1f us)\n", 1e6 / b, b, b - a);
    }
    std::printf("  recording written: %llu bytes\n", static_cast<unsigned long long>(bytes));
    return 0;
}
