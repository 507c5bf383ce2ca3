// The OpenGL renderer, drawn off-screen and read back: blending on targets, where sprites and
// text land, the main view's rotation, target lifetimes and the screen pass.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/gl_fixture.hpp"
#include "runtime/math.hpp"
#include "support/test_world.hpp"

using support::gl_test;
using support::ink_box;
using support::unpack;

namespace {

platform::picture solid(int w, int h, std::uint32_t rgba) {
    platform::picture p;
    p.w = w;
    p.h = h;
    p.rgba.assign(static_cast<std::size_t>(w * h), rgba);
    return p;
}

rt::cmd_rect fill(rt::colour c, double alpha, double w = 4, double h = 4) { return {0, 0, w, h, false, c, alpha}; }

}  // namespace

class blending : public gl_test {};

// Rules of the darkness and decal targets: normal blending keeps s*s + A*(1-s) of opacity,
// subtractive multiplies colour and opacity by one minus the source's, additive adds.
TEST_F(blending, rules_on_a_render_target) {
    struct row {
        const char* what;
        rt::colour start; double start_alpha;
        rt::blend_mode mode; rt::colour src; double s;
        int r, g, b, a;
    };
    const row rows[] = {
        {"normal on a clear spot", 0, 0, rt::blend_mode::normal, rt::make_colour(255, 0, 0), 0.5, 128, 0, 0, 64},
        {"normal over opaque blue", rt::make_colour(0, 0, 255), 1, rt::blend_mode::normal, rt::c_white, 0.25, 64, 64, 255, 207},
        {"subtractive grey", rt::make_colour(200, 100, 50), 0.8, rt::blend_mode::subtractive, rt::make_colour(128, 128, 128), 0.5, 100, 50, 25, 102},
        {"subtractive black keeps colour", rt::make_colour(0, 0, 0), 0.6, rt::blend_mode::subtractive, rt::c_black, 0.2, 0, 0, 0, 122},
        {"subtractive white light", rt::make_colour(0, 0, 0), 0.61, rt::blend_mode::subtractive, rt::c_white, 0.8, 0, 0, 0, 31},
        {"additive", rt::make_colour(10, 20, 30), 0.5, rt::blend_mode::additive, rt::make_colour(100, 100, 100), 0.5, 60, 70, 80, 191},
    };
    for (const row& rw : rows) {
        SCOPED_TRACE(rw.what);
        auto px = draw_into(4, 4, {rt::cmd_clear{rw.start, rw.start_alpha}, rt::cmd_blend{rw.mode},
                                   fill(rw.src, rw.s), rt::cmd_blend{rt::blend_mode::normal}});
        auto p = unpack(px[5]);
        EXPECT_NEAR(p.r, rw.r, 2);
        EXPECT_NEAR(p.g, rw.g, 2);
        EXPECT_NEAR(p.b, rw.b, 2);
        EXPECT_NEAR(p.a, rw.a, 2);
    }
}

class sprites : public gl_test {};

// An 8 x 4 red bar with a blue top-right pixel, turned 90 degrees anticlockwise and doubled.
TEST_F(sprites, a_rotated_and_scaled_sprite_lands_where_its_transform_puts_it) {
    platform::picture bar = solid(8, 4, 0xFF0000FFu);
    bar.rgba[7] = 0xFFFF0000u;
    int id = add_sprite("t_bar", bar);
    rt::affine xf = rt::affine::translate(20, 20) * rt::affine::rotate(90) * rt::affine::scale(2, 2);
    auto px = draw_into(64, 64, {rt::cmd_filter{false}, rt::cmd_sprite{id, 0, xf, rt::c_white, 1}});
    // (x, y) -> (20 + 2y, 20 - 2x): the bar stands upright from y 4 to 20.
    auto b = ink_box(px, 64, 64);
    EXPECT_EQ(b.x0, 20);
    EXPECT_EQ(b.x1, 27);
    EXPECT_EQ(b.y0, 4);
    EXPECT_EQ(b.y1, 19);
    for (int y = 4; y <= 5; ++y)
        for (int x = 20; x <= 21; ++x) EXPECT_EQ(unpack(px[static_cast<std::size_t>(y * 64 + x)]).b, 255) << x << "," << y;
    EXPECT_EQ(unpack(px[static_cast<std::size_t>(19 * 64 + 27)]).r, 255);
}

TEST_F(sprites, origin_tint_and_opacity_and_one_draw_call_per_page) {
    int id = add_sprite("t_white", solid(10, 10, 0xFFFFFFFFu), 5, 5);
    std::vector<rt::draw_cmd> cmds;
    for (int i = 0; i < 50; ++i)
        cmds.push_back(rt::cmd_sprite{id, 0, rt::affine::translate(10 + i, 10), rt::make_colour(0, 255, 0), 1});
    cmds.push_back(rt::cmd_rect{70, 70, 80, 80, false, rt::make_colour(0, 0, 255), 1});
    cmds.push_back(rt::cmd_sprite{id, 0, rt::affine::translate(90, 90), rt::c_white, 0.5});
    auto px = draw_into(100, 100, cmds);
    auto at = [&](int x, int y) { return unpack(px[static_cast<std::size_t>(y * 100 + x)]); };
    // Origin at the centre: the first sprite covers 5..14.
    EXPECT_EQ(at(5, 5).g, 255);
    EXPECT_EQ(at(5, 5).r, 0);
    EXPECT_EQ(at(4, 5).a, 0);
    EXPECT_EQ(at(75, 75).b, 255);
    EXPECT_NEAR(at(90, 90).a, 64, 2);
    // Sprites and shapes from one page share a draw call; the frame adds its own presentation.
    EXPECT_LE(r().draw_calls(), 3);
}

class text : public gl_test {};

TEST_F(text, covers_its_box_with_alignment_and_line_breaks) {
    const std::string word = "\xC3\x89t\xC3\xA9 m\xC2\xB2";  // "Été m²"
    double w = 0, h = 0;
    r().fonts().measure(word, 0, w, h);
    ASSERT_GT(w, 40);
    ASSERT_NEAR(h, 23.5, 3);  // one line of a 20 px face
    struct row { rt::halign ha; rt::valign va; double left, top; };
    const row rows[] = {
        {rt::halign::left, rt::valign::top, 100, 50},
        {rt::halign::center, rt::valign::middle, 100 - w / 2, 50 - h / 2},
        {rt::halign::right, rt::valign::bottom, 100 - w, 50 - h},
    };
    for (const row& rw : rows) {
        SCOPED_TRACE(static_cast<int>(rw.ha));
        auto px = draw_into(200, 100, {rt::cmd_text{word, 0, rw.ha, rw.va, 100, 50, 1, 1, 0, rt::c_white, 1}});
        auto b = ink_box(px, 200, 100);
        ASSERT_FALSE(b.empty());
        EXPECT_NEAR(b.x0, rw.left, 3);
        EXPECT_NEAR(b.x1 + 1, rw.left + w, 3);
        // The accent on the capital reaches near the top of the line, the descender-free
        // word stops above its bottom.
        EXPECT_NEAR(b.y0, rw.top, 4);
        EXPECT_LT(b.y1, rw.top + h);
    }
    // Two lines joined by CR LF: twice the height, and the second line starts below the first.
    auto one = ink_box(draw_into(200, 100, {rt::cmd_text{"E", 0, rt::halign::left, rt::valign::top, 10, 10, 1, 1, 0, rt::c_white, 1}}), 200, 100);
    auto two = ink_box(draw_into(200, 100, {rt::cmd_text{"E\r\nE", 0, rt::halign::left, rt::valign::top, 10, 10, 1, 1, 0, rt::c_white, 1}}), 200, 100);
    EXPECT_EQ(two.y0, one.y0);
    EXPECT_NEAR(two.y1 - one.y1, h, 1);
}

TEST_F(text, accents_and_the_superscript_two_are_drawn) {
    auto plain = ink_box(draw_into(100, 60, {rt::cmd_text{"E", 0, rt::halign::left, rt::valign::top, 10, 10, 1, 1, 0, rt::c_white, 1}}), 100, 60);
    auto acute = ink_box(draw_into(100, 60, {rt::cmd_text{"\xC3\x89", 0, rt::halign::left, rt::valign::top, 10, 10, 1, 1, 0, rt::c_white, 1}}), 100, 60);
    EXPECT_LT(acute.y0, plain.y0 - 2);  // the accent stands above the capital
    EXPECT_EQ(acute.y1, plain.y1);
    auto sq = ink_box(draw_into(100, 60, {rt::cmd_text{"\xC2\xB2", 0, rt::halign::left, rt::valign::top, 10, 10, 1, 1, 0, rt::c_white, 1}}), 100, 60);
    ASSERT_FALSE(sq.empty());
    EXPECT_LT(sq.y1, (plain.y0 + plain.y1) / 2 + 1);  // a superscript: in the upper half
}

TEST_F(text, scale_rotation_colour_and_opacity) {
    auto base = ink_box(draw_into(200, 200, {rt::cmd_text{"WWW", 0, rt::halign::center, rt::valign::middle, 100, 100, 1, 1, 0, rt::c_white, 1}}), 200, 200);
    auto px = draw_into(200, 200, {rt::cmd_text{"WWW", 0, rt::halign::center, rt::valign::middle, 100, 100, 2, 2, 90, rt::make_colour(255, 0, 0), 0.5}});
    auto turned = ink_box(px, 200, 200);
    // Turned a quarter and doubled: the width becomes twice the height.
    EXPECT_NEAR(turned.y1 - turned.y0, 2 * (base.x1 - base.x0), 4);
    EXPECT_NEAR(turned.x1 - turned.x0, 2 * (base.y1 - base.y0), 4);
    int max_a = 0;
    for (auto p : px) {
        auto c = unpack(p);
        max_a = std::max(max_a, c.a);
        if (c.a > 0) {
            EXPECT_EQ(c.g, 0);
        }
    }
    EXPECT_NEAR(max_a, 64, 3);  // opacity 0.5 on a clear target keeps 0.25
}

class view : public gl_test {};

// The main view turned: a mark in the room shows where the runtime's room-to-overlay conversion
// says it does, so the pointer and the picture agree.
TEST_F(view, rotation_agrees_with_the_runtime_conversion) {
    support::sandbox sb({support::room("t_view_room", 3000, 3000)});
    auto& w = sb.w();
    w.start();
    for (double angle : {0.0, 30.0, 90.0, 200.0}) {
        SCOPED_TRACE(angle);
        rt::view_state v;
        v.x = 400;
        v.y = 300;
        v.w = 960;
        v.h = 540;
        v.angle = angle;
        w.view() = v;
        const double mx = 700, my = 420;  // a room point inside the view
        rt::frame_lists f;
        f.view = v;
        f.world.push_back(rt::cmd_rect{mx - 3, my - 3, mx + 3, my + 3, false, rt::make_colour(255, 0, 0), 1});
        draw(f);
        int mw = 0, mh = 0;
        auto px = r().read_main(mw, mh);
        ASSERT_EQ(mw, 1280);
        ASSERT_EQ(mh, 720);
        // Red ink only where the mark is.
        long sx = 0, sy = 0, n = 0;
        for (int y = 0; y < mh; ++y)
            for (int x = 0; x < mw; ++x)
                if (unpack(px[static_cast<std::size_t>(y * mw + x)]).r > 128) {
                    sx += x;
                    sy += y;
                    ++n;
                }
        ASSERT_GT(n, 0);
        double ox = w.room_to_overlay_x(mx, my), oy = w.room_to_overlay_y(mx, my);
        EXPECT_NEAR(static_cast<double>(sx) / n + 0.5, ox, 1.0);
        EXPECT_NEAR(static_cast<double>(sy) / n + 0.5, oy, 1.0);
        EXPECT_NEAR(w.overlay_to_room_x(ox, oy), mx, 1e-6);
    }
}
