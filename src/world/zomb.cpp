#include "world/zomb.hpp"

#include "runtime/world.hpp"

namespace world_types {

namespace {
const rt::type_ref t_snd_zombcre{"snd_zombcre"};
constexpr int growl_cap = 10;
}  // namespace

const enemy_numbers zomb::walker_numbers = [] {
    enemy_numbers n;
    n.life_hard = 3.6;
    n.life_normal = 3.4;
    n.wave_divisor = 9;
    n.spd_hard = 7;
    n.spd_normal = 5;
    n.knock_step = -8;
    n.bullet_knock = 2;
    n.probe_knock = 4;
    n.close_distance = 30;
    n.view_margin = 50;
    return n;
}();

const kill_pay zomb::walker_pay = [] {
    kill_pay p;
    p.zombkill = 1;
    p.money_one = 100;
    p.money_more = 150;
    p.xp = 50;
    p.point = 100;
    p.point_every_mode = true;
    p.scoresurv = 1;
    return p;
}();

void growl(rt::actor& e) {
    if (e.w().count(t_snd_zombcre) < growl_cap) e.create(t_snd_zombcre, e.x, e.y);
}

void zomb::born() { growl(*this); }

}  // namespace world_types
