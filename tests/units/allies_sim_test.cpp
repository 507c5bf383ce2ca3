// The allies in the game's own first level under game_sim: with one player the mate clears the
// first wave while player 1 stands idle; with two players and two pads, player 2 walks, fires,
// throws and kicks on its own pad.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "sim/runner.hpp"
#include "support/test_world.hpp"

namespace {

// googletest makes a new fixture for each test, so script, dump and save folder start out fresh
// every time.
struct allies_sim : ::testing::Test {
    support::temp_dir dir;
    std::vector<nlohmann::json> run(const std::string& script, int frames) {
        std::ofstream(dir.path / "s.sim") << script;
        std::ostringstream err;
        const std::string dump = (dir.path / "d.jsonl").string();
        // A failed run is recorded but does not stop the test, and the list may then come back
        // short or empty. Callers therefore assert its size before they index it.
        EXPECT_EQ(sim::run({"--room", "area_forest", "--frames", std::to_string(frames), "--script", (dir.path / "s.sim").string(), "--dump", dump,
                            "--save-dir", (dir.path / "save").string()},
                           err),
                  0)
            << err.str();
        std::vector<nlohmann::json> out;
        std::ifstream in(dump);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    // Matches the exact type name only; a group name would count 0, unlike sim_frame::actors.
    static int count(const nlohmann::json& d, const std::string& type) {
        int n = 0;
        for (const auto& a : d["actors"]) n += a["type"] == type ? 1 : 0;
        return n;
    }
    // The first match in dump order, or null; it points into d, which must outlive it.
    static const nlohmann::json* one(const nlohmann::json& d, const std::string& type) {
        for (const auto& a : d["actors"])
            if (a["type"] == type) return &a;
        return nullptr;
    }
};

}  // namespace

TEST_F(allies_sim, with_one_player_the_mate_clears_the_first_wave_while_player_1_stands_by) {
    std::string script;
    // Asks for 40 dumps, at frames 50, 100 and so on up to 2000, so the mate is checked all along
    // the run and not just at its end.
    for (int f = 50; f <= 2000; f += 50) script += std::to_string(f) + " dump\n";
    const auto dumps = run(script, 2000);
    ASSERT_FALSE(dumps.empty());
    EXPECT_EQ(count(dumps.front(), "IA_2"), 1);
    EXPECT_EQ(count(dumps.front(), "solo2"), 0);
    // ASSERT stops at the first dump without the mate, so the message names that frame and later
    // ones add no noise.
    for (const auto& d : dumps) ASSERT_EQ(count(d, "IA_2"), 1) << "frame " << d["frame"];
    const auto& last = dumps.back();
    EXPECT_GE(last["game_logic"]["wave"].get<double>(), 2) << "the first wave was cleared";
    EXPECT_GE(last["game_logic"]["zombkill"].get<double>(), 5);
    EXPECT_EQ(one(last, "solo")->at("fields")["wap1b"], 999) << "player 1 never fired";
}

TEST_F(allies_sim, with_two_players_player_2_walks_fires_throws_and_kicks_on_its_own_pad) {
    // The mode is set in frame 1 and the room entered again, so that it is built for two players.
    // The dumps come back in script order: index 0 is frame 5, 1 is 20, 2 is 26, 3 is 40 and 4 is
    // 75. Pad 1 is player 2's; pad 0 is connected but gets no input.
    const auto dumps = run("1 pad connect 0\n"
                           "1 pad connect 1\n"
                           "1 set game_logic.multi 2\n"
                           "1 set game_logic.control 2\n"
                           "1 goto area_forest\n"  // entered anew with two players
                           "5 dump\n"
                           "10 pad axis 1 lx 1\n"
                           "20 pad axis 1 lx 0\n"
                           "20 dump\n"
                           "25 pad axis 1 rt 1\n"
                           "26 dump\n"
                           "27 pad axis 1 rt 0\n"
                           "40 pad down 1 rb\n"
                           "40 dump\n"
                           "41 pad up 1 rb\n"
                           "70 pad axis 1 lt 1\n"
                           "71 pad axis 1 lt 0\n"
                           "75 dump\n",
                           75);
    // At least five, since the checks below index up to 4; the count leaves room for a further
    // dump of the last frame.
    ASSERT_GE(dumps.size(), 5u);
    const auto p2 = [](const nlohmann::json& d) { return one(d, "solo2"); };
    // ASSERT, because x0 is read through this pointer.
    ASSERT_NE(p2(dumps[0]), nullptr);
    EXPECT_EQ(count(dumps[0], "IA_2"), 0);
    EXPECT_EQ(count(dumps[0], "leg_solo2"), 1);
    const double x0 = (*p2(dumps[0]))["x"];
    // The stick is pushed at frame 10 and centred at frame 20, so 10 x 7 = 70 px. The match is
    // exact: a slow start or a slide after the release would fail it.
    EXPECT_EQ((*p2(dumps[1]))["x"].get<double>(), x0 + 10 * 7) << "ten frames at 7 px";
    EXPECT_EQ(one(dumps[1], "solo")->at("x"), 750) << "player 1's pad stood still";
    // The trigger goes down at 25 and up at 27, so the dump of 26 falls while it is still held.
    EXPECT_EQ((*p2(dumps[2]))["fields"]["shoot"], 1);
    EXPECT_GE(count(dumps[2], "bulletplay_niv1"), 1);
    // Button and dump share frame 40, so the grenade must exist by the end of the very frame of
    // the press.
    EXPECT_EQ(count(dumps[3], "grenade_bullet2"), 1);
    EXPECT_EQ((*p2(dumps[3]))["fields"]["frag"], 4);
    EXPECT_EQ(count(dumps[4], "o_cross2"), 1) << "the kick's probe, five frames after the trigger";
    EXPECT_EQ((*p2(dumps[4]))["fields"]["attack"], 1);
}
