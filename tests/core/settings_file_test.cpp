// The settings file: what a first start runs with and stores, what a partial or damaged file
// reads as, the round trip of all sixteen values, and a failed write that must keep the last
// good file.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/settings_file.hpp"
#include "runtime/storage.hpp"
#include "core/core_fixture.hpp"

namespace {

using core_test::play_room;

// The sixteen saved values by name, in file order.
const char* const saved_names[] = {"control", "langue", "music", "details", "difficulty", "xp",
                                   "qwerty", "settingup", "episodelock", "spyderk", "scoresurv", "level",
                                   "scanlines", "tuto", "rate", "pres"};

double field(core::game_logic& g, const char* name) { return rt::field_or(g, name, -12345); }

// What the file at `dir` holds, value by value (-12345 where a value is missing).
std::vector<double> stored(const std::filesystem::path& dir) {
    rt::ini_store s(dir);
    s.open(core::settings_file_name);
    std::vector<double> out;
    for (int n = 1; n <= 16; ++n) out.push_back(s.read_real("A" + std::to_string(n), "B" + std::to_string(n), -12345));
    s.close();
    return out;
}

std::vector<double> fields_of(core::game_logic& g) {
    std::vector<double> out;
    for (const char* n : saved_names) out.push_back(field(g, n));
    return out;
}

}  // namespace

TEST(settings_file, a_first_start_runs_on_the_creation_values_and_the_first_room_end_stores_them) {
    play_room r;
    r.start();
    r.frames(1);
    const std::vector<double> creation = {1, 1, 1, 0, 0, 0, 0, 1, 0, 30, 0, 1, 0, 0, 0, 0};
    EXPECT_EQ(fields_of(r.g()), creation);
    EXPECT_FALSE(std::filesystem::exists(r.settings_path())) << "nothing is written before a room ends";
    r.w().goto_room("t_next");
    r.frames(1);
    EXPECT_EQ(stored(r.box.save.path), creation);
    // A second room end without a change writes the same text again.
    std::string first = r.read_settings();
    r.w().goto_room("t_play");
    r.frames(1);
    EXPECT_EQ(r.read_settings(), first);
}

TEST(settings_file, a_file_with_only_the_language_gives_french_and_the_read_defaults) {
    play_room r({}, "[A2]\nB2 = 2\n");
    r.start();
    r.frames(1);
    const std::vector<double> read = {1, 2, 1, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    EXPECT_EQ(fields_of(r.g()), read);
    EXPECT_EQ(r.text("hud1"), "VAGUE ");
    r.w().restart_room();
    r.frames(1);
    EXPECT_EQ(stored(r.box.save.path), read) << "the next room end writes all sixteen";
}

TEST(settings_file, values_that_are_not_numbers_take_their_read_defaults) {
    struct row { const char* text; const char* field; double expected; };
    const row rows[] = {
        {"[A12]\nB12 = forty\n", "level", 1},
        {"[A7]\nB7 = \n", "qwerty", 1},
        {"[A10]\nB10 = 25x\n", "spyderk", 0},
        {"[A6]\nB6 = 12.5\n", "xp", 12.5},
        {"[A12]\nB12 = 40\n", "level", 40},  // no range test on reading
        {"\x01\x02garbage without sections\n", "settingup", 0},
    };
    for (const row& c : rows) {
        play_room r({}, c.text);
        r.start();
        EXPECT_EQ(field(r.g(), c.field), c.expected) << c.text;
    }
}

TEST(settings_file, all_sixteen_values_survive_a_program_restart_fractions_included) {
    play_room r;
    r.start();
    // A gamepad on slot 0 keeps the controller from falling back to the keyboard scheme.
    r.w().input().pad_connect(0, true, 1);
    std::vector<double> values;
    for (std::size_t i = 0; i < 16; ++i) {
        values.push_back(0.1 + static_cast<double>(i) * 1.37);
        rt::set_field(r.g(), saved_names[i], values.back());
    }
    values[11] = 3.25;  // a level the next frame would not cut back
    rt::set_field(r.g(), "level", values[11]);
    r.w().restart_program();
    r.frames(1);
    std::vector<double> got;
    for (const char* n : saved_names) got.push_back(field(r.g(), n));
    for (std::size_t i = 0; i < 16; ++i) EXPECT_DOUBLE_EQ(got[i], values[i]) << saved_names[i];
}

TEST(settings_file, a_room_end_drops_what_the_table_does_not_list) {
    play_room r({}, "[A2]\nB2 = 2\n\n[A99]\nB99 = 7\n\n[A3]\nB3 = 0\nextra = 5\n");
    r.start();
    r.w().restart_room();
    r.frames(1);
    std::string text = r.read_settings();
    EXPECT_EQ(text.find("A99"), std::string::npos) << text;
    EXPECT_EQ(text.find("extra"), std::string::npos) << text;
    EXPECT_EQ(stored(r.box.save.path)[1], 2);
}

TEST(settings_file, a_write_that_fails_leaves_the_last_file_as_it_was) {
    play_room r({}, "[A2]\nB2 = 2\n");
    r.start();
    const std::string before = r.read_settings();
    // The new file is written beside the old one first; a folder in its way makes that fail.
    std::filesystem::create_directory(r.box.save.path / "DATAdemo.SAV.tmp");
    r.g().langue = 1;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(core::save_game(r.g(), r.w().storage()));
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.read_settings(), before);
    EXPECT_NE(said.find("DATAdemo.SAV"), std::string::npos) << said;
    // The room end carries on after a failed save: the labels are rebuilt all the same.
    r.w().restart_room();
    testing::internal::CaptureStderr();
    r.frames(1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.read_settings(), before);
    EXPECT_EQ(r.g().gmstartg, "[SPACE]");
}
