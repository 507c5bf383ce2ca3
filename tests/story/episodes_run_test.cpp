// EPISODES II to VII played to their ends as their scenarios play them, one after the other on
// one save folder: the end of each stores the next episode opened (II opens III, ... VII opens
// VIII), and a new start of the game reads each back.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/sim_run.hpp"
#include "support/test_world.hpp"

namespace {

std::string scenario(const char* name) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/tests/scenarios/" + name + ".sim");
    if (!in) throw std::runtime_error(std::string("no scenario ") + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string settings(const support::temp_dir& dir) {
    std::ifstream file(dir.path / "save" / "DATAdemo.SAV");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

TEST(story_episodes, each_first_play_stores_the_next_episode_opened_for_the_next_start) {
    support::temp_dir dir;
    const std::string save = (dir.path / "save").string();
    struct step {
        const char* scenario;
        const char* frames;
        double stored;
    };
    for (const step& s : {step{"episode_2_plays_from_the_menu_back_to_it_and_opens_episode_3", "2700", 2},
                          step{"episode_3_plays_from_the_menu_back_to_it_and_opens_episode_4", "4150", 3},
                          step{"episode_4_plays_from_the_menu_back_to_it_and_opens_episode_5", "2850", 4},
                          step{"episode_5_plays_from_the_menu_back_to_it_and_opens_episode_6", "3150", 5},
                          step{"episode_6_plays_from_the_menu_back_to_it_and_opens_episode_7", "2560", 6},
                          step{"episode_7_plays_from_the_menu_back_to_it_and_opens_episode_8", "2300", 7}}) {
        SCOPED_TRACE(s.scenario);
        const support::sim_run run = support::run_sim(scenario(s.scenario), {"--frames", s.frames, "--save-dir", save});
        EXPECT_EQ(run.last().room(), "r_menustory");
        const std::string text = settings(dir);
        EXPECT_NE(text.find("[A9]\nB9 = " + std::to_string(static_cast<int>(s.stored)) + "\n"), std::string::npos) << text;
        const support::sim_run next = support::run_sim("", {"--frames", "1", "--save-dir", save});
        EXPECT_EQ(next.last().logic("episodelock"), s.stored);
    }
}
