#include "world/enemy_kinds.hpp"

#include "world/zomb.hpp"

namespace world_types {

namespace {

// Life on hard and normal (plus `wave` / divisor), chase step on hard and normal, the step
// while knocked back, and timer 5 after a bullet and after a melee probe.
enemy_numbers numbers_of(double life_hard, double life_normal, double divisor, double spd_hard, double spd_normal,
                         double knock_step, double bullet_knock, double probe_knock) {
    enemy_numbers n;
    n.life_hard = life_hard;
    n.life_normal = life_normal;
    n.wave_divisor = divisor;
    n.spd_hard = spd_hard;
    n.spd_normal = spd_normal;
    n.knock_step = knock_step;
    n.bullet_knock = bullet_knock;
    n.probe_knock = probe_knock;
    return n;
}

// Money with the AI mate and with player 2, experience and score; `every_mode`: the score and
// the career kill are paid in the story mode too, and no experience at all.
kill_pay pay_of(double money_one, double money_more, double xp, double point, bool every_mode = false) {
    kill_pay p;
    p.money_one = money_one;
    p.money_more = money_more;
    p.xp = xp;
    p.point = point;
    p.point_every_mode = every_mode;
    p.scoresurv_every_mode = every_mode;
    return p;
}

const enemy_numbers zombcut_numbers = numbers_of(1.6, 1.4, 9, 6, 4, -5, 2, 4);
const enemy_numbers runner_numbers = [] {
    enemy_numbers n = numbers_of(1, 0.8, 3, 9, 7, -10, 2, 4);
    n.close_distance = 9;  // its kick starts only at 9 px or less
    n.close_inclusive = true;
    return n;
}();
const enemy_numbers zomdog_numbers = numbers_of(1.6, 1.4, 9, 11, 9, -10, 2, 2);
const enemy_numbers heavy_numbers = numbers_of(13.6, 13.4, 9, 5, 3, -2, 1, 1);
const enemy_numbers zero_numbers = numbers_of(18.6, 18.2, 9, 4, 2, -2, 1, 1);
const enemy_numbers spider1_numbers = numbers_of(30, 40, 9, 6, 4, -5, 1.5, 1.5);

const kill_pay walker_kind_pay = pay_of(100, 150, 50, 100);
const kill_pay runner_kind_pay = pay_of(200, 300, 250, 500);
const kill_pay heavy_kind_pay = pay_of(500, 750, 500, 1000);
const kill_pay zero_pay = pay_of(1000, 1500, 0, 1000, true);
const kill_pay spider1_pay = pay_of(1000, 1500, 500, 1000);

}  // namespace

void numbered_kind::born() {
    if (growls_) growl(*this);
}

zombcut::zombcut() : numbered_kind(zombcut_numbers, walker_kind_pay, true) {}
runner::runner() : numbered_kind(runner_numbers, runner_kind_pay, true) {}
zomdog::zomdog() : numbered_kind(zomdog_numbers, runner_kind_pay, false) {}
coloss::coloss() : numbered_kind(heavy_numbers, heavy_kind_pay, true) {}
exploser::exploser() : numbered_kind(heavy_numbers, heavy_kind_pay, true) {}
zero::zero() : numbered_kind(zero_numbers, zero_pay, true) {}
spider1::spider1() : numbered_kind(spider1_numbers, spider1_pay, false) {}

}  // namespace world_types
