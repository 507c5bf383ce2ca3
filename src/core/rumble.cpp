#include "core/rumble.hpp"

#include "core/game_logic.hpp"
#include "runtime/world.hpp"

namespace core {

namespace {
constexpr double pulse_frames = 5, strength = 0.8;
}  // namespace

// Without a controller (a tiny test room) no pad rumbles.
bool rumble_pulse::may_rumble() const {
    game_logic* g = controller(w());
    return g && (!gamepad_only_ || rt::approx(g->control, 2));
}

// The slot as it stands now: a pulse that ends after a scheme change stops the new slot.
int rumble_pulse::slot() const {
    game_logic* g = controller(w());
    return g ? (player_one_ ? g->pad1() : g->pad2()) : -1;
}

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
