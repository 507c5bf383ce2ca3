#include "waves/zomb_gen.hpp"

#include "core/game_logic.hpp"
#include "runtime/world.hpp"

namespace waves {

namespace {
const rt::type_ref t_o_monster{"o_monster"};
}

void zomb_gen::on_create() {
    set_timer(tick_timer, 30);
    core::game_logic* g = core::controller(w());
    sec = 10 + (g ? g->wave : 0);
}

void zomb_gen::on_timer(int index) {
    if (index != tick_timer) return;
    set_timer(tick_timer, 30);
    // At the enemy cap the spawner's life stands still, so a crowded wave is not cut short.
    if (w().count(t_o_monster) < enemy_cap) sec -= 1;
}

void zomb_gen::on_step() {
    if (sec <= 0) remove();
}

void zomb_gen::fields(rt::field_visitor& v) { v.real("sec", sec); }

}  // namespace waves
