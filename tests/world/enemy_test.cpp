// The walker as the template of every enemy: its numbers at birth, the chase and its range, the
// step around walls, knock-back, the damage it takes, and what its death pays.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/skeleton.hpp"
#include "world/arena.hpp"

namespace {

using arena::field;
using arena::strike;

std::string animation(rt::actor& a) { return a.skeleton()->animation(); }

// A test puts the friend far away to the right unless it says otherwise.
struct walker : ::testing::Test {
    void SetUp() override { arena::register_types(); }
};

}  // namespace

TEST_F(walker, life_and_step_come_from_difficulty_and_wave_at_birth) {
    struct row { double difficulty, wave, life, spd; };
    const row rows[] = {{1, 9, 4.6, 7}, {0, 0, 3.4, 5}, {1, 12, 3.6 + 12.0 / 9, 7}, {0, 3, 3.4 + 3.0 / 9, 5}};
    for (const row& r : rows) {
        arena::room a;
        a.set("difficulty", r.difficulty);
        a.set("wave", r.wave);
        rt::actor* z = a.make("zomb", 100, 100);
        a.set("wave", 40);  // later changes touch only later enemies
        EXPECT_NEAR(field(*z, "life"), r.life, 1e-9) << r.difficulty << " " << r.wave;
        EXPECT_EQ(field(*z, "spd"), r.spd);
    }
}

TEST_F(walker, chases_the_nearest_friend_chosen_again_every_frame) {
    arena::room a;
    rt::actor* z = a.make("zomb", 500, 500);
    rt::actor* left = a.make("t_friend", 300, 500);
    rt::actor* below = a.make("t_friend", 500, 750);
    a.frames(1);
    EXPECT_EQ(field(*z, "target"), static_cast<double>(left->id()));
    EXPECT_NEAR(z->x, 495, 1e-9);  // one step of 5 toward the nearer friend
    EXPECT_NEAR(field(*z, "dir"), 180, 1e-9);
    EXPECT_NEAR(z->image_angle, 90, 1e-9);
    left->x = 100;  // now the other one is nearer
    a.frames(1);
    EXPECT_EQ(field(*z, "target"), static_cast<double>(below->id()));
    EXPECT_GT(z->y, 500);
    left->remove();
    below->remove();
    a.frames(1);
    EXPECT_EQ(field(*z, "target"), 0);  // a removed unit reads as none
}

TEST_F(walker, stands_still_from_1500_px_of_box_gap) {
    // Boxes: the walker 36 wide around its origin, the friend 16; gap = dx - 18 - 8.
    struct row { double dx; bool moves; };
    for (const row& r : {row{1499 + 26, true}, row{1500 + 26, false}, row{3000, false}}) {
        arena::room a({}, 4000, 1500);
        rt::actor* z = a.make("zomb", 100, 700);
        z->image_angle = 33;
        a.make("t_friend", 100 + r.dx, 700);
        a.frames(1);
        EXPECT_EQ(z->x != 100, r.moves) << r.dx;
        if (!r.moves) {
            EXPECT_EQ(z->image_angle, 33);
            EXPECT_EQ(animation(*z), "idle");
        }
    }
}

TEST_F(walker, steps_around_a_wall_block_and_reaches_its_target) {
    // A wall of five blocks between the walker and its friend.
    std::vector<rt::placed_actor> blocks;
    for (int i = 0; i < 5; ++i) blocks.push_back({"wall", 420.0 + 32 * i, 400});
    arena::room a(blocks);
    rt::actor* z = a.make("zomb", 500, 600);
    a.make("t_friend", 500, 200);
    rt::type_id wall = arena::type("wall");
    bool touched_wall = false;
    for (int i = 0; i < 200 && rt::world::gap(*z, *a.first("t_friend")) > 0; ++i) {
        a.frames(1);
        if (a.w().would_overlap(*z, z->x, z->y, wall)) touched_wall = true;
    }
    EXPECT_FALSE(touched_wall);
    EXPECT_EQ(rt::world::gap(*z, *a.first("t_friend")), 0);
}

TEST_F(walker, is_pushed_six_px_out_of_a_wall_it_overlaps) {
    arena::room a({{"wall", 100, 100}});
    rt::actor* z = a.make("zomb", 140, 116);  // no friend: only the push moves it
    double before = rt::point_distance(116, 116, z->x, z->y);
    for (int frame = 0; frame < 2; ++frame) {
        double x0 = z->x, y0 = z->y;
        a.frames(1);
        double moved = rt::point_distance(x0, y0, z->x, z->y);
        EXPECT_NEAR(moved, 6, 0.6);
    }
    EXPECT_GT(rt::point_distance(116, 116, z->x, z->y), before + 11);
}

TEST_F(walker, knock_back_steps_away_for_timer_minus_one_frames) {
    // The friend far to the right: chasing moves +5 a frame, knocked back -8.
    struct row { const char* hit; std::vector<double> steps; };
    const row rows[] = {{"bulletplay_niv1", {-8, 5, 5}}, {"o_cross", {-8, -8, -8, 5}}};
    for (const row& r : rows) {
        arena::room a;
        rt::actor* z = a.make("zomb", 300, 700);
        a.make("t_friend", 1200, 700);
        a.frames(1);
        strike(a, r.hit, z->x, z->y);
        a.frames(1);  // the hit lands in this frame's collisions
        EXPECT_EQ(field(*z, "touched"), 1);
        EXPECT_EQ(animation(*z), "touch");
        for (double step : r.steps) {
            double x0 = z->x;
            a.frames(1);
            EXPECT_NEAR(z->x - x0, step, 1e-9) << r.hit;
        }
        EXPECT_EQ(field(*z, "touched"), 0);
    }
}

TEST_F(walker, a_kick_hits_every_walker_it_overlaps_a_bullet_only_one) {
    arena::room a;
    for (int i = 0; i < 3; ++i) a.make("zomb", 300 + i, 300);
    for (int i = 0; i < 3; ++i) a.make("zomb", 900 + i, 300);
    strike(a, "o_cross", 301, 300);
    strike(a, "bulletplay_niv1", 901, 300);
    a.frames(1);
    int kicked = 0, shot = 0;
    for (rt::actor* z : a.all("zomb")) {
        double lost = 3.4 - field(*z, "life");
        if (z->x < 600 && std::fabs(lost - 2) < 1e-9) ++kicked;
        if (z->x > 600 && std::fabs(lost - 1) < 1e-9) ++shot;
    }
    EXPECT_EQ(kicked, 3);
    EXPECT_EQ(shot, 1);
    EXPECT_EQ(a.count("bulletplay_niv1"), 0);
    EXPECT_EQ(a.count("bloodbeam"), 4);
    // Player 1's kick makes each cry, but a cry already playing silences the same pick.
    EXPECT_GE(a.count("snd_zombtouched"), 1);
    EXPECT_LE(a.count("snd_zombtouched"), 3);
    EXPECT_EQ(a.count("blood"), 9);            // 3 droplets each at high detail
}

TEST_F(walker, player_two_kicks_silently_and_medium_detail_sheds_no_blood) {
    arena::room a;
    a.set("details", 0);
    a.make("zomb", 300, 300);
    strike(a, "o_cross2", 300, 300);
    a.frames(1);
    EXPECT_NEAR(field(*a.first("zomb"), "life"), 1.4, 1e-9);
    EXPECT_EQ(a.count("snd_zombtouched"), 0);
    EXPECT_EQ(a.count("blood"), 0);
    EXPECT_EQ(a.count("bloodbeam"), 1);
}

TEST_F(walker, flames_burn_per_puff_and_death_follows_in_the_next_update) {
    arena::room a;
    rt::actor* z = a.make("zomb", 300, 300);
    arena::set_field(*z, "life", 0.1);
    for (int i = 0; i < 2; ++i) a.make("o_fire", 300, 300)->speed = 0;
    a.frames(1);
    EXPECT_NEAR(field(*z, "life"), 0.1 - 0.3, 1e-9);
    EXPECT_EQ(a.count("zomb"), 1);
    a.frames(1);
    EXPECT_EQ(a.count("zomb"), 0);
}

TEST_F(walker, explosions_and_gas_kill_at_once) {
    for (const char* zone : {"explo_zone", "gaz_zone"}) {
        arena::room a;
        a.make("zomb", 300, 300);
        a.make("zomb", 900, 900);  // out of reach
        a.make(zone, 310, 300);
        EXPECT_EQ(a.count("zomb"), 2);
        a.frames(1);
        EXPECT_EQ(a.count("zomb"), 1) << zone;
        EXPECT_EQ(a.get("zombkill"), 1);
    }
}

TEST_F(walker, the_electric_charge_passes_from_walker_to_walker) {
    arena::room a;
    // A line of walkers 60 px apart, and one far off that no zone reaches.
    for (int i = 0; i < 6; ++i) a.make("zomb", 200 + 60 * i, 300);
    rt::handle<> far = a.make("zomb", 1200, 1200);
    a.make("electro_zone", 200, 300);
    int zones_seen = 0;
    for (int i = 0; i < 10; ++i) {
        a.frames(1);
        zones_seen = std::max(zones_seen, a.count("electro_zone"));
    }
    EXPECT_EQ(a.count("zomb"), 1);
    EXPECT_TRUE(far);
    EXPECT_EQ(a.get("zombkill"), 6);
    EXPECT_EQ(a.count("electro_zone"), 7);  // each death leaves a new 20-frame zone
    EXPECT_EQ(a.count("elec"), 18);
    a.frames(30);
    EXPECT_EQ(a.count("electro_zone"), 0);
}

TEST_F(walker, two_zones_in_one_frame_kill_and_pay_once) {
    arena::room a;
    a.make("zomb", 300, 300);
    a.make("explo_zone", 300, 300);
    a.make("gaz_zone", 300, 300);
    a.make("electro_zone", 300, 300);
    a.frames(1);
    EXPECT_EQ(a.get("zombkill"), 1);
    EXPECT_EQ(a.get("money"), 100);
    EXPECT_EQ(a.count("zomdie"), 1);
    EXPECT_EQ(a.count("snd_zombdie"), 1);
}

TEST_F(walker, a_kill_pays_by_mode_and_by_number_of_players) {
    struct row { double story, multi, mode; double point, xp, scoresurv, money; int coins; };
    const row rows[] = {
        {1, 1, 1, 100, 0, 0, 100, 0},   // story mode, one player
        {0, 1, 1, 100, 50, 1, 100, 0},  // survival with the AI mate
        {0, 2, 4, 100, 50, 1, 150, 1},  // economic mode with player 2: a coin
        {1, 2, 2, 100, 0, 0, 150, 0},
    };
    for (const row& r : rows) {
        arena::room a;
        a.set("story", r.story);
        a.set("multi", r.multi);
        a.set("mode", r.mode);
        a.make("zomb", 300, 300)->remove();
        EXPECT_EQ(a.get("point"), r.point);
        EXPECT_EQ(a.get("xp"), r.xp);
        EXPECT_EQ(a.get("scoresurv"), r.scoresurv);
        EXPECT_EQ(a.get("money"), r.money);
        EXPECT_EQ(a.get("zombkill"), 1);
        EXPECT_EQ(a.count("bonus_coin"), r.coins);
        if (r.coins) {
            EXPECT_EQ(a.first("bonus_coin")->x, 300);
        }
    }
}

TEST_F(walker, a_room_change_drops_walkers_without_pay) {
    arena::room a({{"zomb", 300, 300}, {"zomb", 400, 300}});
    EXPECT_EQ(a.count("zomb"), 2);
    a.w().restart_room();
    a.frames(1);
    EXPECT_EQ(a.get("zombkill"), 0);
    EXPECT_EQ(a.get("money"), 0);
    EXPECT_EQ(a.count("snd_zombdie"), 0);
}

TEST_F(walker, the_pause_freezes_it_but_zones_still_kill) {
    arena::room a;
    rt::actor* z = a.make("zomb", 300, 300);
    a.make("t_friend", 900, 300);
    a.make("o_pause", 0, 0);
    arena::set_field(*z, "life", 1);
    for (int i = 0; i < 2; ++i) strike(a, "bulletplay_niv1", 300, 300);
    a.frames(3);
    EXPECT_EQ(z->x, 300);          // no chase, no knock-back
    EXPECT_EQ(a.count("zomb"), 1);  // life below 0 waits for the pause to end
    EXPECT_LT(field(*z, "life"), 0);
    EXPECT_EQ(z->image_speed, 0);  // the figure is frozen
    a.make("explo_zone", 300, 300);
    a.frames(1);
    EXPECT_EQ(a.count("zomb"), 0);
}

TEST_F(walker, growls_at_birth_only_while_fewer_than_ten_growl) {
    arena::room a;
    // Silence between births, or a growl still playing would silence the same pick.
    for (int i = 0; i < 14; ++i) {
        a.w().sound().stop_all();
        a.make("zomb", 100 + 40 * i, 100);
    }
    EXPECT_EQ(a.count("snd_zombcre"), 10);
}

TEST_F(walker, relocation_regions_move_it) {
    arena::room a({{"o_zomb_relocate1", 280, 780}, {"o_zomb_relocate2", 1000, 100}}, 2000, 2000);
    rt::actor* z1 = a.make("zomb", 300, 800);
    rt::actor* z2 = a.make("zomb", 1010, 110);
    a.frames(1);
    EXPECT_EQ(z1->x, 1500);
    EXPECT_EQ(z1->y, 800);
    EXPECT_EQ(z2->x, 640);
    EXPECT_EQ(z2->y, 1700);
}

TEST_F(walker, kicks_close_by_and_shows_the_hit_then_idles) {
    arena::room a;
    rt::actor* z = a.make("zomb", 300, 300);
    rt::actor* f = a.make("t_friend", 340, 300);  // gap 40 - 18 - 8 = 14 before the step
    a.frames(1);
    EXPECT_EQ(animation(*z), "kick");
    f->x = 900;
    a.frames(1);
    EXPECT_EQ(animation(*z), "idle");
    strike(a, "bulletplay_niv1", z->x, z->y);
    a.frames(1);
    EXPECT_EQ(animation(*z), "touch");
    a.frames(static_cast<int>(z->skeleton()->length()) + 1);
    EXPECT_EQ(animation(*z), "idle");
}
