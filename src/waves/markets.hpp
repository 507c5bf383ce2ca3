// The weapon crate and player 1's market screens, as far as the players meet them so far: the
// crate opens player 1's weapon market between waves, the screen holds player 1 still, brings the
// four market touch keys and closes on the close input. The catalogue and the purchases come with
// the markets' own work.
#pragma once

#include "runtime/actor.hpp"

namespace waves {

// The weapon crate placed in mission levels.
class o_market : public rt::actor {
public:
    void on_create() override;
    void on_draw(rt::canvas& c) override;
    void on_overlay(rt::canvas& c) override;
};

// Player 1's weapon market screen.
class market_p1 : public rt::actor {
public:
    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_draw(rt::canvas&) override {}
    void on_overlay(rt::canvas& c) override;
};

// Player 1's turret market screen; while one stands player 1's own update is off.
class turretmarket_p1 : public rt::actor {
public:
    void on_draw(rt::canvas&) override {}
};

}  // namespace waves
