#include "world/playerdead.hpp"

#include "runtime/skeleton.hpp"
#include "runtime/world.hpp"
#include "world/links.hpp"

namespace world {

namespace {
const rt::type_ref t_blood{"blood"};
const rt::type_ref t_bloodbeam{"bloodbeam"};
const rt::sprite_ref s_head_playerdead2{"spr_playerdead2_head"};
const rt::sprite_ref s_head_playerdead1{"spr_playerdead1_head"};
constexpr double head_turn = 275;
}  // namespace

// The same step on both difficulties and at every wave; only player 1's kick knocks it back, for
// four long steps.
const enemy_numbers infected_companion::companion_numbers{
    .life_hard = 5, .life_normal = 5, .wave_divisor = 0, .spd_hard = 7, .spd_normal = 7, .knock_step = -10,
    .bullet_knock = 0, .probe_knock = 5, .attack = "idle", .hit = nullptr, .drawn_anywhere = true};
const kill_pay infected_companion::companion_pay{.zombkill = 0, .xp = 250, .point = 500, .coin = false};

playerdead2::playerdead2() : infected_companion(s_head_playerdead2) {}
playerdead1::playerdead1() : infected_companion(s_head_playerdead1) {}

void infected_companion::born() {
    set_timer(life_timer, 3000);
    wear_head();
}

// The head is put on again every frame, paused or not.
void infected_companion::on_step() {
    wear_head();
    enemy::on_step();
}

void infected_companion::wear_head() {
    rt::skel_attachment head;
    head.sprite = head_.id();
    head.rotation = head_turn;
    if (rt::skeleton_state* s = skeleton()) s->set_slot_attachment("headz", head);
}

void infected_companion::on_timer(int index) {
    if (index == life_timer) remove();
    else enemy::on_timer(index);
}

void infected_companion::hit_by_bullet(rt::actor& bullet) {
    take_bullet(bullet, t_bloodbeam);
    if (high_detail(w())) bleed(t_blood, 3);
}

// A kick bloodies it and, from player 1, pushes it back, but takes no life.
void infected_companion::hit_by_probe(rt::actor& probe, int player) {
    if (player != 1) return;
    if (high_detail(w())) bleed(t_blood, 3);
    create(t_bloodbeam, probe.x, probe.y);
    knock_back(numbers().probe_knock);
}

void infected_companion::hit_by_explosion(rt::actor&) {
    bleed(t_blood, 5);
    remove();
}

// Every frame in the zone burns it; the zone stays for the next one.
void infected_companion::hit_by_electric(rt::actor&) {
    life -= 2;
    bleed(t_blood, 3);
}

void infected_companion::die() {
    death_visuals();
    pay_kill();
    bleed(t_blood, high_detail(w()) ? 5 : 3);
}

}  // namespace world
