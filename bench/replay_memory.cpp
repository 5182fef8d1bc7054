// brevik_replay_memory FILE: what brevik --replay FILE reads and plans, without the windows: the
// recording is played headless first, then every step of the replay is handed out in order, as
// the replay asks for them. Run under /usr/bin/time -f %M (see replay_memory.sh).
#include <cstdio>
#include <string>

#include "script/ReplayPlan.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: brevik_replay_memory FILE\n");
        return 2;
    }
    brevik::ReplayScript script;
    std::string error;
    if (!brevik::loadReplay(argv[1], script, error)) {
        std::fprintf(stderr, "brevik_replay_memory: %s\n", error.c_str());
        return 2;
    }
    std::size_t steps = 0;
    brevik::ReplayStep step;
    while (script.plan->next(step)) ++steps;
    std::printf("%zu steps from %d lines\n", steps, script.lines);
    return 0;
}
