#pragma once
// Model answers: a lab walk-through (a script with a comment per step and dumps) turned into
// a recording, as if a student had worked through it at an unhurried pace in the windows.
// The comments stay (a replay in the windows shows them), the dumps go, and waits give the
// pace: a typing speed, a pause to think before each action and time to read each comment.
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/Report.h"

namespace brevik {

// Writes the recording of `walkthrough` to `out`; false, with the line and what is wrong in
// `error`, when the walk-through does not play. The walk-through's opening comment, up to its
// first full stop, becomes the recording's description, followed by `madeBy`; the comment
// blocks of the steps stay in front of their steps. A walk-through that goes on past the end
// of the lab (to show what leaving and choosing the challenge again does) ends at the line
// kModelAnswerEnds, or at the first line equal to `endBefore` with the comment in front of it;
// without either it goes to its end.
inline constexpr std::string_view kModelAnswerEnds = "# The model answer ends here.";
bool makeModelAnswer(std::istream& walkthrough, std::ostream& out, std::string_view madeBy, std::string& error,
                     std::string_view endBefore = {});

// A model answer as the folder data/model-answers holds it: its name (the file's, NAME.script)
// and the text of its walk-through.
struct ModelAnswerSource {
    std::string_view name;
    std::string_view walkthrough;
};
// The walk-throughs of the model answers, compiled into the program (generated at configure
// time from the folder; see cmake/BuiltInModelAnswers.cmake), in the order of their names.
std::span<const ModelAnswerSource> modelAnswerSources();

// The model answers the program carries, in the order of their names: each made from its compiled-in
// walk-through at the first call, the same bytes as the installed
// share/brevik/model-answers/NAME.brevik of this version. They are there wherever the program
// is installed. A walk-through that does not play gives no answer (it cannot happen in a
// tested build).
const std::vector<ModelAnswerText>& builtInModelAnswers();
// The one of that name, or null.
const ModelAnswerText* builtInModelAnswer(std::string_view name);
// What the installed answers say after "Recorded by": "(Recorded by brevik 3.0 from the lab
// walk-through.)".
std::string modelAnswerMadeBy();

}  // namespace brevik
