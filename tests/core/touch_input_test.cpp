// Touch input: the virtual sticks (what a touch or the mouse in a square writes, one frame
// before the driven actor acts on it; tracking, dragging, two touches, the freeze while a screen
// stands), the touch keys (their rectangles, the keys they stand for in both layouts, their end
// with the market screen and with the room) and the crosshair.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/sticks.hpp"
#include "runtime/assets.hpp"
#include "units/player_fixture.hpp"

namespace {

using player_test::level_room;

// The cast is unchecked and the result is dereferenced, so `type` must name a virtual stick that
// already stands in the room.
core::virtual_stick& stick(level_room& r, const char* type) {
    return *static_cast<core::virtual_stick*>(r.first(type));
}

// Holds touch point `point` (0: the mouse's left button) at (dx, dy) room pixels from the
// centre of the stick's square.
void touch(level_room& r, core::virtual_stick& s, int point, double dx, double dy) {
    const rt::view_state& v = r.w().view();
    // The stick keeps its square's corner relative to the view, so the view's origin is added to
    // get room pixels; 175 is half of the square's 350 px side. The view is read at the time of
    // the call, so if it moves later the finger no longer lies at (dx, dy).
    const double rx = v.x + s.analog_x + 175 + dx, ry = v.y + s.analog_y + 175 + dy;
    const double ox = r.w().room_to_overlay_x(rx, ry), oy = r.w().room_to_overlay_y(rx, ry);
    if (point == 0) {
        // The pointer moves before the button goes down, so the press already happens at the
        // wanted spot.
        r.in().mouse_move(ox, oy);
        r.in().mouse_button_event(rt::mouse_button::left, true);
    } else {
        r.in().touch_event(point, true, ox, oy);
    }
}

// Releases a finger at its last position, so that the release is not a drag as well.
void lift(level_room& r, int point) {
    if (point == 0) r.in().mouse_button_event(rt::mouse_button::left, false);
    else r.in().touch_event(point, false, r.in().touch_x(point), r.in().touch_y(point));
}

// A level whose camera has settled, so the view holds still while player 1 stands. Player 1 holds
// its fire (as during a kick): a shot would shake the view under the finger.
struct settled : level_room {
    settled() : level_room({{"solo", 750, 750}}) {
        frames(101);
        p1()->attack = 1;
    }
};

}  // namespace

TEST(virtual_sticks, place_their_squares_35_px_inside_the_view_as_it_was_at_their_creation) {
    level_room r({{"solo", 750, 750}});
    // 385 is the 350 px square plus the 35 px margin, so in a view of 1497.6 x 842.4 the corner
    // lies at (1112.6, 457.4).
    EXPECT_NEAR(stick(r, "o_stick_R").analog_x, 1497.6 - 385, 1e-9);
    EXPECT_NEAR(stick(r, "o_stick_R").analog_y, 842.4 - 385, 1e-9);
    EXPECT_EQ(stick(r, "o_stick_L").analog_x, 35);
    EXPECT_NEAR(stick(r, "o_stick_L").analog_y, 842.4 - 385, 1e-9);
    r.frames(101);
    EXPECT_NEAR(stick(r, "o_stick_R").analog_x, 1497.6 - 385, 1e-9) << "the zoom does not move them";
}

TEST(virtual_sticks, the_right_stick_fires_and_aims_from_a_touch_or_the_mouse_one_frame_before_player_1_turns) {
    // `shoot` and `direx` are the values expected after one frame. Angles run counter-clockwise
    // from the right while y grows downwards, so (50, -50) gives 45 and (-100, 100) gives -135.
    // The offset (10, -10) is about 14.1 px long, short of the 17.5 px needed to turn, so the aim
    // stays at its initial 90.
    struct row { int point; double dx, dy; double shoot, direx; };
    const row rows[] = {
        {0, 50, -50, 1, 45},     // the mouse's left button, up and to the right
        {3, -100, 100, 1, -135}, // a finger, down and to the left
        {1, 0, 0, 1, 90},        // on the centre: fires along the aim it had
        {2, 10, -10, 1, 90},     // within 17.5 px: fires without turning
        {0, -400, 0, 0, 90},     // pressed outside the square: nothing
    };
    for (const row& c : rows) {
        // Each row gets its own room, since the aim outlives a release and would carry over into
        // the next row.
        settled r;
        const double facing = r.p1()->facing();
        touch(r, stick(r, "o_stick_R"), c.point, c.dx, c.dy);
        r.frames(1);
        EXPECT_EQ(r.p1()->shoot, c.shoot) << c.point << " " << c.dx << "," << c.dy;
        EXPECT_NEAR(r.p1()->direx, c.direx, 1e-3) << c.point << " " << c.dx << "," << c.dy;
        EXPECT_NEAR(r.p1()->facing(), facing, 1e-9) << "written while drawing: player 1 turns next frame";
        r.frames(1);
        // Compared as a difference of angles because the same heading can be written as -135 or
        // 225.
        EXPECT_NEAR(rt::angle_difference(r.p1()->facing(), c.direx), 0, 1e-3);
        lift(r, c.point);
        r.frames(1);
        EXPECT_EQ(r.p1()->shoot, 0);
        // -1 means that no point is tracked; 0 cannot mean that, as it stands for the mouse.
        EXPECT_EQ(stick(r, "o_stick_R").device_used, -1);
    }
}

TEST(virtual_sticks, the_left_stick_gives_full_speed_whatever_the_distance_and_the_move_comes_next_frame) {
    // The three distances all lie inside the square, whose edge is 175 px from the centre; 0 is
    // the exact centre, where there is no angle to measure.
    for (double d : {0.0, 30.0, 170.0}) {
        settled r;
        touch(r, stick(r, "o_stick_L"), 1, d, 0);
        r.frames(1);
        // The stick writes speed and direction after this frame's movement is done, so the
        // position changes only in the next frame, by 7 px to 757.
        EXPECT_EQ(r.p1()->x, 750) << "no move in the frame of the touch";
        EXPECT_EQ(r.p1()->speed, 7);
        EXPECT_NEAR(r.p1()->direction, 0, 1e-3) << "the centre points right";
        EXPECT_EQ(r.p1()->walk, 1);
        r.frames(1);
        EXPECT_EQ(r.p1()->x, 757);
        EXPECT_EQ(r.first("leg_solo")->image_speed, 1) << "the legs step under the stick's walk too";
        lift(r, 1);
        r.frames(1);
        EXPECT_EQ(r.p1()->speed, 0);
        EXPECT_EQ(r.p1()->walk, 0);
        EXPECT_NEAR(r.p1()->direction, 0, 1e-3) << "the last angle stays";
    }
}

TEST(virtual_sticks, a_tracked_touch_drives_wherever_it_is_dragged_with_the_knob_at_most_175_px_out) {
    settled r;
    auto& s = stick(r, "o_stick_R");
    touch(r, s, 2, 30, 0);
    r.frames(1);
    // The point is already down, so this second call moves it rather than starting a new touch. Up
    // and to the left by equal amounts gives the aim of 135, and the distance of about 849 px is
    // cut to 175.
    touch(r, s, 2, -600, -600);  // dragged far out of the square
    r.frames(1);
    EXPECT_EQ(s.device_used, 2);
    EXPECT_NEAR(s.analog_distance, 175, 1e-9);
    EXPECT_NEAR(r.p1()->direx, 135, 1e-3);
    // The knob's position is in room pixels, unlike the square's corner, so the view's origin has
    // to be added to the centre before measuring.
    EXPECT_NEAR(std::hypot(s.point_x - (r.w().view().x + s.analog_x + 175), s.point_y - (r.w().view().y + s.analog_y + 175)),
                175, 1e-6);
}

TEST(virtual_sticks, a_finger_that_slides_in_takes_a_stick_and_of_two_in_one_square_the_higher_wins) {
    settled r;
    auto& s = stick(r, "o_stick_R");
    // 500 px left of the right stick's centre falls in the gap between the two squares, so neither
    // stick may take the point.
    touch(r, s, 1, -500, 0);  // held outside the squares first
    r.frames(1);
    EXPECT_EQ(s.device_used, -1);
    touch(r, s, 1, 0, -60);  // then slid in, without a fresh press
    r.frames(1);
    EXPECT_EQ(s.device_used, 1);
    EXPECT_NEAR(r.p1()->direx, 90, 1e-3);
    // Point 1 stays down inside the square, so both fingers compete here. The aim tells which one
    // won: 90 for point 1, 0 for point 4.
    touch(r, s, 4, 60, 0);
    r.frames(1);
    EXPECT_EQ(s.device_used, 4) << "visited after point 1, point 4 decides and is tracked";
    EXPECT_NEAR(r.p1()->direx, 0, 1e-3);
}

TEST(virtual_sticks, one_finger_dragged_from_the_left_square_into_the_right_drives_both) {
    settled r;
    auto& left = stick(r, "o_stick_L");
    auto& right = stick(r, "o_stick_R");
    touch(r, left, 1, 0, 0);
    r.frames(1);
    // Onto the right square's centre plus 100 px up.
    const double dx = right.analog_x - left.analog_x;
    // The offset is taken from the left stick's centre: dx is 1112.6 - 35 = 1077.6, and both
    // squares share the same height. The left stick keeps the point because it tracks it, while
    // the right one takes it as a finger sliding in. The left direction is then about 5.3 degrees,
    // the right aim 90.
    touch(r, left, 1, dx, -100);
    r.frames(1);
    EXPECT_EQ(left.device_used, 1);
    EXPECT_EQ(right.device_used, 1);
    EXPECT_EQ(r.p1()->shoot, 1);
    EXPECT_NEAR(r.p1()->direx, 90, 1e-3);
    EXPECT_EQ(r.p1()->speed, 7);
    EXPECT_NEAR(r.p1()->direction, rt::point_direction(0, 0, dx, -100), 1e-3);
}

TEST(virtual_sticks, hold_still_while_the_pause_or_any_market_screen_stands_and_take_the_touch_up_again_after) {
    for (const char* screen : {"o_pause", "market_p1", "marketp2", "turretmarket_p1", "turretmarket_p2"}) {
        settled r;
        auto& s = stick(r, "o_stick_R");
        // Held below the centre, which aims at -90; the later touch above it aims at 90, so the
        // final check can tell a followed touch from a leftover value.
        touch(r, s, 1, 0, 50);
        r.frames(1);
        // A turret screen stands only while player 1 is at a pad.
        if (std::string(screen).rfind("turretmarket", 0) == 0) r.create("turret_zone", r.p1()->x, r.p1()->y);
        rt::actor* over = r.create(screen, 750, 750);
        // The finger goes up while the screen stands. The stick does not look at its point during
        // the freeze, so it still counts it as tracked.
        lift(r, 1);
        r.frames(3);
        EXPECT_EQ(r.p1()->shoot, 1) << screen << ": nothing written, so the last values stay";
        EXPECT_EQ(s.device_used, 1) << screen;
        // Put down again before the screen is removed, so the first unfrozen pass finds the
        // tracked point held and never sees it released.
        touch(r, s, 1, 0, -50);
        over->remove();
        r.frames(1);
        EXPECT_EQ(s.device_used, 1) << screen << ": the held touch is followed at once";
        EXPECT_NEAR(r.p1()->direx, 90, 1e-3) << screen;
    }
}

TEST(virtual_sticks, untouched_they_write_their_release_values_every_pass_in_every_scheme) {
    settled r;
    r.gamepad_scheme();
    // Trigger and axis are both pushed fully, so the zeros below come from the sticks' release
    // values and not from an idle gamepad.
    r.in().pad_button_event(0, rt::pad_button::rt, true, 1);
    r.in().pad_axis_event(0, rt::pad_axis::lx, 1);
    r.frames(2);
    EXPECT_EQ(r.p1()->shoot, 0) << "between the drawing and player 1's next update it reads 0";
    EXPECT_EQ(r.p1()->walk, 0);
    EXPECT_EQ(r.p1()->speed, 0);
    EXPECT_GT(r.p1()->x, 750) << "the gamepad moves player 1 by its own steps all the same";
}

TEST(virtual_sticks, a_car_stick_without_its_car_tracks_and_draws_and_writes_nowhere) {
    settled r;
    auto& s = *static_cast<core::virtual_stick*>(r.create("o_stick_Lcar1"));
    touch(r, s, 2, 40, 40);
    r.frames(1);
    EXPECT_EQ(s.device_used, 2);
    // Without a car to drive, the angle is still worked out and kept on the stick itself: (40, 40)
    // is down and to the right, hence -45.
    EXPECT_NEAR(s.analog_direction_ship, -45, 1e-3);
}

TEST(touch_keys, player_1s_keys_cover_their_pictures_and_stand_for_their_keys) {
    level_room r({{"solo", 750, 750}});
    struct row { int key; double x1, y1, x2, y2; };
    std::vector<row> keys;
    for (const auto& v : r.in().virtual_keys()) keys.push_back({v.key, v.x1, v.y1, v.x2, v.y2});
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].key, 'A');
    EXPECT_EQ(keys[0].x1, 1056);
    EXPECT_EQ(keys[0].y1, 96);
    // The width is read from the catalogue, so the check follows the picture if its size changes.
    EXPECT_EQ(keys[0].x2 - keys[0].x1, rt::assets::global().sprite("button_buy")->width);
    EXPECT_EQ(keys[1].key, 'L');
    EXPECT_EQ(keys[1].x1, 118);
    EXPECT_EQ(keys[1].y1, 47);
    EXPECT_EQ(r.field("o_butt_market", "but"), 'A');
    EXPECT_GT(r.field("o_butt_market", "mmarket"), 0);
}

TEST(touch_keys, a_placed_key_covers_its_picture_times_its_scale) {
    rt::placed_actor gre{"o_change_gre", 10, 20};
    gre.scale_x = 2;
    gre.scale_y = 0.5;
    level_room r({gre});
    // No player stands in this room, so the two keys that come with player 1 are absent and the
    // placed one has index 0.
    ASSERT_EQ(r.in().virtual_keys().size(), 1u);
    const auto& k = r.in().virtual_keys()[0];
    const auto* pic = rt::assets::global().sprite("spr_change_gre");
    EXPECT_EQ(k.key, 'V');
    EXPECT_EQ(k.x1, 10);
    EXPECT_EQ(k.y1, 20);
    EXPECT_EQ(k.x2 - k.x1, pic->width * 2);
    EXPECT_EQ(k.y2 - k.y1, pic->height * 0.5);
}

TEST(touch_keys, the_action_key_opens_the_market_on_azerty_and_moves_player_1_left_on_qwerty) {
    struct row { double qwerty; int markets; double dx; };
    for (const row c : {row{0, 1, 0}, row{1, 0, -7}}) {
        // Player 1 stands 30 px from the market, near enough for the action key to open it. The
        // same 'A' means left on QWERTY, so one touch must give either a screen or a 7 px step,
        // not both.
        level_room r({{"o_market", 780, 750}, {"solo", 750, 750}});
        r.g().qwerty = c.qwerty;
        r.frames(1);
        // (1100, 140) lies 44 px right of and below the action key's corner at (1056, 96).
        r.in().touch_event(2, true, 1100, 140);
        r.frames(1);
        EXPECT_EQ(r.count("market_p1"), c.markets) << c.qwerty;
        EXPECT_EQ(r.p1()->x - 750, c.dx) << c.qwerty;
    }
}

TEST(touch_keys, a_market_screen_brings_four_keys_takes_them_away_and_the_next_screen_has_fresh_ones) {
    level_room r({{"o_market", 780, 750}, {"solo", 750, 750}});
    r.frames(1);
    r.tap('A');
    r.frames(1);
    ASSERT_EQ(r.count("market_p1"), 1);
    const std::pair<const char*, double> placed[] = {
        {"o_butt_left", 192}, {"o_butt_right", 384}, {"o_butt_buy", 768}, {"o_butt_back", 960}};
    for (const auto& [type, x] : placed) {
        ASSERT_EQ(r.count(type), 1) << type;
        EXPECT_EQ(r.first(type)->x, x);
        EXPECT_EQ(r.first(type)->y, 288);
    }
    // Player 1's two keys stay in place beneath the screen's four.
    EXPECT_EQ(r.in().virtual_keys().size(), 6u);
    // Kept to compare with the second screen's value, which must differ if its key was made anew.
    const double first_buy = r.field("o_butt_buy", "mbuy");
    // On AZERTY both 'A' keys close the screen: here the action key at (1056, 96).
    r.in().touch_event(1, true, 1060, 100);
    r.frames(1);
    // Released before the market is opened again, so the tap below is the only source of 'A'.
    r.in().touch_event(1, false, 1060, 100);
    EXPECT_EQ(r.count("market_p1"), 0);
    for (const auto& [type, x] : placed) EXPECT_EQ(r.count(type), 0) << type;
    EXPECT_EQ(r.in().virtual_keys().size(), 2u);
    r.frames(1);
    r.tap('A');
    ASSERT_EQ(r.count("o_butt_buy"), 1);
    EXPECT_NE(r.field("o_butt_buy", "mbuy"), first_buy);
}

TEST(touch_keys, end_with_their_room_so_no_key_steers_the_next_one) {
    level_room r({{"solo", 750, 750}});
    r.create("o_change_gre", 10, 10);
    EXPECT_EQ(r.in().virtual_keys().size(), 3u);
    r.w().goto_next_room();
    r.frames(1);
    EXPECT_TRUE(r.in().virtual_keys().empty());
    // This is where the action key was in the old room. A key left registered there would report
    // 'A' as held.
    r.in().touch_event(1, true, 1100, 140);
    r.frames(1);
    EXPECT_FALSE(r.in().key_held('A'));
}

TEST(guncursor, follows_the_pointer_turning_3_degrees_a_frame_and_goes_with_player_1) {
    level_room r({{"solo", 750, 750}});
    ASSERT_EQ(r.count("guncursor"), 1);
    double wx = 0, wy = 0;
    ASSERT_TRUE(r.in().take_warp(wx, wy));
    // The warp is in window pixels: (640, 360) is the middle of a 1280 x 720 window.
    EXPECT_NEAR(wx, 640, 1e-6) << "the pointer starts on player 1";
    EXPECT_NEAR(wy, 360, 1e-6);
    r.frames(101);  // the view settles
    r.in().mouse_move(100, 200);
    rt::actor* c = r.first("guncursor");
    const double angle = c->image_angle;
    r.frames(2);
    EXPECT_NEAR(c->x, r.w().mouse_room_x(), 1e-6);
    EXPECT_NEAR(c->y, r.w().mouse_room_y(), 1e-6);
    // Two frames at 3 degrees each.
    EXPECT_EQ(c->image_angle - angle, 6);
    r.p1()->remove();
    r.frames(1);
    EXPECT_EQ(r.count("guncursor"), 0);
}

TEST(guncursor, is_not_made_on_the_gamepad_scheme) {
    // The room starts empty so that the scheme is set before player 1 is created, which is when
    // the crosshair would be made.
    level_room r({});
    r.pad_on(0);
    r.g().control = 2;
    r.create("solo", 750, 750);
    EXPECT_EQ(r.count("guncursor"), 0);
}

TEST(guncursor, a_fall_back_to_the_keyboard_brings_a_second_one_and_both_follow_the_pointer) {
    level_room r({{"solo", 750, 750}});
    r.frames(5);
    // Player 1 on the gamepad scheme with no pad: the controller asks, space answers.
    r.g().control = 2;
    // Player 1 carries its own copy of the scheme, so it is set here as well as in the game's
    // globals.
    r.p1()->control = 2;
    r.frames(1);
    ASSERT_EQ(r.count("o_disco_gamepad"), 1);
    r.tap(rt::key::space);
    EXPECT_EQ(r.p1()->control, 1);
    ASSERT_EQ(r.count("guncursor"), 2);
    r.in().mouse_move(300, 300);
    r.frames(1);
    auto both = r.w().each(player_test::type("guncursor"));
    EXPECT_EQ(both[0]->x, both[1]->x);
    EXPECT_EQ(both[0]->y, both[1]->y);
    // Each crosshair turns from its own creation, so the older one is ahead by the frames it has
    // already run, although both share one position.
    EXPECT_NE(both[0]->image_angle, both[1]->image_angle);
}
