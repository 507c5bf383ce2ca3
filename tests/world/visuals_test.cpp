// Blood, splashes and decals, sparks and flashes, debris, death sprites, floor stains and the
// switched-off types. The view of the test room is 1280 x 720 at the origin; x 1400 is out of it.
#include <gtest/gtest.h>

#include <variant>

#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "world/arena.hpp"
#include "world/effects.hpp"

namespace {

using arena::field;

// The arena types are registered before a test body runs, because the tests build their rooms by
// type name.
struct visuals : ::testing::Test {
    void SetUp() override { arena::register_types(); }
};

// A droplet as a creator throws it.
rt::actor* droplet(arena::room& a, const char* type, double x, double y, double speed, double dir) {
    // The speed, direction and opacity are written after give_spray, so the values a test computes
    // from are the ones in force when its first frame runs.
    rt::actor* d = a.make(type, x, y);
    world::give_spray(*d, 0, world::spray_form::death);
    d->speed = speed;
    d->direction = dir;
    d->image_alpha = 1;
    return d;
}

// Sprites drawn into a render target in this frame's world list.
std::vector<int> baked_into(const rt::world& w, int target) {
    // Replays the draw commands in order and keeps track of the target in force. A sprite command
    // carries no target here, so only its place between a set and a reset tells where it lands; -1
    // stands for drawing outside a render target.
    std::vector<int> out;
    int current = -1;
    for (const auto& c : w.lists().world) {
        if (const auto* s = std::get_if<rt::cmd_target_set>(&c)) current = s->target;
        if (std::holds_alternative<rt::cmd_target_reset>(c)) current = -1;
        if (const auto* s = std::get_if<rt::cmd_sprite>(&c))
            if (current == target) out.push_back(s->sprite);
    }
    return out;
}

}  // namespace

// Opacity falls by 0.025 a frame in view: after 32 frames it is 1 - 32 * 0.025 = 0.2 and the
// droplet still lives, and the 33rd takes it below and turns it into a splash. Even at a steady
// speed of 5 it would rise only 165 px from y 300 in that time, so it stays in view throughout.
TEST_F(visuals, a_droplet_in_view_slows_and_fades_out_of_view_flies_on) {
    arena::room a;
    // The droplet in view is held by a handle because it ends during the test and the handle then
    // reads as false. The other one is a plain pointer, read only after the first frame.
    rt::handle<> seen = droplet(a, "blood", 300, 300, 5, 90);
    rt::actor* unseen = droplet(a, "blood", 1400, 1000, 5, 90);
    a.frames(1);
    EXPECT_NEAR(seen->image_alpha, 0.975, 1e-9);
    EXPECT_NEAR(seen->speed, 4.5, 1e-9);
    EXPECT_EQ(unseen->image_alpha, 1);
    EXPECT_EQ(unseen->speed, 5);
    // From opacity 1, 0.2 is passed on the 33rd fade.
    a.frames(31);
    EXPECT_TRUE(seen);
    a.frames(1);
    EXPECT_FALSE(seen);
    EXPECT_EQ(a.count("splash"), 1);
}

// Out of view the droplet keeps its speed of 8, so five frames carry it at most 40 px down from y
// 1480. The splash must lie below 1480, which shows that it is made where the droplet went and not
// where it started.
TEST_F(visuals, a_droplet_leaving_the_room_leaves_its_splash_only_at_high_detail) {
    for (double details : {1.0, 0.0}) {
        arena::room a;
        a.set("details", details);
        droplet(a, "bloodgre", 1400, 1480, 8, 270);  // out of view, flying down out of the room
        a.frames(5);
        EXPECT_EQ(a.count("bloodgre"), 0);
        EXPECT_EQ(a.count("splashgre"), details == 1 ? 1 : 0);
        if (details == 1) {
            EXPECT_GT(a.first("splashgre")->y, 1480);
        }
    }
}

// The choice between baking and vanishing is already in the splash's stay field while it waits out
// of view; moving it into view only carries the choice out. With 30 splashes of each kind, about
// 30 / 3 + 30 / 5 = 16 bakes are expected against 44 that vanish, which leaves both closing checks
// a wide margin.
TEST_F(visuals, a_splash_waits_for_the_view_then_vanishes_or_bakes) {
    arena::room a;
    rt::actor* surface = a.make("o_infiniblood", 0, 0);
    int target = static_cast<int>(field(*surface, "surf"));
    ASSERT_TRUE(a.w().target_exists(target));
    a.frames(3);  // past the surface's first clear
    int baked = 0, vanished = 0;
    for (int i = 0; i < 60; ++i) {
        rt::handle<> s = a.make(i % 2 ? "splash" : "splashgre", 1400, 900);
        a.frames(2);
        ASSERT_TRUE(s);  // out of view nothing happens
        // Read before the next frame, since the splash is gone after it.
        double stay = field(*s.get(), "stay");
        s->x = 300;
        s->y = 300;
        a.frames(1);
        ASSERT_FALSE(s);
        // The list holds one frame's drawing, so a size of 1 means this splash alone and not the
        // ones baked in earlier rounds.
        std::vector<int> sprites = baked_into(a.w(), target);
        if (stay == 2) {
            ++baked;
            ASSERT_EQ(sprites.size(), 1u);
            EXPECT_EQ(sprites[0], rt::sprite_id(i % 2 ? "spr_splash" : "spr_splashgre"));
        } else {
            ++vanished;
            EXPECT_TRUE(sprites.empty());
        }
    }
    EXPECT_GT(baked, 0);
    EXPECT_GT(vanished, baked);  // 1 in 3 and 1 in 5 bake
}

// The stay value is forced to 2, the one that asks for baking, so the result does not hang on
// chance: with no surface in the room the ten marks must still end instead of waiting for one.
TEST_F(visuals, without_a_decal_surface_decals_vanish) {
    arena::room a;
    for (int i = 0; i < 10; ++i) arena::set_field(*a.make("object32", 300, 300), "stay", 2);
    a.frames(1);
    EXPECT_EQ(a.count("object32"), 0);
}

// The second surface is made one frame after the first. Frame 2 is therefore the first one's clear
// and frame 3 the second one's, and that later clear wipes the older surface as well.
TEST_F(visuals, the_decal_surface_clears_two_frames_after_creation_and_is_freed_at_room_end) {
    arena::room a;
    rt::actor* first = a.make("o_infiniblood", 0, 0);
    a.frames(1);
    rt::actor* second = a.make("o_infiniblood", 0, 0);
    // The target ids are copied out here so that they can still be looked up after the room
    // restart without touching the two actors.
    int t1 = static_cast<int>(field(*first, "surf")), t2 = static_cast<int>(field(*second, "surf"));
    // Counts the clear commands issued while the given target is in force, in the latest frame
    // only. A count of 1 thus means a clear in that very frame, not a running total.
    auto clears = [&](int target) {
        int n = 0, current = -1;
        for (const auto& c : a.w().lists().world) {
            if (const auto* s = std::get_if<rt::cmd_target_set>(&c)) current = s->target;
            if (std::holds_alternative<rt::cmd_clear>(c) && current == target) ++n;
        }
        return n;
    };
    a.frames(1);
    EXPECT_EQ(clears(t1), 1);  // its own timer
    a.frames(1);
    EXPECT_EQ(clears(t1), 1);  // the second one's timer clears both
    EXPECT_EQ(clears(t2), 1);
    // Decals go into the oldest surface.
    rt::actor* scorch = a.make("object32", 300, 300);
    arena::set_field(*scorch, "stay", 2);
    a.frames(1);
    EXPECT_EQ(baked_into(a.w(), t1).size(), 1u);
    EXPECT_TRUE(baked_into(a.w(), t2).empty());
    a.w().restart_room();
    a.frames(1);
    EXPECT_FALSE(a.w().target_exists(t1));
    EXPECT_FALSE(a.w().target_exists(t2));
}

// A stay value of 1 selects the fading mark, where 2 selects baking. No surface is needed for it:
// the mark lives through frame 100 and ends on frame 101.
TEST_F(visuals, a_scorch_mark_that_stays_visible_fades_in_a_hundred_frames_in_view) {
    arena::room a;
    rt::handle<> s = a.make("object32", 300, 300);
    arena::set_field(*s.get(), "stay", 1);
    a.frames(100);
    EXPECT_TRUE(s);
    a.frames(1);
    EXPECT_FALSE(s);
}

// Checking one frame before the end and again at the end pins the lifetime exactly, so a change of
// a single frame in either direction fails. A new room for each row keeps leftovers of one type
// from affecting the next.
TEST_F(visuals, lifetimes_of_fire_sparks_flashes_and_bursts) {
    // Frames each lives when in view from its creation.
    struct row { const char* type; int life; };
    const row rows[] = {{"fire1", 67}, {"fire2", 21}, {"fire_croll", 51}, {"elec", 67}, {"o_gaz", 67},
                        {"o_burp", 67}, {"exploart", 25}, {"zomdie", 20}, {"spidie", 20}, {"o_dogdie", 20},
                        {"flash_gun_end", 5}, {"bloodbeam", 11}, {"blood_flooria", 201}};
    for (const row& r : rows) {
        arena::room a;
        rt::handle<> v = a.make(r.type, 640, 360);
        // Speed is zeroed so that the actor stays at the middle of the view; drifting out could
        // change how it ages, as it does for droplets.
        v->speed = 0;
        v->direction = 0;
        a.frames(r.life - 1);
        EXPECT_TRUE(v) << r.type;
        a.frames(1);
        EXPECT_FALSE(v) << r.type;
    }
}

// The opacity is still 1 after 20 frames, so no fade is at work here, yet the end comes at 25
// frames, the same as for a flash in view.
TEST_F(visuals, an_explosion_flash_out_of_view_ends_with_its_animation) {
    arena::room a;
    rt::handle<> f = a.make("exploart", 1400, 1400);
    a.frames(20);
    EXPECT_EQ(f->image_alpha, 1);
    a.frames(5);
    EXPECT_FALSE(f);
}

TEST_F(visuals, a_hit_burst_slows_its_animation_once_seen) {
    arena::room a;
    rt::actor* hidden = a.make("bloodbeam", 1400, 1400);
    rt::actor* seen = a.make("bloodbeam", 300, 300);
    a.frames(2);
    EXPECT_EQ(hidden->image_speed, 1);
    EXPECT_EQ(seen->image_speed, 0.7);
}

// Debris loses 1 px of speed a frame before it moves. From speed 3 it goes 2 + 1 = 3 px and stops
// on the third frame. From speed 12 it would need twelve frames to stop, so its disappearance
// within ten, with nothing baked on the tenth, comes from the timer.
TEST_F(visuals, crate_debris_bakes_where_it_stops_unless_its_timer_ends_first) {
    arena::room a;
    rt::actor* surface = a.make("o_infiniblood", 0, 0);
    int target = static_cast<int>(field(*surface, "surf"));
    a.frames(3);
    rt::handle<> slow = a.make("o_part_b", 300, 300);
    slow->speed = 3;
    slow->direction = 0;
    a.frames(2);  // 3 -> 2, 1: moving
    EXPECT_NEAR(slow->x, 303, 1e-9);
    a.frames(1);  // 1 -> 0: it stops and bakes
    EXPECT_FALSE(slow);
    EXPECT_EQ(baked_into(a.w(), target).size(), 1u);
    rt::handle<> fast = a.make("o_part_b", 300, 300);
    fast->speed = 12;
    a.frames(10);
    EXPECT_FALSE(fast);
    EXPECT_TRUE(baked_into(a.w(), target).empty());
}

// The wall is placed 20 px to the right of the debris, a distance that speed 12 covers within
// three frames.
TEST_F(visuals, debris_stops_on_a_debris_wall) {
    arena::room a({{"debris_wall", 320, 284}});
    rt::handle<> lying = a.make("o_part_b_stay", 300, 300);
    lying->speed = 12;
    lying->direction = 0;
    a.frames(3);
    EXPECT_EQ(lying->speed, 0);
    double x = lying->x;
    a.frames(10);
    EXPECT_EQ(lying->x, x);
    EXPECT_TRUE(lying);
    // 3 + 10 frames have already run, so these bring the total to 403, just past the lifetime of
    // 400.
    a.frames(390);
    EXPECT_FALSE(lying);  // its 400 frames are over
}

// With one player in the room the stain's hundredth frame brings the screen, with two it does not.
// Both kinds of stain are present, and still exactly one screen may appear.
TEST_F(visuals, the_last_players_floor_stain_brings_the_game_over_screen) {
    struct row { int players; bool game_over; };
    for (const row& r : {row{1, true}, row{2, false}}) {
        arena::room a;
        for (int i = 0; i < r.players; ++i) a.make("t_player", 600 + 40 * i, 300);
        a.make("blood_floor", 600, 300);
        a.make("blood_flooria", 600, 300);
        a.frames(99);
        EXPECT_EQ(a.count("o_dead_txt"), 0);
        a.frames(1);
        EXPECT_EQ(a.count("o_dead_txt"), r.game_over ? 1 : 0) << r.players;
    }
    // A screen already up is not made twice.
    arena::room a;
    a.make("t_player", 600, 300);
    a.make("o_dead_txt", 0, 0);
    a.make("blood_floor", 600, 300);
    a.make("o_pause", 0, 0);  // the stain's timer runs during a pause
    a.frames(100);
    EXPECT_EQ(a.count("o_dead_txt"), 1);
}

// The check comes straight after make, before a frame runs, so the actor must have ended itself
// while it was being created. The pointer can still be asked whether it is alive at that moment.
TEST_F(visuals, switched_off_types_are_gone_at_once) {
    arena::room a;
    for (const char* t : {"o_part_bullet1", "o_part_bullet2", "o_part_bullet3", "o_blshit", "o_bllexplo",
                          "o_spiexplo", "o_part_to", "o_smoke", "o_fumi", "o_oldblood_gen", "o_cadavre",
                          "o_cadavre_walker", "o_cadavre_runner", "o_mouche"}) {
        rt::actor* s = a.make(t, 300, 300);
        EXPECT_FALSE(s->alive()) << t;
    }
    // This type depends on the detail setting, which it reads at creation, so the setting has to
    // be changed before make.
    a.set("details", 0);
    EXPECT_FALSE(a.make("o_blshit2", 300, 300)->alive());
    a.set("details", 1);
    EXPECT_TRUE(a.make("o_blshit2", 300, 300)->alive());
}
