/*
 * Draws small JSON recipes with art::make_sprite and checks the resulting frames by sampling
 * pixels and summing coverage, with no stored reference pictures. A helper builds the sprite_info,
 * and make_sprite returns a list of images, one per frame, whose packed pixels are unpacked for
 * the checks. Shapes are placed so that expected positions and areas follow from plain geometry,
 * with y running downwards from the top row. Tests share no state; the last one covers recipes
 * that must be refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "art/art.hpp"

namespace {

// With the default 32 x 32 size the centre is the point (16, 16), the corner shared by four
// pixels. Shapes without a position are drawn about it, which the coordinates below depend on.
rt::sprite_info sprite(const std::string& recipe, int w = 32, int h = 32, int frames = 1, const char* name = "t_art") {
    rt::sprite_info s;
    s.name = name;
    s.width = w;
    s.height = h;
    s.frames = frames;
    s.recipe = std::make_shared<nlohmann::json>(nlohmann::json::parse(recipe));
    return s;
}

struct rgba {
    int r, g, b, a;
};
// Red is in the lowest byte and alpha in the highest, so 0xff0080ff reads as 255, 128, 0, 255. The
// access is bounds-checked on the whole buffer, not per row: an x equal to the width reads the
// first pixel of the next row.
rgba at(const art::image& im, int x, int y) {
    std::uint32_t p = im.rgba.at(static_cast<std::size_t>(y * im.w + x));
    return {static_cast<int>(p & 255), static_cast<int>((p >> 8) & 255), static_cast<int>((p >> 16) & 255),
            static_cast<int>(p >> 24)};
}
// Adds coverage as a fraction of a pixel, so for opaque shapes the sum is the drawn area in
// pixels, soft edges included.
double total_alpha(const art::image& im) {
    double sum = 0;
    for (auto p : im.rgba) sum += (p >> 24) / 255.0;
    return sum;
}

TEST(art_sprite, a_circle_covers_its_area_with_soft_edges) {
    auto f = art::make_sprite(sprite(R"({"layers": [{"kind": "circle", "radius": 10, "fill": "#ff8000"}]})"));
    const art::image& im = f.at(0);
    rgba centre = at(im, 16, 16);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.g, 128);
    EXPECT_EQ(centre.b, 0);
    EXPECT_EQ(centre.a, 255);
    EXPECT_EQ(at(im, 0, 0).a, 0);
    // A radius of 10 gives an area of about 314 pixels, and the tolerance of 1% is about 3. Hard
    // edges or a misjudged radius would easily exceed it.
    EXPECT_NEAR(total_alpha(im), 3.14159 * 100, 3.14159 * 100 * 0.01);
    int partial = 0;
    for (auto p : im.rgba) partial += (p >> 24) > 0 && (p >> 24) < 255;
    EXPECT_GT(partial, 30) << "the edge is antialiased";
    // A clear pixel beside the edge carries the edge's colour, so filtering shows no dark seam.
    rgba beside = at(im, 16, 5);
    EXPECT_EQ(beside.a, 0);
    EXPECT_EQ(beside.r, 255);
}

TEST(art_sprite, changes_over_frames_follow_the_game_angles_and_keys) {
    // A bar right of the centre turned 90 degrees a frame: right, then up (counter-clockwise).
    auto f = art::make_sprite(sprite(R"({"layers": [
        {"kind": "rect", "center": [26, 16], "size": [8, 4], "fill": "#ffffff",
         "rotate": {"from": 0, "to": 90}},
        {"kind": "circle", "center": [4, 4], "radius": 2, "fill": {"each": ["#ff0000", "#0000ff"]}},
        {"kind": "circle", "center": [4, 28], "radius": 2, "show": [1]}]})", 32, 32, 2));
    // The bar spans x 22 to 30 and y 14 to 18. Turned 90 degrees about the sprite's centre it
    // spans x 14 to 18 and y 2 to 10, so each frame is probed where its bar must be and where the
    // other frame's bar was.
    EXPECT_EQ(at(f[0], 28, 16).a, 255);
    EXPECT_EQ(at(f[0], 16, 6).a, 0);
    EXPECT_EQ(at(f[1], 16, 6).a, 255);
    EXPECT_EQ(at(f[1], 28, 16).a, 0);
    // "each" gives the first colour to frame 0 and the second to frame 1, while "show" counts
    // frames from 0, so [1] leaves the circle out of the first.
    EXPECT_EQ(at(f[0], 4, 4).r, 255);
    EXPECT_EQ(at(f[1], 4, 4).b, 255);
    EXPECT_EQ(at(f[0], 4, 28).a, 0);
    EXPECT_EQ(at(f[1], 4, 28).a, 255);
}

TEST(art_sprite, a_full_turn_with_loop_does_not_repeat_the_first_frame) {
    // With "loop" the end value is left out: four frames step by 360 / 4 = 90 degrees. Were the
    // end included, the steps would be 120 and the last frame would equal the first, which shows
    // as a stutter in a cycle.
    auto f = art::make_sprite(sprite(R"({"layers": [
        {"kind": "rect", "center": [26, 16], "size": [8, 4], "rotate": {"from": 0, "to": 360, "loop": true}}]})",
                                     32, 32, 4));
    EXPECT_EQ(at(f[0], 28, 16).a, 255);
    EXPECT_EQ(at(f[1], 16, 6).a, 255);   // 90
    EXPECT_EQ(at(f[2], 4, 16).a, 255);   // 180
    EXPECT_EQ(at(f[3], 16, 26).a, 255);  // 270
}

TEST(art_sprite, blends_outlines_and_units) {
    // Erase cuts a hole; atop paints only on what is drawn.
    auto cut = art::make_sprite(sprite(R"({"layers": [
        {"kind": "square", "radius": 12, "fill": "#00ff00"},
        {"kind": "circle", "radius": 4, "blend": "erase"},
        {"kind": "rect", "at": [0, 0], "size": [32, 6], "fill": "#ff0000", "blend": "atop"}]})"))[0];
    EXPECT_EQ(at(cut, 16, 16).a, 0);
    EXPECT_EQ(at(cut, 16, 24).g, 255);
    EXPECT_EQ(at(cut, 2, 2).a, 0);           // outside the square: atop paints nothing
    // The strip covers rows 0 to 5 and the square starts at row 4, so this pixel is in their
    // overlap and must be fully red, with no green left.
    rgba top = at(cut, 16, 5);
    EXPECT_EQ(top.r, 255);
    EXPECT_EQ(top.g, 0);

    // An outline puts a band of its colour around the shape and leaves the shape as it was.
    auto plain = art::make_sprite(sprite(R"({"layers": [{"kind": "circle", "radius": 8}]})"))[0];
    auto lined = art::make_sprite(sprite(R"({"outline": "#0000ff", "layers": [{"kind": "circle", "radius": 8}]})"))[0];
    // The outline is one pixel wide and lies outside the shape, from radius 8 to 9. Its area is
    // the circumference at the middle radius, 2 x pi x 8.5, or about 53 pixels.
    EXPECT_NEAR(total_alpha(lined) - total_alpha(plain), 2 * 3.14159 * 8.5, 8);
    EXPECT_EQ(at(lined, 16, 16).r, 255);
    // The circle's top edge is at y = 8, so row 7 holds the band.
    rgba band = at(lined, 16, 16 - 9);
    EXPECT_GE(band.a, 240);
    EXPECT_GE(band.b, 250);
    EXPECT_EQ(band.r, 0);

    // Units: a recipe drawn on a 10 x 10 grid fills a 40 x 40 sprite the same way.
    auto big = art::make_sprite(sprite(R"({"units": [10, 10], "layers": [{"kind": "circle", "radius": 5}]})", 40, 40))[0];
    // Each unit is 4 pixels here, so radius 5 becomes 20 and the area is pi x 400, about 1257
    // pixels.
    EXPECT_NEAR(total_alpha(big), 3.14159 * 400, 3.14159 * 400 * 0.01);
}

TEST(art_sprite, mirror_and_repeat_make_copies_about_the_centre) {
    auto f = art::make_sprite(sprite(R"({"layers": [
        {"kind": "circle", "center": [4, 16], "radius": 2, "mirror": "x"},
        {"kind": "circle", "center": [16, 4], "radius": 1.5, "repeat": {"count": 4, "rotate": 90}}]})"))[0];
    EXPECT_EQ(at(f, 4, 16).a, 255);
    // The centre x = 4 mirrors about 16 to 28. Pixel 4 spans 4 to 5, and its mirror image spans 27
    // to 28, hence index 27.
    EXPECT_EQ(at(f, 27, 16).a, 255);
    // Copies turned by 0, 90, 180 and 270 degrees centre on (16, 4), (4, 16), (16, 28) and (28,
    // 16); the far ones are probed at 27 for the same reason as above. The circles are small, so
    // near-full alpha is enough.
    for (auto [x, y] : {std::pair{16, 4}, {4, 16}, {16, 27}, {27, 16}}) EXPECT_GT(at(f, x, y).a, 200) << x << "," << y;
}

TEST(art_sprite, every_layer_kind_draws_something) {
    for (const char* kind : {"rect", "square", "circle", "disk", "ellipse", "ring", "arc", "ngon", "star", "glow",
                             "sphere", "spark", "smoke", "streak", "flare"}) {
        SCOPED_TRACE(kind);
        // No other field is given, so this also requires every one of these kinds to have usable
        // defaults. Polygon, line and text are tested separately with the points or text they are
        // given.
        auto f = art::make_sprite(sprite(std::string(R"({"layers": [{"kind": ")") + kind + R"("}]})"))[0];
        EXPECT_GT(total_alpha(f), 10);
    }
    auto lines = art::make_sprite(sprite(R"({"layers": [
        {"kind": "polygon", "points": [[2, 2], [12, 2], [7, 12]]},
        {"kind": "line", "points": [[16, 16], [30, 30]], "width": 3, "caps": "butt"}]})"))[0];
    EXPECT_EQ(at(lines, 7, 5).a, 255);
    EXPECT_EQ(at(lines, 23, 23).a, 255);
    EXPECT_EQ(at(lines, 31, 31).a, 0);  // butt caps stop at the end point
}

// The box of the pixels drawn more than half opaque.
struct drawn_box {
    // Edges are inclusive pixel indexes, so a width is right - left + 1.
    int left, top, right, bottom;
};
drawn_box drawn(const art::image& im) {
    // Starts inside out so that the first pixel found sets all four edges. If nothing is drawn it
    // stays that way, with left at the image width and right at 0.
    drawn_box b{im.w, im.h, 0, 0};
    for (int y = 0; y < im.h; ++y)
        for (int x = 0; x < im.w; ++x)
            if (at(im, x, y).a > 128) b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
    return b;
}

TEST(art_sprite, text_is_drawn_in_strokes_centred_on_its_point) {
    auto text = [](const char* t) {
        return art::make_sprite(sprite(std::string(R"({"layers": [{"kind": "text", "text": ")") + t +
                                           R"(", "at": [32, 16], "size": 12, "width": 2}]})",
                                       64, 32))[0];
    };
    auto f = text("HI");
    // H: two uprights and a bar; I: one upright. The run is centred on x = 32.
    drawn_box b = drawn(f);
    // The + 1 turns inclusive indexes into the middle of the span: columns 26 to 37 centre on 32.
    EXPECT_NEAR((b.left + b.right + 1) / 2.0, 32, 1.5);
    // Strokes 2 wide reach one pixel past the letter's top and bottom lines, making 12 + 2 = 14
    // rows.
    EXPECT_NEAR(b.bottom - b.top + 1, 12 + 2, 1.5) << "capital height plus the stroke";
    EXPECT_EQ(at(f, 34, 16).a, 0) << "the gap between the letters";
    // A lower-case x is the times sign of "x2": shorter than a capital X.
    drawn_box times = drawn(text("x")), capital = drawn(text("X"));
    EXPECT_NEAR(capital.bottom - capital.top + 1, 12 + 2, 1.5);
    EXPECT_LT(times.bottom - times.top, capital.bottom - capital.top - 2);
    // French letters and lower case draw; a character the alphabet lacks is an error.
    EXPECT_GT(total_alpha(art::make_sprite(sprite(R"({"layers": [{"kind": "text", "text": "Ré-essayé ²"}]})", 128, 32))[0]), 50);
    EXPECT_THROW(art::make_sprite(sprite(R"({"layers": [{"kind": "text", "text": "€"}]})")), std::runtime_error);
}

TEST(art_sprite, is_deterministic) {
    // Smoke and a noise fill both look random, so two renders of the same sprite_info must agree
    // bit for bit, not just roughly.
    auto s = sprite(R"({"layers": [{"kind": "smoke"}, {"kind": "rect", "fill": {"noise": ["#000000", "#ffffff"]}, "blend": "atop"}]})");
    EXPECT_EQ(art::make_sprite(s)[0].rgba, art::make_sprite(s)[0].rgba);
}

TEST(art_sprite, a_damaged_recipe_is_an_error_naming_the_sprite_and_the_fault) {
    struct bad {
        const char* recipe;
        const char* says;
    };
    // The sprite below has two frames, which several cases need: "show": [3] is out of range, and
    // "tips" from 5 to 1e9 is fine in frame 0 and fails in frame 1, as the message must say. The
    // value 4294967296 is 2 to the power 32; cut to 32 bits it would become 0, a valid frame, so
    // the range has to be checked before narrowing.
    const bad cases[] = {
        {R"({"layers": [{"kind": "blob"}]})", "unknown layer kind 'blob'"},
        {R"({"layers": [{"radius": 3}]})", "needs a \"kind\""},
        {R"({"layers": [{"kind": "circle", "radus": 3}]})", "unknown field 'radus'"},
        {R"({"layers": [{"kind": "circle", "radius": "big"}]})", "expected a number"},
        {R"({"layers": [{"kind": "circle", "radius": -2}]})", "must be above 0"},
        {R"({"layers": [{"kind": "circle", "fill": "#12"}]})", "is not a colour"},
        {R"({"layers": [{"kind": "circle", "show": [3]}]})", "is not a frame of this sprite"},
        {R"({"layers": [{"kind": "polygon", "points": [[0, 0], [1, 1]]}]})", "three points"},
        {R"({"layers": [{"kind": "group"}]})", "needs \"layers\""},
        {R"({"layers": [{"kind": "circle", "fill": {"linear": [[0, 0]], "stops": ["#fff", "#000"]}}]})", "\"linear\" is"},
        {R"({"layers": [{"kind": "circle", "blend": "screen"}]})", "unknown blend 'screen'"},
        {R"({"layers": [{"kind": "circle", "radius": {"from": 1}}]})", "needs \"to\""},
        {R"({"layers": [{"kind": "glow", "stroke": "#fff"}]})", "unknown field 'stroke'"},
        {R"({"layers": [{"kind": "circle", "opacity": 0}]})", "frame 0 draws nothing"},
        {R"({"blank": 1, "layers": []})", "\"blank\" is true or false"},
        {R"({"shapes": []})", "unknown field 'shapes'"},
        {R"({"layers": [{"kind": "text", "text": "A~"}]})", "no letter for '~'"},
        {R"({"layers": [{"kind": "text", "text": "€"}]})", "no letter for 'U+20AC'"},
        {R"({"layers": [{"kind": "text"}]})", "a text needs \"text\""},
        {R"({})", "needs a list 'layers'"},
        // Counts beyond what a picture could use are refused, not cast into huge or wrapped ones.
        {R"({"layers": [{"kind": "ngon", "sides": 1e10}]})", "\"sides\" is 3 to 1024, not 10000000000.0 (frame 0)"},
        {R"({"layers": [{"kind": "ngon", "sides": 2}]})", "\"sides\" is 3 to 1024"},
        {R"({"layers": [{"kind": "star", "tips": {"from": 5, "to": 1e9}}]})", "(frame 1)"},
        {R"({"layers": [{"kind": "spark", "rays": -3e9}]})", "\"rays\" is 0 to 1024"},
        {R"({"layers": [{"kind": "smoke", "puffs": 5000}]})", "\"puffs\" is 0 to 1024"},
        {R"({"layers": [{"kind": "circle", "repeat": {"count": 1e10}}]})", "'count' is 1 to 256"},
        {R"({"layers": [{"kind": "circle", "show": [4294967296]}]})", "is not a frame of this sprite"},
    };
    for (const bad& c : cases) {
        SCOPED_TRACE(c.recipe);
        try {
            art::make_sprite(sprite(c.recipe, 32, 32, 2, "t_broken"));
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            std::string what = e.what();
            // The name must appear as well as the fault, so that an author with many recipes can
            // tell which one to mend.
            EXPECT_NE(what.find("sprite 't_broken'"), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
    // The recipe is never set here, so this covers a sprite that has none at all, unlike the {}
    // case above, where a recipe exists but is empty.
    rt::sprite_info none;
    none.name = "t_none";
    none.width = none.height = 4;
    EXPECT_THROW(art::make_sprite(none), std::runtime_error);
}

}  // namespace
