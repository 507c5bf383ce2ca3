// The level controllers: what each story level room starts with, the objective it shows, the
// wave goal that ends it and what holds the end back, loadouts, and the drive's music.
#include <gtest/gtest.h>

#include "game_setup.hpp"
#include "story/episode_fixture.hpp"
#include "story/level_controllers.hpp"

namespace {

using episodes_test::level;

// Rules hold pointers to these references, so they live at namespace scope and outlast each rule
// that a test builds from them.
const rt::type_ref t_red_barrel{"red_barrel"};
const rt::type_ref t_jhonn{"jhonn"};
const rt::type_ref t_game_logic{"game_logic"};
const rt::type_ref t_fadeinlong{"fadeinlong"};
const rt::type_ref t_o_players{"o_players"};
const rt::sound_ref a_emotion{"emotion"};
const rt::sound_ref a_endboss{"endboss"};
const rt::sound_ref bosstheme{"bosstheme"};
const rt::sound_ref ambient1{"ambient1"};

// A rule of the test's own for a room of its own, in the game's table while it lives. The game
// is set up first: its start checks every rule's room against the game's own rooms.
struct extra_rule {
    explicit extra_rule(story::level_rule r) {
        game::setup();
        story::level_rules().push_back(std::move(r));
    }
    // Takes off whatever rule is last, so extra rules must go in the reverse order of their
    // making, and nothing else may add to the table while one lives.
    ~extra_rule() { story::level_rules().pop_back(); }
};

bool ended(level& l) { return l.count("fadein") + l.count("fadeinlong") > 0; }

}  // namespace

TEST(level_controller, each_level_room_writes_its_start_and_skins_and_shows_its_objective) {
    struct row {
        const char* type;
        const char* room;
        double money, wave;
        const char* objective;  // English; empty: none
    };
    // Rules go by type and room together: solo_lvl1C starts at 6000 and wave 4 under
    // mission_logic1, but at 14000 and wave 3 under mission_logic2.
    const row rows[] = {
        {"mission_logic1", "solo_lvl1A", 5000, 0, "OBJECTIVE: SURVIVE"},
        {"mission_logic1", "solo_lvl1B", 7000, 1, "OBJECTIVE: SURVIVE"},
        {"mission_logic1", "solo_lvl1C", 6000, 4, "OBJECTIVE: PROTECT THE FAMILY"},
        {"mission_logic2", "solo_lvl2A", 5000, 2, "OBJECTIVE: REPAIR THE CAR"},
        {"mission_logic2", "solo_lvl1B", 7000, 1, "OBJECTIVE: SURVIVE"},
        {"mission_logic2", "solo_lvl1C", 14000, 3, "OBJECTIVE: PROTECT THE FAMILY"},
        // The drive writes nothing and shows nothing: the road and the car hold that room.
        {"mission_logic2", "solo_lvl2B", 1234, 17, ""},
        // A room the type has no rule for: only the skins.
        {"mission_logic1", "solo_lvl2A", 1234, 17, ""},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.type) + " in " + r.room);
        level l({{r.type}}, r.room, 1500, 1500, false);
        l.g().money = 1234;
        l.g().wave = 17;
        l.g().zombkill = 55;
        // Set to values other than the 2 and 3 expected below, so the check can tell that the
        // controller wrote them, even in a room without a rule.
        l.g().skin1 = 0;
        l.g().skin2 = 1;
        l.enter();
        EXPECT_EQ(l.g().money, r.money);
        EXPECT_EQ(l.g().wave, r.wave);
        // Money still at 1234 marks a row whose room has no start values, and there the 55 kills
        // must stay.
        EXPECT_EQ(l.g().zombkill, r.money == 1234 ? 55 : 0) << "the kills start again with the start values";
        EXPECT_EQ(l.g().skin1, 2) << "Alan";
        EXPECT_EQ(l.g().skin2, 3) << "John";
        l.frames(1);
        bool shown = false;
        // The text and its place are checked together: the objective must be drawn at (640, 20).
        // For a row without one, the overlay has to be empty.
        for (const rt::drawn_text& t : l.overlay_texts())
            if (t.text == r.objective) shown = rt::approx(t.x, 640) && rt::approx(t.y, 20);
        EXPECT_EQ(shown, *r.objective != 0);
        if (!*r.objective) {
            EXPECT_TRUE(l.overlay_texts().empty());
        }
        // The objective stays on over the pause, in the player's language.
        if (*r.objective) {
            l.g().langue = 2;
            l.pause(true);
            l.frames(1);
            EXPECT_FALSE(l.says(r.objective));
            EXPECT_FALSE(l.overlay_texts().empty());
        }
    }
}

TEST(level_controller, a_wave_goal_ends_the_level_once_the_field_is_clear_and_takes_the_spawners) {
    level l({{"mission_logic1"}, {"zomb", 300, 300}, {"zomb_gen", 100, 100}}, "solo_lvl1B");
    ASSERT_EQ(l.g().wave, 1);
    l.g().wave = 3;  // fighting the last wave before the goal
    l.frames(5);
    EXPECT_FALSE(ended(l));
    l.g().wave = 4;  // as the countdown of wave 4 would raise it
    l.frames(5);
    EXPECT_FALSE(ended(l)) << "an Infected is still alive";
    l.clear_enemies();
    l.frames(1);
    EXPECT_EQ(l.count("fadein"), 1);
    EXPECT_EQ(l.count("zomb_gen"), 0);
    // The goal stays met through these ten frames, with wave 4 and an empty field, so the
    // controller itself must hold back a second fade.
    l.frames(10);
    EXPECT_EQ(l.count("fadein"), 1) << "the level ends once";
    l.frames(80);
    EXPECT_EQ(l.room(), "t_next");
}

TEST(level_controller, the_first_street_ends_when_its_placed_enemies_are_gone_and_the_first_countdown_starts) {
    level l({{"solo", 750, 750}, {"mission_logic1"}, {"zomb", 300, 300}, {"zomb", 1200, 300}}, "solo_lvl1A");
    l.frames(30);
    EXPECT_EQ(l.g().wave, 0);
    EXPECT_FALSE(ended(l));
    l.clear_enemies();
    // One frame does both: the empty field starts the countdown, which raises the wave to 1, and
    // that meets this room's goal.
    l.frames(1);
    EXPECT_EQ(l.g().wave, 1) << "the countdown of wave 1 began";
    EXPECT_EQ(l.count("fadein"), 1);
}

// Player 1's death in the story brings the game-over screen at once: whoever is left (player 2,
// the mate, a boss that flees) must not carry the lost run on into the next room.
TEST(level_controller, no_level_ends_under_the_game_over_screen_but_the_last_stand) {
    // Wave 4 with an empty field is enough to end this same room in the wave goal test; here the
    // game-over text is the one thing that holds it back.
    level l({{"mission_logic1"}, {"o_dead_txt"}}, "solo_lvl1B");
    l.g().wave = 4;
    l.frames(5);
    EXPECT_FALSE(ended(l));

    story::level_rule stand{.type = "mission_logic1", .room = "t_stand"};
    // No barrel is placed, so this part of the end test holds from the first frame and the outcome
    // rests on after_game_over alone.
    stand.end.none_of = {&t_red_barrel};
    stand.end.after_game_over = true;
    stand.end.fade = &t_fadeinlong;
    extra_rule r(stand);
    level last({{"mission_logic1"}, {"o_dead_txt"}}, "t_stand");
    last.frames(1);
    EXPECT_EQ(last.count("fadeinlong"), 1);
}

TEST(level_controller, an_end_test_holds_only_when_all_its_parts_hold) {
    struct row {
        const char* what;
        story::level_end end;
        std::vector<rt::placed_actor> placed;
        bool ends;
    };
    // Each helper fills one part of an end test and leaves the rest at their defaults, which must
    // not hold the end back; so a row tests its part by itself.
    auto none_of = [](std::vector<const rt::type_ref*> t) { story::level_end e; e.none_of = std::move(t); return e; };
    auto exactly_one = [](const rt::type_ref& t) { story::level_end e; e.exactly_one = &t; return e; };
    story::level_end point_at_0;
    // Names a type, one of its fields and the value wanted. The score starts at 0, so the first
    // frame meets this one, while the copy that asks for 7 is not met.
    point_at_0.field_is = {&t_game_logic, "point", 0};
    story::level_end point_at_7 = point_at_0;
    point_at_7.field_is.value = 7;
    const std::vector<row> rows = {
        {"no barrel: none", none_of({&t_red_barrel}), {}, true},
        {"no barrel: one stands", none_of({&t_red_barrel}), {{"red_barrel", 400, 400}}, false},
        {"one body: none", exactly_one(t_jhonn), {}, false},
        {"one body: one", exactly_one(t_jhonn), {{"jhonn", 400, 400}}, true},
        {"one body: two", exactly_one(t_jhonn), {{"jhonn", 400, 400}, {"jhonn", 600, 400}}, false},
        {"the score at 0", point_at_0, {}, true},
        {"the score at 7", point_at_7, {}, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        story::level_rule rule{.type = "mission_logic1", .room = "t_end", .end = r.end};
        // Made inside the loop, so it leaves the table at the end of the pass and the next row's
        // rule for the same room stands alone. The level is declared after it and so is destroyed
        // first, while its rule still exists.
        extra_rule added(rule);
        std::vector<rt::placed_actor> placed{{"mission_logic1"}};
        placed.insert(placed.end(), r.placed.begin(), r.placed.end());
        level l(placed, "t_end");
        l.frames(1);
        EXPECT_EQ(l.count("fadein"), r.ends ? 1 : 0);
    }
}

TEST(level_controller, the_last_stand_waits_for_its_sad_theme_to_stop_the_battle_and_fades_slowly) {
    story::level_rule stand{.type = "mission_logic1", .room = "t_stand"};
    stand.end.none_of = {&t_o_players};
    // The same sound is both the condition and the result: the end needs it silent and then plays
    // it, so the end shuts itself off until the theme has run out.
    stand.end.silent = &a_emotion;
    stand.end.after_game_over = true;
    stand.end.stops_battle_loop = true;
    stand.end.plays = &a_emotion;
    stand.end.fade = &t_fadeinlong;
    extra_rule r(stand);
    level l({{"mission_logic1"}, {"zomb_gen", 100, 100}, {"loops_logic"}}, "t_stand");
    const int track = static_cast<int>(l.field("loops_logic", "msc"));
    ASSERT_TRUE(l.w().sound().is_playing(track));
    // started() hands over the sounds begun since the last call and forgets them; this call throws
    // away those of the room's start.
    l.started();
    l.frames(1);
    EXPECT_FALSE(l.w().sound().is_playing(track)) << "the battle stops for the sad theme";
    EXPECT_EQ(level::times(l.started(), "emotion"), 1);
    EXPECT_EQ(l.count("fadeinlong"), 1);
    EXPECT_EQ(l.count("zomb_gen"), 0);
    l.frames(20);
    EXPECT_EQ(l.count("fadeinlong"), 1) << "held back while the sad theme plays";
}

TEST(level_controller, a_loadout_reaches_the_players_placed_before_the_controller_only) {
    struct row {
        const char* what;
        std::vector<rt::placed_actor> placed;
        bool p1_gets, p2_gets;
    };
    const std::vector<row> rows = {
        {"both players first", {{"solo", 700, 700}, {"solo2", 800, 700}, {"mission_logic1"}}, true, true},
        {"player 1 first", {{"solo", 700, 700}, {"mission_logic1"}, {"solo2", 800, 700}}, true, false},
        {"the controller first", {{"mission_logic1"}, {"solo", 700, 700}}, false, false},
    };
    story::level_rule kit{.type = "mission_logic1", .room = "t_kit", .kit = &story::kit_b};
    extra_rule added(kit);
    // Actors are made in the order listed, and the kit goes to the players who exist when the
    // controller starts, so a player listed after it keeps the plain start: weapon 1 in hand and
    // no rounds for 7 and 10.
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        level l(r.placed, "t_kit");
        rt::actor& p1 = l.one("solo");
        EXPECT_EQ(support::field(p1, "wap"), r.p1_gets ? 10 : 1);
        EXPECT_EQ(support::field(p1, "wap10b"), r.p1_gets ? 500 : 0);
        EXPECT_EQ(support::field(p1, "wap7b"), r.p1_gets ? 250 : 0);
        EXPECT_EQ(support::field(p1, "wap1b"), 999);
        EXPECT_EQ(support::field(p1, "wap4b"), 0) << "weapons the kit does not name keep their rounds";
        // The last row has no player 2, so first() gives null and its p2_gets is not looked at.
        if (rt::actor* p2 = l.first("solo2")) {
            EXPECT_EQ(support::field(*p2, "wap"), r.p2_gets ? 10 : 1);
        }
    }
}

TEST(level_controller, the_drive_keeps_its_boss_theme_going_and_plays_the_end_jingle_under_the_fade) {
    level l({{"mission_logic2"}}, "solo_lvl2B", 1500, 1500, false);
    // Started before enter(), so that the check below can show the drive silencing a track that
    // was already playing.
    l.w().sound().play(ambient1.id(), 1, true);
    l.enter();
    l.started();
    l.frames(1);
    EXPECT_TRUE(l.w().sound().is_playing(bosstheme.id()));
    EXPECT_DOUBLE_EQ(l.w().sound().gain(bosstheme.id()), 1.5);
    EXPECT_FALSE(l.w().sound().is_playing(ambient1.id()));
    EXPECT_EQ(level::times(l.started(), "endboss"), 0);
    l.w().sound().stop(bosstheme.id());
    l.frames(1);
    EXPECT_EQ(level::times(l.started(), "bosstheme"), 1) << "it starts again when it has ended";
    // Made by hand, since this room's controller does not end the level itself; the jingle goes by
    // the fade being there, whoever made it.
    l.create("fadein");
    l.frames(1);
    EXPECT_EQ(level::times(l.started(), "endboss"), 1);
    EXPECT_DOUBLE_EQ(l.w().sound().gain(a_endboss.id()), 1.5);
    l.frames(5);
    EXPECT_EQ(level::times(l.started(), "endboss"), 0) << "not again while it plays";
    l.frames(80);
    ASSERT_EQ(l.room(), "t_next");
    EXPECT_FALSE(l.w().sound().is_playing(bosstheme.id())) << "the theme stops with the drive";
}

TEST(level_controller, every_rule_names_a_room_of_the_order) {
    rt::room_order order;
    for (const story::level_rule& r : story::level_rules()) order.add(support::room(r.room));
    EXPECT_NO_THROW(story::check_level_rooms(order));
    rt::room_order short_one;
    short_one.add(support::room("solo_lvl1A"));
    try {
        story::check_level_rooms(short_one);
        // FAIL returns from the test and throws nothing, so the catch below sees only the check's
        // own error.
        FAIL() << "a missing room passed";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("solo_lvl1B"), std::string::npos) << e.what();
    }
}
