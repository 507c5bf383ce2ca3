// The settings file: what a first start runs with and stores, what a partial or damaged file
// reads as, the round trip of all sixteen values, a failed write that must keep the last good
// file, and a file that cannot be read, which must never be replaced.
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "core/key_labels.hpp"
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

// Without a file the player has chosen nothing yet: the set-up flag asks for the first-run set-up.
TEST(settings_file, a_first_start_runs_on_the_creation_values_asks_for_the_set_up_and_the_first_room_end_stores_them) {
    play_room r;
    r.start();
    r.frames(1);
    const std::vector<double> creation = {1, 1, 1, 0, 0, 0, 0, 0, 0, 30, 0, 1, 0, 0, 0, 0};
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

namespace {

// Drops the effective user to "nobody" while it lives when the tests run as root, whom no
// permission bit stops from reading; `ok` is false when that cannot be done.
struct as_unprivileged {
    as_unprivileged() {
        if (geteuid() == 0) dropped = seteuid(65534) == 0;
        ok = geteuid() != 0;
    }
    ~as_unprivileged() {
        if (dropped && seteuid(0) != 0) std::abort();
    }
    bool dropped = false, ok = false;
};

const std::string progress = "[A2]\nB2 = 2\n[A12]\nB12 = 7\n";

std::string contents(const std::filesystem::path& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Ways a settings file can be there but unreadable, even to root; `same` says it is still
// there, untouched.
bool make_folder(const std::filesystem::path& f) {
    std::filesystem::create_directory(f);
    std::ofstream(f / "inside", std::ios::binary) << progress;
    return true;
}
bool same_folder(const std::filesystem::path& f) {
    return std::filesystem::is_directory(f) && contents(f / "inside") == progress &&
           std::distance(std::filesystem::directory_iterator(f), {}) == 1;
}
bool make_pipe(const std::filesystem::path& f) { return mkfifo(f.c_str(), 0600) == 0; }
bool same_pipe(const std::filesystem::path& f) { return std::filesystem::is_fifo(f); }
bool make_unreadable(const std::filesystem::path& f) {
    std::ofstream(f, std::ios::binary) << progress;
    std::filesystem::permissions(f, std::filesystem::perms::owner_write);
    return true;
}
bool same_file(const std::filesystem::path& f) {
    std::filesystem::permissions(f, std::filesystem::perms::owner_read, std::filesystem::perm_options::add);
    return std::filesystem::is_regular_file(f) && contents(f) == progress;
}

}  // namespace

TEST(settings_file, a_file_that_cannot_be_read_is_never_replaced_and_the_game_plays_on_defaults) {
    // The set-up is asked for, once a run: after a restart the flag stays at its creation value.
    const std::vector<double> creation = {1, 1, 1, 0, 0, 0, 0, 0, 0, 30, 0, 1, 0, 0, 0, 0};
    struct way {
        const char* name;
        bool (*make)(const std::filesystem::path&);
        bool (*same)(const std::filesystem::path&);
        bool needs_unprivileged;
    };
    const way ways[] = {
        {"a folder", make_folder, same_folder, false},
        {"a named pipe", make_pipe, same_pipe, false},
        {"a file without read permission", make_unreadable, same_file, true},
    };
    for (const way& wy : ways) {
        SCOPED_TRACE(wy.name);
        play_room r;
        ASSERT_TRUE(wy.make(r.settings_path()));
        // Anyone may write in the folder, so only the rule keeps the file from being replaced.
        std::filesystem::permissions(r.box.save.path, std::filesystem::perms::all);
        // The game's tables are read from the data folder before the user changes: the checkout
        // may stand where that user cannot read.
        core::text_table::game();
        core::key_label_table::game();
        testing::internal::CaptureStderr();
        {
            as_unprivileged user;
            if (wy.needs_unprivileged && !user.ok) {
                testing::internal::GetCapturedStderr();
                ADD_FAILURE() << "cannot drop to an unprivileged user to try it";
                continue;
            }
            r.start();
            r.frames(1);
            EXPECT_EQ(fields_of(r.g()), creation);
            r.g().level = 5;  // progress made meanwhile is not kept
            r.w().goto_room("t_next");
            r.frames(1);
            r.w().restart_program();
            r.frames(1);
            EXPECT_EQ(r.g().settingup, 1) << "asked once a run";
            r.w().goto_room("t_play");
            r.frames(1);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(wy.same(r.settings_path()));
        EXPECT_FALSE(std::filesystem::exists(r.box.save.path / "DATAdemo.SAV.tmp"));
        // Said once for the whole run, restarts included, naming the file.
        EXPECT_NE(said.find(r.settings_path().string() + " cannot be read"), std::string::npos) << said;
        EXPECT_NE(said.find("progress will not be kept"), std::string::npos) << said;
        EXPECT_EQ(said.find("cannot be read"), said.rfind("cannot be read")) << said;
        EXPECT_EQ(said.find("could not be written"), std::string::npos) << said;
    }
}
