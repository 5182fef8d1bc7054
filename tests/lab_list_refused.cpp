// A lab list with one fault, compiled on its own: the build refuses it and names the fault
// (tests/CMakeLists.txt checks the compiler's message). REFUSED_CASE 0 is a sound list that
// compiles.
#include "engine/challenges/labs/AllLabs.h"

namespace brevik::refused {

inline constexpr const char* kForm = "Form41";
inline constexpr Task First{kForm, "Check1", "Do one thing"};
inline constexpr Task Unticked{kForm, "Check2", "Do another thing"};
inline constexpr std::array all{&First, &Unticked};

#if REFUSED_CASE == 1  // a task that no rule can tick: only its neighbour has one
inline constexpr TaskTick ticks[] = {{&First, {"priv.show-ip-route"}}};
#else
inline constexpr TaskTick ticks[] = {{&First, {"priv.show-ip-route"}}, {&Unticked, {"priv.show-run"}}};
#endif

inline constexpr Lab newLab{
    .id = REFUSED_CASE == 2 ? "ospf" : "new-lab",  // 2: the id of a lab that exists
    .entry = "Chapter 99 - New",
    .checklist = {.form = kForm, .caption = "New", .x = 0, .y = 0, .width = 3000, .height = 3000,
                  .closeButton = true, .tasks = all},
    .setup = {.windowsShown = {kForm}, .boxesCleared = all},
    .ticks = ticks,
};

inline constexpr std::array<const Lab*, 3> list{&lab::staticRoutes, &lab::ospf, &newLab};
static_assert(kLabListIsSound<list>);

}  // namespace brevik::refused
