/*
 * Steps a cover's opacity to its end and then removes it; for the fades to black, `on_destroy`
 * turns that removal into the room change.
 */
#include "screens/fades.hpp"

#include "runtime/draw.hpp"
#include "runtime/world.hpp"
#include "screens/flow.hpp"

namespace screens {

void cover::on_step() {
    // The sign of the step picks the test. From -0.5 by 0.02 the opacity reaches 1 in update 75,
    // and update 76 removes the cover.
    const bool there = step_ > 0 ? rt::approx_ge(alpha, to_) : rt::approx_le(alpha, to_);
    if (there) remove();
    else alpha += step_;
}

void cover::draw_rect(rt::canvas& c, rt::colour col, double x1, double y1, double x2, double y2) const {
    // Sums of small steps land on 0 only within the usual tolerance.
    if (rt::approx_le(alpha, 0)) return;
    c.set_colour(col);
    c.set_alpha(alpha);
    c.rect(x1, y1, x2, y2);
    c.set_colour(rt::c_white);
    c.set_alpha(1);
}

void fade::on_overlay_end(rt::canvas& c) { draw_rect(c, rt::c_black, -5, -5, 1285, 725); }

void fadein::on_destroy() { w().goto_next_room(); }
void fadeinlong::on_destroy() { w().goto_next_room(); }
void fadetostory::on_destroy() { go_to_menu(w(), episode_menu); }
void fade_to_mission::on_destroy() { go_to_menu(w(), mission_type_menu); }

}  // namespace screens
