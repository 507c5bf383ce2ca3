// Types that other actors still create but that the game no longer shows: shell casings, blood
// chunks, barrel debris, smoke puffs, corpse props and the like. Each removes itself at once.
#pragma once

#include "runtime/actor.hpp"

namespace world {

class switched_off : public rt::actor {
public:
    void on_create() override { remove(); }
};

// The walker and runner corpses let a fly swarm go as they vanish; it is switched off as well.
class corpse_with_flies : public switched_off {
public:
    void on_destroy() override;
};

}  // namespace world
