// What only player 1's death takes with it: its touch sticks, the story's game at once, its
// screens, its probe and the AI mate. The wounds and the body it leaves are the twins' shared
// rules (player_life.hpp).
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
const rt::type_ref t_IA_2{"IA_2"};

void remove_all(rt::world& w, rt::type_id t) {
    w.for_each(t, [](rt::actor& a) { a.remove(); });
}
}  // namespace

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
    // The mate dies with its own consequences: in the infection mode it rises too, since player 1
    // still counts among the friendly units during its own removal.
    remove_all(wd, t_IA_2);
    fall(*this);
}

}  // namespace units
