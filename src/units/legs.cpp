#include "units/legs.hpp"

#include "runtime/registry.hpp"
#include "runtime/world.hpp"
#include "units/weapons.hpp"

namespace units {

namespace {
const rt::type_ref t_solo{"solo"};
const rt::sprite_ref spr_leg_solo{"spr_leg_solo"};
// Under the figure it belongs to.
constexpr double legs_depth = 10;
}  // namespace

legs::legs(const rt::type_ref& owner, const rt::sprite_ref& picture, double dy)
    : who(owner.name()), owner_(owner), picture_(picture), dy_(dy) {}

void legs::on_create() {
    depth = legs_depth;
    set_sprite(picture_.id());
    image_speed = 0;
}

// At the end of the frame, so the legs stand under their owner after its motion and wall slides.
void legs::on_end_step() {
    rt::actor* owner = w().first(owner_);
    if (!owner) {
        remove();
        return;
    }
    image_angle = owner->image_angle;
    x = owner->x;
    y = owner->y + dy_;
    // The touch stick's walk flag is written while drawing and the owner's update sets it again
    // from its keys, so a unit pushed by the stick counts as walking by its motion.
    const bool walking = rt::approx(rt::field_or(*owner, "walk", 0), 1) || owner->speed != 0;
    image_speed = walking ? 1 : 0;
}

// The legs' picture faces right, so it turns to the owner's facing, not to its figure's rotation.
void legs::on_draw(rt::canvas& c) {
    c.sprite(sprite_index, image_index, x, y, image_xscale, image_yscale, facing_of(*this), image_blend, image_alpha);
}

void legs::fields(rt::field_visitor& v) { v.text("who", who); }

leg_solo::leg_solo() : legs(t_solo, spr_leg_solo, 6) {}

}  // namespace units
