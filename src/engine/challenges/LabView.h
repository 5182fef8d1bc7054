#pragma once
// What a lab's conditions may look at when a rule has answered: the two consoles, read only,
// and whether the first lab host has the lab's default gateway. Nothing else of the simulator.
#include "engine/console/PrivilegedExecActions.h"
#include "engine/console/RouterConsole.h"
#include "engine/switch/SwitchConsole.h"

namespace brevik {

class LabView {
public:
    // `gateway` answers gatewayConfigured(): looking at the host's dialog loads it, as the
    // windows do, so it is the one look that can change something.
    LabView(const RouterConsole& router, const SwitchConsole& switchConsole, bool (*gateway)(void*), void* context)
        : router_(router), switch_(switchConsole), gateway_(gateway), context_(context) {}

    const RouterConsole& router() const { return router_; }
    const SwitchConsole& switchConsole() const { return switch_; }
    // True when the first host's default-gateway box holds the lab gateway exactly.
    bool gatewayConfigured() const { return gateway_(context_); }

private:
    const RouterConsole& router_;
    const SwitchConsole& switch_;
    bool (*gateway_)(void*);
    void* context_;
};

}  // namespace brevik
