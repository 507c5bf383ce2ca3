/*
 * Waits for its one timer or a touch, whichever comes first, and removes itself either way; the
 * touch alone pays.
 */
#include "waves/bonus_coin.hpp"

#include "core/game_logic.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"

namespace waves {

namespace {
const rt::sprite_ref s_coin{"spr_coin"};
constexpr double coin_value = 100;
}  // namespace

void bonus_coin::on_create() {
    set_sprite(s_coin.id());
    set_timer(0, w().rng().range(500, 1000));
}

void bonus_coin::on_timer(int index) {
    if (index == 0) remove();
}

void bonus_coin::on_collision(rt::type_id, rt::actor&) {
    // Without a controller nothing is paid, yet the coin still goes.
    if (core::game_logic* g = core::controller(w())) g->money += coin_value;
    remove();
}

}  // namespace waves
