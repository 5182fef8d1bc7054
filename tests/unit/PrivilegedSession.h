#pragma once
// A session at the privileged EXEC prompt of a chosen router, with the checks the privileged
// EXEC tests share: the echo-answer-prompt shape of an answer, checklist ticks by task text,
// snapshots of a router's tables, and random lines built from the mode's command words.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "RandomLines.h"
#include "Session.h"

namespace brevik::test {

using Lines = std::vector<std::string>;

inline constexpr const char* kPrivilegedEcho = "router# ";  // the echoed line is lower-cased
inline constexpr const char* kPrivilegedPrompt = "Router# ";

// The echo of the typed line, then `printed`, then the prompt left in the command line.
inline Lines PrivilegedShape(std::string_view typed, const Lines& printed, std::string prompt = kPrivilegedPrompt) {
    Lines out{kPrivilegedEcho + std::string(typed)};
    out.insert(out.end(), printed.begin(), printed.end());
    out.push_back(std::move(prompt));
    return out;
}

struct PrivSession : Session {
    static constexpr const char* kRouterClick[3] = {"Form1.Command10", "Form1.Image24", "Form1.Image26"};

    explicit PrivSession(int device = 0) {
        sim.click(kRouterClick[device]);
        lines({"", "en", "Tacos"});
        EXPECT_EQ(console.cliMode, PrivilegedExec);
    }
    int dev() const { return console.deviceIndex; }
    const std::string& saved() const { return row(dev(), SavedModeRow); }
    Lines say(std::string_view typed) { return answer(typed); }
    void serverAnswered() { console.flags.ServerPingOk = 1; }
    // The prompt back in the command line (after a rejection left the typed line there, or
    // after the host name was set directly).
    void reprompt() { console.commandLine.assign(console.hostname() + "# "); }

    // The box of `form` that carries `task`, ticked or not (false while the window is not loaded).
    bool ticked(std::string_view form, std::string_view task) const {
        const ChecklistWindow* w = findChecklistWindow(form);
        if (!w) return false;
        for (const auto& t : w->tasks)
            if (t.text == task) return sim.checklists.value(form, t.control) == 1;
        ADD_FAILURE() << "no task \"" << task << "\" on " << form;
        return false;
    }

    using Column = std::array<std::string, ConfigTable::kRows + AddressTable::kRows>;
    // Every ConfigTable and AddressTable cell of one router.
    Column column(int device) const {
        Column out;
        for (int r = 0; r < ConfigTable::kRows; ++r) out[r] = console.table.get(device, r);
        for (int r = 0; r < AddressTable::kRows; ++r) out[ConfigTable::kRows + r] = console.addresses.get(device, r);
        return out;
    }
};


}  // namespace brevik::test
