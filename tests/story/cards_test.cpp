// The cards between the scenes: the episode counter's raises by end room, the continue screen's
// ways on and back, the mission title card, the text and end cards and the rules actor.
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/draw.hpp"
#include "story/story_fixture.hpp"

using story_test::scene;

namespace {
// Reads what the last frame drew, so a change to the language or mode shows only after another
// frame. The tests index the result in drawing order.
std::vector<rt::drawn_text> world_texts(scene& s) { return rt::texts_of(s.w().lists().world); }
}  // namespace

// An end room raises the counter only when it stands at that room's own number: solo_pres_end8
// turns 8 into 9 but leaves 7 and 9 alone. A room that is no end room raises nothing, even at 0.
TEST(episode_unlocker, a_first_play_of_an_end_room_opens_the_next_episode_and_replays_raise_nothing) {
    struct row { const char* room; double counter, after; };
    const row rows[] = {
        {"solo_pres_end0", 0, 1}, {"solo_pres_end0", 1, 1}, {"solo_pres_end0", 4, 4},
        {"solo_pres_end", 1, 2},  {"solo_pres_end", 0, 0},  {"solo_pres_end", 2, 2},
        {"solo_pres_end2", 2, 3}, {"solo_pres_end5", 5, 6}, {"solo_pres_end8", 8, 9},
        {"solo_pres_end8", 9, 9}, {"solo_pres_end8", 7, 7}, {"t_scene", 0, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.room) + " at " + std::to_string(r.counter));
        scene s({}, r.room);
        // Set before the unlocker is made, because it does its work on creation and no frame is
        // run before the checks.
        s.g().episodelock = r.counter;
        s.create("episode_unlocker");
        EXPECT_EQ(s.g().episodelock, r.after);
        EXPECT_EQ(s.count("notif_newepisode"), r.after != r.counter ? 1 : 0);
        EXPECT_EQ(s.count("auto_save_ic"), 1) << "the saving icon shows every time";
    }
}

// Backspace picks its way by the story flag: at 1 it fades to the story menu, at 0 to the mission
// menu. A release sets the flag to 1 and starts the fade onward, so when both come in one frame
// from 0, Backspace takes the story way.
TEST(story_wantcontinue, a_release_goes_on_into_the_story_and_backspace_back_to_the_menu_of_the_run) {
    struct row { bool release, backspace; double story; int fadein, to_story, to_mission; double story_after; };
    const row rows[] = {
        {true, false, 0, 1, 0, 0, 1},
        {false, true, 1, 0, 1, 0, 1},
        {false, true, 0, 0, 0, 1, 0},
        {true, true, 0, 1, 1, 0, 1},  // the release sets the story first
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::to_string(r.release) + std::to_string(r.backspace) + std::to_string(r.story));
        scene s({{"story_wantcontinue"}});
        s.g().story = r.story;
        s.frames(5);
        EXPECT_EQ(s.field("story_wantcontinue", "visi"), 0) << "no hint yet, but input already acts";
        // The press gets a frame of its own, so that letting go in the next one counts as a
        // release.
        if (r.release) s.in().mouse_button_event(rt::mouse_button::left, true);
        s.frames(1);
        // The release and the Backspace press in one frame.
        if (r.release) s.in().mouse_button_event(rt::mouse_button::left, false);
        if (r.backspace) s.in().key_event(rt::key::backspace, true);
        s.frames(1);
        s.in().key_event(rt::key::backspace, false);
        EXPECT_EQ(s.count("fadein"), r.fadein);
        EXPECT_EQ(s.count("fadetostory"), r.to_story);
        EXPECT_EQ(s.count("fade_to_mission"), r.to_mission);
        EXPECT_EQ(s.g().story, r.story_after);
    }
}

TEST(story_wantcontinue, it_gives_both_players_the_starting_kit_and_shows_its_hint_after_30_frames) {
    // The room starts without the continue screen so that both kits can be spoiled first. The
    // screen resets them on creation, before any frame: it refills life and frags and also takes
    // away the extra ammunition and mines.
    scene s({}, "t_scene");
    for (core::player_kit* k : {&s.g().j1, &s.g().j2}) {
        k->life = 20;
        k->wapb[3] = 40;
        k->frag = 0;
        k->mine = 3;
    }
    s.create("story_wantcontinue");
    for (core::player_kit* k : {&s.g().j1, &s.g().j2}) {
        EXPECT_EQ(k->life, 100);
        EXPECT_EQ(k->wapb[0], 999);
        EXPECT_EQ(k->wapb[3], 0);
        EXPECT_EQ(k->frag, 5);
        EXPECT_EQ(k->mine, 0);
    }
    s.frames(29);
    EXPECT_EQ(s.field("story_wantcontinue", "visi"), 0);
    s.frames(1);
    EXPECT_EQ(s.field("story_wantcontinue", "visi"), 1);
    // The hint is already visible here, and the extra frame draws it again in French.
    s.g().langue = 2;
    s.frames(1);
    auto texts = world_texts(s);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Continuer [ TOUCHE L'ECRAN ], Quitter [ BACK ]");
    EXPECT_EQ(texts[0].x, 1240);
    EXPECT_EQ(texts[0].y, 680);
}

TEST(o_tilteMISS, it_names_the_rule_over_its_briefing_and_holds_the_mission_mode) {
    // The expected strings come from the text table before any scene exists, so the assets are
    // added first.
    support::add_test_assets();
    const auto& table = core::text_table::game();
    auto en = [&](const char* key) { return table.en[table.at(key)]; };
    struct row { double mode; std::string text; double y; };
    // The briefing's number doesn't follow the mode's: mode 2 shows recap3 and mode 4 shows
    // recap2. Mode 7 has no text, so the card draws nothing.
    const row rows[] = {
        {1, "MISSION: " + en("mod1") + "\r\n\r\n" + en("recap1"), 260},
        {2, "MISSION: " + en("mod2") + "\r\n\r\n" + en("recap3"), 240},
        {4, "MISSION: " + en("mod4") + "\r\n\r\n" + en("recap2"), 260},
        {7, "", 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.mode);
        scene s({{"o_tilteMISS", 640, 360}, {"story_wantcontinue"}});
        EXPECT_EQ(s.times(s.started(), "episodestart"), 1);
        s.g().mode = r.mode;
        // The continue screen treats the tap as going on into the story, so the flag reads 1 for a
        // frame until the card clears it. The same tap starts the fade that ends the room further
        // down.
        s.tap();
        s.frames(1);
        EXPECT_EQ(s.g().story, 1) << "the continue screen's tap sets the story...";
        s.frames(1);
        EXPECT_EQ(s.g().story, 0) << "...which the card takes back in its next update";
        auto texts = world_texts(s);
        if (r.text.empty()) {
            EXPECT_TRUE(texts.empty());
        } else {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0].text, r.text);
            EXPECT_EQ(texts[0].y, r.y);
        }
        // Raised again by hand to show that the card clears it on the way to t_next as well.
        s.g().story = 1;
        s.frames(80);
        EXPECT_EQ(s.room(), "t_next");
        EXPECT_EQ(s.g().story, 0) << "and once more as its room ends";
    }
}

TEST(cards, a_text_card_shows_its_key_in_the_language_and_a_title_card_sounds_the_episode) {
    scene s({{"o_pres0_txt", 640, 200}, {"o_tiltepis0", 640, 470}, {"o_txt_jhondead", 640, 600}});
    // Read before any frame has run, so the sound belongs to the title card's creation. The two
    // text cards beside it add none.
    auto names = s.started();
    EXPECT_EQ(s.times(names, "episodestart"), 1) << "the title card, once";
    s.g().langue = 2;
    s.frames(2);
    const auto& table = core::text_table::game();
    auto texts = world_texts(s);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, table.fr[table.at("pres1")]);
    // The card stands at y 200 and draws its text 25 higher.
    EXPECT_EQ(texts[0].y, 175);
    EXPECT_EQ(texts[1].text, table.fr[table.at("tilepis0")]);
    EXPECT_EQ(texts[2].text, table.fr[table.at("gover6")]);
}

TEST(cards, an_end_card_opens_from_black_and_fades_on_at_its_time) {
    struct row { const char* card; double fade_at; double shot_at; bool saves; };
    // A shot_at of 0 means no shot. end_suicide fires at frame 100, 50 frames before it fades.
    const row rows[] = {{"o_tilteend", 100, 0, false}, {"end_dead", 50, 0, true}, {"end_suicide", 150, 100, false}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.card);
        scene s({{r.card, 640, 360}});
        EXPECT_EQ(s.count("fadeoutnoir"), 1);
        EXPECT_EQ(s.count("auto_save_ic"), r.saves ? 1 : 0);
        s.started();
        int shots = 0;
        // Stops one frame short of fade_at. For o_tilteend the fade must be absent after frame 99
        // and there after frame 100, which pins the exact frame.
        for (int f = 1; f < r.fade_at; ++f) {
            s.frames(1);
            int now = s.times(s.started(), "pistol");
            if (now) {
                EXPECT_EQ(f, r.shot_at);
            }
            // The check above only runs when a shot sounds, so this total is what catches one that
            // never comes.
            shots += now;
        }
        EXPECT_EQ(shots, r.shot_at > 0 ? 1 : 0);
        EXPECT_EQ(s.count("fadein"), 0);
        s.frames(1);
        EXPECT_EQ(s.count("fadein"), 1);
    }
}

// The test runs no frame of its own, so the values have to be in place once the room is made.
TEST(story_rules, it_sets_the_start_of_a_story_level) {
    scene s({{"story_rules"}});
    EXPECT_EQ(s.g().skin1, 2);
    EXPECT_EQ(s.g().skin2, 3);
    EXPECT_EQ(s.g().money, 14000);
    EXPECT_EQ(s.g().wave, 3);
    EXPECT_EQ(s.g().zombkill, 0);
}
