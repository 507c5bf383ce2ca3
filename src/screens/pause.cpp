#include "screens/pause.hpp"

#include "runtime/world.hpp"

namespace screens {

namespace {
constexpr int close_timer = 0;
}

void o_pause::on_input() {
    if (w().input().mouse_pressed(rt::mouse_button::right) && timer[close_timer] <= 0) set_timer(close_timer, 10);
}

void o_pause::on_timer(int index) {
    if (index == close_timer) remove();
}

void o_pause::on_overlay_begin(rt::canvas& c) {
    c.set_colour(rt::c_black);
    c.set_alpha(0.5);
    c.rect(0, 0, rt::overlay_w, rt::overlay_h);
    c.set_alpha(1);
    c.rect(0, 200, rt::overlay_w, 520);
}

}  // namespace screens
