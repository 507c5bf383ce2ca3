#include "story/hunt_props.hpp"

#include "runtime/assets.hpp"
#include "story/town_props.hpp"

namespace story {

namespace {
using prop_depth::on_the_ground, prop_depth::standing, prop_depth::roof;

const rt::sprite_ref s_rock{"quarry_rock"}, s_heap{"quarry_heap"}, s_conveyor{"quarry_conveyor"}, s_hut{"quarry_hut"};
const rt::sprite_ref s_fence{"quarry_fence"}, s_gate{"quarry_gate"}, s_excavator{"quarry_excavator"}, s_web{"quarry_web"};
const rt::sprite_ref s_slime{"hunt_slime"}, s_remains{"bossdead_remains"};
const rt::sprite_ref s_rails_v{"tunnel_rails_v"}, s_rails_h{"tunnel_rails_h"}, s_tunnel_rock{"tunnel_rock"};
const rt::sprite_ref s_platform{"tunnel_platform"}, s_pillar{"tunnel_pillar"}, s_lamp{"tunnel_lamp"};
const rt::sprite_ref s_wagon{"tunnel_wagon"}, s_portal{"tunnel_portal"};

const town_prop_kind kinds[] = {
    // What stands on blocks that hold the units is drawn over them, as a roof is: the quarry's
    // rim, its heaps, the hut, the excavator, the tunnels' rock, the pillars and the wagon. The
    // conveyor runs overhead.
    {"quarry_rock", &s_rock, roof},
    {"quarry_heap", &s_heap, roof},
    {"quarry_conveyor", &s_conveyor, roof - 2},
    {"quarry_hut", &s_hut, roof},
    {"quarry_fence", &s_fence, standing},
    {"quarry_gate", &s_gate, standing},
    {"quarry_excavator", &s_excavator, roof},
    {"quarry_web", &s_web, on_the_ground - 1},
    // Her trail, and what is left of her at the end.
    {"hunt_slime", &s_slime, on_the_ground - 2},
    {"hunt_remains", &s_remains, standing},
    // The railway and the tunnels.
    {"tunnel_rails_v", &s_rails_v, on_the_ground - 1},
    {"tunnel_rails_h", &s_rails_h, on_the_ground - 1},
    {"tunnel_platform", &s_platform, on_the_ground - 1},
    {"tunnel_rock", &s_tunnel_rock, roof},
    {"tunnel_pillar", &s_pillar, roof},
    {"tunnel_lamp", &s_lamp, roof - 1},
    {"tunnel_wagon", &s_wagon, roof},
    {"tunnel_portal", &s_portal, roof},
};
}  // namespace

void register_hunt_props(rt::registry& r) { register_props(r, kinds); }

}  // namespace story
