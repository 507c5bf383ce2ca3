/*
 * Ammunition lying in the room that a player takes with X on the gamepad. Each frame the step
 * reads both pads, and a player who presses within reach gets rounds in the live kit while the
 * pickup goes. The step, the drawing and the prompt share one distance test, so what is shown
 * follows who could take it. The two kinds differ only in their stock row.
 */
#include "units/pickups.hpp"

#include "core/game_logic.hpp"
#include "core/overlay_text.hpp"
#include "core/txt_loca.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"

namespace units {

namespace {
const rt::type_ref t_solo{"solo"};
const rt::type_ref t_solo2{"solo2"};
const rt::sprite_ref s_wapedit{"spr_wapedit"};
const rt::sprite_ref s_wapedit2{"spr_wapedit2"};
const rt::sound_ref click_snd{"click_snd"};
const core::text_key txt_shud2{"shud2"};

const pickup_stock assault_stock{&s_wapedit, "wap3b", 500, 150};
const pickup_stock shotgun_stock{&s_wapedit2, "wap5b", 60, 20};

constexpr double reach = 50;
}  // namespace

super_assault::super_assault() : ammo_pickup(assault_stock) {}
super_shotgun::super_shotgun() : ammo_pickup(shotgun_stock) {}

void ammo_pickup::on_create() {
    set_sprite(stock_.sprite->id());
    image_speed = 0;
    // A random tilt of 10 or 20 degrees to either side: 350 and 340 stand for -10 and -20.
    image_angle = w().rng().choose({10.0, 20.0, 350.0, 340.0});
}

// Null when the player is absent or too far; a gap of exactly 50 is already out of reach.
rt::actor* ammo_pickup::near(const rt::type_ref& player) const {
    rt::actor* p = w().first(player);
    return p && rt::world::gap(*this, *p) < reach ? p : nullptr;
}

// The limit is tested before the rounds are added and the sum is not clamped, so a stock just
// under `below` ends above it. At the limit, or without the field, nothing is added, though the
// click still plays.
void ammo_pickup::give(rt::actor& player) {
    w().sound().play(click_snd.id(), 1, false);
    double stock = 0;
    if (rt::get_field(player, stock_.field, stock) && stock < stock_.below)
        rt::set_field(player, stock_.field, stock + stock_.adds);
}

// No pause test. Both players taking it in one frame both get the rounds.
void ammo_pickup::on_step() {
    const auto& in = w().input();
    core::game_logic* g = core::controller(w());
    // Without a controller there are no pad slots to read, so both flags stay 0 and nobody can
    // take it.
    take1 = g && in.pad_pressed(g->pad1(), rt::pad_button::x) ? 1 : 0;
    take2 = g && in.pad_pressed(g->pad2(), rt::pad_button::x) ? 1 : 0;
    rt::actor* p1 = near(t_solo);
    rt::actor* p2 = near(t_solo2);
    if (rt::approx(take1, 1) && p1) {
        remove();
        give(*p1);
    }
    if (rt::approx(take2, 1) && p2) {
        // Player 1 may have removed it a moment ago in this same step.
        if (alive()) remove();
        give(*p2);
    }
}

// Frame 1 lights player 1's side, frame 2 player 2's, frame 3 both.
void ammo_pickup::on_draw(rt::canvas& c) {
    const bool p1 = near(t_solo) != nullptr, p2 = near(t_solo2) != nullptr;
    c.sprite(sprite_index, p2 ? 2 : 0, x, y, 1, 1, image_angle, rt::c_white, 1);
    c.sprite(sprite_index, p1 ? 1 : 0, x, y, 1, 1, image_angle, rt::c_white, 1);
    // With both near, frames 2, 1 and 3 are drawn in that order, so 3 ends on top.
    if (p2) c.sprite(sprite_index, p1 ? 3 : 0, x, y, 1, 1, image_angle, rt::c_white, 1);
}

void ammo_pickup::on_overlay(rt::canvas& c) {
    // Player 2 coming near alone brings up no text.
    if (near(t_solo)) core::centred_text(c, core::font2, 640, 160, core::text(w(), txt_shud2), 1, rt::c_white, 0.3);
}

void ammo_pickup::fields(rt::field_visitor& v) {
    v.real("take1", take1);
    v.real("take2", take2);
}

}  // namespace units
