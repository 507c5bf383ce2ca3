// The two human players, as far as the controller and the screens meet them so far: the
// selected weapon, the fire flag and player 1's control scheme. Movement, aiming, weapons and
// kits come with the players' own work.
#pragma once

#include "runtime/actor.hpp"

namespace units {

// Player 1.
class solo : public rt::actor {
public:
    double wap = 1;      // selected weapon, 1 to 11
    double shoot = 0;    // 1 while firing
    double control = 1;  // its own copy of the control scheme

    void on_create() override;
    void fields(rt::field_visitor& v) override;
};

// Player 2, always on a gamepad.
class solo2 : public rt::actor {
public:
    double wap = 1;
    double shoot = 0;

    void fields(rt::field_visitor& v) override;
};

// Left by player 1 at its creation: while it stands, the controller's end-of-wave jingle stays
// silent for the rest of the room.
class stop_snd_endwave : public rt::actor {};

}  // namespace units
