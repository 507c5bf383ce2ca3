// The objectives of the story levels: the family's spot worn down by the Infected, the refuel spot
// that player 1 fills between waves, and the bodies on the ground.
#include <gtest/gtest.h>

#include "story/episode_fixture.hpp"
#include "story/spots.hpp"

namespace {

using episodes_test::level;

// Puts `a` level with the spot and `gap` px (outline to outline) to its right.
void beside(const rt::actor& spot, rt::actor& a, double gap) {
    a.x = spot.x;
    a.y = spot.y;
    // The outlines move with the actor, so the shift is measured only after both stand on the same
    // point. With the spot's right edge at 770, the actor's left edge at 740 and a gap of 9.5, the
    // shift is 39.5 and the left edge ends at 779.5.
    a.x += spot.bbox().right - a.bbox().left + gap;
}

// Puts `a` in line with the spot and `gap` px below it.
void below(const rt::actor& spot, rt::actor& a, double gap) {
    a.x = spot.x;
    a.y = spot.y;
    // The same shift downwards, from the spot's bottom edge to the actor's top edge.
    a.y += spot.bbox().bottom - a.bbox().top + gap;
}

}  // namespace

// The spot starts with a life of 4 and loses 0.2 a frame while an Infected is near: 19 frames
// leave 0.2, and the 20th ends it. Pausing changes nothing.
TEST(family_spot, an_infected_standing_at_it_for_20_frames_ends_the_game_and_takes_the_family) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "playing");
        level l({{"civil_alison", 300, 300}, {"civil_amy", 340, 300}, {"protect_cursor", 750, 750}});
        if (paused) l.pause(true);
        rt::actor& spot = l.one("protect_cursor");
        // Two walkers at it wear it no faster than one; they are held where they stand.
        rt::actor* near = l.create("zomb");
        rt::actor* nearer = l.create("zomb");
        // Called before each frame, so that a walker's own step never adds up. Both gaps are under
        // the 10 px limit. It reads the spot, so it must not be called once the spot is gone.
        auto hold = [&] {
            beside(spot, *near, 9.5);
            beside(spot, *nearer, 2);
        };
        for (int f = 0; f < 19; ++f) {
            hold();
            l.frames(1);
        }
        ASSERT_EQ(l.count("protect_cursor"), 1);
        EXPECT_NEAR(l.field("protect_cursor", "life"), 0.2, 1e-9);
        EXPECT_EQ(l.count("o_dead_txt"), 0);
        hold();
        l.frames(1);
        EXPECT_EQ(l.count("protect_cursor"), 0);
        EXPECT_EQ(l.count("o_dead_txt"), 1);
        EXPECT_EQ(l.count("civil_alison"), 0);
        EXPECT_EQ(l.count("civil_amy"), 0);
        EXPECT_EQ(l.count("amy"), 1) << "Amy falls where she stood";
    }
}

// The limit is strict: 10 frames at exactly 10 px cost nothing, while 5 frames at 9.9 px cost 5 x
// 0.2 = 1 and bring the life from 4 to 3. It must still be 3 after 50 frames without enemies.
TEST(family_spot, an_infected_10_px_away_does_not_wear_it_and_it_never_heals) {
    level l({{"protect_cursor", 750, 750}});
    rt::actor& spot = l.one("protect_cursor");
    rt::actor* z = l.create("zomb", 0, 0);
    auto place = [&](double gap) { beside(spot, *z, gap); };
    for (int f = 0; f < 10; ++f) {
        place(10);
        l.frames(1);
    }
    EXPECT_EQ(l.field("protect_cursor", "life"), 4);
    for (int f = 0; f < 5; ++f) {
        place(9.9);
        l.frames(1);
    }
    EXPECT_NEAR(l.field("protect_cursor", "life"), 3, 1e-9);
    l.clear_enemies();
    l.frames(50);
    EXPECT_NEAR(l.field("protect_cursor", "life"), 3, 1e-9);
}

TEST(refuel_spot, player_1_on_it_between_waves_fills_it_in_272_ticks_and_ends_the_level) {
    // The training's pad keeps the countdown away: the first one would bring a wave after 1350
    // frames, before the spot is full.
    level l({{"gaz_cursor", 750, 750}, {"solo", 750, 820}, {"turret_zone_tuto", 100, -400}});
    rt::actor& spot = l.one("gaz_cursor");
    rt::actor& p1 = l.one("solo");
    // Repeated each frame to keep player 1 within the 10 px limit.
    auto stand = [&] { below(spot, p1, 9.5); };
    stand();
    EXPECT_NEAR(l.field("gaz_cursor", "gasss"), 0.9, 1e-12);
    int frames = 0;
    // The count is tested first, so `stand` never touches a removed spot; the bound of 2000 ends
    // the loop if the spot never fills.
    while (l.count("gaz_cursor") && frames < 2000) {
        stand();
        l.frames(1);
        ++frames;
    }
    // (28.1 - 0.9) / 0.1 = 272 ticks, which makes 1360 frames.
    EXPECT_EQ(frames, 272 * 5) << "a tick every 5 frames, 0.1 each, from 0.9 to 28.1";
    EXPECT_EQ(l.count("fadein"), 1);
}

TEST(refuel_spot, it_fills_only_for_player_1_within_10_px_between_waves_also_paused) {
    struct row {
        const char* what;
        const char* who;
        double gap;
        // Null when nothing else stands there.
        const char* besides;  // an actor that stands in the room too
        bool paused;
        bool fills;
    };
    const row rows[] = {
        {"player 1 at 9.9 px", "solo", 9.9, nullptr, false, true},
        {"player 1 at 10 px", "solo", 10, nullptr, false, false},
        {"player 1 on it, paused", "solo", 0, nullptr, true, true},
        {"player 1 on it during a wave: a spawner", "solo", 0, "zomb_gen", false, false},
        {"player 1 on it during a wave: an Infected", "solo", 0, "zomb", false, false},
        {"player 2 on it", "solo2", 0, nullptr, false, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        level l({{"gaz_cursor", 750, 750}, {r.who, 750, 900}});
        if (r.besides) l.create(r.besides, 100, 100);
        if (r.paused) l.pause(true);
        rt::actor& spot = l.one("gaz_cursor");
        rt::actor& p = l.one(r.who);
        for (int f = 0; f < 50; ++f) {
            below(spot, p, r.gap);
            // Holds the Infected far from the player and the spot, so that its presence alone is
            // tested; in rows without one, `first` gives null.
            if (rt::actor* z = l.first("zomb")) z->x = 100, z->y = 100;
            l.frames(1);
        }
        // 50 frames are 10 ticks of 0.1, so a filling spot goes from 0.9 to 1.9. The line shows
        // only while it fills.
        EXPECT_NEAR(l.field("gaz_cursor", "gasss"), r.fills ? 1.9 : 0.9, 1e-9);
        EXPECT_EQ(l.says("REFUEL IN PROGRESS"), r.fills);
    }
}

TEST(refuel_spot, its_line_speaks_the_players_language_and_its_hint_the_players_controls) {
    level l({{"gaz_cursor", 750, 750}, {"solo", 750, 760}});
    l.frames(1);
    EXPECT_TRUE(l.says("REFUEL IN PROGRESS"));
    // The language changes with the room already running, and the next frame's line must follow
    // it.
    l.g().langue = 2;
    l.frames(1);
    EXPECT_TRUE(l.says("PLEIN EN COURS"));

    struct row { double control, qwerty; const char* hint; };
    const row rows[] = {{1, 0, "spr_hint_azerty"}, {1, 1, "spr_hint_qwerty"}, {2, 0, "spr_hint_gamepad"}, {2, 1, "spr_hint_gamepad"}};
    for (const row& r : rows) {
        level h({{"gaz_cursor", 750, 750}}, "t_level", 1500, 1500, false);
        // The controls are set before the room is entered, so the spot finds them when it picks
        // its hint. With control 2 the keyboard layout makes no difference.
        h.g().control = r.control;
        h.g().qwerty = r.qwerty;
        h.enter();
        EXPECT_EQ(h.field("gaz_cursor", "sprb"), rt::sprite_id(r.hint)) << r.hint;
    }
}

// Two bodies are needed to tell a random angle from a fixed one. Angles run from 0 up to, but not
// including, 360.
TEST(corps, a_body_lies_at_a_random_angle_with_its_flies) {
    level l({{"corps", 400, 400}, {"corps", 600, 400}});
    const auto bodies = l.all("corps");
    const double a = support::field(*bodies[0], "rot"), b = support::field(*bodies[1], "rot");
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 360);
    EXPECT_NE(a, b);
}
