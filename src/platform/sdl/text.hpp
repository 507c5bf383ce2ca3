// Text through SDL2_ttf and the DejaVu faces that data/art/fonts names: glyphs are rasterised on
// first use into the shared texture atlas, at the size the text will show on screen, so an
// enlarged window still gets sharp letters. UTF-8 throughout (French accents, "²"); lines are
// broken at CR LF (a lone CR or LF breaks too).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/atlas.hpp"
#include "runtime/assets.hpp"
#include "runtime/draw.hpp"

struct _TTF_Font;

namespace platform {

struct glyph {
    atlas_region region;  // page -1: nothing to draw (a blank)
    float ox = 0, oy = 0;  // top-left of the picture from the pen at the line's top, raster pixels
    float w = 0, h = 0;
    float advance = 0;
};

// One glyph placed in text units, the block's alignment point at (0, 0).
struct placed_glyph {
    const glyph* g;
    float x, y, w, h;
};

class font_set {
public:
    explicit font_set(texture_atlas& atlas);
    ~font_set();
    font_set(const font_set&) = delete;
    font_set& operator=(const font_set&) = delete;

    // Finds each catalogue font's face file; says once on stderr when one is missing.
    void load(const rt::assets& cat);

    // Lays a text out for drawing at `pixels_per_unit` screen pixels per text unit; `out` gets
    // the visible glyphs. Unknown fonts draw with the first font of the catalogue.
    void layout(const std::string& text, int font, rt::halign h, rt::valign v, double pixels_per_unit,
                std::vector<placed_glyph>& out);
    // Width and height of the text block in text units.
    void measure(const std::string& text, int font, double& w, double& h);

private:
    struct face {
        _TTF_Font* ttf = nullptr;
        int font = 0, px = 0;  // catalogue font and raster size
        float unit = 1;        // text units per raster pixel
        float line_skip = 0;   // raster pixels
    };
    struct line { std::size_t from, to; float width; };
    face* face_for(int font, double pixels_per_unit);
    std::vector<line> split_lines(face& f, const std::vector<std::uint32_t>& cps);
    const glyph& glyph_for(face& f, std::uint32_t cp);
    int resolve(int font) const;
    // The code points a font draws for a text: its own, but those its manifest swaps.
    std::vector<std::uint32_t> shown(const std::string& text, int font) const;

    texture_atlas& atlas_;
    std::vector<std::string> files_;     // per catalogue font; "" when no face file was found
    std::vector<double> sizes_;
    std::vector<bool> bold_;
    std::vector<std::map<std::uint32_t, std::uint32_t>> shows_;
    std::map<std::pair<int, int>, face> faces_;  // (font, pixel size)
    std::unordered_map<std::uint64_t, glyph> glyphs_;
    std::vector<std::uint32_t> scratch_;
    int fallback_ = -1;
    bool ttf_ok_ = false;
};

}  // namespace platform
