#include "runtime/registry.hpp"
#include "units/solo.hpp"

namespace units {

void register_types(rt::registry& r) {
    // The friendly units, and within them the human players.
    r.group("unit_par");
    r.group("o_players", {"unit_par"});

    r.add<solo>("solo", {"o_players"});
    r.add<solo2>("solo2", {"o_players"});
    r.add<stop_snd_endwave>("stop_snd_endwave");
}

}  // namespace units
