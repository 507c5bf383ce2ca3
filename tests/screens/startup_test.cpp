// From the program's start to the main menu: the logo and the autosave notice at their frames,
// the first-run set-up (whenever no settings could be read) with its restart, and the title.
#include <gtest/gtest.h>

#include "core/settings_file.hpp"
#include "runtime/storage.hpp"
#include "screens/front_fixture.hpp"

namespace {

using front_test::front;

// The frame in which the room changes to `room`, counting from now; -1 within `limit` frames.
int frames_until(front& f, const std::string& room, int limit = 600) {
    for (int n = 1; n <= limit; ++n) {
        f.frames(1);
        if (f.room() == room) return n;
    }
    return -1;
}

}  // namespace

TEST(startup, the_logo_and_the_autosave_notice_pass_on_at_their_frames) {
    front f({}, "[A8]\nB8 = 1\n");
    EXPECT_EQ(f.room(), "r_logo");
    EXPECT_EQ(f.count("fadeoutnoir"), 1);
    f.frames(1);
    EXPECT_EQ(f.box->w().sound().is_playing(rt::sound_id("bg2")), true);
    f.frames(48);
    EXPECT_EQ(f.count("fadein"), 0);
    f.frames(1);
    EXPECT_EQ(f.count("fadein"), 1) << "made at frame 50";
    EXPECT_EQ(frames_until(f, "r_autosave"), 75) << "once that fade is black, in its 76th update";
    std::vector<int> icon;
    for (int n = 1; n <= 79; ++n) {
        f.frames(1);
        if (f.count("auto_save_ic") == 1) icon.push_back(n);
    }
    ASSERT_FALSE(icon.empty());
    EXPECT_EQ(icon.front(), 30);
    EXPECT_EQ(icon.back(), 69);
    EXPECT_EQ(f.count("fadein"), 0);
    f.frames(1);
    EXPECT_EQ(f.count("fadein"), 1) << "made at frame 80";
    // The set-up is done: its room passes on in its first frame, drawing nothing.
    EXPECT_EQ(frames_until(f, "r_setup"), 75);
    EXPECT_TRUE(f.drawn("VALID SETTINGS").empty());
    EXPECT_EQ(frames_until(f, "r_title"), 1);
}

TEST(startup, the_set_up_stores_the_choices_and_starts_the_program_again_with_them) {
    front f;  // no settings file: a first start
    EXPECT_EQ(frames_until(f, "r_setup"), 280);
    f.frames(30);
    EXPECT_EQ(f.room(), "r_setup") << "it waits";
    EXPECT_EQ(f.drawn("KEYBOARD / AZERTY").size(), 1u);
    f.tap("o_stu_lang");
    EXPECT_EQ(f.g().langue, 1) << "the language ignores the pointer";
    f.tap("o_stu_qwerty");
    EXPECT_EQ(f.g().qwerty, 1);
    f.key(rt::key::up);
    f.key(rt::key::up);
    EXPECT_EQ(f.txt(), 1);
    f.key(rt::key::enter);
    EXPECT_EQ(f.g().langue, 2);
    EXPECT_EQ(f.drawn("> LANGUE <").size(), 1u);
    f.tap("o_stu_return");
    EXPECT_EQ(f.room(), "r_logo") << "the program started again";
    rt::ini_store s(f.box->save.path);
    s.open(core::settings_file_name);
    EXPECT_EQ(s.read_real("A8", "B8", -1), 1);
    EXPECT_EQ(s.read_real("A7", "B7", -1), 1);
    EXPECT_EQ(s.read_real("A2", "B2", -1), 2);
    EXPECT_EQ(f.g().qwerty, 1) << "read back by the new controller";
    EXPECT_EQ(f.g().langue, 2);
    EXPECT_EQ(frames_until(f, "r_setup"), 280);
    EXPECT_EQ(frames_until(f, "r_title"), 1);
}

TEST(startup, pad_a_on_the_confirmation_stores_the_flag_before_the_restart) {
    front f;
    f.enter("r_setup");
    f.pad(rt::pad_button::dpad_up);
    EXPECT_EQ(f.txt(), 3);
    f.pad(rt::pad_button::a);
    EXPECT_EQ(f.room(), "r_logo");
    EXPECT_EQ(f.g().settingup, 1);
}

// Whatever keeps the settings from being read, the player gets the set-up, never a dark room.
TEST(startup, an_empty_damaged_or_unreadable_settings_file_brings_the_set_up) {
    struct row { const char* name; const char* text; };
    for (const row r : {row{"an empty file", ""}, row{"a damaged file", "\x01\x02 not a setting\n"},
                        row{"a file without the set-up flag", "[A2]\nB2 = 2\n"}, row{"a folder in its place", nullptr}}) {
        SCOPED_TRACE(r.name);
        front f({}, r.text, false);
        if (!r.text) std::filesystem::create_directory(f.settings_path());
        testing::internal::CaptureStderr();
        f.w().start();
        ASSERT_EQ(frames_until(f, "r_setup", 400), 280);
        f.frames(2);
        EXPECT_EQ(f.room(), "r_setup");
        EXPECT_EQ(f.drawn("VALID SETTINGS").size() + f.drawn("VALIDER LES RÉGLAGES").size(), 1u);
        if (r.text) {
            testing::internal::GetCapturedStderr();
            continue;
        }
        // A file that cannot be read is never written over, so a new start could not read the
        // choices back: the game goes on with them instead.
        f.tap("o_stu_qwerty");
        f.tap("o_stu_return");
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(f.room(), "r_title");
        EXPECT_EQ(f.g().qwerty, 1);
        EXPECT_TRUE(std::filesystem::is_directory(f.settings_path()));
    }
}

TEST(startup, the_title_prompt_hides_20_frames_then_blinks_and_a_tap_enter_or_a_pad_goes_on) {
    front f;
    f.enter("r_title");
    std::vector<int> shown;
    std::vector<rt::drawn_text> texts;
    for (int n = 2; n <= 99; ++n) {
        f.frames(1);
        if (support::field(*f.first("tilte_press_button"), "visi") == 2) shown.push_back(n);
        if (n == 30) texts = rt::texts_of(f.w().lists().overlay[1]);
    }
    EXPECT_EQ(shown.front(), 20);
    EXPECT_EQ(shown.size(), 40u) << "20 of every 40 frames";
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "TOUCH THE SCREEN TO PLAY");
    EXPECT_EQ(texts[0].x, 93);
    for (const char* how : {"tap", "enter", "space", "pad start", "pad a"}) {
        SCOPED_TRACE(how);
        front t;
        t.enter("r_title");
        const std::string h = how;
        if (h == "tap") t.tap_at(1000, 100);
        if (h == "enter") t.key(rt::key::enter);
        if (h == "space") t.key(rt::key::space);
        if (h == "pad start") t.pad(rt::pad_button::start);
        if (h == "pad a") t.pad(rt::pad_button::a);
        EXPECT_EQ(t.room(), "r_menu");
    }
}

TEST(startup, the_changed_profile_notice_starts_the_program_again_after_80_frames) {
    front f({}, "[A8]\nB8 = 1\n");
    f.enter("r_profile");
    EXPECT_EQ(f.drawn("THE USER PROFIL HAS BEEN CHANGED\r\nYOU'VE BEEN REDIRECTED TO THE TITLE MENU").size(), 1u);
    EXPECT_EQ(frames_until(f, "r_logo", 200), 79);
}
