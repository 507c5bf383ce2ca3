// Player 1's weapons in the game's own first level under game_sim: a scripted gamepad holds the
// trigger for 30 frames, and the dumps show each weapon's shots, the frames between them and the
// rounds left.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "sim/runner.hpp"
#include "support/test_world.hpp"

namespace {

struct fired {
    std::vector<int> shot_frames;  // frames in which a round was spent (or, for the rifle, it sounded)
    double rounds_left = -1;
    double wap_after = -1;
};

struct weapons_sim : ::testing::Test {
    support::temp_dir dir;
    fired hold_trigger(int wap, double rounds, const char* sound) {
        // Script lines go in frame order.
        std::ostringstream script;
        script << "2 pad connect 0\n2 set game_logic.control 2\n2 set solo.control 2\n"
               << "3 set solo.wap " << wap << "\n3 set solo.wap" << wap << "b " << rounds << "\n"
               << "4 dump\n5 pad axis 0 rt 1\n";
        for (int f = 5; f <= 34; ++f) script << f << " dump\n";
        std::ofstream(dir.path / "s.sim") << script.str();
        std::ostringstream err;
        const std::string dump = (dir.path / "d.jsonl").string();
        EXPECT_EQ(sim::run({"--room", "area_forest", "--frames", "34", "--script", (dir.path / "s.sim").string(), "--dump", dump, "--save-dir",
                            (dir.path / "save").string()},
                           err),
                  0)
            << err.str();
        fired out;
        double last = rounds;
        std::ifstream in(dump);
        for (std::string line; std::getline(in, line);) {
            auto d = nlohmann::json::parse(line);
            EXPECT_EQ(d["room"], "area_forest");
            const int frame = d["frame"].get<int>();
            if (frame < 5) continue;
            for (const auto& a : d["actors"]) {
                if (a["type"] != "solo") continue;
                const double now = a["fields"]["wap" + std::to_string(wap) + "b"].get<double>();
                bool shot = now < last;
                last = now;
                if (wap == 1)
                    for (const auto& s : d["sounds"]) shot = shot || s["name"] == sound;
                if (shot && (out.shot_frames.empty() || out.shot_frames.back() != frame)) out.shot_frames.push_back(frame);
                out.rounds_left = now;
                out.wap_after = a["fields"]["wap"].get<double>();
            }
        }
        return out;
    }
};

}  // namespace

TEST_F(weapons_sim, thirty_frames_of_trigger_give_each_weapon_its_shots_cooldown_and_rounds) {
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

TEST_F(weapons_sim, the_last_round_empties_the_gun_and_the_rifle_takes_over) {
    fired f = hold_trigger(10, 12, "m4a1_snd");
    EXPECT_EQ(f.shot_frames.size(), 12u);
    EXPECT_EQ(f.rounds_left, 0);
    EXPECT_EQ(f.wap_after, 1);
}
