#include "units/melee_probes.hpp"

#include "runtime/assets.hpp"
#include "runtime/world.hpp"

namespace units {

namespace {
const rt::sprite_ref s_probe{"mask_cross"};
const rt::type_ref t_solo{"solo"};
const rt::type_ref t_solo2{"solo2"};
}  // namespace

o_cross::o_cross() : melee_probe(t_solo) {}
o_cross2::o_cross2() : melee_probe(t_solo2) {}

// A probe whose player is gone stands still.
bool melee_probe::player_exists() const { return w().exists(player_); }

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
