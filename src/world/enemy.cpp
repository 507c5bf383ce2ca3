/*
 * Runs one enemy from birth to payout, with each kind supplying its numbers and overriding hooks.
 * Each unpaused step picks the nearest target, chases it and then tests life; collisions in
 * between lower life, start a knock-back or remove the enemy outright. Every removal ends in
 * die(), which leaves the death effects and then pays the controller. The touched flag and its
 * timer link hits to the chase, and the gap to the target chooses between the rest and attack
 * animations.
 */
#include "world/enemy.hpp"

#include <cstdint>

#include "core/game_logic.hpp"
#include "core/pause.hpp"
#include "runtime/assets.hpp"
#include "runtime/skeleton.hpp"
#include "runtime/world.hpp"
#include "world/effects.hpp"
#include "world/links.hpp"

namespace world {

namespace {
constexpr double chase_range = 1500;
constexpr double wall_push = 6;

const rt::type_ref t_unit_par{"unit_par"};
const rt::type_ref t_wall{"wall"};
const rt::type_ref t_bulletplay_niv1{"bulletplay_niv1"};
const rt::type_ref t_o_cross{"o_cross"};
const rt::type_ref t_o_cross2{"o_cross2"};
const rt::type_ref t_o_fire{"o_fire"};
const rt::type_ref t_o_zomb_relocate1{"o_zomb_relocate1"};
const rt::type_ref t_o_zomb_relocate2{"o_zomb_relocate2"};
const rt::type_ref t_explo_zone{"explo_zone"};
const rt::type_ref t_gaz_zone{"gaz_zone"};
const rt::type_ref t_electro_zone{"electro_zone"};
const rt::type_ref t_elec{"elec"};
const rt::type_ref t_blood{"blood"};
const rt::type_ref t_bloodbeam{"bloodbeam"};
const rt::type_ref t_zomdie{"zomdie"};
const rt::type_ref t_snd_zombdie{"snd_zombdie"};
const rt::type_ref t_snd_zombtouched{"snd_zombtouched"};
const rt::type_ref t_bonus_coin{"bonus_coin"};
}  // namespace

// ---------------------------------------------------------------- creation and the frame

void enemy::dress() { set_skeleton(rt::skeleton_id(skeleton_name())); }

void enemy::on_create() {
    // The skeleton must be on before animate, which does nothing without one. born() comes last so
    // that a kind can adjust life and speed already set.
    dress();
    const enemy_numbers& n = numbers();
    dir = 0;
    animate(n.rest);
    pick_target();
    touched = 0;
    // Difficulty and wave count as they stand at the enemy's birth; later changes touch only
    // enemies born later.
    core::game_logic* g = core::controller(w());
    // Without a controller the enemy gets the normal numbers and no wave bonus.
    bool hard = g && rt::approx(g->difficulty, 1);
    double wave = g ? g->wave : 0;
    // With a divisor of 9, wave 18 adds 2 life and wave 3 adds about 0.33, as fractions are kept.
    // A divisor of 0 or less turns the bonus off.
    life = (hard ? n.life_hard : n.life_normal) + (n.wave_divisor > 0 ? wave / n.wave_divisor : 0);
    spd = hard ? n.spd_hard : n.spd_normal;
    born();
}

void enemy::on_step() {
    // The pause also holds back the life test, so an enemy brought to zero stays until play
    // resumes.
    if (core::paused(w())) return;
    pick_target();
    chase();
    // Flames take 0.15 at a time, so life can miss exact zero by a rounding error; the approximate
    // test absorbs that.
    if (rt::approx_le(life, 0)) {
        remove();
        return;
    }
    after_step();
}

void enemy::on_timer(int index) {
    if (index == knock_timer) touched = 0;
}

void enemy::pick_target() { target = w().nearest(t_unit_par, x, y); }

double enemy::target_gap() const {
    rt::actor* t = target.get();
    // The huge gap lies beyond both the chase range and any ordinary attack distance, so an enemy
    // without a target stands at rest.
    return t ? rt::world::gap(*this, *t) : 1e18;
}

rt::type_id enemy::chase_obstacle() const { return t_wall; }

// One potential-field step toward the target, or away from it while knocked back; out of range
// the enemy stands and keeps its rotation.
void enemy::chase() {
    rt::actor* t = target.get();
    if (!t || target_gap() >= chase_range) return;
    // A negative knock_step backs the enemy away, yet the rotation below still points at the
    // target, so it retreats facing it.
    double step = touched >= 0.5 ? numbers().knock_step : spd;
    w().potential_step(*this, t->x, t->y, step, chase_obstacle());
    dir = rt::point_direction(x, y, t->x, t->y);
    image_angle = dir - 90;
}

void enemy::knock_back(double frames) {
    // A kind with zero knock frames is not pushed, and a knock-back already running keeps its
    // time. Otherwise a new hit restarts the timer.
    if (frames <= 0) return;
    touched = 1;
    set_timer(knock_timer, frames);
}

// ---------------------------------------------------------------- animation

bool enemy::animation_is(const char* name) const {
    return name && skeleton() && skeleton()->animation() == name;
}

void enemy::animate(const char* name) {
    // Asking for the current animation does not restart it, so repeated hits let the hit animation
    // run on.
    if (name && skeleton() && !animation_is(name)) skeleton()->set_animation(name);
}

void enemy::on_animation_update() {
    const enemy_numbers& n = numbers();
    // The hit animation is left to finish; on_animation_end then returns to rest, and the next
    // update may choose the attack again.
    if (core::paused(w()) || animation_is(n.hit)) return;
    double g = target_gap();
    // At a gap of exactly 30 with close_distance 30, only an inclusive kind attacks.
    bool close = n.close_inclusive ? g <= n.close_distance : g < n.close_distance;
    animate(close ? n.attack : n.rest);
}

void enemy::on_animation_end() {
    const enemy_numbers& n = numbers();
    if (animation_is(n.hit)) animate(n.rest);
}

// ---------------------------------------------------------------- damage

void enemy::on_collision(rt::type_id with, rt::actor& other) {
    if (with == t_bulletplay_niv1) hit_by_bullet(other);
    else if (with == t_o_cross) hit_by_probe(other, 1);
    else if (with == t_o_cross2) hit_by_probe(other, 2);
    else if (with == t_o_fire) hit_by_flame(other);
    else if (with == t_explo_zone) hit_by_explosion(other);
    else if (with == t_gaz_zone) hit_by_gas(other);
    else if (with == t_electro_zone) hit_by_electric(other);
    else if (with == t_wall) hit_wall(other);
    // The group's relocation regions move every member alike.
    else if (with == t_o_zomb_relocate1) x = 1500;
    else if (with == t_o_zomb_relocate2) {
        x = 640;
        y = 1700;
    }
}

void enemy::take_bullet(rt::actor& bullet, rt::type_id burst) {
    // The position is read before the bullet is removed, so the burst appears where it struck.
    double bx = bullet.x, by = bullet.y;
    bullet.remove();  // it harms nothing else
    life -= 1;
    create(burst, bx, by);
}

void enemy::hit_by_bullet(rt::actor& bullet) {
    take_bullet(bullet, t_bloodbeam);
    animate(numbers().hit);
    knock_back(numbers().bullet_knock);
}

// The probe stays, so one kick hits every enemy it overlaps.
void enemy::hit_by_probe(rt::actor&, int player) {
    // Life may drop below zero here; the removal waits for the life test in on_step.
    life -= 2;
    if (high_detail(w())) bleed(t_blood, 3);
    create(t_bloodbeam, x, y);
    animate(numbers().hit);
    knock_back(numbers().probe_knock);
    shake_camera(w(), 15);
    if (cries_when_probed_by(player)) create(t_snd_zombtouched, x, y);
}

void enemy::hit_by_flame(rt::actor&) { life -= 0.15; }

// Removal ignores the remaining life but still goes through on_destroy, so the kill is paid.
void enemy::hit_by_explosion(rt::actor&) { remove(); }

void enemy::hit_by_gas(rt::actor&) { remove(); }

void enemy::hit_by_electric(rt::actor&) { pass_the_charge(); }

void enemy::pass_the_charge() {
    // The new zone can touch neighbouring enemies, whose own reaction calls this again, and so the
    // charge travels through a crowd.
    create(t_electro_zone, x, y);
    for (int i = 0; i < 3; ++i) create(t_elec, x, y);
    remove();
}

// Pushed out of the block's centre, each axis along its own slightly turned direction, so a
// crowd pressed against a wall spreads instead of stacking.
void enemy::hit_wall(rt::actor& block) {
    // The 16 px offset takes the block's position as the corner of a 32 px square. For an enemy
    // straight to the right d is 0: x grows by about 6 and y shifts by at most about 0.5.
    double d = rt::point_direction(block.x + 16, block.y + 16, x, y);
    rt::random& r = w().rng();
    x += rt::lengthdir_x(wall_push, d + r.range(-5, 5));
    y += rt::lengthdir_y(wall_push, d + r.range(-5, 5));
}

void enemy::bleed(rt::type_id droplet, int n) { spray(*this, droplet, n, spray_form::hit); }

// ---------------------------------------------------------------- death

void enemy::on_destroy() { die(); }

void enemy::die() {
    death_visuals();
    pay_kill();
}

void enemy::death_visuals() {
    create(t_snd_zombdie, x, y);
    create(t_zomdie, x, y);
}

void enemy::pay_kill() {
    core::game_logic* g = core::controller(w());
    if (!g) return;
    const kill_pay& p = pay();
    bool story = rt::approx(g->story, 1);
    // Career kills and money are paid in every mode, while experience never is in story mode.
    if (p.point_every_mode || !story) g->point += p.point;
    if (p.scoresurv_every_mode || !story) g->scoresurv += p.scoresurv;
    if (!story) g->xp += p.xp;
    // More money with two human players than with the AI mate.
    g->money += rt::approx(g->multi, 1) ? p.money_one : p.money_more;
    g->zombkill += p.zombkill;
    if (p.coin && rt::approx(g->mode, 4)) create(t_bonus_coin, x, y);
}

// ---------------------------------------------------------------- drawing

void enemy::on_draw(rt::canvas& c) {
    // The figure freezes while the game is paused.
    image_speed = core::paused(w()) ? 0 : 1;
    // A kind with drawn_anywhere skips the view test, so its margin has no effect.
    if (!numbers().drawn_anywhere && !in_view(*this, numbers().view_margin)) return;
    draw_figure(c);
}

void enemy::draw_figure(rt::canvas& c) { draw_self(c); }

void enemy::draw_shadow(rt::canvas& c) {
    rt::skeleton_state* s = skeleton();
    if (!s) return;
    // The skin belongs to the skeleton shared with the figure, so its name is kept and put back
    // after the shadow is drawn.
    std::string skin = s->skin();
    s->set_skin("skin0");
    c.skeleton(*s, x - 8, y + 8, image_xscale, image_yscale, image_angle, rt::c_black, 0.3);
    s->set_skin(skin);
}

void enemy::fields(rt::field_visitor& v) {
    v.real("life", life);
    v.real("spd", spd);
    v.real("touched", touched);
    // The chased unit by its id (0 for none); setting an id picks that actor.
    rt::actor* t = target.get();
    double id = t ? static_cast<double>(t->id()) : 0;
    double before = id;
    v.real("target", id);
    // The handle is written only when the visitor changed the id, so a plain read leaves the
    // target alone. An id of 0 or less clears it.
    if (id != before) target = id > 0 ? w().find(static_cast<std::uint64_t>(id)) : nullptr;
    v.real("dir", dir);
}

}  // namespace world
