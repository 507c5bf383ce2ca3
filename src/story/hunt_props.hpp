// What the places of the soldiers' hunt look like: the gravel quarry where the mother spider
// nests, the railway cutting she flees into, the old tunnels and the dead station under it. Each
// is a picture the rooms place, as the town's are; the blocks that stop the units go with them.
#pragma once

#include "runtime/registry.hpp"

namespace story {

void register_hunt_props(rt::registry& r);

}  // namespace story
