// Player 1's shots over many distances, standing spots and directions: every bullet and rocket
// ends on the first thing along its path (a walker, a dog, a hedge block) and never beyond it, the
// sniper's ten bullets all end in the first target together, and only what lies in the streak's
// lane is hit.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "units/player_fixture.hpp"
#include "units/weapons.hpp"
#include "world/enemy.hpp"

namespace {

using player_test::level_room;

// Where the shots of a player standing at (px, py) and facing `facing` leave.
void muzzle(double px, double py, double facing, double& mx, double& my) {
    const double a = facing - 40;
    mx = px + rt::lengthdir_x(32, a);
    my = py + rt::lengthdir_y(32, a);
}

// Player 1 on the gamepad scheme, standing still at (px, py) and turned to `facing`, holding
// weapon `wap` with rounds to spare. One range serves many shots: each places its targets, fires
// once, waits for the projectiles to end and the gun to be ready, and clears the targets away.
struct firing_line : level_room {
    firing_line(double px, double py, double facing, int wap) : level_room({{"solo", px, py}}) {
        gamepad_scheme();
        frames(1);
        p1()->set_facing(facing);
        p1()->wap = wap;
        muzzle(px, py, facing, mx, my);
    }
    double mx = 0, my = 0;

    rt::actor* place(const char* type, double x, double y) {
        rt::actor* a = create(type, x, y);
        // The targets stand still: only the shots move.
        if (a->is(player_test::type("o_monster"))) static_cast<world::enemy*>(a)->spd = 0;
        return a;
    }
    // One pull of the trigger, then frames until every projectile of the type has ended; `each`
    // sees the live ones after every frame. False when the gun did not fire.
    template <class F>
    bool shoot(const char* projectile, F&& each) {
        p1()->kit.wapb[static_cast<std::size_t>(p1()->wap - 1)] = 50;
        in().pad_button_event(0, rt::pad_button::rt, true, 1);
        frames(1);
        in().pad_button_event(0, rt::pad_button::rt, false, 0);
        const bool fired = p1()->timer[units::fire_timer] > 0;
        for (int f = 0; f < 40; ++f) {
            auto live = w().each(player_test::type(projectile));
            for (rt::actor* p : live) each(*p);
            if (live.empty()) break;
            frames(1);
        }
        return fired;
    }
    void clear(const char* type) {
        w().for_each(player_test::type(type), [](rt::actor& a) { a.remove(); });
        while (p1()->timer[units::fire_timer] >= 0) frames(1);
    }
};
double life_of(rt::actor* e) { return static_cast<world::enemy*>(e)->life; }

}  // namespace

// A still walker or dog on the line of fire, at distances that step through every phase of a
// 70 or 80 px frame's travel and a little off the line: the rifle's bullet and all ten of the
// sniper's end in it, and a walker standing 70 px behind it is never touched.
TEST(shot_lanes, the_rifle_and_the_sniper_hit_a_still_walker_or_dog_at_every_distance_and_no_further) {
    struct row { int wap; const char* target; double from, to; std::vector<double> off_line; int bullets; };
    // The rifle's 3 degree spread keeps it inside a dog's lane up to 250 px.
    const row rows[] = {{1, "zomb", 30, 250, {0}, 1},
                        {1, "zomdog", 30, 250, {0}, 1},
                        {6, "zomb", 30, 700, {-12, 0, 12}, 10},
                        {6, "zomdog", 30, 700, {-10, 0, 10}, 10}};
    for (const row& c : rows) {
        firing_line r(300, 700, 0, c.wap);
        int misses = 0, shots = 0;
        std::ostringstream missed;
        for (double d = c.from; d <= c.to; d += 7) {
            for (double off : c.off_line) {
                rt::actor* target = r.place(c.target, r.mx + d, r.my + off);
                rt::actor* behind = r.place("zomb", r.mx + d + 70, r.my + off);
                const double life = life_of(target), life_behind = life_of(behind);
                r.shoot("bulletplay_niv1", [](rt::actor&) {});
                ++shots;
                const double hits = life - life_of(target), beyond = life_behind - life_of(behind);
                if (!rt::approx(hits, c.bullets) || !rt::approx(beyond, 0)) {
                    ++misses;
                    missed << " " << d << "/" << off << ":" << hits << "+" << beyond;
                }
                r.clear("o_monster");
            }
        }
        EXPECT_EQ(misses, 0) << "weapon " << c.wap << " at " << c.target << ", " << misses << " of " << shots
                             << " shots wrong (distance/off the line:hits+hits behind)" << missed.str();
    }
}

// The streak's lane: the sniper's bullets (no spread) hit a walker or a dog whose box reaches
// into the 6 px streak, and miss one standing farther off the line, at any distance.
TEST(shot_lanes, the_hit_lane_is_as_wide_as_the_streak) {
    struct row { const char* target; double off_line; bool hit; };
    // A walker's box is 36 px, a dog's 28: they reach 18 and 14 px from their centre.
    const row rows[] = {{"zomb", 0, true},     {"zomb", 15, true},    {"zomb", -15, true},  {"zomb", 24, false},
                        {"zomb", -24, false},  {"zomb", 30, false},   {"zomb", -30, false}, {"zomdog", 12, true},
                        {"zomdog", -12, true}, {"zomdog", 20, false}, {"zomdog", -20, false}};
    firing_line r(300, 700, 0, 6);
    for (const row& c : rows) {
        for (double d : {60.0, 333.0, 555.0}) {
            rt::actor* target = r.place(c.target, r.mx + d, r.my + c.off_line);
            const double life = life_of(target);
            r.shoot("bulletplay_niv1", [](rt::actor&) {});
            EXPECT_EQ(life - life_of(target), c.hit ? 10 : 0) << c.target << " " << c.off_line << " px off the line at " << d;
            r.clear("o_monster");
        }
    }
}

// A hedge one block thick across the line of fire, in four directions and at distances that step
// through a frame's travel: every weapon's bullets and rockets end on it, none is ever seen past
// it. (The flame puffs and the grenade launcher's grenades fly over hedges.)
TEST(shot_lanes, no_bullet_or_rocket_of_any_weapon_passes_a_one_block_hedge) {
    struct row { int wap; const char* projectile; };
    const row rows[] = {{1, "bulletplay_niv1"}, {2, "bulletplay_niv1"},  {3, "bulletplay_niv1"},
                        {4, "bulletplay_niv1"}, {5, "bulletplay_niv1"},  {6, "bulletplay_niv1"},
                        {8, "bulletplay_niv2"}, {10, "bulletplay_niv1"}, {11, "bulletplay_niv3"}};
    for (const row& c : rows) {
        int passed = 0, shots = 0;
        std::ostringstream where;
        for (double facing : {0.0, 90.0, 180.0, 225.0}) {
            firing_line r(750, 750, facing, c.wap);
            const double ux = rt::lengthdir_x(1, facing), uy = rt::lengthdir_y(1, facing);
            const bool across_x = std::fabs(ux) >= std::fabs(uy);
            const double main = across_x ? std::fabs(ux) : std::fabs(uy);
            for (double d = 20; d <= 330; d += 9) {
                // The hedge's near face crosses the line of fire d px out along the main axis.
                const double hx = r.mx + ux / main * d, hy = r.my + uy / main * d;
                rt::box b = across_x ? rt::box{ux > 0 ? hx : hx - 32, hy - 640, ux > 0 ? hx + 32 : hx, hy + 640}
                                     : rt::box{hx - 640, uy > 0 ? hy : hy - 32, hx + 640, uy > 0 ? hy + 32 : hy};
                rt::actor* hedge = r.create("bullet_wall", b.left, b.top);
                hedge->image_xscale = (b.right - b.left) / 32;
                hedge->image_yscale = (b.bottom - b.top) / 32;
                // How far past the far face a centre lies, along the main axis.
                auto beyond = [&](const rt::actor& p) {
                    if (across_x) return ux > 0 ? p.x - b.right : b.left - p.x;
                    return uy > 0 ? p.y - b.bottom : b.top - p.y;
                };
                std::set<std::uint64_t> through;
                EXPECT_TRUE(r.shoot(c.projectile, [&](rt::actor& p) {
                    if (beyond(p) > 0) through.insert(p.id());
                })) << "weapon " << c.wap;
                ++shots;
                passed += static_cast<int>(through.size());
                if (!through.empty()) where << " " << facing << "/" << d << ":" << through.size();
                r.clear("bullet_wall");
            }
        }
        EXPECT_EQ(passed, 0) << "weapon " << c.wap << ": " << passed << " projectiles of " << shots
                             << " shots passed (facing/distance:count)" << where.str();
    }
}
