#include "units/ai_fighter.hpp"

#include "core/game_logic.hpp"
#include "core/pause.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "units/drawing.hpp"
#include "units/legs.hpp"
#include "units/obstacles.hpp"

namespace units {

namespace {
const rt::type_ref t_o_monster{"o_monster"};
const rt::type_ref t_o_players{"o_players"};
const rt::type_ref t_unit_par{"unit_par"};
const rt::type_ref t_unit_wall{"unit_wall"};
const rt::type_ref t_wall{"wall"};
const rt::type_ref t_solo{"solo"};
const rt::type_ref t_vip{"vip"};
const rt::type_ref t_bulletplay_niv1{"bulletplay_niv1"};
const rt::type_ref t_snd_frienshot{"snd_frienshot"};
const rt::type_ref t_blood_flooria{"blood_flooria"};

const rt::sound_ref friendie_snd{"friendie_snd"};
const rt::sprite_ref s_glow{"sprite187"};
const rt::sprite_ref s_flash{"spr_flash"};

constexpr double aim_reach = 500;    // enemies farther than this are left alone
constexpr double fire_reach = 200;   // it fires under this, and holds about this far off
constexpr double follow_gap = 80;    // it closes up on the unit it follows beyond this
constexpr double touch_gap = 2;      // it steps off a player it comes this close to
constexpr double step_off = 3;
constexpr double contact_gap = 10;
constexpr double turn_rate = 30;     // the facing turns by this times the sine of the aim's angle off
constexpr double shot_period = 4;
constexpr double muzzle_reach = 32, muzzle_turn = -40;
constexpr double shot_spread = 3, shot_speed_spread = 1;
constexpr double infection_period = 30, step_period = 15;
constexpr double protection_mode = 3, infection_mode = 2;

bool is_set(double v) { return rt::approx(v, 1); }
double id_of(const rt::actor* a) { return a ? static_cast<double>(a->id()) : 0; }
}  // namespace

bool ai_fighter::paused() const { return core::paused(w()); }

void ai_fighter::start(double skin_code, double toward_enemy, double toward_followed) {
    set_timer(step_timer, traits_.first_step_check);
    dress_figure(*this, skin_code);
    shoot = 0;
    dir = 0;
    iadir = 0;
    spd1 = toward_enemy;
    spd2 = toward_followed;
    life = 100;
    w().create(traits_.legs, x, y);
    walk = 0;
    set_timer(infection_timer, infection_period);
}

rt::actor* ai_fighter::followed_outside_protection() { return w().nearest(t_o_players, x, y); }

// ---------------------------------------------------------------- the frame update

void ai_fighter::on_step() {
    if (!paused()) {
        fire_when_ready();
        choose();
        turn_and_step();
        decide_to_fire();
    }
    // The push-outs and this stay on through the pause, so a fighter never stands inside a player.
    keep_off_the_player();
}

// The shot goes along the exact aim, not the smoothed facing: a fighter still turning hits all the
// same. The gun sits 20 px to the side of the figure's centre, and a bullet only hits what its thin
// streak crosses, so the shot is aimed from the muzzle at the target: along `dir` itself it would
// pass beside a walker.
void ai_fighter::fire_when_ready() {
    if (timer[fire_timer] >= 0 || !is_set(shoot)) return;
    rt::world& wd = w();
    rt::random& r = wd.rng();
    const double mx = x + rt::lengthdir_x(muzzle_reach, dir + muzzle_turn);
    const double my = y + rt::lengthdir_y(muzzle_reach, dir + muzzle_turn);
    const rt::actor* aimed = wd.find(static_cast<std::uint64_t>(target));
    const double line = aimed ? rt::point_direction(mx, my, aimed->x, aimed->y) : dir;
    if (rt::actor* b = wd.create(t_bulletplay_niv1, mx, my); b && b->alive()) {
        b->direction = line + r.range(-shot_spread, shot_spread);
        b->image_angle = dir;
        b->speed += r.range(-shot_speed_spread, shot_speed_spread);
    }
    set_timer(fire_timer, shot_period);
    wd.create(t_snd_frienshot, x, y);
}

// In the protection mode every fighter keeps by the president.
void ai_fighter::choose() {
    rt::world& wd = w();
    const core::game_logic* g = core::controller(wd);
    target = id_of(wd.nearest(t_o_monster, x, y));
    const bool guarding = g && rt::approx(g->mode, protection_mode);
    playerz = id_of(guarding ? wd.nearest(t_vip, x, y) : followed_outside_protection());
}

void ai_fighter::turn_and_step() {
    rt::world& wd = w();
    rt::actor* enemy = wd.find(static_cast<std::uint64_t>(target));
    rt::actor* followed = wd.find(static_cast<std::uint64_t>(playerz));
    const double enemy_gap = enemy ? rt::world::gap(*this, *enemy) : aim_reach;
    const bool fighting = enemy && enemy_gap < aim_reach;

    if (fighting) {
        dir = rt::point_direction(x, y, enemy->x, enemy->y);
    } else {
        walk = 0;
        if (followed) dir = rt::point_direction(x, y, followed->x, followed->y);
    }
    // Quick while far off, gentle as it closes in, and still when the aim is straight behind.
    iadir += turn_rate * rt::dsin(dir - iadir);
    image_angle = iadir - art_facing;

    if (fighting) {
        // It backs off under 200 px and closes in beyond, so it hovers about 200 px away.
        if (rt::approx(enemy_gap, fire_reach)) return;
        walk = 1;
        wd.potential_step(*this, enemy->x, enemy->y, enemy_gap < fire_reach ? -spd1 : spd1, t_unit_wall);
    } else if (followed && rt::world::gap(*this, *followed) > follow_gap) {
        walk = 1;
        wd.potential_step(*this, followed->x, followed->y, spd2, t_unit_wall);
    }
}

// A wall in the line of fire holds the decision as it was: a burst under way goes on.
void ai_fighter::decide_to_fire() {
    rt::world& wd = w();
    rt::actor* enemy = wd.find(static_cast<std::uint64_t>(target));
    if (!enemy || rt::world::gap(*this, *enemy) >= fire_reach) {
        shoot = 0;
        return;
    }
    if (!wd.on_line(t_wall, x, y, enemy->x, enemy->y)) shoot = 1;
}

void ai_fighter::keep_off_the_player() {
    rt::world& wd = w();
    rt::actor* p = wd.nearest(t_o_players, x, y);
    if (!p || rt::world::gap(*this, *p) >= touch_gap) return;
    walk = 1;
    wd.potential_step(*this, p->x, p->y, -step_off, t_unit_wall);
}

// ---------------------------------------------------------------- collisions, hurt and death

void ai_fighter::on_collision(rt::type_id with, rt::actor& other) {
    if (with == t_solo || with == t_unit_wall) push_out(*this, other);
}

void ai_fighter::on_end_step() {
    if (paused()) return;
    if (w().gap_to(*this, t_o_monster) < contact_gap) life -= 1;
    if (rt::approx_le(life, 0)) remove();
}

void ai_fighter::on_timer(int index) {
    const core::game_logic* g = core::controller(w());
    if (index == infection_timer) {
        set_timer(infection_timer, infection_period);
        if (!paused() && g && rt::approx(g->mode, infection_mode)) life -= 1;
    } else if (index == step_timer) {
        set_timer(step_timer, step_period);
        if (!paused() && is_set(walk)) footstep(w(), traits_.step_gain);
    }
}

void ai_fighter::fall(rt::type_id risen) {
    rt::world& wd = w();
    const core::game_logic* g = core::controller(wd);
    create(t_blood_flooria, x, y);
    wd.sound().play(friendie_snd.id(), 1, false);
    if (g && rt::approx(g->mode, infection_mode) && wd.count(t_unit_par) > 1) create(risen, x, y);
}

// ---------------------------------------------------------------- drawing

// The glow and flash show in the frame of a shot and the two after it, the flash growing stronger.
void ai_fighter::on_draw(rt::canvas& c) {
    if (!in_view(*this, 50)) return;
    const double cooldown = timer[fire_timer];
    const bool flashing = cooldown > 1;
    if (flashing) {
        c.set_blend(rt::blend_mode::additive);
        c.sprite(s_glow.id(), image_index, x, y, 1, 1, 0, rt::make_colour(255, 255, 0), 0.7);
        c.set_blend(rt::blend_mode::normal);
    }
    draw_self(c);
    if (flashing) c.sprite(s_flash.id(), 0, x, y, 1, 1, image_angle + art_facing, rt::c_white, (5 - cooldown) / 3);
    image_speed = paused() ? 0 : 1;
}

void ai_fighter::fields(rt::field_visitor& v) {
    v.real("life", life);
    v.real("shoot", shoot);
    v.real("dir", dir);
    v.real("iadir", iadir);
    v.real("walk", walk);
    v.real("spd1", spd1);
    v.real("spd2", spd2);
    v.real("target", target);
    v.real("playerz", playerz);
}

}  // namespace units
