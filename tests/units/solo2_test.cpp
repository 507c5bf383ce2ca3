// Player 2 against player 1 on the gamepad scheme: the numbers the twins differ by, its pad slot,
// its throws, kick, weapon change and market, the push out of the blocks it joins in, the walls
// it ignores, its fall by mode and its mirrored HUD with its portrait.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "core/camera.hpp"
#include "runtime/assets.hpp"
#include "runtime/skeleton.hpp"
#include "units/player_fixture.hpp"

namespace {

using player_test::level_room;
using player_test::sprite_in;
using player_test::text_at;

// Both players on their gamepads: player 1 on pad 0, player 2 on pad 1.
struct pair_room : level_room {
    // The comma expression registers the standing enemy's type before the actor list is built, so
    // it is known by the time the level goes up, whether or not a test places one.
    explicit pair_room(std::vector<rt::placed_actor> more = {}, const std::string& name = "t_level")
        : level_room((player_test::register_standing_enemy(), with_both(std::move(more))), 1500, 1500, name) {
        pad_on(0);
        pad_on(1);
        // The control scheme is held twice, by the controller and by player 1 itself, and both are
        // set before the first frame. A test that wants another scheme has to change both.
        g().control = 2;
        p1()->control = 2;
    }
    static std::vector<rt::placed_actor> with_both(std::vector<rt::placed_actor> more) {
        // The pair goes in ahead of the extra actors. They stand 700 px apart, and the tests below
        // count player 2's moves from this spot at (1100, 750).
        more.insert(more.begin(), {{"solo", 400, 750}, {"solo2", 1100, 750}});
        return more;
    }
    // Looked up anew at each call, so it gives nullptr once player 2 has fallen. Don't keep the
    // pointer across frames that may end it.
    units::solo2* p2() { return w().one<units::solo2>(); }
    // The cast gives both branches one type, the players' common base. Any n other than 1 means
    // player 2.
    units::human_player* player(int n) { return n == 1 ? static_cast<units::human_player*>(p1()) : p2(); }
    // Holds the button for one frame. The release is sent after that frame and no further one is
    // run here, so the caller's next frame is the first with the button up.
    void press(int pad, rt::pad_button b) {
        in().pad_button_event(pad, b, true);
        frames(1);
        in().pad_button_event(pad, b, false);
    }
    // Taking the started sounds empties the list, those with other names included. Two names can't
    // be asked for over the same frames, and a bare take_started() before an action drops whatever
    // came earlier.
    std::vector<rt::started_sound> sounds_named(const char* name) {
        std::vector<rt::started_sound> out;
        for (const rt::started_sound& s : w().sound().take_started())
            if (s.name == name) out.push_back(s);
        return out;
    }
};

// A draw command is a variant, so get_if gives null for anything but a sprite, and those commands
// are passed over.
int sprites_drawn(const std::vector<rt::draw_cmd>& list, const char* name) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const rt::draw_cmd& c) {
        const auto* s = std::get_if<rt::cmd_sprite>(&c);
        return s && s->sprite == rt::sprite_id(name);
    }));
}

// Lines carry no name to look for, so the HUD test tells its bars apart by their width: 30 for the
// life bar, 6.2 for the small one under the portrait.
std::vector<rt::cmd_line> lines_of_width(const std::vector<rt::draw_cmd>& pass, double width) {
    std::vector<rt::cmd_line> out;
    for (const auto& c : pass)
        if (const auto* l = std::get_if<rt::cmd_line>(&c))
            if (std::fabs(l->width - width) < 1e-9) out.push_back(*l);
    return out;
}

}  // namespace

// Each row runs the same steps on one player with the other taken away, so every footstep and
// torso counted belongs to the player under test.
TEST(solo2, differs_from_player_1_on_the_gamepad_only_by_its_own_numbers) {
    struct row {
        int player;
        double hurt_at_5_px;     // life lost in one frame with an enemy 5 px off
        double step_gain;
        int walking_steps;       // in 60 frames of walking
        int running_steps;       // in 60 frames of running
        int figures_drawn;       // the shadow is a second figure
    };
    const row rows[] = {
        {1, 1.3, 0.3, 4, 6, 1},
        {2, 0, 0.2, 4, 3, 2},
    };
    for (const row& c : rows) {
        // Under control 2 player 1 reads pad 0 and player 2 pad 1.
        const int pad = c.player - 1;
        pair_room r;
        units::human_player* p = r.player(c.player);
        // 3 - player names the other one: 3 - 1 = 2 and 3 - 2 = 1.
        r.player(3 - c.player)->remove();
        r.frames(1);

        // Contact: player 2 is hurt only under 3 px.
        const rt::box b = p->bbox();
        // Level with the middle of the player's box, so the gap between them is purely sideways.
        rt::handle<> enemy(r.create("t_standing_enemy", b.right + 8 + 5, (b.top + b.bottom) / 2));
        const double before = p->kit.life;
        r.frames(1);
        EXPECT_NEAR(before - p->kit.life, c.hurt_at_5_px, 1e-9) << c.player;
        // Removed before the footsteps are counted, so that it can't go on hurting the player
        // through the frames that follow.
        enemy->remove();

        // Footsteps walking, then running, on the spot.
        auto steps_in_60 = [&] {
            r.w().sound().take_started();
            int n = 0;
            for (int f = 0; f < 60; ++f) {
                r.frames(1);
                p->y = 750;
                for (const auto& s : r.sounds_named("step1")) {
                    ++n;
                    EXPECT_NEAR(s.gain, c.step_gain, 1e-9) << c.player;
                }
            }
            return n;
        };
        r.frames(30);
        r.in().pad_axis_event(pad, rt::pad_axis::ly, 1);
        EXPECT_EQ(steps_in_60(), c.walking_steps) << c.player;
        // The stick is still held from the walking count, so adding lb turns the same walk into a
        // run. Player 1's steps go up from 4 to 6, player 2's down from 4 to 3.
        r.in().pad_button_event(pad, rt::pad_button::lb, true);
        EXPECT_EQ(steps_in_60(), c.running_steps) << c.player;
        EXPECT_EQ(p->run, 1);

        EXPECT_EQ(sprites_drawn(r.w().lists().world, "spr_solo_torso"), c.figures_drawn) << c.player;
    }
}

TEST(solo2, makes_only_its_legs_no_camera_sticks_keys_or_crosshair) {
    level_room r({});
    // Checked before player 2 exists as well, so that the zeros after its creation speak for
    // player 2 and not for an odd room.
    for (const char* t : {"cam_p1", "o_stick_L", "o_stick_R", "guncursor", "o_butt_market", "stop_snd_endwave"})
        ASSERT_EQ(r.count(t), 0) << t;
    r.create("solo2", 700, 700);
    for (const char* t : {"cam_p1", "o_stick_L", "o_stick_R", "guncursor", "o_butt_market", "stop_snd_endwave"})
        EXPECT_EQ(r.count(t), 0) << t;
    // No frame has run since the create call, so the legs are made together with player 2 and not
    // in a later update.
    ASSERT_EQ(r.count("leg_solo2"), 1);
    EXPECT_EQ(r.first("leg_solo2")->x, 700) << "made at player 2's own spot";
}

TEST(solo2, the_shadow_lies_6_px_left_and_below_black_at_0_3) {
    pair_room r;
    r.frames(1);
    std::vector<rt::cmd_sprite> torsos;
    for (const auto& c : r.w().lists().world)
        if (const auto* s = std::get_if<rt::cmd_sprite>(&c); s && s->sprite == rt::sprite_id("spr_solo_torso"))
            torsos.push_back(*s);
    // The indexes below rest on this count and on the order of drawing, so the test stops here if
    // it is off.
    ASSERT_EQ(torsos.size(), 3u) << "player 1's figure, then player 2's shadow and figure";
    const rt::cmd_sprite& shadow = torsos[1];
    const rt::cmd_sprite& figure = torsos[2];
    EXPECT_EQ(shadow.col, rt::c_black);
    EXPECT_NEAR(shadow.alpha, 0.3, 1e-9);
    // Taken as shadow minus figure: -6 in x is to the left, and +6 in y is below, since y grows
    // downward.
    EXPECT_NEAR(shadow.xf.tx - figure.xf.tx, -6, 1e-9);
    EXPECT_NEAR(shadow.xf.ty - figure.xf.ty, 6, 1e-9);
}

TEST(solo2, reads_pad_0_beside_a_keyboard_player_1_and_pad_1_beside_a_gamepad_one) {
    for (double control : {1.0, 2.0}) {
        pair_room r;
        // Replaces the 2 set by pair_room, in both places, before any frame has run.
        r.g().control = control;
        r.p1()->control = control;
        r.frames(1);
        const int other_pad = control == 1 ? 1 : 0, own_pad = control == 1 ? 0 : 1;
        r.in().pad_axis_event(other_pad, rt::pad_axis::lx, 1);
        r.frames(1);
        EXPECT_EQ(r.p2()->x, 1100) << "control " << control;
        // The other pad is let go first, so the 7 px step to 1107 can come only from player 2's
        // own pad.
        r.in().pad_axis_event(other_pad, rt::pad_axis::lx, 0);
        r.in().pad_axis_event(own_pad, rt::pad_axis::lx, 1);
        r.frames(1);
        EXPECT_EQ(r.p2()->x, 1107) << "control " << control;
    }
}

TEST(solo2, throws_by_its_throwable_on_rb_kicks_on_lt_and_changes_weapons_on_the_d_pad) {
    pair_room r;
    r.frames(1);
    // One mine is enough to show the throw spending it: the count is back to 0 below, while the
    // first throw takes a frag from 5 to 4.
    r.p2()->kit.mine = 1;
    r.press(1, rt::pad_button::rb);
    EXPECT_EQ(r.count("grenade_bullet2"), 1);
    EXPECT_EQ(r.p2()->kit.frag, 4);
    EXPECT_EQ(r.p2()->skeleton()->animation(), "launch");
    r.frames(40);

    // Moves the choice from frags to mines, gretype 2, so the same rb press now lays a mine.
    r.press(1, rt::pad_button::dpad_down);
    EXPECT_EQ(r.p2()->gretype, 2);
    r.press(1, rt::pad_button::rb);
    EXPECT_EQ(r.count("o_mine2"), 1);
    EXPECT_EQ(r.p2()->kit.mine, 0);
    r.frames(40);

    // The kick: its probe 5 frames on, with the strike's sound and no shake of the shared view.
    r.in().pad_button_event(1, rt::pad_button::lt, true, 1);
    r.frames(1);
    r.in().pad_button_event(1, rt::pad_button::lt, false, 0);
    EXPECT_EQ(r.p2()->attack, 1);
    // Drops the sounds of the throws and of the kick's first frame, so the one s_melee must start
    // within the next five frames.
    r.w().sound().take_started();
    r.frames(5);
    EXPECT_EQ(r.count("o_cross2"), 1);
    EXPECT_EQ(r.count("o_cross"), 0);
    EXPECT_EQ(r.sounds_named("s_melee").size(), 1u);
    EXPECT_LE(r.w().one<core::cam_p1>()->intensity, 0);

    // A weapon's rounds sit at its number less one, so index 4 loads weapon 5. From weapon 1 the
    // next press passes over 2, 3 and 4, and the one back passes over them again.
    r.p2()->kit.wapb[4] = 10;
    r.press(1, rt::pad_button::dpad_right);
    EXPECT_EQ(r.p2()->wap, 5) << "next skips the empty weapons";
    r.press(1, rt::pad_button::dpad_left);
    EXPECT_EQ(r.p2()->wap, 1);
    EXPECT_EQ(r.p1()->wap, 1) << "player 1's pad is left alone";
}

TEST(solo2, opens_its_market_at_the_crate_between_waves_but_never_the_training_crate_nor_while_firing) {
    struct row { const char* crate; bool countdown; bool firing; int markets; };
    const row rows[] = {
        {"o_market", true, false, 1}, {"o_market", false, false, 0},
        {"o_market", true, true, 0},  {"o_market_tuto", true, false, 0},
    };
    for (const row& c : rows) {
        // The crate lies 40 px below player 2's starting spot, within reach without a step.
        pair_room r({{c.crate, 1100, 790}});
        // An enemy far off keeps the controller from starting a countdown.
        if (!c.countdown) r.create("t_standing_enemy", 50, 50);
        r.frames(1);
        // Makes sure the row's premise holds before x is pressed; otherwise a missing market would
        // prove nothing.
        ASSERT_EQ(r.count("next_wave_in"), c.countdown ? 1 : 0);
        // The trigger is not released, so it is still held in the frame in which x goes down.
        if (c.firing) r.in().pad_button_event(1, rt::pad_button::rt, true, 1);
        r.press(1, rt::pad_button::x);
        EXPECT_EQ(r.count("marketp2"), c.markets) << c.crate << " " << c.countdown << " " << c.firing;
        EXPECT_EQ(r.count("market_p1"), 0);
    }
}

TEST(solo2, made_inside_blocks_it_is_pushed_out_6_px_a_frame_for_20_frames_then_no_longer) {
    std::vector<rt::placed_actor> blocks;
    // Twelve blocks side by side, 32 px apart, make a row from x 1100 to 1484, so at x 1200 player
    // 2 is well away from both ends.
    for (int i = 0; i < 12; ++i) blocks.push_back({"wall", 1100.0 + i * 32, 700});
    pair_room r(blocks);
    // Player 2 on the row of blocks (700 to 732), a little below its middle line.
    r.p2()->x = 1200;
    // The row's middle line is at y 716, so 725 is 9 px below it and the push goes downward.
    r.p2()->y = 725;
    r.frames(1);
    EXPECT_GT(r.p2()->y, 725) << "pushed away from the block's centre";
    // With the frame before, 31 frames have passed, more than the 20 in which blocks push.
    r.frames(30);
    EXPECT_EQ(r.p2()->crea, 0);
    // After its first 20 frames a block no longer pushes it.
    r.p2()->x = 1200;
    // Again inside the row, 2 px below its middle line. Exact equality after five frames shows
    // that not even a small push is left.
    r.p2()->y = 718;
    r.frames(5);
    EXPECT_EQ(r.p2()->x, 1200);
    EXPECT_EQ(r.p2()->y, 718);
}

TEST(solo2, walks_through_unit_walls_stopped_only_by_o_noway_and_lives_on_outside_the_room) {
    pair_room r({{"unit_wall", 1120, 700}, {"o_noway", 1100, 600}});
    r.frames(1);
    r.in().pad_axis_event(1, rt::pad_axis::lx, 1);
    r.frames(3);
    // Three frames at 7 px each, the full walking step, so the wall did not slow it either.
    EXPECT_EQ(r.p2()->x, 1100 + 21) << "through the unit_wall";
    r.in().pad_axis_event(1, rt::pad_axis::lx, 0);
    r.in().pad_axis_event(1, rt::pad_axis::ly, -1);
    // Unhindered, 30 frames of 7 px would carry it from y 750 up to 540, well past the o_noway,
    // whose lower edge is at 632.
    r.frames(30);
    EXPECT_GT(r.p2()->y, 600 + 32) << "the o_noway above holds it";

    // The room is 1500 px wide, so this is 200 px beyond its right edge.
    r.p2()->x = 1700;
    r.frames(3);
    ASSERT_NE(r.p2(), nullptr) << "outside the room it stays alive";
}

TEST(solo2, its_fall_by_mode_leaves_player_1_and_the_sticks_alone) {
    struct row { double story, mode; const char* room; double game_over_timer; int zombies; };
    // The last two rows differ only in the room, so it is the room's name that keeps the game over
    // timer at -1 there instead of 40.
    const row rows[] = {
        {0, 1, "t_level", -1, 0},
        {0, 2, "t_level", -1, 1},
        {1, 1, "t_level", 40, 0},
        {1, 1, "solo_lvl9B", -1, 0},  // there its fall is the story's own
    };
    for (const row& c : rows) {
        pair_room r({}, c.room);
        r.g().story = c.story;
        r.g().mode = c.mode;
        r.frames(1);
        // Both markets are opened by hand, to show that the fall closes them.
        r.create("marketp2", 1100, 750);
        r.create("turretmarket_p2", 1100, 750);
        r.w().sound().take_started();
        r.p2()->kit.life = 0;
        r.frames(1);
        EXPECT_EQ(r.p2(), nullptr);
        EXPECT_EQ(r.count("marketp2") + r.count("turretmarket_p2"), 0) << c.room;
        EXPECT_EQ(r.count("blood_floor"), 1);
        EXPECT_EQ(r.sounds_named("hero_die_snd").size(), 1u);
        EXPECT_EQ(r.count("zomb"), c.zombies) << "mode " << c.mode;
        EXPECT_NEAR(r.g().timer[core::game_logic::game_over_timer], c.game_over_timer, 1e-9) << c.room << " story " << c.story;
        EXPECT_NE(r.p1(), nullptr);
        // These two are player 1's, as player 2 makes no sticks of its own.
        EXPECT_EQ(r.count("o_stick_L") + r.count("o_stick_R"), 2);
        EXPECT_EQ(r.count("leg_solo2"), 0) << "its legs go in their next update";
    }
}

TEST(solo2, carries_its_kit_in_the_controllers_second_set) {
    pair_room r;
    r.g().j2.frag = 2;
    r.g().j2.wapb[3] = 40;
    r.frames(1);
    EXPECT_EQ(r.p2()->kit.frag, 5) << "it read the kit when it was made, before the change";
    r.p2()->kit.gaz = 3;
    // Leaving the room is what writes the kit back. The 3 must arrive in j2 while player 1's set,
    // j1, keeps its 0.
    r.w().goto_room("t_after");
    r.frames(1);
    EXPECT_EQ(r.g().j2.gaz, 3);
    EXPECT_EQ(r.g().j1.gaz, 0);
}

TEST(solo2, draws_its_hud_mirrored_on_the_right_edge_with_its_portrait_in_the_first_slot) {
    struct row { double skin2, mode, life; const char* portrait; rt::colour bar; };
    const row rows[] = {
        {1, 1, 50, "spr_portrait_skin2", 255},
        {3, 2, 100, "spr_portrait_jhonn", 32768},
        {0, 1, 70, nullptr, 255},
        {6, 1, 70, nullptr, 255},
    };
    for (const row& c : rows) {
        pair_room r;
        r.g().skin2 = c.skin2;
        r.g().mode = c.mode;
        // Life, throwable and mines are set on player 2 itself, which has already read its kit;
        // the frame below then draws them.
        r.p2()->kit.life = c.life;
        r.p2()->gretype = 2;
        r.p2()->kit.mine = 4;
        r.frames(1);
        // Fetched after the frame that draws them. No further frame runs in this row, so both
        // references stay good to its end.
        const auto& main = r.w().lists().overlay[1];
        const auto& end = r.w().lists().overlay[2];
        const rt::cmd_sprite* frame = sprite_in(main, "spr_athss2");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->xf.tx, 1280);
        const rt::cmd_sprite* gun = sprite_in(main, "spr_hud_weapons2");
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun->xf.tx, 1189);
        EXPECT_NE(sprite_in(main, "sprite171"), nullptr);

        // Player 1's bar grows rightward from 25, player 2's leftward from 1255.
        bool found = false;
        for (const rt::cmd_line& l : lines_of_width(main, 30)) {
            // Other lines may share the width, player 1's bar among them, so the starting x picks
            // out player 2's. The found flag keeps the loop from passing when there is none.
            if (l.x1 != 1255) continue;
            found = true;
            // 3.3 px for each point of life, rounded down: at life 50 that is 165 px, so the bar
            // ends at x 1090.
            EXPECT_EQ(l.x2, 1255 - std::floor(c.life * 3.3));
            EXPECT_EQ(l.col, c.bar);
        }
        EXPECT_TRUE(found);

        const rt::cmd_text* ammo = text_at(main, 1170, 78);
        ASSERT_NE(ammo, nullptr);
        EXPECT_EQ(ammo->h, rt::halign::right);
        const rt::cmd_text* count = text_at(end, 1205, 78);
        ASSERT_NE(count, nullptr);
        // The number of mines set above, since gretype 2 makes them the chosen throwable.
        EXPECT_EQ(count->text, "4");
        EXPECT_EQ(count->h, rt::halign::left);

        const rt::cmd_sprite* face = nullptr;
        // Looks for all four portraits, so a wrong one is caught by the sprite check below and a
        // row without a portrait must find none of them.
        for (const char* p : {"spr_portrait_skin2", "spr_portrait_jhonn", "spr_portrait_phil", "spr_portrait_stan"})
            if (const rt::cmd_sprite* s = sprite_in(end, p)) face = s;
        // Skins 0 and 6 have no portrait, and then the small life bar has to be missing too.
        if (!c.portrait) {
            EXPECT_EQ(face, nullptr) << "skin " << c.skin2;
            EXPECT_TRUE(lines_of_width(end, 6.2).empty());
            continue;
        }
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->sprite, rt::sprite_id(c.portrait));
        EXPECT_EQ(face->xf.tx, 10);
        EXPECT_EQ(face->xf.ty, 165);
        const auto bars = lines_of_width(end, 6.2);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0].x1, 18);
        EXPECT_NEAR(bars[0].y1, 176.7, 1e-9);
        // Life divided by 1.4 and rounded down: 50 gives 35 px and an end at x 53, 100 gives 71 px
        // and an end at x 89.
        EXPECT_EQ(bars[0].x2, 18 + std::floor(c.life / 1.4));
        EXPECT_EQ(bars[0].col, c.bar);
    }
}
