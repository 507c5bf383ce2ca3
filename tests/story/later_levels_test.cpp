// The levels of EPISODES IV to VII: what each room starts with, the boss fight that ends with John's
// body, the wounded John's crawl, the shop's search spots and the marker at its doors, and the
// bodies that a blast reaches.
#include <gtest/gtest.h>

#include "runtime/draw.hpp"
#include "story/episode_fixture.hpp"
#include "story/spots.hpp"

namespace {

using episodes_test::level;

const rt::sound_ref battlezik{"battlezik"};
const rt::sound_ref bosstheme{"bosstheme"};
const rt::sprite_ref s_join{"spr_zone_to_join"};
const rt::type_ref t_debris_wall{"debris_wall"};

// Puts `a` in line with the spot and `gap` px (outline to outline) below it.
void below(const rt::actor& spot, rt::actor& a, double gap) {
    // The outline need not sit evenly about the origin, so `a` first takes the spot's position and
    // is then shifted by the distance between the two outlines. With a gap of 14.5 its top edge
    // ends 14.5 px under the spot's bottom edge.
    a.x = spot.x;
    a.y = spot.y;
    a.y += spot.bbox().bottom - a.bbox().top + gap;
}

// Looks through the world list that the last frame left behind, so a frame must run after a change
// before the answer means anything. Commands of other kinds are passed over by the get_if.
bool draws_sprite(level& l, int sprite) {
    for (const rt::draw_cmd& c : l.w().lists().world)
        if (const auto* s = std::get_if<rt::cmd_sprite>(&c); s && s->sprite == sprite) return true;
    return false;
}

}  // namespace

TEST(later_levels, each_room_writes_its_start_skins_loadout_and_objective) {
    struct row {
        const char* type;
        const char* room;
        // Numbers that no rule in the table writes, so a row that expects them shows what the
        // controller left alone: solo_lvl1C keeps both, solo_lvl6A takes 5000 in money but keeps
        // wave 17.
        double money, wave;  // 1234 and 17: left as they were
        double skin1, skin2;
        double wap;          // player 1's weapon in hand afterwards
        const char* objective;
    };
    const row rows[] = {
        {"mission_logic3", "solo_lvl3A", 12000, 3, 2, 3, 1, "OBJECTIVE: PROTECT THE TANK"},
        {"mission_logic3", "solo_lvl3B", 7000, 1, 2, 3, 2, "OBJECTIVE: KILL THIS MONSTER"},
        {"mission_logic3", "solo_lvl1C", 1234, 17, 2, 3, 1, "MISSION: PROTECT THE FAMILY"},
        {"mission_logic4", "solo_lvl4A", 5000, 2, 2, 4, 1, "OBJECTIVE: SECURE THE ENTRY"},
        {"mission_logic4", "solo_lvl4B", 7000, 2, 2, 4, 1, "OBJECTIVE: FIND RESOURCES"},
        {"mission_logic5", "solo_lvl5A", 5000, 3, 5, 6, 1, "OBJECTIVE: SURVIVE"},
        {"mission_logic5", "solo_lvl5B", 15000, 4, 5, 6, 1, "OBJECTIVE: SURVIVE"},
        {"mission_logic6", "solo_lvl6A", 5000, 17, 2, 4, 1, "OBJECTIVE: RETURN TO THE BASE"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.type) + " in " + r.room);
        // The last argument holds back the room's start until enter(), so the values set below are
        // in place when the controller runs. Player 1 stands before the controller in the list
        // because a loadout reaches only players made earlier.
        level l({{"solo", 750, 750}, {r.type}}, r.room, 1500, 1500, false);
        l.g().money = 1234;
        l.g().wave = 17;
        l.g().langue = 2;  // the fixed line reads the same in French
        l.enter();
        EXPECT_EQ(l.g().money, r.money);
        EXPECT_EQ(l.g().wave, r.wave);
        EXPECT_EQ(l.g().skin1, r.skin1);
        EXPECT_EQ(l.g().skin2, r.skin2);
        EXPECT_EQ(l.field("solo", "wap"), r.wap);
        if (r.wap == 2) {
            EXPECT_EQ(l.field("solo", "wap2b"), 200) << "an assault rifle each";
            EXPECT_EQ(l.field("solo", "wap1b"), 999);
        }
        // The room was entered in French, and one frame after the switch the English line must be
        // up, so the wording is picked while the room runs and not once at its start.
        l.g().langue = 1;
        l.frames(1);
        EXPECT_TRUE(l.says(r.objective));
    }
}

TEST(later_levels, the_boss_fight_ends_with_johns_body_and_the_boss_gone_leaving_the_spawners) {
    level l({{"solo", 750, 1300}, {"mission_logic3"}, {"spiderboss", 750, 260}, {"zomb_gen", 100, 100}}, "solo_lvl3B");
    l.frames(3);
    EXPECT_TRUE(l.w().sound().is_playing(battlezik.id()));
    l.create("jhonn", 700, 1000);
    l.frames(3);
    EXPECT_EQ(l.count("fadein"), 0) << "the boss still fights";
    // No frame may run between the boss's removal and the second body: with one body and no boss
    // the level would end there, and the case of two bodies would never be seen.
    l.one("spiderboss").remove();
    l.create("jhonn", 800, 1000);
    l.frames(3);
    EXPECT_EQ(l.count("fadein"), 0) << "two bodies are not John's one";
    l.first("jhonn")->remove();
    l.frames(1);
    EXPECT_EQ(l.count("fadein"), 1);
    EXPECT_EQ(l.count("zomb_gen"), 1) << "the waves still coming end with the room";
    l.frames(80);
    EXPECT_FALSE(l.w().sound().is_playing(battlezik.id())) << "the battle track stops with the room";
}

// John, struck down, crawls to the marked place around the rubble and dies there; a trail of blood
// from his 10th frame on, every 15; through a pause too.
TEST(wounded_john, he_crawls_round_the_rubble_to_his_place_and_dies_there) {
    // Six blocks 32 px apart, from x 670 to 830 at y 600, bar the straight line from John's start
    // at (750, 900) to the place at (750, 300).
    std::vector<rt::placed_actor> a{{"zone_ofdeath", 750, 300}};
    for (int i = 0; i < 6; ++i) a.push_back({"debris_wall", 670.0 + i * 32, 600});
    level l(a);
    l.pause(true);
    rt::actor* john = l.create("o_johnn_creep", 750, 900);
    std::vector<int> trail;
    double widest = 0;  // off his straight line, while level with the rubble
    int frame = 0;
    // The limit of 600 lies past his 500 frames, so the loop ends in a failed check and does not
    // hang if he never dies. `john` may be read only while the count shows he is still there.
    while (l.count("o_johnn_creep") && frame < 600) {
        const int drops = l.count("bloodbeam");
        l.frames(1);
        ++frame;
        if (l.count("bloodbeam") > drops) trail.push_back(frame);
        if (l.count("o_johnn_creep") && john->y > 560 && john->y < 660) widest = std::max(widest, std::abs(john->x - 750));
    }
    // The outer blocks have their origins 80 px to either side of x 750, so a detour of more than
    // 90 has gone past the end of the row.
    EXPECT_GT(widest, 90) << "round the rubble, not through it";
    ASSERT_EQ(l.count("o_johnn_creep"), 0);
    EXPECT_LT(frame, 500) << "he reached it before his strength ran out";
    ASSERT_GE(trail.size(), 3u);
    EXPECT_EQ(trail[0], 10);
    EXPECT_EQ(trail[1], 25);
    EXPECT_EQ(trail[2], 40);
    EXPECT_EQ(l.count("jhonn"), 1);
    rt::actor* body = l.first("jhonn");
    EXPECT_LE(rt::world::gap(*body, l.one("zone_ofdeath")), 30 + 2);
    EXPECT_NEAR(body->image_angle, 5, 1e-9) << "he lies at 5 degrees";
}

TEST(wounded_john, he_dies_where_he_is_when_his_500_frames_are_up) {
    level l({{"zone_ofdeath", 100, 100}});
    // About 1838 px from the place, too far to crawl in 500 frames, so this death can come only
    // from the time limit.
    l.create("o_johnn_creep", 1400, 1400);
    l.frames(499);
    EXPECT_EQ(l.count("o_johnn_creep"), 1);
    EXPECT_EQ(l.count("jhonn"), 0);
    l.frames(1);
    EXPECT_EQ(l.count("o_johnn_creep"), 0);
    ASSERT_EQ(l.count("jhonn"), 1);
    EXPECT_GT(l.first("jhonn")->x, 400) << "far from his place";
}

// A blast that reaches a body is spent on it and throws gore back off it; the body stays, and
// bursts again at the next blast.
TEST(story_bodies, a_blast_bursts_a_body_and_the_body_stays) {
    for (const char* body : {"jhonn", "stanley"}) {
        SCOPED_TRACE(body);
        level l({{body, 750, 750}});
        for (int blast = 1; blast <= 2; ++blast) {
            const int stains = l.count("blood_flooria"), drops = l.count("blood");
            l.create("explo_zone", 750, 750);
            l.frames(1);
            EXPECT_EQ(l.count(body), 1);
            EXPECT_EQ(l.count("explo_zone"), 0) << "the blast is spent on the body";
            EXPECT_EQ(l.count("blood_flooria"), stains + 1);
            EXPECT_GE(l.count("blood") - drops, 5);
        }
    }
}

// Only player 1 fills a search spot, within 15 px, and only between the waves: 70 ticks of 5 frames.
TEST(search_spot, player_1_within_15_px_between_waves_fills_it_in_70_ticks) {
    struct row {
        double gap;
        bool fills;
    };
    for (const row& r : {row{14.5, true}, row{15.5, false}}) {
        SCOPED_TRACE(r.gap);
        level l({{"search_cursor", 750, 750}, {"solo", 750, 850}, {"turret_zone_tuto", 100, -400}});
        rt::actor& spot = l.one("search_cursor");
        rt::actor& p1 = l.one("solo");
        int frames = 0;
        while (l.count("search_cursor") && frames < 500) {
            // Put back before each frame, so that nothing which moves the player can change the
            // gap under test.
            below(spot, p1, r.gap);
            l.frames(1);
            ++frames;
        }
        if (r.fills) {
            // 70 ticks of 5 frames make 350, well inside the loop's 500; the player who stands too
            // far off runs the full 500 without gaining a single tick.
            EXPECT_EQ(frames, 70 * 5);
            EXPECT_EQ(l.count("fadein"), 0) << "a search spot ends nothing by itself";
        } else {
            EXPECT_EQ(l.count("search_cursor"), 1);
            EXPECT_EQ(l.field("search_cursor", "gasss"), 0);
        }
    }
}

TEST(search_spot, during_a_wave_it_neither_fills_nor_shows_and_then_goes_on_where_it_was) {
    level l({{"search_cursor", 750, 750}, {"solo", 750, 850}, {"turret_zone_tuto", 100, -400}});
    rt::actor& spot = l.one("search_cursor");
    rt::actor& p1 = l.one("solo");
    for (int i = 0; i < 50; ++i) {
        below(spot, p1, 5);
        l.frames(1);
    }
    const double got = l.field("search_cursor", "gasss");
    // 50 frames are 10 ticks, so a tick adds 0.1 and a full search of 70 ticks comes to 7.
    EXPECT_NEAR(got, 1.0, 1e-9);
    EXPECT_TRUE(l.says("RESEARCH IN PROGRESS"));
    // One living Infected is enough to count as a wave. It is put back at its corner before each
    // frame so it can't reach the player.
    rt::actor* walker = l.create("zomb", 100, 100);
    for (int i = 0; i < 50; ++i) {
        below(spot, p1, 5);
        walker->x = 100;
        walker->y = 100;
        l.frames(1);
    }
    EXPECT_EQ(l.field("search_cursor", "gasss"), got);
    EXPECT_FALSE(l.says("RESEARCH IN PROGRESS"));
    walker->remove();
    l.g().langue = 2;
    for (int i = 0; i < 5; ++i) {
        below(spot, p1, 5);
        l.frames(1);
    }
    EXPECT_GT(l.field("search_cursor", "gasss"), got);
    EXPECT_TRUE(l.says("RECHERCHE EN COURS"));
}

TEST(search_spot, the_shop_is_done_once_no_spot_and_no_infected_is_left) {
    level l({{"solo", 750, 1300}, {"mission_logic4"}, {"search_cursor", 750, 750}, {"zomb", 200, 200}, {"zomb_gen", 100, 100}},
            "solo_lvl4B");
    l.one("search_cursor").remove();
    l.frames(2);
    EXPECT_EQ(l.count("fadein"), 0) << "an Infected is still in the shop";
    l.clear_enemies();
    l.frames(1);
    EXPECT_EQ(l.count("fadein"), 1);
    // Unlike the boss fight, this end leaves no spawner behind.
    EXPECT_EQ(l.count("zomb_gen"), 0);
}

TEST(join_marker, it_shows_only_between_the_waves) {
    level l({{"zone_to_join", 750, 750}, {"solo", 750, 1000}, {"turret_zone_tuto", 100, -400}});
    l.frames(1);
    EXPECT_TRUE(draws_sprite(l, s_join.id()));
    rt::actor* walker = l.create("zomb", 100, 100);
    l.frames(1);
    EXPECT_FALSE(draws_sprite(l, s_join.id()));
    // The walker goes before the spawner comes, so the last check shows that a spawner hides the
    // marker without that walker's help.
    walker->remove();
    l.create("zomb_gen", 100, 100);
    l.frames(1);
    EXPECT_FALSE(draws_sprite(l, s_join.id()));
}
