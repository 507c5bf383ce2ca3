// The wall block: a 32 x 32 block placed by its top-left corner that enemies step around and
// that blocks the aim of turrets and AI units. Levels build their hedges and rocks from it, so it
// shows its own picture, a little different block by block.
#pragma once

#include "runtime/actor.hpp"

namespace world_types {

class wall : public rt::actor {
public:
    void on_create() override;
};

}  // namespace world_types
