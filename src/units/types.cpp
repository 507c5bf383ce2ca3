#include "runtime/registry.hpp"
#include "units/melee_probes.hpp"
#include "units/projectiles.hpp"

namespace units {

void register_types(rt::registry& r) {
    // The friendly units that enemies chase, and the human players among them.
    r.group("unit_par");
    r.group("o_players", {"unit_par"});

    r.add<bulletplay_niv1>("bulletplay_niv1");
    r.add<o_fire>("o_fire");
    r.add<o_cross>("o_cross");
    r.add<o_cross2>("o_cross2");
}

}  // namespace units
