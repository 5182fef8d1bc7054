#include "engine/challenges/ChallengeSetup.h"

#include "engine/Simulator.h"
#include "engine/console/AddressCommands.h"

namespace brevik {

namespace {

template <std::size_t N>
std::vector<const Task*> every(const std::array<const Task*, N>& tasks) {
    return {tasks.begin(), tasks.end()};
}

std::vector<ChallengeSetup> buildCatalogue() {
    using namespace tasks;
    namespace sr = staticRoutes;
    const std::vector<int> fa00Fa01{Fa00ProtocolRow, Fa01ProtocolRow};
    const std::vector<int> fastEthernet{Fa00ProtocolRow, Fa01ProtocolRow, Fa02ProtocolRow};
    // entry, at the switch, windows shown, boxes cleared, protocol rows "up", common rows,
    // ping targets, BgpSet, counters, highlight, lab
    return {
        {"Chapter 1 - Static VLAN Configuration", true, {vlan::kForm, "Form31"},
         {&vlan::EnterPrivilegedExec, &vlan::EnterConfiguration, &vlan::HostnameSwitchA, &vlan::Vlan1Address,
          &vlan::Vlan1Enabled, &vlan::ShowVlan, &vlan::CreateSalesVlan, &vlan::VerifySalesVlan, &vlan::EnterFa02,
          &vlan::AssignFa02, &vlan::ShowVlanPorts, &vlan::ShowSalesVlanPorts, &vlan::ShowRun},
         {}, false, false, false, false, RouterHighlight::Unchanged, &staticVlanLab()},
        // Every box but "FastEthernet Port 0/0 is enabled with no shut".
        {"Chapter 2 - Static Routes", false, {sr::kForm},
         {&sr::RouterASelected, &sr::DefaultGateway, &sr::Fa00Configured, &sr::Fa01Configured, &sr::Fa01Enabled,
          &sr::ShowIpIntBrief, &sr::TwoStaticRoutes, &sr::ShowIpRoute, &sr::ShowRun, &sr::ExitInterface,
          &sr::NullRoute},
         fa00Fa01, true, true, false, true, RouterHighlight::None, &staticRoutesLab()},
        {"Chapter 2 - RIPv2", false, {ripv2::kForm}, every(ripv2::all), fastEthernet, true, true, false, false,
         RouterHighlight::RouterA, &ripv2Lab()},
        {"Chapter 3 - OSPF", false, {ospf::kForm}, every(ospf::all), fastEthernet, true, true, false, false,
         RouterHighlight::RouterA, &ospfLab()},
        // Only the first three tasks: later ticks of an earlier attempt stay.
        {"Chapter 3 - ISIS", false, {isis::kForm},
         {&isis::RouterAClicked, &isis::EnterPrivilegedExec, &isis::EnterConfiguration}, {}, true, true, false,
         false, RouterHighlight::None, &isisLab()},
        // The ping targets of an earlier challenge stay.
        {"Chapter 3 - EIGRP", false, {eigrp::kForm}, every(eigrp::all), fastEthernet, true, false, false, false,
         RouterHighlight::RouterA, &eigrpLab()},
        {"Chapter 10 - BGP", false, {bgp::kForm, "Form16"}, every(bgp::all), {Fa00ProtocolRow, Serial00ProtocolRow},
         true, true, true, false, RouterHighlight::RouterA, &bgpLab()},
    };
}

}  // namespace

const std::vector<ChallengeSetup>& challengeCatalogue() {
    static const std::vector<ChallengeSetup> catalogue = buildCatalogue();
    return catalogue;
}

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

void applyRouterChallenge(Simulator& sim, const ChallengeSetup& row) {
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
