// Held by the menu rooms: Escape leads back to the main menu, and while it stands the controller
// shows the player's level and spider count.
#pragma once

#include "runtime/actor.hpp"

namespace screens {

class o_menup : public rt::actor {
public:
    void on_input() override;
};

}  // namespace screens
