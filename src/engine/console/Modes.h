#pragma once
// A console's command modes, each declared once in its console's registry (console/RouterModes.h,
// switch/SwitchModes.h): the id, the name the trace and the tests give it, the prompt, what a
// line taken in it does to the recall suffix, whether its interpreter sees the line lower-cased,
// and the interpreter and rule table of its file. The consoles, the trace and the tests read the
// registry; a registry that declares a mode badly does not compile (modesWellDeclared).
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/console/Rules.h"

namespace brevik {

// What a line taken in a mode does to the recall suffix (the text that the history keys put
// behind the host name): the mode's suffix is set on every line, or on every line but one
// ending in "end". A mode without a suffix leaves it as it is.
enum class Recall { Set, KeptOnEnd };

// Whether a mode's interpreter sees the line as typed or lower-cased (the typed form stays in
// Console::typedLine).
enum class Case { AsTyped, Lowered };

template <class C>
struct ModeDeclaration {
    int id;
    const char* name;          // "line configuration"
    const char* prompt;        // behind the host name: "(config-line)# "
    const char* recallSuffix;  // null: the recall suffix is left as it is
    Recall recall;
    Case caseRule;
    void (*interpreter)(C&);
    const RuleTable<C>& (*rules)();
};

// The declaration of mode `id` in a registry; null when the console has no such mode.
template <class C, std::size_t N>
constexpr const ModeDeclaration<C>* findMode(const ModeDeclaration<C> (&modes)[N], int id) {
    for (const auto& mode : modes)
        if (mode.id == id) return &mode;
    return nullptr;
}

// What can be wrong with a registry.
enum class ModeFaultKind {
    None,
    NoName,
    NoPrompt,
    NumberedAsTheGreeting,
    NoInterpreterOrRuleTable,
    TwoModesWithOneId,
    TwoModesWithOneName,
};

constexpr const char* describe(ModeFaultKind kind) {
    switch (kind) {
    case ModeFaultKind::None: return "";
    case ModeFaultKind::NoName: return "a mode without a name";
    case ModeFaultKind::NoPrompt: return "a mode without a prompt";
    case ModeFaultKind::NumberedAsTheGreeting: return "a mode numbered as the greeting";
    case ModeFaultKind::NoInterpreterOrRuleTable: return "a mode without an interpreter or rule table";
    case ModeFaultKind::TwoModesWithOneId: return "two modes with one id";
    case ModeFaultKind::TwoModesWithOneName: return "two modes with one name";
    }
    return "";
}

// The first fault of a registry and the mode it is in ("" for a mode without a name).
struct ModeFault {
    ModeFaultKind kind = ModeFaultKind::None;
    const char* mode = "";
};

template <class C>
constexpr ModeFault modeFault(std::span<const ModeDeclaration<C>> modes, int greeting) {
    for (std::size_t i = 0; i < modes.size(); ++i) {
        const ModeDeclaration<C>& m = modes[i];
        if (!m.name || !*m.name) return {ModeFaultKind::NoName, ""};
        if (!m.prompt || !*m.prompt) return {ModeFaultKind::NoPrompt, m.name};
        if (m.id == greeting) return {ModeFaultKind::NumberedAsTheGreeting, m.name};
        if (!m.interpreter || !m.rules) return {ModeFaultKind::NoInterpreterOrRuleTable, m.name};
        for (std::size_t j = 0; j < i; ++j) {
            if (modes[j].id == m.id) return {ModeFaultKind::TwoModesWithOneId, m.name};
            if (std::string_view(modes[j].name) == m.name) return {ModeFaultKind::TwoModesWithOneName, m.name};
        }
    }
    return {};
}
template <class C, std::size_t N>
constexpr ModeFault modeFault(const ModeDeclaration<C> (&modes)[N], int greeting) {
    return modeFault(std::span<const ModeDeclaration<C>>(modes), greeting);
}

// A constant evaluation that reaches one of these fails, and the compiler's message names it:
// the fault of a registry, told at compile time.
namespace mode_registry_refuses {
constexpr bool fault(bool reached) {
    if (reached) throw "a badly declared mode";
    return false;
}
constexpr bool a_mode_without_a_name() { return fault(true); }
constexpr bool a_mode_without_a_prompt() { return fault(true); }
constexpr bool a_mode_numbered_as_the_greeting() { return fault(true); }
constexpr bool a_mode_without_an_interpreter_or_rule_table() { return fault(true); }
constexpr bool two_modes_with_one_id() { return fault(true); }
constexpr bool two_modes_with_one_name() { return fault(true); }
}  // namespace mode_registry_refuses

// True for a well-declared registry; in a static_assert, a fault stops the compilation with
// the name of what is wrong.
template <class C, std::size_t N>
constexpr bool modesWellDeclared(const ModeDeclaration<C> (&modes)[N], int greeting) {
    namespace refuses = mode_registry_refuses;
    switch (modeFault(modes, greeting).kind) {
    case ModeFaultKind::None: return true;
    case ModeFaultKind::NoName: return refuses::a_mode_without_a_name();
    case ModeFaultKind::NoPrompt: return refuses::a_mode_without_a_prompt();
    case ModeFaultKind::NumberedAsTheGreeting: return refuses::a_mode_numbered_as_the_greeting();
    case ModeFaultKind::NoInterpreterOrRuleTable: return refuses::a_mode_without_an_interpreter_or_rule_table();
    case ModeFaultKind::TwoModesWithOneId: return refuses::two_modes_with_one_id();
    case ModeFaultKind::TwoModesWithOneName: return refuses::two_modes_with_one_name();
    }
    return true;
}

}  // namespace brevik
