// The trace of brevik-script --trace: after each typed line the console, the mode, the rules
// that answered ("rejected", "offered again") and the tasks ticked; other events only when
// something answered them; a malformed line stops it with the line's number.
#include <gtest/gtest.h>

#include <sstream>

#include "script/Script.h"
#include "script/Trace.h"

namespace brevik {
namespace {

struct Traced {
    int status;
    std::string out;
    std::string err;
};

Traced trace(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    ScriptPlayer player;
    const int status = traceScript(in, player, out, err);
    return {status, out.str(), err.str()};
}

TEST(Trace, NamesTheModeTheRulesAndTheTicksOfEveryTypedLine) {
    const Traced t = trace(
        "line\nline xyz\nclick Form1.Image24\nclick Form1.Command10\nclick Form1.Command20\nchoose 0\n"
        "line\nline en\nline Tacos\nline conf t\nline bogus words\nline hostname switch-A\ndump\n");
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(t.err, "");
    EXPECT_EQ(t.out,
              "Router A, greeting: \"Press RETURN to get started!\" -> idle.return\n"
              "Router A, user EXEC: \"Router> xyz\" -> user.line-taken, rejected\n"
              "click Form1.Image24 -> panel.select-router\n"
              "click Form1.Command10 -> panel.select-router\n"
              "    ticked static-routes: \"Router A Selected\" (Form10.Check1)\n"
              "    ticked isis: \"Click the RouterA button\" (Form40.Check1(0))\n"
              "Switch, greeting: \"Press RETURN to get started!\" -> switch.idle.return\n"
              "Switch, user EXEC: \"Switch> en\" -> switch.user.enable\n"
              "Switch, user EXEC: \"Password: Tacos\" -> switch.user.password\n"
              "    ticked static-vlan: \"Enter the privileged EXEC mode on the switch\" (Form23.Check1)\n"
              "Switch, privileged EXEC: \"Switch# conf t\" -> switch.priv.configure-terminal\n"
              "    ticked static-vlan: \"Enter the switch configuration mode\" (Form23.Check2)\n"
              // No rule takes the line: it stays in the command line, and the next line joins it.
              "Switch, global configuration: \"Switch(config)# bogus words\" -> offered again\n"
              "Switch, global configuration: \"Switch(config)# bogus wordshostname switch-A\" -> offered again\n");
}

TEST(Trace, ATaskTickedAgainIsNotListedAgain) {
    const Traced t = trace("line\nline en\nline Tacos\nline sh ip int brief\nline sh ip int brief\n");
    const std::string summary = "Router A, privileged EXEC: \"Router# sh ip int brief\" -> priv.show-ip-interface-brief\n";
    const auto first = t.out.find(summary);
    ASSERT_NE(first, std::string::npos) << t.out;
    EXPECT_NE(t.out.find("ticked ripv2: \"Use show ip int brief command\" (Form11.Check11)", first), std::string::npos);
    // The second time ends the trace with the bare line.
    EXPECT_EQ(t.out.substr(t.out.size() - summary.size()), summary);
}

TEST(Trace, AMalformedLineStopsWithItsNumber) {
    const Traced t = trace("line\nfrobnicate\n");
    EXPECT_EQ(t.status, 2);
    EXPECT_NE(t.err.find("line 2:"), std::string::npos) << t.err;
}

}  // namespace
}  // namespace brevik
