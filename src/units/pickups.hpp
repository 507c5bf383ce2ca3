// The ammunition pick-ups that rooms place: each stocks one weapon of whichever player stands
// within 50 px and presses gamepad X. Taken with a full stock it is used up all the same.
#pragma once

#include "runtime/actor.hpp"
#include "runtime/assets.hpp"
#include "runtime/registry.hpp"

namespace units {

struct pickup_stock {
    const rt::sprite_ref* sprite;
    const char* field;  // the weapon's ammunition field on the player
    double below;       // taken only while the stock is below this
    double adds;
};

class ammo_pickup : public rt::actor {
public:
    double take1 = 0, take2 = 0;  // gamepad X pressed this frame on each player's pad slot

    explicit ammo_pickup(const pickup_stock& stock) : stock_(stock) {}
    void on_create() override;
    void on_step() override;
    void on_draw(rt::canvas& c) override;
    void on_overlay(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;

private:
    // The player of that type, when it stands within reach.
    rt::actor* near(const rt::type_ref& player) const;
    void give(rt::actor& player);
    const pickup_stock& stock_;
};

// Weapon 3's rounds.
class super_assault : public ammo_pickup {
public:
    super_assault();
};

// Weapon 5's shells.
class super_shotgun : public ammo_pickup {
public:
    super_shotgun();
};

}  // namespace units
