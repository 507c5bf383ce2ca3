#include "units/companions.hpp"

#include "core/game_logic.hpp"
#include "core/pause.hpp"
#include "runtime/world.hpp"
#include "units/portraits.hpp"

namespace units {

namespace {
const rt::type_ref t_leg_stan{"leg_stan"};
const rt::type_ref t_leg_phil{"leg_phil"};
const rt::type_ref t_phil_fight{"phil_fight"};
const rt::type_ref t_civil_amy{"civil_amy"};
const rt::type_ref t_o_dead_txt{"o_dead_txt"};
const rt::type_ref t_playerdead2{"playerdead2"};

const ai_fighter::traits stan{.legs = t_leg_stan, .first_step_check = 13, .step_gain = 0.1};
const ai_fighter::traits phil{.legs = t_leg_phil, .first_step_check = 10, .step_gain = 0.1};

// The controller's skin codes of the two.
constexpr double phil_skin = 4, stan_skin = 5;
// With this skin the mate shows no face, so Phil moves up into its slot.
constexpr double faceless_mate = 2;
constexpr double game_over_delay = 40;

void draw_face(rt::canvas& c, int slot, const char* skin, const ai_fighter& who) {
    if (core::paused(who.w())) return;
    draw_portrait(c, slot, *portrait_named(skin), who.image_index, who.life, c_life_bar);
}
}  // namespace

// Whatever the mode, losing a companion loses the game.
void companion::on_destroy() {
    rt::world& wd = w();
    core::game_logic* g = core::controller(wd);
    if (g && !wd.exists(t_o_dead_txt)) g->set_timer(core::game_logic::game_over_timer, game_over_delay);
    fall(t_playerdead2);
}

stan_fight::stan_fight() : companion(stan) {}
phil_fight::phil_fight() : companion(phil) {}

void stan_fight::on_create() { start(stan_skin, 4, 5); }
void phil_fight::on_create() { start(phil_skin, 4, 5); }

// Stan stays by the child while she is there, whatever the players do.
rt::actor* stan_fight::followed_outside_protection() {
    if (rt::actor* amy = w().nearest(t_civil_amy, x, y))
        return amy;
    return companion::followed_outside_protection();
}

void stan_fight::on_overlay(rt::canvas& c) { draw_face(c, w().exists(t_phil_fight) ? 3 : 2, "stan", *this); }

void phil_fight::on_overlay(rt::canvas& c) {
    const core::game_logic* g = core::controller(w());
    draw_face(c, g && rt::approx(g->skin2, faceless_mate) ? 1 : 2, "phil", *this);
}

}  // namespace units
