// Rumble pulses: both motors of one player's gamepad at 0.8 for 5 frames. Player 1's pulses
// rumble only on the gamepad scheme; player 2's always.
#pragma once

#include "runtime/actor.hpp"

namespace core {

class rumble_pulse : public rt::actor {
public:
    rumble_pulse(bool player_one, bool gamepad_scheme_only)
        : player_one_(player_one), gamepad_only_(gamepad_scheme_only) {}
    void on_create() override;
    void on_timer(int index) override;

private:
    bool may_rumble() const;
    int slot() const;
    bool player_one_;
    bool gamepad_only_;
};

// Player 1 firing: while its muzzle flash shows, one at a time.
class o_vibrap1 : public rumble_pulse {
public:
    o_vibrap1() : rumble_pulse(true, true) {}
};

// Player 1 hurt, and the zones' bursts.
class o_vibrap1b : public rumble_pulse {
public:
    o_vibrap1b() : rumble_pulse(true, true) {}
};

// Player 2 firing: while its muzzle flash shows, one at a time.
class o_vibrap2 : public rumble_pulse {
public:
    o_vibrap2() : rumble_pulse(false, false) {}
};

// Player 2 hurt, and the zones' bursts.
class o_vibrap2b : public rumble_pulse {
public:
    o_vibrap2b() : rumble_pulse(false, false) {}
};

}  // namespace core
