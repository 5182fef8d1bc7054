#pragma once
// Model answers: a lab walk-through (a script with a comment per step and dumps) turned into
// a recording, as if a student had worked through it at an unhurried pace in the windows.
// The comments stay (a replay in the windows shows them), the dumps go, and waits give the
// pace: a typing speed, a pause to think before each action and time to read each comment.
#include <iosfwd>
#include <string>
#include <string_view>

namespace brevik {

// Writes the recording of `walkthrough` to `out`; false, with the line and what is wrong in
// `error`, when the walk-through does not play. The walk-through's opening comment, up to its
// first full stop, becomes the recording's description, followed by `madeBy`; the comment
// blocks of the steps stay in front of their steps. A walk-through that goes on past the end
// of the lab (to show what leaving and choosing the challenge again does) ends at the first
// line equal to `endBefore`, with the comment in front of it; an empty `endBefore` takes it
// to its end.
bool makeModelAnswer(std::istream& walkthrough, std::ostream& out, std::string_view madeBy, std::string& error,
                     std::string_view endBefore = {});

}  // namespace brevik
