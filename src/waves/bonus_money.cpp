/*
 * One actor class serves both pick-ups, and a constant record gives each its picture, lifetime,
 * amount and sound. Creation starts the life timer; then either its end, with smoke, or a touch,
 * with payment, removes the actor.
 */
#include "waves/bonus_money.hpp"

#include "core/game_logic.hpp"
#include "core/sound.hpp"
#include "runtime/world.hpp"

namespace waves {

namespace {
const rt::type_ref t_o_smoke{"o_smoke"};
const rt::sprite_ref spr_bonus_money{"spr_bonus_money"};
const rt::sprite_ref spr_coin{"spr_coin"};
const rt::sound_ref snd_bonus{"bonus_snd"};

// An actor keeps a reference to its record, not a copy, so the records must outlive the pick-ups.
const money_pickup::kind money_bonus{&spr_bonus_money, 1000, 500, 500, &snd_bonus};
const money_pickup::kind coin{&spr_coin, 500, 500, 100, nullptr};
}  // namespace

void money_pickup::on_create() {
    set_sprite(kind_.picture->id());
    image_speed = 0.3;
    // The random part comes on top of the base: at least 1000 frames for the bonus, 500 for the
    // coin.
    set_timer(life_timer, kind_.life_base + w().rng().below(kind_.life_spread));
}

void money_pickup::on_step() { image_angle += 1; }

void money_pickup::on_timer(int index) {
    if (index != life_timer) return;
    create(t_o_smoke, x, y);
    remove();
}

// Only human players pick money up.
void money_pickup::on_collision(rt::type_id, rt::actor&) {
    if (core::game_logic* g = core::controller(w())) g->money += kind_.amount;
    if (kind_.sound) core::play_unless_playing(w().sound(), kind_.sound->id(), 1, 0.5, 0);
    remove();
}

void money_pickup::on_draw(rt::canvas& c) {
    const rt::view_state& v = w().view();
    if (bbox().overlaps(rt::box{v.x, v.y, v.x + v.w, v.y + v.h})) draw_self(c);
}

bonus_money::bonus_money() : money_pickup(money_bonus) {}
bonus_coin::bonus_coin() : money_pickup(coin) {}

}  // namespace waves
