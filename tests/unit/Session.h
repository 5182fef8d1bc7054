#pragma once
// A small fixture for engine tests: a fresh simulator and ways to type at its console the
// way a student does.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Simulator.h"
#include "engine/challenges/labs/AllLabs.h"

namespace brevik::test {

struct Session {
    Simulator sim;
    RouterConsole& console = sim.router;

    void type(std::string_view text) { sim.type(text); }
    void enter() { sim.press(KeyPress::returnKey()); }
    void line(std::string_view text = {}) {
        type(text);
        enter();
    }
    void key(const KeyPress& k) { sim.press(k); }
    void lines(std::initializer_list<std::string_view> texts) {
        for (auto t : texts) line(t);
    }
    // Router A selected, logged in, at the privileged prompt.
    void loginRouterA() {
        sim.click("Form1.Command10");
        lines({"", "en", "Tacos"});
    }

    const std::string& commandLine() const { return sim.router.commandLine.text(); }
    // The bottom n screen lines, top first.
    std::vector<std::string> screenTail(int n) const {
        const auto& s = sim.router.screen;
        return std::vector<std::string>(s.end() - n, s.end());
    }
    // The scroll-back from entry `from` on (every line that left the command line).
    std::vector<std::string> scrollBackFrom(std::size_t from) const {
        const auto& b = sim.router.scrollBack;
        if (from >= b.size()) return {};
        return std::vector<std::string>(b.begin() + static_cast<long>(from), b.end());
    }
    std::size_t scrollBackSize() const { return sim.router.scrollBack.size(); }
    // Everything that a line printed: the scroll-back entries it added, then the command line.
    std::vector<std::string> answer(std::string_view text) {
        const std::size_t before = scrollBackSize();
        line(text);
        auto out = scrollBackFrom(before);
        out.push_back(commandLine());
        return out;
    }
    const std::string& row(int device, int r) const { return sim.router.table.get(device, r); }
};

}  // namespace brevik::test
