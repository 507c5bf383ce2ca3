// The 1280 x 720 picture fitted into a window of any size: scaled as large as it goes without
// stretching, centred, black bars on the remaining sides.
#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/input.hpp"

namespace platform {

struct fit_rect {
    double x = 0, y = 0, w = rt::overlay_w, h = rt::overlay_h;  // in window units
    double scale() const { return w / rt::overlay_w; }
    // A window point in overlay units (outside 0..1280 x 0..720 over the bars).
    double to_overlay_x(double wx) const { return (wx - x) / w * rt::overlay_w; }
    double to_overlay_y(double wy) const { return (wy - y) / h * rt::overlay_h; }
};

inline fit_rect letterbox(double win_w, double win_h) {
    fit_rect r;
    if (win_w <= 0 || win_h <= 0) return r;
    double s = std::min(win_w / rt::overlay_w, win_h / rt::overlay_h);
    // Whole pixels, so a 1:1 window shows the picture pixel for pixel.
    r.w = std::max(1.0, std::round(rt::overlay_w * s));
    r.h = std::max(1.0, std::round(rt::overlay_h * s));
    r.x = std::floor((win_w - r.w) / 2);
    r.y = std::floor((win_h - r.h) / 2);
    return r;
}

}  // namespace platform
