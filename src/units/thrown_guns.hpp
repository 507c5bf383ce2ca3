// Thrown-away guns: the empty weapon a player tosses aside when its last round is fired, and the
// old one a player drops when a market refills it. They slide, stop on a throw_wall, lie there
// and vanish after 100 frames; their frame is the weapon's picture (frame k shows weapon k + 1).
#pragma once

#include "runtime/actor.hpp"
#include "runtime/registry.hpp"

namespace units {

class thrown_gun : public rt::actor {
public:
    static constexpr double life = 100;
    void on_create() override;
    void on_step() override;
    void on_timer(int index) override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_draw(rt::canvas& c) override;

protected:
    // Player 1's guns draw only in view; player 2's always.
    virtual bool draws_anywhere() const { return false; }
};

// Player 1's, and every gun a market drops.
class o_gunzj1 : public thrown_gun {};

// Player 2's: at medium detail player 2 leaves no gun.
class o_gunzj2 : public thrown_gun {
public:
    void on_create() override;

protected:
    bool draws_anywhere() const override { return true; }
};

// The player's emptied gun flies off along its facing with the throw pose. `frame` is the
// weapon's number - 1.
void launchwap(rt::actor& player, const rt::type_ref& gun_type, double frame);

// A market about to refill a weapon: a gun that still held ammunition (`ammo` 1 or more) drops
// at the buyer's feet in a random direction; an empty one drops nothing.
void lachwap(double ammo, rt::actor& buyer, const rt::type_ref& gun_type, double frame);

}  // namespace units
