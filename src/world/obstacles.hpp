// The world's blocks and regions without behaviour of their own: what touches them reacts in its
// own handlers. `wall` is the 32 x 32 block enemies step around and are pushed out of (and that
// blocks the aim of turrets and AI units); `debris_wall` stops crate debris; the two relocation
// regions move enemies that enter them. Room data places them; only the wall shows itself.
#pragma once

#include "runtime/actor.hpp"
#include "units/obstacles.hpp"

namespace world {

// Levels build their hedges and rocks from wall blocks, so a wall shows its own picture.
class wall : public rt::actor {
public:
    wall();
    void on_create() override;
};

// Invisible 32 x 32 blocks, as the friendly side's obstacles are.
class debris_wall : public units::obstacle {};

// Room data stretches these by the placed actor's scale.
class o_zomb_relocate1 : public units::obstacle {};
class o_zomb_relocate2 : public units::obstacle {};

}  // namespace world
