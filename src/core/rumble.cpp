#include "core/rumble.hpp"

#include "runtime/world.hpp"

namespace core {

namespace {
constexpr double pulse_frames = 5, strength = 0.8;

// The controller by name: a test world on tiny rooms may have none, and then no pad rumbles.
double controller_field(rt::world& w, const char* field, double fallback) {
    rt::type_id t = rt::registry::global().find("game_logic");
    rt::actor* gl = t >= 0 ? w.first(t) : nullptr;
    return gl ? rt::field_or(*gl, field, fallback) : fallback;
}
}  // namespace

bool rumble_pulse::may_rumble() const {
    return !gamepad_only_ || rt::approx(controller_field(w(), "control", 1), 2);
}

int rumble_pulse::slot() const { return static_cast<int>(controller_field(w(), slot_field_, -1)); }

void rumble_pulse::on_create() {
    set_timer(0, pulse_frames);
    if (may_rumble()) w().input().set_vibration(slot(), strength, strength);
}

// The first pulse to end stops the motors, even while a later one still runs.
void rumble_pulse::on_timer(int index) {
    if (index != 0) return;
    if (may_rumble()) w().input().set_vibration(slot(), 0, 0);
    remove();
}

}  // namespace core
