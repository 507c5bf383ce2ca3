#include "runtime/registry.hpp"
#include "units/legs.hpp"
#include "units/melee_probes.hpp"
#include "units/obstacles.hpp"
#include "units/projectiles.hpp"
#include "units/solo.hpp"

namespace units {

void register_types(rt::registry& r) {
    // The friendly units, and within them the human players.
    r.group("unit_par");
    r.group("o_players", {"unit_par"});

    r.add<solo>("solo", {"o_players"}).collides({"unit_wall"});
    r.add<solo2>("solo2", {"o_players"});
    r.add<stop_snd_endwave>("stop_snd_endwave");
    r.add<leg_solo>("leg_solo");

    // The level's blocks for the friendly side: each stops a different kind of actor.
    r.add<unit_wall>("unit_wall").static_obstacle();
    r.add<bullet_wall>("bullet_wall").static_obstacle();
    r.add<throw_wall>("throw_wall").static_obstacle();
    r.add<o_noway>("o_noway").static_obstacle();

    r.add<bulletplay_niv1>("bulletplay_niv1");
    r.add<o_fire>("o_fire");
    r.add<o_cross>("o_cross");
    r.add<o_cross2>("o_cross2");
}

}  // namespace units
