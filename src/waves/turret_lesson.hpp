// The shotgun turret as the training course meets it: bought at the tutorial pad, it stands where
// it was built. Aiming, firing and the other turrets come with the turrets' own work.
#pragma once

#include "runtime/actor.hpp"

namespace waves {

class tower_pomp : public rt::actor {
public:
    void on_create() override;
};

}  // namespace waves
