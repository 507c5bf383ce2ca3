/*
 * Runs a figure that picks the nearest enemy, turns toward it and shoots, and whose removal in the
 * protection mode starts the game-over timer. Each step fires first and aims second, so a shot
 * uses the decision and the aim left by an earlier step. Contact damage follows at the end of the
 * step and leads through remove() to on_destroy. The pause stops the step, the damage and the
 * portrait, while the figure is still drawn.
 */
#include "units/vip.hpp"

#include "core/game_logic.hpp"
#include "core/pause.hpp"
#include "runtime/assets.hpp"
#include "runtime/skeleton.hpp"
#include "runtime/world.hpp"
#include "units/drawing.hpp"
#include "units/portraits.hpp"

namespace units {

namespace {
const rt::skeleton_ref skel_vip{"skel_vip"};
const rt::sprite_ref s_glow{"sprite187"};
const rt::sprite_ref s_flash{"spr_flashturel"};
const rt::sound_ref vip_cry{"vip_cry"};

const rt::type_ref t_o_monster{"o_monster"};
const rt::type_ref t_wall{"wall"};
const rt::type_ref t_IA_2{"IA_2"};
const rt::type_ref t_o_dead_txt{"o_dead_txt"};
const rt::type_ref t_bulletplay_niv1{"bulletplay_niv1"};
const rt::type_ref t_snd_vipshot{"snd_vipshot"};

constexpr double protection_mode = 3;
constexpr double figure_scale = 1.1;
constexpr double aim_reach = 500, fire_reach = 200, contact_gap = 10;
constexpr double turn_rate = 15;
constexpr double shot_period = 30, flash_frames = 2;
constexpr double muzzle_reach = 32, shot_spread = 3, shot_speed_spread = 1;
constexpr int cry_priority = 5;
constexpr double game_over_delay = 40;

bool guarding(rt::world& w) {
    const core::game_logic* g = core::controller(w);
    return g && rt::approx(g->mode, protection_mode);
}
}  // namespace

void vip::on_create() {
    shoot = 0;
    iadir = 0;
    set_skeleton(skel_vip.id());
    skeleton()->set_animation("vise");
    skeleton()->set_skin("stanley");
    image_xscale = image_yscale = figure_scale;
    life = 100;
    drawfire = 0;
    if (!guarding(w())) remove();
}

// ---------------------------------------------------------------- the frame

void vip::on_step() {
    rt::world& wd = w();
    if (core::paused(wd)) return;
    fire_when_ready();
    rt::actor* enemy = wd.nearest(t_o_monster, x, y);
    target = enemy ? static_cast<double>(enemy->id()) : 0;
    // The huge gap stands for having no enemy: it fails both range tests below, so a null enemy is
    // never dereferenced, and shoot falls to 0.
    const double gap = enemy ? rt::world::gap(*this, *enemy) : 1e18;
    // A wall in the line of fire holds the decision as it was.
    if (gap >= fire_reach) shoot = 0;
    else if (!wd.on_line(t_wall, x, y, enemy->x, enemy->y)) shoot = 1;
    // He keeps his last facing while no enemy is near.
    if (gap < aim_reach) {
        dir = rt::point_direction(x, y, enemy->x, enemy->y);
        // The sine takes the shorter way round and eases the turn as the facing nears the aim: 90
        // degrees off turns 15 in a frame, 30 degrees off turns 7.5.
        iadir += turn_rate * rt::dsin(dir - iadir);
        image_angle = iadir - art_facing;
    }
}

// A pair of shots from his pistol, 32 px ahead along the aim.
void vip::fire_when_ready() {
    // A fire timer at 0 or more holds the shot back. shoot can still be 1 with a wall in between,
    // because on_step leaves it unchanged in that case.
    if (timer[fire_timer] >= 0 || !rt::approx(shoot, 1)) return;
    rt::world& wd = w();
    rt::random& r = wd.rng();
    wd.create(t_snd_vipshot, x, y);
    const double mx = x + rt::lengthdir_x(muzzle_reach, dir), my = y + rt::lengthdir_y(muzzle_reach, dir);
    for (int i = 0; i < 2; ++i) {
        if (rt::actor* b = wd.create(t_bulletplay_niv1, mx, my); b && b->alive()) {
            b->direction = dir + r.range(-shot_spread, shot_spread);
            b->image_angle = dir;
            // Added to the speed the bullet already has from its creation, so this only varies it
            // by up to 1 either way.
            b->speed += r.range(-shot_speed_spread, shot_speed_spread);
        }
    }
    set_timer(flash_timer, flash_frames);
    drawfire = 1;
    set_timer(fire_timer, shot_period);
}

// However many enemies touch him, he loses 1 a frame.
void vip::on_end_step() {
    if (core::paused(w())) return;
    if (w().gap_to(*this, t_o_monster) < contact_gap) life -= 1;
    // Starting from 100, he survives 99 frames of contact and is removed on the 100th.
    if (rt::approx_le(life, 0)) remove();
}

void vip::on_timer(int index) {
    if (index == flash_timer) drawfire = 0;
}

// He leaves no stain: his cry, and the game is lost 40 frames later.
void vip::on_destroy() {
    rt::world& wd = w();
    core::game_logic* g = core::controller(wd);
    // A removal outside the protection mode, such as the one on_create asks for, ends here without
    // a cry or a game over. So does one where o_dead_txt already exists.
    if (!guarding(wd) || !g || wd.exists(t_o_dead_txt)) return;
    rt::audio& a = wd.sound();
    a.set_pitch(vip_cry.id(), wd.rng().choose({0.9, 1.0, 1.1}));
    a.set_gain(vip_cry.id(), wd.rng().choose({1.2, 1.0, 1.1}));
    a.play(vip_cry.id(), cry_priority, false);
    g->set_timer(core::game_logic::game_over_timer, game_over_delay);
}

// ---------------------------------------------------------------- drawing

// His figure keeps moving through the pause: he is only aiming.
void vip::on_draw(rt::canvas& c) {
    if (!in_view(*this, 50)) return;
    const bool flashing = rt::approx(drawfire, 1);
    if (flashing) {
        c.set_blend(rt::blend_mode::additive);
        c.sprite(s_glow.id(), image_index, x, y, 1, 1, 0, rt::make_colour(255, 255, 0), 0.7);
        c.set_blend(rt::blend_mode::normal);
    }
    draw_self(c);
    // image_angle was stored as iadir - art_facing, so adding art_facing back points the flash
    // along the smoothed facing.
    if (flashing) c.sprite(s_flash.id(), 0, x, y, 1, 1, image_angle + art_facing, rt::c_white, 1);
}

// Below the mate's face when there is a mate.
void vip::on_overlay(rt::canvas& c) {
    rt::world& wd = w();
    if (core::paused(wd)) return;
    draw_portrait(c, wd.exists(t_IA_2) ? 2 : 1, *portrait_named("stanley"), image_index, life, c_life_bar);
}

void vip::fields(rt::field_visitor& v) {
    v.real("life", life);
    v.real("shoot", shoot);
    v.real("dir", dir);
    v.real("iadir", iadir);
    v.real("target", target);
    v.real("drawfire", drawfire);
}

}  // namespace units
