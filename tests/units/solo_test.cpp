// Player 1: the keys of both layouts, step lengths and the run, the o_noway probe, the gamepad's
// turn limit, the market and pause openings, leaving the room, skins, animations, footsteps and
// the legs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "runtime/skeleton.hpp"
#include "units/player_fixture.hpp"

namespace {

using player_test::level_room;

// Counts the started sounds of one name by taking the whole list from the sound system. Sounds of
// other names are taken along with it, so a test that needs two names from the same frame must
// take the list once itself. Called once a frame, it gives that frame's new sounds, which the
// footstep test adds up.
int sounds_named(rt::world& w, const std::string& name) {
    auto s = w.sound().take_started();
    return static_cast<int>(std::count_if(s.begin(), s.end(), [&](const rt::started_sound& x) { return x.name == name; }));
}

}  // namespace

TEST(solo, the_movement_keys_of_both_layouts) {
    struct row { double qwerty; int key; double dx, dy; };
    // Each layout also gets the two letters that move only in the other one, with a zero step
    // expected. W and A do nothing with qwerty 0, Z and Q nothing with qwerty 1, while S and D
    // serve both.
    const row rows[] = {
        {0, 'Z', 0, -7}, {0, 'S', 0, 7}, {0, 'Q', -7, 0}, {0, 'D', 7, 0}, {0, 'W', 0, 0}, {0, 'A', 0, 0},
        {1, 'W', 0, -7}, {1, 'S', 0, 7}, {1, 'A', -7, 0}, {1, 'D', 7, 0}, {1, 'Z', 0, 0}, {1, 'Q', 0, 0},
    };
    for (const row& c : rows) {
        // A new room for each row keeps the steps from adding up, so every row is measured from
        // 750, 750.
        level_room r({{"solo", 750, 750}});
        r.g().qwerty = c.qwerty;
        // No frame is run after the tap, so the tap itself has to include the update in which the
        // step is taken.
        r.tap(c.key);
        EXPECT_NEAR(r.p1()->x - 750, c.dx, 1e-9) << "qwerty " << c.qwerty << " key " << char(c.key);
        EXPECT_NEAR(r.p1()->y - 750, c.dy, 1e-9) << "qwerty " << c.qwerty << " key " << char(c.key);
    }
}

TEST(solo, a_held_key_steps_7_px_and_the_run_11_from_the_next_frame_on_the_keyboard_at_once_on_the_gamepad) {
    // The steps are the expected x moves frame by frame. The run input goes down before the second
    // frame in both rows: the keyboard still steps 7 in that frame and 11 from the third, while
    // the gamepad steps 11 in the second already.
    struct row { bool gamepad; std::vector<double> steps; };
    // The run input is held from the second frame on.
    for (const row& c : {row{false, {7, 7, 11, 11}}, row{true, {7, 11, 11, 11}}}) {
        level_room r({{"solo", 700, 750}});
        if (c.gamepad) {
            r.gamepad_scheme();
            r.in().pad_axis_event(0, rt::pad_axis::lx, 0.5);  // a small tilt past the dead zone: a full step
        } else {
            r.in().key_event('D', true);
        }
        for (std::size_t f = 0; f < c.steps.size(); ++f) {
            if (f == 1) {
                if (c.gamepad) r.in().pad_button_event(0, rt::pad_button::lb, true);
                else r.in().key_event(rt::key::shift, true);
            }
            // Measuring from the position just before the frame checks every step by itself. A sum
            // would hide a late run: 7 + 7 + 11 + 11 and 7 + 11 + 7 + 11 both make 36.
            double before = r.p1()->x;
            r.frames(1);
            EXPECT_NEAR(r.p1()->x - before, c.steps[f], 1e-9) << (c.gamepad ? "gamepad" : "keyboard") << " frame " << f;
        }
        EXPECT_EQ(r.p1()->run, 1);
        EXPECT_EQ(r.p1()->y, 750);
    }
}

TEST(solo, opposite_keys_walk_without_moving_so_the_run_still_counts) {
    level_room r({{"solo", 750, 750}});
    // Q and D are the left and right keys here, so their steps cancel: -7 + 7 at a walk, -11 + 11
    // at a run. Three frames are run because the run key on the keyboard takes effect one frame
    // after it goes down.
    for (int k : {int('Q'), int('D'), rt::key::shift}) r.in().key_event(k, true);
    r.frames(3);
    EXPECT_EQ(r.p1()->x, 750);
    EXPECT_EQ(r.p1()->run, 1);
    // The run speed is reached although x has not changed, so the run depends on the keys held and
    // not on the distance covered.
    EXPECT_EQ(r.p1()->speeder, 11);
}

TEST(solo, the_o_noway_probe_lies_8_px_beyond_the_step_and_a_blocked_axis_leaves_the_other_free) {
    // Player 1 at (500, 500) steps down and to the right: 4.95 px on each axis.
    const double diag = 7 * std::sqrt(0.5);
    rt::placed_actor right{"o_noway", 512, 0};  // the probe x 500 + 4.95 + 8 lies on it
    // The wall is placed at y 0 and stretched downward so that it stands beside the player at y
    // 500. The probe at 512.95 passes its left edge at 512 by less than one pixel, which makes the
    // row sensitive to the 8 px reach.
    right.scale_y = 40;
    rt::placed_actor below{"o_noway", 0, 512};
    below.scale_x = 40;
    // This wall tells a probe that starts from the real step from one with a fixed reach. Walking
    // straight, 500 + 7 + 8 = 515 is past 514 and the step is refused; on the diagonal, 500 + 4.95
    // + 8 = 512.95 falls short and both axes move.
    rt::placed_actor far_right{"o_noway", 514, 0};  // 500 + 7 + 8 = 515 lies on it, 500 + 4.95 + 8 does not
    far_right.scale_y = 40;
    struct row { const char* name; std::vector<rt::placed_actor> blocks; std::vector<int> keys; double dx, dy; };
    const row rows[] = {
        {"wall on the right", {right}, {'D', 'S'}, 0, diag},
        {"wall below", {below}, {'D', 'S'}, diag, 0},
        {"inside corner", {right, below}, {'D', 'S'}, 0, 0},
        {"probe beyond the diagonal step only", {far_right}, {'D', 'S'}, diag, diag},
        {"probe beyond the straight step", {far_right}, {'D'}, 0, 0},
    };
    for (const row& c : rows) {
        // The row's blocks are copied because the table is const and player 1 still has to be
        // added to the list.
        std::vector<rt::placed_actor> placed = c.blocks;
        placed.push_back({"solo", 500, 500});
        level_room r(placed);
        for (int k : c.keys) r.in().key_event(k, true);
        r.frames(1);
        // The two axes are checked apart: with the wall on the right, x stays at 500 while y still
        // gets the full 4.95 of the diagonal step, not the 7 of a straight one.
        EXPECT_NEAR(r.p1()->x - 500, c.dx, 1e-9) << c.name;
        EXPECT_NEAR(r.p1()->y - 500, c.dy, 1e-9) << c.name;
    }
}

TEST(solo, the_gamepad_turns_the_figure_at_most_20_degrees_a_frame) {
    level_room r({{"solo", 750, 750}});
    r.gamepad_scheme();
    const double start = r.p1()->facing();
    // The right stick straight behind the figure.
    const double behind = start + 180;
    r.in().pad_axis_event(0, rt::pad_axis::rx, rt::dcos(behind));
    // The sine is negated because the angles grow counterclockwise while y grows downward, so 270
    // degrees points down the screen.
    r.in().pad_axis_event(0, rt::pad_axis::ry, -rt::dsin(behind));
    for (int f = 1; f <= 9; ++f) {
        r.frames(1);
        // After nine frames the turn is 9 * 20 = 180 degrees and the figure faces the stick. The
        // absolute value is taken because a stick exactly behind may be reached by turning either
        // way round.
        EXPECT_NEAR(std::fabs(rt::angle_difference(r.p1()->facing(), start)), std::min(180, 20 * f), 1e-6) << f;
    }
    r.frames(1);
    EXPECT_NEAR(rt::angle_difference(r.p1()->facing(), behind), 0, 1e-6) << "and it stays there";
    // A small turn is made at once.
    r.in().pad_axis_event(0, rt::pad_axis::rx, rt::dcos(behind + 5));
    // Five degrees is less than the 20 allowed in one frame, so the figure must land exactly on
    // the stick's direction and not go past it.
    r.in().pad_axis_event(0, rt::pad_axis::ry, -rt::dsin(behind + 5));
    r.frames(1);
    EXPECT_NEAR(rt::angle_difference(r.p1()->facing(), behind + 5), 0, 1e-6);
}

TEST(solo, the_left_trigger_kicks_on_the_gamepad) {
    level_room r({{"solo", 750, 750}});
    r.gamepad_scheme();
    r.frames(1);
    r.in().pad_button_event(0, rt::pad_button::lt, true, 0.6);
    r.frames(1);
    EXPECT_EQ(r.p1()->attack, 1);
    EXPECT_EQ(r.p1()->skeleton()->animation(), "kick");
    // The timer is set in the same frame as the press and still holds its full 5 here. The kick's
    // probe appears when it has run out, five frames after the press.
    EXPECT_EQ(r.p1()->timer[units::solo::melee_timer], 5);
    r.in().pad_button_event(0, rt::pad_button::lt, false, 0);
    // Sixteen frames are enough for the kick pose to play to its end. The trigger is let go first,
    // so what is seen afterwards is the end of the first kick and not a held input.
    r.frames(16);
    EXPECT_EQ(r.p1()->attack, 0) << "the kick's end frees the figure";
    EXPECT_EQ(r.p1()->skeleton()->animation(), "idle");
}

TEST(solo, the_crates_open_one_weapon_market_while_not_firing_the_mission_crate_only_between_waves) {
    // The two crates differ in the countdown: o_market opens only with one running, o_market_tuto
    // also without one. Firing shuts both. The last two rows repeat the opening cases with the
    // gamepad's button in place of the key.
    struct row { const char* crate; bool countdown; double shoot; bool gamepad; int markets; };
    const row rows[] = {
        {"o_market", true, 0, false, 1},      {"o_market", false, 0, false, 0}, {"o_market", true, 1, false, 0},
        {"o_market_tuto", false, 0, false, 1}, {"o_market_tuto", true, 1, false, 0},
        {"o_market", true, 0, true, 1},       {"o_market_tuto", false, 0, true, 1},
    };
    for (const row& c : rows) {
        // A spawner standing keeps the controller from starting a countdown.
        std::vector<rt::placed_actor> placed{{c.crate, 780, 750}, {"solo", 750, 750}};
        if (!c.countdown) placed.push_back({"zomb_gen", 0, 0});
        level_room r(placed);
        if (c.gamepad) {
            r.gamepad_scheme();
        }
        r.frames(1);
        // Stops the row if the room is not in the state it names. Otherwise a market that failed
        // to open could be put down to the wrong cause.
        ASSERT_EQ(r.count("next_wave_in"), c.countdown ? 1 : 0);
        // Written after the first frame and just before the press, so that the update which
        // handles the press finds the player firing.
        r.p1()->shoot = c.shoot;
        if (c.gamepad) r.in().pad_button_event(0, rt::pad_button::x, true);
        else r.in().key_event('A', true);
        r.frames(1);
        EXPECT_EQ(r.count("market_p1"), c.markets) << c.crate << " countdown " << c.countdown << " shoot " << c.shoot;
        // The click sounds once for an opened market and not at all for a refused press. The list
        // also covers the frame before the press, so a click there would be counted too.
        EXPECT_EQ(sounds_named(r.w(), "click_snd"), c.markets);
    }
    // Out of reach: nothing opens.
    level_room r({{"o_market", 850, 750}, {"solo", 750, 750}});
    // The crate stands 100 px away here, against 30 px in the table, with the countdown free to
    // start as in the rows that open.
    r.frames(1);
    r.tap('A');
    EXPECT_EQ(r.count("market_p1"), 0);
}

// The crate tells player 1 it can be opened by lighting its side: both must end at one gap,
// swept half a pixel at a time across it from each side of the player.
TEST(solo, a_crate_lights_on_player_1s_side_exactly_where_player_1_opens_it) {
    // The crate's sprite is looked up before the first room of this test is built, so the test
    // assets must be registered by hand first.
    support::add_test_assets();
    const int crate_sprite = rt::sprite_id("spr_market_crate");
    int lit_and_open = 0, dark_and_shut = 0;
    for (auto [ux, uy] : {std::pair{1.0, 0.0}, {-1.0, 0.0}, {0.0, 1.0}, {0.0, -1.0}})
        for (double d = 82; d <= 88; d += 0.5) {
            level_room r({{"o_market", 750 + ux * d, 750 + uy * d}, {"solo", 750, 750}});
            r.frames(1);
            ASSERT_EQ(r.count("next_wave_in"), 1);
            bool lit = false;
            // Looks through the frame's world drawing commands for the crate's sprite with picture
            // 2, the one that counts as lit on player 1's side.
            for (const auto& c : r.w().lists().world)
                if (const auto* s = std::get_if<rt::cmd_sprite>(&c))
                    lit = lit || (s->sprite == crate_sprite && s->frame == 2);
            // Measured after the drawn frame and before the tap, so the light, the opening and the
            // gap all belong to the same positions.
            const double gap = rt::world::gap(*r.first("o_market"), *r.p1());
            r.tap('A');
            const bool open = r.count("market_p1") == 1;
            EXPECT_EQ(lit, open) << "crate at " << ux * d << ", " << uy * d << ", gap " << gap;
            // The comparison is strict: a crate exactly at crate_reach stays shut and dark. The
            // sweep makes 13 distances on each of four sides, 52 rooms in all.
            EXPECT_EQ(open, gap < units::crate_reach) << "crate at " << ux * d << ", " << uy * d << ", gap " << gap;
            (open ? lit_and_open : dark_and_shut) += lit == open;
        }
    // Both counters must have grown, which shows that the sweep really crosses the edge. Without
    // this, a crate that neither lights nor opens at any distance would agree with itself
    // everywhere.
    EXPECT_GT(lit_and_open, 0);
    EXPECT_GT(dark_and_shut, 0);
}

TEST(solo, the_crates_buying_hint_shows_beside_player_1_between_waves_but_not_in_the_pause) {
    struct row { double crate_y; bool pause; bool hint; };
    const row rows[] = {{780, false, true}, {780, true, false}, {850, false, false}};
    for (const row& c : rows) {
        level_room r({{"o_market", 750, c.crate_y}, {"solo", 750, 750}});
        // The pause is created directly, without its key, so this row depends on the hint alone
        // and not on how a pause is opened.
        if (c.pause) r.create("o_pause");
        r.frames(1);
        bool hint = false;
        // Only the start of the text is compared, so the check does not depend on what follows the
        // bracket.
        for (const auto& t : rt::texts_of(r.w().lists().overlay[1])) hint = hint || t.text.starts_with("Press [");
        EXPECT_EQ(hint, c.hint) << "crate at y " << c.crate_y << (c.pause ? ", paused" : "");
    }
}

TEST(solo, a_market_screen_holds_player_1_and_its_legs_and_its_close_key_lets_go) {
    level_room r({{"o_market", 780, 750}, {"solo", 750, 750}});
    r.frames(1);
    r.tap('A');
    ASSERT_EQ(r.count("market_p1"), 1);
    r.in().key_event('D', true);
    // D is held down for three frames; without the hold the player would be 21 px further on, at
    // 771.
    r.frames(3);
    EXPECT_EQ(r.p1()->x, 750) << "no steps while the screen is open";
    EXPECT_EQ(r.p1()->walk, 0);
    EXPECT_EQ(r.first("leg_solo")->image_speed, 0);
    // D is released before the screen closes, so the closing frame itself cannot add a step. The
    // single frame after the new press then accounts for the whole move from 750 to 757.
    r.in().key_event('D', false);
    r.tap('A');  // the close key of the AZERTY layout
    EXPECT_EQ(r.count("market_p1"), 0);
    r.in().key_event('D', true);
    r.frames(1);
    EXPECT_EQ(r.p1()->x, 757);
}

TEST(solo, the_pause_opens_on_its_keys_only_while_not_firing_and_freezes_the_figure) {
    struct row { int key; bool gamepad; double shoot; int pauses; };
    // The key is unused in the gamepad rows, which press start instead, so they carry 0.
    for (const row c : {row{'P', false, 0, 1}, row{rt::key::backspace, false, 0, 1}, row{'P', false, 1, 0},
                        row{0, true, 0, 1}, row{0, true, 1, 0}}) {
        level_room r({{"solo", 750, 750}});
        if (c.gamepad) {
            r.gamepad_scheme();
            // On the gamepad, firing comes from the held trigger and gets a frame of its own
            // before start is pressed. On the keyboard scheme the shoot field is written directly.
            if (c.shoot) r.in().pad_button_event(0, rt::pad_button::rt, true, 1);
            r.frames(1);
            r.in().pad_button_event(0, rt::pad_button::start, true);
            r.frames(1);
        } else {
            r.frames(1);
            r.p1()->shoot = c.shoot;
            r.tap(c.key);
        }
        EXPECT_EQ(r.count("o_pause"), c.pauses) << c.key << " gamepad " << c.gamepad << " shoot " << c.shoot;
        if (c.pauses) {
            EXPECT_EQ(r.p1()->image_speed, 0);
        }
    }
}

TEST(solo, the_throwable_selector_wraps_through_its_three_kinds) {
    struct row { std::vector<int> keys; double gretype; };
    // The selector starts at 1. X and Tab go down and C goes up, both wrapping: X gives 1 to 3, X
    // twice 1 to 3 to 2, and C three times 1 to 2 to 3 and back to 1.
    const row rows[] = {{{'X'}, 3}, {{rt::key::tab}, 3}, {{'C'}, 2}, {{'C', 'C', 'C'}, 1}, {{'X', 'X'}, 2}};
    for (const row& c : rows) {
        level_room r({{"solo", 750, 750}});
        for (int k : c.keys) {
            r.tap(k);
            r.frames(1);
        }
        EXPECT_EQ(r.p1()->gretype, c.gretype);
    }
}

TEST(solo, leaving_the_room_removes_player_1_with_its_sticks_the_countdown_and_the_turret_pads) {
    level_room r({{"turret_zone", 300, 300}, {"turret_zone", 900, 300}, {"solo", 750, 750}});
    r.frames(1);
    ASSERT_EQ(r.count("next_wave_in"), 1);
    ASSERT_EQ(r.count("o_stick_L") + r.count("o_stick_R"), 2);
    // With 15 px on either side, the box ends at x -25, left of the room's edge at 0.
    r.p1()->x = -40;  // wholly outside: its box reaches 15 px either side
    r.frames(1);
    EXPECT_EQ(r.count("solo"), 0);
    EXPECT_EQ(r.count("o_players"), 0);
    EXPECT_EQ(r.count("o_stick_L") + r.count("o_stick_R"), 0) << "as its removal does at a death";
    EXPECT_EQ(r.count("turret_zone"), 0);
    EXPECT_EQ(r.count("start_wave"), 1) << "the countdown went with its own removal";
    EXPECT_EQ(r.count("cam_p1"), 1) << "the camera stays";
    EXPECT_EQ(r.count("o_butt_market"), 1) << "the touch keys last until the room ends";
    // The cursor and the legs are looked for one frame later than the rest, because they may
    // outlast player 1 by a frame.
    r.frames(1);
    EXPECT_EQ(r.count("guncursor"), 0);
    EXPECT_EQ(r.count("leg_solo"), 0);
}

TEST(solo, the_skin_follows_the_controller_and_an_unknown_code_keeps_the_default) {
    struct row { double skin1; const char* skin; };
    // Codes 0 to 6 name the skins. The last three rows try one past the end, one below the start
    // and a fraction: 2.5 is not rounded to a neighbouring skin but falls back to the default.
    const row rows[] = {{0, "skin1"}, {1, "skin2"}, {2, "alan"},    {3, "jhonn"},   {4, "phil"},
                        {5, "stan"},  {6, "alison"}, {7, "default"}, {-1, "default"}, {2.5, "default"}};
    for (const row& c : rows) {
        level_room r({});
        // The code must be written before player 1 is created, since the skin is chosen then. For
        // this reason the room starts empty and does not place it.
        r.g().skin1 = c.skin1;
        auto* p = static_cast<units::solo*>(r.create("solo", 750, 750));
        EXPECT_EQ(p->skeleton()->skin(), c.skin) << c.skin1;
    }
}

TEST(solo, the_body_runs_only_while_running_and_stands_while_walking) {
    level_room r({{"solo", 500, 750}});
    r.in().key_event('D', true);
    r.frames(2);
    EXPECT_EQ(r.p1()->skeleton()->animation(), "idle") << "the legs show the walk";
    r.in().key_event(rt::key::shift, true);
    // Two frames, because the run on the keyboard begins one frame after its key goes down.
    r.frames(2);
    EXPECT_EQ(r.p1()->skeleton()->animation(), "running");
    r.in().key_event(rt::key::shift, false);
    r.frames(2);
    EXPECT_EQ(r.p1()->skeleton()->animation(), "idle");
}

TEST(solo, footsteps_sound_while_walking_or_running_by_keys_every_15_or_10_frames) {
    struct row { std::vector<int> keys; int steps; };
    // Over 60 frames: the walking step first at frame 10, then every 15; the running step first
    // at frame 5, then every 10.
    for (const row& c : {row{{}, 0}, row{{'D'}, 4}, row{{'D', rt::key::shift}, 6}}) {
        level_room r({{"solo", 300, 750}});
        for (int k : c.keys) r.in().key_event(k, true);
        int steps = 0;
        for (int f = 0; f < 60; ++f) {
            r.frames(1);
            // Taken in every frame, so the sum is the number of steps begun. Walking sounds at
            // frames 10, 25, 40 and 55, which makes 4; running at 5, 15, 25, 35, 45 and 55, which
            // makes 6.
            steps += sounds_named(r.w(), "step1");
        }
        EXPECT_EQ(steps, c.steps) << c.keys.size() << " keys";
    }
    // Not during the pause.
    level_room r({{"solo", 300, 750}});
    r.frames(1);
    r.tap('P');
    // D goes down after the pause has opened, so a silent minute of frames shows that the pause
    // stops the steps and not a missing key.
    r.in().key_event('D', true);
    int steps = 0;
    for (int f = 0; f < 60; ++f) {
        r.frames(1);
        steps += sounds_named(r.w(), "step1");
    }
    EXPECT_EQ(steps, 0);
}

TEST(solo, its_legs_stand_under_it_turned_with_it_step_while_it_walks_and_go_when_it_goes) {
    level_room r({{"solo", 750, 750}});
    r.frames(1);
    rt::actor* legs = r.first("leg_solo");
    ASSERT_NE(legs, nullptr);
    EXPECT_EQ(legs->x, 750);
    EXPECT_EQ(legs->y, 756);
    EXPECT_EQ(legs->image_speed, 0);
    r.p1()->direx = 10;
    r.in().key_event('S', true);
    r.frames(1);
    // The player steps from 750 to 757 and the legs stand 6 px below it, at 763. They must
    // therefore follow in the same frame; a frame late they would still be at 756.
    EXPECT_EQ(legs->y, 763);
    EXPECT_EQ(legs->image_angle, r.p1()->image_angle);
    EXPECT_EQ(legs->image_speed, 1);
    // The legs' pointer is not used after this point, because the legs are expected to be gone
    // after the next frame; they are looked for by count instead.
    r.p1()->remove();
    r.frames(1);
    EXPECT_EQ(r.count("leg_solo"), 0);
}

TEST(solo, the_kit_comes_from_the_controller_and_goes_back_at_room_end) {
    level_room r({});
    r.g().j1.life = 60;
    // The array counts from 0 and the weapons from 1, so index 4 is the count that the player
    // shows by name as wap5b.
    r.g().j1.wapb[4] = 33;
    r.g().j1.frag = 2;
    auto* p = static_cast<units::solo*>(r.create("solo", 750, 750));
    EXPECT_EQ(rt::field_or(*p, "life", 0), 60);
    EXPECT_EQ(rt::field_or(*p, "wap5b", 0), 33);
    EXPECT_EQ(rt::field_or(*p, "frag", 0), 2);
    p->kit.wapb[2] = -4;  // an overspent count is clamped in the next update
    p->kit.life = 45;
    p->varnext = 1;
    r.frames(1);
    EXPECT_EQ(p->kit.wapb[2], 0);
    // The kit is written back as the room ends, so a frame has to run after the request. Life
    // comes back as the changed 45 and not the 60 it started with, while the untouched 33 rounds
    // survive the round trip.
    r.w().goto_next_room();
    r.frames(1);
    EXPECT_EQ(r.g().j1.life, 45);
    EXPECT_EQ(r.g().j1.wapb[4], 33);
}
