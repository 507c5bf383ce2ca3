// The explosive barrel. The controller adds three between waves while fewer than three stand;
// what it takes from bullets and what its blast does come with the world's props.
#pragma once

#include "runtime/actor.hpp"

namespace world {

class red_barrel : public rt::actor {
public:
    void on_create() override;
};

}  // namespace world
