// The game-over screen `o_dead_txt`: a black band over the fight; a tap or left press starts the
// room again after the run reset.
#pragma once

#include "runtime/actor.hpp"

namespace screens {

class o_dead_txt : public rt::actor {
public:
    void on_input() override;
    void on_overlay_end(rt::canvas& c) override;
};

}  // namespace screens
