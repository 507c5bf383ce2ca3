// The players' projectiles: how far and how long each flies, what ends it, what it leaves; the
// grenade's flight over walls, the mines on their throw walls, player 2's mine and gas throws, the
// flame puff in and out of view, the line bullets, and the kick's probe on a walker.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "units/player_fixture.hpp"
#include "units/weapons.hpp"
#include "world/enemy.hpp"
#include "world/generator.hpp"

namespace {

using player_test::level_room;

// Makes one projectile in its frame update, as a weapon or a turret does, so the projectile
// joins the frame of its creation after the updates: its first move comes before its first update.
struct t_launcher : rt::actor {
    // The type to make in the next update; empty means there is nothing to do.
    std::string what;
    double direction_to = 0;
    // A handle, so that it reads as null when the projectile ends within the frame that made it.
    rt::handle<> made;
    void on_step() override {
        if (what.empty()) return;
        made = create(rt::registry::global().find(what), x, y);
        // Set after create returns, so it replaces whatever direction the projectile gave itself
        // when it was made.
        made->direction = direction_to;
        made->image_angle = direction_to;
        // Without this the launcher would make another projectile in each frame it lives.
        what.clear();
    }
};

// A room with the controller and no player.
struct shooting_range : level_room {
    // The comma expression registers the launcher while the base's arguments are evaluated, thus
    // before level_room builds and starts the world.
    explicit shooting_range(std::vector<rt::placed_actor> placed = {}, double w = 1500, double h = 1500)
        : level_room((support::register_type<t_launcher>("t_launcher"), std::move(placed)), w, h) {}
    // The projectile made at (x, y) in the next frame, after that frame.
    rt::actor* fire(const char* type, double x, double y, double direction) {
        // The result is null when the projectile ended in its first frame, which the generator
        // test relies on. The pointer is good only until a later frame removes the projectile, so
        // tests that wait for its end wrap it in a handle.
        auto* l = static_cast<t_launcher*>(create("t_launcher", x, y));
        l->what = type;
        l->direction_to = direction;
        frames(1);
        rt::actor* p = l->made.get();
        l->remove();
        return p;
    }
};

// With sx = 1 and sy = 40 at y = 0 it makes a column across the line of fire.
rt::placed_actor block(const char* type, double x, double y, double sx = 1, double sy = 1) {
    rt::placed_actor p{type, x, y};
    p.scale_x = sx;
    p.scale_y = sy;
    return p;
}

// A stand-in for player 2: the weapons' view of its fields.
struct t_gunner : rt::actor {
    // The throw test reads gre here after a throw made through arms(), and sets run after calling
    // arms(), so units::armed has to refer to these fields rather than hold copies.
    double wap = 1, shoot = 0, attack = 0, run = 0, gre = 0, gretype = 1, drawfire = 0, varnext = 0, varprev = 0;
    core::player_kit kit;
    units::armed arms() { return {*this, 2, wap, shoot, attack, run, gre, gretype, drawfire, varnext, varprev, kit}; }
    void fields(rt::field_visitor& v) override { v.real("gre", gre); }
};

}  // namespace

TEST(projectiles, a_standard_bullet_at_nothing_ends_after_25_frames_about_25_times_70_px_out) {
    // The room is 4000 px wide, so that the flight's end at 1850 comes from its age and not from
    // leaving the room.
    shooting_range r({}, 4000, 4000);
    rt::handle<> h(r.fire("bulletplay_niv1", 100, 2000, 0));
    EXPECT_NEAR(h->x, 170, 1e-9) << "it moves in the frame it is made";
    r.frames(24);
    ASSERT_TRUE(h);
    EXPECT_NEAR(h->x, 100 + 25 * 70, 1e-6);
    r.frames(1);
    EXPECT_FALSE(h);
}

TEST(projectiles, a_standard_bullet_ends_on_leaving_the_room) {
    shooting_range r;
    rt::handle<> h(r.fire("bulletplay_niv1", 1400, 700, 0));
    // From 1400 the bullet is at 1470 after the frame that made it and would be at 1540, past the
    // 1500 px width, one frame later. It leaves no spark, unlike a hit.
    r.frames(2);
    EXPECT_FALSE(h);
    EXPECT_EQ(r.count("particle"), 0);
}

TEST(projectiles, obstacles_end_bullets_with_a_spark_thrown_back_at_the_shooter) {
    struct row { const char* obstacle; const char* projectile; const char* spark; };
    const row rows[] = {
        {"bullet_wall", "bulletplay_niv1", "particle"}, {"turelec", "bulletplay_niv1", "elec_part"},
        {"barriere", "bulletplay_niv1", "elec_part"},   {"bullet_wall", "bulletplay_niv4", "particle"},
        {"bullet_wall", "o_bullet", "particle"},
    };
    for (const row& c : rows) {
        shooting_range r({block(c.obstacle, 600, 0, 1, 40), {"turelec", 1400, 1400}});
        rt::handle<> h(r.fire(c.projectile, 100, 700, 0));
        // Stops at the frame in which the bullet ends, so that the spark is looked at while it is
        // new.
        for (int f = 0; f < 30 && h; ++f) r.frames(1);
        EXPECT_FALSE(h) << c.obstacle << " " << c.projectile;
        ASSERT_EQ(r.count(c.spark), 1) << c.obstacle << " " << c.projectile;
        rt::actor* s = r.first(c.spark);
        // Back toward the shooter: bullet direction 0 - 135 - [0, 90).
        const double back = rt::angle_difference(s->direction, 180);
        // The directions run from -135 down to just above -225, which is 225 down to 135: at most
        // 45 degrees to either side of 180.
        EXPECT_LE(std::fabs(back), 45 + 1e-9) << c.projectile;
        // A standard bullet steps from 590 to 660 here, so a spark left at the far end of that
        // step would fail this bound.
        EXPECT_LT(s->x, 600 + 40);
    }
}

TEST(projectiles, a_generator_takes_1_life_per_bullet_and_explodes_at_0) {
    shooting_range r({{"turelec", 700, 700}});
    auto* gen = static_cast<world::turelec*>(r.first("turelec"));
    gen->life = 2;
    // Made at 640, it moves 70 px in the same frame and so meets the generator before fire
    // returns.
    EXPECT_EQ(r.fire("bulletplay_niv1", 640, 700, 0), nullptr) << "ended on the generator at once";
    EXPECT_EQ(gen->life, 1);
    r.fire("bulletplay_niv1", 640, 700, 0);
    EXPECT_EQ(gen->life, 0);
    // The life is 0 already, but the removal and the explosion are looked for one frame later.
    r.frames(1);
    EXPECT_EQ(r.count("turelec"), 0);
    EXPECT_EQ(r.count("explo_zone"), 1);
}

TEST(projectiles, rockets_end_on_an_enemy_or_a_bullet_wall_and_explode_as_they_are_removed) {
    struct row { const char* rocket; std::vector<std::pair<const char*, int>> left; };
    const row rows[] = {
        {"bulletplay_niv2", {{"explo_zone", 1}, {"object32", 1}}},
        {"bulletplay_niv3", {{"electro_zone", 1}, {"elec", 10}}},
    };
    for (const row& c : rows) {
        for (const char* target : {"bullet_wall", "zomb"}) {
            shooting_range r({block(target, 700, 700)});
            rt::handle<> h(r.fire(c.rocket, 400, 716, 0));
            r.frames(8);
            EXPECT_FALSE(h) << c.rocket << " on " << target;
            // The counts are lower bounds, so further effects of the same type do not fail the
            // test.
            for (auto [type, n] : c.left) EXPECT_GE(r.count(type), n) << c.rocket << " on " << target << ": " << type;
        }
    }
}

TEST(projectiles, a_rocket_at_nothing_flies_out_of_the_room_and_leaves_nothing_at_the_room_end) {
    shooting_range r;
    rt::handle<> h(r.fire("bulletplay_niv2", 1400, 700, 0));
    r.frames(40);
    ASSERT_TRUE(h);
    EXPECT_GT(h->x, 3000);
    // A rocket explodes as it is removed, and a room change removes it too. This checks that such
    // a removal carries no explosion into the next room.
    r.w().goto_room("t_after");
    r.frames(1);
    EXPECT_EQ(r.w().room_name(), "t_after");
    EXPECT_EQ(r.count("explo_zone"), 0);
}

TEST(projectiles, a_grenade_flies_210_px_over_the_walls_spinning_and_explodes_where_it_stops) {
    // The three kinds of wall stand at 200, 232 and 264, all between the throw at 100 and the stop
    // at 310.
    shooting_range r({block("bullet_wall", 200, 0, 1, 40), block("unit_wall", 232, 0, 1, 40),
                      block("throw_wall", 264, 0, 1, 40)});
    rt::handle<> h(r.fire("grenade_bullet", 100, 700, 0));
    EXPECT_NEAR(h->x, 120, 1e-9) << "the throw's frame moves it 20";
    // The first update comes one frame after the first move, so this frame shows one step of the
    // spin, 7 degrees, and one of the shrinking, 0.001.
    r.frames(1);
    EXPECT_NEAR(h->image_angle, 7, 1e-9);
    EXPECT_NEAR(h->image_xscale, 0.999, 1e-12);
    // 20 and 19 px are already flown; these 18 frames add 18 + 17 + ... + 1 = 171, which makes
    // 210.
    r.frames(18);
    ASSERT_TRUE(h);
    EXPECT_NEAR(h->x, 310, 1e-9) << "20 + 19 + ... + 1";
    r.frames(1);
    EXPECT_FALSE(h);
    ASSERT_EQ(r.count("explo_zone"), 1);
    EXPECT_NEAR(r.first("explo_zone")->x, 310, 1e-9);
}

TEST(projectiles, a_mine_slides_78_px_stops_dead_on_a_throw_wall_and_waits_for_an_enemy) {
    shooting_range open;
    rt::handle<> free_mine(open.fire("o_mine1", 100, 700, 0));
    open.frames(20);
    EXPECT_NEAR(free_mine->x, 100 + 12 + 66, 1e-9) << "12, then 11 down to 0";
    EXPECT_EQ(free_mine->speed, 0);

    shooting_range walled({block("throw_wall", 140, 0, 1, 40)});
    rt::handle<> m(walled.fire("o_mine1", 100, 700, 0));
    walled.frames(20);
    ASSERT_TRUE(m);
    EXPECT_LT(m->x, 140 + 12) << "stopped on the wall";
    const double stopped = m->x;
    // Neither time nor drift sets it off while no enemy is near.
    walled.frames(200);
    EXPECT_EQ(m->x, stopped);
    EXPECT_EQ(walled.count("explo_zone"), 0);
    // An enemy within 80 px, edge to edge, sets it off, the pause or not.
    walled.create("o_pause");
    // The gap is 75 px, under the 80, although the origins are 100 apart: a distance measured
    // between origins would leave the mine waiting.
    walled.create("zomb", stopped + 100, 700);  // a gap of 100 - 18 - 7 px
    walled.frames(1);
    EXPECT_FALSE(m);
    EXPECT_EQ(walled.count("explo_zone"), 1);
}

TEST(projectiles, a_mine_leaves_along_its_owners_facing) {
    level_room r({{"solo", 750, 750}});
    r.frames(1);
    r.p1()->set_facing(200);
    // Made with create and not through a launcher, which would overwrite the direction this test
    // is about. No frame runs, so the speed is still the full 12.
    rt::actor* m = r.create("o_mine1", 750, 750);
    EXPECT_NEAR(m->direction, 200, 1e-9);
    EXPECT_EQ(m->speed, 12);
}

TEST(projectiles, player_2s_throws_make_a_grenade_a_mine_or_a_gas_cloud_by_type) {
    support::register_type<t_gunner>("t_gunner");
    struct row { double gretype; const char* made; double gre; double shake; };
    const row rows[] = {{1, "grenade_bullet2", 1, 0}, {2, "o_mine2", 1, 0}, {3, "gaz_zone", 0, 40}};
    for (const row& c : rows) {
        shooting_range r({{"t_gunner", 700, 700}});
        auto* p = static_cast<t_gunner*>(r.first("t_gunner"));
        // The sprite's own angle differs from the facing by art_facing; taking it off here makes
        // the gunner face 30 degrees.
        p->image_angle = 30 - units::art_facing;
        p->gretype = c.gretype;
        p->kit.frag = p->kit.mine = p->kit.gaz = 2;
        rt::actor* cam = r.create("cam_p1", 700, 700);
        // Starts from a known 0, so that the 40 found after the gas throw is that throw's own.
        rt::set_field(*cam, "intensity", 0);
        units::armed a = p->arms();
        units::throw_by_type(a, true);
        ASSERT_EQ(r.count(c.made), 1) << c.made;
        rt::actor* t = r.first(c.made);
        if (c.gretype < 3) {
            EXPECT_NEAR(t->direction, 30, 1e-9) << c.made;
        }
        EXPECT_EQ(p->gre, c.gre) << c.made;
        EXPECT_EQ(rt::field_or(*cam, "intensity", -1), c.shake) << c.made;
        // 2 + 2 + 2 less the one thrown. The sum shows that a single item was used, not which of
        // the three counts it came from.
        EXPECT_EQ(p->kit.frag + p->kit.mine + p->kit.gaz, 5) << c.made;
        // Running, or none left of the type, throws nothing.
        p->run = 1;
        units::throw_by_type(a, true);
        p->run = 0;
        EXPECT_EQ(p->kit.frag + p->kit.mine + p->kit.gaz, 5) << c.made;
    }
}

TEST(projectiles, a_flame_puff_slows_and_fades_in_view_and_flies_on_unseen_until_its_animation_ends) {
    shooting_range r({}, 6000, 1500);
    auto* l1 = static_cast<t_launcher*>(r.create("t_launcher", 300, 300));
    auto* l2 = static_cast<t_launcher*>(r.create("t_launcher", 4000, 300));
    l1->what = l2->what = "o_fire";
    // Both puffs are made in this one frame, one at 300 in view and one at 4000 out of it, so they
    // age together and can be compared.
    r.frames(1);
    rt::handle<> hs(l1->made), hu(l2->made);
    EXPECT_GE(hu->speed, 20);
    EXPECT_LT(hu->speed, 25);
    EXPECT_EQ(hu->image_alpha, 1);
    // The puff in view has already been slowed once by 0.9; dividing undoes that and gives back
    // its starting speed of at least 20.
    EXPECT_GE(hs->speed / 0.9, 20);
    EXPECT_NEAR(hs->image_alpha, 0.96, 1e-9);
    const double full = hu->speed;
    r.frames(1);
    EXPECT_EQ(hu->speed, full);
    // 1 + 1 + 13 = 15 frames so far, so the unseen puff is still there and goes in the sixteenth.
    r.frames(13);
    ASSERT_TRUE(hu);
    r.frames(1);
    EXPECT_FALSE(hu) << "one pass through its 16 frames";
    EXPECT_FALSE(hs);
}

TEST(projectiles, the_line_bullet_stretches_its_box_with_its_speed) {
    shooting_range r({}, 6000, 1500);
    rt::actor* b = r.fire("bulletplay_niv4", 100, 700, 0);
    EXPECT_GE(b->speed, 60);
    EXPECT_LT(b->speed, 63);
    // The starting speed varies, so the scale is checked against it: at 60 it is 18.75, and the
    // box is 150 px wide.
    EXPECT_NEAR(b->image_xscale, 2.5 * b->speed / 8, 1e-9);
    r.frames(1);
    // Checked a second time because a scale multiplied onto the previous one would pass the first
    // check and grow from here.
    EXPECT_NEAR(b->image_xscale, 2.5 * b->speed / 8, 1e-9) << "the same every frame";
    EXPECT_NEAR(b->bbox().right - b->bbox().left, 2.5 * b->speed, 1e-9);
}

TEST(projectiles, a_kick_strikes_a_walker_in_reach_for_2_life_and_knocks_it_back) {
    // 50 px from player 1 in direction 120, about (725, 707), as y grows downward.
    const double ax = 750 + rt::lengthdir_x(50, 120), ay = 750 + rt::lengthdir_y(50, 120);
    level_room r({{"solo", 750, 750}, {"zomb", ax, ay}});
    r.gamepad_scheme();
    r.frames(1);
    auto* z = static_cast<world::enemy*>(r.first("zomb"));
    // Read before the kick, so the check depends on the 2 taken and not on how much life a walker
    // starts with.
    const double life = z->life;
    r.in().pad_button_event(0, rt::pad_button::lt, true, 1);
    // The number of frames matters: o_cross is still there after the sixth and gone after the
    // seventh. A loss of exactly 2 also shows that it did not strike twice in that time.
    r.frames(6);
    EXPECT_EQ(z->life, life - 2);
    EXPECT_EQ(z->touched, 1);
    EXPECT_EQ(r.count("o_cross"), 1);
    r.frames(1);
    EXPECT_EQ(r.count("o_cross"), 0);
}
