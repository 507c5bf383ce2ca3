#include "waves/bonus_coin.hpp"

#include "runtime/assets.hpp"
#include "runtime/world.hpp"

namespace waves {

namespace {
const rt::sprite_ref s_coin{"spr_coin"};
constexpr double coin_value = 100;

void add_money(rt::world& w, double amount) {
    rt::type_id t = rt::registry::global().find("game_logic");
    rt::actor* gl = t >= 0 ? w.first(t) : nullptr;
    double money = 0;
    if (gl && rt::get_field(*gl, "money", money)) rt::set_field(*gl, "money", money + amount);
}
}  // namespace

void bonus_coin::on_create() {
    set_sprite(s_coin.id());
    set_timer(0, w().rng().range(500, 1000));
}

void bonus_coin::on_timer(int index) {
    if (index == 0) remove();
}

void bonus_coin::on_collision(rt::type_id, rt::actor&) {
    add_money(w(), coin_value);
    remove();
}

}  // namespace waves
