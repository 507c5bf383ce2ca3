// Player 1's weapons in the forest under game_sim: a scripted gamepad holds the trigger for 30
// frames, and the dumps show each weapon's shots, the frames between them and the rounds left.
#include <gtest/gtest.h>

#include <sstream>

#include "support/sim_run.hpp"

namespace {

struct fired {
    std::vector<int> shot_frames;  // frames in which a round was spent (or, for the rifle, it sounded)
    double rounds_left = -1;
    double wap_after = -1;
};

fired hold_trigger(int wap, double rounds, const char* sound) {
    std::ostringstream script;
    script << "2 pad connect 0\n2 set game_logic.control 2\n2 set solo.control 2\n"
           << "3 set solo.wap " << wap << "\n3 set solo.wap" << wap << "b " << rounds << "\n"
           << "5 pad axis 0 rt 1\n";
    for (int f = 5; f <= 34; ++f) script << f << " dump\n";
    const auto run = support::run_sim(script.str(), {"--room", "area_forest", "--frames", "34"});
    const std::string rounds_field = "wap" + std::to_string(wap) + "b";
    fired out;
    double last = rounds;
    for (int frame = 5; frame <= 34; ++frame) {
        const auto& d = run.at(frame);
        EXPECT_EQ(d.room(), "area_forest");
        const double now = d.field("solo", rounds_field);
        // The endless rifle spends no round: its shots are its sounds.
        const bool shot = now < last || (wap == 1 && d.sounds(sound) > 0);
        last = now;
        if (shot) out.shot_frames.push_back(frame);
        out.rounds_left = now;
        out.wap_after = d.field("solo", "wap");
    }
    return out;
}

}  // namespace

TEST(weapons_sim, thirty_frames_of_trigger_give_each_weapon_its_shots_cooldown_and_rounds) {
    struct row { int wap; const char* sound; int shots; int period; };
    const row rows[] = {
        {1, "assault1_snd", 10, 3}, {2, "trai_snd", 15, 2}, {3, "heavyass", 15, 2}, {5, "pompe_snd", 2, 15},
        {7, "fire_snd", 6, 5},      {8, "rocket_snd", 1, 0}, {10, "m4a1_snd", 30, 1},
    };
    for (const row& c : rows) {
        fired f = hold_trigger(c.wap, 100, c.sound);
        ASSERT_EQ(static_cast<int>(f.shot_frames.size()), c.shots) << "weapon " << c.wap;
        EXPECT_EQ(f.shot_frames.front(), 5) << "the first shot comes with the trigger";
        for (std::size_t i = 1; i < f.shot_frames.size(); ++i)
            EXPECT_EQ(f.shot_frames[i] - f.shot_frames[i - 1], c.period) << "weapon " << c.wap;
        EXPECT_EQ(f.rounds_left, c.wap == 1 ? 100 : 100 - c.shots) << "weapon " << c.wap;
    }
}

TEST(weapons_sim, the_last_round_empties_the_gun_and_the_rifle_takes_over) {
    fired f = hold_trigger(10, 12, "m4a1_snd");
    EXPECT_EQ(f.shot_frames.size(), 12u);
    EXPECT_EQ(f.rounds_left, 0);
    EXPECT_EQ(f.wap_after, 1);
}
