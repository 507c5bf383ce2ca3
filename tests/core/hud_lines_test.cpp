// The controller's HUD lines: the level and spider lines of the menus, the wave line and the
// money line of play, and when each shows.
#include <gtest/gtest.h>

#include "core/hud_lines.hpp"
#include "waves/waves_fixture.hpp"

namespace {

using waves_test::wave_room;

struct shown { bool wave, money; };

// Runs one frame of its own before looking, so anything a test changes beforehand is already in
// effect, and counters move on by a frame. Only the places of the two lines are checked here, not
// their texts.
shown lines_of(wave_room& r) {
    r.frames(1);
    return {r.drew_at(640, 20), r.drew_at(640, 680)};
}

}  // namespace

TEST(hud_lines, the_texts_of_the_lines) {
    // The number is set right in four places, so one and two digits end in the same column.
    EXPECT_EQ(core::level_line(7), "LEVEL   7");
    EXPECT_EQ(core::level_line(30), "LEVEL  30");
    // Below 25 the first argument shows as progress and the second is ignored; from 25 on only the
    // second shows, as kills.
    EXPECT_EQ(core::spider_line(24, 999), "  24/25 SPIDERS");
    EXPECT_EQ(core::spider_line(25, 1234), "  1234 KILLS");
    EXPECT_EQ(core::spider_line(30, 0), "  0 KILLS");
    EXPECT_EQ(core::money_line(5000), "  5000 $");
}

TEST(hud_lines, when_the_wave_and_money_lines_show) {
    struct row {
        const char* why;
        double story, mode;
        std::vector<const char*> extra;  // made once the first countdown stands
        bool remove_countdown;
        shown expect;
    };
    // Outside the economic mode money needs exactly one countdown and no fade, so none, two, or a
    // fadein each hide it. In mode 4 neither matters. The wave line depends on story mode and on
    // the pause, not on the countdown.
    const std::vector<row> rows = {
        {"between waves of a mission", 0, 1, {}, false, {true, true}},
        {"paused: nothing", 0, 1, {"o_pause"}, false, {false, false}},
        {"story mode: no wave line", 1, 1, {}, false, {false, true}},
        {"during a wave: no money", 0, 1, {"zomb_gen"}, true, {true, false}},
        {"economic mode: money all the time", 0, 4, {"zomb_gen"}, true, {true, true}},
        {"story mode during a wave", 1, 1, {"zomb_gen"}, true, {false, false}},
        {"two countdowns: no money", 0, 1, {"next_wave_in"}, false, {true, false}},
        {"fading out: no money", 0, 1, {"fadein"}, false, {true, false}},
        {"fading out in the economic mode", 0, 4, {"fadein"}, false, {true, true}},
    };
    for (const row& c : rows) {
        wave_room r;
        r.start();
        r.g().story = c.story;
        r.g().mode = c.mode;
        r.frames(1);
        for (const char* t : c.extra) r.create(t);
        // The spawner already exists at this point, so the end-of-wave test cannot answer the
        // removal with a fresh countdown in the next frame.
        if (c.remove_countdown) r.first("next_wave_in")->remove();
        shown s = lines_of(r);
        EXPECT_EQ(s.wave, c.expect.wave) << c.why;
        EXPECT_EQ(s.money, c.expect.money) << c.why;
    }
}

TEST(hud_lines, the_wave_line_turns_final_at_wave_10_in_both_languages) {
    struct row { double wave, langue; const char* line; };
    const row rows[] = {{9, 1, "WAVE 9"}, {10, 1, "FINAL WAVE"}, {9, 2, "VAGUE 9"}, {12, 2, "VAGUE FINALE"}};
    for (const row& c : rows) {
        wave_room r;
        r.start();
        r.g().langue = c.langue;
        r.frames(1);
        // Set only after a frame has run, because the first end-of-wave test raises the wave
        // number. The countdown then standing keeps it at this value while the next frame draws.
        r.g().wave = c.wave;
        r.frames(1);
        std::string line;
        ASSERT_TRUE(r.drew_at(640, 20, &line));
        EXPECT_EQ(line, c.line);
        ASSERT_TRUE(r.drew_at(640, 680, &line));
        EXPECT_EQ(line, "  5000 $");
    }
}

TEST(hud_lines, no_human_player_no_play_lines) {
    wave_room r({{"t_enemy"}});  // no end-of-wave test either: an enemy lives
    r.start();
    r.create("next_wave_in");
    // With one countdown and the economic mode the money line has what it needs except a player,
    // so its absence can be put down to that.
    r.g().mode = 4;
    EXPECT_FALSE(lines_of(r).wave);
    // Looks at the same frame that lines_of has just run.
    EXPECT_FALSE(r.drew_at(640, 680));
}

TEST(hud_lines, the_level_and_spider_lines_show_with_exactly_one_menu_marker) {
    for (int markers : {0, 1, 2}) {
        std::vector<rt::placed_actor> placed(static_cast<std::size_t>(markers), rt::placed_actor{"o_menup"});
        wave_room r(placed);
        r.start();
        r.g().level = 7;
        r.g().spyderk = 3;
        r.frames(1);
        std::string level, spiders;
        EXPECT_EQ(r.drew_at(1240, 600, &level), markers == 1) << markers;
        EXPECT_EQ(r.drew_at(1240, 630, &spiders), markers == 1) << markers;
        // Without exactly one marker nothing was drawn, so there are no texts to compare and
        // nothing for the pause to hide.
        if (markers != 1) continue;
        EXPECT_EQ(level, "LEVEL   7");
        EXPECT_EQ(spiders, "  3/25 SPIDERS");
        r.create("o_pause");
        r.frames(1);
        EXPECT_FALSE(r.drew_at(1240, 600)) << "nothing while paused";
    }
}
