// Player 1 in the game's own first level under game_sim: scripted keys and a gamepad move, run
// and stop it by the game's numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "sim/runner.hpp"
#include "support/test_world.hpp"

namespace {

struct solo_sim : ::testing::Test {
    support::temp_dir dir;
    // frame -> player 1's (x, y) in the dumps of a run of `frames` frames under `script`.
    std::map<int, std::pair<double, double>> run(const std::string& script, int frames) {
        std::ofstream(dir.path / "s.sim") << script;
        std::ostringstream err;
        const std::string dump = (dir.path / "d.jsonl").string();
        EXPECT_EQ(sim::run({"--room", "area_forest", "--frames", std::to_string(frames), "--script", (dir.path / "s.sim").string(), "--dump", dump,
                            "--save-dir", (dir.path / "save").string()},
                           err),
                  0)
            << err.str();
        std::map<int, std::pair<double, double>> out;
        std::ifstream in(dump);
        for (std::string line; std::getline(in, line);) {
            auto d = nlohmann::json::parse(line);
            EXPECT_EQ(d["room"], "area_forest");
            for (const auto& a : d["actors"])
                if (a["type"] == "solo") out[d["frame"].get<int>()] = {a["x"].get<double>(), a["y"].get<double>()};
        }
        return out;
    }
};

}  // namespace

TEST_F(solo_sim, the_forest_holds_player_1_near_its_middle) {
    auto at = run("2 dump\n", 2);
    ASSERT_EQ(at.count(2), 1u);
    EXPECT_EQ(at[2].first, 750);
    EXPECT_EQ(at[2].second, 780);
}

TEST_F(solo_sim, keys_walk_7_px_run_11_from_the_next_frame_and_stop_on_release) {
    auto at = run("3 key down d\n"
                  "5 dump\n"
                  "6 key down shift\n"
                  "6 dump\n"
                  "7 dump\n"
                  "8 key up d\n"
                  "8 key up shift\n"
                  "8 dump\n"
                  "9 key down s\n"
                  "9 dump\n",
                  9);
    EXPECT_EQ(at[5].first, 750 + 3 * 7);
    EXPECT_EQ(at[6].first, 750 + 4 * 7) << "the first frame of Shift still walks";
    EXPECT_EQ(at[7].first, 750 + 4 * 7 + 11);
    EXPECT_EQ(at[8].first, at[7].first) << "released: it stops at once";
    EXPECT_EQ(at[9].second, 780 + 7) << "the run ended with the keys";
}

TEST_F(solo_sim, the_gamepad_walks_a_full_step_for_any_tilt_and_runs_in_the_same_frame) {
    auto at = run("2 pad connect 0\n"
                  "2 set game_logic.control 2\n"
                  "2 set solo.control 2\n"
                  "3 pad axis 0 lx -0.5\n"
                  "3 dump\n"
                  "4 pad down 0 lb\n"
                  "4 dump\n"
                  "5 pad axis 0 lx 0\n"
                  "5 dump\n",
                  5);
    EXPECT_EQ(at[3].first, 750 - 7);
    EXPECT_EQ(at[4].first, 750 - 7 - 11);
    EXPECT_EQ(at[5].first, at[4].first);
}

TEST_F(solo_sim, pushed_diagonally_into_a_hedge_face_of_the_level_player_1_slides_along_it) {
    // The face at x 1056 of the block east of the start (1056..1120 by 736..800): walked up to it,
    // then pushed down along it, by keys and by the gamepad. Its box reaches 15 px from its centre,
    // so it stands 4 px short of the face, then slides down at a diagonal step's 4.95 px a frame
    // until it clears the block's lower edge at y 800 and goes on diagonally.
    const double slide = 7 * std::sqrt(0.5);
    struct row { const char* name; const char* script; };
    const row rows[] = {
        {"keys", "2 key down d\n"
                 "60 key down s\n"},
        {"gamepad", "2 pad connect 0\n"
                    "2 set game_logic.control 2\n"
                    "2 set solo.control 2\n"
                    "3 pad axis 0 lx 1\n"
                    "60 pad axis 0 lx 0.7\n"
                    "60 pad axis 0 ly 0.7\n"},
    };
    for (const row& c : rows) {
        std::string script = c.script;
        for (int f = 59; f <= 76; ++f) script += std::to_string(f) + " dump\n";
        auto at = run(script, 76);
        EXPECT_EQ(at[59].first, 1037) << c.name << ": up to the face";
        EXPECT_EQ(at[59].second, 780) << c.name;
        for (int f = 60; f <= 66; ++f) {
            EXPECT_EQ(at[f].first, 1037) << c.name << " frame " << f;
            EXPECT_NEAR(at[f].second, 780 + (f - 59) * slide, 1e-9) << c.name << " frame " << f;
        }
        EXPECT_GT(at[76].first, 1056) << c.name << ": past the block, on its way again";
    }
}
