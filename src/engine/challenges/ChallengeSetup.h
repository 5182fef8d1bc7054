#pragma once
// The challenge list of the main window: its entries are the labs (labs/AllLabs.h) in list
// order, and choosing one runs the lab's set-up (Lab::setup) on the router selected at that
// moment; choosing the same challenge again repeats it.
#include <utility>
#include <vector>

#include "engine/challenges/labs/AllLabs.h"

namespace brevik {

class Simulator;

// The entries of the challenge list by position.
enum ChallengePosition : int {
    VlanChallenge = 0,
    StaticRoutesChallenge = 1,
    Ripv2Challenge = 2,
    OspfChallenge = 3,
    IsisChallenge = 4,
    EigrpChallenge = 5,
    BgpChallenge = 6,
};

// The set-up of a router lab on the router selected at that moment. The switch lab's set-up is
// the simulator's (it trades the main window for the switch console).
void applyRouterChallenge(Simulator& sim, const Lab& lab);

// The common row reset: row and text.
const std::vector<std::pair<int, const char*>>& commonRowReset();

}  // namespace brevik
