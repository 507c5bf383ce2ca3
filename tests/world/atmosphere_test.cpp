// The darkness of the light engines over the wave cycle and the lights they punch, rain and
// storm, the scanline overlay, the old television pass and the dark veil, as the world records
// them. The view of the test room is 1280 x 720 at the origin. What the renderer makes of it is
// tested in tests/platform/atmosphere_render_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <variant>

#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "world/arena.hpp"
#include "world/light_engines.hpp"

namespace {

using arena::field;

struct atmosphere : ::testing::Test {
    void SetUp() override { arena::register_types(); }
};

// What this frame's world list drew into a target: the veil rectangles' opacities, the
// pictures and circles, and the blend mode each was drawn with.
struct into_target {
    std::vector<double> veils;
    std::vector<rt::cmd_sprite> sprites;
    std::vector<rt::cmd_circle> circles;
    // Grows with sprites and circles alike, so index i matches sprites[i] or circles[i] as long as
    // a target receives just one of the two kinds, as in the tests that read it.
    std::vector<rt::blend_mode> light_blends;
    int clears = 0;
};
// Replays the world list in order, tracking which target is current and which blend mode is set,
// and collects what was drawn while the given target was current. A target that was never set this
// frame gives empty lists, which the lost-target test relies on.
into_target drawn_into(const rt::world& w, int target) {
    into_target out;
    // -1 means that no target is set, so drawing straight to the world is left out.
    int current = -1;
    rt::blend_mode blend = rt::blend_mode::normal;
    for (const auto& c : w.lists().world) {
        if (const auto* s = std::get_if<rt::cmd_target_set>(&c)) current = s->target;
        if (std::holds_alternative<rt::cmd_target_reset>(c)) current = -1;
        // Tracked before the target check below, because a blend mode set outside the target still
        // applies once drawing moves into it.
        if (const auto* b = std::get_if<rt::cmd_blend>(&c)) blend = b->mode;
        if (current != target) continue;
        if (const auto* r = std::get_if<rt::cmd_rect>(&c)) out.veils.push_back(r->alpha);
        if (const auto* s = std::get_if<rt::cmd_sprite>(&c)) {
            out.sprites.push_back(*s);
            out.light_blends.push_back(blend);
        }
        if (const auto* s = std::get_if<rt::cmd_circle>(&c)) {
            out.circles.push_back(*s);
            out.light_blends.push_back(blend);
        }
        if (std::holds_alternative<rt::cmd_clear>(c)) ++out.clears;
    }
    return out;
}

// Fields are read as doubles while the world takes target handles as ints. Reading the field
// afresh matters after a loss, when an engine may hold a new handle.
int target_of(rt::actor& a, const char* f = "surf") { return static_cast<int>(field(a, f)); }

// A standing flame puff whose opacity the test holds.
rt::actor* still(arena::room& a, const char* type, double x, double y, double alpha) {
    rt::actor* s = a.make(type, x, y);
    s->speed = 0;
    s->image_speed = 0;
    s->image_alpha = alpha;
    return s;
}

}  // namespace

// ---------------------------------------------------------------- light engines

TEST_F(atmosphere, the_darkness_follows_the_wave_cycle_and_rests_a_step_past_each_bound) {
    // The level in sun is the veil's opacity, so a higher value is darker. It moves 0.01 a frame
    // until it has passed its bound, and so rests one step beyond: 0.19 for the light bound of
    // 0.2, and 0.61 for the dark bound of 0.6.
    arena::room a;
    rt::actor* countdown = a.make("next_wave_in", 0, 0);
    rt::actor* e = a.make("o_light_engine_final", 0, 0);
    const int t = target_of(*e);
    ASSERT_TRUE(a.w().target_exists(t));
    EXPECT_EQ(field(*e, "sun"), 0.2);
    // The level in which the countdown runs from the first frame lifts a step and rests.
    a.frames(1);
    EXPECT_NEAR(field(*e, "sun"), 0.19, 1e-9);
    EXPECT_NEAR(drawn_into(a.w(), t).veils.at(0), 0.2, 1e-9);  // the update drew before it moved
    a.frames(20);
    EXPECT_NEAR(field(*e, "sun"), 0.19, 1e-9);
    // The wave: 0.01 a frame, 42 frames from 0.19 to 0.61, then at rest; a pause holds nothing.
    countdown->remove();
    a.frames(10);
    a.make("o_pause", 0, 0);
    // With the ten frames before the pause this makes 41 steps, 0.19 + 0.41 = 0.60. Had the pause
    // stopped the level, it would still be near 0.29.
    a.frames(31);
    EXPECT_NEAR(field(*e, "sun"), 0.60, 1e-9);
    // Standing on the bound is not yet past it, so one more step is taken.
    a.frames(1);
    EXPECT_NEAR(field(*e, "sun"), 0.61, 1e-9);
    a.first("o_pause")->remove();
    a.frames(30);
    EXPECT_NEAR(field(*e, "sun"), 0.61, 1e-9);
    EXPECT_NEAR(drawn_into(a.w(), t).veils.at(0), 0.61, 1e-9);
    // Two countdowns at once hold the level; one lifts it again.
    rt::actor* one = a.make("next_wave_in", 0, 0);
    a.make("next_wave_in", 0, 0);
    a.frames(5);
    EXPECT_NEAR(field(*e, "sun"), 0.61, 1e-9);
    one->remove();
    // With a single countdown left the level falls again: 41 steps take 0.61 to 0.20, and the next
    // one takes it past the bound to 0.19.
    a.frames(41);
    EXPECT_NEAR(field(*e, "sun"), 0.20, 1e-9);
    a.frames(1);
    EXPECT_NEAR(field(*e, "sun"), 0.19, 1e-9);
    a.frames(5);
    EXPECT_NEAR(field(*e, "sun"), 0.19, 1e-9);
}

TEST_F(atmosphere, the_alone_mode_goes_darker_and_the_veil_never_passes_full_black) {
    // The field names run against the veil's opacity: maxsun holds the lifted, lighter bound and
    // minsun the deepened, darker one. The frames to rest are the steps between start and dark
    // bound plus the one beyond, so (0.94 - 0.1) / 0.01 + 1 = 85 in the last row. No countdown is
    // placed, so the level deepens from the first frame.
    struct row { const char* engine; double mode, start, lifted, deepened; int frames_to_rest; };
    const row rows[] = {
        {"o_light_engine_final", 1, 0.2, 0.2, 0.6, 41},
        {"o_light_engine_final", 5, 0.2, 0.2, 1.0, 81},
        {"o_light_engine_old", 1, 0.1, 0.1, 0.6, 51},
        {"o_light_engine_old", 5, 0.1, 0.1, 0.94, 85},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.engine) + " in mode " + std::to_string(r.mode));
        arena::room a;
        // Set before the engine is made, because the bounds are already checked right after its
        // creation, before a frame has run.
        a.set("mode", r.mode);
        rt::actor* e = a.make(r.engine, 0, 0);
        EXPECT_EQ(field(*e, "sun"), r.start);
        EXPECT_EQ(field(*e, "maxsun"), r.lifted);
        EXPECT_EQ(field(*e, "minsun"), r.deepened);
        a.frames(r.frames_to_rest);
        EXPECT_NEAR(field(*e, "sun"), r.deepened + 0.01, 1e-9);
        a.frames(3);
        EXPECT_NEAR(field(*e, "sun"), r.deepened + 0.01, 1e-9);
        // In mode 5 the final engine's level rests at 1.01, so the opacity has to be capped when
        // the veil is drawn and not in the field itself.
        EXPECT_LE(drawn_into(a.w(), target_of(*e)).veils.at(0), 1.0);
    }
}

// Checks both halves of the lighting: the pictures drawn into the target, in target coordinates,
// and the one draw that lays the target over the world.
TEST_F(atmosphere, each_source_is_lit_where_it_stands_by_its_own_opacity_and_the_light_lands_up_and_left) {
    arena::room a;
    rt::actor* e = a.make("o_light_engine_final", 0, 0);
    const int t = target_of(*e);
    // Two fire particles fading apart, a flame puff and an explosion flash.
    rt::actor* dim = still(a, "fire1", 300, 400, 0.25);
    rt::actor* bright = still(a, "fire1", 700, 200, 0.9);
    still(a, "o_fire", 1000, 600, 0.5);
    still(a, "exploart", 1400, 1300, 1);  // out of view: lit all the same
    dim->image_alpha = 0.25;
    bright->image_alpha = 0.9;
    a.frames(1);
    into_target d = drawn_into(a.w(), t);
    // An assert and not an expect, since the loop below indexes four sprites and four blend modes.
    ASSERT_EQ(d.sprites.size(), 4u);
    struct want { double x, y, scale, alpha; };
    // In the table's order: puffs, flashes, then fire particles. The target is kept at half the
    // room's resolution and drawn from room point (-20, -20) doubled, so a light drawn at
    // target point (x, y) / 2 shows 20 px left of and above its source.
    const want wants[] = {{1000, 600, 2, 0.5}, {1400, 1300, 7, 1}, {300, 400, 5, 0.25}, {700, 200, 5, 0.9}};
    for (std::size_t i = 0; i < 4; ++i) {
        const rt::cmd_sprite& s = d.sprites[i];
        EXPECT_EQ(s.sprite, rt::sprite_id("spr_light"));
        // Room coordinates and scales are both multiplied by the resolution. The puff at (1000,
        // 600) with scale 2 is drawn at (500, 300) with scale 1, and doubling that from (-20, -20)
        // shows it at (980, 580).
        EXPECT_NEAR(s.xf.tx, wants[i].x * world::light_engine::resolution, 1e-9) << i;
        EXPECT_NEAR(s.xf.ty, wants[i].y * world::light_engine::resolution, 1e-9) << i;
        EXPECT_NEAR(s.xf.a, wants[i].scale * world::light_engine::resolution, 1e-9) << i;
        EXPECT_NEAR(s.alpha, wants[i].alpha, 1e-9) << i;
        // Subtractive, so that a light takes darkness out of the veil drawn before it.
        EXPECT_EQ(d.light_blends[i], rt::blend_mode::subtractive);
    }
    // The target over the world, from (-20, -20).
    int draws = 0;
    for (const auto& c : a.w().lists().world)
        if (const auto* td = std::get_if<rt::cmd_target_draw>(&c); td && td->target == t) {
            ++draws;
            EXPECT_EQ(td->xf.tx, -20);
            EXPECT_EQ(td->xf.ty, -20);
            // The draw scale has to undo the resolution exactly, or lights would drift from their
            // sources the further they stand from the origin.
            EXPECT_NEAR(td->xf.a * world::light_engine::resolution, 1, 1e-12);
        }
    EXPECT_EQ(draws, 1);
}

TEST_F(atmosphere, the_circle_engine_flickers_two_rings_on_each_blast_and_makes_a_lost_target_again) {
    arena::room a;
    rt::actor* e = a.make("o_light_engine_old", 0, 0);
    a.make("explo_zone", 500, 300);
    a.make("explo_zone", 900, 500);
    a.frames(1);
    into_target d = drawn_into(a.w(), target_of(*e));
    ASSERT_EQ(d.circles.size(), 4u);
    // Every blast's outer ring, then every blast's inner one, each shaken by up to a pixel.
    const double xs[] = {500, 900, 500, 900}, ys[] = {300, 500, 300, 500}, rs[] = {200, 200, 120, 120};
    const double alphas[] = {0.2, 0.2, 0.4, 0.4};
    std::set<double> radii;
    for (std::size_t i = 0; i < 4; ++i) {
        // Circles are recorded in target pixels; dividing by the resolution brings them back to
        // room pixels, where the shake of up to one pixel is measured. An x of 250.25 in the
        // target is 500.5 in the room, half a pixel off its blast.
        const rt::cmd_circle& c = d.circles[i];
        EXPECT_LE(std::fabs(c.x / world::light_engine::resolution - xs[i]), 1) << i;
        EXPECT_LE(std::fabs(c.y / world::light_engine::resolution - ys[i]), 1) << i;
        EXPECT_LE(std::fabs(c.r / world::light_engine::resolution - rs[i]), 1) << i;
        EXPECT_EQ(c.alpha, alphas[i]);
        EXPECT_EQ(c.col, rt::c_black);
        EXPECT_EQ(d.light_blends[i], rt::blend_mode::subtractive);
        radii.insert(c.r);
    }
    // A set drops equal values, so four entries prove that the two outer rings differ from one
    // another, and the two inner ones as well. A single shake shared by a pair would leave fewer.
    EXPECT_EQ(radii.size(), 4u);  // each shaken apart
    // A lost target: the next update makes a new one and draws nothing into it that frame.
    a.w().target_free(target_of(*e));
    a.frames(1);
    // Read again, since the engine has stored the handle of its replacement target in the same
    // field.
    const int fresh = target_of(*e);
    EXPECT_TRUE(a.w().target_exists(fresh));
    EXPECT_TRUE(drawn_into(a.w(), fresh).veils.empty());
    a.frames(1);
    // One veil shows that the engine is back to its normal drawing a frame after the target was
    // made.
    EXPECT_EQ(drawn_into(a.w(), fresh).veils.size(), 1u);
}

// Unlike the circle engine, this one does not replace a lost target. It skips its drawing, while
// the level still takes its five steps from 0.2 to 0.25, so the wave cycle does not depend on the
// target.
TEST_F(atmosphere, a_lost_light_target_leaves_the_room_undarkened_while_the_level_moves_on) {
    arena::room a;
    rt::actor* e = a.make("o_light_engine_final", 0, 0);
    const int t = target_of(*e);
    a.w().target_free(t);
    a.frames(5);
    EXPECT_NEAR(field(*e, "sun"), 0.25, 1e-9);
    EXPECT_FALSE(a.w().target_exists(target_of(*e)));
    for (const auto& c : a.w().lists().world) {
        // Setting the lost target is ruled out as well as drawing it, so no light or veil can land
        // in the world by mistake.
        EXPECT_FALSE(std::holds_alternative<rt::cmd_target_set>(c));
        EXPECT_FALSE(std::holds_alternative<rt::cmd_target_draw>(c));
    }
}

TEST_F(atmosphere, engines_and_screen_targets_are_freed_at_room_end) {
    arena::room a;
    // The handles are copied out because the actors that own them do not outlive the room.
    std::vector<int> targets;
    for (const char* type : {"o_light_engine_final", "o_light_engine_old", "old_school_fx", "o_surface_blur"}) {
        rt::actor* x = a.make(type, 0, 0);
        // The scanline effect keeps its handle in a field of another name than the other three.
        targets.push_back(target_of(*x, std::string(type) == "old_school_fx" ? "surf_scanlines" : "surf"));
    }
    a.frames(2);
    // Confirms that the targets lasted through two frames, so their absence below is due to the
    // room end.
    for (int t : targets) EXPECT_TRUE(a.w().target_exists(t));
    a.w().restart_room();
    a.frames(1);
    for (int t : targets) EXPECT_FALSE(a.w().target_exists(t));
}

// ---------------------------------------------------------------- rain and storm

TEST_F(atmosphere, rain_and_storm_drop_their_drops_around_the_view_and_the_loop_ends_with_the_room) {
    // per_timer is the number of drops made each time the generator's timer runs out, and edge is
    // how far beyond the view, in pixels, they may land.
    struct row { const char* gen; int per_timer; double edge; };
    for (const row& r : {row{"o_rain_gen", 2, 200}, row{"o_rain_gen_temp", 5, 150}}) {
        SCOPED_TRACE(r.gen);
        arena::room a;
        a.started();
        rt::actor* g = a.make(r.gen, 0, 0);
        EXPECT_EQ(field(*g, "edge"), r.edge);
        const int rain = rt::sound_id("snd_rain");
        EXPECT_TRUE(a.w().sound().is_playing(rain));
        EXPECT_NEAR(a.w().sound().gain(rain), 0.1, 1e-12);
        const auto& voices = a.w().sound().voices();
        EXPECT_TRUE(std::any_of(voices.begin(), voices.end(), [&](const rt::voice& v) { return v.sound == rain && v.loop; }));
        // The first batch comes on the second frame and the next ten frames later, on the twelfth.
        // A drop falls for twenty frames, so the first batch is still alive then and the count
        // doubles.
        a.frames(1);
        EXPECT_EQ(a.count("o_rain"), 0);
        a.frames(1);
        EXPECT_EQ(a.count("o_rain"), r.per_timer);
        a.frames(9);
        EXPECT_EQ(a.count("o_rain"), r.per_timer);
        a.frames(1);
        EXPECT_EQ(a.count("o_rain"), 2 * r.per_timer);
        // Over a long fall every drop lands inside the view grown by the edge.
        for (int i = 0; i < 300; ++i) {
            a.frames(1);
            for (rt::actor* d : a.all("o_rain")) {
                // The range includes its lower end and leaves out its upper one. With an edge of
                // 200, x runs from -200 to just under 1480 and y from -200 to just under 920.
                EXPECT_GE(d->x, -r.edge);
                EXPECT_LT(d->x, 1280 + r.edge);
                EXPECT_GE(d->y, -r.edge);
                EXPECT_LT(d->y, 720 + r.edge);
            }
        }
        // A looping sound would not stop by itself, so the generator has to end it with the room.
        // The frame after the restart lets the change of room take place.
        a.w().restart_room();
        a.frames(1);
        EXPECT_FALSE(a.w().sound().is_playing(rain));
    }
}

TEST_F(atmosphere, a_drop_falls_twenty_frames_and_leaves_a_splash_that_ends_with_its_animation) {
    arena::room a;
    // A handle turns false once its actor is gone, so it can be tested after the drop has removed
    // itself, where a plain pointer could not.
    rt::handle<> drop = a.make("o_rain", 600, 300);
    EXPECT_EQ(field(*drop.get(), "height"), 40);
    // The height falls by 2 a frame, so 19 frames take it from 40 to 2; the twentieth reaches 0
    // and swaps the drop for a splash at the same place.
    a.frames(19);
    ASSERT_TRUE(drop);
    EXPECT_EQ(field(*drop.get(), "height"), 2);
    EXPECT_EQ(a.count("o_rain_splash"), 0);
    a.frames(1);
    EXPECT_FALSE(drop);
    rt::handle<> splash = a.first("o_rain_splash");
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->x, 600);
    // Its four pictures at half a picture a frame: eight frames, the one it was made in first.
    a.frames(6);
    EXPECT_TRUE(splash);
    a.frames(1);
    EXPECT_FALSE(splash);
}

TEST_F(atmosphere, a_streak_points_away_from_the_view_centre_and_is_longest_at_the_corner) {
    arena::room a;
    struct row { double x, y; };
    const row rows[] = {{640, 360}, {960, 360}, {1280, 720}};
    std::vector<double> lengths;
    for (const row& r : rows) {
        rt::actor* d = a.make("o_rain", r.x, r.y);
        // The drop loses 2 in height before it is drawn, hence 12 here for 10 on screen. Equal
        // heights leave the position as the sole cause of the different lengths.
        arena::set_field(*d, "height", 12);  // drawn at 10
    }
    a.frames(1);
    for (const auto& c : a.w().lists().world)
        if (const auto* l = std::get_if<rt::cmd_line>(&c)) {
            EXPECT_EQ(l->col, rt::make_colour(128, 128, 128));
            EXPECT_EQ(l->alpha, 0.9);
            EXPECT_EQ(l->width, 4);
            // From the nearer point outward, away from the centre.
            EXPECT_GE(std::hypot(l->x2 - 640, l->y2 - 360), std::hypot(l->x1 - 640, l->y1 - 360));
            // The lengths come in drawing order, and the checks below expect that to be the order
            // in which the drops were made.
            lengths.push_back(std::hypot(l->x2 - l->x1, l->y2 - l->y1));
        }
    ASSERT_EQ(lengths.size(), 3u);
    EXPECT_EQ(lengths[0], 0);  // at the centre, a dot
    // The length grows with the distance from the centre, counted in half views. (960, 360) is 320
    // of 640 pixels out, a factor of 0.5, which gives 22 pixels. The corner has a factor of 1 on
    // both axes, so 44 by 44, about 62.2 pixels.
    EXPECT_NEAR(lengths[1], 0.5 * (144 - 100), 1e-9);
    EXPECT_NEAR(lengths[2], std::hypot(44, 44), 1e-9);
    // The drops draw in grey at 0.9, so they must put colour and opacity back or the next thing
    // drawn would inherit them.
    EXPECT_EQ(a.w().drawing_state().col, rt::c_white);
    EXPECT_EQ(a.w().drawing_state().alpha, 1);
}

// Gathers gaps and pitches over five seeds, because a single run gives too few strikes to show the
// spread of the gaps. The bounds on single strikes are checked inside the loop and those on the
// whole range after it.
TEST_F(atmosphere, lightning_strikes_within_600_frames_then_300_to_1100_apart_with_three_pitches) {
    std::set<double> pitches;
    std::vector<int> gaps;
    for (std::uint64_t seed : {1, 2, 3, 4, 5}) {
        arena::room a;
        // Both random streams are reseeded before the generator is made, so that its first delay
        // depends on the seed too.
        a.w().rng().reseed(seed);
        a.w().visual_rng().reseed(seed);
        a.make("o_rain_gen_temp", 0, 0);
        a.started();
        const int orage = rt::sound_id("orage");
        int last = 0, strikes = 0;
        for (int f = 1; f <= 12000; ++f) {
            a.frames(1);
            const std::vector<std::string> s = a.started();
            // Frames that did not start exactly one thunder are passed over.
            if (std::count(s.begin(), s.end(), "orage") != 1) continue;
            // The flash belongs to the same frame as the thunder. Finding just one also shows that
            // the flash of the strike before has ended.
            EXPECT_EQ(a.count("explo_flash"), 1) << f;
            EXPECT_NEAR(a.w().sound().gain(orage), 0.4, 1e-12);
            pitches.insert(a.w().sound().pitch(orage));
            // The first strike has no earlier one to measure from, so it is held to the starting
            // delay of 600 frames and adds no gap.
            if (strikes == 0) {
                EXPECT_LE(f, 600);
            } else {
                gaps.push_back(f - last);
            }
            last = f;
            ++strikes;
        }
        // Gaps from the middle of the range, 700 frames, would give about seventeen strikes in
        // 12000 frames, so twelve leaves room for a slow run.
        EXPECT_GE(strikes, 12);
    }
    // Comparing whole sets asks for two things: no other pitch ever occurs, and all three turn up
    // somewhere in the five runs.
    EXPECT_EQ(pitches, (std::set<double>{0.97, 1.0, 1.03}));
    EXPECT_GE(*std::min_element(gaps.begin(), gaps.end()), 300);
    EXPECT_LE(*std::max_element(gaps.begin(), gaps.end()), 1100);
    // Spread over the whole range, not stuck at one end.
    EXPECT_LT(*std::min_element(gaps.begin(), gaps.end()), 450);
    EXPECT_GT(*std::max_element(gaps.begin(), gaps.end()), 950);
}

TEST_F(atmosphere, thunder_already_playing_plays_out_past_the_room_end) {
    arena::room a;
    a.make("o_rain_gen_temp", 0, 0);
    const int orage = rt::sound_id("orage");
    // The first strike is due within 600 frames. The limit of 700 keeps a silent storm from
    // looping forever, and the assert below then reports it.
    int f = 0;
    while (!a.w().sound().is_playing(orage) && f++ < 700) a.frames(1);
    ASSERT_TRUE(a.w().sound().is_playing(orage));
    a.w().restart_room();
    a.frames(1);
    EXPECT_TRUE(a.w().sound().is_playing(orage));
    // The rain loop does stop at the same room end, so it is just the thunder that is left to play
    // out.
    EXPECT_FALSE(a.w().sound().is_playing(rt::sound_id("snd_rain")));
}

// ---------------------------------------------------------------- screen effects

TEST_F(atmosphere, the_scanlines_are_drawn_once_and_shown_whatever_the_option_says) {
    // Both values of the option run the same checks with the same numbers, which is what proves
    // that it has no influence.
    for (double option : {0.0, 1.0}) {
        arena::room a;
        a.set("scanlines", option);
        rt::actor* fx = a.make("old_school_fx", 0, 0);
        const int t = target_of(*fx, "surf_scanlines");
        // A target's handle is also its index in the world's list of targets.
        const rt::target_info info = a.w().targets()[static_cast<std::size_t>(t)];
        EXPECT_EQ(info.w, 1280);
        EXPECT_EQ(info.h, 720);
        // Replays the overlay list as drawn_into does for the world list, and returns the top edge
        // of each one-pixel row drawn into the scanline target this frame.
        auto pattern_rows = [&] {
            std::vector<double> rows;
            int current = -1;
            for (const auto& c : a.w().lists().overlay[1]) {
                if (const auto* s = std::get_if<rt::cmd_target_set>(&c)) current = s->target;
                if (std::holds_alternative<rt::cmd_target_reset>(c)) current = -1;
                if (const auto* r = std::get_if<rt::cmd_rect>(&c); r && current == t) {
                    EXPECT_EQ(r->x1, 0);
                    EXPECT_EQ(r->x2, 1280);
                    EXPECT_EQ(r->y2 - r->y1, 1);
                    rows.push_back(r->y1);
                }
            }
            return rows;
        };
        // Counts how often the finished target is laid over the screen: in black at 0.6 and
        // unscaled, so a pattern row stays one pixel high.
        auto shown = [&] {
            int n = 0;
            for (const auto& c : a.w().lists().overlay[1])
                if (const auto* d = std::get_if<rt::cmd_target_draw>(&c); d && d->target == t) {
                    EXPECT_EQ(d->col, rt::c_black);
                    EXPECT_EQ(d->alpha, 0.6);
                    EXPECT_EQ(d->xf.tx, 0);
                    EXPECT_EQ(d->xf.a, 1);
                    ++n;
                }
            return n;
        };
        a.frames(1);
        const std::vector<double> rows = pattern_rows();
        // Every second pixel row of 720 gives 360 rows, at 0, 2, 4 and so on down to 718.
        ASSERT_EQ(rows.size(), 360u);
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], 2.0 * static_cast<double>(i));
        EXPECT_EQ(shown(), 1);
        a.frames(1);
        // The pattern stays in the target, so the second frame draws no rows but still shows the
        // target once.
        EXPECT_TRUE(pattern_rows().empty());
        EXPECT_EQ(shown(), 1);
    }
}

TEST_F(atmosphere, a_lost_scanline_target_is_made_again) {
    arena::room a;
    rt::actor* fx = a.make("old_school_fx", 0, 0);
    a.frames(1);
    a.w().target_free(target_of(*fx, "surf_scanlines"));
    // Recovery takes two frames: the first makes a new target, and the second draws the pattern
    // into it, which the count below finds.
    a.frames(1);
    const int again = target_of(*fx, "surf_scanlines");
    EXPECT_TRUE(a.w().target_exists(again));
    a.frames(1);
    int pattern = 0;
    for (const auto& c : a.w().lists().overlay[1])
        if (const auto* s = std::get_if<rt::cmd_target_set>(&c); s && s->target == again) ++pattern;
    EXPECT_EQ(pattern, 1);
}

// The effect claims the main target as soon as it is made, so the first checks come before a frame
// has run. The later ones look at the shader pass and at what the room end puts back.
TEST_F(atmosphere, the_television_pass_takes_the_frame_for_its_room_and_hands_it_back) {
    arena::room a;
    // Set before the effect is made, because it takes its sizes at creation. The two values show
    // rounding to the nearest pixel, since cutting off the fraction would turn 719.6 into 719.
    a.w().view().w = 1280.4;  // a zoomed view: the frame target is whole pixels
    a.w().view().h = 719.6;
    rt::actor* crt = a.make("old_school_fx_sav", 0, 0);
    EXPECT_FALSE(a.w().lists().present_main);
    EXPECT_EQ(a.w().lists().main_target_w, 1280);
    EXPECT_EQ(a.w().lists().main_target_h, 720);
    // The simulated screen is three times the frame each way: 3 x 1280 = 3840 and 3 x 720 = 2160.
    EXPECT_EQ(field(*crt, "crt_surface_width"), 3840);
    EXPECT_EQ(field(*crt, "crt_surface_height"), 2160);
    EXPECT_EQ(field(*crt, "var_distortion_ammount"), 0.12);
    a.frames(1);
    int passes = 0;
    for (const auto& c : a.w().lists().world)
        if (const auto* p = std::get_if<rt::cmd_screen_pass>(&c)) {
            ++passes;
            EXPECT_EQ(p->shader, "sh_CRT_HTML5");
            ASSERT_EQ(p->uniforms.size(), 2u);
            EXPECT_EQ(p->uniforms[0].name, "u_crt_sizes");
            // The order matters to the shader, as the four numbers carry no names: the frame's
            // width and height first, then those of the enlarged surface.
            EXPECT_EQ(p->uniforms[0].v, (std::vector<double>{1280, 720, 3840, 2160}));
            EXPECT_EQ(p->uniforms[1].name, "distortion");
            EXPECT_EQ(p->uniforms[1].v, (std::vector<double>{0.12}));
        }
    EXPECT_EQ(passes, 1);
    a.w().restart_room();
    a.frames(1);
    // These settings live in the world's lists and not in the actor, so they would outlast it if
    // the room end did not reset them.
    EXPECT_TRUE(a.w().lists().present_main);
    EXPECT_EQ(a.w().lists().main_target_w, 0);
}

TEST_F(atmosphere, the_dark_veil_covers_the_overlay_and_unseen_or_switched_off_types_show_nothing) {
    arena::room a;
    a.make("o_light_solo", 0, 0);
    rt::actor* blur = a.make("o_surface_blur", 0, 0);
    // These types are gone as soon as they are made. The pointer is asked for alive() at once,
    // before a frame has run.
    for (const char* t : {"o_light_engine", "o_light_engine_mission7", "Shadow_Surface", "o_meteo"})
        EXPECT_FALSE(a.make(t, 0, 0)->alive()) << t;
    a.frames(1);
    int veils = 0;
    for (const auto& c : a.w().lists().overlay[0])
        if (const auto* r = std::get_if<rt::cmd_rect>(&c)) {
            ++veils;
            EXPECT_EQ(r->col, rt::c_black);
            EXPECT_EQ(r->alpha, 0.3);
            // The size is compared and not the corners, so the check holds wherever the veil
            // starts.
            EXPECT_EQ(r->x2 - r->x1, 1280);
            EXPECT_EQ(r->y2 - r->y1, 720);
        }
    EXPECT_EQ(veils, 1);
    // The veil is drawn at 0.3; left at that, the opacity would make whatever is drawn next faint.
    EXPECT_EQ(a.w().drawing_state().alpha, 1);
    // The red target is half the view and nothing draws it.
    const int t = target_of(*blur);
    EXPECT_EQ(a.w().targets()[static_cast<std::size_t>(t)].w, 640);
    EXPECT_EQ(a.w().targets()[static_cast<std::size_t>(t)].h, 360);
    // The world list and both overlay lists are searched, so a draw of the target in any of the
    // three would be found.
    for (const auto* list : {&a.w().lists().world, &a.w().lists().overlay[0], &a.w().lists().overlay[1]})
        for (const auto& c : *list)
            if (const auto* d = std::get_if<rt::cmd_target_draw>(&c)) {
                EXPECT_NE(d->target, t);
            }
}
