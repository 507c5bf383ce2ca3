#include "screens/pause.hpp"

#include "runtime/world.hpp"
#include "screens/end_band.hpp"
#include "units/solo.hpp"

namespace screens {

namespace {
constexpr int close_timer = 0;
const rt::type_ref t_market_p1{"market_p1"};
const rt::type_ref t_turretmarket_p1{"turretmarket_p1"};
}  // namespace

void o_pause::on_input() {
    if (w().input().mouse_pressed(rt::mouse_button::right) && timer[close_timer] <= 0) set_timer(close_timer, 10);
}

void o_pause::on_timer(int index) {
    if (index == close_timer) remove();
}

// The markets close and the players stand still for as long as the pause lasts.
void o_pause::on_step() {
    for (rt::type_id t : {t_market_p1.id(), t_turretmarket_p1.id()}) w().for_each(t, [](rt::actor& m) { m.remove(); });
    units::hold_solo(w());
}

void o_pause::on_overlay_begin(rt::canvas& c) {
    c.set_colour(rt::c_black);
    c.set_alpha(0.5);
    c.rect(0, 0, rt::overlay_w, rt::overlay_h);
    draw_end_band(c);
}

}  // namespace screens
