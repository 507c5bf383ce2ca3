/*
 * Shows a picture where an enemy fell, and muzzle flashes. On creation the shared base takes a
 * random rotation and asks the subclass for a sprite through pick_sprite; drawing uses those
 * stored values until timer 0 or the animation's end removes the actor. One flash also ends on
 * timer 0, while the other needs a living `solo` actor, whose facing it takes.
 */
#include "world/death_sprites.hpp"

#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "units/weapons.hpp"
#include "world/effects.hpp"

namespace world {

namespace {
const rt::sprite_ref s_zomdie1{"spr_zomdie1"};
const rt::sprite_ref s_zomdie2{"spr_zomdie2"};
const rt::sprite_ref s_dogdie{"spr_dogdie"};
const rt::sprite_ref s_spidie{"spidie_spr1"};
const rt::sprite_ref s_flash_gun{"spr_flash_gun"};
const rt::sprite_ref s_flash{"spr_flash"};
const rt::type_ref t_solo{"solo"};
}  // namespace

void death_sprite::on_create() {
    depth = depth::death_sprite;
    rota = w().visual_rng().below(360);
    int spr = pick_sprite();
    sprited = spr;
    set_sprite(spr);  // the runtime plays its frames
    set_timer(0, 20);
}

void death_sprite::on_timer(int index) {
    if (index == 0) remove();
}

void death_sprite::on_draw(rt::canvas& c) {
    if (!always_drawn() && !in_view(*this)) return;
    // Draws the stored sprited, not the sprite given to set_sprite, so a value written through
    // fields changes the picture.
    c.sprite(static_cast<int>(sprited), image_index, x, y, 1, 1, rota, rt::c_white, 1);
}

void death_sprite::fields(rt::field_visitor& v) {
    v.real("rota", rota);
    v.real("sprited", sprited);
}

int zomdie::pick_sprite() { return w().visual_rng().irange(0, 1) == 0 ? s_zomdie1.id() : s_zomdie2.id(); }
int o_dogdie::pick_sprite() { return s_dogdie.id(); }
int spidie::pick_sprite() { return s_spidie.id(); }

void flash_gun_end::on_create() {
    set_sprite(s_flash_gun.id());
    depth = depth::flash;
    set_timer(0, 5);
}

void flash_gun_end::on_timer(int index) {
    if (index == 0) remove();
}

void o_fireflamme::on_draw(rt::canvas& c) {
    rt::actor* p1 = w().first(t_solo);
    if (!p1 || !in_view(*this)) return;
    // At timer 5 the flash is invisible, at 2 it is full; at zero or below it is also full.
    double alpha = timer[0] > 0 ? (5 - timer[0]) / 3 : 1;
    c.sprite(s_flash.id(), 0, x, y, 1, 1, units::facing_of(*p1), rt::c_white, alpha);
}

}  // namespace world
