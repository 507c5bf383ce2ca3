// The countdown between waves: its seconds, the wave it raises, each way to skip it and what
// holds each skip back, what its end closes and starts, the mission's end at wave 11, and the
// skip area that follows the view.
#include <gtest/gtest.h>

#include <string>

#include "waves/waves_fixture.hpp"

namespace {

using waves_test::wave_room;

}  // namespace

// A tick is 30 frames, so 45 seconds take 45 * 30 = 1350 frames, counted from the frame after the
// one that makes the countdown. After 1349 frames 44 ticks have passed and the seconds stand at 1;
// the last frame brings the 45th tick, which removes the countdown and makes the spawner.
TEST(countdown, the_first_wave_of_a_level_waits_1350_frames_the_others_900) {
    wave_room r;
    r.start();
    r.frames(1);  // the end-of-wave test makes the first countdown
    ASSERT_EQ(r.count("next_wave_in"), 1);
    EXPECT_EQ(r.g().wave, 1) << "the HUD shows the coming wave";
    EXPECT_EQ(r.field("next_wave_in", "sec"), 45);
    r.frames(1349);
    EXPECT_EQ(r.count("next_wave_in"), 1);
    EXPECT_EQ(r.field("next_wave_in", "sec"), 1);
    r.frames(1);
    EXPECT_EQ(r.count("next_wave_in"), 0);
    EXPECT_EQ(r.count("zomb_gen"), 1);
    // Wave 1's spawner lives 11 ticks; once its enemies are dead too the next countdown counts
    // 30 seconds.
    r.frames(11 * 30);
    EXPECT_EQ(r.count("zomb_gen"), 0);
    r.clear_enemies();
    r.frames(1);
    ASSERT_EQ(r.count("next_wave_in"), 1);
    EXPECT_EQ(r.g().wave, 2);
    EXPECT_EQ(r.field("next_wave_in", "sec"), 30);
    r.frames(899);
    EXPECT_EQ(r.count("next_wave_in"), 1);
    r.frames(1);
    // Wave 2 makes two spawners where wave 1 made one; 899 + 1 = 900 frames is the 30 seconds.
    EXPECT_EQ(r.count("zomb_gen"), 2);
}

// This is the first countdown of its level too, yet it counts 30: the long wait belongs to wave 1,
// not to the start of a level. The wave set to 4 before the first frame is raised to 5 by the
// countdown's making.
TEST(countdown, a_level_that_starts_past_wave_0_counts_30_seconds) {
    wave_room r;
    r.start();
    r.g().wave = 4;
    r.g().story = 1;
    r.frames(1);
    EXPECT_EQ(r.g().wave, 5);
    EXPECT_EQ(r.field("next_wave_in", "sec"), 30);
}

TEST(countdown, the_last_six_ticks_tick_aloud_and_a_pause_holds_the_seconds) {
    wave_room r;
    r.start();
    r.g().wave = 1;
    r.frames(1);
    // Called for its effect: the sounds started so far must not enter the counts below.
    r.started();
    // The countdown to wave 2 starts at 30, so 24 ticks leave 6, the last value reached without a
    // sound.
    r.frames(24 * 30);
    EXPECT_EQ(r.field("next_wave_in", "sec"), 6);
    EXPECT_EQ(wave_room::times(r.started(), "timeout"), 0);
    // A pause over the next tick loses it; the seconds go on 30 frames later on the same beat.
    r.create("o_pause");
    // Thirty frames cover exactly one tick, so the seconds would read 5 here if the pause did not
    // hold them.
    r.frames(30);
    EXPECT_EQ(r.field("next_wave_in", "sec"), 6);
    r.w().first(rt::registry::global().find("o_pause"))->remove();
    r.frames(29);
    EXPECT_EQ(r.field("next_wave_in", "sec"), 6);
    r.frames(1);
    EXPECT_EQ(r.field("next_wave_in", "sec"), 5);
    // Five more ticks take 5 to 0, and the tick to 0 both sounds and ends the countdown. With the
    // tick to 5 above that makes six sounds.
    r.frames(5 * 30);
    EXPECT_EQ(r.count("next_wave_in"), 0);
    EXPECT_EQ(wave_room::times(r.started(), "timeout"), 6) << "the ticks to 5, 4, 3, 2, 1 and 0";
}

TEST(countdown, each_skip_starts_the_wave_with_its_own_number_of_spawners) {
    // Story wave 14: the time-out and the gamepad skips make 14 spawners, the others 10.
    enum skip { keyboard, pad_p1, pad_p2, double_tap };
    // One skip tried in one setting. The control is player 1's device, 1 for the keyboard and 2
    // for a gamepad; zero spawners means that the skip is refused and the countdown must still
    // stand.
    struct row {
        skip how;
        std::vector<rt::placed_actor> players;
        std::vector<const char*> during;  // made once the countdown stands
        double control;
        int spawners;
        const char* why;
    };
    const std::vector<row> rows = {
        {keyboard, {{"t_human"}}, {}, 1, 10, "space: at most ten"},
        {keyboard, {{"t_human"}}, {"market_p1", "t_enemy"}, 1, 10, "space minds no market and no enemy"},
        {keyboard, {{"t_human"}}, {"o_pause"}, 1, 0, "no skip while paused"},
        {pad_p1, {{"solo"}}, {}, 2, 14, "Y on player 1's pad"},
        {pad_p1, {{"solo"}}, {"o_pause"}, 2, 0, "no skip while paused"},
        {pad_p1, {{"solo"}}, {}, 1, 0, "player 1 on the keyboard has no pad slot"},
        {pad_p2, {{"solo"}, {"solo2"}}, {}, 1, 14, "Y on player 2's pad"},
        {pad_p2, {{"solo"}}, {}, 1, 0, "no player 2: its pad does nothing"},
        {double_tap, {{"solo"}}, {}, 1, 10, "a double tap on the skip area"},
        {double_tap, {{"solo"}}, {"marketp2"}, 1, 10, "player 2's market does not matter"},
        {double_tap, {{"t_human"}}, {}, 1, 0, "a double tap needs player 1"},
        {double_tap, {{"solo"}}, {"t_enemy"}, 1, 0, "not while an enemy lives"},
        {double_tap, {{"solo"}}, {"market_p1"}, 1, 0, "not from player 1's weapon market"},
        {double_tap, {{"solo"}}, {"turretmarket_p1"}, 1, 0, "not from player 1's turret market"},
        {double_tap, {{"solo"}}, {"o_pause"}, 1, 0, "not while paused"},
    };
    for (const row& c : rows) {
        wave_room r(c.players);
        r.start();
        r.g().story = 1;
        // Raised by one when the countdown is made, which gives the wave 14 that the spawner
        // numbers are for.
        r.g().wave = 13;
        r.g().control = c.control;
        // Both pads are connected in every row, so a refused pad skip comes from the players or
        // the control setting and not from an absent pad.
        for (int slot : {0, 1}) r.in().pad_connect(slot, true, 100 + slot);
        if (!r.first("o_skip_wave")) r.create("o_skip_wave");
        r.frames(1);
        ASSERT_EQ(r.count("next_wave_in"), 1) << c.why;
        // These come after the countdown has been made, because a living enemy or a pause could
        // otherwise hold back its making instead of the skip under test.
        for (const char* type : c.during) {
            // Player 1's turret screen stands only while player 1 is at a pad.
            if (std::string(type) == "turretmarket_p1") r.create("turret_zone", r.first("solo")->x, r.first("solo")->y);
            r.create(type, 100, 100);
        }
        switch (c.how) {
        case keyboard: r.tap(rt::key::space); break;
        case pad_p1:
        case pad_p2:
            // The slot is asked of the game rather than written as 0 or 1, since it depends on who
            // plays on what: with player 1 on the keyboard, player 2 has the first pad.
            r.in().pad_button_event(c.how == pad_p1 ? r.g().pad1() : r.g().pad2(), rt::pad_button::y, true);
            r.frames(1);
            break;
        case double_tap: r.double_tap(640, 360); break;
        }
        EXPECT_EQ(r.count("zomb_gen"), c.spawners) << c.why;
        // Checked with the spawners so that a skip cannot pass by making the wave while leaving
        // the countdown to run out a second time.
        EXPECT_EQ(r.count("next_wave_in"), c.spawners ? 0 : 1) << c.why;
    }
}

TEST(countdown, a_double_tap_counts_only_on_the_skip_area_and_not_as_the_pause_closes) {
    wave_room r({{"solo"}});
    r.start();
    // No position is given, as the area puts itself at the centre of the view; that is why 640,
    // 360 hits it below and 100, 650 misses.
    r.create("o_skip_wave");
    r.frames(1);
    r.double_tap(100, 650);
    EXPECT_EQ(r.count("next_wave_in"), 1) << "off the area";
    // The double tap that lifts the pause lifts it 10 frames after its press: its release still
    // finds the pause.
    r.create("o_pause");
    r.double_tap(640, 360);
    EXPECT_EQ(r.count("next_wave_in"), 1);
    r.frames(10);
    EXPECT_EQ(r.count("o_pause"), 0);
    r.double_tap(640, 360);
    EXPECT_EQ(r.count("zomb_gen"), 1);
}

TEST(countdown, space_that_answers_the_missing_gamepad_prompt_does_not_start_the_wave) {
    wave_room r({{"solo"}});
    r.start();
    r.g().control = 2;  // player 1 on a gamepad that is not there
    r.frames(1);
    ASSERT_EQ(r.count("o_disco_gamepad"), 1);
    ASSERT_EQ(r.count("next_wave_in"), 1);
    // One press has two possible takers here, the prompt and the countdown. The prompt takes it,
    // which puts player 1 back on the keyboard, and the countdown must not see the same press.
    r.tap(rt::key::space);
    EXPECT_EQ(r.count("o_disco_gamepad"), 0);
    EXPECT_EQ(r.g().control, 1);
    EXPECT_EQ(r.count("next_wave_in"), 1);
    r.frames(1);
    r.tap(rt::key::space);
    EXPECT_EQ(r.count("next_wave_in"), 0) << "the next press skips";
}

TEST(countdown, gamepad_y_held_as_the_countdown_comes_starts_the_wave_at_once) {
    // The pair fixes the threshold: the button counts as held above a pressure of 0.5, and exactly
    // 0.5 is not enough.
    for (double pressure : {0.6, 0.5}) {
        wave_room r({{"solo"}});
        r.start();
        r.g().control = 2;
        r.in().pad_connect(0, true, 7);
        // The button goes down before there is a countdown, so the skip must read the held state;
        // a test for a fresh press would miss it.
        r.in().pad_button_event(0, rt::pad_button::y, true, pressure);
        r.frames(1);
        EXPECT_EQ(r.count("next_wave_in"), 1) << "made in the controller's update, it runs its own from the next frame";
        r.frames(1);
        const bool held = pressure > 0.5;
        EXPECT_EQ(r.count("next_wave_in"), held ? 0 : 1) << pressure;
        EXPECT_EQ(r.count("zomb_gen"), held ? 1 : 0) << pressure;
    }
}

TEST(countdown, its_end_closes_every_market_and_starts_the_wave_with_banner_sound_and_music) {
    wave_room r;
    r.start();
    r.frames(1);
    for (const char* screen : {"market_p1", "marketp2", "turretmarket_p1", "turretmarket_p2"}) r.create(screen);
    // Drops the sounds started so far, so the one wavebeg counted below belongs to this end of the
    // countdown.
    r.started();
    r.tap(rt::key::space);
    for (const char* screen : {"market_p1", "marketp2", "turretmarket_p1", "turretmarket_p2"})
        EXPECT_EQ(r.count(screen), 0) << screen;
    EXPECT_EQ(r.count("start_wave"), 1);
    EXPECT_EQ(r.count("loops_logic"), 1);
    auto sounds = r.started();
    EXPECT_EQ(wave_room::times(sounds, "wavebeg"), 1);
    EXPECT_EQ(r.gain("wavebeg"), 1);
    // The banner goes after 80 frames; the battle loop stays through the wave.
    r.frames(80);
    EXPECT_EQ(r.count("start_wave"), 0);
    EXPECT_EQ(r.count("loops_logic"), 1);
}

TEST(countdown, the_next_countdown_brings_the_ambience_back_and_ends_the_battle_loop_20_frames_on) {
    wave_room r;
    r.start();
    r.frames(1);
    r.tap(rt::key::space);
    ASSERT_EQ(r.count("loops_logic"), 1);
    // The track is read while its owner exists, since the last check asks about it after the owner
    // has been removed.
    const int track = static_cast<int>(r.field("loops_logic", "msc"));
    // Stopped by hand, so that finding it playing later proves that the countdown started it
    // again.
    r.w().sound().stop(rt::sound_id("ambient1"));
    r.frames(11 * 30);  // the spawner of wave 1 is gone
    r.clear_enemies();
    r.frames(1);  // and with its enemies dead, the next countdown
    ASSERT_EQ(r.count("next_wave_in"), 1);
    EXPECT_TRUE(r.playing("ambient1"));
    EXPECT_TRUE(r.w().sound().is_playing(track));
    r.frames(19);
    EXPECT_EQ(r.count("loops_logic"), 1);
    r.frames(1);
    EXPECT_EQ(r.count("loops_logic"), 0);
    EXPECT_FALSE(r.w().sound().is_playing(track)) << "the removal stops the track";
}

TEST(countdown, in_the_mission_mode_the_countdown_to_wave_11_hands_over_to_the_mission_end) {
    struct row { double story; bool ends; };
    // Story 0 is the mission mode, where wave 11 ends the game; story 1 passes the same number and
    // counts down as usual.
    for (const row c : {row{0, true}, row{1, false}}) {
        wave_room r;
        r.start();
        r.g().story = c.story;
        r.g().wave = 10;
        r.frames(1);
        EXPECT_EQ(r.g().wave, 11);
        EXPECT_EQ(r.count("mission_in100"), c.ends ? 1 : 0);
        EXPECT_EQ(r.count("next_wave_in"), c.ends ? 0 : 1);
        EXPECT_EQ(r.count("zomb_gen"), 0);
        EXPECT_EQ(r.count("start_wave"), 0) << "no banner: either the countdown runs or the mission is won";
        EXPECT_EQ(r.count("loops_logic"), c.ends ? 1 : 0) << "the won mission's banner still starts the music";
    }
}

TEST(countdown, its_lines_show_between_waves_but_not_while_paused) {
    wave_room r;
    r.start();
    r.frames(1);
    std::string line;
    ASSERT_TRUE(r.drew_at(640, 50, &line));
    EXPECT_EQ(line, "Next wave in 45");
    ASSERT_TRUE(r.drew_at(640, 140, &line));
    EXPECT_EQ(line, r.text("hud3"));
    r.create("o_pause");
    r.frames(1);
    EXPECT_FALSE(r.drew_at(640, 50));
    EXPECT_FALSE(r.drew_at(640, 140));
}

// At 30 frames a second, 9999 seconds are more than two and a half hours, so the wave does not
// come by itself within a normal session.
TEST(countdown, the_hidden_switch_holds_the_countdown_for_good) {
    wave_room r;
    r.start();
    r.frames(1);
    r.tap(rt::key::numpad0 + 8);
    EXPECT_EQ(r.field("next_wave_in", "sec"), 9999);
}

// The view is 1280 by 720, so its centre lies 640, 360 from its corner. The 320 given at creation
// is overridden at once, and with the corner at 100, 300 the next frame moves the area to 740,
// 660.
TEST(skip_area, it_stands_at_the_centre_of_the_view) {
    wave_room r;
    r.start();
    rt::actor* area = r.create("o_skip_wave", 640, 320);
    EXPECT_EQ(area->x, 640);
    EXPECT_EQ(area->y, 360);
    r.w().view().x = 100;
    r.w().view().y = 300;
    r.frames(1);
    EXPECT_EQ(area->x, 740);
    EXPECT_EQ(area->y, 660);
}
