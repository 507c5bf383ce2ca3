// The wave spawners: how long they live, what holds their ticks, how they race along the
// spawner route, and the giant spider that sends them away.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>

#include "runtime/assets.hpp"
#include "waves/waves_fixture.hpp"
#include "waves/zomb_gen.hpp"

namespace {

using waves_test::wave_room;

// A human player (without one the controller sends every spawner away), `enemies` stand-ins,
// and the training course's turret pad, which keeps the end-of-wave test from making countdowns.
struct spawner_room : wave_room {
    explicit spawner_room(int enemies = 0) : wave_room(crowd(enemies)) { start(); }
    static std::vector<rt::placed_actor> crowd(int enemies) {
        std::vector<rt::placed_actor> p(static_cast<std::size_t>(enemies), rt::placed_actor{"t_enemy", 700, 700});
        p.push_back({"t_human", 700, 700});
        p.push_back({"turret_zone_tuto", 50, 50});
        return p;
    }
    // The wave is written before the spawner is made, because the spawner takes its tick count
    // from it at creation: `sec` already reads 10 + wave before a frame has run. The cast is
    // unchecked and rests on the name "zomb_gen" creating this type. The reference points at an
    // actor of the room, so don't use it once the spawner has gone.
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
        // At wave 5 the spawner has 15 ticks, which is 450 frames: it must still be there after
        // 449 and gone after one more.
        const int life = static_cast<int>(30 * (10 + wave));
        r.frames(life - 1);
        EXPECT_EQ(r.count("zomb_gen"), 1) << wave;
        r.frames(1);
        EXPECT_EQ(r.count("zomb_gen"), 0) << wave;
    }
}

TEST(wave_spawner, the_enemy_cap_and_the_pause_hold_its_ticks) {
    struct row { int enemies; bool pause; bool counts; };
    // In 300 frames 10 ticks fall due. Counting down from 11 leaves 1, so the spawner is still
    // alive to be read; a held spawner keeps all 11. The rows 39 and 40 stand on either side of
    // the cap.
    for (const row c : {row{39, false, true}, row{40, false, false}, row{0, true, false}}) {
        spawner_room r(c.enemies);
        auto& s = r.spawner(1);
        // With the spawn timers running, the row of 39 would get a fortieth enemy from the spawner
        // itself, and the cap would then hold the ticks that this row expects to count.
        for (int line : {0, 1, 2}) s.set_timer(line, -1);  // only the ticks here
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
    // The speed lies in a half-open range: 200 can occur, 300 cannot.
    EXPECT_GE(s.path.speed, 200);
    EXPECT_LT(s.path.speed, 300);
    EXPECT_EQ(s.x, 0);
    EXPECT_EQ(s.y, 0);
    const double speed = s.path.speed;
    double travelled = 0;
    for (int f = 0; f < 100; ++f) {
        r.frames(1);
        travelled += speed;
        // The remainder is taken of the whole distance travelled, so what overshoots the end of
        // the route carries into the next lap instead of being dropped. The tolerance covers the
        // rounding that builds up over 100 additions.
        EXPECT_NEAR(s.path.distance, std::fmod(travelled, route.length), 1e-6);
    }
    // Every spot it passes lies on the route, which keeps to the room's edges.
    EXPECT_TRUE(s.x < 100 || s.x > 1400 || s.y < 100 || s.y > 1400) << s.x << "," << s.y;
    // Speeds are drawn anew for each spawner.
    waves::zomb_gen& other = r.spawner(1);
    EXPECT_NE(other.path.speed, speed);
}

TEST(wave_spawner, the_route_of_a_room_of_its_own_comes_first) {
    support::add_test_assets();  // the game's catalogue first: loading it later would drop the route
    rt::path_info own;
    own.name = "spawner_route_t_play";
    own.points = {{0, 0}, {10, 0}};
    // The route goes into the global catalogue, not into the room, and has to be there before the
    // spawner is made: the path is read straight after creation, with no frame in between.
    const int id = rt::assets::global().add_path(own);
    spawner_room r;
    EXPECT_EQ(r.spawner(1).path.path, id);
}

TEST(wave_spawner, a_giant_spider_sends_every_spawner_away) {
    spawner_room r;
    r.spawner(3);
    r.spawner(3);
    // No frame runs between this line and the count, so the spawners are removed while the spider
    // is being created and not at their next step.
    r.create("spider_old");
    EXPECT_EQ(r.count("zomb_gen"), 0);
    r.spawner(3);
    EXPECT_EQ(r.count("zomb_gen"), 0) << "a spawner made while the spider lives goes at once";
}

namespace {

// How many of each kind a run of frames brought.
std::map<std::string, int> kinds_alive(wave_room& r) {
    std::map<std::string, int> n;
    r.w().for_each(rt::registry::global().find("o_monster"), [&](rt::actor& a) {
        if (a.type_name() != "t_enemy") ++n[a.type_name()];
    });
    return n;
}

}  // namespace

TEST(wave_spawner, the_kinds_of_each_line_by_wave_and_slot) {
    using waves::spawn_line;
    struct row { spawn_line line; double wave; std::array<const char*, 4> slots; };
    // The rows sit on both sides of the waves where a line changes: 1 and 2 for walkers, 5 and 6
    // for runners, 3 and 4 then 7 and 8 for heavies, 9 and 10 for the extra.
    const row rows[] = {
        {spawn_line::walker, 1, {"zomb", "zomb", "zomb", "zomb"}},
        {spawn_line::walker, 0, {"zomb", "zomb", "zomb", "zomb"}},
        {spawn_line::walker, 2, {"zomb", "zomb", "zombcut", "zomb"}},
        {spawn_line::walker, 14, {"zomb", "zomb", "zombcut", "zomb"}},
        {spawn_line::runner, 5, {"runner", "runner", "runner", "runner"}},
        {spawn_line::runner, 6, {"runner", "runner", "zomdog", "zomdog"}},
        {spawn_line::heavy, 3, {"coloss", "coloss", "coloss", "coloss"}},
        {spawn_line::heavy, 4, {"coloss", "exploser", "exploser", "coloss"}},
        {spawn_line::heavy, 7, {"coloss", "exploser", "exploser", "coloss"}},
        {spawn_line::heavy, 8, {"coloss", "zero", "exploser", "zero"}},
        {spawn_line::heavy, 12, {"coloss", "zero", "exploser", "zero"}},
        {spawn_line::extra_heavy, 9, {"", "", "", ""}},
        {spawn_line::extra_heavy, 10, {"spider1", "zero", "spider1", "zero"}},
    };
    for (const row& c : rows)
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_STREQ(waves::kind_in_slot(c.line, c.wave, slot), c.slots[static_cast<std::size_t>(slot)])
                << static_cast<int>(c.line) << " wave " << c.wave << " slot " << slot;
}

TEST(wave_spawner, each_slot_comes_up_as_often) {
    // Wave 8's heavies: a quarter heavies, a half tough zombies, a quarter exploding zombies.
    spawner_room r;
    r.g().wave = 8;
    std::map<std::string, int> n;
    // Each round makes one spawner with only its heavy line due, in the very next frame, so 400
    // rounds give 400 draws among four slots. Wave 8 has coloss in one slot, exploser in one and
    // zero in two, hence 100, 100 and 200 expected. The standard deviations are about 8.7 for the
    // single slots and 10 for the double one, so the margins are three to four times as wide.
    for (int i = 0; i < 400; ++i) {
        auto& s = r.spawner(8);
        s.set_timer(waves::zomb_gen::walker_timer, -1);
        s.set_timer(waves::zomb_gen::runner_timer, -1);
        s.set_timer(waves::zomb_gen::heavy_timer, 1);
        r.frames(1);
        for (auto& [k, v] : kinds_alive(r)) n[k] += v;
        // Monsters left standing would be counted again in the next round, and after 40 rounds
        // they would fill the room to the cap and stop the heavies.
        r.w().for_each(rt::registry::global().find("o_monster"), [](rt::actor& a) { a.remove(); });
        r.w().for_each(rt::registry::global().find("zomb_gen"), [](rt::actor& a) { a.remove(); });
    }
    EXPECT_NEAR(n["coloss"], 100, 30);
    EXPECT_NEAR(n["zero"], 200, 40);
    EXPECT_NEAR(n["exploser"], 100, 30);
}

TEST(wave_spawner, a_first_wave_brings_walkers_and_runners_on_their_beats_and_no_heavy) {
    spawner_room r;
    auto& s = r.spawner(1);
    // The timers are read before the first frame, while they still hold the first delays; they
    // count down from then on.
    const double first_walker = s.timer[waves::zomb_gen::walker_timer];
    const double first_runner = s.timer[waves::zomb_gen::runner_timer];
    EXPECT_GE(first_walker, 50);
    EXPECT_LT(first_walker, 70);
    EXPECT_GE(first_runner, 140);
    EXPECT_LT(first_runner, 160);
    // A first-wave spawner lives 30 * 11 = 330 frames, so a heavy due at 580 or later never gets
    // its turn.
    EXPECT_GE(s.timer[waves::zomb_gen::heavy_timer], 580);
    int walkers = 0, runners = 0;
    double last_walker = 0, last_runner = 0;
    for (int f = 1; f <= 330; ++f) {
        r.frames(1);
        auto n = kinds_alive(r);
        for (const auto& [kind, alive] : n) EXPECT_TRUE(kind == "zomb" || kind == "runner") << kind;
        // A rise in the number alive marks the frame of a spawn. The first must match the timer
        // rounded up, since a delay of 50.3 runs out in frame 51; later ones are measured from the
        // spawn before.
        if (n["zomb"] > walkers) {
            if (walkers == 0) EXPECT_EQ(f, static_cast<int>(std::ceil(first_walker)));
            else EXPECT_TRUE(f - last_walker >= 30 && f - last_walker <= 50) << f - last_walker;
            last_walker = f;
        }
        if (n["runner"] > runners) {
            if (runners == 0) EXPECT_EQ(f, static_cast<int>(std::ceil(first_runner)));
            else EXPECT_TRUE(f - last_runner >= 120 && f - last_runner <= 140) << f - last_runner;
            last_runner = f;
        }
        walkers = n["zomb"];
        runners = n["runner"];
    }
    // Even the slowest beats give six: a first walker at 70 and then one every 50 frames makes 70,
    // 120, 170, 220, 270 and 320.
    EXPECT_GE(walkers, 6);
    EXPECT_GE(runners, 1);
    EXPECT_EQ(r.count("zomb_gen"), 0) << "gone after 330 frames";
    // They came where the spawner raced along its route: scattered spots, not one.
    std::set<std::pair<int, int>> spots;
    r.w().for_each(rt::registry::global().find("o_monster"),
                   [&](rt::actor& a) { spots.insert({static_cast<int>(a.x), static_cast<int>(a.y)}); });
    EXPECT_GE(spots.size(), 5u);
}

TEST(wave_spawner, at_the_cap_nothing_spawns_but_the_extra_heavy_from_wave_10) {
    struct row { double wave; int extras; };
    for (const row c : {row{9, 0}, row{10, 1}}) {
        spawner_room r(40);
        r.spawner(c.wave);
        // 600 frames cover the whole life of both spawners, 570 frames at wave 9 and 600 at wave
        // 10.
        r.frames(600);
        auto n = kinds_alive(r);
        EXPECT_EQ(n["zomb"] + n["zombcut"] + n["runner"] + n["zomdog"] + n["coloss"] + n["exploser"], 0) << c.wave;
        EXPECT_EQ(n["spider1"] + n["zero"], c.extras) << c.wave;
        EXPECT_EQ(r.count("o_monster"), 40 + c.extras) << "the extra passes the cap";
    }
}

TEST(wave_spawner, at_wave_10_the_heavy_line_comes_due_before_the_spawner_goes) {
    spawner_room r;
    r.spawner(10);
    r.frames(600);
    auto n = kinds_alive(r);
    // The sum is over the kinds together because "zero" can come from the heavy line as well as
    // from the extra one.
    EXPECT_EQ(n["coloss"] + n["exploser"] + n["zero"] + n["spider1"], 2) << "one heavy and its extra";
    EXPECT_EQ(r.count("zomb_gen"), 0);
}

TEST(wave_spawner, a_pause_loses_every_spawn_that_falls_in_it) {
    spawner_room r;
    auto& s = r.spawner(12);
    r.create("o_pause");
    // Unpaused, a wave 12 spawner would be gone after 660 frames. Held at 22 ticks it is still
    // there, which keeps `s` valid below.
    r.frames(700);
    EXPECT_TRUE(kinds_alive(r).empty()) << "no spawn at all, the extra included";
    EXPECT_EQ(s.sec, 22) << "and no tick";
}

TEST(fixed_rate_spawner, walkers_runners_and_heavies_whatever_the_cap_for_1500_frames) {
    spawner_room r(40);
    r.create("o_pause");
    rt::actor* s = r.create("zom_gensav");
    EXPECT_TRUE(s->on_path());
    EXPECT_GE(s->timer[0], 60);
    EXPECT_GE(s->timer[1], 210);
    EXPECT_GE(s->timer[2], 730);
    r.frames(1499);
    auto n = kinds_alive(r);
    // Whole-number division gives the least counts: 18 walkers at 80 frames apart and 6 runners at
    // 230.
    EXPECT_GE(n["zomb"], 1499 / 80);
    EXPECT_GE(n["runner"], 1499 / 230);
    EXPECT_GE(n["coloss"], 1);
    // The lines above read just these three kinds, so a size of 3 means no other kind came.
    EXPECT_EQ(n.size(), 3u);
    EXPECT_EQ(r.count("zom_gensav"), 1);
    r.frames(1);
    EXPECT_EQ(r.count("zom_gensav"), 0);
}

TEST(burst_spawner, nine_walkers_50_frames_apart_at_its_anchor_and_more_while_they_live) {
    spawner_room r;
    rt::actor* anchor = r.create("t_human", 900, 400);
    rt::actor* gen = r.create("zombiegen", 100, 100);
    // The anchor is passed by its id, stored as a number. The walkers must start at (900, 400) and
    // not at the spawner's own (100, 100).
    rt::set_field(*gen, "creator", static_cast<double>(anchor->id()));
    r.frames(149);
    EXPECT_EQ(kinds_alive(r)["zomb"], 0);
    r.frames(1);
    EXPECT_EQ(kinds_alive(r)["zomb"], 1) << "the first walker 150 frames after creation";
    rt::actor* first = r.first("zomb");
    EXPECT_EQ(first->xstart, 900);
    EXPECT_EQ(first->ystart, 400);
    // The first walker came at frame 150, so the ninth comes at 150 + 8 * 50 = 550.
    r.frames(8 * 50);
    EXPECT_EQ(kinds_alive(r)["zomb"], 9);
    // 50 frames after the ninth the burst is over; walkers live, so another begins 100 frames
    // on, and its first walker comes 50 after that.
    r.frames(190);
    EXPECT_EQ(kinds_alive(r)["zomb"], 9);
    r.frames(20);
    EXPECT_EQ(kinds_alive(r)["zomb"], 10);
    // Cleared before the next test: it stays idle for good.
    r.frames(8 * 50);
    EXPECT_EQ(kinds_alive(r)["zomb"], 18);
    r.w().for_each(rt::registry::global().find("zomb"), [](rt::actor& a) { a.remove(); });
    r.frames(1000);
    EXPECT_EQ(kinds_alive(r)["zomb"], 0);
    EXPECT_EQ(r.count("zombiegen"), 1);
}

TEST(burst_spawner, without_an_anchor_its_walkers_come_at_the_spawner) {
    spawner_room r;
    rt::actor* gen = r.create("zombiegen", 100, 120);
    rt::set_field(*gen, "creator", 987654);  // no such actor
    r.frames(150);
    // An assertion, since the lines below follow the pointer to the first walker.
    ASSERT_EQ(kinds_alive(r)["zomb"], 1);
    EXPECT_EQ(r.first("zomb")->xstart, 100);
    EXPECT_EQ(r.first("zomb")->ystart, 120);
}
