// The opaque black band across the middle of the overlay on which the pause, the gamepad
// prompts and the end screens write.
#pragma once

#include "runtime/draw.hpp"

namespace screens {

void draw_end_band(rt::canvas& c);

}  // namespace screens
