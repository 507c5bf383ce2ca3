/*
 * Creates droplets at a creator's position and gives each a random motion and look, drawn from the
 * world's visual generator and not from the one the weapons use for spread.
 */
#include "units/spray.hpp"

#include "runtime/assets.hpp"
#include "runtime/world.hpp"

namespace units {

void give_spray(rt::actor& a, double creator_direction, spray_form form, double max_speed) {
    rt::random& r = a.w().visual_rng();
    a.image_blend = rt::c_white;
    a.speed = r.below(max_speed);
    // With a creator direction of 0 this runs from -135 down toward -225, so up to 45 degrees
    // either side of straight back.
    a.direction = form == spray_form::hit ? creator_direction - 135 - r.below(90) : r.below(360);
    a.image_alpha = 0.5 + r.below(0.5);
    a.image_angle = r.below(360);
    if (a.sprite_index >= 0)
        a.image_index = static_cast<double>(r.irange(0, rt::assets::global().sprite(a.sprite_index).frames - 1));
    a.image_speed = 0;
}

void spray(rt::actor& creator, rt::type_id droplet, int n, spray_form form, double max_speed) {
    for (int i = 0; i < n; ++i) {
        rt::actor* d = creator.create(droplet, creator.x, creator.y);
        if (d && d->alive()) give_spray(*d, creator.direction, form, max_speed);
    }
}

}  // namespace units
