/*
 * Tests particles first on a standalone rt::particles and then through a world with rooms. The
 * standalone tests hand the object a seeded generator, register a type, add a system and burst
 * into it with both handles; stepping then moves and ages what the burst made. Fixed seeds make
 * the random draws the same on every run. The last test uses the world's own instance to see what
 * outlives a room change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/particles.hpp"
#include "support/test_world.hpp"

namespace {

struct burst_case {
    const char* name;
    rt::emitter_shape shape;
    double x1, y1, x2, y2;
    // Whether a particle at (x, y) lies in the region.
    bool (*inside)(double x, double y);
};

TEST(particles, a_burst_makes_the_counted_particles_inside_its_region) {
    // The regions follow from the two corners: the ellipse in the box (0, 0) to (40, 20) has its
    // centre at (20, 10) and radii 20 and 10, and the line to (30, 15) is y = x / 2. The 1e-9
    // absorbs rounding on the rim and along the line.
    const burst_case cases[] = {
        {"point", rt::emitter_shape::point, 50, 60, 50, 60, [](double x, double y) { return x == 50 && y == 60; }},
        {"rectangle", rt::emitter_shape::rectangle, 10, 20, 30, 60,
         [](double x, double y) { return x >= 10 && x <= 30 && y >= 20 && y <= 60; }},
        {"ellipse", rt::emitter_shape::ellipse, 0, 0, 40, 20,
         [](double x, double y) { return std::pow((x - 20) / 20, 2) + std::pow((y - 10) / 10, 2) <= 1 + 1e-9; }},
        {"line", rt::emitter_shape::line, 0, 0, 30, 15,
         [](double x, double y) { return std::fabs(y - x / 2) < 1e-9 && x >= 0 && x <= 30; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rt::particles p;
        rt::random rng(7);
        p.set_rng(&rng);
        int type = p.add_type(rt::particle_type{});
        int sys = p.add_system(0);
        p.burst(sys, type, c.shape, c.x1, c.y1, c.x2, c.y2, 40);
        EXPECT_EQ(p.count(sys), 40);
        for (const auto& q : p.of(sys)) EXPECT_TRUE(c.inside(q.x, q.y)) << q.x << ", " << q.y;
    }
}

TEST(particles, each_dies_within_its_life_range) {
    rt::particles p;
    rt::random rng(11);
    p.set_rng(&rng);
    rt::particle_type t;
    t.life_min = 10;
    t.life_max = 20;
    t.speed_min = 1;
    t.speed_max = 3;
    int type = p.add_type(t);
    int sys = p.add_system(0);
    p.burst_at(sys, type, 0, 0, 200);
    // alive[i] is the count after step i + 1, so alive[8] belongs to step 9, alive[9] to step 10
    // and alive[19] to step 20.
    std::vector<int> alive;
    for (int step = 1; step <= 21; ++step) {
        p.step(rng);
        alive.push_back(p.count(sys));
    }
    EXPECT_EQ(alive[8], 200) << "none dies before 10 steps";
    EXPECT_LT(alive[9], 200) << "some live exactly 10";
    EXPECT_GT(alive[18], 0) << "some live the full 20";
    EXPECT_EQ(alive[19], 0) << "none outlives 20";
    for (std::size_t i = 1; i < alive.size(); ++i) EXPECT_LE(alive[i], alive[i - 1]);
    EXPECT_EQ(p.total(), 0);
}

TEST(particles, move_grow_and_fade_over_their_life) {
    rt::particles p;
    rt::random rng(3);
    p.set_rng(&rng);
    rt::particle_type t;
    t.sprite = -1;
    // Equal minimum and maximum values take chance out of life, speed, direction and size, so the
    // end state can be computed exactly.
    t.life_min = t.life_max = 10;
    t.speed_min = t.speed_max = 2;
    t.dir_min = t.dir_max = 90;  // up
    t.size_min = t.size_max = 1;
    t.size_incr = 0.5;
    int sys = p.add_system(0);
    p.burst_at(sys, p.add_type(t), 100, 100, 1);
    // Four steps at speed 2 take y from 100 to 92, since y grows downwards, and size from 1 to 1 +
    // 4 * 0.5 = 3. The life of 10 is not used up, so the particle is still there to read.
    for (int i = 0; i < 4; ++i) p.step(rng);
    const rt::particle& q = p.of(sys).at(0);
    EXPECT_NEAR(q.x, 100, 1e-9);
    EXPECT_NEAR(q.y, 92, 1e-9);
    EXPECT_NEAR(q.size, 3, 1e-9);
}

}  // namespace

TEST(particles, a_room_change_ends_the_particles_but_keeps_the_systems) {
    support::sandbox s({support::room("t_room_a", 100, 100), support::room("t_room_b", 100, 100)});
    s.w().start();
    rt::particle_type t;
    // Far longer than the single frame run below, so an empty system at the end comes from the
    // room change and not from age.
    t.life_min = t.life_max = 100;
    int type = s.w().fx().add_type(t);
    int sys = s.w().fx().add_system(0);
    s.w().fx().burst_at(sys, type, 10, 10, 5);
    s.w().goto_room("t_room_b");
    s.frames(1);
    EXPECT_TRUE(s.w().fx().system_exists(sys));
    EXPECT_EQ(s.w().fx().count(sys), 0);
}
