/*
 * Draws interface text in the style it is given and turns numbers into the digits shown.
 */
#include "core/overlay_text.hpp"

#include <cmath>
#include <cstdio>

namespace core {

const rt::font_ref font0{"font0"}, font1{"font1"}, font2{"font2"}, font3{"font3"}, font4{"font4"};

void centred_text(rt::canvas& c, const rt::font_ref& font, double x, double y, const std::string& s, double scale,
                  rt::colour col, double alpha) {
    c.set_font(font.id());
    c.set_halign(rt::halign::center);
    c.set_valign(rt::valign::top);
    c.set_colour(col);
    c.set_alpha(alpha);
    c.text(x, y, s, scale, scale);
    c.set_colour(rt::c_white);
    c.set_alpha(1);
}

std::string whole_number(double v) {
    char buf[32];
    // Truncating first keeps %.0f from rounding up: 2.7 gives "2", not "3", and -0.4 gives "0".
    std::snprintf(buf, sizeof buf, "%.0f", std::trunc(v) + 0.0);  // + 0.0: no "-0"
    return buf;
}

}  // namespace core
