#include "world/destructibles.hpp"

#include "core/sound.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "world/effects.hpp"
#include "world/links.hpp"

namespace world {

namespace {
const rt::sprite_ref s_red_barrel{"spr_red_barrel"};
const rt::sprite_ref s_tite_box{"spr_tite_box"};
const rt::sprite_ref s_box{"spr_box"};
const rt::sprite_ref s_block{"spr_block"};
const rt::sound_ref caisse_snd{"caisse_snd"};

const rt::type_ref t_bulletplay_niv1{"bulletplay_niv1"};
const rt::type_ref t_bulletplay_niv2{"bulletplay_niv2"};
const rt::type_ref t_o_cross{"o_cross"};
const rt::type_ref t_o_cross2{"o_cross2"};
const rt::type_ref t_explo_zone{"explo_zone"};
const rt::type_ref t_wall{"wall"};
const rt::type_ref t_fire2{"fire2"};
const rt::type_ref t_o_part_to{"o_part_to"};
const rt::type_ref t_o_part_b{"o_part_b"};
const rt::type_ref t_o_part_b_stay{"o_part_b_stay"};
const rt::type_ref t_snd_crate{"snd_crate"};

constexpr double wall_push = 6;
constexpr int knock_priority = 5;
constexpr int crate_sound_cap = 2;

// The knock of a shot on wood, a little higher or lower each time so a burst does not drone.
void knock(rt::world& w, double gain) {
    if (w.sound().is_playing(caisse_snd.id())) return;
    const double pitch = w.rng().choose({0.6, 0.8, 1.0, 1.2, 1.4});
    core::play_unless_playing(w.sound(), caisse_snd.id(), pitch, gain, knock_priority);
}

// A kick or a rocket knocks at the pitch the last shot left.
void knock_again(rt::world& w) {
    rt::audio& a = w.sound();
    core::play_unless_playing(a, caisse_snd.id(), a.pitch(caisse_snd.id()), 1, knock_priority);
}

void draw_in_view(rt::actor& a, rt::canvas& c) {
    if (in_view(a)) a.draw_self(c);
}
}  // namespace

// ---------------------------------------------------------------- the explosive barrel

void red_barrel::on_create() {
    set_sprite(s_red_barrel.id());
    image_speed = 0;
    life = 3;
}

void red_barrel::on_step() {
    if (rt::approx_le(life, 0)) remove();
}

void red_barrel::on_collision(rt::type_id with, rt::actor& other) {
    if (with == t_bulletplay_niv1) {
        other.remove();
        life -= 1;
        create(t_fire2, x, y);
    } else if (with == t_explo_zone) {
        // Broken at once: its own blast is made here, in the same frame, and reaches the barrels
        // beside it in the next.
        remove();
    } else if (with == t_wall) {
        // Each axis along its own slightly turned direction, as the enemies are pushed.
        const double d = rt::point_direction(other.x + 16, other.y + 16, x, y);
        rt::random& r = w().rng();
        x += rt::lengthdir_x(wall_push, d + r.range(-5, 5));
        y += rt::lengthdir_y(wall_push, d + r.range(-5, 5));
    }
}

void red_barrel::on_destroy() {
    create(t_explo_zone, x, y);
    const int debris = high_detail(w()) ? 3 : 1;
    for (int i = 0; i < debris; ++i) create(t_o_part_to, x, y);
}

void red_barrel::on_draw(rt::canvas& c) { draw_in_view(*this, c); }

// ---------------------------------------------------------------- the small crate

void tite_box::on_create() {
    set_sprite(s_tite_box.id());
    image_speed = 0;
    life = 6;
}

void tite_box::on_step() {
    if (rt::approx_le(life, 0)) remove();
}

void tite_box::on_collision(rt::type_id with, rt::actor& other) {
    if (with == t_bulletplay_niv1) {
        other.remove();
        life -= 1;
        knock(w(), 2);
    } else if (with == t_o_cross || with == t_o_cross2) {
        knock_again(w());
        remove();
    } else if (with == t_bulletplay_niv2) {
        // The rocket ends on the crate; its blast breaks it.
        knock_again(w());
        other.remove();
    } else if (with == t_explo_zone) {
        remove();
    }
}

void tite_box::on_destroy() {
    if (high_detail(w())) {
        for (int i = 0; i < 4; ++i) create(t_o_part_b, x, y);
    }
    create(t_o_part_b_stay, x, y);
    if (w().count(t_snd_crate) < crate_sound_cap) create(t_snd_crate, x, y);
}

void tite_box::on_draw(rt::canvas& c) { draw_in_view(*this, c); }

// ---------------------------------------------------------------- the crate and the block

void box::on_create() {
    set_sprite(s_box.id());
    image_speed = 0;
}

void box::on_collision(rt::type_id with, rt::actor&) {
    if (with == t_bulletplay_niv1) knock(w(), 1);
}

void box::on_draw(rt::canvas& c) { draw_in_view(*this, c); }

// Rooms lay hedge blocks under it so the enemies walk round it; it covers them.
void block::on_create() {
    set_sprite(s_block.id());
    image_speed = 0;
    depth = -1;
}

void block::on_collision(rt::type_id with, rt::actor&) {
    if (with == t_bulletplay_niv1) knock(w(), 1);
}

}  // namespace world
