/*
 * Paints an opaque band, then leaves white as the current colour.
 */
#include "screens/end_band.hpp"

namespace screens {

void draw_end_band(rt::canvas& c) {
    c.set_colour(rt::c_black);
    c.set_alpha(1);
    c.rect(0, 200, 1280, 520);
    c.set_colour(rt::c_white);
}

}  // namespace screens
