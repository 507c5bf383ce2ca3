#include "world/spiders.hpp"

#include <array>

#include "core/game_logic.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "world/effects.hpp"
#include "world/enemy_kinds.hpp"
#include "world/links.hpp"

namespace world {

namespace {
const rt::type_ref t_bloodgre{"bloodgre"};
const rt::type_ref t_blood{"blood"};
const rt::type_ref t_bloodbeamgre{"bloodbeamgre"};
const rt::type_ref t_spidie{"spidie"};
const rt::type_ref t_snd_zombcre{"snd_zombcre"};
const rt::type_ref t_zomb_gen{"zomb_gen"};
const rt::type_ref t_berk_zone{"berk_zone"};
const rt::type_ref t_unit_wall{"unit_wall"};
const rt::type_ref t_snd_spidie{"snd_spidie"};
const rt::sprite_ref s_spyder{"spr_spyder"};

constexpr int splat_cap = 10;  // shared with the growls
constexpr int small_spiders_in_a_big_one = 5;

// The giant spider's death groans, each with its own gain.
struct groan {
    rt::sound_ref sound;
    double gain;
};
const std::array<groan, 4> groans{{{rt::sound_ref{"deg1"}, 0.2},
                                   {rt::sound_ref{"deg2"}, 0.2},
                                   {rt::sound_ref{"deg3"}, 0.4},
                                   {rt::sound_ref{"deg4"}, 0.2}}};
constexpr int groan_priority = 5;

bool story_mode(rt::world& w) {
    core::game_logic* g = core::controller(w);
    return g && rt::approx(g->story, 1);
}

}  // namespace

// ---------------------------------------------------------------- the big spider

// Less life on hard than on normal. A timer of 1.5 gives it one backward step.
const enemy_numbers spider1::big_numbers{.life_hard = 30, .life_normal = 40, .wave_divisor = 9, .spd_hard = 6,
                                         .spd_normal = 4, .knock_step = -5, .bullet_knock = 1.5,
                                         .probe_knock = 1.5, .rest = "idel", .attack = "attack"};
const kill_pay spider1::big_pay{.money_one = 1000, .money_more = 1500, .xp = 500, .point = 1000};

// A splat where it is born, under the same cap as the growls.
void spider1::born() {
    if (w().count(t_snd_zombcre) < splat_cap) create(t_spidie, x, y);
}

void spider1::hit_by_bullet(rt::actor& bullet) {
    take_bullet(bullet, t_bloodbeamgre);
    bleed(t_bloodgre, 1);
    animate(numbers().hit);
    knock_back(numbers().bullet_knock);
}

void spider1::hit_by_probe(rt::actor& probe, int) {
    life -= 2;
    create(t_bloodbeamgre, probe.x, probe.y);
    bleed(t_bloodgre, high_detail(w()) ? 3 : 1);
    animate(numbers().hit);
    knock_back(numbers().probe_knock);
    shake_camera(w(), 15);
    create(t_snd_spidie, x, y);
}

// The blast is spent on it: enemies beyond it are not reached.
void spider1::hit_by_explosion(rt::actor& zone) {
    life -= 10;
    zone.remove();
}

void spider1::die() {
    if (!story_mode(w())) {
        if (core::game_logic* g = core::controller(w())) g->spyderk += 1;
    }
    create(t_spidie, x, y);
    create(t_snd_spidie, x, y);
    pay_kill();
    release_small_spiders(*this, small_spiders_in_a_big_one);
}

// ---------------------------------------------------------------- the giant spider

// Bullets never push it back and it never flinches; player 1's kick backs it off for four steps.
const enemy_numbers spider_old::giant_numbers{.life_hard = 1000.6, .life_normal = 950.4, .wave_divisor = 9,
                                              .spd_hard = 6, .spd_normal = 4, .knock_step = -5,
                                              .bullet_knock = 0, .probe_knock = 5, .rest = "idel",
                                              .attack = "attack", .hit = nullptr, .drawn_anywhere = true};
const kill_pay spider_old::giant_pay{.money_one = 5000, .money_more = 5500, .xp = 2500, .point = 5000};

// Where it comes the waves stop: no spawner lasts while it lives.
void spider_old::born() {
    w().for_each(t_zomb_gen, [](rt::actor& a) { a.remove(); });
}

rt::type_id spider_old::chase_obstacle() const { return t_unit_wall; }

void spider_old::hit_by_bullet(rt::actor& bullet) {
    take_bullet(bullet, t_bloodbeamgre);
    bleed(t_bloodgre, 3);
}

// Player 1's kick only pushes it back; player 2's does nothing.
void spider_old::hit_by_probe(rt::actor&, int player) {
    if (player == 1) knock_back(numbers().probe_knock);
}

void spider_old::hit_by_explosion(rt::actor& zone) {
    life -= 50;
    zone.remove();
}

void spider_old::hit_by_gas(rt::actor& zone) {
    life -= 50;
    zone.remove();
}

void spider_old::hit_by_electric(rt::actor& zone) {
    life -= 20;
    bleed(t_bloodgre, 3);
    zone.remove();
}

void spider_old::die() {
    const groan& g = groans[static_cast<std::size_t>(w().rng().irange(0, 3))];
    rt::audio& a = w().sound();
    if (!a.is_playing(g.sound.id())) {
        a.set_gain(g.sound.id(), g.gain);
        a.play(g.sound.id(), groan_priority, false);
    }
    bleed(t_blood, 5);
    pay_kill();
    create(t_berk_zone, x, y);
}

void spider_old::draw_figure(rt::canvas& c) {
    draw_shadow(c);
    draw_self(c);
}

// ---------------------------------------------------------------- the small spider

// The same at every wave, and nothing ever knocks it back.
const enemy_numbers spyder::small_numbers{.life_hard = 1, .life_normal = 1, .wave_divisor = 0, .spd_hard = 6,
                                          .spd_normal = 6, .rest = nullptr, .attack = nullptr, .hit = nullptr};
const kill_pay spyder::small_pay{.money_one = 50, .money_more = 100, .xp = 50, .point = 10, .coin = false};

void spyder::dress() { set_sprite(s_spyder.id()); }

void spyder::born() { set_timer(life_timer, 3000); }

// It dies on reaching the unit it chases.
void spyder::after_step() {
    if (target_gap() < 1) remove();
}

void spyder::on_timer(int index) {
    if (index == life_timer) remove();
    else enemy::on_timer(index);
}

// Its legs run on through a pause.
void spyder::on_draw(rt::canvas& c) {
    if (in_view(*this)) draw_self(c);
}

void spyder::hit_by_bullet(rt::actor&) { remove(); }  // the bullet flies on

void spyder::hit_by_probe(rt::actor&, int) {
    life -= 1;
    if (high_detail(w())) bleed(t_bloodgre, 1);
    shake_camera(w(), 15);
}

void spyder::hit_by_flame(rt::actor&) {
    if (high_detail(w())) bleed(t_bloodgre, 1);
    remove();
}

void spyder::hit_by_explosion(rt::actor&) {
    if (high_detail(w())) bleed(t_bloodgre, 1);
    remove();
}

// The charge ends in it.
void spyder::hit_by_electric(rt::actor&) {
    bleed(t_blood, 3);
    remove();
}

void spyder::die() {
    pay_kill();
    bleed(t_bloodgre, 1);
}

}  // namespace world
