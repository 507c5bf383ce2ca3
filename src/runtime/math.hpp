// Small numeric helpers shared by the whole game: angles in degrees (counter-clockwise,
// y growing downward), tolerant comparisons, colours as 24-bit numbers with red in the low byte.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rt {

constexpr double pi = 3.14159265358979323846;
// Sums of small steps (0.01 per frame and the like) must land on their limits.
constexpr double epsilon = 1e-5;

inline bool approx(double a, double b) { return std::fabs(a - b) < epsilon; }
inline bool approx_ge(double a, double b) { return a > b - epsilon; }
inline bool approx_le(double a, double b) { return a < b + epsilon; }

inline double deg_to_rad(double d) { return d * pi / 180.0; }
inline double rad_to_deg(double r) { return r * 180.0 / pi; }
inline double dcos(double deg) { return std::cos(deg_to_rad(deg)); }
inline double dsin(double deg) { return std::sin(deg_to_rad(deg)); }

// x and y parts of a step of length len in direction dir (y down, so up is -sin).
inline double lengthdir_x(double len, double dir) { return len * dcos(dir); }
inline double lengthdir_y(double len, double dir) { return -len * dsin(dir); }

// Direction from (x1, y1) to (x2, y2), in [0, 360).
inline double point_direction(double x1, double y1, double x2, double y2) {
    double d = rad_to_deg(std::atan2(-(y2 - y1), x2 - x1));
    if (d < 0) d += 360.0;
    return d;
}
inline double point_distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

// Signed smallest difference a - b, in (-180, 180].
inline double angle_difference(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return d;
}

inline double wrap_degrees(double a) {
    double d = std::fmod(a, 360.0);
    if (d < 0) d += 360.0;
    return d;
}

inline double sign(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }
inline double clamp(double v, double lo, double hi) { return std::max(lo, std::min(hi, v)); }
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }

// Colours: 0xBBGGRR, red in the low byte.
using colour = std::uint32_t;
constexpr colour c_white = 0xFFFFFF;
constexpr colour c_black = 0x000000;
constexpr colour make_colour(int r, int g, int b) {
    return static_cast<colour>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}
constexpr int colour_red(colour c) { return static_cast<int>(c & 255); }
constexpr int colour_green(colour c) { return static_cast<int>((c >> 8) & 255); }
constexpr int colour_blue(colour c) { return static_cast<int>((c >> 16) & 255); }
inline colour merge_colour(colour a, colour b, double t) {
    return make_colour(static_cast<int>(std::lround(lerp(colour_red(a), colour_red(b), t))),
                       static_cast<int>(std::lround(lerp(colour_green(a), colour_green(b), t))),
                       static_cast<int>(std::lround(lerp(colour_blue(a), colour_blue(b), t))));
}

struct box {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool overlaps(const box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool contains(double x, double y) const { return x >= left && x < right && y >= top && y < bottom; }
    // Gap between two boxes, 0 when they overlap or touch.
    double gap(const box& o) const {
        double dx = std::max({0.0, o.left - right, left - o.right});
        double dy = std::max({0.0, o.top - bottom, top - o.bottom});
        return std::hypot(dx, dy);
    }
    bool valid() const { return right > left && bottom > top; }
};

// A 2x3 affine transform: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty).
struct affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Rotation by deg counter-clockwise on a y-down screen.
    static affine rotate(double deg) {
        double cs = dcos(deg), sn = dsin(deg);
        return {cs, -sn, sn, cs, 0, 0};
    }
    affine operator*(const affine& o) const {  // this after o
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    void apply(double x, double y, double& ox, double& oy) const {
        ox = a * x + c * y + tx;
        oy = b * x + d * y + ty;
    }
};

}  // namespace rt
