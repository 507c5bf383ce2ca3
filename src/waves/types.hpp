// Registers the actor types of src/waves; game_setup.cpp calls it in the layers' order.
#pragma once

#include "runtime/registry.hpp"

namespace waves {

void register_types(rt::registry& r);

}  // namespace waves
