// Damage zones: short-lived actors that stand for the reach of an explosion, a gas cloud, an
// electric charge or a gore burst. A zone carries no damage code; each victim reacts to it in
// its own collision handler. A zone's reach is its collision box; it shows nothing itself (its
// bursts, flashes and particles do).
#pragma once

#include "runtime/actor.hpp"

namespace world {

// A zone lives its frames and removes itself.
class zone : public rt::actor {
public:
    void on_timer(int index) override;
    void on_draw(rt::canvas&) override {}

protected:
    void start(int mask_sprite, double frames);
};

// The explosion: enemies die, crates and barrels break.
class explo_zone : public zone {
public:
    void on_create() override;
};

// The gas cloud: most enemies die.
class gaz_zone : public zone {
public:
    void on_create() override;
};

// The electric charge: an enemy it kills leaves a new one, so the charge passes on.
class electro_zone : public zone {
public:
    void on_create() override;
};

// The exploding zombie's gore burst.
class burp_zone : public zone {
public:
    void on_create() override;
};

// The vomit burst of the giant spider and the dying boss.
class berk_zone : public zone {
public:
    void on_create() override;
};

// The blast zone: the first human player or generator to touch it loses 10 life and ends it.
class o_zonebomb : public zone {
public:
    void on_create() override;
};

// Vomit on the floor: lies there until the room ends.
class o_berk : public rt::actor {
public:
    void on_create() override;
};

// Rumble pulses of an explosion for whoever holds a gamepad.
void explosion_rumble(rt::world& w);
// One pulse on each player's pad slot, as the gas, electric, gore and vomit bursts give.
void burst_rumble(rt::world& w);

}  // namespace world
