// Whole-process start-up of the main window against a bare Qt window with one line edit.
// Both probes are started alike, one after the other, many times (offscreen unless
// QT_QPA_PLATFORM says otherwise, with a scratch settings directory); each run is timed from
// the spawn to the process's end, which comes at its first paint. Prints the medians and their
// ratio (goal: at most 1.25).
//
//   brevik_startup_ratio [runs]        (default 41 runs of each)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

double runOnce(const char* program) {
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(program), nullptr};
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        std::perror(program);
        std::exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not end cleanly at its first paint (status %d)\n", program, status);
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 41;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    char scratch[] = "/tmp/brevik-startup-XXXXXX";
    if (!mkdtemp(scratch)) {
        std::perror("mkdtemp");
        return 1;
    }
    setenv("XDG_CONFIG_HOME", scratch, 1);  // remembered window sizes never come into it
    setenv("XDG_RUNTIME_DIR", scratch, 1);

    const char* bare = BREVIK_BARE_PROBE;
    const char* brevik = BREVIK_MAIN_PROBE;
    // The first runs fill the file cache for both; they are not counted.
    for (int i = 0; i < 3; ++i) {
        runOnce(bare);
        runOnce(brevik);
    }
    std::vector<double> bareTimes, brevikTimes;
    for (int i = 0; i < runs; ++i) {
        // Alternating, so that a slow spell of the machine falls on both alike.
        bareTimes.push_back(runOnce(bare));
        brevikTimes.push_back(runOnce(brevik));
    }
    rmdir(scratch);
    const double b = median(bareTimes), m = median(brevikTimes);
    std::printf("bare window with one line edit: median %.1f ms over %d runs\n", b, runs);
    std::printf("main window:                    median %.1f ms over %d runs\n", m, runs);
    std::printf("main window / bare window = %.2f (goal: at most 1.25)\n", m / b);
    return 0;
}
