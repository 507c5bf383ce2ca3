// The room effects through the real renderer, read back: the decal surface keeps what is baked
// into it and is freed with its room, the darkness settles where the blend rules put it over a
// wave cycle with a light punched through it, and the old television pass answers its uniforms.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "art_bridge.hpp"
#include "game_setup.hpp"
#include "platform/gl_fixture.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "world/arena.hpp"
#include "world/light_engines.hpp"

using support::unpack;

namespace {

constexpr int grey = 200;

// A room of flat grey drawn by the game's own renderer over the game's own pictures, one frame
// drawn after every frame run.
class lit_room : public support::gl_test {
protected:
    void SetUp() override {
        gl_test::SetUp();
        if (IsSkipped()) return;
        arena::register_types();
        rt::room_data data = support::room("t_lit", 1500, 1500);
        data.background = rt::make_colour(grey, grey, grey);
        room = std::make_unique<support::test_room>(std::vector<rt::room_data>{data});
        room->w().start();
        room->create("game_logic");
        room->g().mode = 1;
        testing::internal::CaptureStderr();  // the test pictures without a recipe say so
        renderer = std::make_unique<platform::renderer>();
        renderer->load_sprites(rt::assets::global(), game::art_pictures);
        renderer->load_fonts(rt::assets::global());
        testing::internal::GetCapturedStderr();
    }
    void TearDown() override {
        renderer.reset();
        room.reset();
        gl_test::TearDown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            room->frames(1);
            renderer->draw_frame(room->w().lists(), room->w().targets(), 1280, 720);
        }
    }
    support::rgba on_screen(int x, int y) {
        int w = 0, h = 0;
        auto px = renderer->read_main(w, h);
        return unpack(px[static_cast<std::size_t>(y * w + x)]);
    }
    support::rgba in_target(int target, int x, int y) {
        int w = 0, h = 0;
        auto px = renderer->read_target(target, w, h);
        return unpack(px.at(static_cast<std::size_t>(y * w + x)));
    }

    std::unique_ptr<support::test_room> room;
    std::unique_ptr<platform::renderer> renderer;
};

int target_of(rt::actor& a) { return static_cast<int>(support::field(a, "surf")); }

}  // namespace

TEST_F(lit_room, the_decal_surface_keeps_what_is_baked_into_it_and_goes_with_its_room) {
    rt::actor* surface = room->create("o_infiniblood");
    const int t = target_of(*surface);
    // Baked before the first clear: wiped.
    support::set_field(*room->create("object32", 900, 500), "stay", 2);
    frames(1);
    EXPECT_GT(in_target(t, 900, 500).a, 0);
    frames(2);
    EXPECT_EQ(in_target(t, 900, 500).a, 0);
    // A scorch mark baked at 80 % keeps (0.8 p)^2 of opacity where its picture has p.
    support::set_field(*room->create("object32", 300, 200), "stay", 2);
    frames(1);
    EXPECT_EQ(room->count("object32"), 0);
    const rt::sprite_info& scorch = rt::assets::global().sprite(rt::sprite_id("spr_scorch"));
    const platform::picture pic = game::art_pictures(scorch).at(0);
    const double p = unpack(pic.rgba[static_cast<std::size_t>(48 * pic.w + 48)]).a / 255.0;
    ASSERT_GT(p, 0.5);
    const int kept = static_cast<int>(std::lround(255 * (0.8 * p) * (0.8 * p)));
    EXPECT_NEAR(in_target(t, 300, 200).a, kept, 2);
    // A hundred frames on it is still there, and on the screen: darker than the floor.
    frames(100);
    EXPECT_NEAR(in_target(t, 300, 200).a, kept, 2);
    EXPECT_LT(on_screen(300, 200).r, grey - 50);
    EXPECT_EQ(on_screen(600, 600).r, grey);
    // The room ends: the runtime frees the target and the renderer lets its pixels go.
    room->w().restart_room();
    frames(1);
    EXPECT_FALSE(room->w().target_exists(t));
    int w = 0, h = 0;
    EXPECT_TRUE(renderer->read_target(t, w, h).empty());
}

// The veil moves every pixel's darkness A to s*s + A*(1-s) (s: the level), so it settles at the
// level; a light of opacity q then takes A*(1-q) away; the world shows through at 1 - A.
TEST_F(lit_room, the_darkness_settles_where_the_blend_rules_put_it_over_a_wave_cycle) {
    rt::actor* e = room->create("o_light_engine_final");
    const int t = target_of(*e);
    // A flame puff held still and unseen at half opacity: only its light shows.
    rt::actor* puff = room->create("o_fire", 1000, 400);
    puff->speed = 0;
    puff->image_speed = 0;
    puff->visible = false;
    auto hold_puff = [&] { puff->image_alpha = 0.5; };
    // First frames from a clear target: 0.2^2, then 0.21^2 + 0.04 * 0.79.
    hold_puff();
    frames(1);
    EXPECT_NEAR(in_target(t, 100, 100).a, 255 * 0.04, 1.5);
    hold_puff();
    frames(1);
    EXPECT_NEAR(in_target(t, 100, 100).a, 255 * (0.0441 + 0.04 * 0.79), 1.5);
    // The wave: the level rests at 0.61.
    for (int i = 0; i < 80; ++i) {
        hold_puff();
        frames(1);
    }
    ASSERT_NEAR(support::field(*e, "sun"), 0.61, 1e-9);
    EXPECT_NEAR(in_target(t, 100, 100).a, 255 * 0.61, 3);
    EXPECT_NEAR(on_screen(300, 600).r, grey * (1 - 0.61), 3);
    // Under the light the darkness settles at q s^2 / (1 - q (1 - s)), 20 px up and left of it.
    const double s = 0.61, q = 0.5, lit = q * s * s / (1 - q * (1 - s));
    EXPECT_NEAR(in_target(t, 500, 200).a, 255 * lit, 3);
    EXPECT_NEAR(on_screen(980, 380).r, grey * (1 - lit), 3);
    // The light is round about (980, 380), not about its source: 60 px either side of it the
    // same (to within one pixel of the half-size target), while those points lie 80 and 40 px
    // from the source.
    EXPECT_NEAR(on_screen(920, 380).r, on_screen(1040, 380).r, 4);
    EXPECT_GT(on_screen(1040, 380).r, on_screen(300, 600).r + 20);
    // The countdown: it lifts to 0.19.
    room->create("next_wave_in");
    for (int i = 0; i < 80; ++i) {
        hold_puff();
        frames(1);
    }
    ASSERT_NEAR(support::field(*e, "sun"), 0.19, 1e-9);
    EXPECT_NEAR(on_screen(300, 600).r, grey * (1 - 0.19), 3);
}

TEST_F(lit_room, in_the_alone_mode_the_world_is_black_outside_the_lights) {
    room->g().mode = 5;
    room->create("o_light_engine_final");
    for (int i = 0; i < 120; ++i) frames(1);
    EXPECT_EQ(on_screen(300, 600).r, 0);
    EXPECT_EQ(on_screen(1200, 100).r, 0);
}

TEST_F(lit_room, the_scanline_pattern_is_every_second_row) {
    rt::actor* fx = room->create("old_school_fx");
    frames(1);
    const int t = static_cast<int>(support::field(*fx, "surf_scanlines"));
    for (int y : {0, 1, 2, 3, 358, 359, 718, 719}) {
        EXPECT_EQ(in_target(t, 640, y).a, y % 2 == 0 ? 255 : 0) << y;
        EXPECT_EQ(in_target(t, 5, y).a, y % 2 == 0 ? 255 : 0) << y;
    }
}

class television : public support::gl_test {
protected:
    // A flat grey frame of 320 x 180 shown through the pass into a 1280 x 720 target.
    std::vector<std::uint32_t> show(double frame_rows, double distortion) {
        if (targets.empty()) targets.push_back({1280, 720, true});
        rt::frame_lists f;
        f.present_main = false;
        f.main_target_w = 320;
        f.main_target_h = 180;
        f.background = rt::make_colour(160, 160, 160);
        f.overlay[0] = {rt::cmd_target_set{0},
                        rt::cmd_screen_pass{"sh_CRT_HTML5",
                                            {{"u_crt_sizes", {320, frame_rows, 960, 3 * frame_rows}},
                                             {"distortion", {distortion}}}},
                        rt::cmd_target_reset{}};
        draw(f);
        int w = 0, h = 0;
        return r().read_target(0, w, h);
    }
};

// Rows between the darkest rows of the scanlines down the middle column.
int scanline_period(const std::vector<std::uint32_t>& px) {
    std::vector<int> minima;
    for (int y = 241; y < 479; ++y) {
        auto v = [&](int yy) { return unpack(px[static_cast<std::size_t>(yy * 1280 + 640)]).g; };
        if (v(y) < v(y - 1) && v(y) <= v(y + 1)) minima.push_back(y);
    }
    if (minima.size() < 2) return 0;
    return (minima.back() - minima.front()) / static_cast<int>(minima.size() - 1);
}

TEST_F(television, the_distortion_bows_the_glass_and_the_frame_size_sets_the_scanlines) {
    const auto flat = show(180, 0);
    EXPECT_GT(unpack(flat[0]).g, 20);  // nothing falls off a flat glass
    const auto bowed = show(180, 0.12);
    EXPECT_EQ(unpack(bowed[0]).g, 0);
    EXPECT_EQ(unpack(bowed[1280 * 719 + 1279]).g, 0);
    EXPECT_GT(unpack(bowed[360 * 1280 + 640]).g, 120);
    // A scanline per frame row: 4 screen rows for 180 frame rows, 8 for 90.
    EXPECT_EQ(scanline_period(flat), 4);
    EXPECT_EQ(scanline_period(show(90, 0)), 8);
}
