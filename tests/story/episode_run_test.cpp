// EPISODE I played to its end as its scenario plays it: the raised episode counter is in the
// settings file when the run leaves the end room, and a new start of the game reads it back.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/sim_run.hpp"
#include "support/test_world.hpp"

TEST(episode_1, its_first_play_stores_the_opened_episode_for_the_next_start) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/tests/scenarios/episode_1_plays_by_a_players_inputs_to_its_end.sim");
    ASSERT_TRUE(in) << "the scenario file";
    std::stringstream script;
    script << in.rdbuf();
    support::temp_dir dir;
    const std::string save = (dir.path / "save").string();
    const support::sim_run run = support::run_sim(script.str(), {"--frames", "2340", "--save-dir", save});
    EXPECT_EQ(run.last().room(), "r_menustory");
    std::ifstream file(dir.path / "save" / "DATAdemo.SAV");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("[A9]\nB9 = 1\n"), std::string::npos) << text.str();
    const support::sim_run next = support::run_sim("", {"--frames", "1", "--save-dir", save});
    EXPECT_EQ(next.last().logic("episodelock"), 1);
}
