#pragma once
// The challenge catalogue: the entries of the main window's challenge list, what choosing each
// one sets up and the lab it leads to. Every entry is one row of data; one function applies a
// row. The number of entries is written nowhere else.
#include <utility>
#include <vector>

#include "engine/challenges/ChecklistTasks.h"
#include "engine/challenges/Lab.h"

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

// The border of the main window's router click areas after the set-up.
enum class RouterHighlight { Unchanged, None, RouterA };

struct ChallengeSetup {
    const char* entry;  // the text of the list entry
    // The VLAN challenge works at the switch console, not at the routers.
    bool atSwitch;
    std::vector<const char*> windowsShown;  // in the order they are shown
    std::vector<const Task*> boxesCleared;
    // Rows of the selected router that the set-up writes (the lab expects these protocols up).
    std::vector<int> protocolRowsUp;
    bool resetsCommonRows;      // the routing section, static-route and network lines emptied
    bool clearsPingTargets;     // AddressTable rows 25 to 28 emptied
    bool clearsBgpSet;          // BgpSet with the other protocol flags
    bool clearsCounters;        // NoShutCount and StaticRouteCount
    RouterHighlight highlight;
    const Lab* lab;  // what completes it (labs/)
};

// The catalogue in list order (list position = index).
const std::vector<ChallengeSetup>& challengeCatalogue();

// The set-up of a router challenge (positions 1 to 6) on the router selected at that moment;
// choosing the same challenge again repeats it. The VLAN challenge's row is not applied here.
void applyRouterChallenge(Simulator& sim, const ChallengeSetup& row);

// The common row reset: row and text.
const std::vector<std::pair<int, const char*>>& commonRowReset();

}  // namespace brevik
