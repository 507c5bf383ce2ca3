#include "screens/end_screens.hpp"

#include "runtime/world.hpp"

namespace screens {

namespace {
// The run reset: kill count, score and wave back to 0, money to 5000.
void run_reset(rt::world& w) {
    rt::type_id t = rt::registry::global().find("game_logic");
    rt::actor* gl = t >= 0 ? w.first(t) : nullptr;
    if (!gl) return;
    rt::set_field(*gl, "zombkill", 0);
    rt::set_field(*gl, "money", 5000);
    rt::set_field(*gl, "point", 0);
    rt::set_field(*gl, "wave", 0);
}
}  // namespace

void o_dead_txt::on_input() {
    if (!w().input().mouse_pressed(rt::mouse_button::left)) return;
    run_reset(w());
    w().restart_room();
}

void o_dead_txt::on_overlay_end(rt::canvas& c) {
    c.set_colour(rt::c_black);
    c.set_alpha(1);
    c.rect(0, 200, rt::overlay_w, 520);
}

}  // namespace screens
