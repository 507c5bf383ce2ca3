// Drawing a line of interface text, and writing the numbers that follow a text's prefix.
#pragma once

#include <string>

#include "runtime/assets.hpp"
#include "runtime/draw.hpp"

namespace core {

// The interface fonts by number.
extern const rt::font_ref font0, font1, font2, font3, font4;

// Draws `s` centred on x, its top at y, in the font, scale, colour and opacity given; the drawing
// colour and opacity are left at white and 1 afterwards, as every interface drawing expects.
void centred_text(rt::canvas& c, const rt::font_ref& font, double x, double y, const std::string& s,
                  double scale = 1, rt::colour col = rt::c_white, double alpha = 1);

// A count, money or wave number as the screens show it: a whole number without decimals.
std::string whole_number(double v);

}  // namespace core
