// The pause overlay: what it holds and what runs on beneath it, how it lifts 10 frames after the
// last right press, how Backspace gives the run up, and what it shows in both languages.
#include <gtest/gtest.h>

#include "runtime/assets.hpp"
#include "screens/screens_fixture.hpp"
#include "units/solo.hpp"
#include "units/solo2.hpp"

using screens_test::screen_room;

namespace {

// Gives the first text command in pass p whose whole string equals text, or nullptr when none
// does. The pointer goes into the world's own overlay list, not a copy, so read it before running
// another frame.
const rt::cmd_text* drawn(screen_room& r, screens_test::pass p, const std::string& text) {
    for (const rt::draw_cmd& c : r.overlay(p))
        if (const auto* t = std::get_if<rt::cmd_text>(&c); t && t->text == text) return t;
    return nullptr;
}

}  // namespace

TEST(pause, it_holds_the_players_and_shuts_their_markets_while_the_controller_and_the_texts_run_on) {
    screen_room r({{"solo", 750, 750}, {"solo2", 800, 750}});
    // One frame runs before the references are taken. The test never places leg_solo or leg_solo2
    // itself, yet line by line below it reads them through first() without a null check, so they
    // have to exist by now.
    r.frames(1);
    units::solo& p1 = *r.w().one<units::solo>();
    units::solo2& p2 = *r.w().one<units::solo2>();
    for (const char* m : {"market_p1", "turretmarket_p1", "marketp2", "turretmarket_p2"}) r.create(m);
    // These start nonzero so that the zeros expected later can come from the pause alone; a fresh
    // player might be standing still anyway.
    p1.walk = p1.run = 1;
    p1.speed = 7;  // the left touch stick's motion
    p2.walk = p2.run = 1;
    r.first("leg_solo2")->image_speed = 1;
    // Read before the pause is made. Exactly one frame runs between this and the comparison below,
    // which is why a running timer must show bonus - 1.
    const double bonus = r.g().timer[core::game_logic::bonus_timer];
    r.create("o_pause");
    // The language changes after the overlay was made but before its first frame, so finding the
    // French line shows that the text is taken during the frame and not at creation.
    r.g().langue = 2;
    r.frames(1);
    for (const char* m : {"market_p1", "turretmarket_p1", "marketp2", "turretmarket_p2"}) EXPECT_EQ(r.count(m), 0) << m;
    EXPECT_EQ(p1.walk, 0);
    EXPECT_EQ(p1.run, 0);
    EXPECT_EQ(p1.speed, 0);
    EXPECT_EQ(p2.walk, 0);
    EXPECT_EQ(p2.run, 0);
    for (const char* legs : {"leg_solo", "leg_solo2"}) EXPECT_EQ(r.first(legs)->image_speed, 0) << legs << " stop stepping";
    EXPECT_EQ(r.g().timer[core::game_logic::bonus_timer], bonus - 1) << "the controller's timers run on";
    EXPECT_NE(drawn(r, screens_test::begin_pass, "CONTINUER fait une [ DOUBLE TAPE ], QUITTER appuie sur [ BACK ]"), nullptr)
        << "the text table follows the language in the same frame";
    // A market made while the pause already stands must go too, which tells shutting them each
    // frame from shutting them once when the pause is made.
    r.create("market_p1");
    r.frames(1);
    EXPECT_EQ(r.count("market_p1"), 0) << "in every frame";
}

TEST(pause, play_goes_on_10_frames_after_the_last_right_press) {
    struct row { std::vector<int> presses; int lifted_at; };
    // Each press starts the 10-frame wait again. With presses at 3 and 8 the lift due at 13 moves
    // to 18; with 3 and 12 the second press comes one frame before the lift and moves it to 22.
    const row rows[] = {{{3}, 13}, {{3, 8}, 18}, {{3, 12}, 22}, {{1, 2, 3}, 13}};
    for (const row& c : rows) {
        screen_room r;
        r.create("o_pause");
        int lifted_at = 0;
        // Frames count from 1, so lifted_at 0 means still paused. The limit of 40 lies beyond the
        // latest expected lift, 22, and ends the loop if the overlay stays; the comparison then
        // fails on 0.
        for (int f = 1; f <= 40 && !lifted_at; ++f) {
            const bool press = std::find(c.presses.begin(), c.presses.end(), f) != c.presses.end();
            if (press) r.in().mouse_button_event(rt::mouse_button::right, true);
            r.frames(1);
            // The release has to come before the next turn of the loop, or the presses at 1, 2 and
            // 3 would be one held button instead of three presses.
            if (press) r.in().mouse_button_event(rt::mouse_button::right, false);
            if (!r.count("o_pause")) lifted_at = f;
        }
        EXPECT_EQ(lifted_at, c.lifted_at) << "first press at " << c.presses.front();
    }
}

// A player on the gamepad scheme paused with Start and had no way back to the game on the pad.
TEST(pause, a_gamepads_start_lifts_it_10_frames_later_as_a_right_press_does) {
    for (int slot : {0, 1}) {
        screen_room r({{"solo", 750, 750}});
        r.in().pad_connect(0, true, 7);
        r.in().pad_connect(1, true, 8);
        // The scheme is set both on the controller and on the player actor, before the frame that
        // reads the pad.
        r.g().control = 2;  // player 1 on the first pad, player 2's slot the second
        r.w().one<units::solo>()->control = 2;
        r.frames(1);
        r.in().pad_button_event(0, rt::pad_button::start, true);
        r.frames(1);
        r.in().pad_button_event(0, rt::pad_button::start, false);
        ASSERT_EQ(r.count("o_pause"), 1);
        // Start is already up here, so these frames show that the pausing press alone leaves the
        // overlay standing.
        r.frames(3);
        ASSERT_EQ(r.count("o_pause"), 1) << "the press that paused does not also lift it";
        r.in().pad_button_event(slot, rt::pad_button::start, true);
        r.frames(1);
        r.in().pad_button_event(slot, rt::pad_button::start, false);
        // The press took effect in the frame just run. Nine more leave the overlay up and the
        // tenth removes it, the same count as a right press at 3 lifting at 13.
        r.frames(9);
        EXPECT_EQ(r.count("o_pause"), 1) << "slot " << slot;
        r.frames(1);
        EXPECT_EQ(r.count("o_pause"), 0) << "slot " << slot;
    }
}

TEST(pause, backspace_pauses_and_only_a_second_press_gives_the_run_up_for_the_main_menu) {
    screen_room r({{"solo", 750, 750}});
    r.frames(1);
    r.g().money = 9000;
    r.g().wave = 4;
    r.g().zombkill = 31;
    r.g().point = 2400;
    // This reference is used only while t_play lasts. After the room change the kit is read from
    // the controller's j1 instead.
    units::solo& p1 = *r.w().one<units::solo>();
    p1.kit.frag = 2;
    p1.kit.wapb[3] = 40;
    r.tap_key(rt::key::backspace);
    ASSERT_EQ(r.count("o_pause"), 1);
    r.frames(3);
    EXPECT_EQ(r.room(), "t_play") << "the press that paused does not quit";
    EXPECT_EQ(r.g().money, 9000);
    // tap_key runs one frame, so the change of room has to happen within the frame of the second
    // press.
    r.tap_key(rt::key::backspace);
    EXPECT_EQ(r.room(), "r_menu");
    // Money goes back to 5000 and not to zero, unlike the three figures below. The 9000 set above
    // differs from it, so a run left untouched would fail.
    EXPECT_EQ(r.g().money, 5000);
    EXPECT_EQ(r.g().wave, 0);
    EXPECT_EQ(r.g().zombkill, 0);
    EXPECT_EQ(r.g().point, 0);
    EXPECT_EQ(r.g().j1.frag, 2) << "player 1 carries its kit out as it is";
    EXPECT_EQ(r.g().j1.wapb[3], 40);
}

TEST(pause, it_veils_the_screen_and_writes_on_the_band_in_both_languages) {
    struct row { double langue; const char* line1; const char* line2; };
    const row rows[] = {
        {1, "BACK press [ DOUBLE TAP ] , EXIT press [ BACK ]", "BE CAREFUL if you quit the game , your points won't be saved"},
        {2, "CONTINUER fait une [ DOUBLE TAPE ], QUITTER appuie sur [ BACK ]",
         "ATTENTION si tu quittes la partie, tes points ne seront pas sauvegardés"},
    };
    for (const row& c : rows) {
        screen_room r;
        r.g().langue = c.langue;
        r.create("o_pause");
        r.frames(1);
        const auto& begin = r.overlay(screens_test::begin_pass);
        ASSERT_FALSE(begin.empty());
        // The list is in drawing order, so its front is what lies beneath the rest. get_if gives
        // nullptr when that is not a sprite, hence the assertion before the fields are read.
        const auto* veil = std::get_if<rt::cmd_sprite>(&begin.front());
        ASSERT_NE(veil, nullptr) << "the veil comes first";
        EXPECT_EQ(veil->sprite, rt::sprite_id("background18"));
        EXPECT_EQ(veil->col, rt::c_black);
        EXPECT_EQ(veil->alpha, 0.5);
        // rect_alpha gives 0 when no black rectangle is drawn, so 1 shows both that the band is
        // there and that it is opaque.
        EXPECT_EQ(screen_room::rect_alpha(begin, rt::c_black), 1) << "the band";
        struct line { const char* text; double y, scale; rt::colour col; };
        // PAUSE reads the same in both languages, so it stands here and not in the rows.
        for (const line l : {line{"PAUSE", 280, 2, rt::c_white}, line{c.line1, 400, 1, rt::c_white},
                             line{c.line2, 430, 1, rt::make_colour(192, 192, 192)}}) {
            const rt::cmd_text* t = drawn(r, screens_test::begin_pass, l.text);
            ASSERT_NE(t, nullptr) << l.text;
            EXPECT_EQ(t->x, 640);
            EXPECT_EQ(t->y, l.y);
            EXPECT_EQ(t->xscale, l.scale);
            EXPECT_EQ(t->col, l.col) << l.text;
        }
    }
}
