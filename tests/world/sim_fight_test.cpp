// A walker through game_sim on the game's own rooms: placed by a script, it chases the friendly
// unit, and a blast kills it and pays the controller.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "sim/runner.hpp"
#include "support/test_world.hpp"

namespace {

nlohmann::json first_of(const nlohmann::json& dump, const std::string& type) {
    for (const auto& a : dump["actors"])
        if (a["type"] == type) return a;
    return {};
}

}  // namespace

TEST(sim_fight, a_scripted_walker_chases_dies_and_pays) {
    support::add_test_assets();
    support::temp_dir dir;
    std::string script = (dir.path / "fight.sim").string(), out = (dir.path / "out.jsonl").string();
    // The first frame passes the set-up; from the second the first level holds player 1 at
    // (750, 780), with open ground to its right.
    std::ofstream(script) << "2 create zomb 1000 780\n"
                             "5 dump\n"
                             "6 create explo_zone 985 780\n"
                             "6 dump\n";
    std::ostringstream err;
    ASSERT_EQ(sim::run({"--room", "area_forest", "--frames", "7", "--script", script, "--dump", out, "--save-dir", (dir.path / "save").string()}, err),
              0)
        << err.str();
    std::ifstream in(out);
    std::vector<nlohmann::json> d;
    for (std::string line; std::getline(in, line);) d.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(d.size(), 3u);
    // Four frames of 5 px steps toward player 1.
    nlohmann::json z = first_of(d[0], "zomb");
    ASSERT_FALSE(z.is_null());
    EXPECT_DOUBLE_EQ(z["x"].get<double>(), 980);
    EXPECT_EQ(z["fields"]["target"], first_of(d[0], "solo")["id"]);
    const auto& before = d[0]["game_logic"];
    const auto& after = d[1]["game_logic"];
    EXPECT_TRUE(first_of(d[1], "zomb").is_null());
    EXPECT_FALSE(first_of(d[1], "zomdie").is_null());
    EXPECT_EQ(after["zombkill"].get<double>() - before["zombkill"].get<double>(), 1);
    EXPECT_EQ(after["money"].get<double>() - before["money"].get<double>(), 100);
    EXPECT_EQ(after["xp"].get<double>() - before["xp"].get<double>(), 50);
    EXPECT_EQ(after["point"].get<double>() - before["point"].get<double>(), 100);
}
