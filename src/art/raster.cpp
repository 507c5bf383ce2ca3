/*
 * Blends premultiplied pictures and turns the result into 8-bit straight colour. One per-pixel
 * function holds the blend arithmetic; laying one picture on another and drawing an outline both
 * go through it. An outline is computed from the alpha already drawn, so it has to come after the
 * layers it should surround. The conversion leaves the working picture unchanged.
 */
#include "art/raster.hpp"

#include <algorithm>
#include <cmath>

#include "art/shapes.hpp"

namespace art {

blend parse_blend(const std::string& name, const std::string& where) {
    if (name == "over") return blend::over;
    if (name == "atop") return blend::atop;
    if (name == "behind") return blend::behind;
    if (name == "erase") return blend::erase;
    if (name == "add") return blend::add;
    fail(where, "unknown blend '" + name + "' (over, atop, behind, erase, add)");
}

// Works on premultiplied colour, so the source is added without multiplying it by its alpha again.
// Half-opaque white over opaque black: k = 0.5, giving 0.5 grey at alpha 1.
void composite(pixel& d, const pixel& s, blend mode) {
    switch (mode) {
    case blend::over: {
        float k = 1 - s.a;
        d = {s.r + d.r * k, s.g + d.g * k, s.b + d.b * k, s.a + d.a * k};
        break;
    }
    case blend::atop: {
        float k = 1 - s.a;
        // Alpha stays as it was: s.a * d.a + d.a * (1 - s.a) is d.a again.
        d = {s.r * d.a + d.r * k, s.g * d.a + d.g * k, s.b * d.a + d.b * k, d.a};
        break;
    }
    case blend::behind: {
        float k = 1 - d.a;
        d = {d.r + s.r * k, d.g + s.g * k, d.b + s.b * k, d.a + s.a * k};
        break;
    }
    case blend::erase: {
        float k = 1 - s.a;
        // Only the source's alpha counts here; its colour is ignored.
        d = {d.r * k, d.g * k, d.b * k, d.a * k};
        break;
    }
    case blend::add:
        d = {std::min(1.0f, d.r + s.r), std::min(1.0f, d.g + s.g), std::min(1.0f, d.b + s.b), std::min(1.0f, d.a + s.a)};
        break;
    }
}

void raster::composite_from(const raster& src, double opacity, blend mode) {
    auto o = static_cast<float>(opacity);
    for (std::size_t i = 0; i < px_.size(); ++i) {
        const pixel& s = src.px_[i];
        // A clear source pixel leaves the other modes' result unchanged, but add sums the colour
        // channels whatever the alpha.
        if (s.a <= 0 && mode != blend::add) continue;
        composite(px_[i], {s.r * o, s.g * o, s.b * o, s.a * o}, mode);
    }
}

void raster::outline(const vec4& colour, double width, double dx, double dy, double feather, double opacity) {
    // Each pixel takes the strongest cover it gets from the drawn pixels within reach: full up
    // to `width` pixels from their edge, then fading over the feather. The reach and its
    // weights are the same for every pixel, so they are worked out once, strongest first.
    struct tap {
        int x, y;
        float weight;
    };
    std::vector<tap> taps;
    const double reach = width + 1 + feather;
    // A tap is an offset from the pixel being covered back to the one that covers it, hence the
    // minus signs: a shadow moved right by 3 looks 3 pixels to the left.
    for (int ky = static_cast<int>(std::floor(-dy - reach)); ky <= static_cast<int>(std::ceil(-dy + reach)); ++ky)
        for (int kx = static_cast<int>(std::floor(-dx - reach)); kx <= static_cast<int>(std::ceil(-dx + reach)); ++kx) {
            // With width 2 and no feather, distance 2 gives 1, 2.5 gives 0.5 and 3 gives 0: a
            // one-pixel ramp that smooths the edge.
            double u = std::clamp((width + 1 + feather / 2 - length(kx + dx, ky + dy)) / (1 + feather), 0.0, 1.0);
            if (feather > 0) u = u * u * (3 - 2 * u);
            if (u > 0) taps.push_back({kx, ky, static_cast<float>(u)});
        }
    std::stable_sort(taps.begin(), taps.end(), [](const tap& a, const tap& b) { return a.weight > b.weight; });
    // Only pixels within reach of something drawn can be covered.
    int bx0 = w_, by0 = h_, bx1 = -1, by1 = -1;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (at(x, y).a > 0) {
                bx0 = std::min(bx0, x);
                bx1 = std::max(bx1, x);
                by0 = std::min(by0, y);
                by1 = std::max(by1, y);
            }
    // An empty picture leaves bx1 at -1, and there is nothing to outline.
    if (bx1 < 0 || taps.empty()) return;
    int kx0 = 0, kx1 = 0, ky0 = 0, ky1 = 0;
    for (const tap& t : taps) {
        kx0 = std::min(kx0, t.x);
        kx1 = std::max(kx1, t.x);
        ky0 = std::min(ky0, t.y);
        ky1 = std::max(ky1, t.y);
    }
    std::vector<float> cover(px_.size(), 0.0f);
    // The box is widened against the tap offsets: drawn columns 10 to 20 with taps from -3 to 0
    // can cover columns 10 to 23.
    for (int y = std::max(0, by0 - ky1); y <= std::min(h_ - 1, by1 - ky0); ++y)
        for (int x = std::max(0, bx0 - kx1); x <= std::min(w_ - 1, bx1 - kx0); ++x) {
            if (at(x, y).a >= 1) continue;  // nothing shows behind an opaque pixel
            float best = 0;
            for (const tap& t : taps) {
                // Alpha is at most 1, so a tap adds no more than its weight; as they are sorted
                // strongest first, none after this one can win.
                if (t.weight <= best) break;
                int qx = x + t.x, qy = y + t.y;
                if (qx < 0 || qy < 0 || qx >= w_ || qy >= h_) continue;
                best = std::max(best, at(qx, qy).a * t.weight);
            }
            cover[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)] = best;
        }
    // Painted only once all cover is known; painting in the loop above would raise alphas that
    // later pixels still have to read.
    for (std::size_t i = 0; i < px_.size(); ++i)
        if (cover[i] > 0) composite(px_[i], premultiply(colour, cover[i] * opacity), blend::behind);
}

image raster::to_image() const {
    image out;
    out.w = w_;
    out.h = h_;
    out.rgba.assign(px_.size(), 0);
    // Rounds to the nearest step (0.5 gives 128); the clamp keeps values above 1 from spilling
    // into the next byte when packed.
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const pixel& p = at(x, y);
            std::uint32_t a = byte(p.a);
            float r = 0, g = 0, b = 0;
            if (a > 0) {
                // Undoes the premultiplying: red 0.25 at alpha 0.5 is straight red 0.5. A non-zero
                // byte alpha means p.a is above 0.
                r = p.r / p.a;
                g = p.g / p.a;
                b = p.b / p.a;
            } else {
                // Bleed: the alpha-weighted mean colour of the drawn neighbours.
                float wsum = 0;
                for (int ny = std::max(0, y - 1); ny <= std::min(h_ - 1, y + 1); ++ny)
                    for (int nx = std::max(0, x - 1); nx <= std::min(w_ - 1, x + 1); ++nx) {
                        const pixel& q = at(nx, ny);
                        // The alpha below which a pixel rounds to 0, so neighbours that end up
                        // clear themselves lend no colour.
                        if (q.a < 0.5f / 255) continue;
                        r += q.r;
                        g += q.g;
                        b += q.b;
                        wsum += q.a;
                    }
                // Summed premultiplied colour over summed alpha is the weighted mean. With no
                // drawn neighbour the pixel stays clear black.
                if (wsum > 0) {
                    r /= wsum;
                    g /= wsum;
                    b /= wsum;
                }
            }
            out.rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)] =
                byte(r) | (byte(g) << 8) | (byte(b) << 16) | (a << 24);
        }
    return out;
}

}  // namespace art
