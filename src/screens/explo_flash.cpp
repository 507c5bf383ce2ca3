/*
 * Starts a white flash at 0.3 opacity and takes 0.03 off in each step, so the tenth step removes
 * it.
 */
#include "screens/explo_flash.hpp"

#include "runtime/world.hpp"

namespace screens {

void explo_flash::on_create() {
    image_alpha = 0.3;
    depth = -1000;  // over everything in the room
}

void explo_flash::on_step() {
    image_alpha -= 0.03;
    if (rt::approx_le(image_alpha, 0)) remove();
}

void explo_flash::on_draw(rt::canvas& c) {
    c.set_colour(rt::c_white);
    c.set_alpha(image_alpha);
    c.rect(-20, -20, w().room_width() + 40, w().room_height() + 40);
    // Put back so that later drawing is not left see-through.
    c.set_alpha(1);
}

}  // namespace screens
