/*
 * Starts a one-room sandbox and checks that three frames count as three.
 */
#include <gtest/gtest.h>

#include "support/test_world.hpp"

TEST(smoke, world_runs_a_frame) {
    support::sandbox s({support::room("t_empty")});
    s.w().start();
    s.frames(3);
    EXPECT_EQ(s.w().frame_number(), 3u);
    EXPECT_EQ(s.w().room_name(), "t_empty");
}
