// Registers the actor types of src/units; game_setup.cpp calls it in the layers' order.
#pragma once

#include "runtime/registry.hpp"

namespace units {

void register_types(rt::registry& r);

}  // namespace units
