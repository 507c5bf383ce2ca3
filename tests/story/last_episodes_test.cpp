// The last three episodes: Alison's shot in the scene at the end of the road, the radio call under
// its static, the epilogue's raise of the counter and its once-only question, the generator
// levels, the last stand, the end-scene camera, where Phil falls on the dock, and the end theme
// carrying on over the menu's.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "runtime/assets.hpp"
#include "runtime/skeleton.hpp"
#include "story/episode_fixture.hpp"
#include "story/story_fixture.hpp"
#include "support/sim_run.hpp"
#include "support/test_world.hpp"

using episodes_test::level;
using story_test::scene;

namespace {

const rt::sound_ref endtheme{"endtheme"};
const rt::sound_ref action2{"action2"};
const rt::sound_ref noise{"noise"};

// For a text box the code is its start page, such as page_13; for civil_alison the tests pass
// "unseen" to place the camera's mark.
rt::placed_actor placed(const char* type, double x = 0, double y = 0, const char* code = "") {
    rt::placed_actor p{type, x, y};
    p.code = code;
    return p;
}

// Turns pages with taps until the box shows `page`, once the opening fade has gone.
void press_to(scene& s, const char* box, double page) {
    // Each call waits these 40 frames, also when the fade is long gone, so a second call on the
    // same box spends them on the page it stands on.
    s.frames(40);
    // The bound of 60 taps turns a box that no longer moves on into a failed check below instead
    // of an endless loop. A box already at or past the page gets no tap.
    for (int i = 0; i < 60 && s.page(box) < page; ++i) {
        s.tap();
        s.frames(1);
    }
    // ASSERT_EQ needs a function that returns void, and on failure it leaves this helper, not the
    // test that called it.
    ASSERT_EQ(s.page(box), page);
}

int asked(const support::test_room& r) {
    int n = 0;
    // rfind from position 0 can match at the start alone, so this is a prefix test that adds 1 or
    // 0. Nothing here clears the calls, so the result is a total and not a count since the last
    // look.
    for (const std::string& c : r.box.sys.calls) n += c.rfind("ask_yes_no ", 0) == 0;
    return n;
}

std::string file_text(const std::filesystem::path& p) {
    std::ifstream in(p);
    // Throwing makes a scenario that cannot be opened fail its test, where an empty script would
    // run as if no input had been asked for.
    if (!in) throw std::runtime_error("no file " + p.string());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// The scene's figures: Alan, Phil, Amy, and Alison twice over (the figure that holds the pistol,
// and the camera's unseen mark on the same spot).
TEST(last_episodes, alisons_shot_happens_once_on_the_press_that_reaches_its_page) {
    struct row {
        const char* what;
        bool figures;
    };
    // The second row leaves out Amy and the figure with the pistol. The shot must still sound and
    // shake the camera, but with no body and no flash, since there is nobody to take either place
    // from.
    for (const row& r : {row{"in the scene", true}, row{"with neither Amy nor Alison's figure", false}}) {
        SCOPED_TRACE(r.what);
        std::vector<rt::placed_actor> a{placed("civil_alan", 600, 600), placed("civil_phil", 560, 700),
                                        placed("civil_alison", 800, 560, "unseen")};
        if (r.figures) {
            a.push_back(placed("civil_amy", 860, 420));
            a.push_back(placed("civil_alison_end", 800, 560));
        }
        a.push_back(placed("textbox8", 0, 0, "page_13"));
        scene s(a);
        // Null in the row without figures, so the checks on the animation stand behind a test of
        // this pointer.
        rt::skeleton_state* alison = r.figures ? s.first("civil_alison_end")->skeleton() : nullptr;
        press_to(s, "textbox8", 22);
        s.frames(1);
        if (alison) {
            EXPECT_EQ(alison->animation(), "vise");
            // If the animation were set anew in each drawing, its time would keep going back to
            // the start; ten frames later it must have grown.
            const double aimed = alison->time();
            s.frames(10);
            EXPECT_GT(alison->time(), aimed) << "the aim plays on, never started again";
        }
        press_to(s, "textbox8", 24);
        // Drops the sounds of the earlier pages, so the single pistol counted below belongs to
        // this press.
        s.started();
        s.tap();
        ASSERT_EQ(s.page("textbox8"), 25);
        EXPECT_EQ(s.count("civil_amy"), 0);
        EXPECT_EQ(s.count("amy"), r.figures ? 1 : 0) << "Amy falls where she stood";
        EXPECT_EQ(s.count("flash_gun_end"), r.figures ? 1 : 0);
        if (r.figures) {
            EXPECT_EQ(s.first("flash_gun_end")->x, 800);
            EXPECT_EQ(s.first("flash_gun_end")->y, 560) << "the flash at the pistol's figure";
        }
        EXPECT_EQ(s.times(s.started(), "pistol"), 1);
        EXPECT_EQ(s.field("cam_cine", "intensity"), 4) << "shaken to 5, less the camera's own frame";
        // The flash came in the press's own frame. It is still there 4 frames later and gone on
        // the 5th.
        s.frames(4);
        EXPECT_EQ(s.count("flash_gun_end"), r.figures ? 1 : 0);
        s.frames(1);
        EXPECT_EQ(s.count("flash_gun_end"), 0) << "a 5-frame flash";
        s.frames(30);
        EXPECT_EQ(s.times(s.started(), "pistol"), 0) << "staying on the page repeats nothing";
        EXPECT_EQ(s.count("amy"), r.figures ? 1 : 0);
        s.tap();
        s.frames(1);
        ASSERT_EQ(s.page("textbox8"), 26);
        if (alison) {
            EXPECT_EQ(alison->animation(), "prepare");
            const double lowered = alison->time();
            s.frames(10);
            EXPECT_GT(alison->time(), lowered);
        }
    }
}

TEST(last_episodes, the_radio_call_opens_and_closes_on_static_and_writes_nothing) {
    scene s({placed("text_boxradio")});
    // Marks that a reset would change: the briefing's end, for one, writes both skin1 and money,
    // and this call must leave 5 and 1234.
    s.g().skin1 = 5;
    s.g().money = 1234;
    EXPECT_EQ(s.count("screen_noise"), 1);
    EXPECT_EQ(s.count("cam_cine"), 0);
    EXPECT_EQ(s.count("fadeoutnoir"), 0);
    EXPECT_TRUE(s.w().sound().is_playing(noise.id()));
    // Counted from here, the taps fall on frames 1, 13 and so on to 97, nine in all, each inside
    // the 100 frames of static. The loop ends after 108 frames, so the static has run out with no
    // tap after it.
    for (int f = 0; f < 97; f += 12) {
        s.tap();
        s.frames(11);
    }
    EXPECT_EQ(s.page("text_boxradio"), 1) << "the first 100 frames are static";
    s.frames(3);
    EXPECT_EQ(s.count("screen_noise"), 0);
    EXPECT_FALSE(s.w().sound().is_playing(noise.id()));
    // Five taps go from page 1 to the stop page 6, which removes the box in the last pass.
    for (int p = 1; p < 6; ++p) {
        s.tap();
        s.frames(1);
    }
    EXPECT_EQ(s.count("text_boxradio"), 0) << "the stop page ends the call";
    EXPECT_EQ(s.count("screen_noise"), 1);
    EXPECT_EQ(s.count("fadein"), 1);
    EXPECT_TRUE(s.w().sound().is_playing(noise.id())) << "the static runs on over the fade";
    EXPECT_EQ(s.g().skin1, 5);
    EXPECT_EQ(s.g().money, 1234);
    s.frames(80);
    EXPECT_EQ(s.room(), "t_next");
    EXPECT_FALSE(s.w().sound().is_playing(noise.id())) << "the room change silences it";
}

TEST(last_episodes, the_epilogue_raises_the_counter_and_asks_for_feedback_once) {
    struct row {
        double counter, rate;
        bool yes;
        double counter_after, rate_after;
        int questions;
        int pages_opened;
    };
    // The rows part two conditions. In them the counter goes up from 9 alone, and the question
    // needs both that raise and a rate of 0: with 9 and rate 1 the counter still becomes 10 but
    // nothing is asked, and with 10 and rate 0 neither happens. A yes stores rate 1, a no leaves
    // it at 0.
    const row rows[] = {
        {9, 0, true, 10, 1, 1, 1},   // the story's first end: the question, answered yes, opens the page
        {9, 0, false, 10, 0, 1, 0},  // answered no: nothing else
        {9, 1, true, 10, 1, 0, 0},   // already answered once
        {10, 0, true, 10, 0, 0, 0},  // a later play of the end raises nothing and asks nothing
        {11, 0, true, 11, 0, 0, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "counter " << r.counter << ", rate " << r.rate << ", yes " << r.yes);
        scene s({placed("soldier_ash", 660, 700), placed("soldier_rust", 860, 720), placed("text_lastscene")});
        s.g().episodelock = r.counter;
        s.g().spyderk = 0;  // the secret episode's spiders still to kill: only the epilogue raises
        s.g().rate = r.rate;
        s.g().money = 777;
        // The answer has to be ready before the last press, because the question is put and
        // answered within that press's frame.
        s.box.sys.answer = r.yes;
        press_to(s, "text_lastscene", 9);
        EXPECT_EQ(s.g().episodelock, r.counter) << "not before the last page";
        s.tap();
        EXPECT_EQ(s.count("text_lastscene"), 0);
        EXPECT_EQ(s.count("fadetostory"), 1);
        EXPECT_EQ(s.g().episodelock, r.counter_after);
        EXPECT_EQ(s.g().rate, r.rate_after);
        EXPECT_EQ(asked(s), r.questions);
        int opened = 0;
        for (const std::string& c : s.box.sys.calls) opened += c.rfind("open_url ", 0) == 0;
        EXPECT_EQ(opened, r.pages_opened);
        EXPECT_EQ(s.g().money, 777) << "the epilogue resets no run";
        s.frames(80);
        EXPECT_EQ(s.room(), "r_menustory");
        // The call list still holds the first question, so an equal total means none was added
        // during the fade.
        EXPECT_EQ(asked(s), r.questions) << "asked once";
    }
}

TEST(last_episodes, each_level_writes_its_start_alan_and_phil_and_shows_its_objective) {
    struct row {
        const char* type;
        const char* room;
        double money, wave;
        const char* objective;
    };
    const row rows[] = {
        {"mission_logic7", "solo_lvl7A", 7000, 2, "OBJECTIVE: SURVIVE DURING THE NIGHT"},
        {"mission_logic8", "solo_lvl8A", 10000, 3, "OBJECTIVE: SURVIVE"},
        {"mission_logic8", "solo_lvl8B", 10000, 4, "OBJECTIVE: DESTROY GENERATORS"},
        {"mission_logic9", "solo_lvl9A", 5000, 5, "OBJECTIVE: SURVIVE"},
        {"mission_logic9", "solo_lvl9B", 10000, 11, "OBJECTIVE: SHOOT THE MAXIMUM OF INFECTED"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.room);
        // Built without going in, so that a stale kill count of 9 can be set first; entering the
        // room must then write it back to 0.
        level l({{r.type}, {"zomb", 1300, 1300}}, r.room, 1500, 1500, false);
        l.g().zombkill = 9;
        l.enter();
        EXPECT_EQ(l.g().money, r.money);
        EXPECT_EQ(l.g().wave, r.wave);
        EXPECT_EQ(l.g().zombkill, 0);
        EXPECT_EQ(l.g().skin1, 2) << "Alan";
        EXPECT_EQ(l.g().skin2, 4) << "Phil";
        l.frames(1);
        EXPECT_TRUE(l.says(r.objective));
    }
}

TEST(last_episodes, the_coast_roads_generators_cannot_fall_and_its_wave_goal_ends_it) {
    level l({{"solo", 750, 900}, {"mission_logic8"}, {"turelec", 400, 400}, {"turelec", 600, 400}, {"zomb", 1300, 1300}},
            "solo_lvl8A");
    // One frame brings a life of 1 back to 200, so harm does not add up from frame to frame.
    for (rt::actor* t : l.all("turelec")) support::set_field(*t, "life", 1);
    l.frames(1);
    for (rt::actor* t : l.all("turelec")) EXPECT_EQ(support::field(*t, "life"), 200);
    // At 10 each, thirty blasts on the first generator's spot could take up to 300 in one frame,
    // more than its 200, and it must still stand.
    for (int i = 0; i < 30; ++i) l.create("o_zonebomb", 400, 400);
    l.frames(1);
    EXPECT_EQ(l.count("turelec"), 2) << "a blast's 10 a frame is made good every frame";
    // The placed zomb has held the wave at its starting 3. With it gone the countdown raises the
    // wave to 4, which is the goal, and the fade comes at once.
    l.clear_enemies();
    l.frames(2);
    EXPECT_EQ(l.g().wave, 4) << "the first countdown reaches the goal";
    EXPECT_EQ(l.count("fadein"), 1);
}

TEST(last_episodes, the_fence_falls_with_its_last_generator_once_no_infected_is_left) {
    struct row {
        const char* what;
        int generators, enemies;
        bool ends;
    };
    // generators is how many of the two are left standing, and enemies says whether the Infected
    // stays. The first two rows each meet one of the two conditions and must not end the level;
    // the last row meets both.
    const row rows[] = {
        {"a generator stands", 1, 0, false},
        {"an Infected lives", 0, 1, false},
        {"both gone", 0, 0, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        level l({{"mission_logic8"}, {"turelec", 400, 400}, {"turelec", 700, 400}, {"barriere", 500, 300}, {"zomb", 1300, 1300},
                 {"zomb_gen", 100, 100}},
                "solo_lvl8B");
        l.frames(1);
        EXPECT_EQ(l.count("fadein"), 0);
        std::vector<rt::actor*> gens = l.all("turelec");
        // Starting at r.generators spares that many from the front: with 1, gens[0] stands and
        // gens[1] gets life 0; with 0, both get it.
        for (std::size_t i = r.generators; i < gens.size(); ++i) support::set_field(*gens[i], "life", 0);
        if (!r.enemies) l.clear_enemies();
        l.frames(2);
        // The fence depends on the generators alone: in the second row it is gone, though the
        // living Infected still keeps the level from ending.
        EXPECT_EQ(l.count("barriere"), r.generators ? 1 : 0) << "the fence stands while a generator does";
        EXPECT_EQ(l.count("fadein"), r.ends ? 1 : 0);
        if (r.ends) {
            EXPECT_EQ(l.count("zomb_gen"), 0);
        }
    }
}

// The last stand: both players placed before the controller, so both take the last weapons.
TEST(last_episodes, the_last_stand_goes_on_until_no_one_stands_then_fades_slowly_under_the_game_over) {
    level l({{"solo", 700, 500}, {"solo2", 800, 500}, {"mission_logic9"}, {"loops_logic"}}, "solo_lvl9B", 1500, 1500, false);
    l.g().story = 1;
    l.enter();
    for (const char* p : {"solo", "solo2"}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(l.field(p, "wap"), 10);
        EXPECT_EQ(l.field(p, "wap10b"), 500);
        EXPECT_EQ(l.field(p, "wap8b"), 10);
    }
    l.frames(1);
    EXPECT_EQ(l.g().wave, 12) << "the first countdown raised 11";
    // 900 frames after the first countdown the stand must still be on, with its spawners in place
    // and no new countdown showing.
    l.frames(30 * 30);
    EXPECT_EQ(l.count("zomb_gen"), 12);
    EXPECT_EQ(l.count("next_wave_in"), 0);

    l.first("solo2")->remove();
    l.frames(50);
    EXPECT_EQ(l.count("phil"), 1) << "Phil lies where he fell";
    EXPECT_EQ(l.count("o_dead_txt"), 0) << "and player 1 fights on";
    EXPECT_EQ(l.count("fadeinlong"), 0);
    // The track's id is kept while the battle music is on, because the check after player 1's fall
    // needs this same sound even if msc has changed by then.
    const int track = static_cast<int>(l.field("loops_logic", "msc"));

    l.started();
    // The end is spread over two frames: the first brings the game-over screen without the fade,
    // the second has the sad theme started, the battle music silent, the spawners gone and the
    // slow fade begun.
    support::set_field(*l.first("solo"), "life", 0);
    l.frames(1);
    EXPECT_EQ(l.count("o_dead_txt"), 1) << "the game-over screen at once";
    EXPECT_EQ(l.count("fadeinlong"), 0);
    l.frames(1);
    EXPECT_EQ(level::times(l.started(), "emotion"), 1);
    EXPECT_FALSE(l.w().sound().is_playing(track)) << "the battle falls silent";
    EXPECT_EQ(l.count("zomb_gen"), 0);
    EXPECT_EQ(l.count("fadeinlong"), 1);
    int frames = 0;
    // The limit of 400 ends the loop should the room not change. The count starts after the frame
    // in which the fade appeared, and its 301 is also what the end-scene camera's first fade takes
    // below.
    while (l.room() == "solo_lvl9B" && frames < 400) {
        EXPECT_LE(l.count("fadeinlong"), 1) << "one slow fade";
        l.frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 301) << "the slow fade takes the room on, the game-over screen still up";
    EXPECT_EQ(level::times(l.started(), "emotion"), 0) << "the sad theme is not started again";
}

// Player 2 and the mate are Phil in the last stand; anywhere else their fall loses the story.
TEST(last_episodes, phil_falling_on_the_dock_leaves_his_body_and_no_game_over) {
    struct row {
        const char* who;
        const char* room;
        bool marked, game_over;
    };
    // marked and game_over are opposites in each row: the dock leaves a body in place of the game
    // over, whichever of the two figures falls. Player 1 and the story setting are the same
    // throughout, so the room's name makes the difference.
    const row rows[] = {
        {"solo2", "solo_lvl9B", true, false},
        {"IA_2", "solo_lvl9B", true, false},
        {"solo2", "solo_lvl9A", false, true},
        {"IA_2", "solo_lvl9A", false, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.who) + " in " + r.room);
        level l({{"solo", 700, 500}, {r.who, 900, 500}}, r.room, 1500, 1500, false);
        l.g().story = 1;
        l.enter();
        rt::actor* phil = l.first(r.who);
        // Copied before the removal, so the check needs nothing from the removed actor when it
        // compares the body's place.
        const double x = phil->x, y = phil->y;
        phil->remove();
        l.frames(45);
        EXPECT_EQ(l.count("phil"), r.marked ? 1 : 0);
        if (r.marked) {
            EXPECT_EQ(l.first("phil")->x, x);
            EXPECT_EQ(l.first("phil")->y, y);
        }
        EXPECT_EQ(l.count("o_dead_txt"), r.game_over ? 1 : 0);
    }
}

TEST(last_episodes, the_end_scene_climbs_to_its_blocks_with_the_end_theme_only_in_the_last_one) {
    struct row {
        const char* room;
        bool theme_playing_already;
        int theme_starts;
    };
    // The theme is started where the room is solo_cine9C and it is not already playing. The t_end
    // row shows that the climb, the reset and the fades work the same in a room without it.
    const row rows[] = {{"solo_cine9C", false, 1}, {"solo_cine9C", true, 0}, {"t_end", false, 0}};
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.room) + (r.theme_playing_already ? ", the theme playing" : ""));
        // The camera 600 units under a row of blocks: 2 a frame, and its box meets them near the end.
        level l({{"cam_endscene", 752, 900}, {"debris_wall", 736, 268}}, r.room, 1500, 1500, false);
        l.g().money = 900;
        l.g().wave = 12;
        l.g().zombkill = 40;
        if (r.theme_playing_already) {
            // A pitch of 0.7 marks the theme that is already playing, so the later check can tell
            // whether the scene touched it.
            l.w().sound().set_pitch(endtheme.id(), 0.7);
            l.w().sound().play(endtheme.id(), 5, false);
        }
        l.enter();
        EXPECT_EQ(l.g().money, 5000) << "the run reset";
        EXPECT_EQ(l.g().wave, 0);
        EXPECT_EQ(l.g().zombkill, 0);
        EXPECT_EQ(l.count("fadeoutnoir"), 1);
        EXPECT_EQ(l.count("o_infiniblood"), 1);
        l.started();
        // 49 frames without a start and then one more pin the start to frame 50 exactly.
        l.frames(49);
        EXPECT_EQ(level::times(l.started(), "endtheme"), 0);
        l.frames(1);
        EXPECT_EQ(level::times(l.started(), "endtheme"), r.theme_starts) << "50 frames in";
        if (r.theme_starts) {
            EXPECT_DOUBLE_EQ(l.w().sound().gain(endtheme.id()), 0.5);
        }
        if (r.theme_playing_already) {
            EXPECT_DOUBLE_EQ(l.w().sound().pitch(endtheme.id()), 0.7) << "left as it plays";
        }
        EXPECT_EQ(l.first("cam_endscene")->y, 900 - 2 * 50);
        // The climb goes from 900 to about 312 at 2 a frame, 588 units or 294 frames, so the limit
        // of 400 leaves room. The first fade to appear is taken as the contact; -1 remains if none
        // does, and the check after the loop stops the test there.
        int first_contact = -1;
        for (int f = 50; f < 400 && first_contact < 0; ++f) {
            l.frames(1);
            if (l.count("fadeinlong")) first_contact = f + 1;
        }
        ASSERT_GT(first_contact, 0);
        // Blocks at 268, 32 down to their bottom edge and 12 from the camera's position to its
        // box's top make 312. One step of 2 either way is allowed.
        EXPECT_NEAR(l.first("cam_endscene")->y, 268 + 32 + 12, 2) << "its box's top on the blocks' bottom";
        // A second frame of contact makes a second fade beside the first, which must not delay the
        // room change: this frame and 299 more make 300 with the room unchanged, and the next is
        // the 301st.
        l.frames(1);
        EXPECT_EQ(l.count("fadeinlong"), 2) << "a fade in every frame of the contact";
        l.frames(299);
        EXPECT_EQ(l.room(), r.room) << "the first fade reaches black 301 frames after the contact";
        l.frames(1);
        EXPECT_EQ(l.room(), "t_next");
        // The list was last emptied at frame 50, so this covers the rest of the climb, the contact
        // and the whole fade.
        EXPECT_EQ(level::times(l.started(), "endtheme"), 0) << "never started again";
    }
}

// The end theme plays on from the epilogue into the episode menu; the menu's theme waits for it.
TEST(last_episodes, the_menus_theme_waits_while_the_end_theme_plays_on) {
    level l({{"music_logic"}}, "r_menustory", 1280, 720, false);
    // Started before the room is entered, as a theme carried over from an earlier room would be.
    l.w().sound().play(endtheme.id(), 5, false);
    l.enter();
    l.frames(30);
    EXPECT_TRUE(l.w().sound().is_playing(endtheme.id()));
    EXPECT_FALSE(l.w().sound().is_playing(action2.id()));
    // The menu's music has to look again while it waits, as its own theme must be on one frame
    // after the end theme stops.
    l.w().sound().stop(endtheme.id());
    l.frames(1);
    EXPECT_TRUE(l.w().sound().is_playing(action2.id())) << "once it has ended";
}

// EPISODES VIII to X played to their ends as their scenarios play them, one after the other on one
// save folder: each end stores the next episode opened, the epilogue the feedback answered, and a
// new start of the game reads them back.
TEST(last_episodes, each_first_play_stores_the_counter_and_the_epilogue_the_answer) {
    // One folder serves all three steps, so their order matters: each scenario starts from the
    // settings the one before left, and the epilogue's raise needs the 9 that episode 9 stored.
    support::temp_dir dir;
    const std::string save = (dir.path / "save").string();
    const std::filesystem::path scenarios = std::filesystem::path(GAME_SOURCE_DIR) / "tests" / "scenarios";
    struct step {
        const char* scenario;
        const char* frames;
        double stored, rate;
    };
    // The counter goes 8, 9, then 11: the epilogue raises 9 to 10 and the secret episode brings
    // one more. The epilogue test above sets spyderk to 0 to stay at 10.
    for (const step& s : {step{"episode_8_plays_from_the_menu_back_to_it_and_opens_episode_9", "2330", 8, 0},
                          step{"episode_9_plays_from_the_menu_back_to_it_and_opens_episode_10", "2300", 9, 0},
                          // A new player has the secret episode's spiders: the story's end opens it too.
                          step{"episode_10_plays_through_the_last_stand_the_end_scene_and_the_epilogue_and_asks_for_feedback",
                               "3860", 11, 1}}) {
        SCOPED_TRACE(s.scenario);
        const support::sim_run run =
            support::run_sim(file_text(scenarios / (std::string(s.scenario) + ".sim")), {"--frames", s.frames, "--save-dir", save});
        EXPECT_EQ(run.last().room(), "r_menustory");
        // An empty script and a single frame give the new start no play of its own, so the values
        // must come from the save folder.
        const support::sim_run next = support::run_sim("", {"--frames", "1", "--save-dir", save});
        EXPECT_EQ(next.last().logic("episodelock"), s.stored);
        EXPECT_EQ(next.last().logic("rate"), s.rate);
    }
}
