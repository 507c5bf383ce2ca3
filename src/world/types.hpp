// Registers the actor types of src/world; game_setup.cpp calls it in the layers' order.
#pragma once

#include "runtime/registry.hpp"

namespace world {

void register_types(rt::registry& r);

}  // namespace world
