// The opaque black band across the middle of the overlay on which the pause, the gamepad
// prompts and the end screens write, and the colours they write in.
#pragma once

#include "runtime/draw.hpp"

namespace screens {

inline constexpr rt::colour silver = rt::make_colour(192, 192, 192);
inline constexpr rt::colour warning_red = rt::make_colour(255, 0, 0);
inline constexpr rt::colour title_red = rt::make_colour(217, 0, 0);

void draw_end_band(rt::canvas& c);

}  // namespace screens
