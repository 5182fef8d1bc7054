// The checklist windows: ticks, clears, showing and hiding, and the title-bar close that
// discards a window with its ticks.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Session.h"

namespace brevik::test {
namespace {

TEST(Checklists, CatalogueHasSevenWindowsWithDistinctBoxes) {
    const std::pair<const char*, std::size_t> sizes[] = {{"Form10", 12}, {"Form11", 17}, {"Form13", 16}, {"Form14", 16},
                                                         {"Form15", 15}, {"Form23", 16}, {"Form40", 21}};
    ASSERT_EQ(checklistWindows().size(), 7u);
    for (const auto& [form, count] : sizes) {
        SCOPED_TRACE(form);
        const ChecklistWindow* w = findChecklistWindow(form);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->tasks.size(), count);
        std::set<std::string> controls, texts;
        for (const auto& t : w->tasks) {
            controls.insert(t.control);
            texts.insert(t.text);
        }
        EXPECT_EQ(controls.size(), count);  // a task text names exactly one box
        EXPECT_EQ(texts.size(), count);
    }
    EXPECT_EQ(findChecklistWindow("Form1"), nullptr);
}

// Each window's task list is made of tasks defined for that window: a task borrowed from
// another list would draw in this window and tick the other one.
TEST(Checklists, EveryTaskBelongsToTheWindowThatListsIt) {
    auto check = [](const char* form, const auto& all) {
        SCOPED_TRACE(form);
        const ChecklistWindow* w = findChecklistWindow(form);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->tasks.size(), all.size());
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_STREQ(all[i]->form, form);
            EXPECT_EQ(w->tasks[i].control, all[i]->control);
            EXPECT_EQ(w->tasks[i].text, all[i]->text);
        }
    };
    check("Form10", tasks::staticRoutes::all);
    check("Form11", tasks::ripv2::all);
    check("Form13", tasks::ospf::all);
    check("Form14", tasks::eigrp::all);
    check("Form15", tasks::bgp::all);
    check("Form23", tasks::vlan::all);
    check("Form40", tasks::isis::all);
    // The EIGRP list shares its first nine texts with the OSPF list, on its own boxes.
    EXPECT_STREQ(tasks::eigrp::Fa02Enabled.text, "Enable fa 0/2");
    EXPECT_STREQ(tasks::eigrp::Fa02Enabled.control, "Check9");
}

TEST(Checklists, TickLoadsTheWindowInvisiblyAndKeepsOtherBoxesClear) {
    Session s;
    s.sim.checklists.tick(tasks::bgp::Fa00Configured);
    EXPECT_TRUE(s.sim.windows.isLoaded("Form15"));
    EXPECT_FALSE(s.sim.windows.isVisible("Form15"));
    const auto boxes = s.sim.checklists.boxes("Form15");
    EXPECT_EQ(boxes.size(), 15u);
    for (const auto& [control, value] : boxes) EXPECT_EQ(value, control == "Check4" ? 1 : 0) << control;

    // Ticking twice changes nothing; the same text on several windows ticks each.
    s.sim.checklists.tick(tasks::bgp::Fa00Configured);
    EXPECT_EQ(s.sim.checklists.value(tasks::bgp::Fa00Configured), 1);
    s.sim.checklists.tick(tasks::ospf::Fa02Enabled, tasks::eigrp::Fa02Enabled);
    EXPECT_EQ(s.sim.checklists.value(tasks::ospf::Fa02Enabled), 1);
    EXPECT_EQ(s.sim.checklists.value(tasks::eigrp::Fa02Enabled), 1);
    s.sim.checklists.tick(tasks::isis::IsisOnFa00);
    EXPECT_EQ(s.sim.checklists.value(tasks::isis::IsisOnFa00), 1);
}

TEST(Checklists, ClearUntoggles) {
    Session s;
    s.sim.checklists.tick(tasks::staticRoutes::ShowIpRoute);
    s.sim.checklists.clear(tasks::staticRoutes::ShowIpRoute);
    EXPECT_EQ(s.sim.checklists.value(tasks::staticRoutes::ShowIpRoute), 0);
    // Clearing on a window not yet loaded loads it with every box clear.
    s.sim.checklists.clear(tasks::ripv2::EnterPrivilegedExec);
    EXPECT_TRUE(s.sim.windows.isLoaded("Form11"));
    EXPECT_EQ(s.sim.checklists.boxes("Form11").size(), 17u);
}

TEST(Checklists, CloseButtonHidesAndKeepsTicks) {
    Session s;
    s.sim.windows.show("Form11");
    s.sim.checklists.tick(tasks::ripv2::ShowStart);
    EXPECT_FALSE(s.sim.click("Form40.Command1"));  // no Close button there (and not visible)
    ASSERT_TRUE(s.sim.click("Form11.Command1"));
    EXPECT_FALSE(s.sim.windows.isVisible("Form11"));
    EXPECT_FALSE(s.sim.click("Form11.Command1"));  // a hidden window takes no clicks
    s.sim.checklists.tick(tasks::ripv2::EnableRip);
    s.sim.windows.show("Form11");
    EXPECT_EQ(s.sim.checklists.value(tasks::ripv2::ShowStart), 1);
    EXPECT_EQ(s.sim.checklists.value(tasks::ripv2::EnableRip), 1);
}

TEST(Checklists, BgpCloseButtonAlsoHidesTheDiagram) {
    Session s;
    s.sim.windows.show("Form15");
    s.sim.windows.show("Form16");
    ASSERT_TRUE(s.sim.click("Form15.Command1"));
    EXPECT_FALSE(s.sim.windows.isVisible("Form15"));
    EXPECT_FALSE(s.sim.windows.isVisible("Form16"));

    // Hiding the diagram touches it: a diagram never shown is created, hidden.
    Session fresh;
    fresh.sim.windows.show("Form15");
    ASSERT_TRUE(fresh.sim.click("Form15.Command1"));
    EXPECT_TRUE(fresh.sim.windows.isLoaded("Form16"));
    EXPECT_FALSE(fresh.sim.windows.isVisible("Form16"));
}

TEST(Checklists, TitleBarCloseDiscardsTheTicks) {
    for (const char* form : {"Form10", "Form23", "Form40"}) {
        SCOPED_TRACE(form);
        Session s;
        const std::string control = findChecklistWindow(form)->tasks.front().control;
        s.sim.windows.show(form);
        s.sim.checklists.tickControl(form, control);
        ASSERT_TRUE(s.sim.close(form));
        EXPECT_FALSE(s.sim.windows.isLoaded(form));
        EXPECT_TRUE(s.sim.checklists.boxes(form).empty());
        EXPECT_EQ(s.sim.checklists.value(form, control), 0);
        EXPECT_FALSE(s.sim.close(form));  // nothing left to close

        // The next touch loads it afresh, every box clear.
        s.sim.windows.show(form);
        EXPECT_EQ(s.sim.checklists.value(form, control), 0);
        EXPECT_EQ(s.sim.checklists.boxes(form).size(), findChecklistWindow(form)->tasks.size());
    }
}

// A tick that an interpreter sets while the window was closed is there when it is shown.
TEST(Checklists, TickWhileClosedShowsLater) {
    Session s;
    s.sim.windows.show("Form10");
    ASSERT_TRUE(s.sim.close("Form10"));
    ASSERT_TRUE(s.sim.click("Form1.Command10"));
    EXPECT_FALSE(s.sim.windows.isVisible("Form10"));
    s.sim.windows.show("Form10");
    EXPECT_EQ(s.sim.checklists.value(tasks::staticRoutes::RouterASelected), 1);
}

}  // namespace
}  // namespace brevik::test
