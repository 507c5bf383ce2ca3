/*
 * Turns UTF-8 text into glyph pictures in the shared atlas and into rectangles placed around an
 * alignment point. Loading the catalogue fills tables indexed by font id, and must come before any
 * text is laid out or measured. Both of those pick an opened face for the font and scale, swap
 * characters, split the text into lines and add up advances. Faces are cached by font and raster
 * size, glyphs by those and the code point. Distances stay in raster pixels until the last step,
 * where the face's unit turns them into text units.
 */
#include "platform/sdl/text.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "runtime/utf8.hpp"

namespace platform {

namespace {

// Where Debian (and a few other systems) keep the DejaVu faces; the data folder comes first so
// a face shipped with the game wins.
std::string find_face(const std::string& face) {
    std::vector<std::filesystem::path> dirs = {rt::assets::data_dir() / "fonts", "/usr/share/fonts/truetype/dejavu",
                                               "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
                                               "/usr/local/share/fonts"};
    std::error_code ec;
    for (const auto& d : dirs) {
        auto p = d / (face + ".ttf");
        // The error code overload makes a missing or unreadable folder count as "not here" instead
        // of throwing, so the search goes on to the next one.
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

// Screen pixels per text unit, in quarter steps, so a window resized by a few pixels does not
// rasterise every glyph again.
int raster_size(double font_size, double pixels_per_unit) {
    // At 1.13 pixels per unit, 4.52 rounds to 5 and gives 1.25, so a font of size 16 is rasterised
    // at 20 pixels; at 1.1 it stays at 16. The clamps bound the glyph size however small or large
    // the window gets.
    double q = std::clamp(std::round(pixels_per_unit * 4) / 4, 0.5, 4.0);
    return std::clamp(static_cast<int>(std::lround(font_size * q)), 4, 400);
}

// Needs a valid index. For CR LF it moves `i` onto the LF, so the caller's own increment passes
// the pair as one break.
bool line_break(const std::vector<std::uint32_t>& cps, std::size_t& i) {
    if (cps[i] == '\r') {
        if (i + 1 < cps.size() && cps[i + 1] == '\n') ++i;
        return true;
    }
    return cps[i] == '\n';
}

}  // namespace

// A failed start leaves the object usable: no face is ever opened, so layouts come out empty and
// measures zero.
font_set::font_set(texture_atlas& atlas) : atlas_(atlas) {
    ttf_ok_ = TTF_Init() == 0;
    if (!ttf_ok_) std::cerr << "game: text is off, the font library did not start: " << TTF_GetError() << '\n';
}

// Faces have to be closed before the library quits. A null one records a font that would not open.
font_set::~font_set() {
    for (auto& [key, f] : faces_)
        if (f.ttf) TTF_CloseFont(f.ttf);
    if (ttf_ok_) TTF_Quit();
}

// Each font adds exactly one entry to every table, even when its file is missing, so that the
// tables stay aligned with the catalogue ids.
void font_set::load(const rt::assets& cat) {
    files_.clear();
    sizes_.clear();
    bold_.clear();
    shows_.clear();
    for (const auto& f : cat.fonts()) {
        std::string file = find_face(f.face);
        if (file.empty()) {
            file = find_face("DejaVuSans");
            std::cerr << "game: font '" << f.name << "': face '" << f.face << "' not found"
                      << (file.empty() ? "; its texts are not drawn\n" : "; drawn in DejaVuSans\n");
        }
        files_.push_back(file);
        sizes_.push_back(f.size > 0 ? f.size : 16);
        // The style is added only to a face whose name does not already say Bold; otherwise a bold
        // face would be thickened a second time.
        bold_.push_back(f.bold && f.face.find("Bold") == std::string::npos);
        shows_.push_back(f.shows);
    }
    // The font named font0 is preferred, then the first one. With an empty catalogue this stays -1
    // and nothing is drawn.
    fallback_ = -1;
    if (const rt::font_info* f0 = cat.font("font0")) fallback_ = f0->id;
    else if (!files_.empty()) fallback_ = 0;
}

int font_set::resolve(int font) const {
    if (font >= 0 && font < static_cast<int>(files_.size())) return font;
    return fallback_;
}

// Expects a font id that is already resolved. Swaps are one for one and are not chained, so the
// number of code points stays the same.
std::vector<std::uint32_t> font_set::shown(const std::string& text, int font) const {
    std::vector<std::uint32_t> cps = rt::code_points(text);
    const auto& swap = shows_[static_cast<std::size_t>(font)];
    if (!swap.empty())
        for (std::uint32_t& cp : cps)
            if (auto it = swap.find(cp); it != swap.end()) cp = it->second;
    return cps;
}

// Returns null when there is nothing to draw with. The pointer stays good as more faces are
// opened, because map entries do not move.
font_set::face* font_set::face_for(int font, double pixels_per_unit) {
    font = resolve(font);
    if (!ttf_ok_ || font < 0 || files_[static_cast<std::size_t>(font)].empty()) return nullptr;
    double size = sizes_[static_cast<std::size_t>(font)];
    int px = raster_size(size, pixels_per_unit);
    auto key = std::make_pair(font, px);
    auto it = faces_.find(key);
    // A failed open is cached as a null face, so the file is not retried and the error is printed
    // once per size.
    if (it != faces_.end()) return it->second.ttf ? &it->second : nullptr;
    face f;
    f.font = font;
    f.px = px;
    f.ttf = TTF_OpenFont(files_[static_cast<std::size_t>(font)].c_str(), px);
    if (!f.ttf) {
        std::cerr << "game: cannot open " << files_[static_cast<std::size_t>(font)] << ": " << TTF_GetError() << '\n';
        faces_.emplace(key, f);
        return nullptr;
    }
    if (bold_[static_cast<std::size_t>(font)]) TTF_SetFontStyle(f.ttf, TTF_STYLE_BOLD);
    // Size 16 rasterised at 20 pixels gives 0.8, so a glyph 10 raster pixels wide measures 8 text
    // units.
    f.unit = static_cast<float>(size / px);
    f.line_skip = static_cast<float>(TTF_FontLineSkip(f.ttf));
    return &faces_.emplace(key, f).first->second;
}

// The reference survives later insertions, as rehashing an unordered_map does not move its
// elements; placed glyphs rely on this.
const glyph& font_set::glyph_for(face& f, std::uint32_t cp) {
    // A Unicode code point fits in 21 bits and the raster size is at most 400, so the three parts
    // cannot overlap.
    std::uint64_t key = (static_cast<std::uint64_t>(f.font) << 42) | (static_cast<std::uint64_t>(f.px) << 21) | cp;
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    glyph g;
    // A character the face lacks is drawn as U+FFFD, or as a question mark if that is lacking too,
    // but cached under its own code point.
    std::uint32_t use = TTF_GlyphIsProvided32(f.ttf, cp) ? cp : (TTF_GlyphIsProvided32(f.ttf, 0xFFFD) ? 0xFFFD : '?');
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    TTF_GlyphMetrics32(f.ttf, use, &minx, &maxx, &miny, &maxy, &adv);
    g.advance = static_cast<float>(adv);
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f.ttf, use, SDL_Color{255, 255, 255, 255});
    // This format keeps alpha in the top byte of each pixel, which the ink test below reads.
    SDL_Surface* c = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (c) {
        // The rendered cell starts at the line's top and at the pen (or left of it when the
        // glyph reaches back); only its inked part goes into the atlas.
        const auto* px32 = static_cast<const std::uint32_t*>(c->pixels);
        // Rows may be padded, so the step between them comes from the pitch in bytes, not from the
        // width.
        int pitch = c->pitch / 4;
        // The bounds start inside out. A glyph without ink, such as a space, leaves them so and
        // skips the atlas, yet keeps its advance.
        int x0 = c->w, y0 = c->h, x1 = -1, y1 = -1;
        for (int y = 0; y < c->h; ++y)
            for (int x = 0; x < c->w; ++x)
                if (px32[y * pitch + x] >> 24) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        if (x1 >= x0) {
            int w = x1 - x0 + 1, h = y1 - y0 + 1;
            scratch_.resize(static_cast<std::size_t>(w * h));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    scratch_[static_cast<std::size_t>(y * w + x)] = px32[(y + y0) * pitch + x + x0];
            g.region = atlas_.add(w, h, scratch_.data());
            // With minx at -2 the cell begins two pixels left of the pen, so ink in column 0 gets
            // -2. A positive minx is already part of x0.
            g.ox = static_cast<float>(x0 + std::min(0, minx));
            g.oy = static_cast<float>(y0);
            g.w = static_cast<float>(w);
            g.h = static_cast<float>(h);
        }
    }
    if (c) SDL_FreeSurface(c);
    if (s) SDL_FreeSurface(s);
    return glyphs_.emplace(key, g).first->second;
}

// Ranges leave out the break characters: "a", CR, LF, "b" gives 0 to 1 and 3 to 4. Empty text
// yields one empty line, and a closing break adds one.
std::vector<font_set::line> font_set::split_lines(face& f, const std::vector<std::uint32_t>& cps) {
    std::vector<line> lines;
    std::size_t start = 0;
    float pen = 0;
    std::uint32_t prev = 0;
    // Runs one step past the end so that the last line is closed by the same branch as the others.
    for (std::size_t i = 0; i <= cps.size(); ++i) {
        // Taken before line_break can move `i`, so the line ends ahead of the CR.
        std::size_t at = i;
        if (i == cps.size() || line_break(cps, i)) {
            lines.push_back({start, at, pen});
            start = i + 1;
            pen = 0;
            prev = 0;
            continue;
        }
        if (prev) pen += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(f.ttf, prev, cps[i]));
        pen += glyph_for(f, cps[i]).advance;
        prev = cps[i];
    }
    return lines;
}

void font_set::layout(const std::string& text, int font, rt::halign h, rt::valign v, double pixels_per_unit,
                      std::vector<placed_glyph>& out) {
    out.clear();
    face* f = face_for(font, pixels_per_unit);
    if (!f) return;
    std::vector<std::uint32_t> cps = shown(text, f->font);
    std::vector<line> lines = split_lines(*f, cps);
    float block_h = static_cast<float>(lines.size()) * f->line_skip;
    // Two lines of 20 pixels start at 0, -20 or -40 for top, middle and bottom.
    float top = v == rt::valign::top ? 0 : v == rt::valign::middle ? -block_h / 2 : -block_h;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const line& ln = lines[l];
        // Rounding half the width down keeps centred lines on whole raster pixels: a width of 15
        // starts at -7.
        float x = h == rt::halign::left ? 0 : h == rt::halign::center ? -std::floor(ln.width / 2) : -ln.width;
        float y = top + static_cast<float>(l) * f->line_skip;
        std::uint32_t prev = 0;
        for (std::size_t i = ln.from; i < ln.to; ++i) {
            // Kerning and advances must be added just as in split_lines, or the width used for
            // alignment would not match what is drawn.
            if (prev) x += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(f->ttf, prev, cps[i]));
            const glyph& g = glyph_for(*f, cps[i]);
            if (g.region.page >= 0)
                out.push_back({&g, (x + g.ox) * f->unit, (y + g.oy) * f->unit, g.w * f->unit, g.h * f->unit});
            x += g.advance;
            prev = cps[i];
        }
    }
}

// Measures at one pixel per unit, so the result does not depend on the window's size. Both results
// are zero when no face can be opened.
void font_set::measure(const std::string& text, int font, double& w, double& h) {
    w = h = 0;
    face* f = face_for(font, 1);
    if (!f) return;
    std::vector<line> lines = split_lines(*f, shown(text, f->font));
    float widest = 0;
    for (const line& ln : lines) widest = std::max(widest, ln.width);
    w = widest * f->unit;
    h = static_cast<double>(lines.size()) * f->line_skip * f->unit;
}

}  // namespace platform
