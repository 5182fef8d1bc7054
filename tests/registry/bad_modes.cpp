// A registry of command modes with one fault, chosen by the macro the compiler is given (none:
// a well-declared registry). Each fault must stop the compilation with its name
// (tests/CMakeLists.txt: mode_registry.*).
#include "engine/console/Modes.h"

namespace brevik {

struct FakeConsole {};
void interpret(FakeConsole&) {}
const RuleTable<FakeConsole>& rules() {
    static const RuleTable<FakeConsole> table;
    return table;
}

constexpr ModeDeclaration<FakeConsole> kModes[] = {
    {1, "user EXEC", "> ", ">", Recall::Set, Case::AsTyped, interpret, rules},
#if defined(A_MODE_WITHOUT_A_PROMPT)
    {6, "line configuration", "", "(config-line)#", Recall::KeptOnEnd, Case::Lowered, interpret, rules},
#elif defined(TWO_MODES_WITH_ONE_ID)
    {1, "privileged EXEC", "# ", "# ", Recall::Set, Case::Lowered, interpret, rules},
#elif defined(TWO_MODES_WITH_ONE_NAME)
    {2, "user EXEC", "# ", "# ", Recall::Set, Case::Lowered, interpret, rules},
#elif defined(A_MODE_WITHOUT_A_NAME)
    {2, "", "# ", "# ", Recall::Set, Case::Lowered, interpret, rules},
#elif defined(A_MODE_NUMBERED_AS_THE_GREETING)
    {0, "privileged EXEC", "# ", "# ", Recall::Set, Case::Lowered, interpret, rules},
#elif defined(A_MODE_WITHOUT_AN_INTERPRETER_OR_RULE_TABLE)
    {2, "privileged EXEC", "# ", "# ", Recall::Set, Case::Lowered, nullptr, rules},
#endif
};

static_assert(modesWellDeclared(kModes, 0));

}  // namespace brevik
