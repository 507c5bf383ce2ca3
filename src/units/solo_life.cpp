// Player 1 hurt, fallen and on the HUD: the rules it shares with player 2 (player_life.hpp) with
// player 1's numbers, and what only player 1's death takes with it.
#include "core/unbuilt_types.hpp"
#include "runtime/world.hpp"
#include "units/player_life.hpp"
#include "units/solo.hpp"

namespace units {

namespace {
const rt::type_ref t_o_stick_L{"o_stick_L"};
const rt::type_ref t_o_stick_R{"o_stick_R"};
const rt::type_ref t_o_dead_txt{"o_dead_txt"};
const rt::type_ref t_market_p1{"market_p1"};
const rt::type_ref t_turretmarket_p1{"turretmarket_p1"};
const rt::type_ref t_o_cross{"o_cross"};
const rt::type_ref t_o_vibrap1b{"o_vibrap1b"};

const rt::sprite_ref spr_athss1{"spr_athss1"};
const rt::sprite_ref spr_ath1{"spr_ath1"};
const rt::sprite_ref spr_hud_weapons1{"spr_hud_weapons1"};

// Player 1 is hurt from a wider gap than player 2.
const hurt_rules solo_hurt{.contact_gap = 10, .rumble = t_o_vibrap1b};

// Player 1's corner: the top left of the overlay.
const hud_layout solo_hud{.frame = spr_athss1, .frame_x = 0,
                          .bar_x = 25, .bar_per_life = 3.28,
                          .throwables = spr_ath1, .throwables_x = 0,
                          .weapons = spr_hud_weapons1, .weapons_x = 91,
                          .ammo_x = 110, .ammo_align = rt::halign::left,
                          .count_x = 75, .count_align = rt::halign::right,
                          .level_line = true};

constexpr double infection_period = 30;

void remove_all(rt::world& w, rt::type_id t) {
    w.for_each(t, [](rt::actor& a) { a.remove(); });
}
}  // namespace

// The death test comes before the contact damage: a blow that takes the last of player 1's life
// removes it in the next frame's end-of-frame update.
bool solo::survive_end_of_frame() {
    if (!survives(*this, kit.life)) return false;
    contact_damage(*this, kit.life, solo_hurt);
    return true;
}

void solo::hit_by_blast(rt::actor& zone) { blast_damage(kit.life, zone); }

// The tick runs on through the pause; only the loss waits for it.
void solo::infection_tick() {
    set_timer(infection_timer, infection_period);
    infection_damage(*this, kit.life);
}

// A death, or leaving the room: the controls, the story's game, the screens, the probe and the
// mate go with player 1, and its body stays.
void solo::on_destroy() {
    rt::world& wd = w();
    remove_all(wd, t_o_stick_L);
    remove_all(wd, t_o_stick_R);
    core::game_logic* g = core::controller(wd);
    if (g && rt::approx(g->story, 1) && !wd.exists(t_o_dead_txt)) wd.create(t_o_dead_txt, x, y);
    remove_all(wd, t_market_p1);
    remove_all(wd, t_turretmarket_p1);
    remove_all(wd, t_o_cross);
    core::unbuilt::IA_2.for_each(wd, [](rt::actor& a) { a.remove(); });
    fall(*this);
}

void solo::on_overlay(rt::canvas& c) {
    draw_hud_main(c, w(), solo_hud, {.kit = kit, .wap = wap, .gretype = gretype, .frame = image_index});
}

void solo::on_overlay_end(rt::canvas& c) {
    draw_hud_end(c, w(), solo_hud, {.kit = kit, .wap = wap, .gretype = gretype, .frame = image_index});
}

}  // namespace units
