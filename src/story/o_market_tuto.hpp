// The training course's weapon crate: player 1 at it opens the weapon market at any time, no
// countdown needed.
#pragma once

#include "runtime/actor.hpp"

namespace story {

class o_market_tuto : public rt::actor {};

}  // namespace story
