// The coin that a kill drops in the economic mode: a human player touching it takes 100 $ into
// the shared money; untaken, it vanishes 500 to 1000 frames after it fell.
#pragma once

#include "runtime/actor.hpp"

namespace waves {

class bonus_coin : public rt::actor {
public:
    void on_create() override;
    void on_timer(int index) override;
    void on_collision(rt::type_id with, rt::actor& other) override;
};

}  // namespace waves
