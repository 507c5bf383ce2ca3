// Registers the actor types of src/screens; game_setup.cpp calls it in the layers' order.
#pragma once

#include "runtime/registry.hpp"

namespace screens {

void register_types(rt::registry& r);

}  // namespace screens
