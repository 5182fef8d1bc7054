#pragma once
// A session that works in the configuration modes: reaching global configuration on a chosen
// router, reading checklist ticks by task text, and snapshots of the routers' tables.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "RandomLines.h"
#include "Session.h"
#include "engine/console/TextBox.h"

namespace brevik::test {

inline constexpr const char* kRouterClick[3] = {"Form1.Command10", "Form1.Image24", "Form1.Image26"};

struct ConfigSession : Session {
    // The router selected, logged in, and in global configuration mode through "conf t".
    void configure(int device = 0) {
        sim.click(kRouterClick[device]);
        lines({"", "en", "Tacos", "conf t"});
        ASSERT_EQ(console.cliMode, GlobalConfig) << "conf t did not reach global configuration";
        ASSERT_EQ(commandLine(), console.hostname() + "(config)# ");
    }
    // From global configuration into line configuration.
    void configureLine(int device = 0) {
        configure(device);
        line("line vty 0 4");
        ASSERT_EQ(console.cliMode, LineConfig);
    }

    // The box of `form` that carries `task`, ticked or not (false while the window is not loaded).
    bool ticked(std::string_view form, std::string_view task) const {
        const ChecklistWindow* w = findChecklistWindow(form);
        if (!w) return false;
        for (const auto& t : w->tasks)
            if (t.text == task) return sim.checklists.value(form, t.control) == 1;
        ADD_FAILURE() << "no task \"" << task << "\" on " << form;
        return false;
    }

    using Column = std::array<std::string, ConfigTable::kRows>;
    using AddressColumn = std::array<std::string, AddressTable::kRows>;
    Column column(int device) const {
        Column out;
        for (int r = 0; r < ConfigTable::kRows; ++r) out[r] = console.table.get(device, r);
        return out;
    }
    AddressColumn addressColumn(int device) const {
        AddressColumn out;
        for (int r = 0; r < AddressTable::kRows; ++r) out[r] = console.addresses.get(device, r);
        return out;
    }
};

}  // namespace brevik::test
