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
// blocks of the steps stay in front of their steps.
bool makeModelAnswer(std::istream& walkthrough, std::ostream& out, std::string_view madeBy, std::string& error);

}  // namespace brevik
