// The options screen, the control diagrams it opens and the reset screen: what each entry
// changes, what the next room change stores, and what each form of the reset clears.
#include <gtest/gtest.h>

#include "core/settings_file.hpp"
#include "runtime/storage.hpp"
#include "screens/front_fixture.hpp"

namespace {

using front_test::front;

// Opens the settings file anew through a store of its own, so it sees what was written and not
// what the game holds in memory. Value 12, for example, is key B12 in section A12. The fallback of
// -1 is none of the values the tests expect, so a missing entry fails the check.
double stored(front& f, int n) {
    rt::ini_store s(f.box->save.path);
    s.open(core::settings_file_name);
    return s.read_real("A" + std::to_string(n), "B" + std::to_string(n), -1);
}

}  // namespace

TEST(options, each_entry_toggles_its_setting_and_the_next_room_change_stores_it) {
    struct row {
        const char* entry;
        // A pointer to member lets one loop read a different setting for each row, as in g.*field.
        double core::game_logic::*field;
        int file_value;  // its place in the settings file
        double before, after;
        const char* label_before;
        const char* label_after;
        double frame_after;  // the icon's picture; -1 for a text entry
    };
    // Every row starts from the setting's default in a fresh front. The language, for example,
    // goes from 1 to 2, its label from LANGUAGE to LANGUE and its icon to picture 1, and 2 is then
    // read back from place 2 of the file.
    const row rows[] = {
        {"o_opt_language", &core::game_logic::langue, 2, 1, 2, "LANGUAGE", "LANGUE", 1},
        {"o_opt_music", &core::game_logic::music, 3, 1, 0, "MUSIC", "MUSIC", 1},
        {"o_opt_details", &core::game_logic::details, 4, 0, 1, "DETAILS / MEDIUM", "DETAILS / HIGH", -1},
        {"o_opt_scanlines", &core::game_logic::scanlines, 13, 0, 1, "SCANLINES / OFF", "SCANLINES / ON", -1},
        {"o_opt_diff", &core::game_logic::difficulty, 5, 0, 1, "DIFFICULTY", "DIFFICULTY", 1},
        {"o_opt_qwert", &core::game_logic::qwerty, 7, 0, 1, "KEYBOARD / AZERTY", "KEYBOARD / QWERTY", -1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.entry);
        front f;
        f.enter("r_option");
        EXPECT_EQ(f.g().*r.field, r.before);
        const bool icon = r.frame_after >= 0;
        EXPECT_EQ(f.shown(r.label_before), 1u);
        f.tap(r.entry);
        EXPECT_EQ(f.g().*r.field, r.after);
        if (icon) {
            EXPECT_EQ(f.first(r.entry)->image_index, r.frame_after);
        }
        EXPECT_EQ(f.shown(r.label_after), 1u);
        // The return entry is used because it changes the room, and the room change is what writes
        // the file. Reading the file before this would not show the new value.
        f.tap("o_opt_return");
        EXPECT_EQ(f.room(), "r_menu");
        EXPECT_EQ(stored(f, r.file_value), r.after);
    }
}

TEST(options, the_language_switches_every_text_of_the_screen_from_the_next_frame) {
    front f;
    f.enter("r_option");
    const rt::box q = f.area("o_opt_qwert");
    f.in().mouse_move((q.left + q.right) / 2, (q.top + q.bottom) / 2);
    f.frames(1);
    EXPECT_EQ(f.drawn("> KEYBOARD / AZERTY <").size(), 1u);
    // The tap moves the pointer onto the language icon, but icons take no focus from the pointer.
    // The keyboard entry therefore keeps its marks, and they must now stand around the French
    // text.
    f.tap("o_opt_language");
    f.frames(1);
    EXPECT_EQ(f.g().langue, 2);
    EXPECT_EQ(f.drawn("> TYPE DE CLAVIER / AZERTY <").size(), 1u) << "still focused";
    EXPECT_EQ(f.drawn("VALIDER LES RÉGLAGES").size(), 1u);
}

TEST(options, the_help_line_follows_the_focus_and_details_and_scanlines_share_theirs) {
    front f;
    f.enter("r_option");
    // Puts the pointer in the middle of an entry and runs one frame, because the menu takes up the
    // new focus only when it steps.
    auto rest_on = [&](const char* entry) {
        const rt::box a = f.area(entry);
        f.in().mouse_move((a.left + a.right) / 2, (a.top + a.bottom) / 2);
        f.frames(1);
    };
    EXPECT_TRUE(f.drawn("HELP: CHANGE THE QUALITY AND LEVELS OF DETAILS").empty());
    rest_on("o_opt_scanlines");
    EXPECT_EQ(f.txt(), 3);
    EXPECT_EQ(f.drawn("> DETAILS / MEDIUM <").size(), 1u);
    EXPECT_EQ(f.drawn("> SCANLINES / OFF <").size(), 1u);
    EXPECT_EQ(f.drawn("HELP: CHANGE THE QUALITY AND LEVELS OF DETAILS").size(), 1u);
    rest_on("o_opt_controlsp2");
    EXPECT_EQ(f.drawn("HELP: CHANGE PLAYER 2 GAMEPAD (ACCORDING TO PLAYER 1)").size(), 1u);
    rest_on("o_opt_language");
    EXPECT_EQ(f.txt(), 7) << "icons take no focus from the pointer";
    // Keys step onto the icons too, each with its own help line.
    f.key(rt::key::up);
    EXPECT_EQ(f.txt(), 6);
    // Entering the room again drops the focus, so a single step down lands on the first entry, the
    // language. Enter then changes it, though the pointer could not have focused it.
    f.enter("r_option");
    f.key(rt::key::down);
    EXPECT_EQ(f.drawn("HELP: CHANGE THE LANGUAGE").size(), 1u);
    EXPECT_EQ(f.drawn("> LANGUAGE <").size(), 1u);
    f.key(rt::key::enter);
    EXPECT_EQ(f.g().langue, 2);
}

TEST(options, player_1_takes_the_gamepad_only_while_one_is_on_the_first_slot) {
    front f;
    f.enter("r_option");
    // With no gamepad on the slot the tap leaves control at 1, the keyboard and mouse. Once one is
    // connected, the same tap gives 2.
    f.tap("o_opt_controlsp1");
    EXPECT_EQ(f.g().control, 1);
    EXPECT_EQ(f.shown("CONTROLS PLAYER1 / KEYBOARD & MOUSE"), 1u);
    f.in().pad_connect(0, true, 7);
    f.frames(1);
    f.tap("o_opt_controlsp1");
    EXPECT_EQ(f.g().control, 2);
    f.in().mouse_move(0, 0);
    f.frames(1);
    EXPECT_EQ(f.shown("CONTROLS PLAYER1 / GAMEPAD1"), 1u);
    EXPECT_EQ(f.shown("CONTROLS PLAYER2 / GAMEPAD2"), 1u);
    f.tap("o_opt_controlsp2");
    EXPECT_EQ(f.g().control, 2) << "player 2's entry only shows its gamepad";
    // Pulling the gamepad out brings player 1 back to the keyboard within one frame. The labels
    // are read a frame later: with player 1 off the gamepads, player 2's entry names GAMEPAD1
    // instead of GAMEPAD2.
    f.in().pad_connect(0, false);
    f.frames(1);
    EXPECT_EQ(f.g().control, 1);
    f.frames(1);
    EXPECT_EQ(f.shown("CONTROLS PLAYER2 / GAMEPAD1"), 1u);
}

TEST(options, controls_shows_the_diagram_of_the_scheme_and_a_tap_or_pad_a_comes_back) {
    struct row { double control, qwerty; const char* room; };
    // The keyboard scheme has a diagram for each layout, controls1 for qwerty 1 and controls3 for
    // qwerty 0. The gamepad scheme shows controls2 for both, which is why it has two rows.
    for (const row r : {row{1, 1, "controls1"}, row{1, 0, "controls3"}, row{2, 0, "controls2"}, row{2, 1, "controls2"}}) {
        SCOPED_TRACE(r.room);
        front f;
        f.in().pad_connect(0, true, 7);  // so the gamepad scheme holds
        f.enter("r_option");
        f.g().control = r.control;
        f.g().qwerty = r.qwerty;
        f.tap("o_opt_see_controls");
        EXPECT_EQ(f.room(), r.room);
        f.tap_at(100, 100);
        EXPECT_EQ(f.room(), "r_option");
        f.g().control = r.control;
        f.tap("o_opt_see_controls");
        f.pad(rt::pad_button::a);
        EXPECT_EQ(f.room(), "r_option");
    }
}

// Escape left a player stuck in a diagram: only Enter, Space and Backspace led back.
TEST(options, any_key_but_alt_leaves_a_diagram_escape_too) {
    struct row { int key; bool leaves; };
    for (const row r : {row{rt::key::escape, true}, row{'W', true}, row{rt::key::f1, true}, row{rt::key::alt, false}}) {
        SCOPED_TRACE(r.key);
        front f;
        f.enter("r_option");
        f.tap("o_opt_see_controls");
        const std::string diagram = f.room();
        // rfind with position 0 can match only at the very start, so this asserts that the room
        // name begins with "controls". Without it, a tap that opened nothing would let the keys
        // that lead to r_option pass unnoticed.
        ASSERT_EQ(diagram.rfind("controls", 0), 0u);
        f.key(r.key);
        EXPECT_EQ(f.room(), r.leaves ? "r_option" : diagram);
    }
}

TEST(options, the_two_forms_of_the_reset_clear_what_they_clear_and_the_room_change_stores_it) {
    struct row { const char* how; double spyderk, rate, pres; };
    // The two forms clear different things beyond the progress they share. The tap clears rate and
    // pres and keeps spyderk at 12; pad A clears spyderk and keeps rate and pres at 1.
    const row rows[] = {{"tap on YES", 12, 0, 0}, {"pad A at YES", 0, 1, 1}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.how);
        front f;
        core::game_logic& g = f.g();
        g.level = 20;
        g.xp = 500;
        g.episodelock = 3;
        g.scoresurv = 800;
        g.spyderk = 12;
        g.rate = 1;
        g.pres = 1;
        g.settingup = 1;
        g.langue = 2;
        g.qwerty = 1;
        g.tuto = 1;
        f.enter("resetdata");
        if (std::string(r.how) == "tap on YES") {
            f.tap("o_res_yes");
        } else {
            // Nothing is focused at entry, so the first step left lands on the last entry, 2, and
            // the second on YES. It reads OUI because the language was set to 2 above.
            f.pad(rt::pad_button::dpad_left);
            f.pad(rt::pad_button::dpad_left);
            EXPECT_EQ(f.drawn("> OUI <").size(), 1u);
            f.pad(rt::pad_button::a);
        }
        EXPECT_EQ(f.room(), "r_option");
        EXPECT_EQ(g.level, 1);
        EXPECT_EQ(g.xp, 0);
        EXPECT_EQ(g.episodelock, 0);
        EXPECT_EQ(g.scoresurv, 0);
        EXPECT_EQ(g.settingup, 0);
        EXPECT_EQ(g.spyderk, r.spyderk);
        EXPECT_EQ(g.rate, r.rate);
        EXPECT_EQ(g.pres, r.pres);
        // Language, keyboard layout and the tuto flag were all moved off their cleared values, and
        // both forms of the reset must leave them alone.
        EXPECT_EQ(g.langue, 2);
        EXPECT_EQ(g.qwerty, 1);
        EXPECT_EQ(g.tuto, 1);
        EXPECT_EQ(stored(f, 12), 1) << "level";
        EXPECT_EQ(stored(f, 8), 0) << "the set-up flag";
        EXPECT_EQ(stored(f, 10), r.spyderk);
    }
}

TEST(options, no_backspace_or_a_middle_click_on_no_clears_nothing) {
    front f;
    f.g().level = 20;
    f.enter("resetdata");
    const rt::box no = f.area("o_res_no");
    f.tap_at((no.left + no.right) / 2, (no.top + no.bottom) / 2, rt::mouse_button::middle);
    EXPECT_EQ(f.room(), "resetdata");
    EXPECT_EQ(f.box->sys.calls.back(), "reset_statistics");
    f.pad(rt::pad_button::a);
    EXPECT_EQ(f.room(), "resetdata") << "pad A with nothing focused";
    // Backspace and NO both leave without clearing but lead to different rooms, the main menu and
    // the options. The level is checked once at the end, so it covers every way tried here.
    f.key(rt::key::backspace);
    EXPECT_EQ(f.room(), "r_menu");
    f.enter("resetdata");
    f.tap("o_res_no");
    EXPECT_EQ(f.room(), "r_option");
    EXPECT_EQ(f.g().level, 20);
}
