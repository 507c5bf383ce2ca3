/*
 * Flies the two boss projectiles and settles what they hit. The spit keeps the direction its
 * shooter set and takes life from the unit it meets through that unit's named field. The killer
 * shot picks its target afresh each step and replaces the one it strikes with a crawling figure.
 * Both end in a green burst from on_destroy, so leaving the room shows one as well as a hit.
 */
#include "world/boss_shots.hpp"

#include "core/pause.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "world/effects.hpp"

namespace world {

namespace {
const rt::sprite_ref s_spit{"spr_bullet_boss"};
const rt::sprite_ref s_killer{"sprite290"};
const rt::sprite_ref s_glow{"sprite187"};
const rt::sound_ref splartch{"splartch"};

const rt::type_ref t_o_players{"o_players"};
const rt::type_ref t_unit_par{"unit_par"};
const rt::type_ref t_solo2{"solo2"};
const rt::type_ref t_IA_2{"IA_2"};
const rt::type_ref t_o_johnn_creep{"o_johnn_creep"};
const rt::type_ref t_bloodbeamgre{"bloodbeamgre"};
const rt::type_ref t_splashgre{"splashgre"};
const rt::type_ref t_bloodgre{"bloodgre"};

constexpr double spit_speed = 25, killer_speed = 60;
constexpr double spit_damage = 10;
constexpr int splat_priority = 5;

void splat(rt::world& w) { w.sound().play(splartch.id(), splat_priority, false); }

// The canvas keeps its blend mode between calls, so it is put back to normal after the additive
// glow; otherwise whatever is drawn next would be added too. Only the shot turns with `rotation`,
// the glow does not.
void draw_with_glow(rt::canvas& c, const rt::actor& a, double rotation) {
    c.sprite(a.sprite_index, a.image_index, a.x, a.y, 1, 1, rotation, rt::c_white, a.image_alpha);
    c.set_blend(rt::blend_mode::additive);
    c.sprite(s_glow.id(), 0, a.x, a.y, 1, 1, 0, units::c_glow_orange, a.image_alpha);
    c.set_blend(rt::blend_mode::normal);
}
}  // namespace

// ---------------------------------------------------------------- the spit

void bullet_boss::on_create() {
    set_sprite(s_spit.id());
    image_speed = 0;
    depth = depth::spark;
    speed = spit_speed;
}

// Speed is written anew every step, so a shot stopped by the pause takes up its 25 again by
// itself, on the same direction.
void bullet_boss::on_step() { speed = core::paused(w()) ? 0 : spit_speed; }

// A human player hears it land; the AI units and the president take it in silence.
void bullet_boss::on_collision(rt::type_id with, rt::actor& other) {
    if (with != t_unit_par) return;
    // Life is reached by name because the units have no common class here; one with 100 life is
    // left with 90.
    rt::set_field(other, "life", rt::field_or(other, "life", 0) - spit_damage);
    if (other.is(t_o_players)) splat(w());
    remove();
}

void bullet_boss::on_destroy() {
    create(t_bloodbeamgre, x, y);
    create(t_splashgre, x, y);
}

void bullet_boss::on_draw(rt::canvas& c) { draw_with_glow(c, *this, image_angle); }

// ---------------------------------------------------------------- the killer shot

void bullet_killerboss::on_create() {
    set_sprite(s_killer.id());
    image_speed = 0;
    depth = depth::spark;
    speed = killer_speed;
    set_timer(drip_timer, 1);
}

// The timer is armed again on each firing with a delay of 1, which gives a drop every frame.
void bullet_killerboss::on_timer(int index) {
    if (index != drip_timer) return;
    set_timer(drip_timer, 1);
    spray(*this, t_bloodgre, 1, spray_form::hit);
}

void bullet_killerboss::on_step() {
    rt::world& wd = w();
    rt::actor* victim = wd.first(t_solo2);
    // Looked up second so that the mate, when there is one, replaces player 2 as the target.
    if (rt::actor* mate = wd.first(t_IA_2)) victim = mate;
    if (!victim) {
        remove();
        return;
    }
    direction = rt::point_direction(x, y, victim->x, victim->y);
}

// It flies on past the one it struck and is gone in its next update, with no one left to home on.
void bullet_killerboss::on_collision(rt::type_id with, rt::actor& victim) {
    if (with != t_IA_2 && with != t_solo2) return;
    w().create(t_o_johnn_creep, victim.x, victim.y);
    splat(w());
    victim.remove();
}

void bullet_killerboss::on_destroy() { create(t_bloodbeamgre, x, y); }

// Homing changes only `direction`, so the picture is turned by that and not by image_angle, which
// the spit uses.
void bullet_killerboss::on_draw(rt::canvas& c) { draw_with_glow(c, *this, direction); }

}  // namespace world
