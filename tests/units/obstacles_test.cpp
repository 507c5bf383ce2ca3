// The friendly groups and the blocks: who counts in unit_par and o_players, player 1's slide
// along unit_wall, and the contact stepper.
#include <gtest/gtest.h>

#include <cmath>

#include "units/obstacles.hpp"
#include "units/player_fixture.hpp"

namespace {

using player_test::level_room;

rt::placed_actor block(const char* type, double x, double y, double cols, double rows) {
    rt::placed_actor p{type, x, y};
    p.scale_x = cols;
    p.scale_y = rows;
    return p;
}

// Player 1 pushed by built-in motion, as the left stick does, with the sticks out of the way.
void push(level_room& r, double speed, double direction) {
    r.w().for_each(player_test::type("o_stick_L"), [](rt::actor& s) { s.remove(); });
    r.p1()->speed = speed;
    r.p1()->direction = direction;
}

}  // namespace

TEST(friendly_groups, human_players_count_in_both_groups) {
    level_room r({{"solo", 700, 700}});
    EXPECT_EQ(r.count("unit_par"), 1);
    EXPECT_EQ(r.count("o_players"), 1);
    r.create("solo2", 800, 800);
    EXPECT_EQ(r.count("unit_par"), 2);
    EXPECT_EQ(r.count("o_players"), 2);
}

TEST(smooth_collision, the_touch_stick_slides_player_1_along_a_wall_face_and_stops_it_in_a_corner) {
    const double diag = 7 * std::sqrt(0.5);
    struct row { const char* name; std::vector<rt::placed_actor> walls; double direction; double x, y; };
    // Player 1 at (500, 500), its box 15 px each side; down and to the right at 7 px a frame, so
    // three steps fit before its right edge meets a face at x 534.
    const row rows[] = {
        {"vertical face: keeps the vertical part", {block("unit_wall", 534, 0, 1, 40)}, -45, 500 + 3 * diag, 500 + 10 * diag},
        {"horizontal face: keeps the horizontal part", {block("unit_wall", 0, 534, 40, 1)}, -45, 500 + 10 * diag, 500 + 3 * diag},
        {"straight at the face: stops at the gap it had", {block("unit_wall", 534, 0, 1, 40)}, 0, 514, 500},
    };
    for (const row& c : rows) {
        std::vector<rt::placed_actor> placed = c.walls;
        placed.push_back({"solo", 500, 500});
        level_room r(placed);
        push(r, 7, c.direction);
        r.frames(10);
        EXPECT_NEAR(r.p1()->x, c.x, 1e-9) << c.name;
        EXPECT_NEAR(r.p1()->y, c.y, 1e-9) << c.name;
    }
}

TEST(smooth_collision, at_an_inside_corner_player_1_stays_where_the_frame_began) {
    // A face on the right and one below: once both are met, each block's slide takes player 1
    // back to where the frame began, and the other axis is the other block's.
    level_room r({block("unit_wall", 534, 0, 1, 40), block("unit_wall", 0, 534, 40, 1), {"solo", 500, 500}});
    push(r, 7, -45);
    r.frames(4);
    const double x = r.p1()->x, y = r.p1()->y;
    EXPECT_LT(x + 15, 534 + 7) << "not through the wall";
    EXPECT_LT(y + 15, 534 + 7);
    r.frames(5);
    EXPECT_EQ(r.p1()->x, x);
    EXPECT_EQ(r.p1()->y, y);
}

TEST(smooth_collision, a_keyboard_step_into_a_unit_wall_is_undone) {
    // No o_noway here: the probe finds nothing, the step lands in the wall and the slide takes it
    // back, as keys carry no built-in motion.
    level_room r({block("unit_wall", 522, 0, 1, 40), {"solo", 500, 500}});
    r.in().key_event('D', true);
    r.frames(4);
    EXPECT_EQ(r.p1()->x, 507);
    EXPECT_EQ(r.p1()->y, 500);
}

TEST(move_contact_object, steps_1_px_at_a_time_up_to_the_contact_or_the_distance) {
    level_room r({block("unit_wall", 600, 0, 1, 40), {"solo", 500, 500}});
    rt::actor& p = *r.p1();
    rt::actor& wall = *r.first("unit_wall");
    struct row { double max_dist; int result; double x; };
    for (const row c : {row{-1, 0, 500}, row{0, 0, 500}, row{20, 0, 520}, row{200, 1, 585}}) {
        p.x = 500;
        EXPECT_EQ(units::move_contact_object(p, 0, c.max_dist, wall), c.result) << c.max_dist;
        EXPECT_EQ(p.x, c.x) << c.max_dist;
        p.x = 500;
        EXPECT_EQ(units::move_contact_object(p, 0, c.max_dist, player_test::type("unit_wall")), c.result) << c.max_dist;
        EXPECT_EQ(p.x, c.x) << c.max_dist;
    }
}
