// The money pick-ups, the controller's money bonus and the coins of the economic mode: turning
// slowly on the floor, they pay into the shared money when a human player touches them and
// vanish with a puff of smoke when nobody comes for them in time.
#pragma once

#include "runtime/actor.hpp"
#include "runtime/assets.hpp"

namespace waves {

class money_pickup : public rt::actor {
public:
    struct kind {
        const rt::sprite_ref* picture;
        double life_base, life_spread;  // frames before it vanishes: base + r(spread)
        double amount;
        const rt::sound_ref* sound;     // played when taken, unless playing; may be none
    };
    static constexpr int life_timer = 0;

    explicit money_pickup(const kind& k) : kind_(k) {}
    void on_create() override;
    void on_step() override;
    void on_timer(int index) override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_draw(rt::canvas& c) override;

private:
    const kind& kind_;
};

// Dropped by the controller every 2000 frames: 500 $, with a jingle.
class bonus_money : public money_pickup {
public:
    bonus_money();
};

// Dropped where an enemy dies in the economic mode: 100 $, silently.
class bonus_coin : public money_pickup {
public:
    bonus_coin();
};

}  // namespace waves
