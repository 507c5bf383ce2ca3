// Registers the story's level controllers, objective spots, road and cars, and the people of
// the town; story/types.cpp calls it.
#pragma once

#include "runtime/registry.hpp"

namespace story {

void register_episode_types(rt::registry& r);

}  // namespace story
