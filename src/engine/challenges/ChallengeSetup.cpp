/*
 * Carries out a router lab's set-up from its LabSetup row on the shared Simulator. It shows the
 * lab's windows, returns the router console to idle, sets the click-area highlight and the
 * selected rows, and recolours the address cards. It then clears the lab's listed checklist boxes
 * and console flags and hides the challenge list. The row's switches decide only which optional
 * steps run; the rest runs for every lab.
 */
#include "engine/challenges/ChallengeSetup.h"

#include "engine/Simulator.h"
#include "engine/console/AddressCommands.h"

namespace brevik {

// Each enum position must name the lab at the same index of kAllLabs; reordering either without
// the other stops the build.
static_assert(kAllLabs[VlanChallenge]->id == "static-vlan" && kAllLabs[StaticRoutesChallenge]->id == "static-routes" &&
              kAllLabs[Ripv2Challenge]->id == "ripv2" && kAllLabs[OspfChallenge]->id == "ospf" &&
              kAllLabs[IsisChallenge]->id == "isis" && kAllLabs[EigrpChallenge]->id == "eigrp" &&
              kAllLabs[BgpChallenge]->id == "bgp",
              "ChallengePosition follows the lab list");

const std::vector<std::pair<int, const char*>>& commonRowReset() {
    static const std::vector<std::pair<int, const char*>> rows{
        {Fa03AddressLineRow, "    "}, {Fa03AddressRow, "    "}, {Fa03MaskRow, "    "}, {Fa03ShutdownLineRow, "!   "},
        {RouterRipIsisRow, "!   "},   {RipIsisNetworkRow, ""},    {RipIsisSecondNetworkRow, ""},  {RouterIgrpRow, "    "},
        {IgrpBlockEndRow, "!   "},    {90, "    "},             {91, "    "},           {RouteTailRow, "    "},
        {RouteLeadRow, "!   "},       {RouteMaskRow, "    "},   {Route1NetRow, "    "}, {Route1HopRow, "    "},
        {Route2NetRow, "    "},       {Route2HopRow, "    "},
    };
    return rows;
}

void applyRouterChallenge(Simulator& sim, const Lab& lab) {
    const LabSetup& row = lab.setup;
    for (const char* form : row.windowsShown) sim.windows.show(form);

    RouterConsole& c = sim.router;
    // Back to the idle console state: the next Enter prints the user EXEC prompt. The command
    // line keeps its text.
    c.setRow(SavedModeRow, "0");
    c.restoredMode = Idle;
    c.cliMode = Idle;

    if (row.highlight != RouterHighlight::Unchanged)
        for (int d = RouterA; d < kRouterCount; ++d)
            sim.panel.highlight[d] = row.highlight == RouterHighlight::RouterA && d == RouterA ? 1 : 0;

    for (int r : row.protocolRowsUp) c.setRow(r, address_text::kProtocolUp);
    if (row.resetsCommonRows)
        for (const auto& [r, text] : commonRowReset()) c.setRow(r, text);

    sim.cards.recolourForChallenge();
    for (const Task* task : row.boxesCleared) sim.checklists.clear(*task);

    ConsoleFlags& f = c.flags;
    // These protocol flags and the route and connected flags are cleared for every lab; BgpSet and
    // the two counters are cleared only when the row asks.
    f.StaticRoutesSet = f.RipSet = f.IgrpSet = f.OspfSet = f.EigrpSet = 0;
    if (row.clearsBgpSet) f.BgpSet = 0;
    f.Route1Set = f.Route2Set = 0;
    f.Fa00ConnectedFlag = f.Fa01ConnectedFlag = f.Fa02ConnectedFlag = 0;
    if (row.clearsCounters) f.NoShutCount = f.StaticRouteCount = 0;
    // Every step of an interrupted dialogue ends here, so that it cannot take over later lines.
    f.StepFlags.fill(0);

    if (row.clearsPingTargets)
        for (int r = RouterCLanAddressRow; r <= RouterCFa02AddressRow; ++r) c.setAddressRow(r, "");

    sim.panel.challengeListVisible = false;
}

}  // namespace brevik
