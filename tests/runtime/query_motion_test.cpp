// Queries by type and group, distances, collisions, the potential step and path motion.
#include <gtest/gtest.h>

#include "runtime/assets.hpp"
#include "support/test_world.hpp"

namespace {

struct t_block : rt::actor {
    // The sprite is looked up by name when an instance is made, so the test assets have to be
    // added before that; SetUp does so.
    t_block() { set_sprite(rt::sprite_id("t_box32")); }
};
struct t_walker : rt::actor {
    t_walker() { set_sprite(rt::sprite_id("t_box16")); }
};
struct t_member_a : rt::actor {
    t_member_a() { set_sprite(rt::sprite_id("t_box16")); }
};
struct t_member_b : rt::actor {
    t_member_b() { set_sprite(rt::sprite_id("t_box16")); }
};
// Counts its hits, and removes the victim on the first one.
struct t_bullet : rt::actor {
    // Static, so the count can still be read once the bullet is freed. It is shared between
    // instances and has to be reset before a test uses it.
    static inline int hits = 0;
    t_bullet() { set_sprite(rt::sprite_id("t_box16")); }
    void on_collision(rt::type_id, rt::actor& other) override {
        ++hits;
        remove();
        other.remove();
    }
};

// Works for groups as well as for types, as both are found by name in the same registry.
rt::type_id id(const char* n) { return rt::registry::global().find(n); }

struct queries : ::testing::Test {
    // Runs before each test of the fixture, so the same names are registered again when several
    // tests share a process. Groups come before whatever names them: t_team before t_inner, and
    // both before their members. t_member_a belongs to t_team only by way of t_inner.
    void SetUp() override {
        support::add_test_assets();
        support::register_type<t_block>("t_block", {}, {}, true);
        support::register_group("t_team");
        support::register_group("t_inner", {"t_team"});
        support::register_type<t_walker>("t_walker");
        support::register_type<t_member_a>("t_member_a", {"t_inner"});
        support::register_type<t_member_b>("t_member_b", {"t_team"});
        support::register_type<t_bullet>("t_bullet", {}, {"t_team"});
    }
};

}  // namespace

TEST_F(queries, groups_count_every_member_type_transitively) {
    support::sandbox s({support::room("t_room", 500, 500,
                                      {{"t_member_a", 10, 10}, {"t_member_b", 50, 50}, {"t_member_b", 90, 90}})});
    s.w().start();
    // One t_member_a, reached through t_inner, and two t_member_b make 3. Membership runs one way:
    // t_inner does not count the t_member_b of its parent group.
    EXPECT_EQ(s.w().count(id("t_team")), 3);
    EXPECT_EQ(s.w().count(id("t_inner")), 1);
    EXPECT_EQ(s.w().count(id("t_member_b")), 2);
    EXPECT_EQ(s.w().first(id("t_team"))->type_name(), "t_member_a");  // the oldest
}

TEST_F(queries, gap_between_boxes_and_nearest_by_origin) {
    // Blocks are 32 x 32 from their top-left; walkers 16 x 16 around their centre.
    support::sandbox s({support::room("t_room", 500, 500,
                                      {{"t_block", 100, 100}, {"t_block", 200, 100}, {"t_walker", 150, 116}})});
    s.w().start();
    rt::actor* w = s.w().first(id("t_walker"));
    struct row { double x, y, gap; };
    // A walker at (150, 116) covers x 142 to 158. In the last row its box begins at (150, 150), 18
    // px past the block's corner (132, 132) on both axes, so the gap is the diagonal, about 25.5.
    // The right block is farther away, at 200 - 166 = 34 px in x alone.
    const row rows[] = {{150, 116, 10},   // 142 - 132 to the left block, 200 - 158 to the right
                        {140, 116, 0},    // overlapping the left block
                        {150, 140, 10},   // below-left: (142-132, 132-132) -> 10 (y gap 0)
                        {158, 158, std::hypot(150 - 132, 150 - 132)}};
    for (const row& r : rows) {
        // Moved by hand with no frame run in between, so the gap must come from the current x and
        // y and not from boxes kept since the last frame.
        w->x = r.x;
        w->y = r.y;
        EXPECT_NEAR(s.w().gap_to(*w, id("t_block")), r.gap, 1e-9) << r.x << "," << r.y;
    }
    // At x = 190 the origins are 10 and 90 px away across, at x = 140 they are 60 and 40. A type
    // without an instance in the room gives null.
    EXPECT_EQ(s.w().nearest(id("t_block"), 190, 0)->x, 200);
    EXPECT_EQ(s.w().nearest(id("t_block"), 140, 0)->x, 100);
    EXPECT_EQ(s.w().nearest(id("t_member_a"), 0, 0), nullptr);
}

TEST_F(queries, point_line_rectangle_and_place_tests) {
    support::sandbox s({support::room("t_room", 500, 500, {{"t_block", 100, 100}, {"t_walker", 300, 300}})});
    s.w().start();
    EXPECT_NE(s.w().at_point(id("t_block"), 110, 110), nullptr);
    EXPECT_EQ(s.w().at_point(id("t_block"), 132, 110), nullptr);  // the right edge is outside
    // The diagonal runs through the block's corners at (100, 100) and (132, 132). The second line
    // passes at y of about 205, well below the bottom edge at 132.
    EXPECT_NE(s.w().on_line(id("t_block"), 0, 0, 200, 200), nullptr);
    EXPECT_EQ(s.w().on_line(id("t_block"), 0, 200, 200, 210), nullptr);
    // Partial cover is enough: the rectangle shares only the corner from 120 to 132 with the
    // block.
    EXPECT_NE(s.w().in_rect(id("t_block"), 120, 120, 140, 140), nullptr);
    rt::actor* w = s.w().first(id("t_walker"));
    // Asks about a place the walker is not at, as it stands at (300, 300). Centred on 120 it would
    // cover x 112 to 128, inside the block; centred on 141 it would begin at 133, 1 px past the
    // edge.
    EXPECT_NE(s.w().would_overlap(*w, 120, 120, id("t_block")), nullptr);
    EXPECT_EQ(s.w().would_overlap(*w, 141, 120, id("t_block")), nullptr);
}

TEST_F(queries, a_projectile_removed_by_its_first_victim_hits_no_other) {
    // The boxes cover x 92 to 108, 96 to 112 and, for the bullet, 94 to 110, so the bullet touches
    // both members in the same frame. Without that overlap the test could not show that the second
    // hit is held back.
    support::sandbox s({support::room("t_room", 500, 500,
                                      {{"t_member_a", 100, 100}, {"t_member_b", 104, 100}, {"t_bullet", 102, 100}})});
    s.w().start();
    t_bullet::hits = 0;
    s.frames(1);  // the bullet is freed after the frame
    EXPECT_EQ(t_bullet::hits, 1);
    EXPECT_EQ(s.w().count(id("t_team")), 1);
}

TEST_F(queries, walking_while_removing_is_safe) {
    support::sandbox s({support::room("t_room", 500, 500, {{"t_walker"}, {"t_walker"}, {"t_walker"}})});
    s.w().start();
    int n = 0;
    s.w().for_each(id("t_walker"), [&](rt::actor& a) {
        ++n;
        s.w().remove(&a);
        if (n == 1) s.w().create(id("t_walker"), 0, 0);  // made during the walk: not visited
    });
    EXPECT_EQ(n, 3);
    // The three walkers met by the walk are gone; the one left is the walker created during it.
    EXPECT_EQ(s.w().count(id("t_walker")), 1);
}

TEST_F(queries, potential_step_walks_around_a_wall) {
    // A wall of blocks between the walker and its goal.
    std::vector<rt::placed_actor> placed;
    // The blocks stand from y = 120 to 312 at x = 200 to 232, right across the straight way from
    // (100, 200) to (350, 200).
    for (int i = 0; i < 6; ++i) placed.push_back({"t_block", 200, 120.0 + 32 * i});
    placed.push_back({"t_walker", 100, 200});
    support::sandbox s({support::room("t_room", 500, 500, placed)});
    s.w().start();
    rt::actor* w = s.w().first(id("t_walker"));
    bool reached = false;
    // The bound keeps a walker that gets stuck from looping forever: 400 steps of 3 px allow 1200
    // px for a goal 250 px away. The wall is checked after each step, as a look at the end alone
    // would miss a walker that had cut through.
    for (int i = 0; i < 400 && !reached; ++i) {
        reached = s.w().potential_step(*w, 350, 200, 3, id("t_block"));
        ASSERT_EQ(s.w().would_overlap(*w, w->x, w->y, id("t_block")), nullptr) << "stepped into the wall";
    }
    EXPECT_TRUE(reached);
    // A negative step moves away from the goal.
    w->x = 100;
    w->y = 200;
    s.w().potential_step(*w, 150, 200, -3, id("t_block"));
    EXPECT_NEAR(w->x, 97, 1e-9);
}

TEST_F(queries, paths_loop_turn_back_and_take_long_steps) {
    support::sandbox s({support::room("t_room", 500, 500, {{"t_walker", 50, 50}})});
    rt::path_info p;
    p.name = "t_line";
    p.points = {{0, 0}, {100, 0}};
    int pid = rt::assets::global().add_path(p);
    s.w().start();
    rt::actor* w = s.w().first(id("t_walker"));
    // want_x is the walker's start at 50 plus its place along the 100 px path, because the path is
    // followed from where the walker stands.
    struct row { rt::path_end end; double speed; int frames; double want_x; };
    // The distance is speed times frames. With restart it wraps: 250 leaves 50 after two full
    // lengths. With stop, 5 * 30 = 150 is cut off at the end, 100. The stop row has to come last,
    // since the on_path check after the loop looks at the state it leaves behind.
    const row rows[] = {
        {rt::path_end::restart, 30, 3, 50 + 90},   // 90 along
        {rt::path_end::restart, 30, 4, 50 + 20},   // 120 wraps to 20
        {rt::path_end::restart, 250, 1, 50 + 50},  // a step longer than the path
        {rt::path_end::reverse, 30, 4, 50 + 80},   // 120 bounces back to 80
        {rt::path_end::reverse, 250, 1, 50 + 50},  // 250: 100 out, 100 back, 50 out again
        {rt::path_end::stop, 30, 5, 50 + 100},
    };
    for (const row& r : rows) {
        // Each row starts from the same spot; otherwise the path would begin where the row before
        // ended.
        w->x = 50;
        w->y = 50;
        w->path_start(pid, r.speed, r.end, true);
        s.frames(r.frames);
        EXPECT_NEAR(w->x, r.want_x, 1e-9) << "speed " << r.speed << " frames " << r.frames;
        EXPECT_NEAR(w->y, 50, 1e-9);
    }
    EXPECT_FALSE(w->on_path());
}

TEST_F(queries, motion_with_friction_and_gravity) {
    support::sandbox s({support::room("t_room", 500, 500, {{"t_walker", 100, 100}})});
    s.w().start();
    rt::actor* w = s.w().first(id("t_walker"));
    w->speed = 5;
    w->direction = 0;
    w->friction = 1;
    // Friction is taken off before the move, so x goes 100, 104, 107, and xprevious holds the
    // place before the last move.
    s.frames(2);  // 4, then 3
    EXPECT_NEAR(w->x, 107, 1e-9);
    EXPECT_EQ(w->xprevious, 104);
    w->friction = 0;
    w->speed = 0;
    w->gravity = 0.5;
    w->gravity_direction = 270;  // down
    // Gravity also acts before the move: y goes 100, 100.5, 101.5. Speed was zeroed above so that
    // nothing of the first motion is left.
    s.frames(2);  // 0.5, then 1
    EXPECT_NEAR(w->y, 101.5, 1e-9);
}

TEST_F(queries, potential_step_gets_round_walls_at_every_offset_and_distance) {
    // A walker as wide as a walker of the game against walls of several lengths, set off from
    // many distances and sideways offsets: each gets round and reaches the goal behind the wall.
    int stuck = 0, runs = 0;
    std::string where;
    for (int blocks : {2, 4, 7, 11}) {
        for (double offset : {-150.0, -70.0, -20.0, 0.0, 9.0, 33.0, 80.0, 160.0}) {
            for (double gap : {12.0, 40.0, 97.0, 180.0}) {
                std::vector<rt::placed_actor> placed;
                // Centres the wall on y = 400, the height of the goal: 2 blocks reach from 368 to
                // 432 and 11 blocks from 224 to 576. The offset therefore says how far the walker
                // starts from the wall's middle.
                const double top = 400 - 16.0 * blocks;
                for (int i = 0; i < blocks; ++i) placed.push_back({"t_block", 500, top + 32 * i});
                // The walker is 15 px from centre to side, so its right side starts gap + 1 px
                // short of the wall at x = 500; for a gap of 12 that is 487.
                rt::placed_actor walker("t_walker", 500 - 16 - gap, 400 + offset);
                walker.scale_x = walker.scale_y = 1.875;  // 30 px across
                placed.push_back(walker);
                support::sandbox s({support::room("t_room", 1000, 800, placed)});
                s.w().start();
                rt::actor* w = s.w().first(id("t_walker"));
                bool reached = false;
                for (int i = 0; i < 600 && !reached; ++i) reached = s.w().potential_step(*w, 800, 400, 5, id("t_block"));
                ++runs;
                // Failures are collected rather than asserted on the spot, so one run of the 128
                // settings reports every setting that sticks.
                if (!reached) {
                    ++stuck;
                    where += " [" + std::to_string(blocks) + " blocks, offset " + std::to_string(int(offset)) +
                             ", gap " + std::to_string(int(gap)) + "]";
                }
            }
        }
    }
    EXPECT_EQ(stuck, 0) << "of " << runs << ":" << where;
}
