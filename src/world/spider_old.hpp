// The giant spider, as the wave cycle meets it so far: where it comes, the wave spawners go.
#pragma once

#include "runtime/actor.hpp"

namespace world_types {

class spider_old : public rt::actor {
public:
    void on_create() override;
};

}  // namespace world_types
