// The fight in the game's own first level under game_sim: walkers placed by a script chase
// player 1, hurt it at its side, die to the zones and pay the controller; a blast takes 10 from
// player 1; player 1 falls, and the game-over screen follows.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "sim/runner.hpp"
#include "support/test_world.hpp"

namespace {

struct damage_sim : ::testing::Test {
    support::temp_dir dir;
    std::map<int, nlohmann::json> dumps;  // by frame

    void run(const std::string& script, int frames) {
        std::ofstream(dir.path / "s.sim") << script;
        std::ostringstream err;
        const std::string out = (dir.path / "d.jsonl").string();
        ASSERT_EQ(sim::run({"--room", "area_forest", "--frames", std::to_string(frames), "--script", (dir.path / "s.sim").string(), "--dump", out,
                            "--save-dir", (dir.path / "save").string()},
                           err),
                  0)
            << err.str();
        std::ifstream in(out);
        for (std::string line; std::getline(in, line);) {
            auto d = nlohmann::json::parse(line);
            ASSERT_EQ(d["room"], "area_forest");
            dumps[d["frame"].get<int>()] = d;
        }
    }
    std::vector<nlohmann::json> all(int frame, const std::string& type) {
        std::vector<nlohmann::json> out;
        for (const auto& a : dumps.at(frame)["actors"])
            if (a["type"] == type) out.push_back(a);
        return out;
    }
    int count(int frame, const std::string& type) { return static_cast<int>(all(frame, type).size()); }
    double life(int frame) {
        auto p = all(frame, "solo");
        EXPECT_EQ(p.size(), 1u) << "frame " << frame;
        return p.empty() ? -1 : p[0]["fields"]["life"].get<double>();
    }
    double logic(int frame, const char* field) { return dumps.at(frame)["game_logic"][field].get<double>(); }
    bool sounded(int frame, const std::string& name) {
        for (const auto& s : dumps.at(frame)["sounds"])
            if (s["name"] == name) return true;
        return false;
    }
};

}  // namespace

TEST_F(damage_sim, walkers_chase_and_wound_player_1_die_to_the_zones_and_pay) {
    // From the second frame the first level holds player 1 at (750, 780), with open ground on
    // both sides.
    run("2 create zomb 1000 780\n"
        "2 create zomb 520 780\n"
        "58 dump\n59 dump\n"
        "60 create gaz_zone 750 780\n"
        "60 dump\n61 dump\n"
        "70 create zomb 1000 780\n"
        "129 dump\n"
        "130 create explo_zone 750 780\n"
        "130 dump\n",
        130);
    const double p1 = all(58, "solo").at(0)["id"].get<double>();
    ASSERT_EQ(count(58, "zomb"), 2);
    for (const auto& z : all(58, "zomb")) {
        EXPECT_EQ(z["fields"]["target"].get<double>(), p1) << "both chase player 1";
        EXPECT_NEAR(z["x"].get<double>(), 750, 5) << "and reach it";
    }
    EXPECT_LT(life(58), 100);
    EXPECT_NEAR(life(58) - life(59), 1.3, 1e-9) << "two walkers at its side still cost 1.3 a frame";
    EXPECT_GE(count(59, "blood"), 1);

    // The gas kills both walkers; each pays the walker's reward with the AI mate beside player 1.
    EXPECT_EQ(count(60, "zomb"), 0);
    EXPECT_EQ(count(60, "zomdie"), 2);
    EXPECT_EQ(logic(60, "zombkill") - logic(59, "zombkill"), 2);
    EXPECT_EQ(logic(60, "money") - logic(59, "money"), 200);
    EXPECT_EQ(logic(60, "xp") - logic(59, "xp"), 100);
    EXPECT_EQ(logic(60, "point") - logic(59, "point"), 200);
    EXPECT_EQ(logic(60, "scoresurv") - logic(59, "scoresurv"), 2);
    EXPECT_EQ(life(60), life(61)) << "no enemy near, no wound; the gas hurts no player";

    // A third walker at its side; the blast kills it and its blast zone takes 10 from player 1.
    ASSERT_EQ(count(129, "zomb"), 1);
    EXPECT_LT(life(129), life(61));
    EXPECT_NEAR(life(129) - life(130), 10, 1e-9);
    EXPECT_TRUE(sounded(130, "accouph"));
    EXPECT_EQ(count(130, "zomb"), 0);
    EXPECT_EQ(logic(130, "zombkill") - logic(129, "zombkill"), 1);
    EXPECT_EQ(logic(130, "money") - logic(129, "money"), 100);
}

TEST_F(damage_sim, player_1_falls_where_the_walkers_reach_it_and_the_game_is_over_100_frames_later) {
    struct row { double mode; int walkers_after; };
    for (const row& c : {row{1, 1}, row{2, 2}}) {
        dumps.clear();
        run("2 set solo.life 3\n"
            "2 set game_logic.mode " + std::to_string(static_cast<int>(c.mode)) + "\n"
            "2 create zomb 800 780\n"
            "5 dump\n6 dump\n105 dump\n106 dump\n",
            106);
        // Three wounds from 3 life: -0.9 at frame 5, removed in the next end of frame.
        EXPECT_NEAR(life(5), 3 - 3 * 1.3, 1e-9);
        EXPECT_EQ(count(6, "solo"), 0);
        EXPECT_TRUE(sounded(6, "hero_die_snd"));
        ASSERT_EQ(count(6, "blood_floor"), 1);
        EXPECT_EQ(all(6, "blood_floor")[0]["x"].get<double>(), 750);
        EXPECT_EQ(count(6, "o_stick_L") + count(6, "o_stick_R"), 0);
        EXPECT_EQ(count(6, "zomb"), c.walkers_after) << "in the infection mode it rises as a walker";
        EXPECT_EQ(count(105, "o_dead_txt"), 0);
        EXPECT_EQ(count(106, "o_dead_txt"), 1);
    }
}
