// The wave spawners: how long they live, what holds their ticks, how they race along the
// spawner route, and the giant spider that sends them away.
#include <gtest/gtest.h>

#include "runtime/assets.hpp"
#include "waves/waves_fixture.hpp"
#include "waves/zomb_gen.hpp"

namespace {

using waves_test::wave_room;

// A human player (without one the controller sends every spawner away) and `enemies`
// stand-ins; the spawners are made before the first frame, so no countdown comes.
struct spawner_room : wave_room {
    explicit spawner_room(int enemies = 0) : wave_room(crowd(enemies)) { start(); }
    static std::vector<rt::placed_actor> crowd(int enemies) {
        std::vector<rt::placed_actor> p(static_cast<std::size_t>(enemies), rt::placed_actor{"t_enemy", 700, 700});
        p.push_back({"t_human", 700, 700});
        return p;
    }
    waves::zomb_gen& spawner(double wave) {
        g().wave = wave;
        return *static_cast<waves::zomb_gen*>(create("zomb_gen"));
    }
};

}  // namespace

TEST(wave_spawner, it_lives_10_plus_wave_ticks_of_30_frames) {
    for (double wave : {1.0, 5.0, 10.0}) {
        spawner_room r;
        r.spawner(wave);
        EXPECT_EQ(r.field("zomb_gen", "sec"), 10 + wave);
        const int life = static_cast<int>(30 * (10 + wave));
        r.frames(life - 1);
        EXPECT_EQ(r.count("zomb_gen"), 1) << wave;
        r.frames(1);
        EXPECT_EQ(r.count("zomb_gen"), 0) << wave;
    }
}

TEST(wave_spawner, the_enemy_cap_and_the_pause_hold_its_ticks) {
    struct row { int enemies; bool pause; bool counts; };
    for (const row c : {row{39, false, true}, row{40, false, false}, row{0, true, false}}) {
        spawner_room r(c.enemies);
        r.spawner(1);
        if (c.pause) r.create("o_pause");
        r.frames(300);
        EXPECT_EQ(r.field("zomb_gen", "sec"), c.counts ? 1 : 11) << c.enemies << c.pause;
    }
}

TEST(wave_spawner, it_races_along_the_route_from_the_room_origin_and_starts_it_again) {
    spawner_room r;
    waves::zomb_gen& s = r.spawner(1);
    const rt::path_info& route = *rt::assets::global().path("spawner_route");
    EXPECT_EQ(s.path.path, route.id);
    EXPECT_GE(s.path.speed, 200);
    EXPECT_LT(s.path.speed, 300);
    EXPECT_EQ(s.x, 0);
    EXPECT_EQ(s.y, 0);
    const double speed = s.path.speed;
    double travelled = 0;
    for (int f = 0; f < 100; ++f) {
        r.frames(1);
        travelled += speed;
        EXPECT_NEAR(s.path.distance, std::fmod(travelled, route.length), 1e-6);
    }
    // Every spot it passes lies on the route, which keeps to the room's edges.
    EXPECT_TRUE(s.x < 100 || s.x > 1400 || s.y < 100 || s.y > 1400) << s.x << "," << s.y;
    // Speeds are drawn anew for each spawner.
    waves::zomb_gen& other = r.spawner(1);
    EXPECT_NE(other.path.speed, speed);
}

TEST(wave_spawner, the_route_of_a_room_of_its_own_comes_first) {
    rt::path_info own;
    own.name = "spawner_route_t_play";
    own.points = {{0, 0}, {10, 0}};
    const int id = rt::assets::global().add_path(own);
    spawner_room r;
    EXPECT_EQ(r.spawner(1).path.path, id);
}

TEST(wave_spawner, a_giant_spider_sends_every_spawner_away) {
    spawner_room r;
    r.spawner(3);
    r.spawner(3);
    r.create("spider_old");
    EXPECT_EQ(r.count("zomb_gen"), 0);
    r.spawner(3);
    EXPECT_EQ(r.count("zomb_gen"), 0) << "a spawner made while the spider lives goes at once";
}
