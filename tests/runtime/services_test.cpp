// Input edges, sound timing and falloff, INI storage, random numbers and system services.
#include <gtest/gtest.h>

#include <fstream>

#include "runtime/assets.hpp"
#include "runtime/random.hpp"
#include "runtime/storage.hpp"
#include "support/test_world.hpp"

TEST(input, presses_releases_and_edges_across_a_room_change) {
    rt::input_state in;
    // An event shows in the queries after the next begin_frame, which also drops the edges of the
    // frame before. That is why A is pressed for one frame but held until a release arrives.
    in.key_event('A', true);
    in.begin_frame();
    EXPECT_TRUE(in.key_pressed('A'));
    EXPECT_TRUE(in.key_held('A'));
    in.begin_frame();
    EXPECT_FALSE(in.key_pressed('A'));
    EXPECT_TRUE(in.key_held('A'));
    // A tap between two frames is still a press and a release.
    in.key_event('B', true);
    in.key_event('B', false);
    in.begin_frame();
    EXPECT_TRUE(in.key_pressed('B'));
    EXPECT_TRUE(in.key_released('B'));
    EXPECT_FALSE(in.key_held('B'));
    // Held across a room change: its release is not reported in the new room.
    in.mouse_button_event(rt::mouse_button::left, true);
    // Takes the button press in before the room changes, so that both A and the left button are
    // down at that moment.
    in.begin_frame();
    in.room_changed();
    in.key_event('A', false);
    in.mouse_button_event(rt::mouse_button::left, false);
    in.begin_frame();
    EXPECT_FALSE(in.key_released('A'));
    EXPECT_FALSE(in.mouse_released(rt::mouse_button::left));
    // Touch point 0 stands for the mouse with its left button, so its release has to be kept back
    // too.
    EXPECT_FALSE(in.touch_released(0));
    // ...but the next press and release are.
    in.key_event('A', true);
    in.begin_frame();
    in.key_event('A', false);
    in.begin_frame();
    EXPECT_TRUE(in.key_released('A'));
}

TEST(input, script_key_names_keep_the_keypad_apart_from_the_digit_row) {
    struct row { const char* name; int code; };
    // Names match in either case, and "kp" takes exactly one digit: "kp10" gives -1 instead of
    // being read as "kp1". "f12" counts on from f1, which needs the function key codes to be
    // consecutive.
    const row rows[] = {
        {"8", '8'}, {"kp8", rt::key::numpad0 + 8}, {"KP0", rt::key::numpad0}, {"kp9", rt::key::numpad0 + 9},
        {"a", 'A'}, {"space", rt::key::space}, {"f12", rt::key::f1 + 11},
        {"kp", -1}, {"kp10", -1}, {"kpx", -1},
    };
    for (const row& r : rows) EXPECT_EQ(rt::key_from_name(r.name), r.code) << r.name;
}

TEST(input, virtual_keys_follow_touch_points_and_the_mouse) {
    rt::input_state in;
    // The key covers x and y from 100 to 150, so both (120, 120) and (149, 149) lie on it. The
    // handle is needed to delete it later.
    int h = in.add_virtual_key(100, 100, 50, 50, 'E');
    in.touch_event(2, true, 120, 120);
    in.begin_frame();
    EXPECT_TRUE(in.key_pressed('E'));
    // The finger lifts and the mouse takes over between the same two frames. The key is covered at
    // both frames, so it stays held and reports no second press.
    in.touch_event(2, false, 120, 120);
    in.mouse_move(149, 149);  // touch point 0 is the mouse with its left button
    in.mouse_button_event(rt::mouse_button::left, true);
    in.begin_frame();
    EXPECT_TRUE(in.key_held('E'));
    EXPECT_FALSE(in.key_pressed('E'));
    // Deleting a key that is down does not leave it stuck: the next frame reports it as released.
    in.delete_virtual_key(h);
    in.begin_frame();
    EXPECT_FALSE(in.key_held('E'));
    EXPECT_TRUE(in.key_released('E'));
}

TEST(input, a_tap_quicker_than_a_frame_still_presses_its_virtual_key) {
    // By a finger and by the mouse: down and up between the same two frames.
    for (int point : {0, 3}) {
        rt::input_state in;
        in.add_virtual_key(100, 100, 50, 50, 'E');
        in.begin_frame();
        // Point 0 is driven by mouse events and point 3 by touch events, so the loop covers both
        // ways in.
        if (point == 0) {
            in.mouse_move(120, 120);
            in.mouse_button_event(rt::mouse_button::left, true);
            in.mouse_button_event(rt::mouse_button::left, false);
        } else {
            in.touch_event(point, true, 120, 120);
            in.touch_event(point, false, 120, 120);
        }
        in.begin_frame();
        EXPECT_TRUE(in.key_pressed('E')) << point;
        EXPECT_TRUE(in.key_touched('E')) << point;
        // The release of so quick a tap comes one frame after the press, and like other edges it
        // lasts a single frame. Game code thus sees the press first and the release on its own.
        in.begin_frame();
        EXPECT_FALSE(in.key_held('E')) << point;
        EXPECT_TRUE(in.key_released('E')) << point;
        in.begin_frame();
        EXPECT_FALSE(in.key_released('E')) << point;
    }
}

TEST(input, pads_dead_zone_unplug_and_identity) {
    rt::input_state in;
    in.pad_connect(0, true, 77);
    // The dead zone goes by the size of the value, whatever its sign: 0.39 reads as 0, while -0.41
    // passes through without being rescaled.
    in.set_deadzone(0, 0.4);
    in.pad_axis_event(0, rt::pad_axis::lx, 0.39);
    in.pad_axis_event(0, rt::pad_axis::ly, -0.41);
    in.pad_button_event(0, rt::pad_button::a, true);
    in.begin_frame();
    EXPECT_EQ(in.pad_axis_value(0, rt::pad_axis::lx), 0);
    EXPECT_DOUBLE_EQ(in.pad_axis_value(0, rt::pad_axis::ly), -0.41);
    EXPECT_TRUE(in.pad_pressed(0, rt::pad_button::a));
    // Unplugging lets go of the buttons and centres the axes, but reports no release, so a game
    // does not take a pulled cable for a player's action. The dead zone and the identity stay with
    // the slot.
    in.pad_connect(0, false);
    in.begin_frame();
    EXPECT_FALSE(in.pad_held(0, rt::pad_button::a));
    EXPECT_FALSE(in.pad_released(0, rt::pad_button::a));
    EXPECT_EQ(in.pad_axis_value(0, rt::pad_axis::ly), 0);
    EXPECT_EQ(in.deadzone(0), 0.4);
    EXPECT_EQ(in.slot_of_identity(77), 0);
}

TEST(sound, plays_for_its_length_and_keeps_gain_and_pitch_on_the_asset) {
    support::add_test_assets();
    rt::audio a;
    int beep = rt::sound_id("t_beep");  // one second: 30 frames
    a.play(beep, 5, false);
    for (int f = 1; f <= 29; ++f) a.advance_frame(static_cast<std::uint64_t>(f));
    EXPECT_TRUE(a.is_playing(beep));
    a.advance_frame(30);
    EXPECT_FALSE(a.is_playing(beep));
    // Pitch 2 halves the time; the gain set on the sound holds for the next play.
    a.set_pitch(beep, 2);
    a.set_gain(beep, 1.5);
    a.play(beep, 5, false);
    EXPECT_DOUBLE_EQ(a.voices().back().gain_now, 1.5);
    for (int f = 1; f <= 15; ++f) a.advance_frame(static_cast<std::uint64_t>(f));
    EXPECT_FALSE(a.is_playing(beep));
    EXPECT_DOUBLE_EQ(a.gain(beep), 1.5);
    // A fade over 100 ms (3 frames).
    a.set_gain(beep, 0, 100);
    // The same frame number goes in three times, so the fade has to move on with each call and not
    // with the number.
    for (int f = 0; f < 3; ++f) a.advance_frame(1);
    EXPECT_DOUBLE_EQ(a.gain(beep), 0);
}

TEST(sound, linear_falloff_capped_at_the_maximum_distance_only) {
    struct row { double d, ref, max, want; };
    // The gain is 1 - (d - ref) / (max - ref): at 650 that is 1 - 350 / 700 = 0.5. At 32 the
    // difference is negative, which lifts the gain above 1. Beyond the maximum, d counts as the
    // maximum, so 5000 gives 0 and not a negative gain.
    const row rows[] = {
        {32, 300, 1000, 1 + 268.0 / 700},  // nearer than the reference plays louder
        {300, 300, 1000, 1},
        {650, 300, 1000, 0.5},
        {1000, 300, 1000, 0},
        {5000, 300, 1000, 0},
    };
    for (const row& r : rows) EXPECT_NEAR(rt::audio::falloff_gain(r.d, r.ref, r.max, 1), r.want, 1e-12) << r.d;
    EXPECT_NEAR(1 + 268.0 / 700, 1.3829, 1e-4);
}

TEST(sound, a_full_pool_gives_the_voice_of_the_lowest_priority_to_a_higher_one) {
    support::add_test_assets();
    rt::audio a;
    int beep = rt::sound_id("t_beep");
    // Fills the pool with looping voices, none of which ends by itself. Number 10 alone has
    // priority 1 and is the one to give way.
    for (int i = 0; i < rt::audio::max_voices; ++i) a.play(beep, i == 10 ? 1 : 5, true);
    EXPECT_EQ(a.play(beep, 1, false), 0) << "no higher than the lowest: not played";
    // Priority 6 takes the place of the voice with priority 1, so the pool stays at its full size
    // and no voice of priority 1 is left.
    int v = a.play(beep, 6, false);
    EXPECT_NE(v, 0);
    EXPECT_EQ(static_cast<int>(a.voices().size()), rt::audio::max_voices);
    for (const auto& voice : a.voices()) EXPECT_NE(voice.priority, 1);
}

TEST(sound, emitters_follow_and_freeing_stops_their_sound) {
    support::add_test_assets();
    rt::audio a;
    int beep = rt::sound_id("t_beep");
    int e = a.emitter_create();
    a.emitter_falloff(e, 50, 600, 1);
    a.play_on(e, beep, true, 1);
    // Moved after the sound has started; the voice picks up the new place on the next frame. With
    // the listener at the origin the distance is 325, so the gain is 1 - (325 - 50) / (600 - 50) =
    // 0.5.
    a.emitter_position(e, 325, 0, 0);
    a.advance_frame(1);
    EXPECT_NEAR(a.voices().back().gain_now, 0.5, 1e-12);
    // The sound loops, so it would not stop by itself: the silence checked next comes from freeing
    // the emitter.
    a.emitter_free(e);
    EXPECT_FALSE(a.is_playing(beep));
}

TEST(sound, freed_emitters_are_given_back_and_a_kept_handle_reaches_nothing) {
    support::add_test_assets();
    rt::audio a;
    const int beep = rt::sound_id("t_beep");
    // A long run of short-lived emitters, up to 24 alive at once: as many records, never more.
    std::vector<int> alive;
    for (int n = 0; n < 200000; ++n) {
        alive.push_back(a.emitter_create());
        ASSERT_NE(alive.back(), 0);
        a.play_on(alive.back(), beep, false, 1);
        // The limit n % 24 lets the list grow to 23 in the first rounds. From n = 24 on, each
        // round makes a 24th emitter and frees the oldest, so 24 is the peak and 23 are left at
        // the end.
        if (alive.size() > static_cast<std::size_t>(n % 24)) {
            a.emitter_free(alive.front());
            alive.erase(alive.begin());
        }
    }
    EXPECT_LE(a.emitters().size(), 24u);
    // No frame is advanced here, so no sound runs out. The voices match the living emitters only
    // if freeing an emitter takes its voice along.
    EXPECT_EQ(a.voices().size(), alive.size());
    // An old handle, kept after its emitter was freed, neither moves nor stops the one that took
    // its record.
    const int old = a.emitter_create();
    a.emitter_free(old);
    const int now = a.emitter_create();
    // The new emitter may reuse the freed record but must get another handle; otherwise the old
    // handle would reach it.
    ASSERT_NE(now, old);
    a.play_on(now, beep, true, 1);
    a.emitter_position(old, 500, 0, 0);
    a.emitter_free(old);
    EXPECT_EQ(a.play_on(old, beep, true, 1), 0);
    EXPECT_FALSE(a.emitter_alive(old));
    // Asserted, since the next check dereferences what emitter(now) returns.
    ASSERT_TRUE(a.emitter_alive(now));
    EXPECT_EQ(a.emitter(now)->x, 0);
    EXPECT_TRUE(a.voice_playing(a.voices().back().id));
    EXPECT_EQ(a.voices().back().emitter, now);
}

TEST(storage, round_trip_defaults_and_damaged_values) {
    support::temp_dir d;
    rt::ini_store s(d.path);
    EXPECT_FALSE(s.file_exists("x.ini"));
    s.open("x.ini");
    s.write_real("A1", "B1", 12.5);
    // One third has no short decimal form. Reading back exactly the same double needs enough
    // digits in the file, for which 17 significant ones suffice.
    s.write_real("A2", "B2", 1.0 / 3.0);
    ASSERT_TRUE(s.close());
    {
        // The inner block closes the stream, so the added lines are on disk before the store opens
        // the file again.
        std::ofstream f(d.path / "x.ini", std::ios::app);
        f << "[A3]\nB3 = banana\n[A4]\nB4 = 7 apples\n";
    }
    s.open("x.ini");
    EXPECT_EQ(s.read_real("A1", "B1", 0), 12.5);
    EXPECT_EQ(s.read_real("A2", "B2", 0), 1.0 / 3.0);
    // A value counts only if the whole of it is a number: "banana" gives the default, and "7
    // apples" gives 9 and not 7. A missing section gives the default as well.
    EXPECT_EQ(s.read_real("A3", "B3", 9), 9);
    EXPECT_EQ(s.read_real("A4", "B4", 9), 9);
    EXPECT_EQ(s.read_real("A5", "B5", 4), 4);
    s.close();
    EXPECT_TRUE(s.file_delete("x.ini"));
    EXPECT_FALSE(s.file_exists("x.ini"));
}

TEST(storage, a_failed_write_leaves_the_old_file_intact) {
    support::temp_dir d;
    rt::ini_store s(d.path);
    s.open("x.ini");
    s.write_real("A1", "B1", 1);
    ASSERT_TRUE(s.close());
    // A folder where the temporary file would go: the write fails, for root too.
    std::filesystem::create_directory(d.path / "x.ini.tmp");
    // With a file inside, the folder cannot be cleared away by a plain remove of the temporary
    // name.
    std::ofstream(d.path / "x.ini.tmp" / "keep") << "x";
    s.open("x.ini");
    s.write_real("A1", "B1", 2);
    EXPECT_FALSE(s.close());
    // Opened again to read what is on disk: the 2 that could not be saved must not linger in
    // memory.
    s.open("x.ini");
    EXPECT_EQ(s.read_real("A1", "B1", 0), 1);
}

TEST(random, the_same_seed_repeats_and_values_stay_in_range) {
    rt::random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        double x = a.below(10);
        EXPECT_EQ(x, b.below(10));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 10);
        double r = a.range(-3, 3);
        // The result is not used, but b must make the same draws as a. Without them the two
        // sequences would fall out of step and the next below(10) would differ.
        b.range(-3, 3);
        EXPECT_GE(r, -3);
        EXPECT_LT(r, 3);
        int k = a.choose({1, 2, 3});
        b.choose({1, 2, 3});
        EXPECT_TRUE(k >= 1 && k <= 3);
        if (c.below(10) != x) differs = true;
    }
    EXPECT_TRUE(differs);
}

// The scheme matches in either case, something has to follow it, and a space rules the address
// out. Other schemes, such as file or javascript, are refused.
TEST(system, only_web_addresses_go_to_the_browser) {
    EXPECT_TRUE(rt::is_web_address("https://example.org/feedback"));
    EXPECT_TRUE(rt::is_web_address("HTTP://example.org"));
    EXPECT_FALSE(rt::is_web_address("file:///etc/passwd"));
    EXPECT_FALSE(rt::is_web_address("https://"));
    EXPECT_FALSE(rt::is_web_address("https://a.org/ x"));
    EXPECT_FALSE(rt::is_web_address("javascript:alert(1)"));
}
