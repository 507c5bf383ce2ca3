#include "screens/fades.hpp"

#include "runtime/draw.hpp"
#include "runtime/world.hpp"

namespace screens {

namespace {
constexpr double fade_step = 0.02;
}

void fadein::on_step() {
    if (!rt::approx_ge(alpha, 1)) alpha += fade_step;
    else remove();
}

void fadein::on_destroy() { w().goto_next_room(); }

void draw_black_cover(rt::canvas& c, double alpha) {
    if (rt::approx_le(alpha, 0)) return;
    c.set_colour(rt::c_black);
    c.set_alpha(alpha);
    c.rect(-5, -5, 1285, 725);
    c.set_colour(rt::c_white);
    c.set_alpha(1);
}

void fadein::on_overlay_end(rt::canvas& c) { draw_black_cover(c, alpha); }

}  // namespace screens
