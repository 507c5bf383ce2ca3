// The tutorial turret pad of the prologue's training rooms. While one stands, the controller
// starts no wave and drops no money: the training course runs its own steps.
#pragma once

#include "runtime/actor.hpp"

namespace story {

class turret_zone_tuto : public rt::actor {};

}  // namespace story
