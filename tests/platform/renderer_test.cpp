// The OpenGL renderer, drawn off-screen and read back: blending on targets, where sprites and
// text land, the main view's rotation, target lifetimes and the screen pass.
#include <gtest/gtest.h>

#include <cmath>

#include <epoxy/gl.h>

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

TEST_F(sprites, one_that_cannot_be_made_is_a_checker_and_says_so) {
    platform::picture broken;
    broken.w = -1;
    int id = add_sprite("t_broken", broken);
    rt::sprite_info info = cat.sprite(id);
    info.width = info.height = 16;  // its declared size
    cat.add_sprite(info);
    testing::internal::CaptureStderr();
    auto px = draw_into(16, 16, {rt::cmd_filter{false}, rt::cmd_sprite{id, 0, rt::affine{}, rt::c_white, 1}});
    EXPECT_NE(testing::internal::GetCapturedStderr().find("t_broken"), std::string::npos);
    EXPECT_EQ(unpack(px[0]).a, 255);
    EXPECT_EQ(unpack(px[0]).r, 0);
    EXPECT_EQ(unpack(px[4]).r, 255);  // magenta and black squares
    EXPECT_EQ(unpack(px[4]).b, 255);
}

class text : public gl_test {};

// The endless rifle's "²" is drawn by the HUD's font as an infinity sign: the same ink as the
// sign itself, not the small raised two that other fonts show.
TEST_F(text, a_font_draws_the_characters_its_manifest_swaps) {
    rt::font_info swapping;
    swapping.name = "t_swapping";
    swapping.face = "DejaVuSans";
    swapping.size = 20;
    swapping.shows = {{0xB2, 0x221E}};
    const int font1 = cat.add_font(swapping);
    auto ink = [&](const std::string& s, int font) {
        auto px = draw_into(100, 60, {rt::cmd_text{s, font, rt::halign::left, rt::valign::top, 20, 10, 1, 1, 0, rt::c_white, 1}});
        return ink_box(px, 100, 60);
    };
    const support::pixel_box sign = ink("\xE2\x88\x9E", 0), swapped = ink("\xC2\xB2", font1), raised = ink("\xC2\xB2", 0);
    ASSERT_FALSE(sign.empty());
    ASSERT_FALSE(swapped.empty());
    EXPECT_EQ(swapped.x0, sign.x0);
    EXPECT_EQ(swapped.x1, sign.x1);
    EXPECT_EQ(swapped.y0, sign.y0);
    EXPECT_EQ(swapped.y1, sign.y1);
    EXPECT_LT(raised.y1, sign.y1) << "the font without the swap keeps its raised two";
    double w_swapped = 0, w_sign = 0, h = 0;
    r().fonts().measure("x\xC2\xB2", font1, w_swapped, h);
    r().fonts().measure("x\xE2\x88\x9E", 0, w_sign, h);
    EXPECT_EQ(w_swapped, w_sign) << "alignment measures what is drawn";
}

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

class render_targets : public gl_test {};

TEST_F(render_targets, keep_their_pixels_draw_as_pictures_and_go_when_freed) {
    targets.push_back({8, 8, true});   // 0: drawn into once
    targets.push_back({16, 16, true}); // 1: receives target 0 as a picture
    rt::frame_lists f;
    f.world = {rt::cmd_target_set{0}, rt::cmd_clear{rt::make_colour(0, 255, 0), 1}, rt::cmd_target_reset{}};
    draw(f);
    // Next frame: target 0 kept its green; drawn doubled at (4, 4) into target 1.
    f.world = {rt::cmd_target_set{1},
               rt::cmd_target_draw{0, rt::affine::translate(4, 4) * rt::affine::scale(0.5, 1.5), rt::c_white, 1},
               rt::cmd_target_reset{}};
    draw(f);
    int w = 0, h = 0;
    auto px = r().read_target(1, w, h);
    ASSERT_EQ(w, 16);
    auto b = ink_box(px, w, h);
    EXPECT_EQ(b.x0, 4);
    EXPECT_EQ(b.x1, 7);
    EXPECT_EQ(b.y0, 4);
    EXPECT_EQ(b.y1, 15);
    EXPECT_EQ(unpack(px[5 * 16 + 5]).g, 255);
    // Freed by the runtime: gone from the renderer, and drawing meant for it goes nowhere
    // while drawing after the reset lands where it should.
    targets[0].alive = false;
    f.world = {rt::cmd_target_set{0}, rt::cmd_clear{rt::make_colour(255, 0, 0), 1},
               rt::cmd_rect{0, 0, 1280, 720, false, rt::make_colour(255, 0, 0), 1}, rt::cmd_target_reset{},
               rt::cmd_rect{0, 0, 10, 10, false, rt::make_colour(0, 0, 255), 1}};
    draw(f);
    EXPECT_TRUE(r().read_target(0, w, h).empty());
    int mw = 0, mh = 0;
    auto main = r().read_main(mw, mh);
    EXPECT_EQ(unpack(main[0]).b, 255);
    EXPECT_EQ(unpack(main[static_cast<std::size_t>(mw * 100 + 100)]).r, 0);
}

TEST_F(render_targets, the_screen_pass_shows_the_main_frame_through_its_shader) {
    targets.push_back({320, 180, true});
    rt::frame_lists f;
    f.present_main = false;
    f.main_target_w = 640;
    f.main_target_h = 360;
    f.background = rt::make_colour(200, 0, 0);
    // The game draws the frame itself: here into a target, to read it back.
    f.overlay[0] = {rt::cmd_target_set{0}, rt::cmd_screen_pass{"copy", {}}, rt::cmd_target_reset{}};
    draw(f);
    int mw = 0, mh = 0;
    r().read_main(mw, mh);
    EXPECT_EQ(mw, 640);
    EXPECT_EQ(mh, 360);
    int w = 0, h = 0;
    auto plain = r().read_target(0, w, h);
    EXPECT_NEAR(unpack(plain[0]).r, 200, 1);
    EXPECT_EQ(unpack(plain[0]).a, 255);
    // The television bows the picture: its corners fall off the glass, its middle stays.
    f.overlay[0] = {rt::cmd_target_set{0}, rt::cmd_screen_pass{"sh_CRT_HTML5", {{"u_crt_sizes", {640, 360, 1920, 1080}}, {"distortion", {0.12}}}}, rt::cmd_target_reset{}};
    draw(f);
    auto crt = r().read_target(0, w, h);
    EXPECT_EQ(unpack(crt[0]).r, 0);
    EXPECT_GT(unpack(crt[static_cast<std::size_t>(90 * 320 + 160)]).r, 150);
    EXPECT_TRUE(r().has_shader("sh_CRT_HTML5"));
    // An unknown shader is said once and shown plain.
    testing::internal::CaptureStderr();
    f.overlay[0] = {rt::cmd_target_set{0}, rt::cmd_screen_pass{"sh_none", {}}, rt::cmd_target_reset{}};
    draw(f);
    draw(f);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("sh_none"), std::string::npos);
    EXPECT_EQ(err.find("sh_none"), err.rfind("sh_none"));
    EXPECT_NEAR(unpack(r().read_target(0, w, h)[0]).r, 200, 1);
}

class filtering : public gl_test {};

TEST_F(filtering, nearest_keeps_hard_edges_and_linear_blends) {
    platform::picture two = solid(2, 1, 0xFF000000u);
    two.rgba[1] = 0xFFFFFFFFu;
    int id = add_sprite("t_two", two);
    auto at = [&](bool linear) {
        auto px = draw_into(16, 8, {rt::cmd_filter{linear}, rt::cmd_sprite{id, 0, rt::affine::scale(8, 8), rt::c_white, 1}});
        return unpack(px[static_cast<std::size_t>(4 * 16 + 6)]).r;  // just left of the middle
    };
    EXPECT_EQ(at(false), 0);
    int blended = at(true);
    EXPECT_GT(blended, 40);
    EXPECT_LT(blended, 215);
}

class backgrounds : public gl_test {};

// A tile pattern repeated from an offset: small tiles take their own repeating texture, large
// ones quads from the atlas; both must lay the same grid.
TEST_F(backgrounds, tiled_from_an_offset_and_stretched) {
    for (int size : {8, 80}) {
        SCOPED_TRACE(size);
        platform::picture tile = solid(size, size, 0xFF000000u);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                tile.rgba[static_cast<std::size_t>(y * size + x)] = 0xFF000000u | static_cast<std::uint32_t>(x * 3) |
                                                                    (static_cast<std::uint32_t>(y * 3) << 8);
        cat = rt::assets();
        pictures.clear();
        int id = add_sprite("t_tile", tile);
        reset_renderer();
        auto px = draw_into(200, 200, {rt::cmd_filter{false}, rt::cmd_background{id, 0, true, 3, 5, 10, 10, 190, 190, rt::c_white, 1}});
        EXPECT_EQ(unpack(px[9 * 200 + 9]).a, 0);  // outside the area
        for (int y = 10; y < 190; y += 7)
            for (int x = 10; x < 190; x += 11) {
                auto p = unpack(px[static_cast<std::size_t>(y * 200 + x)]);
                ASSERT_EQ(p.r, ((x - 3) % size) * 3) << x << "," << y;
                ASSERT_EQ(p.g, ((y - 5) % size) * 3) << x << "," << y;
            }
        auto st = draw_into(200, 200, {rt::cmd_filter{false}, rt::cmd_background{id, 0, false, 0, 0, 0, 0, 100, 50, rt::c_white, 1}});
        EXPECT_EQ(unpack(st[49 * 200 + 99]).r, (size - 1) * 3);
        EXPECT_EQ(unpack(st[50 * 200 + 100]).a, 0);
    }
}

TEST_F(backgrounds, the_room_colour_and_scrolling_picture_under_the_world) {
    platform::picture tile = solid(4, 4, 0xFF0000FFu);
    for (int x = 0; x < 4; ++x) tile.rgba[static_cast<std::size_t>(x)] = 0xFFFFFFFFu;  // a white top row
    int id = add_sprite("t_stripes", tile);
    rt::frame_lists f;
    f.background = rt::make_colour(0, 0, 90);
    draw(f);
    int mw = 0, mh = 0;
    EXPECT_EQ(unpack(r().read_main(mw, mh)[0]).b, 90);
    f.background_sprite = id;
    f.background_scroll_y = 6;  // the stripes move down 6 rows: row 2 of each 4 is white
    f.world = {rt::cmd_filter{false}};
    draw(f);
    auto px = r().read_main(mw, mh);
    for (int y = 0; y < 8; ++y) EXPECT_EQ(unpack(px[static_cast<std::size_t>(y * mw + 1)]).g, y % 4 == 2 ? 255 : 0) << y;
    // A floor with holes shows the room's colour through them.
    platform::picture holes = tile;
    holes.rgba[5] = 0;  // row 1, column 1
    cat = rt::assets();
    pictures.clear();
    f.background_sprite = add_sprite("t_holes", holes);
    f.background_scroll_y = 0;
    reset_renderer();
    draw(f);
    px = r().read_main(mw, mh);
    EXPECT_EQ(unpack(px[static_cast<std::size_t>(1 * mw + 1)]).b, 90);
    EXPECT_EQ(unpack(px[static_cast<std::size_t>(1 * mw + 1)]).r, 0);
    EXPECT_EQ(unpack(px[static_cast<std::size_t>(1 * mw + 2)]).r, 255);
}

class shapes : public gl_test {};

TEST_F(shapes, lines_rectangles_circles_and_triangles) {
    const rt::colour red = rt::make_colour(255, 0, 0);
    auto count = [](const std::vector<std::uint32_t>& px) {
        long n = 0;
        for (auto p : px) n += (p >> 24) > 127;
        return n;
    };
    // A line 4 wide from (10, 20) to (90, 20): rows 18 to 21.
    auto line = draw_into(100, 40, {rt::cmd_line{10, 20, 90, 20, 4, red, 1}});
    auto b = ink_box(line, 100, 40);
    EXPECT_EQ(b.y0, 18);
    EXPECT_EQ(b.y1, 21);
    EXPECT_EQ(b.x0, 10);
    EXPECT_EQ(b.x1, 89);
    // A line with no length is a dot as wide as the line.
    EXPECT_EQ(count(draw_into(20, 20, {rt::cmd_line{10, 10, 10, 10, 4, red, 1}})), 16);
    // An outlined rectangle is a one-pixel frame.
    auto frame = draw_into(40, 40, {rt::cmd_rect{10, 10, 30, 30, true, red, 1}});
    EXPECT_EQ(count(frame), 4 * 20 - 4);
    EXPECT_EQ(unpack(frame[20 * 40 + 20]).a, 0);
    // A filled circle covers its area; an outline only its rim.
    double area = count(draw_into(100, 100, {rt::cmd_circle{50, 50, 30, false, red, 1}}));
    EXPECT_NEAR(area / (rt::pi * 30 * 30), 1.0, 0.03);
    auto ring = draw_into(100, 100, {rt::cmd_circle{50, 50, 30, true, red, 1}});
    EXPECT_EQ(unpack(ring[50 * 100 + 50]).a, 0);
    EXPECT_NEAR(count(ring) / (2 * rt::pi * 30), 1.0, 0.15);
    // Triangles blend their corner colours.
    auto tri = draw_into(100, 100, {rt::cmd_triangles{{{0, 0, red, 1}, {100, 0, rt::make_colour(0, 0, 255), 1}, {0, 100, red, 1}}}});
    EXPECT_GT(unpack(tri[2 * 100 + 2]).r, 240);
    EXPECT_GT(unpack(tri[2 * 100 + 95]).b, 200);
    EXPECT_EQ(unpack(tri[99 * 100 + 99]).a, 0);
}

// Short pictures fill in beside a tall one rather than opening rows of their own; and however
// the sizes come, no two rectangles overlap and all stay on the page.
TEST(skyline_packer, fills_beside_tall_pictures_and_never_overlaps) {
    platform::skyline_packer beside(100, 1000);
    int x = 0, y = 0;
    ASSERT_TRUE(beside.insert(40, 60, x, y));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(beside.insert(60, 20, x, y));
        EXPECT_EQ(x, 40);
        EXPECT_EQ(y, 20 * i);
    }
    EXPECT_EQ(beside.height(), 60);
    EXPECT_FALSE(beside.insert(101, 1, x, y));

    struct rect { int x, y, w, h; };
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const int W = 256, H = 256;
        platform::skyline_packer p(W, H);
        std::vector<rect> placed;
        unsigned r = seed;
        auto next = [&r](int n) { r = r * 1103515245u + 12345u; return 1 + static_cast<int>((r >> 16) % static_cast<unsigned>(n)); };
        for (int i = 0; i < 200; ++i) {
            const int w = next(seed % 2 ? 60 : 12), h = next(seed % 3 ? 40 : 90);
            if (!p.insert(w, h, x, y)) continue;
            ASSERT_TRUE(x >= 0 && y >= 0 && x + w <= W && y + h <= H) << seed << ": " << x << "," << y;
            for (const rect& o : placed)
                ASSERT_FALSE(x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h) << seed << ": overlap at " << x << "," << y;
            placed.push_back({x, y, w, h});
            EXPECT_LE(y + h, p.height());
        }
        EXPECT_GT(placed.size(), 10u);
    }
}

class atlas : public gl_test {};

// A page is only as tall as what it holds: it grows, on the GPU, when more comes, and what it
// held before stays where its coordinates, asked for again, say.
TEST_F(atlas, a_page_grows_for_more_and_keeps_what_it_held) {
    platform::texture_atlas a(1024);
    int changes = 0;
    a.before_change = [&] { ++changes; };
    EXPECT_EQ(a.bytes(), 1024u * platform::texture_atlas::grow_rows * 4);
    platform::picture first = solid(30, 20, 0);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            first.rgba[static_cast<std::size_t>(y * 30 + x)] = 0xFF000000u | static_cast<std::uint32_t>(x * 8) |
                                                               (static_cast<std::uint32_t>(y * 12) << 8);
    const platform::atlas_region kept = a.add(first.w, first.h, first.rgba.data());
    EXPECT_EQ(changes, 0);
    // Forty 100 x 100 pictures take about five rows: the page grows once for all of them.
    platform::picture block = solid(100, 100, 0xFF0000FFu);
    std::vector<platform::texture_atlas::picture_ref> refs(40, {100, 100, block.rgba.data()});
    std::vector<platform::atlas_region> placed = a.add_all(refs);
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(a.pages(), 1);
    const std::size_t rows = a.bytes() / (1024u * 4);
    EXPECT_EQ(rows, 512u);
    std::vector<std::uint32_t> page(1024 * rows);
    glBindTexture(GL_TEXTURE_2D, a.texture(0));
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, page.data());
    auto at = [&](const platform::atlas_region& r, int x, int y) {
        const platform::atlas_uv uv = a.uv(r);
        const auto px = static_cast<int>(std::lround(uv.u0 * 1024)) + x;
        const auto py = static_cast<int>(std::lround(uv.v0 * static_cast<float>(rows))) + y;
        return page[static_cast<std::size_t>(py) * 1024 + static_cast<std::size_t>(px)];
    };
    for (int y = 0; y < 20; y += 3)
        for (int x = 0; x < 30; x += 4) ASSERT_EQ(at(kept, x, y), first.rgba[static_cast<std::size_t>(y * 30 + x)]) << x << "," << y;
    EXPECT_EQ(at(placed.back(), 99, 99), 0xFF0000FFu);
    EXPECT_NEAR(a.uv(kept).v1 - a.uv(kept).v0, 20.0 / static_cast<double>(rows), 1e-6);
}

// Letters met for the first time in a frame can make a page grow under sprites already gathered
// for drawing: those still show their own pixels.
TEST_F(atlas, a_page_that_grows_mid_frame_keeps_the_sprites_already_drawn) {
    // One sprite as wide as the page, under the white block, that fills the first page's rows
    // exactly, so the first letter needs more.
    const int w = 4094, h = platform::texture_atlas::grow_rows - 4 - 2;
    platform::picture tall = solid(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            tall.rgba[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)] =
                0xFF000000u | static_cast<std::uint32_t>(y) << 8 | static_cast<std::uint32_t>(x % 200);
    int id = add_sprite("t_tall", tall);
    reset_renderer();
    auto px = draw_into(200, 200, {rt::cmd_filter{false}, rt::cmd_sprite{id, 0, rt::affine::translate(-1000, -20), rt::c_white, 1},
                                   rt::cmd_text{"Wq", 0, rt::halign::left, rt::valign::top, 10, 150, 1, 1, 0, rt::c_white, 1}});
    for (int y = 0; y < 140; y += 13)
        for (int x = 0; x < 200; x += 17) {
            auto p = unpack(px[static_cast<std::size_t>(y * 200 + x)]);
            ASSERT_EQ(p.g, y + 20) << x << "," << y;
            ASSERT_EQ(p.r, (x + 1000) % 200) << x << "," << y;
        }
    EXPECT_FALSE(ink_box(std::vector<std::uint32_t>(px.begin() + 150 * 200, px.end()), 200, 50).empty());
}
