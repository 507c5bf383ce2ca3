#include "units/projectiles.hpp"

#include <algorithm>

#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "units/drawing.hpp"

namespace units {

namespace {
const rt::sprite_ref s_bullet{"spr_bullet"};
const rt::sprite_ref s_fire{"spr_fire"};
}  // namespace

void bulletplay_niv1::on_create() {
    set_sprite(s_bullet.id());
    image_speed = 0;
    speed += 70;
    alpha = 0.1 + w().visual_rng().below(1);
    set_timer(0, 25);
}

void bulletplay_niv1::on_timer(int index) {
    if (index == 0) remove();
}

void bulletplay_niv1::on_draw(rt::canvas& c) {
    image_angle = direction;
    if (!in_view(*this)) return;
    c.set_blend(rt::blend_mode::additive);
    c.sprite(sprite_index, 0, x, y, 1, 1, image_angle, rt::c_white, std::min(1.0, alpha));
    c.set_blend(rt::blend_mode::normal);
}

void o_fire::on_create() {
    set_sprite(s_fire.id());
    image_speed = 1;
    image_blend = rt::c_white;
    rt::random& r = w().rng();
    speed = r.range(20, 25);
    rota = r.below(360);
}

// Out of view a puff neither slows nor fades: it flies at full speed until its animation ends.
void o_fire::on_draw(rt::canvas& c) {
    if (!in_view(*this)) return;
    speed *= 0.9;
    image_alpha -= 0.04;
    if (rt::approx_le(image_alpha, 0)) {
        remove();
        return;
    }
    draw_glowing(c, x, y, {.sprite = sprite_index, .frame = image_index, .rotation = rota, .glow_frame = image_index},
                 image_alpha);
}

}  // namespace units
