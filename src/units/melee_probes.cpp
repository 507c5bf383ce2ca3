#include "units/melee_probes.hpp"

#include "runtime/assets.hpp"
#include "runtime/world.hpp"

namespace units {

namespace {
const rt::sprite_ref s_probe{"mask_cross"};
const rt::type_ref t_solo{"solo"};
const rt::type_ref t_solo2{"solo2"};
}  // namespace

o_cross::o_cross() : melee_probe(t_solo, 35) {}
o_cross2::o_cross2() : melee_probe(t_solo2, 35) {}
o_crossolo::o_crossolo() : melee_probe(t_solo, 20) {}

rt::actor* melee_probe::player() const { return w().first(player_); }

// A probe whose player is gone stands still where it was made.
void melee_probe::on_create() {
    mask_index = s_probe.id();
    set_timer(0, 1);
    if (rt::actor* p = player()) {
        speed = reach_;
        direction = rt::field_or(*p, "dir", 0);  // the kicker sets the real heading right after
    }
}

void melee_probe::on_step() {
    if (player()) image_angle = direction;
}

// One frame after its creation: it has moved once and been tested for overlaps once.
void melee_probe::on_timer(int index) {
    if (index == 0) remove();
}

}  // namespace units
