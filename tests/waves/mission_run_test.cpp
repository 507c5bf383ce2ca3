// A whole survival mission through game_sim, in the forest and in the supermarket's aisles: the countdowns run out by themselves,
// the script keeps player 1 alive and now and then clears the field as the players would, and
// the dumps show waves 1 to 10 fought with their countdowns, their spawners, the kinds each wave
// may send (and the small spiders its tough zombies and big spiders leave) and the cap of 40,
// until the countdown of wave 11 hands over to the mission's end.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "support/sim_run.hpp"

namespace {

// The kinds a wave may send, and from wave 8 the small spiders that tough zombies leave.
std::set<std::string> kinds_of_wave(int wave) {
    std::set<std::string> k{"zomb", "runner", "coloss"};
    if (wave >= 2) k.insert("zombcut");
    if (wave >= 6) k.insert("zomdog");
    if (wave >= 4) k.insert("exploser");
    if (wave >= 8) k.insert("zero");
    if (wave >= 8) k.insert("spyder");
    if (wave >= 10) k.insert("spider1");
    return k;
}

const std::set<std::string> enemy_kinds{"zomb",     "zombcut", "runner",  "zomdog", "coloss",
                                        "exploser", "zero",    "spider1", "spyder"};

struct wave_seen {
    long long countdown_from = -1, countdown_to = -1;  // first and last frame a countdown stood
    int spawners = 0;                                  // right after the countdown
    std::set<std::string> kinds;
    int most_enemies = 0;
};

}  // namespace

static void whole_mission(const std::string& room) {
    const long long frames = 23500;
    // From the middle of the mission the field is cleared less often, so the later waves fill it
    // to the cap.
    const long long late = 6000;
    std::ostringstream s;
    for (long long f = 2; f <= frames; ++f) {
        s << f << " set solo.life 100\n";
        if (f % (f < late ? 90 : 450) == 0) s << f << " set o_monster.life 0\n";
        if (f % 30 == 0) s << f << " dump\n";
    }
    const auto run = support::run_sim(s.str(), {"--room", room, "--frames", std::to_string(frames)});

    std::map<int, wave_seen> waves;
    long long mission_timer_at = -1, mission_screen_at = -1;
    int last_spawners = 0, non_extra_over_cap = 0;
    double first_spyderk = -1, last_spyderk = -1;
    for (const support::sim_frame& d : run.dumps) {
        if (d.room() != room) continue;
        const long long frame = d.frame();
        const int wave = static_cast<int>(d.logic("wave"));
        last_spyderk = d.logic("spyderk");
        if (first_spyderk < 0) first_spyderk = last_spyderk;
        std::map<std::string, int> n;
        for (const auto& a : d.j.at("actors")) ++n[a["type"].get<std::string>()];
        wave_seen& w = waves[wave];
        if (n["next_wave_in"]) {
            if (w.countdown_from < 0) w.countdown_from = frame;
            w.countdown_to = frame;
        } else if (last_spawners == 0 && n["zomb_gen"] > 0) {
            w.spawners = n["zomb_gen"];
        }
        last_spawners = n["zomb_gen"];
        int enemies = 0;
        for (const std::string& k : enemy_kinds)
            if (n[k]) {
                w.kinds.insert(k);
                enemies += n[k];
            }
        w.most_enemies = std::max(w.most_enemies, enemies);
        // Only the big spider or tough zombie after each heavy line's turn may pass the cap, and
        // the small spiders that come out of them when they fall.
        if (enemies - n["spider1"] - n["zero"] - n["spyder"] > 40) ++non_extra_over_cap;
        if (n["mission_in100"] && mission_timer_at < 0) mission_timer_at = frame;
        if (n["o_mission_complied"] && mission_screen_at < 0) mission_screen_at = frame;
    }

    for (int wave = 1; wave <= 10; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        const wave_seen& w = waves[wave];
        ASSERT_GE(w.countdown_from, 0);
        // Dumps come every 30 frames: a countdown of 1350 or 900 frames shows in 45 or 30 of them.
        const long long shown = w.countdown_to - w.countdown_from;
        EXPECT_NEAR(static_cast<double>(shown), wave == 1 ? 1350 : 900, 30);
        EXPECT_EQ(w.spawners, wave) << "one spawner per wave number when the countdown runs out";
        for (const std::string& k : w.kinds) EXPECT_TRUE(kinds_of_wave(wave).count(k)) << k;
        EXPECT_TRUE(w.kinds.count("zomb") && w.kinds.count("runner"));
    }
    EXPECT_TRUE(waves[2].kinds.count("zombcut"));
    EXPECT_TRUE(waves[10].kinds.count("spider1") || waves[10].kinds.count("zero"));
    // The heavy line first spawns late in a spawner's life, which only a full field stretches
    // that far: the heavies and exploding zombies of the middle waves come once it fills.
    bool heavies = false, explosers = false, tough = false, small_spiders = false;
    for (int wave = 4; wave <= 7; ++wave) {
        heavies = heavies || waves[wave].kinds.count("coloss");
        explosers = explosers || waves[wave].kinds.count("exploser");
    }
    for (int wave = 8; wave <= 10; ++wave) {
        tough = tough || waves[wave].kinds.count("zero");
        small_spiders = small_spiders || waves[wave].kinds.count("spyder");
    }
    EXPECT_TRUE(heavies && explosers);
    EXPECT_TRUE(waves[6].kinds.count("zomdog") || waves[7].kinds.count("zomdog"));
    EXPECT_TRUE(tough && small_spiders) << "tough zombies from wave 8 leave small spiders when cleared";
    EXPECT_GT(last_spyderk, first_spyderk) << "the big spiders of wave 10 fell and were counted";
    EXPECT_GE(waves[10].most_enemies, 40) << "wave 10, fought slowly, fills the field to the cap";
    EXPECT_EQ(non_extra_over_cap, 0);
    ASSERT_GE(mission_timer_at, 0) << "the countdown that raises the wave to 11 ends the mission";
    EXPECT_EQ(waves[11].spawners, 0);
    ASSERT_GE(mission_screen_at, 0);
    EXPECT_NEAR(static_cast<double>(mission_screen_at - mission_timer_at), 100, 30);
}

TEST(mission_run, the_forest_from_wave_1_to_the_mission_end) { whole_mission("area_forest"); }

TEST(mission_run, the_supermarket_from_wave_1_to_the_mission_end) { whole_mission("area_supermarket"); }
