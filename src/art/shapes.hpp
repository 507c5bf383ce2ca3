// The shapes sprite layers draw, in the layer's own units. Hard-edged shapes give a signed
// distance to their edge (negative inside), which makes clean antialiased edges at any scale,
// strokes of any width and feathered edges from one function. Soft particle shapes (glows,
// sparks, smoke) give their opacity directly.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "runtime/math.hpp"

namespace art {

struct point {
    double x = 0, y = 0;
};

// The transform that undoes m (m must not flatten: its determinant is not 0).
inline rt::affine inverse(const rt::affine& m) {
    double det = m.a * m.d - m.b * m.c;
    rt::affine r{m.d / det, -m.b / det, -m.c / det, m.a / det, 0, 0};
    r.tx = -(r.a * m.tx + r.c * m.ty);
    r.ty = -(r.b * m.tx + r.d * m.ty);
    return r;
}

// The upright box that holds box b carried by m.
inline rt::box transformed(const rt::affine& m, const rt::box& b) {
    rt::box out{1e30, 1e30, -1e30, -1e30};
    for (double x : {b.left, b.right})
        for (double y : {b.top, b.bottom}) {
            double px, py;
            m.apply(x, y, px, py);
            out = {std::min(out.left, px), std::min(out.top, py), std::max(out.right, px), std::max(out.bottom, py)};
        }
    return out;
}

// Length of (x, y); std::hypot guards against overflow these small numbers never reach, at
// many times the cost.
inline double length(double x, double y) { return std::sqrt(x * x + y * y); }

class shape {
public:
    virtual ~shape() = default;
    // A box that holds every drawn point (strokes and feathers are added by the caller).
    virtual rt::box bounds() const = 0;
    virtual bool soft() const { return false; }
    // Hard shapes: signed distance to the edge.
    virtual double distance(double /*x*/, double /*y*/) const { return 0; }
    // The same where it is within `reach` of the edge; further out or in, any value beyond
    // reach on the right side will do (what is drawn sees no difference), which lets shapes
    // made of many parts skip most of them.
    virtual double distance_within(double x, double y, double /*reach*/) const { return distance(x, y); }
    // Soft shapes: opacity in 0..1.
    virtual double alpha(double /*x*/, double /*y*/) const { return 0; }
};

// Angles are in degrees, counter-clockwise on screen (0 points right, 90 up), as everywhere in
// the game.
std::unique_ptr<shape> make_rect(point centre, double half_w, double half_h, double corner);
std::unique_ptr<shape> make_ellipse(point centre, double rx, double ry);
// A band `width` wide centred on another shape's edge.
std::unique_ptr<shape> make_band(std::unique_ptr<shape> base, double width);
std::unique_ptr<shape> make_arc(point centre, double radius, double width, double start, double sweep, bool round_caps);
std::unique_ptr<shape> make_polygon(std::vector<point> pts);
enum class caps { round, butt, square };
std::unique_ptr<shape> make_polyline(std::vector<point> pts, double width, caps c);
// Several shapes as one: what any of them covers (the strokes of a word).
std::unique_ptr<shape> make_union(std::vector<std::unique_ptr<shape>> parts);
// Regular polygons and stars as polygons: the first corner points along `angle`.
std::vector<point> ngon_points(point centre, double radius, int sides, double angle);
std::vector<point> star_points(point centre, double outer, double inner, int tips, double angle);

// Particle shapes, white by default so the particle's own colour ramp tints them.
std::unique_ptr<shape> make_glow(point centre, double radius, double falloff);
std::unique_ptr<shape> make_sphere(point centre, double radius, double hardness);
std::unique_ptr<shape> make_spark(point centre, double radius, int rays, double thickness, double angle);
std::unique_ptr<shape> make_smoke(point centre, double radius, int puffs, std::uint64_t seed);
std::unique_ptr<shape> make_streak(point centre, double half_length, double thickness, double angle);
std::unique_ptr<shape> make_flare(point centre, double radius, int rays, double thickness, double angle);

}  // namespace art
