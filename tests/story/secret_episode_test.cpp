// The secret episode: the soldiers' scenes (the giant's steps, the radio, the end theme), the
// quarry where the mother spider is beaten and flees, the tunnels where she dies, and the track
// that plays from the quarry through the chase.
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/assets.hpp"
#include "story/episode_fixture.hpp"
#include "story/story_fixture.hpp"
#include "support/test_world.hpp"

namespace {

using episodes_test::level;
using story_test::scene;

rt::placed_actor box(const char* code = "") {
    rt::placed_actor p{"textbox10"};
    p.code = code;
    return p;
}

std::vector<rt::placed_actor> soldiers_and(rt::placed_actor b) {
    return {{"soldier_ash", 700, 500}, {"soldier_rust", 800, 520}, b};
}

// Taps with one free frame between them: as quick as a player can turn pages.
void quick_taps(scene& s, int n) {
    for (int i = 0; i < n; ++i) {
        s.tap();
        s.frames(1);
    }
}

// The voice of a sound, or none.
const rt::voice* voice_of(rt::world& w, const char* sound) {
    const int id = rt::sound_id(sound);
    for (const rt::voice& v : w.sound().voices())
        if (v.sound == id) return &v;
    return nullptr;
}

}  // namespace

TEST(secret_episode, the_giants_steps_shake_the_first_scene_five_times_with_one_distant_cry) {
    scene s(soldiers_and(box()));
    s.frames(40);  // the opening fade
    s.tap();
    ASSERT_EQ(s.page("textbox10"), 2);
    s.started();
    std::vector<std::string> heard;
    for (int page = 3; page <= 7; ++page) {
        if (page > 3) {
            EXPECT_LT(s.field("cam_cine", "intensity"), 14) << "the last step's shake has begun to fade";
        }
        s.tap();
        ASSERT_EQ(s.page("textbox10"), page);
        EXPECT_GE(s.field("cam_cine", "intensity"), 14) << "each step shakes it back to full, page " << page;
        const auto now = s.started();
        heard.insert(heard.end(), now.begin(), now.end());
        s.frames(1);
    }
    EXPECT_EQ(s.times(heard, "spidersndwalk"), 5) << "one step a page, over each other";
    EXPECT_EQ(s.times(heard, "spydercryloin"), 1) << "the cry comes with the first step only";
    quick_taps(s, 1);
    EXPECT_EQ(s.count("textbox10"), 0);
    EXPECT_EQ(s.count("fadein"), 1);
}

TEST(secret_episode, commands_radio_crackles_once_while_it_still_sounds_and_again_once_it_has_ended) {
    for (const bool wait : {false, true}) {
        SCOPED_TRACE(wait ? "the crackle ends between the calls" : "the calls follow quickly");
        scene s(soldiers_and(box("page_19")));
        s.frames(40);
        quick_taps(s, 7);
        ASSERT_EQ(s.page("textbox10"), 26);
        s.started();
        s.tap();
        ASSERT_EQ(s.page("textbox10"), 27);
        EXPECT_EQ(s.times(s.started(), "takie"), 1);
        if (wait) s.frames(40);
        quick_taps(s, 2);
        ASSERT_EQ(s.page("textbox10"), 29);
        EXPECT_EQ(s.times(s.started(), "takie"), wait ? 1 : 0);
    }
}

// The last stop starts the end theme that plays on into the credits, unless it plays already: then
// it is neither started again nor changed.
TEST(secret_episode, the_last_stop_resets_the_run_and_starts_the_end_theme_once) {
    for (const bool playing : {false, true}) {
        SCOPED_TRACE(playing ? "the theme plays already" : "the theme is silent");
        scene s(soldiers_and(box("page_19")));
        const int theme = rt::sound_id("endtheme");
        s.frames(40);
        s.g().money = 23000;
        s.g().wave = 6;
        s.g().zombkill = 140;
        s.g().point = 9;
        if (playing) {
            s.w().sound().set_gain(theme, 0.9);
            s.w().sound().set_pitch(theme, 1.2);
            s.w().sound().play(theme, 5, false);
        } else {
            s.w().sound().set_gain(theme, 0.9);
            s.w().sound().set_pitch(theme, 1.2);
        }
        s.started();
        quick_taps(s, 19);
        ASSERT_EQ(s.count("textbox10"), 0);
        const auto heard = s.started();
        EXPECT_EQ(s.times(heard, "endtheme"), playing ? 0 : 1);
        EXPECT_DOUBLE_EQ(s.w().sound().gain(theme), playing ? 0.9 : 0.5);
        EXPECT_DOUBLE_EQ(s.w().sound().pitch(theme), playing ? 1.2 : 1);
        EXPECT_EQ(s.count("fadein"), 1);
        EXPECT_EQ(s.g().money, 5000);
        EXPECT_EQ(s.g().wave, 0);
        EXPECT_EQ(s.g().zombkill, 0);
        EXPECT_EQ(s.g().point, 0);
        s.frames(80);
        EXPECT_EQ(s.room(), "t_next");
        EXPECT_TRUE(s.w().sound().is_playing(theme)) << "the theme runs on past the fade";
    }
}

// The quarry: kit C for both players placed before the controller, the soldiers' figures, the
// battle track looping; it plays on through the chase and stops only when the chase is left.
TEST(secret_episode, the_quarrys_kit_and_battle_track_which_plays_on_through_the_chase_only) {
    const std::vector<rt::room_data> rooms = {
        support::room("t_start", 1280, 720, {{"game_logic"}, {"txt_loca"}}),
        support::room("solo_lvl10a", 1500, 1500, {{"solo", 700, 1200}, {"solo2", 800, 1200}, {"mission_logic10"}}),
        support::room("solo_lvl10b", 1500, 1500, {{"mission_logic10"}}),
        support::room("t_next"),
    };
    support::test_room r(rooms);
    r.w().start();
    const int battle = rt::sound_id("battlezik"), ambience = rt::sound_id("ambient1");
    r.g().skin1 = 4;
    r.g().skin2 = 5;
    r.w().sound().play(ambience, 1, true);
    r.w().change_room_now("solo_lvl10a");
    EXPECT_EQ(r.g().skin1, 0);
    EXPECT_EQ(r.g().skin2, 1);
    for (const char* p : {"solo", "solo2"}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(r.field(p, "wap"), 3) << "the assault rifle in hand";
        EXPECT_EQ(r.field(p, "wap1b"), 999);
        EXPECT_EQ(r.field(p, "wap3b"), 300);
        EXPECT_EQ(r.field(p, "wap6b"), 30);
        EXPECT_EQ(r.field(p, "wap2b"), 0) << "what the kit does not name keeps its rounds";
    }
    r.frames(1);
    const rt::voice* v = voice_of(r.w(), "battlezik");
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->loop);
    EXPECT_DOUBLE_EQ(r.w().sound().gain(battle), 1.5);
    EXPECT_FALSE(r.w().sound().is_playing(ambience));
    bool shown = false;
    for (const rt::drawn_text& t : r.overlay_texts()) shown = shown || t.text == "OBJECTIVE: KILL THIS MONSTER";
    EXPECT_TRUE(shown);

    r.started();
    r.w().change_room_now("solo_lvl10b");
    r.frames(30);
    EXPECT_TRUE(r.w().sound().is_playing(battle)) << "the quarry's end leaves it playing";
    const auto heard = r.started();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "battlezik"), 0);
    r.w().change_room_now("t_next");
    EXPECT_FALSE(r.w().sound().is_playing(battle)) << "the chase's end stops it";
}

TEST(secret_episode, the_quarry_ends_once_the_beaten_mother_spider_has_fled_and_leaves_its_spawners) {
    level l({{"solo", 750, 1300}, {"mission_logic10"}, {"spiderboss", 750, 300}, {"exit4spiderboss", 1900, 300},
             {"zomb_gen", 100, 100}},
            "solo_lvl10a");
    l.frames(60);
    EXPECT_EQ(l.count("fadein"), 0) << "she fights on";
    l.g().wave = 20;
    l.frames(2);
    EXPECT_EQ(l.count("fadein"), 0) << "no wave goal ends this level";
    support::set_field(l.one("spiderboss"), "life", 0);
    for (int i = 0; i < 600 && l.count("spiderboss"); ++i) {
        ASSERT_EQ(l.count("fadein"), 0) << "not while she is in the quarry, frame " << i;
        l.frames(1);
    }
    l.frames(1);
    EXPECT_EQ(l.count("spiderboss"), 0) << "she left by the exit";
    EXPECT_EQ(l.count("fadein"), 1);
    EXPECT_EQ(l.count("zomb_gen"), 1) << "the Infected still coming stay behind with the room";
}

TEST(secret_episode, player_2_falling_beside_the_mother_spider_ends_the_game_35_frames_later) {
    level l({{"solo", 750, 1300}, {"solo2", 800, 1300}, {"mission_logic10"}, {"spiderboss", 750, 300}}, "solo_lvl10a");
    l.g().story = 1;
    l.frames(2);
    l.one("solo2").remove();
    l.frames(34);
    EXPECT_EQ(l.count("o_dead_txt"), 0);
    l.frames(1);
    EXPECT_EQ(l.count("o_dead_txt"), 1);
}

TEST(secret_episode, the_tunnels_show_their_objective_and_end_with_the_monsters_death) {
    level l({{"solo", 750, 1300}, {"mission_logic10"}, {"bossdie", 750, 300}}, "solo_lvl10c");
    l.frames(30);
    EXPECT_TRUE(l.says("OBJECTIVE: FIND AND KILL THE MONSTER"));
    EXPECT_EQ(l.count("fadein"), 0);
    support::set_field(l.one("bossdie"), "life", 0);
    l.frames(1);
    EXPECT_EQ(l.count("fadein"), 1);
    l.frames(80);
    EXPECT_EQ(l.room(), "t_next");
}

// The last chase: she spits venom down the road every 50 frames from the 100th and fires at the
// pickup every 200 from the 300th; beaten, she climbs off the road without another shot, the road
// runs down to a stop in 100 frames while the pickup drives itself to the middle, and her going
// ends the chase.
TEST(secret_episode, the_last_chase_spits_and_shoots_then_runs_down_and_brings_the_pickup_home_unhurt) {
    level l({{"scroll_gestion_screen2"}, {"car_player2", 400, 520}, {"spiderboss3", 752, 200}, {"mission_logic10"}},
            "solo_lvl10b", 1504, 1056);
    rt::actor& car = l.one("car_player2");
    std::vector<int> spits, shots;
    std::vector<std::uint64_t> seen;
    auto note_new = [&](const char* type, std::vector<int>& at, int frame) {
        for (rt::actor* a : l.all(type)) {
            if (std::find(seen.begin(), seen.end(), a->id()) != seen.end()) continue;
            seen.push_back(a->id());
            at.push_back(frame);
        }
    };
    for (int frame = 1; frame <= 520; ++frame) {
        support::set_field(car, "life", 3);  // whatever hits it, the pickup holds the road
        l.frames(1);
        note_new("spider_bullet", spits, frame);
        note_new("bullet_boss", shots, frame);
    }
    EXPECT_EQ(spits, (std::vector<int>{100, 150, 200, 250, 300, 350, 400, 450, 500}));
    EXPECT_EQ(shots, (std::vector<int>{300, 500}));

    // Beaten, she spits and fires no more: the pickup comes home with the lives it had.
    support::set_field(l.one("spiderboss3"), "life", 0);
    l.frames(1);
    spits.clear();
    shots.clear();
    l.started();
    std::vector<std::string> heard;
    int stopped_at = 0, finished_at = 0;
    double last_x = 0, last_life = 0;
    for (int frame = 1; frame <= 200 && l.room() == "solo_lvl10b"; ++frame) {
        rt::actor* pickup = l.first("car_player2");
        ASSERT_TRUE(pickup) << "frame " << frame;
        last_x = pickup->x;
        last_life = support::field(*pickup, "life");
        l.frames(1);
        const auto now = l.started();
        heard.insert(heard.end(), now.begin(), now.end());
        if (l.room() == "solo_lvl10b") {
            note_new("spider_bullet", spits, frame);
            note_new("bullet_boss", shots, frame);
            if (!finished_at && support::field(l.one("scroll_gestion_screen2"), "finish") == 1) finished_at = frame;
        }
        if (!stopped_at && l.w().background_scroll() <= 0) stopped_at = frame;
    }
    EXPECT_EQ(l.room(), "t_next") << "her going ended the chase";
    EXPECT_EQ(finished_at, 1) << "her fall finished the drive at once";
    EXPECT_NEAR(stopped_at - finished_at, 100, 1) << "0.2 a frame from 20";
    EXPECT_NEAR(last_x, 750, 6);
    EXPECT_EQ(last_life, 3);
    EXPECT_TRUE(spits.empty());
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "endboss"), 1);
}
