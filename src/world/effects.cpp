/*
 * Creates droplets at the creator's position and throws them along its direction.
 */
#include "world/effects.hpp"

#include "runtime/assets.hpp"
#include "runtime/world.hpp"

namespace world_types {

void spray(rt::actor& creator, rt::type_id droplet, int n, spray_form form, double max_speed) {
    for (int i = 0; i < n; ++i) {
        rt::actor* d = creator.create(droplet, creator.x, creator.y);
        // A droplet may remove itself in its own on_create, hence the alive test.
        if (d && d->alive()) give_spray(*d, creator.direction, form, max_speed);
    }
}

}  // namespace world_types
