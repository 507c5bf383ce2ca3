#include "waves/bonus_money.hpp"

#include "core/game_logic.hpp"
#include "core/sound.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"

namespace waves {

namespace {
const rt::sprite_ref spr_bonus_money{"spr_bonus_money"};
const rt::sound_ref snd_bonus{"bonus_snd"};
}  // namespace

void bonus_money::on_create() {
    set_sprite(spr_bonus_money.id());
    image_speed = 0.3;
    set_timer(0, 1000 + w().rng().below(500));
}

void bonus_money::on_step() { image_angle += 1; }

void bonus_money::on_timer(int index) {
    if (index == 0) remove();
}

void bonus_money::on_collision(rt::type_id, rt::actor&) {
    if (core::game_logic* g = core::controller(w())) g->money += 500;
    core::play_unless_playing(w().sound(), snd_bonus.id(), 1, 0.5, 0);
    remove();
}

void bonus_money::on_draw(rt::canvas& c) {
    const rt::view_state& v = w().view();
    if (bbox().overlaps(rt::box{v.x, v.y, v.x + v.w, v.y + v.h})) draw_self(c);
}

}  // namespace waves
