#include "units/melee_probes.hpp"

#include "runtime/assets.hpp"
#include "runtime/world.hpp"

namespace units {

namespace {
const rt::sprite_ref s_probe{"mask_cross"};
}

// The player types may be missing from a test world; a probe without its player stands still.
bool melee_probe::player_exists() const {
    rt::type_id t = rt::registry::global().find(player_type_);
    return t >= 0 && w().exists(t);
}

void melee_probe::on_create() {
    mask_index = s_probe.id();
    set_timer(0, 1);
    if (player_exists()) speed = 35;
}

void melee_probe::on_step() {
    if (player_exists()) image_angle = direction;
}

void melee_probe::on_timer(int index) {
    if (index == 0) remove();
}

}  // namespace units
