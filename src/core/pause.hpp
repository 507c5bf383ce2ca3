// The one pause rule: the game is paused while the pause overlay `o_pause` stands (the screens
// put it up and take it down). Whatever must hold still during a pause asks here.
#pragma once

#include "runtime/world.hpp"

namespace core {

bool paused(const rt::world& w);

}  // namespace core
