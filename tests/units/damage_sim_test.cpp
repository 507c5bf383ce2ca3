// Player 1 falling in the forest under game_sim, in both modes: where the walkers reach it, and
// the game-over screen 100 frames later.
#include <gtest/gtest.h>

#include "support/sim_run.hpp"

TEST(damage_sim, player_1_falls_where_the_walkers_reach_it_and_the_game_is_over_100_frames_later) {
    struct row { int mode; int walkers_after; };
    for (const row& c : {row{1, 1}, row{2, 2}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        const auto run = support::run_sim("1 set game_logic.mode 5\n"  // alone: no mate shoots the walker first
                                          "1 goto area_forest\n"
                                          "2 set solo.life 3\n"
                                          "2 set game_logic.mode " + std::to_string(c.mode) + "\n"
                                          "2 create zomb 800 780\n"
                                          "5 dump\n6 dump\n105 dump\n106 dump\n",
                                          {"--room", "area_forest", "--frames", "106"});
        // Three wounds from 3 life: -0.9 at frame 5, removed in the next end of frame.
        EXPECT_NEAR(run.at(5).field("solo", "life"), 3 - 3 * 1.3, 1e-9);
        const auto& fell = run.at(6);
        EXPECT_EQ(fell.count("solo"), 0);
        EXPECT_GE(fell.sounds("hero_die_snd"), 1);
        ASSERT_EQ(fell.count("blood_floor"), 1);
        EXPECT_EQ(fell.field("blood_floor", "x"), 750);
        EXPECT_EQ(fell.count("o_stick_L") + fell.count("o_stick_R"), 0);
        EXPECT_EQ(fell.count("zomb"), c.walkers_after) << "in the infection mode it rises as a walker";
        EXPECT_EQ(run.at(105).count("o_dead_txt"), 0);
        EXPECT_EQ(run.at(106).count("o_dead_txt"), 1);
    }
}
