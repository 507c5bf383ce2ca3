// The working picture of a sprite frame: premultiplied float RGBA, so layers, groups and
// outlines blend without dark fringes; turned into the 8-bit straight RGBA of art::image last.
#pragma once

#include <vector>

#include "art/art.hpp"
#include "art/values.hpp"

namespace art {

struct pixel {
    float r = 0, g = 0, b = 0, a = 0;  // premultiplied
};

// Straight colour (values.hpp's vec4) to a premultiplied pixel scaled by `amount`.
inline pixel premultiply(const vec4& c, double amount) {
    auto a = static_cast<float>(c[3] * amount);
    return {static_cast<float>(c[0]) * a, static_cast<float>(c[1]) * a, static_cast<float>(c[2]) * a, a};
}

// How a layer's pixels meet what is under them:
//   over    the usual painting on top
//   atop    paints only where something is already drawn (shading, stripes on a body)
//   behind  paints only where nothing is drawn yet (a shadow added after the figure)
//   erase   cuts away what is drawn, by the layer's opacity (holes, notches)
//   add     brightens (glows, sparks)
enum class blend { over, atop, behind, erase, add };
blend parse_blend(const std::string& name, const std::string& where);

void composite(pixel& dst, const pixel& src, blend mode);

class raster {
public:
    raster(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {}
    int w() const { return w_; }
    int h() const { return h_; }
    pixel& at(int x, int y) { return px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)]; }
    const pixel& at(int x, int y) const {
        return px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)];
    }

    // Lays `src` (same size) onto this picture at an opacity.
    void composite_from(const raster& src, double opacity, blend mode);
    // Puts a band of `colour` around (and under) what is drawn: `width` pixels wide, moved by
    // (dx, dy), softened over `feather` pixels. An outline with an offset and a feather is a
    // drop shadow.
    void outline(const vec4& colour, double width, double dx, double dy, double feather, double opacity);
    // 8-bit straight RGBA. Clear pixels next to drawn ones take their colour (at zero opacity),
    // so a filtered, scaled sprite shows no dark seam around its edges.
    image to_image() const;

private:
    int w_, h_;
    std::vector<pixel> px_;
};

}  // namespace art
