#pragma once
// What the router labs share: the conditions they look at and the ticks of the tasks that open
// the RIPv2, OSPF, IS-IS and EIGRP labs (the login, configuration mode, the host name and the
// three FastEthernet ports), written once.
#include <initializer_list>

#include "engine/challenges/Lab.h"
#include "engine/challenges/LabView.h"
#include "engine/console/ConsoleHost.h"
#include "engine/console/Tables.h"

namespace brevik::router_lab {

// Up to this many ticks in a lab.
using Ticks = FewOf<TaskTick, 32>;

// "show running-config" and "show startup-config" both count as looking at the configuration.
inline constexpr FewOf<std::string_view, 4> kShowConfiguration{"priv.show-running-configuration",
                                                              "priv.show-startup-config"};

inline bool namedRouterA(const LabView& v) { return v.router().hostnameIs("routera"); }
inline bool routeTableIs(const LabView& v, priv::RouteTable table) { return priv::routeTableShown(v.router()) == table; }
inline bool protocolDisplayIs(const LabView& v, priv::ProtocolDisplay display) {
    return priv::protocolDisplayShown(v.router()) == display;
}
inline bool staticRipTable(const LabView& v) { return routeTableIs(v, priv::RouteTable::StaticRip); }
inline bool ripDisplay(const LabView& v) { return protocolDisplayIs(v, priv::ProtocolDisplay::Rip); }
inline bool ownAddressAnswered(const LabView& v) { return priv::pingsOwnAddress(v.router()); }

// The opening tasks of a router lab, on its own window.
struct OpeningTasks {
    const Task* enterPrivilegedExec;
    const Task* enterConfiguration;
    const Task* hostnameRouterA;  // null: the lab does not ask for it
    const Task* fa00Configured;
    const Task* fa00Enabled;
    const Task* fa01Configured;
    const Task* fa01Enabled;
    const Task* fa02Configured;
    const Task* fa02Enabled;
    // The login after the flash upgrade ticks the first task too (all but the IS-IS lab).
    bool loginAfterUpgrade = true;
};

// The opening tasks' ticks, followed by the lab's own.
constexpr Ticks withOpening(const OpeningTasks& t, std::initializer_list<TaskTick> own) {
    Ticks out;
    std::initializer_list<TaskTick> opening{
        {t.enterPrivilegedExec, t.loginAfterUpgrade ? FewOf<std::string_view, 4>{"user.password.router-a",
                                                                               "user.password.after-upgrade"}
                                                    : FewOf<std::string_view, 4>{"user.password.router-a"}},
        {t.enterConfiguration, {"priv.configure-terminal"}},
        {t.hostnameRouterA, {"config.hostname"}, kAnyDevice, namedRouterA},
        {t.fa00Configured, {"address.router-a.fa0-0"}},
        {t.fa00Enabled, {"interface.no-shutdown.fa0-0"}},
        {t.fa01Configured, {"address.router-a.fa0-1"}},
        {t.fa01Enabled, {"interface.no-shutdown.fa0-1"}},
        {t.fa02Configured, {"address.router-a.fa0-2"}},
        {t.fa02Enabled, {"interface.no-shutdown.fa0-2"}},
    };
    for (const TaskTick& tick : opening)
        if (tick.task) out.push(tick);
    for (const TaskTick& tick : own) out.push(tick);
    return out;
}

}  // namespace brevik::router_lab
