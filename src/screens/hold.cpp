#include "screens/hold.hpp"

#include "runtime/world.hpp"
#include "units/solo.hpp"
#include "units/solo2.hpp"

namespace screens {

namespace {
const rt::type_ref t_solo{"solo"};
const rt::type_ref t_solo2{"solo2"};
const rt::type_ref t_o_players{"o_players"};
const rt::type_ref t_market_p1{"market_p1"};
const rt::type_ref t_turretmarket_p1{"turretmarket_p1"};
const rt::type_ref t_marketp2{"marketp2"};
const rt::type_ref t_turretmarket_p2{"turretmarket_p2"};

void remove_all(rt::world& w, rt::type_id t) {
    w.for_each(t, [](rt::actor& a) { a.remove(); });
}
}  // namespace

void close_markets_of_player_1(rt::world& w) {
    remove_all(w, t_turretmarket_p1);
    remove_all(w, t_market_p1);
}

void close_markets(rt::world& w) {
    if (w.exists(t_solo)) close_markets_of_player_1(w);
    if (w.exists(t_solo2)) {
        remove_all(w, t_turretmarket_p2);
        remove_all(w, t_marketp2);
    }
}

// A player steps by its keys or its stick in its own update, which runs on under the end screens:
// it is put back where the frame found it, so it stands frozen for as long as the screen lasts.
void hold_players(rt::world& w) {
    units::hold_solo2(w);
    units::hold_solo(w);
    w.for_each(t_o_players, [](rt::actor& p) {
        p.x = p.xprevious;
        p.y = p.yprevious;
    });
}

}  // namespace screens
