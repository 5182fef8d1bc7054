// The registries of command modes: a badly declared mode is found and named with the mode it
// is in (the same check stops the compilation of a bad registry: tests/registry/).
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/console/Console.h"
#include "engine/console/Modes.h"

namespace brevik {
namespace {

// An empty console type that lets ModeDeclaration be built and checked without a real console.
struct Fake {};
void interpret(Fake&) {}
// A do-nothing interpreter and an empty static table give mode() a filled declaration, so each
// case below is faulty only in the field it changes.
const RuleTable<Fake>& rules() {
    static const RuleTable<Fake> table;
    return table;
}
// Only the id, name and prompt vary; the fourth field is null and recall and case are fixed. The
// interpreter and rules are always supplied, so a case without them has to null one afterwards.
constexpr ModeDeclaration<Fake> mode(int id, const char* name, const char* prompt) {
    return {id, name, prompt, nullptr, Recall::Set, Case::AsTyped, interpret, rules};
}

// fault is the text that describe() must give for the fault kind, and mode is the name of the
// declaration the fault must be reported against.
struct BadRegistry {
    const char* fault;
    const char* mode;
    std::vector<ModeDeclaration<Fake>> modes;
};

TEST(ModeRegistry, ABadlyDeclaredModeIsNamedWithWhatIsWrong) {
    ModeDeclaration<Fake> withoutInterpreter = mode(2, "privileged EXEC", "# ");
    // The interpreter is removed after construction because mode() always sets one.
    withoutInterpreter.interpreter = nullptr;
    // A fault is named with the declaration where it shows: in the empty-prompt case that is the
    // second one, and for a duplicate id it is the later "router configuration". An empty name is
    // reported as "".
    const BadRegistry cases[] = {
        {"a mode without a prompt", "line configuration", {mode(1, "user EXEC", "> "), mode(6, "line configuration", "")}},
        {"a mode without a prompt", "line configuration", {mode(6, "line configuration", nullptr)}},
        {"two modes with one id", "router configuration",
         {mode(5, "line configuration", "(config-line)# "), mode(5, "router configuration", "(config-router)# ")}},
        {"two modes with one name", "user EXEC", {mode(1, "user EXEC", "> "), mode(2, "user EXEC", "# ")}},
        {"a mode without a name", "", {mode(1, "user EXEC", "> "), mode(2, "", "# ")}},
        {"a mode numbered as the greeting", "user EXEC", {mode(Idle, "user EXEC", "> ")}},
        {"a mode without an interpreter or rule table", "privileged EXEC", {withoutInterpreter}},
    };
    for (const BadRegistry& bad : cases) {
        // Idle is passed as the greeting's number, so a declaration using that id counts as a
        // fault.
        const ModeFault fault = modeFault(std::span<const ModeDeclaration<Fake>>(bad.modes), Idle);
        EXPECT_EQ(std::string(describe(fault.kind)), bad.fault);
        EXPECT_EQ(std::string(fault.mode), bad.mode) << bad.fault;
    }
    // An empty registry has nothing wrong, so modeFault returns None.
    EXPECT_EQ(modeFault(std::span<const ModeDeclaration<Fake>>(), Idle).kind, ModeFaultKind::None);
}

}  // namespace
}  // namespace brevik
