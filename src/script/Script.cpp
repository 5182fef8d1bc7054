#include "Script.h"

#include <charconv>
#include <cstdio>
#include <istream>
#include <ostream>
#include <string_view>

#include "Echo.h"
#include "Json.h"
#include "Simulator.h"

namespace brevik {

namespace {

template <class Array>
void intArray(JsonWriter& j, const Array& values) {
    j.beginArray();
    for (int v : values) j.value(v);
    j.endArray();
}

template <class Table>
void tableColumns(JsonWriter& j, const Table& table) {
    j.beginArray();
    for (int d = 0; d < Table::kDevices; ++d) {
        j.beginObject();
        for (int r = 0; r < Table::kRows; ++r) {
            const std::string& cell = table.get(d, r);
            if (!cell.empty()) j.key(std::to_string(r)).value(cell);
        }
        j.endObject();
    }
    j.endArray();
}

void history(JsonWriter& j, const Console& c) {
    j.beginObject();
    j.key("count").value(c.historyCount);
    j.key("cursor").value(c.historyCursor);
    j.key("recallSuffix").value(c.recallSuffix);
    j.key("entries").beginArray();
    for (const auto& e : c.history) j.value(e);
    j.endArray();
    j.endObject();
}

void pager(JsonWriter& j, const PagerState& p) {
    j.beginObject();
    j.key("active").value(p.active);
    j.key("kind").value(p.kind);
    j.key("buffer").beginArray();
    for (const auto& e : p.buffer) j.value(e);
    j.endArray();
    j.endObject();
}

void flags(JsonWriter& j, const ConsoleFlags& f) {
    j.beginObject();
    const std::pair<const char*, int> scalars[] = {
        {"StaticRoutesSet", f.StaticRoutesSet}, {"Route1Set", f.Route1Set},
        {"Route2Set", f.Route2Set},             {"RipSet", f.RipSet},
        {"IgrpSet", f.IgrpSet},                 {"OspfSet", f.OspfSet},
        {"EigrpSet", f.EigrpSet},               {"BgpSet", f.BgpSet},
        {"StaticRouteCount", f.StaticRouteCount}, {"NoShutCount", f.NoShutCount},
        {"ServerPingOk", f.ServerPingOk},       {"Fa00ConnectedFlag", f.Fa00ConnectedFlag},
        {"Fa01ConnectedFlag", f.Fa01ConnectedFlag}, {"Fa02ConnectedFlag", f.Fa02ConnectedFlag},
    };
    for (const auto& [name, value] : scalars) j.key(name).value(value);
    j.key("StepFlags");
    intArray(j, f.StepFlags);
    j.key("TftpLanFlags");
    intArray(j, f.TftpLanFlags);
    j.key("TunnelAddressFlags");
    intArray(j, f.TunnelAddressFlags);
    j.key("TunnelSourceFlags");
    intArray(j, f.TunnelSourceFlags);
    j.key("PvcUpFlags");
    intArray(j, f.PvcUpFlags);
    j.endObject();
}

// The screen lines and the command line of a console.
void screenAndCommandLine(JsonWriter& j, const Console& c) {
    j.key("screen").beginArray();
    for (const auto& line : c.screen) j.value(line);
    j.endArray();
    j.key("commandLine").value(c.commandLine.text());
    j.key("caret").value(c.commandLine.caret());
}

void router(JsonWriter& j, const Simulator& sim) {
    const RouterConsole& c = sim.router;
    j.beginObject();
    screenAndCommandLine(j, c);
    j.key("scrollBack").beginArray();
    for (const auto& e : c.scrollBack) j.value(e);
    j.endArray();
    j.key("scroll").beginObject();
    j.key("min").value(c.scrollBar.minimum());
    j.key("max").value(c.scrollBar.maximum());
    j.key("value").value(c.scrollBar.value());
    j.endObject();
    j.key("mode").value(c.cliMode);
    j.key("device").value(c.deviceIndex);
    j.key("pendingLine").value(c.pendingLine);
    j.key("table");
    tableColumns(j, c.table);
    j.key("addressTable");
    tableColumns(j, c.addresses);
    j.key("currentInterface");
    intArray(j, c.currentInterface);
    j.key("routingProtocol").value(c.routingProtocol);
    j.key("flags");
    flags(j, c.flags);
    j.key("history");
    history(j, c);
    j.key("pager");
    pager(j, c.pagerState);
    j.key("highlight");
    intArray(j, sim.panel.highlight);
    j.key("challengeList").beginObject();
    j.key("visible").value(sim.panel.challengeListVisible);
    j.key("selected").value(sim.panel.challengeSelected);
    j.endObject();
    j.endObject();
}

void switchConsole(JsonWriter& j, const SwitchConsole& c) {
    j.beginObject();
    screenAndCommandLine(j, c);
    j.key("mode").value(c.cliMode);
    j.key("pendingLine").value(c.pendingLine);
    j.key("hostname").value(c.hostname());
    j.key("VlanState").value(c.flags.VlanState);
    j.key("CurrentInterface").value(c.flags.CurrentInterface);
    j.key("Fa02State").value(c.flags.Fa02State);
    j.key("AccessModeSet").value(c.flags.AccessModeSet);
    j.key("history");
    history(j, c);
    j.key("pager");
    pager(j, c.pagerState);
    j.endObject();
}

std::string colourName(std::uint32_t rgb) {
    if (rgb == kRed) return "red";
    if (rgb == kGreen) return "green";
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
    return buf;
}

}  // namespace

std::string dumpJson(const Simulator& sim) {
    JsonWriter j;
    j.beginObject();

    j.key("windows").beginObject();
    for (const auto& [form, entry] : sim.windows.entries()) {
        j.key(form).beginObject();
        j.key("loaded").value(true);
        j.key("visible").value(entry.visible);
        j.endObject();
    }
    j.endObject();

    j.key("router");
    router(j, sim);

    if (sim.windows.isLoaded("Form31")) {
        j.key("switch");
        switchConsole(j, sim.switchConsole);
    }

    j.key("checklists").beginObject();
    for (const auto& w : checklistWindows()) {
        if (!sim.windows.isLoaded(w.form)) continue;
        j.key(w.form).beginObject();
        for (const auto& [control, value] : sim.checklists.boxes(w.form)) j.key(control).value(value);
        j.endObject();
    }
    j.endObject();

    j.key("cards").beginObject();
    for (const auto& form : AddressCards::forms()) {
        const auto* boxes = sim.cards.loadedBoxes(form);
        if (!boxes) continue;
        j.key(form).beginObject();
        for (const auto& box : *boxes) {
            j.key(box.control).beginObject();
            j.key("text").value(box.text);
            j.key("color").value(colourName(box.color));
            j.endObject();
        }
        j.endObject();
    }
    j.endObject();

    j.key("hosts").beginObject();
    for (const auto& form : {"Form3", "Form6", "Form34", "Form35", "Form36", "Form37", "Form38", "Form39"}) {
        const auto* texts = sim.hosts.loadedTexts(form);
        if (!texts) continue;
        j.key(form).beginObject();
        j.key("Text1").value((*texts)[0]);
        j.key("Text2").value((*texts)[1]);
        j.key("Text3").value((*texts)[2]);
        j.endObject();
    }
    j.endObject();

    if (const auto* labels = sim.topology.loadedLabels()) {
        j.key("topology").beginObject();
        for (std::size_t i = 0; i < labels->size(); ++i)
            j.key("Text1(" + std::to_string(i) + ")").value((*labels)[i]);
        j.endObject();
    }

    j.endObject();
    return j.str();
}

namespace {

// One script line: the event word and what follows the single blank behind it.
struct Event {
    std::string_view word;
    std::string_view rest;
    bool hasRest = false;
};

Event parse(std::string_view line) {
    const auto blank = line.find(' ');
    if (blank == std::string_view::npos) return {line, {}, false};
    return {line.substr(0, blank), line.substr(blank + 1), true};
}

bool parseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool namedKey(std::string_view name, KeyPress& key) {
    if (name == "up") key = KeyPress::up();
    else if (name == "down") key = KeyPress::down();
    else if (name == "left") key = KeyPress::left();
    else if (name == "right") key = KeyPress::right();
    else if (name == "home") key = KeyPress::home();
    else if (name == "end") key = KeyPress::end();
    else if (name == "backspace") key = KeyPress::backspace();
    else if (name == "delete") key = KeyPress::deleteKey();
    else if (name == "space") key = KeyPress::space();
    else if (name == "ctrl-z") key = KeyPress::ctrlZ();
    else return false;
    return true;
}

// Plays one event; returns false with a message when the line is not understood.
bool play(Simulator& sim, std::string_view line, std::ostream& out, std::string& error) {
    const Event e = parse(line);
    if (e.word == "type") {
        if (!e.hasRest) return error = "type needs a blank and the text to type", false;
        sim.type(e.rest);
    } else if (e.word == "enter") {
        if (e.hasRest) return error = "enter takes nothing after it", false;
        sim.press(KeyPress::returnKey());
    } else if (e.word == "line") {
        if (e.hasRest) sim.type(e.rest);
        sim.press(KeyPress::returnKey());
    } else if (e.word == "key") {
        KeyPress key;
        if (!e.hasRest || !namedKey(e.rest, key))
            return error = "key needs one of up, down, left, right, home, end, backspace, delete, space, ctrl-z", false;
        sim.press(key);
    } else if (e.word == "click") {
        if (!e.hasRest || e.rest.find(' ') != std::string_view::npos) return error = "click needs FORM.CONTROL", false;
        return sim.click(e.rest, &error);
    } else if (e.word == "choose") {
        int n = 0;
        if (!e.hasRest || !parseInt(e.rest, n)) return error = "choose needs an entry number 0 to 6", false;
        return sim.choose(n, &error);
    } else if (e.word == "set") {
        const Event target = parse(e.rest);
        if (!e.hasRest || !target.hasRest || target.word.empty()) return error = "set needs FORM.CONTROL and the text", false;
        return sim.setText(target.word, std::string(target.rest), &error);
    } else if (e.word == "close") {
        if (!e.hasRest || e.rest.empty() || e.rest.find_first_of(" .") != std::string_view::npos)
            return error = "close needs a form name", false;
        return sim.close(e.rest, &error);
    } else if (e.word == "focus") {
        if (e.hasRest) return error = "focus takes nothing after it", false;
        sim.focusCommandLine();
    } else if (e.word == "scroll") {
        int n = 0;
        if (!e.hasRest || !parseInt(e.rest, n)) return error = "scroll needs a whole number", false;
        sim.scroll(n);
    } else if (e.word == "dump") {
        if (e.hasRest) return error = "dump takes nothing after it", false;
        out << dumpJson(sim) << '\n';
        out.flush();  // each dump leaves whole, and a full device is noticed at once
    } else {
        return error = "unknown event '" + echoed(e.word) + "'", false;
    }
    return true;
}

bool ignorable(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#';
}

}  // namespace

ScriptPlayer::ScriptPlayer() : sim_(std::make_unique<Simulator>()) {}

ScriptPlayer::~ScriptPlayer() = default;

bool ScriptPlayer::play(std::string_view line, std::ostream& out, std::string& error) {
    return ignorable(line) || brevik::play(*sim_, line, out, error);
}

int runScript(std::istream& in, std::ostream& out, std::ostream& err) {
    ScriptPlayer player;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Editors on some systems start a file with a byte-order mark.
        if (number == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
        if (!line.empty() && line.back() == '\r') line.pop_back();  // a script saved with CR LF line ends
        std::string error;
        const bool played = player.play(line, out, error);
        if (!out) {
            err << "brevik-script: line " << number << ": cannot write the output\n";
            return 2;
        }
        if (!played) {
            err << "brevik-script: line " << number << ": " << error << "\n";
            return 2;
        }
    }
    if (in.bad()) {
        err << "brevik-script: cannot read the script after line " << number << "\n";
        return 2;
    }
    return 0;
}

}  // namespace brevik
