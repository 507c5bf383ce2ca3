/*
 * Runs a tossed gun from its creation at random angles through a short slide to its removal by
 * timer 0, with two launch functions that create it and then adjust what on_create set.
 */
#include "units/thrown_guns.hpp"

#include "core/game_logic.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "units/drawing.hpp"
#include "units/weapons.hpp"

namespace units {

namespace {
const rt::sprite_ref s_gunz{"spr_gunz"};
const rt::type_ref t_throw_wall{"throw_wall"};
}  // namespace

void thrown_gun::on_create() {
    set_sprite(s_gunz.id());
    rt::random& r = w().rng();
    speed = 15;
    direction = r.below(360);
    image_angle = r.below(360);
    image_speed = 0;
    image_index = 1;
    set_timer(0, life);
}

// It slows by 1 px a frame and then lies still.
void thrown_gun::on_step() {
    // Starting at 15, the gun stops after 15 steps. At rest this line gives -1 and the next one
    // restores 0, so it never slides backward.
    if (speed >= 0) speed -= 1;
    if (speed <= 0) speed = 0;
}

void thrown_gun::on_timer(int index) {
    if (index == 0) remove();
}

void thrown_gun::on_collision(rt::type_id with, rt::actor&) {
    if (with == t_throw_wall) speed = 0;
}

void thrown_gun::on_draw(rt::canvas& c) {
    if (draws_anywhere() || in_view(*this)) draw_self(c);
}

void o_gunzj2::on_create() {
    thrown_gun::on_create();
    core::game_logic* g = core::controller(w());
    if (g && rt::approx(g->details, 0)) remove();
}

void launchwap(rt::actor& player, const rt::type_ref& gun_type, double frame) {
    rt::actor* gun = player.create(gun_type, player.x, player.y);
    // A gun can remove itself while being created, as o_gunzj2 does at details 0. The player still
    // takes the throw pose below.
    if (gun && gun->alive()) {
        gun->direction = facing_of(player);
        gun->image_index = frame;
    }
    rt::set_field(player, "gre", 1);
    start_animation(player, "launch");
}

void lachwap(double ammo, rt::actor& buyer, const rt::type_ref& gun_type, double frame) {
    if (ammo < 1) return;
    rt::actor* gun = buyer.create(gun_type, buyer.x, buyer.y);
    if (gun && gun->alive()) gun->image_index = frame;
}

}  // namespace units
