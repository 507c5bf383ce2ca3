// The room-flow actors: one room change however many fades end together, the menus the fades
// lead back to, the timers that act 100 frames on, the tap, the sad moment and the alarm's siren.
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/assets.hpp"
#include "screens/screens_fixture.hpp"

using screens_test::screen_room;

namespace {
// Reading takes the names out of the list, so each call returns only the sounds started since the
// one before.
std::vector<std::string> started(screen_room& r) {
    std::vector<std::string> names;
    for (const rt::started_sound& s : r.w().sound().take_started()) names.push_back(s.name);
    return names;
}
int times(const std::vector<std::string>& names, const char* n) {
    return static_cast<int>(std::count(names.begin(), names.end(), n));
}
}  // namespace

TEST(room_flow, fades_ending_together_change_the_room_once_the_first_made_winning) {
    // fades is in the order of making, and menus names the rooms added for the case. In the last
    // row fadeinlong is made first but needs 301 updates, so fadein changes the room alone at its
    // 76th.
    struct row { std::vector<const char*> fades; std::vector<std::string> menus; const char* room; };
    const row rows[] = {
        {{"fadein", "fadetostory"}, {"r_menustory"}, "t_next"},
        {{"fadetostory", "fadein"}, {"r_menustory"}, "r_menustory"},
        {{"fade_to_mission", "fadetostory"}, {"r_menustory", "r_menumode"}, "r_menumode"},
        {{"fadeinlong", "fadein"}, {}, "t_next"},
    };
    for (const row& c : rows) {
        screen_room r({}, c.menus);
        for (const char* f : c.fades) r.create(f);
        r.frames(75);
        EXPECT_EQ(r.room(), "t_play");
        r.frames(1);
        EXPECT_EQ(r.room(), c.room) << c.fades[0];
        // The losing fades must be gone too; one that lived on into the new room could change it
        // again.
        for (const char* f : {"fadein", "fadeinlong", "fadetostory", "fade_to_mission"}) EXPECT_EQ(r.count(f), 0) << f;
    }
}

TEST(room_flow, the_timers_act_at_100_frames_and_stay) {
    struct row { const char* timer; const char* made; };
    const row rows[] = {
        {"next_to_100", nullptr},
        {"next_100", "fadein"},
        {"story_in100", "fadetostory"},
        {"win_in100", "o_win_txt"},
        {"mission_in100", "o_mission_complied"},
    };
    for (const row& c : rows) {
        screen_room r;
        r.create(c.timer);
        r.frames(99);
        EXPECT_EQ(r.room(), "t_play");
        if (!c.made) {
            r.frames(1);
            EXPECT_EQ(r.room(), "t_next") << c.timer;
            continue;
        }
        EXPECT_EQ(r.count(c.made), 0) << c.timer;
        r.frames(1);
        EXPECT_EQ(r.count(c.made), 1) << c.timer;
        // Fifty frames stop short of the 76 updates a fade needs, so the room is still the same
        // one when the timer is counted.
        r.frames(50);
        EXPECT_EQ(r.count(c.timer), 1) << c.timer << " stays";
        EXPECT_EQ(r.count(c.made), 1) << c.timer << " makes one";
    }
    screen_room r;
    r.create("next_100");
    r.frames(174);
    EXPECT_EQ(r.room(), "t_play");
    r.frames(1);
    EXPECT_EQ(r.room(), "t_next") << "its fade runs its 76 updates from the frame it is made in";
}

TEST(room_flow, the_tap_actor_moves_on_at_a_release_or_space) {
    struct row { const char* what; int key; bool press_only; const char* room; };
    for (const row c : {row{"a tap", 0, false, "t_next"}, row{"a press still held", 0, true, "t_play"},
                        row{"space", rt::key::space, false, "t_next"}, row{"another key", 'A', false, "t_play"}}) {
        screen_room r;
        r.create("nxt_to_click");
        r.frames(1);
        // Key 0 marks the mouse rows. There the press gets a frame of its own, because it is the
        // release that moves on and a press still held must leave the room alone.
        if (c.key) {
            r.tap_key(c.key);
        } else {
            r.in().mouse_button_event(rt::mouse_button::left, true);
            r.frames(1);
            if (!c.press_only) {
                r.in().mouse_button_event(rt::mouse_button::left, false);
                r.frames(1);
            }
        }
        EXPECT_EQ(r.room(), c.room) << c.what;
    }
}

TEST(room_flow, the_sad_moment_waits_for_its_tune_then_fades_once_and_keeps_the_ambience_silent) {
    screen_room r;
    // The length in seconds times 30 frames a second, cut to a whole number; the check on faded_at
    // allows 1 frame either way.
    const int tune = static_cast<int>(rt::assets::global().sound("emotion")->length * 30);
    auto& a = r.w().sound();
    a.play(rt::sound_id("ambient1"), 5, true);
    r.create("sadmoment");
    EXPECT_TRUE(a.is_playing(rt::sound_id("emotion")));
    r.frames(1);
    EXPECT_FALSE(a.is_playing(rt::sound_id("ambient1")));
    int faded_at = 0;
    for (int f = 2; f <= tune + 5 && !faded_at; ++f) {
        // The ambience is started again every 100 frames, so silencing it once at the start would
        // not be enough. The loop ends at the first fade, and faded_at stays 0 if none has come 5
        // frames after the tune's length.
        if (f % 100 == 0) a.play(rt::sound_id("ambient1"), 5, true);
        r.frames(1);
        if (r.count("fadein")) faded_at = f;
        EXPECT_FALSE(a.is_playing(rt::sound_id("ambient1"))) << f;
    }
    EXPECT_FALSE(a.is_playing(rt::sound_id("emotion")));
    EXPECT_NEAR(faded_at, tune, 1) << "the first update after the tune ended";
    // Here the fade's first update falls in the frame after it is made, so 75 frames leave it one
    // short of the room change.
    r.frames(75);
    EXPECT_EQ(r.count("fadein"), 1) << "and only one";
    r.frames(1);
    EXPECT_EQ(r.room(), "t_next");

    screen_room left;
    left.create("sadmoment");
    left.frames(10);
    left.w().goto_room("t_next");
    left.frames(1);
    EXPECT_FALSE(left.w().sound().is_playing(rt::sound_id("emotion"))) << "leaving the room ends the tune";
}

TEST(room_flow, the_alarm_pulses_on_and_its_siren_starts_again_only_once_it_has_ended) {
    screen_room r;
    const int siren = static_cast<int>(rt::assets::global().sound("alarmsnd")->length * 30);
    r.create("alarm_flash");
    std::vector<int> sirens{0};
    // Making the flash starts the first siren, entered above as frame 0. Its name is taken out
    // here so that frame 1 is not counted as a new start.
    started(r);
    for (int f = 1; f <= 120; ++f) {
        r.frames(1);
        if (times(started(r), "alarmsnd")) sirens.push_back(f);
        EXPECT_EQ(r.count("alarm_flash"), 1) << f;
    }
    ASSERT_GE(sirens.size(), 3u);
    for (std::size_t i = 1; i < sirens.size(); ++i) {
        // A pulse lasts 11 updates, and the siren can start only with one. A siren of 40 frames,
        // say, would sound again after 44, the first multiple of 11 not below its length.
        EXPECT_EQ((sirens[i] - sirens[i - 1]) % 11, 0) << "with a new pulse";
        EXPECT_GE(sirens[i] - sirens[i - 1], siren) << "not over itself";
        EXPECT_LT(sirens[i] - sirens[i - 1], siren + 11) << "at the first pulse after it ended";
    }
    r.w().goto_room("t_next");
    r.frames(1);
    EXPECT_EQ(r.count("alarm_flash"), 0) << "leaving the room makes no successor";
}
