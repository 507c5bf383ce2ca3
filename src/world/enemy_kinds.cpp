#include "world/enemy_kinds.hpp"

#include "core/pause.hpp"
#include "runtime/world.hpp"
#include "world/links.hpp"
#include "world/zomb.hpp"

namespace world {

namespace {
const rt::type_ref t_o_dogdie{"o_dogdie"};
const rt::type_ref t_snd_zombdie{"snd_zombdie"};
const rt::type_ref t_burp_zone{"burp_zone"};
const rt::type_ref t_spyder{"spyder"};
const rt::type_ref t_snd_zeroborn{"snd_zeroborn"};

// Life on hard and normal grows by `wave` / wave_divisor; the chase step, the step while knocked
// back, and timer 5 after a bullet and after a kick.
const enemy_numbers zombcut_numbers{.life_hard = 1.6, .life_normal = 1.4, .wave_divisor = 9, .spd_hard = 6,
                                    .spd_normal = 4, .knock_step = -5, .bullet_knock = 2, .probe_knock = 4};
// Its kick starts only at 9 px or less.
const enemy_numbers runner_numbers{.life_hard = 1, .life_normal = 0.8, .wave_divisor = 3, .spd_hard = 9,
                                   .spd_normal = 7, .knock_step = -10, .bullet_knock = 2, .probe_knock = 4,
                                   .close_distance = 9, .close_inclusive = true};
const enemy_numbers zomdog_numbers{.life_hard = 1.6, .life_normal = 1.4, .wave_divisor = 9, .spd_hard = 11,
                                   .spd_normal = 9, .knock_step = -10, .bullet_knock = 2, .probe_knock = 2};
// A timer of 1 gives no backward step at all: the heavies flinch but never back away.
const enemy_numbers heavy_numbers{.life_hard = 13.6, .life_normal = 13.4, .wave_divisor = 9, .spd_hard = 5,
                                  .spd_normal = 3, .knock_step = -2, .bullet_knock = 1, .probe_knock = 1};
const enemy_numbers exploser_numbers{.life_hard = 13.6, .life_normal = 13.4, .wave_divisor = 9, .spd_hard = 5,
                                     .spd_normal = 3, .knock_step = -2, .bullet_knock = 1, .probe_knock = 1,
                                     .attack = "explo"};
const enemy_numbers zero_numbers{.life_hard = 18.6, .life_normal = 18.2, .wave_divisor = 9, .spd_hard = 4,
                                 .spd_normal = 2, .knock_step = -2, .bullet_knock = 1, .probe_knock = 1};

const kill_pay walker_kind_pay{.money_one = 100, .money_more = 150, .xp = 50, .point = 100};
const kill_pay runner_kind_pay{.money_one = 200, .money_more = 300, .xp = 250, .point = 500};
const kill_pay heavy_kind_pay{.money_one = 500, .money_more = 750, .xp = 500, .point = 1000};
// The tough zombie's score and career kill count in the story too; it gives no experience.
const kill_pay zero_pay{.money_one = 1000, .money_more = 1500, .xp = 0, .point = 1000,
                        .point_every_mode = true, .scoresurv_every_mode = true};

// numbers, pay, skeleton, growls, cries to either player's kick
const zombie_traits zombcut_traits{zombcut_numbers, walker_kind_pay, "zombcut", true, false};
const zombie_traits runner_traits{runner_numbers, runner_kind_pay, "runner", true, false};
const zombie_traits zomdog_traits{zomdog_numbers, runner_kind_pay, "zomdog", false, true};
const zombie_traits coloss_traits{heavy_numbers, heavy_kind_pay, "coloss", true, true};
const zombie_traits exploser_traits{exploser_numbers, heavy_kind_pay, "exploser", true, true};
const zombie_traits zero_traits{zero_numbers, zero_pay, "zero", true, true};

constexpr double burst_delay = 25;
constexpr int spiders_in_a_tough_zombie = 3;
}  // namespace

void zombie_kind::born() {
    if (t_.growls) growl(*this);
}

void release_small_spiders(rt::actor& e, int n) {
    for (int i = 0; i < n; ++i) e.create(t_spyder, e.x, e.y);
}

zombcut::zombcut() : zombie_kind(zombcut_traits) {}
runner::runner() : zombie_kind(runner_traits) {}
coloss::coloss() : zombie_kind(coloss_traits) {}

zomdog::zomdog() : zombie_kind(zomdog_traits) {}

void zomdog::death_visuals() {
    create(t_snd_zombdie, x, y);
    create(t_o_dogdie, x, y);
}

// ---------------------------------------------------------------- the exploding zombie

exploser::exploser() : zombie_kind(exploser_traits) {}

void exploser::born() {
    explose = 0;
    zombie_kind::born();
}

void exploser::after_step() {
    if (target_gap() < numbers().close_distance && explose < 0.5) {
        explose = 1;
        animate("explo");
        set_timer(burst_timer, burst_delay);
    }
    // Primed, it stands where it is, still turning to face its target.
    if (explose >= 0.5) spd = 0;
}

void exploser::on_timer(int index) {
    if (index == burst_timer) remove();
    else zombie_kind::on_timer(index);
}

void exploser::on_animation_update() {
    if (core::paused(w()) || animation_is("touch")) return;
    if (target_gap() < numbers().close_distance || explose >= 0.5) animate("explo");
    else animate("idle");
}

// A shot or blown-up exploding zombie bursts all the same.
void exploser::die() {
    zombie_kind::die();
    create(t_burp_zone, x, y);
}

void exploser::fields(rt::field_visitor& v) {
    zombie_kind::fields(v);
    v.real("explose", explose);
}

// ---------------------------------------------------------------- the tough zombie

zero::zero() : zombie_kind(zero_traits) {}

void zero::born() {
    create(t_snd_zeroborn, x, y);
    zombie_kind::born();
}

void zero::die() {
    zombie_kind::die();
    release_small_spiders(*this, spiders_in_a_tough_zombie);
}

}  // namespace world
