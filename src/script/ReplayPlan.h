#pragma once
// A recording laid out for a replay in the windows: one step per key press or other event,
// each with the time to wait before it. A `type` line's characters are spread evenly over the
// wait that follows the line (the time the student took from the first character to the next
// event), at most kMostBetweenCharacters apart; the rest of that wait comes after the last
// character. A script without any wait (written by hand) plays at a steady demonstration pace.
// The comment block in front of a step is its narration, which the replay shows; in front of
// a wait, it comes as a step of its own (a wait event, which does nothing) as the wait begins.
#include <cstdint>
#include <string>
#include <vector>

#include "Events.h"

namespace brevik {

struct ReplayStep {
    int line = 0;               // in the file
    std::int64_t delayMs = 0;   // before this step, at normal speed
    ScriptEvent event;          // a `type` step types one character
    std::string narration;      // the comment block in front of it (empty: none new)
};

inline constexpr std::int64_t kMostBetweenCharacters = 250;
inline constexpr std::int64_t kDemoTypingMs = 90;   // without waits: between characters
inline constexpr std::int64_t kDemoPauseMs = 800;   // without waits: before each event

// The steps of the script's lines (the first line numbered 1). The lines must be well formed
// (play them headless first); a malformed line is passed over.
std::vector<ReplayStep> planReplay(const std::vector<std::string>& lines);

}  // namespace brevik
