/*
 * Supplies the walker's fixed numbers and its rewards, and has each new walker ask for a growl.
 */
#include "world/zomb.hpp"

#include "runtime/world.hpp"

namespace world {

namespace {
const rt::type_ref t_snd_zombcre{"snd_zombcre"};
constexpr int growl_cap = 10;
}  // namespace

const enemy_numbers zomb::walker_numbers{.life_hard = 3.6, .life_normal = 3.4, .wave_divisor = 9,
                                         .spd_hard = 7, .spd_normal = 5, .knock_step = -8,
                                         .bullet_knock = 2, .probe_knock = 4, .close_distance = 30,
                                         .view_margin = 50};

const kill_pay zomb::walker_pay{.zombkill = 1, .money_one = 100, .money_more = 150, .xp = 50, .point = 100,
                                .scoresurv = 1, .point_every_mode = true};

void growl(rt::actor& e) {
    // The count is taken before creating: with nine growls present a tenth is made, with ten the
    // call does nothing.
    if (e.w().count(t_snd_zombcre) < growl_cap) e.create(t_snd_zombcre, e.x, e.y);
}

void zomb::born() { growl(*this); }

}  // namespace world
