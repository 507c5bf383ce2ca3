// The spider bosses and the dying boss: their life and what hurts them, the howls and the big
// spiders they call, what each does once beaten in its room, the life bar, and the two boss
// projectiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "world/arena.hpp"

namespace {

struct bosses : ::testing::Test {
    void SetUp() override { arena::register_types(); }
};

int started(arena::room& a, const std::string& name) {
    const auto s = a.started();
    return static_cast<int>(std::count(s.begin(), s.end(), name));
}

// The boss bar's red line in the overlay's main pass: its length, or -1 when none is drawn.
double bar_length(arena::room& a) {
    for (const auto& c : a.w().lists().overlay[1])
        if (const auto* l = std::get_if<rt::cmd_line>(&c))
            if (l->y1 == 679 && l->x1 == 384) return l->x2 - l->x1;
    return -1;
}

double f(rt::actor* a, const char* name) { return arena::field(*a, name); }

}  // namespace

TEST_F(bosses, the_spider_boss_stands_apart_from_the_enemy_family) {
    arena::room a;
    a.make("t_friend", 750, 1200);
    rt::actor* b = a.make("spiderboss", 750, 300);
    EXPECT_EQ(f(b, "life"), 300);
    EXPECT_EQ(f(b, "spd"), 4);
    EXPECT_EQ(a.count("o_monster"), 0) << "no enemy cap, no wave end, no turret target";
    EXPECT_EQ(a.count("cam_choc"), 1);
    a.set("difficulty", 1);
    EXPECT_EQ(f(a.make("spiderboss", 300, 300), "spd"), 6);
}

// Five counts of 30 frames to the first howl, then ten; each howl calls a big spider where the
// boss stands. The pause stops the walk, and the counts that fall in it are lost.
TEST_F(bosses, the_spider_boss_howls_and_calls_a_big_spider_after_150_frames_then_every_300) {
    for (bool pause : {false, true}) {
        arena::room a;
        a.make("t_friend", 750, 1400);
        rt::actor* b = a.make("spiderboss", 750, 100);
        std::vector<int> howls;
        a.started();
        for (int frame = 1; frame <= 760; ++frame) {
            if (pause && frame == 201) a.make("o_pause", 0, 0);
            if (pause && frame == 301) a.first("o_pause")->remove();
            const double x = b->x, y = b->y;
            a.frames(1);
            if (started(a, "spydercry") > 0) howls.push_back(frame);
            if (pause && frame > 201 && frame <= 300) {
                EXPECT_EQ(b->x, x);
                EXPECT_EQ(b->y, y);
            }
        }
        // The counts at frames 210 to 300 fall in the pause: the next howl comes four counts late.
        const std::vector<int> expected = pause ? std::vector<int>{150, 570} : std::vector<int>{150, 450, 750};
        EXPECT_EQ(howls, expected) << pause;
        EXPECT_EQ(a.count("spider1"), pause ? 2 : 3);
    }
}

TEST_F(bosses, what_hurts_the_spider_boss_and_what_it_shrugs_off) {
    struct row { const char* what; double lost; int bursts; int droplets; };
    const row rows[] = {
        {"bulletplay_niv1", 1, 1, 3}, {"explo_zone", 10, 1, 10}, {"o_fire", 0, 0, 0},      {"gaz_zone", 0, 0, 0},
        {"electro_zone", 0, 0, 0},    {"o_cross", 0, 0, 0},      {"bulletplay_niv2", 0, 0, 0},
    };
    for (const row& r : rows) {
        arena::room a;
        rt::actor* b = a.make("spiderboss", 500, 500);
        b->set_timer(0, 1e9);
        arena::set_field(*b, "spd", 0);
        rt::handle<> hit(arena::strike(a, r.what, 500, 500));
        a.frames(1);
        EXPECT_EQ(300 - f(b, "life"), r.lost) << r.what;
        EXPECT_EQ(a.count("bloodbeamgre"), r.bursts) << r.what;
        EXPECT_EQ(a.count("bloodgre"), r.droplets) << r.what;
        if (r.lost > 0) {
            EXPECT_FALSE(hit) << r.what << " is spent on the boss";
        }
    }
    arena::room a;
    a.set("details", 0);
    rt::actor* b = a.make("spiderboss", 500, 500);
    arena::strike(a, "bulletplay_niv1", 500, 500);
    a.make("explo_zone", 500, 500);
    a.frames(1);
    EXPECT_EQ(f(b, "life"), 289);
    EXPECT_EQ(a.count("bloodgre"), 1 + 5) << "fewer droplets at the medium detail level";
}

TEST_F(bosses, a_blast_that_meets_the_spider_boss_first_reaches_nothing_beyond) {
    arena::room a;
    a.make("spiderboss", 500, 500);
    a.make("zomb", 540, 500);
    a.make("explo_zone", 520, 500);
    a.frames(1);
    EXPECT_EQ(a.count("zomb"), 1);
}

// Beaten beside the players' mate, the boss backs off from it and fires one killer shot, which
// homes on the mate and takes it; when its attack has played it flees by the nearest exit and is
// gone once out of the room, taking its big spiders with it.
TEST_F(bosses, beaten_in_the_first_boss_room_it_shoots_the_mate_then_flees) {
    arena::room a({}, 1500, 1500, "solo_lvl3B");
    rt::actor* mate = a.make("IA_2", 750, 1000);
    rt::actor* b = a.make("spiderboss", 750, 700);
    a.make("exit4spiderboss", 750, -400);
    a.make("exit4spiderboss", 3000, 700);
    a.make("spider1", 200, 200);
    rt::handle<> h_mate(mate);
    arena::set_field(*b, "life", 0);
    const double y0 = b->y;
    a.frames(1);
    EXPECT_EQ(f(b, "attack"), 1);
    EXPECT_EQ(a.count("bullet_killerboss"), 1);
    a.frames(2);
    EXPECT_LT(b->y, y0) << "it backs away from the mate";
    int frames = 0;
    while (h_mate && frames < 20) {
        a.frames(1);
        ++frames;
    }
    EXPECT_FALSE(h_mate) << "the killer shot takes the mate";
    EXPECT_LE(frames, 6);
    a.frames(1);
    EXPECT_EQ(a.count("bullet_killerboss"), 0) << "with no one left to home on it is gone";
    EXPECT_EQ(f(b, "shooted"), 1);
    int to_flee = 0;
    while (f(b, "fuis") == 0 && to_flee < 60) {
        a.frames(1);
        ++to_flee;
    }
    EXPECT_EQ(f(b, "dead"), 1);
    EXPECT_LE(to_flee, 32) << "once its attack has played";
    const double money = a.get("money");
    a.started();
    rt::handle<> h(b);
    for (int i = 0; i < 400 && h; ++i) a.frames(1);
    EXPECT_FALSE(h) << "it leaves by the northern exit";
    EXPECT_EQ(a.count("spider1"), 0);
    EXPECT_GT(a.get("money"), money) << "its big spiders die with it, and pay";
    EXPECT_EQ(a.count("bullet_killerboss"), 0) << "one shot only";
}

TEST_F(bosses, beaten_with_player_1_alone_the_killer_shot_is_gone_at_once_and_the_boss_flees) {
    arena::room a({}, 1500, 1500, "solo_lvl3B");
    a.make("t_player", 750, 1000);
    rt::actor* b = a.make("spiderboss", 750, 700);
    a.make("exit4spiderboss", 750, -400);
    arena::set_field(*b, "life", 0);
    a.frames(1);
    EXPECT_EQ(a.count("bullet_killerboss"), 1);
    a.frames(1);
    EXPECT_EQ(a.count("bullet_killerboss"), 0);
    EXPECT_GE(a.count("bloodbeamgre"), 1) << "its green burst is all that is left";
    for (int i = 0; i < 40 && f(b, "fuis") == 0; ++i) a.frames(1);
    EXPECT_EQ(f(b, "fuis"), 1);
}

// In the last boss room it flees at once; the pause does not hold a beaten boss.
TEST_F(bosses, beaten_in_the_last_boss_room_it_flees_at_once_even_through_the_pause) {
    arena::room a({}, 1500, 1500, "solo_lvl10a");
    a.make("t_friend", 750, 1000);
    rt::actor* b = a.make("spiderboss", 750, 700);
    a.make("exit4spiderboss", -400, 700);
    arena::set_field(*b, "life", 0);
    a.frames(1);
    EXPECT_EQ(f(b, "dead"), 1);
    EXPECT_EQ(a.count("bullet_killerboss"), 0);
    a.make("o_pause", 0, 0);
    const double x0 = b->x;
    a.frames(10);
    EXPECT_EQ(f(b, "fuis"), 1);
    EXPECT_NEAR(x0 - b->x, 40, 1) << "4 px a frame toward the exit";
}

TEST_F(bosses, beaten_elsewhere_it_walks_on_without_bar_or_howls_and_stays) {
    arena::room a;
    a.make("t_friend", 750, 1400);
    rt::actor* b = a.make("spiderboss", 750, 100);
    a.make("exit4spiderboss", 750, -400);
    a.frames(1);
    EXPECT_EQ(bar_length(a), 510);
    arena::set_field(*b, "life", 0);
    a.frames(400);
    EXPECT_EQ(bar_length(a), -1);
    EXPECT_EQ(a.count("spider1"), 0);
    EXPECT_EQ(a.count("spiderboss"), 1);
    EXPECT_GT(b->y, 1000) << "it walks at the friendly unit";
}

TEST_F(bosses, the_life_bar_has_one_scale_for_every_boss) {
    arena::room a;
    a.make("t_friend", 750, 1400);
    rt::actor* b = a.make("spiderboss", 750, 100);
    arena::set_field(*b, "life", 150.5);
    a.frames(1);
    EXPECT_EQ(bar_length(a), 255);
    b->remove();
    rt::actor* d = a.make("bossdie", 750, 1000);
    a.frames(1);
    EXPECT_EQ(bar_length(a), 170) << "a third of a spider boss's";
    a.first("t_friend")->y = 2100;
    a.frames(1);
    EXPECT_EQ(bar_length(a), -1) << "shown only while a friendly unit is within 1000 px";
    static_cast<void>(d);
}

TEST_F(bosses, fifty_bullets_end_the_dying_boss_in_gore_and_the_next_room_comes) {
    arena::room a;
    rt::actor* d = a.make("bossdie", 750, 700);
    a.frames(1);
    EXPECT_TRUE(a.w().sound().is_playing(rt::sound_id("supence")));
    for (int i = 0; i < 49; ++i) arena::strike(a, "bulletplay_niv1", 750, 700);
    a.frames(1);
    EXPECT_EQ(f(d, "life"), 2);
    for (const char* z : {"explo_zone", "gaz_zone", "o_fire"}) arena::strike(a, z, 750, 700);
    a.frames(1);
    EXPECT_EQ(f(d, "life"), 2) << "no zone or flame touches it";
    arena::strike(a, "bulletplay_niv1", 750, 700);
    a.frames(2);
    EXPECT_EQ(a.count("bossdie"), 0);
    EXPECT_EQ(a.count("fadein"), 1);
    EXPECT_EQ(a.count("bossdead"), 1);
    EXPECT_EQ(a.count("berk_zone"), 5);
    EXPECT_GE(a.count("bloodgre"), 20);
    EXPECT_FALSE(a.w().sound().is_playing(rt::sound_id("supence"))) << "the burst ends the suspense";
}

// Without the turret car a drive boss only keeps to its row; with it, it follows the car's x and
// spits at it by its clock, 70 px out toward the car, shaking the view.
TEST_F(bosses, a_drive_boss_follows_the_turret_car_along_its_row_and_spits_at_it) {
    {
        arena::room a;
        rt::actor* b = a.make("spiderboss2", 400, 600);
        a.frames(150);
        EXPECT_EQ(b->x, 400);
        EXPECT_NEAR(b->y, 720, 4);
        EXPECT_EQ(a.count("bullet_boss"), 0);
    }
    struct row { const char* boss; double row; std::vector<int> shots; };
    for (const row& r : {row{"spiderboss2", 720, {100, 150, 200}}, row{"spiderboss3", 200, {300, 500}}}) {
        arena::room a;
        rt::actor* car = a.make("car_player2", 900, 500);
        rt::actor* b = a.make(r.boss, 400, r.row);
        std::vector<int> shots;
        std::vector<std::uint64_t> seen;
        for (int frame = 1; frame <= 520; ++frame) {
            const double bx = b->x, by = b->y;
            // On a road at full speed the car holds where its driver keeps it, whatever hits it.
            a.w().set_background_scroll(20);
            rt::set_field(*car, "life", 3);
            a.frames(1);
            for (rt::actor* spit : a.all("bullet_boss")) {
                if (std::find(seen.begin(), seen.end(), spit->id()) != seen.end()) continue;
                seen.push_back(spit->id());
                shots.push_back(frame);
                EXPECT_NEAR(std::hypot(spit->x - bx, spit->y - by), 70 + 25, 5) << r.boss;
                EXPECT_NEAR(rt::angle_difference(spit->direction, rt::point_direction(bx, by, car->x, car->y)), 0, 2);
            }
        }
        shots.resize(std::min(shots.size(), r.shots.size()));
        EXPECT_EQ(shots, r.shots) << r.boss;
        EXPECT_NEAR(b->x, 900, 4) << r.boss;
        EXPECT_NEAR(b->y, r.row, 4) << r.boss;
    }
}

TEST_F(bosses, a_drive_boss_takes_one_and_a_half_per_bullet_and_no_zone) {
    for (const char* name : {"spiderboss2", "spiderboss3"}) {
        arena::room a;
        rt::actor* b = a.make(name, 500, 500);
        b->set_timer(0, 1e9);
        arena::set_field(*b, "yy", 500);
        arena::strike(a, "bulletplay_niv1", 500, 500);
        for (const char* z : {"explo_zone", "gaz_zone", "electro_zone", "o_fire", "o_cross"}) arena::strike(a, z, 500, 500);
        a.frames(1);
        EXPECT_EQ(f(b, "life"), 298.5) << name;
        EXPECT_EQ(a.count("bloodbeamgre"), 1) << name;
    }
}

// Beaten, the first walks off down the road at 3 a frame and the last up it at 5, through the
// pause too; out of the room it is gone, and the last one's fall ends the chase.
TEST_F(bosses, a_beaten_drive_boss_walks_off_the_road_and_the_last_ends_the_chase) {
    struct row { const char* boss; const char* room; double dy; bool ends; };
    for (const row& r : {row{"spiderboss2", "t_arena", 3, false}, row{"spiderboss3", "solo_lvl10b", -5, true}}) {
        arena::room a({}, 1500, 1500, r.room);
        rt::actor* b = a.make(r.boss, 700, 700);
        a.make("o_pause", 0, 0);
        arena::set_field(*b, "life", 0);
        a.frames(10);
        EXPECT_EQ(f(b, "die"), 1) << r.boss;
        EXPECT_NEAR(b->y - 700, 10 * r.dy, 1e-6) << r.boss;
        EXPECT_EQ(b->x, 700);
        a.first("o_pause")->remove();
        a.started();
        rt::handle<> h(b);
        std::vector<std::string> heard;
        for (int i = 0; i < 400 && h; ++i) {
            a.frames(1);
            for (const std::string& s : a.started()) heard.push_back(s);
        }
        EXPECT_FALSE(h) << r.boss;
        EXPECT_NE(std::find(heard.begin(), heard.end(), "spydercry"), heard.end()) << r.boss;
        EXPECT_EQ(std::find(heard.begin(), heard.end(), "endboss") != heard.end(), r.ends) << r.boss;
        EXPECT_EQ(a.count("fadein"), r.ends ? 1 : 0) << r.boss;
    }
}

// A human player hears the splat; the mate takes it in silence. At 25 px a frame the spit meets
// the unit at every distance and is spent on it, leaving its green burst.
TEST_F(bosses, the_spit_flies_at_25_stands_in_the_pause_and_takes_10_from_the_unit_it_meets) {
    struct row { const char* unit; bool splat; };
    for (const row& r : {row{"solo", true}, row{"IA_2", false}}) {
        for (double d = 40; d <= 200; d += 9) {
            arena::room a;
            rt::actor* u = a.make(r.unit, 500 + d, 500);
            a.frames(1);
            const double life = arena::field(*u, "life");
            rt::actor* spit = a.make("bullet_boss", 500, 500);
            spit->direction = 0;
            rt::handle<> h(spit);
            a.started();
            int frames = 0, splats = 0;
            while (h && frames < 20) {
                a.frames(1);
                splats += started(a, "splartch");
                ++frames;
            }
            EXPECT_LE(frames, static_cast<int>(std::ceil(d / 25)) + 1) << r.unit << " at " << d;
            EXPECT_EQ(arena::field(*u, "life"), life - 10) << r.unit << " at " << d;
            EXPECT_EQ(splats, r.splat ? 1 : 0) << r.unit;
            EXPECT_EQ(a.count("bloodbeamgre"), 1);
        }
    }
    arena::room a;
    rt::actor* spit = a.make("bullet_boss", 500, 500);
    spit->direction = 90;
    a.make("o_pause", 0, 0);
    a.frames(3);
    EXPECT_EQ(spit->y, 500) << "it stands through the pause";
    a.first("o_pause")->remove();
    a.frames(2);
    EXPECT_EQ(spit->y, 450);
}

// It homes on the mate before player 2, turning straight at it each frame, and drips venom as it
// flies; the one it takes is removed (its death runs), and the shot is gone in its next update.
TEST_F(bosses, the_killer_shot_homes_on_the_mate_before_player_2) {
    arena::room a;
    rt::actor* p2 = a.make("solo2", 300, 1200);
    rt::actor* mate = a.make("IA_2", 1200, 1200);
    rt::handle<> h_mate(mate), h_p2(p2);
    rt::actor* shot = a.make("bullet_killerboss", 750, 300);
    rt::handle<> h(shot);
    int drops = 0;
    for (int i = 0; i < 30 && h_mate; ++i) {
        const int before = a.count("bloodgre");
        a.frames(1);
        drops += a.count("bloodgre") > before ? 1 : 0;
        if (h && h_mate) {
            EXPECT_GT(shot->x, 750) << "toward the mate, not player 2";
        }
    }
    EXPECT_FALSE(h_mate);
    EXPECT_TRUE(h_p2);
    EXPECT_GT(drops, 0);
    EXPECT_EQ(a.count("blood_flooria"), 1) << "the mate's death ran";
    // Player 2 is the next one it homes on.
    a.frames(1);
    EXPECT_TRUE(h);
    for (int i = 0; i < 30 && h_p2; ++i) a.frames(1);
    EXPECT_FALSE(h_p2);
    a.frames(2);
    EXPECT_FALSE(h);
}
