// A hidden window with a GL context and a renderer over a tiny catalogue of the test's own
// pictures and the DejaVu faces, for tests that draw a scene and read its pixels back. Without
// a display (no X server) the tests are skipped with the reason.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/gl_window.hpp"
#include "platform/sdl/renderer.hpp"
#include "runtime/assets.hpp"
#include "runtime/draw.hpp"

namespace support {

struct rgba {
    int r, g, b, a;
};
inline rgba unpack(std::uint32_t p) {
    return {static_cast<int>(p & 255), static_cast<int>((p >> 8) & 255), static_cast<int>((p >> 16) & 255),
            static_cast<int>(p >> 24)};
}

// Bounding box of the pixels whose opacity is above `min_alpha`; empty (x1 < x0) when none.
struct pixel_box {
    int x0, y0, x1, y1;  // inclusive
    bool empty() const { return x1 < x0; }
};
pixel_box ink_box(const std::vector<std::uint32_t>& px, int w, int h, int min_alpha = 0);

class gl_test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds a sprite drawn from `pic` to the test catalogue (before the first draw); a picture of
    // width -1 makes the maker throw.
    int add_sprite(const std::string& name, const platform::picture& pic, double ox = 0, double oy = 0,
                   int frames = 1);
    // Draws `cmds` into a fresh w x h target (transparent, or cleared first when given) and
    // returns its pixels.
    std::vector<std::uint32_t> draw_into(int w, int h, std::vector<rt::draw_cmd> cmds);
    // Plays a whole frame at a 1280 x 720 window.
    void draw(const rt::frame_lists& f, int win_w = 1280, int win_h = 720);
    platform::renderer& r();
    // Drops the renderer, so the next draw packs the catalogue anew.
    void reset_renderer();

    platform::gl_window* window = nullptr;
    rt::assets cat;
    std::vector<platform::picture> pictures;  // by sprite id
    std::vector<rt::target_info> targets;

private:
    std::unique_ptr<platform::renderer> renderer_;
};

}  // namespace support
