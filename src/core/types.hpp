// Registers the actor types of src/core; game_setup.cpp calls it in the layers' order.
#pragma once

#include "runtime/registry.hpp"

namespace core {

void register_types(rt::registry& r);

}  // namespace core
