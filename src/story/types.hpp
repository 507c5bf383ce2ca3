// Registers the actor types of src/story; game_setup.cpp calls it in the layers' order.
#pragma once

#include "runtime/registry.hpp"

namespace story {

void register_types(rt::registry& r);

}  // namespace story
