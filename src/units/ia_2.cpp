#include "units/ia_2.hpp"

#include "core/game_logic.hpp"
#include "core/pause.hpp"
#include "runtime/world.hpp"
#include "units/player_life.hpp"
#include "units/portraits.hpp"

namespace units {

namespace {
const rt::type_ref t_leg_ia{"leg_ia"};
const rt::type_ref t_IA_Boosterz{"IA_Boosterz"};
const rt::type_ref t_o_dead_txt{"o_dead_txt"};
const rt::type_ref t_zomb{"zomb"};
const rt::type_ref t_spiderboss{"spiderboss"};
const rt::type_ref t_phil{"phil"};
const rt::type_ref t_mission_logic5{"mission_logic5"};

const ai_fighter::traits mate{.legs = t_leg_ia, .first_step_check = 5, .step_gain = 0.2};
constexpr double story_game_over = 40;
}  // namespace

IA_2::IA_2() : ai_fighter(mate) {}

void IA_2::on_create() {
    const core::game_logic* g = core::controller(w());
    const bool boosted = w().exists(t_IA_Boosterz);
    start(g ? g->skin2 : -1, boosted ? 6 : 4, boosted ? 7 : 5);
}

void IA_2::on_outside_room() { remove(); }

// Its fall: in the story the game is lost unless a spider boss fights; in the infection it rises
// as a walker. On the dock of the last stand Phil falls as player 2 does there: where he lies is
// marked and player 1 fights on, since that level ends only when no one stands.
void IA_2::on_destroy() {
    rt::world& wd = w();
    core::game_logic* g = core::controller(wd);
    const bool last_stand = wd.room_name() == "solo_lvl9B";
    if (last_stand) wd.create(t_phil, x, y);
    if (g && rt::approx(g->story, 1) && !wd.exists(t_spiderboss) && !wd.exists(t_o_dead_txt) && !last_stand)
        g->set_timer(core::game_logic::game_over_timer, story_game_over);
    fall(t_zomb);
}

void IA_2::on_overlay(rt::canvas& c) {
    rt::world& wd = w();
    if (core::paused(wd)) return;
    const core::game_logic* g = core::controller(wd);
    if (const rt::sprite_ref* face = g ? mate_portrait(g->skin2) : nullptr)
        draw_portrait(c, 1, *face, image_index, life, life_bar_colour(wd));
    // In Alison's episode the mate's slot shows her.
    if (wd.count(t_mission_logic5) == 1)
        draw_portrait(c, 1, *portrait_named("alison"), image_index, life, c_life_bar);
}

}  // namespace units
