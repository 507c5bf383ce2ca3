/*
 * Runs a destructible prop and the barrier that depends on it. Hits only lower the life count; the
 * prop's own step turns a spent count into removal, and its destruction creates an `explo_zone`.
 * The barrier removes itself in the first step that finds no `turelec` left.
 */
#include "world/generator.hpp"

#include "core/overlay_text.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"

namespace world {

namespace {
const rt::sprite_ref s_turelec{"spr_turelec"};
const rt::sprite_ref s_barriere{"spr_barriere"};
const rt::type_ref t_turelec{"turelec"};
const rt::type_ref t_bulletplay_niv1{"bulletplay_niv1"};
const rt::type_ref t_o_zonebomb{"o_zonebomb"};
const rt::type_ref t_explo_zone{"explo_zone"};
constexpr rt::colour life_blue = rt::make_colour(0, 0, 255);
}  // namespace

void turelec::on_create() {
    set_sprite(s_turelec.id());
    image_speed = 0.5;
    life = 200;
}

void turelec::on_step() {
    if (life <= 0) remove();
}

void turelec::on_collision(rt::type_id with, rt::actor& other) {
    if (with == t_bulletplay_niv1) {
        life -= 1;
    } else if (with == t_o_zonebomb) {
        // The zone is used up by the hit, so it cannot cost another 10 on later frames; twenty
        // zones spend the full 200.
        life -= 10;
        other.remove();
    }
}

void turelec::on_destroy() { create(t_explo_zone, x, y); }

void turelec::on_draw(rt::canvas& c) {
    draw_self(c);
    core::centred_text(c, core::font2, x, y - 30, core::whole_number(life), 1, life_blue, 1);
}

void barriere::on_create() {
    set_sprite(s_barriere.id());
    image_speed = 0.5;
}

void barriere::on_step() {
    if (!w().exists(t_turelec)) remove();
}

}  // namespace world
