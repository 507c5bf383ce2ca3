// The props: what breaks the barrel and the small crate and what they leave, the barrel chains,
// the crates' knock, the trees over the players, the flying and standing helicopters, the
// generator's barrier and the story's bodies under a blast.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>
#include <string>
#include <vector>

#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "world/arena.hpp"

namespace {

struct props : ::testing::Test {
    void SetUp() override { arena::register_types(); }
};

int started(arena::room& a, const std::string& name) {
    const auto s = a.started();
    return static_cast<int>(std::count(s.begin(), s.end(), name));
}

const rt::voice* voice_of(arena::room& a, const char* sound) {
    for (const auto& v : a.w().sound().voices())
        if (v.sound == rt::sound_id(sound)) return &v;
    return nullptr;
}

}  // namespace

TEST_F(props, a_barrel_takes_three_bullets_each_with_a_flame_and_blows_where_it_stood) {
    arena::room a;
    rt::actor* barrel = a.make("red_barrel", 500, 500);
    for (int i = 1; i <= 3; ++i) {
        arena::strike(a, "bulletplay_niv1", 500, 500);
        a.frames(1);
        EXPECT_EQ(a.count("bulletplay_niv1"), 0) << "the barrel ends the bullet";
        EXPECT_EQ(a.count("fire2"), i);
    }
    EXPECT_EQ(arena::field(*barrel, "life"), 0);
    EXPECT_EQ(a.count("explo_zone"), 0) << "it breaks in its own update";
    a.frames(1);
    EXPECT_EQ(a.count("red_barrel"), 0);
    ASSERT_EQ(a.count("explo_zone"), 1);
    EXPECT_EQ(a.first("explo_zone")->x, 500);
}

// Barrels 80 px apart, so each blast reaches only its neighbours: the row goes off within a frame
// or one barrel a frame (by the order they were placed in), and every barrel leaves a blast of
// its own that lives its full 10 frames.
TEST_F(props, a_row_of_barrels_goes_off_and_each_leaves_its_own_blast) {
    for (bool left_first : {true, false}) {
        arena::room a;
        for (int i = 0; i < 4; ++i) a.make("red_barrel", left_first ? 300 + 80 * i : 540 - 80 * i, 500);
        a.make("explo_zone", 220, 500);
        int f = 0;
        while (a.count("red_barrel") > 0 && f < 10) {
            a.frames(1);
            ++f;
        }
        EXPECT_EQ(f, left_first ? 1 : 4);
        EXPECT_EQ(a.count("explo_zone"), 5) << left_first;
        a.frames(10 - f);
        EXPECT_EQ(a.count("explo_zone"), 4) << "the first blast has ended";
        a.frames(f);
        EXPECT_EQ(a.count("explo_zone"), 0);
    }
}

TEST_F(props, one_blast_breaks_both_barrels_it_reaches_and_each_makes_its_own) {
    arena::room a;
    a.make("red_barrel", 460, 500);
    a.make("red_barrel", 540, 500);
    a.make("explo_zone", 500, 500);
    a.frames(1);
    EXPECT_EQ(a.count("red_barrel"), 0);
    EXPECT_EQ(a.count("explo_zone"), 3);
    EXPECT_EQ(a.count("shockwave"), 3);
    EXPECT_EQ(a.count("o_zonebomb"), 3);
}

// Dropped onto a hedge the barrel rolls out of it, 6 px a frame away from the block's centre.
TEST_F(props, a_barrel_on_a_hedge_is_pushed_out_of_it) {
    arena::room a({{"wall", 496, 484}});
    rt::actor* barrel = a.make("red_barrel", 500, 500);
    double last_gap = std::hypot(barrel->x - 512, barrel->y - 500);
    int frames = 0;
    while (rt::world::overlap(*barrel, *a.first("wall")) && frames < 20) {
        a.frames(1);
        const double gap = std::hypot(barrel->x - 512, barrel->y - 500);
        EXPECT_NEAR(gap - last_gap, 6, 0.1);
        last_gap = gap;
        ++frames;
    }
    EXPECT_FALSE(rt::world::overlap(*barrel, *a.first("wall")));
    EXPECT_LT(barrel->x, 500) << "pushed to the left, away from the block";
    a.frames(5);
    EXPECT_EQ(barrel->x, barrel->xprevious) << "free of the block it stands";
}

TEST_F(props, the_small_crate_takes_six_bullets_but_one_kick_or_blast) {
    struct row { const char* what; int times; };
    const row rows[] = {{"bulletplay_niv1", 5}, {"bulletplay_niv1", 6}, {"o_cross", 1}, {"o_cross2", 1}, {"explo_zone", 1}};
    for (const row& r : rows) {
        arena::room a;
        a.make("tite_box", 500, 500);
        for (int i = 0; i < r.times; ++i) {
            arena::strike(a, r.what, 500, 500);
            a.frames(1);
        }
        a.frames(1);
        const bool broken = std::string(r.what) != "bulletplay_niv1" || r.times == 6;
        EXPECT_EQ(a.count("tite_box"), broken ? 0 : 1) << r.what << " x" << r.times;
    }
}

TEST_F(props, a_broken_crate_leaves_boards_by_the_detail_level_and_at_most_two_breaking_sounds) {
    struct row { double details; int sliding, lying; };
    for (const row& r : {row{1, 4, 1}, row{0, 0, 1}}) {
        arena::room a;
        a.set("details", r.details);
        a.make("tite_box", 500, 500)->remove();
        EXPECT_EQ(a.count("o_part_b"), r.sliding) << r.details;
        EXPECT_EQ(a.count("o_part_b_stay"), r.lying) << r.details;
        EXPECT_EQ(a.count("snd_crate"), 1);
    }
    arena::room a;
    for (int i = 0; i < 3; ++i) a.make("tite_box", 400 + 40 * i, 500);
    a.make("explo_zone", 440, 500);
    a.frames(1);
    EXPECT_EQ(a.count("tite_box"), 0);
    EXPECT_EQ(a.count("snd_crate"), 2);
}

// The rocket ends on the crate rather than flying through, and its own blast breaks it.
TEST_F(props, a_rocket_stops_on_the_small_crate_and_its_blast_breaks_it) {
    arena::room a;
    a.make("tite_box", 500, 500);
    rt::actor* rocket = a.make("bulletplay_niv2", 440, 500);
    rocket->direction = 0;
    rt::handle<> h(rocket);
    a.frames(1);
    EXPECT_FALSE(h);
    ASSERT_EQ(a.count("explo_zone"), 1);
    EXPECT_LT(a.first("explo_zone")->x, 520);
    a.frames(1);
    EXPECT_EQ(a.count("tite_box"), 0);
}

// The knock on wood: a shot plays it at one of five pitches, not over itself; a kick replays it
// at the last shot's pitch. The block stops the shot with a spark; over the low crate it flies on.
TEST_F(props, shots_knock_on_the_crates_and_the_block_stops_them) {
    struct row { const char* prop; double gain; bool stops; };
    for (const row& r : {row{"tite_box", 2, true}, row{"box", 1, false}, row{"block", 1, true}}) {
        arena::room a;
        a.make(r.prop, 500, 500);
        a.started();
        rt::handle<> shot(arena::strike(a, "bulletplay_niv1", 500, 500));
        a.frames(1);
        EXPECT_EQ(started(a, "caisse_snd"), 1) << r.prop;
        const rt::voice* v = voice_of(a, "caisse_snd");
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(a.w().sound().gain(rt::sound_id("caisse_snd")), r.gain) << r.prop;
        const double pitch = a.w().sound().pitch(rt::sound_id("caisse_snd"));
        EXPECT_TRUE(pitch == 0.6 || pitch == 0.8 || pitch == 1.0 || pitch == 1.2 || pitch == 1.4) << pitch;
        EXPECT_EQ(static_cast<bool>(shot), !r.stops) << r.prop;
        EXPECT_EQ(a.count("particle"), std::string(r.prop) == "block" ? 1 : 0) << r.prop;
        arena::strike(a, "bulletplay_niv1", 500, 500);
        a.frames(1);
        EXPECT_EQ(started(a, "caisse_snd"), 0) << "not over itself: " << r.prop;
    }
    arena::room a;
    a.make("tite_box", 500, 500);
    arena::strike(a, "bulletplay_niv1", 500, 500);
    a.frames(1);
    const double pitch = a.w().sound().pitch(rt::sound_id("caisse_snd"));
    a.frames(10);  // the knock has ended
    a.started();
    arena::strike(a, "o_cross", 500, 500);
    a.frames(1);
    EXPECT_EQ(started(a, "caisse_snd"), 1);
    EXPECT_EQ(a.w().sound().gain(rt::sound_id("caisse_snd")), 1);
    EXPECT_EQ(a.w().sound().pitch(rt::sound_id("caisse_snd")), pitch);
}

TEST_F(props, a_blast_on_a_generator_and_a_player_hurts_only_the_first_handled) {
    arena::room a;
    rt::actor* gen = a.make("turelec", 500, 500);
    rt::actor* p1 = a.make("solo", 520, 500);
    a.make("o_zonebomb", 510, 500);
    a.frames(1);
    const double lost = (200 - arena::field(*gen, "life")) + (100 - arena::field(*p1, "life"));
    EXPECT_EQ(lost, 10);
    EXPECT_EQ(a.count("o_zonebomb"), 0);
}

TEST_F(props, the_barrier_falls_with_the_last_generator) {
    arena::room a;
    rt::actor* g1 = a.make("turelec", 300, 300);
    rt::actor* g2 = a.make("turelec", 600, 300);
    a.make("barriere", 450, 500);
    a.make("barriere", 450, 600);
    g1->remove();
    a.frames(1);
    EXPECT_EQ(a.count("barriere"), 2);
    arena::set_field(*g2, "life", 0);
    a.frames(1);
    EXPECT_EQ(a.count("turelec"), 0);
    a.frames(1);
    EXPECT_EQ(a.count("barriere"), 0);
}

namespace {

// The opacity of the last drawing of a sprite in the world pass, or -1 when it was not drawn.
double drawn_alpha(arena::room& a, const char* sprite) {
    double alpha = -1;
    for (const auto& c : a.w().lists().world)
        if (const auto* s = std::get_if<rt::cmd_sprite>(&c))
            if (s->sprite == rt::sprite_id(sprite)) alpha = s->alpha;
    return alpha;
}

}  // namespace

// A player walking under the crown sees the tree half clear until its box leaves the tree's.
TEST_F(props, a_tree_clears_while_a_player_stands_under_it) {
    arena::room a;
    a.w().view().x = 0;
    a.w().view().y = 0;
    a.make("o_tree", 500, 400);
    rt::actor* p = a.make("t_player", 800, 400);
    std::vector<double> seen;
    for (double x : {800.0, 540.0, 500.0, 460.0, 300.0}) {
        p->x = x;
        a.frames(1);
        seen.push_back(drawn_alpha(a, "spr_tree"));
    }
    EXPECT_EQ(seen, (std::vector<double>{1, 0.5, 0.5, 0.5, 1}));
    a.make("t_friend", 500, 400);  // the AI mate is no player: the tree stays whole for it
    p->x = 900;
    a.frames(1);
    EXPECT_EQ(drawn_alpha(a, "spr_tree"), 1);
}

TEST_F(props, trees_draw_only_near_the_view_and_the_second_kind_only_near_the_music_marker) {
    struct row { const char* tree; double x; bool marker; double marker_x; bool drawn; };
    const row rows[] = {
        {"o_tree", 1400, false, 0, true},   // its box reaches within 100 px of the view
        {"o_tree", 1500, false, 0, false},
        {"o_tree2", 600, false, 0, false},  // no marker in the room
        {"o_tree2", 600, true, 2000, true},
        {"o_tree2", 600, true, 2200, false},
    };
    for (const row& r : rows) {
        arena::room a({}, 3000, 1500);
        a.w().view().x = 0;
        a.w().view().y = 0;
        if (r.marker) a.make("no_zik", r.marker_x, 400);
        a.make(r.tree, r.x, 400);
        a.frames(1);
        const char* sprite = std::string(r.tree) == "o_tree" ? "spr_tree" : "spr_tree2";
        EXPECT_EQ(drawn_alpha(a, sprite) >= 0, r.drawn) << r.tree << " at " << r.x << " marker " << r.marker_x;
    }
}

TEST_F(props, the_helicopter_flies_left_and_shakes_the_view_even_through_the_pause) {
    arena::room a({}, 3000, 1500);
    rt::actor* cam = a.make("cam_p1", 640, 360);
    rt::actor* h = a.make("o_helico", 2000, 400);
    h->image_angle = 80;
    EXPECT_NE(voice_of(a, "helicosnd"), nullptr);
    EXPECT_TRUE(voice_of(a, "helicosnd")->loop);
    a.make("o_pause", 0, 0);
    a.frames(20);
    EXPECT_EQ(h->x, 2000 - 20 * 8);
    EXPECT_NEAR(h->image_angle, 88.0, 0.81) << "it turns up to 88 degrees only";
    EXPECT_EQ(arena::field(*h, "rotative"), -50 * 20);
    EXPECT_EQ(arena::field(*cam, "intensity"), 5);
    EXPECT_EQ(a.count("onde_helico"), 1) << "a rotor wash every 10 frames, each living 10";
    h->x = -300;
    a.frames(1);
    EXPECT_EQ(a.count("o_helico"), 0);
    EXPECT_FALSE(a.w().sound().is_playing(rt::sound_id("helicosnd")));
}

TEST_F(props, the_standing_helicopter_turns_its_rotor_silently_in_place) {
    arena::room a;
    a.started();
    rt::actor* h = a.make("o_helictrailer", 700, 400);
    a.frames(25);
    EXPECT_EQ(h->x, 700);
    EXPECT_EQ(h->image_angle, 0);
    EXPECT_EQ(arena::field(*h, "rotative"), -50 * 25);
    EXPECT_EQ(a.count("onde_helico"), 1);
    EXPECT_EQ(started(a, "helicosnd"), 0);
}

// A blast that reaches a body is spent on it: the walker beyond lives on, the body stays where
// the story needs it, and gore flies.
TEST_F(props, a_blast_on_a_story_body_is_spent_on_it_and_throws_gore) {
    for (const char* body : {"jhonn", "stanley"}) {
        arena::room a;
        a.make(body, 500, 500);
        a.make("zomb", 540, 500);
        a.make("explo_zone", 520, 500);
        a.frames(1);
        EXPECT_EQ(a.count(body), 1) << body;
        EXPECT_EQ(a.count("zomb"), 1) << body;
        EXPECT_EQ(a.count("explo_zone"), 0) << body;
        EXPECT_EQ(a.count("blood_flooria"), 1) << body;
        EXPECT_GT(a.count("blood"), 0) << body;
    }
}

// A shot at 70 px a frame meets the barrel, the small crate or the block at every distance and
// phase of its travel, ends there and never reaches the walker standing behind.
TEST_F(props, shots_meet_the_props_along_their_path_at_every_distance) {
    struct row { const char* prop; const char* lost; };
    for (const row& r : {row{"red_barrel", "life"}, row{"tite_box", "life"}, row{"block", nullptr}}) {
        for (double d = 20; d <= 320; d += 7) {
            for (double off : {-6.0, 0.0, 6.0}) {
                arena::room a;
                rt::actor* prop = a.make(r.prop, 500, 500);
                a.make("zomb", 560, 500 + off);
                rt::actor* shot = a.make("bulletplay_niv1", 500 - d, 500 + off);
                shot->direction = 0;
                rt::handle<> h(shot);
                for (int f = 0; f < 8 && h; ++f) a.frames(1);
                EXPECT_FALSE(h) << r.prop << " at " << d << " off " << off;
                if (r.lost) {
                    EXPECT_EQ(arena::field(*prop, r.lost), std::string(r.prop) == "red_barrel" ? 2 : 5)
                        << r.prop << " at " << d;
                }
                ASSERT_EQ(a.count("zomb"), 1);
                EXPECT_EQ(arena::field(*a.first("zomb"), "touched"), 0) << r.prop << " at " << d << " off " << off;
            }
        }
    }
}
