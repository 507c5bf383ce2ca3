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

TEST(smooth_collision, a_straight_keyboard_step_into_a_unit_wall_is_undone_keeping_the_gap) {
    // No o_noway here: the probe finds nothing, the step lands in the wall and the slide takes it
    // back to where the frame began.
    level_room r({block("unit_wall", 522, 0, 1, 40), {"solo", 500, 500}});
    r.in().key_event('D', true);
    r.frames(4);
    EXPECT_EQ(r.p1()->x, 507);
    EXPECT_EQ(r.p1()->y, 500);
}

namespace {

// Hedge blocks as the levels lay them: one 32 x 32 unit_wall per cell, so a face has joints.
std::vector<rt::placed_actor> blocks(double x, double y, int cols, int rows) {
    std::vector<rt::placed_actor> out;
    for (int i = 0; i < cols; ++i)
        for (int j = 0; j < rows; ++j) out.push_back({"unit_wall", x + 32 * i, y + 32 * j});
    return out;
}

// How player 1 is pushed: by keys or by the gamepad's left stick, walking or running.
struct push_input {
    const char* name;
    bool pad, running;
};
const push_input push_inputs[] = {{"keys", false, false}, {"keys running", false, true},
                                  {"gamepad", true, false}, {"gamepad running", true, true}};

void hold(level_room& r, const push_input& how, double sx, double sy, bool down) {
    if (how.pad) {
        r.in().pad_axis_event(0, rt::pad_axis::lx, down ? 0.7 * sx : 0);
        r.in().pad_axis_event(0, rt::pad_axis::ly, down ? 0.7 * sy : 0);
        r.in().pad_button_event(0, rt::pad_button::lb, down && how.running);
        return;
    }
    if (sx != 0) r.in().key_event(sx > 0 ? 'D' : 'Q', down);
    if (sy != 0) r.in().key_event(sy > 0 ? 'S' : 'Z', down);
    if (how.running) r.in().key_event(rt::key::shift, down);
}

bool inside_a_block(level_room& r) {
    return r.w().would_overlap(*r.p1(), r.p1()->x, r.p1()->y, player_test::type("unit_wall")) != nullptr;
}

// Puts player 1 at (x, y) between frames, standing, with no input held. Its life is made whole:
// the long runs reach the first wave, whose walkers come to wound it.
void stand(level_room& r, double x, double y) {
    r.p1()->kit.life = 100;
    r.p1()->x = x;
    r.p1()->y = y;
    r.p1()->speed = 0;
    r.frames(1);
}

}  // namespace

TEST(wall_slide, a_diagonal_push_by_keys_or_gamepad_slides_along_any_face_and_never_ends_inside_it) {
    // A face of twelve blocks, pushed into along both diagonals by each input, from every gap to
    // the face up to a running step: player 1 closes in, then slides along the face at the free
    // axis's share of the step, across the blocks' joints, and no frame ends inside a block.
    struct face { const char* name; double x, y; int cols, rows; bool blocks_x; double s; };
    const double edge = 700, mid = 700;
    const face faces[] = {{"right", edge, mid - 192, 1, 12, true, +1}, {"left", edge - 32, mid - 192, 1, 12, true, -1},
                          {"below", mid - 192, edge, 12, 1, false, +1}, {"above", mid - 192, edge - 32, 12, 1, false, -1}};
    const int frames = 15;
    for (const face& f : faces) {
        for (const push_input& how : push_inputs) {
            level_room r(blocks(f.x, f.y, f.cols, f.rows));
            r.create("solo", 100, 100);
            if (how.pad) r.gamepad_scheme();
            for (double along : {-1.0, 1.0}) {
                const double sx = f.blocks_x ? f.s : along, sy = f.blocks_x ? along : f.s;
                // The face stands `gap` px beyond player 1's box on the blocked axis.
                for (double gap = 0; gap < 13; gap += 1) {
                    const double near = edge - f.s * (15 + gap);
                    stand(r, f.blocks_x ? near : mid, f.blocks_x ? mid : near);
                    hold(r, how, sx, sy, true);
                    double travelled = 0;
                    for (int k = 1; k <= frames; ++k) {
                        // The keys' run counts from the second frame; the gamepad's at once.
                        travelled += (how.running && (how.pad || k > 1) ? 11 : 7) * std::sqrt(0.5);
                        r.frames(1);
                        ASSERT_FALSE(inside_a_block(r)) << f.name << " " << how.name << " gap " << gap << " frame " << k;
                    }
                    hold(r, how, sx, sy, false);
                    const std::string what = std::string(f.name) + " " + how.name + " gap " + std::to_string(gap);
                    const double free_axis = f.blocks_x ? r.p1()->y : r.p1()->x;
                    const double to_face = f.s * (edge - (f.blocks_x ? r.p1()->x : r.p1()->y)) - 15;
                    EXPECT_NEAR(free_axis, mid + along * travelled, 1e-6) << what;
                    EXPECT_GE(to_face, 0) << what;
                    EXPECT_LT(to_face, (how.running ? 11 : 7) * std::sqrt(0.5)) << what;
                }
            }
        }
    }
}

TEST(wall_slide, pushed_into_an_inside_corner_player_1_stops_at_both_faces_never_inside) {
    // A face on the right and one below, both of single blocks, met from every pair of gaps by
    // keys, the gamepad and the touch stick's built-in motion.
    std::vector<rt::placed_actor> placed = blocks(715, 715 - 12 * 32, 1, 12);
    for (auto& b : blocks(715 - 10 * 32, 715, 11, 1)) placed.push_back(b);
    for (const push_input& how : {push_inputs[0], push_inputs[1], push_inputs[2], push_inputs[3],
                                  push_input{"touch stick", false, false}}) {
        level_room r(placed);
        r.create("solo", 100, 100);
        if (how.pad) r.gamepad_scheme();
        const bool touch = std::string(how.name) == "touch stick";
        if (touch) r.w().for_each(player_test::type("o_stick_L"), [](rt::actor& s) { s.remove(); });
        for (double gx = 0; gx < 40; gx += 3) {
            for (double gy = 0; gy < 40; gy += 5) {
                stand(r, 700 - gx, 700 - gy);
                if (touch) {
                    r.p1()->speed = 7;
                    r.p1()->direction = -45;
                } else {
                    hold(r, how, 1, 1, true);
                }
                for (int k = 1; k <= 20; ++k) {
                    r.frames(1);
                    ASSERT_FALSE(inside_a_block(r)) << how.name << " gaps " << gx << "," << gy << " frame " << k;
                }
                const double x = r.p1()->x, y = r.p1()->y;
                EXPECT_LT(715 - (x + 15), 11) << how.name << " gaps " << gx << "," << gy;
                EXPECT_LT(715 - (y + 15), 11) << how.name << " gaps " << gx << "," << gy;
                r.frames(3);
                EXPECT_EQ(r.p1()->x, x) << how.name;
                EXPECT_EQ(r.p1()->y, y) << how.name;
                if (!touch) hold(r, how, 1, 1, false);
            }
        }
    }
}
