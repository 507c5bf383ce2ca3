// The credits rolls with their skips, the settings they show, the tips line of the early
// episodes and the end-of-story feedback question.
#include <gtest/gtest.h>

#include <fstream>

#include "runtime/assets.hpp"
#include "screens/credits.hpp"
#include "screens/front_fixture.hpp"
#include "screens/options.hpp"
#include "screens/screens_fixture.hpp"

namespace {

using front_test::front;
using screens_test::screen_room;

// Frames until the room is left, at most `limit`.
int frames_to_leave(screen_room& r, int limit = 1200) {
    for (int n = 1; n <= limit; ++n) {
        r.frames(1);
        if (r.room() != "t_play") return n;
    }
    return -1;
}

}  // namespace

TEST(credits, a_roll_takes_1075_frames_and_gamepad_a_held_runs_it_six_times_as_fast) {
    for (const char* roll : {"credit_txt", "credit_txtendvrai", "credit_txtend"}) {
        SCOPED_TRACE(roll);
        screen_room r({{roll}});
        EXPECT_EQ(frames_to_leave(r), 1075);
        EXPECT_EQ(r.room(), "r_menu");
    }
    screen_room r({{"credit_txt"}});
    r.in().pad_connect(0, true, 7);
    r.g().control = 2;  // player 1's pad on slot 0
    r.frames(1);
    r.in().pad_button_event(0, rt::pad_button::a, true);
    // The button is down for a whole frame before yy is read, so the step measured next is a fast
    // one from start to end. The roll normally moves 2 a frame, and six times that is 12.
    r.frames(1);
    const double y = r.field("credit_txt", "yy");
    r.frames(1);
    EXPECT_DOUBLE_EQ(r.field("credit_txt", "yy"), y - 12);
    r.in().pad_button_event(0, rt::pad_button::a, false);
    r.frames(1);
    // y is still the reading from before the fast frame: 12 for that frame and 2 for the one after
    // the release make 14.
    EXPECT_DOUBLE_EQ(r.field("credit_txt", "yy"), y - 14);
}

// credit_txt leaves for all three skips, credit_txtendvrai for a tap or Start but not Escape, and
// credit_txtend for none. Each row gets a new room, since a skip that works ends the room it is
// tried in.
TEST(credits, each_roll_takes_its_own_skips) {
    struct row { const char* roll; const char* by; bool leaves; };
    const row rows[] = {
        {"credit_txt", "tap", true},          {"credit_txt", "escape", true},          {"credit_txt", "start", true},
        {"credit_txtendvrai", "tap", true},   {"credit_txtendvrai", "escape", false},  {"credit_txtendvrai", "start", true},
        {"credit_txtend", "tap", false},      {"credit_txtend", "escape", false},      {"credit_txtend", "start", false},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(std::string(c.roll) + " " + c.by);
        screen_room r({{c.roll}});
        // Start counts only under the gamepad scheme, so control is 2 in every row. The tap and
        // Escape rows thereby also show that mouse and keyboard still work under it.
        r.g().control = 2;
        r.in().pad_connect(0, true, 7);
        r.frames(2);
        const std::string by = c.by;
        if (by == "tap") r.click(rt::mouse_button::left);
        if (by == "escape") r.tap_key(rt::key::escape);
        if (by == "start") {
            r.in().pad_button_event(0, rt::pad_button::start, true);
            r.frames(1);
        }
        r.frames(1);
        EXPECT_EQ(r.room(), c.leaves ? "r_menu" : "t_play");
    }
}

TEST(credits, on_the_keyboard_scheme_a_gamepad_neither_skips_nor_speeds_the_roll) {
    front f;
    f.enter("r_credit");
    f.in().pad_connect(0, true, 7);
    f.frames(1);
    const double y = support::field(*f.first("credit_txt"), "yy");
    f.in().pad_button_event(0, rt::pad_button::a, true);
    // pad runs two frames, one pressed and one released, while A stays held throughout. The roll
    // may move only its plain 2 a frame, so 4 in all; at the fast speed it would be 24.
    f.pad(rt::pad_button::start);
    EXPECT_EQ(f.room(), "r_credit");
    EXPECT_DOUBLE_EQ(support::field(*f.first("credit_txt"), "yy"), y - 4);
    f.key(rt::key::escape);
    EXPECT_EQ(f.room(), "r_menu");
}

TEST(credits, leaving_a_roll_stops_the_end_theme) {
    screen_room r({{"credit_txtend"}});
    // The story makes the end theme; here a stand-in of that name plays.
    rt::sound_info theme;
    theme.name = "endtheme";
    theme.length = 60;
    theme.music = true;
    // The length is in seconds, so 60 far outlasts the eleven frames run here, and the sound can
    // only be silent at the end because it was stopped.
    const int id = rt::assets::global().add_sound(theme);
    r.w().sound().play(id, 5, false);
    r.frames(10);
    EXPECT_TRUE(r.w().sound().is_playing(id)) << "it plays on under the roll";
    r.w().goto_room("t_next");
    r.frames(1);
    EXPECT_FALSE(r.w().sound().is_playing(id));
}

TEST(credits, the_roll_shows_the_game_settings_on_their_rows) {
    support::add_test_assets();  // finds the data folder
    const screens::credits_settings& s = screens::credits_settings::game();
    const std::string text = screens::credits_text(s);
    std::vector<std::string> rows;
    // Splits at each line break and keeps empty rows, so an index is the row's place in the roll.
    // The last row has no break after it: 41 breaks give the 42 rows, and the ASSERT keeps the
    // indexes up to 41 inside the vector.
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find("\r\n", at);
        rows.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos) break;
        at = next + 2;
    }
    ASSERT_EQ(rows.size(), 42u);
    EXPECT_EQ(rows[2], "QUENDRIS");
    EXPECT_EQ(rows[10], s.author);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rows[15 + i], s.thanks[static_cast<std::size_t>(i)]);
    EXPECT_EQ(rows[24], s.thanks_row);
    EXPECT_EQ(rows[30], "YOU, because you played my game, ");
    EXPECT_EQ(rows[38], s.website);
    EXPECT_EQ(rows[41], s.rights);
    EXPECT_TRUE(rt::is_web_address(s.feedback));

    screen_room r({{"credit_txt"}});
    r.frames(1);
    const auto drawn = rt::texts_of(r.w().lists().world);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, text);
    EXPECT_DOUBLE_EQ(drawn[0].y, 748);
}

TEST(credits, a_bad_credits_file_stops_the_game_with_a_message_naming_the_fault) {
    // These keys are valid, so a row that adds them has just the one fault its message must name.
    // The \r\n in the author stands in a raw string: JSON decodes it, and the value then holds a
    // real line break.
    const std::string good_rest = R"("thanks_row": "t", "website": "w", "rights": "r", "feedback": "https://example.org/f")";
    struct row { std::string json; const char* says; };
    const row rows[] = {
        {"not json", "bad JSON"},
        {R"({"thanks": ["a", "b", "c", "d", "e"], )" + good_rest + "}", "'author'"},
        {R"({"author": "a", "thanks": ["a", "b", "c", "d"], )" + good_rest + "}", "five names"},
        {R"({"author": "a\r\nb", "thanks": ["a", "b", "c", "d", "e"], )" + good_rest + "}", "one line"},
        {R"({"author": "a", "thanks": ["a", "b", "c", "d", 5], )" + good_rest + "}", "'thanks' 5"},
        {R"({"author": "a", "thanks": ["a", "b", "c", "d", "e"], "thanks_row": "t", "website": "w", "rights": "r",
             "feedback": "file:///etc/passwd"})",
         "http or https"},
    };
    support::temp_dir d;
    for (const row& c : rows) {
        SCOPED_TRACE(c.json);
        const auto file = d.path / "credits.json";
        // The unnamed stream closes at the end of the statement, so the text is written out before
        // load opens the file. Opening it again for the next row empties it first.
        std::ofstream(file) << c.json;
        try {
            screens::credits_settings::load(file);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(file.string()), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}

TEST(tips, six_tips_go_round_200_frames_each_shown_only_beside_player_1_in_the_early_episodes) {
    screen_room r({{"o_help"}});
    auto line = [&]() -> std::string {
        for (const rt::drawn_text& t : r.texts(screens_test::main_pass))
            if (t.text.rfind("TIPS :", 0) == 0) return t.text;
        return "";
    };
    r.frames(1);
    EXPECT_EQ(line(), "") << "hidden without player 1";
    std::vector<double> tips;
    // One frame has already run, so n is the age of o_help in frames. The samples fall at 200, 400
    // and so on to 1200, and the sixth is tip 1 again, which is still the current one at frame
    // 1301 below.
    for (int n = 2; n <= 1300; ++n) {
        r.frames(1);
        if (n % 200 == 0) tips.push_back(r.field("o_help", "tip"));
    }
    EXPECT_EQ(tips, (std::vector<double>{2, 3, 4, 5, 6, 1})) << "the tips go round while hidden";
    r.create("solo", 700, 700);
    r.frames(1);
    EXPECT_EQ(line(), "TIPS : BETWEEN TWO ATTACKS, BUY WEAPONS IN THE GREEN BOX");
    r.g().episodelock = 2;
    r.frames(1);
    EXPECT_EQ(r.count("o_help"), 1);
    r.g().episodelock = 3;
    r.frames(1);
    EXPECT_EQ(r.count("o_help"), 0) << "gone for good";
}

TEST(feedback, the_question_is_asked_until_it_is_answered_yes_and_again_after_a_reset_by_the_pointer) {
    struct row { double langue; double rate; bool answer; const char* asked; double rate_after; bool opened; };
    const row rows[] = {
        {1, 0, true, "You finished the story mode ! \r\nPlease, give me you feedback.", 1, true},
        {1, 0, false, "You finished the story mode ! \r\nPlease, give me you feedback.", 0, false},
        {2, 0, true, "Tu as terminé le mode histoire !\r\nDonne-moi ton avis, laisse un commentaire", 1, true},
        {1, 1, true, nullptr, 1, false},
    };
    for (const row& c : rows) {
        screen_room r;
        r.g().langue = c.langue;
        r.g().rate = c.rate;
        r.box.sys.answer = c.answer;
        r.box.sys.calls.clear();
        screens::rateordie(r.w());
        std::vector<std::string> want;
        // The order counts: the question comes first, and the address is opened only on a yes,
        // which also sets rate to 1. A no leaves rate at 0, so the question comes back next time.
        if (c.asked) want.push_back(std::string("ask_yes_no ") + c.asked);
        if (c.opened) want.push_back("open_url " + screens::credits_settings::game().feedback);
        EXPECT_EQ(r.box.sys.calls, want);
        EXPECT_EQ(r.g().rate, c.rate_after);
    }
    screen_room r;
    r.box.sys.answer = true;
    screens::rateordie(r.w());
    screens::reset_progress(r.w(), screens::reset_form::pad);
    r.box.sys.calls.clear();
    screens::rateordie(r.w());
    EXPECT_TRUE(r.box.sys.calls.empty()) << "the pad's reset keeps the answer";
    // The pointer's form clears the answer where the pad's form kept it. The system still answers
    // yes, so the two calls are the question and the opening of the address.
    screens::reset_progress(r.w(), screens::reset_form::pointer);
    screens::rateordie(r.w());
    EXPECT_EQ(r.box.sys.calls.size(), 2u) << "asked again";
}

TEST(credits, the_tap_that_leaves_the_roll_does_not_also_press_quit_on_the_main_menu) {
    front f;
    f.enter("r_menu");
    // Taken as a copy while r_menu is up, since the entry is looked up in the current room and the
    // pointer is placed after that room has gone.
    const rt::box quit = f.area("exit_b");
    f.enter("r_credit");
    f.in().mouse_move((quit.left + quit.right) / 2, (quit.top + quit.bottom) / 2);
    // The roll leaves on the press, so the release happens on the menu with the pointer over
    // exit_b. The entry must not take a release whose press belonged to the room before.
    f.in().mouse_button_event(rt::mouse_button::left, true);
    f.frames(1);
    EXPECT_EQ(f.room(), "r_menu");
    f.in().mouse_button_event(rt::mouse_button::left, false);
    f.frames(2);
    EXPECT_FALSE(f.w().quit_requested());
    EXPECT_EQ(f.room(), "r_menu");
}
