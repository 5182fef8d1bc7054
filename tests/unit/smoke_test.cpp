/*
 * Starting a simulator leaves the router console's command line holding the start greeting.
 */
#include <gtest/gtest.h>
#include "Simulator.h"
TEST(Smoke, Starts) { brevik::Simulator s; EXPECT_EQ(s.router.commandLine.text(), "Press RETURN to get started!"); }
