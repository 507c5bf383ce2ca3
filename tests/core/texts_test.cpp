// The text table and the key labels: the data as a translator hands it in, the language
// following the controller from frame to frame, the labels by scheme, layout and language.
#include <gtest/gtest.h>

#include <fstream>

#include "core/key_labels.hpp"
#include "core/txt_loca.hpp"
#include "core/core_fixture.hpp"

namespace {

using core_test::play_room;

// Binary mode keeps the line ends exactly as given. The stream is a temporary, closed at the end
// of its statement, so the file is complete before its path is handed to a loader.
std::filesystem::path write(const support::temp_dir& d, const std::string& name, const std::string& text) {
    std::ofstream(d.path / name, std::ios::binary) << text;
    return d.path / name;
}

}  // namespace

TEST(text_table, the_game_table_holds_every_key_in_both_languages_as_written) {
    support::add_test_assets();  // finds the data folder
    const core::text_table& t = core::text_table::game();
    // An exact count, so adding or removing a text in the data file means changing this number
    // too.
    EXPECT_EQ(t.keys.size(), 185u);
    // Keys, English and French are parallel lists: index i stands for the same text in all three.
    for (std::size_t i = 0; i < t.keys.size(); ++i) {
        for (const std::string* s : {&t.en[i], &t.fr[i]}) {
            // Lines break only with CR LF.
            for (std::size_t c = 0; c < s->size(); ++c) {
                // A CR must have an LF after it and an LF a CR before it, so "a\r\nb" passes while
                // "a\nb" fails on the second check. The tests for the first and last character
                // come first to keep the neighbour's index in range.
                bool cr = (*s)[c] == '\r', lf = (*s)[c] == '\n';
                EXPECT_FALSE(cr && (c + 1 == s->size() || (*s)[c + 1] != '\n')) << t.keys[i];
                EXPECT_FALSE(lf && (c == 0 || (*s)[c - 1] != '\r')) << t.keys[i];
            }
        }
        // Without the cast, an accented byte would be negative where char is signed and would pass
        // as below 128.
        for (char ch : t.en[i]) EXPECT_LT(static_cast<unsigned char>(ch), 128) << "English is plain ASCII: " << t.keys[i];
    }
    // A few texts whose blanks, breaks and accents are easy to lose.
    struct row { const char* key; const char* en; const char* fr; };
    const row rows[] = {
        {"hud1", "WAVE ", "VAGUE "},
        {"gover1", "KILLED INFECTED ", "INFECTÉS TUÉS "},
        {"gphelp1b", "Your Gamepad is disconnected \r\nReconnect it to continue", "Votre manette est déconnectée"},
        {"gover13", "You haven't succeeded to save \r\n150 000$ before wave 10",
         "Vous n'avez pas réussi à économiser \r\n150.000$ avant la vague 10"},
        {"mod5", "ALONE", "ALONE"},
        {"pressrt2", "PRESS {gmstartg} TO PLAY", "TOUCHE L'ECRAN POUR JOUER"},
    };
    for (const row& r : rows) {
        EXPECT_EQ(t.en[t.at(r.key)], r.en) << r.key;
        EXPECT_EQ(t.fr[t.at(r.key)], r.fr) << r.key;
    }
    EXPECT_EQ(t.en[t.at("tuto8")].substr(0, 2), "\r\n");
    EXPECT_EQ(t.en[t.at("tuto8")].substr(t.en[t.at("tuto8")].size() - 2), "\r\n");
    // The French prompt names no key, so both prompts share one text; a later test relies on this
    // when it switches to French.
    EXPECT_EQ(t.fr[t.at("pressrt2")], t.fr[t.at("pressrt")]);
    EXPECT_THROW(t.at("opt2b"), std::out_of_range) << "keys are case-sensitive";
}

TEST(text_table, a_missing_or_damaged_file_is_an_error_naming_it) {
    support::temp_dir d;
    struct row { const char* text; const char* says; };
    const row rows[] = {
        {nullptr, "cannot be read"},
        {"{\"texts\": [", "bad JSON"},
        {"{\"notes\": \"x\"}", "\"texts\""},
        {"{\"texts\": [{\"key\": \"a\", \"en\": \"A\"}]}", "'a' needs the text 'fr'"},
        {"{\"texts\": [{\"key\": \"a\", \"en\": \"A\", \"fr\": \"A\"}, {\"key\": \"a\", \"en\": \"B\", \"fr\": \"B\"}]}",
         "listed twice"},
        {"{\"texts\": [{\"key\": \"a\", \"en\": 3, \"fr\": \"A\"}]}", "needs the text 'en'"},
    };
    for (const row& r : rows) {
        // A null text stands for a file that was never written. The other rows overwrite the same
        // file in turn.
        std::filesystem::path f = r.text ? write(d, "t.json", r.text) : d.path / "none.json";
        try {
            core::text_table::load(f);
            // Reached only when the load returns, that is, when the damage went unnoticed.
            ADD_FAILURE() << r.says;
        } catch (const std::runtime_error& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(f.string()), std::string::npos) << what;
            EXPECT_NE(what.find(r.says), std::string::npos) << what;
        }
    }
}

TEST(text_table, a_table_lacking_a_text_the_code_shows_is_refused_naming_the_key_and_its_line) {
    support::temp_dir d;
    const std::filesystem::path f =
        write(d, "t.json", R"({"texts": [{"key": "hud1", "en": "WAVE ", "fr": "VAGUE "}]})");
    const core::text_table t = core::text_table::load(f);
    try {
        // Loading accepted this one-text table, since its only entry is complete. Comparing it
        // with the keys the code declares is a separate step, and the path is passed so that the
        // error can name the file.
        t.check_declared(f);
        ADD_FAILURE() << "a table of one text passed";
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(f.string()), std::string::npos) << what;
        EXPECT_NE(what.find("'gover1' ("), std::string::npos) << what;
        // The search starts at the key, so a source line listed before it cannot satisfy the
        // check.
        EXPECT_NE(what.find("src/screens/end_screens.cpp:", what.find("'gover1' (")), std::string::npos) << what;
        // A second missing key in the same message shows that the check does not stop at the first
        // one.
        EXPECT_NE(what.find("'hud2' ("), std::string::npos) << what;
        EXPECT_EQ(what.find("'hud1'"), std::string::npos) << what;
    }
    // The game's own table holds every one.
    support::add_test_assets();
    EXPECT_NO_THROW(core::text_table::game().check_declared("txt_loca.json"));
    // Guards the check above, which would pass for nothing if no key were declared.
    EXPECT_GT(core::text_key::declared().size(), 20u);
}

TEST(text_table, the_texts_follow_the_language_and_keep_the_last_one_for_another_code) {
    play_room r;
    r.start();
    EXPECT_EQ(r.text("wav2"), "WAVE END") << "set from the creation on";
    struct step { double langue; const char* wav2; };
    // The order matters: the unknown code 3 comes after French and must keep French, and 0 comes
    // after English and must keep English.
    for (const step s : {step{2, "FIN D'ATTAQUE"}, step{3, "FIN D'ATTAQUE"}, step{1, "WAVE END"}, step{0, "WAVE END"}}) {
        r.g().langue = s.langue;
        r.frames(1);
        EXPECT_EQ(r.text("wav2"), s.wav2) << s.langue;
    }
    // Here the unknown code is there from the start, so there is no earlier language to keep.
    play_room other({}, "[A2]\nB2 = 7\n");
    other.start();
    EXPECT_EQ(other.text("wav2"), "WAVE END") << "a run starting on an unknown language reads English";
    std::string by_name;
    ASSERT_TRUE(rt::get_text_field(*r.first("txt_loca"), "opt7B", by_name));
    EXPECT_EQ(by_name, "LANGUAGE");
    EXPECT_THROW(r.text("no_such_key"), std::out_of_range);
}

TEST(text_table, the_english_title_prompt_names_the_start_key_of_the_scheme) {
    play_room r;
    r.start();
    r.frames(1);
    // The table holds "PRESS {gmstartg} TO PLAY"; the braces are filled with the current label of
    // that name.
    EXPECT_EQ(r.text("pressrt2"), "PRESS [SPACE] TO PLAY");
    // The pad is connected before the scheme changes, because without one the controller falls
    // back to the keyboard scheme.
    r.w().input().pad_connect(0, true, 1);
    r.g().control = 2;
    // A room end rebuilds the key labels, which setting the scheme alone does not show to happen.
    r.w().restart_room();
    r.frames(2);
    EXPECT_EQ(r.text("pressrt2"), "PRESS [MENU] TO PLAY");
    r.g().langue = 2;
    r.frames(1);
    EXPECT_EQ(r.text("pressrt2"), r.text("pressrt"));
}

TEST(key_labels, the_table_by_scheme_layout_and_language) {
    struct row { double control, qwerty, langue; const char* field; const char* label; };
    const row rows[] = {
        {1, 1, 1, "gmmove", "[WASD]"},
        {1, 1, 1, "gmactionb", "[Q]"},
        {1, 1, 1, "gmstartg", "[SPACE]"},
        {1, 0, 1, "gmmove", "[ZQSD]"},
        {1, 0, 1, "gmbackb", "[A]"},
        {1, 0, 2, "gmstartg", "[ESPACE]"},
        {1, 0, 2, "gmshootb", "[LE CLIQUE GAUCHE]"},
        {1, 1, 2, "gmgrech", "[TABULATION]"},
        {2, 0, 2, "gmmove", "[L'ANALOGIQUE GAUCHE]"},
        {2, 0, 2, "gmstartg", "[MENU]"},
        {2, 1, 1, "gmactionb", "[X]"},  // the gamepad ignores the layout
        {2, 1, 1, "gmwapch", "[LEFT/RIGHT DPAD]"},
        {2, 0, 2, "gmgrech", "[LES TOUCHES DIRECTIONNELLES HAUT/BAS]"},
    };
    for (const row& c : rows) {
        play_room r;
        r.start();
        r.g().control = c.control;
        r.g().qwerty = c.qwerty;
        r.g().langue = c.langue;
        // Called directly with no frame run after the scheme is set, so scheme 2 holds although no
        // pad is connected.
        core::build_key_labels(r.g());
        std::string got;
        ASSERT_TRUE(rt::get_text_field(r.g(), c.field, got)) << c.field;
        EXPECT_EQ(got, c.label) << c.control << c.qwerty << c.langue << c.field;
    }
}

TEST(key_labels, the_short_set_of_the_prompts_and_a_language_that_builds_nothing) {
    struct row { double control, qwerty; const char* field; const char* label; };
    const row rows[] = {
        {2, 0, "gmbuyb", "[X]"},       {2, 1, "gmmove", "[LEFT STICK]"}, {1, 0, "gmexitb", "[ECHAP]"},
        {1, 1, "gmactionb", "[Q]"},    {1, 0, "gmaim", "[MOUSE]"},       {1, 1, "gmwaveb", "[SPACE]"},
    };
    for (const row& c : rows) {
        play_room r;
        r.start();
        // Under French the full set says "[L'ANALOGIQUE GAUCHE]" for gmmove, while the short set
        // must still say "[LEFT STICK]".
        r.g().langue = 2;  // the short set reads the same in both languages
        r.g().control = c.control;
        r.g().qwerty = c.qwerty;
        core::write_short_key_labels(r.g());
        std::string got;
        rt::get_text_field(r.g(), c.field, got);
        EXPECT_EQ(got, c.label) << c.control << c.qwerty << c.field;
        // The short set does not write this label. It keeps the English text built at the start,
        // where a full build in French would have given "[TABULATION]".
        EXPECT_EQ(r.g().gmgrech, "[TAB]") << "left as built";
    }
    play_room r;
    r.start();
    // Scheme 2 would give "[MENU]" in a known language, so finding "[SPACE]" shows that the labels
    // from the start were left alone.
    r.g().langue = 5;
    r.g().control = 2;
    core::build_key_labels(r.g());
    EXPECT_EQ(r.g().gmstartg, "[SPACE]");
}

TEST(key_labels, a_damaged_label_file_is_an_error_naming_it) {
    support::temp_dir d;
    std::ifstream in(std::filesystem::path(GAME_SOURCE_DIR) / "data" / "text" / "key_labels.json");
    std::string good((std::istreambuf_iterator<char>(in)), {});
    // The unchanged file goes through the same write and load first, so the errors below can only
    // come from the edits.
    EXPECT_NO_THROW(core::key_label_table::load(write(d, "ok.json", good)));
    struct row { std::string text; const char* says; };
    std::string no_french = good;
    // Renames the first French "[X]" entry to another language and leaves the JSON well formed; 11
    // is the length of the text searched for. If the data no longer holds that text, replace
    // throws and the test fails here.
    no_french.replace(no_french.find("\"fr\": \"[X]\""), 11, "\"de\": \"[X]\"");
    std::string short_missing = good;
    // The long search text singles out the entry by its gamepad label, but only the 10 characters
    // of the quoted key are replaced, so the rest of the entry stays intact.
    short_missing.replace(short_missing.find("\"gmtxtpst\": {\"gamepad\": \"[A]\""), 10, "\"gmother\"");
    const row rows[] = {
        {"{}", "lacks 'full'"},
        {no_french, "'full.gmactionb.gamepad' needs the text 'fr'"},
        {short_missing, "'short' lacks 'gmtxtpst'"},
    };
    for (const row& r : rows) {
        std::filesystem::path f = write(d, "bad.json", r.text);
        try {
            core::key_label_table::load(f);
            ADD_FAILURE() << r.says;
        } catch (const std::runtime_error& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("bad.json"), std::string::npos) << what;
            EXPECT_NE(what.find(r.says), std::string::npos) << what;
        }
    }
}
