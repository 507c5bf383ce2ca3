// A wave spawner. The countdown makes one per wave number when the wave starts; while any
// stands the wave runs. It lives 10 + `wave` ticks of 30 frames, and a tick counts only while
// fewer than 40 enemies live. The enemy kinds it spawns come with the enemies themselves.
#pragma once

#include "runtime/actor.hpp"

namespace waves {

class zomb_gen : public rt::actor {
public:
    static constexpr int tick_timer = 11;
    static constexpr int enemy_cap = 40;

    double sec = 0;  // ticks of life left

    void on_create() override;
    void on_timer(int index) override;
    void on_step() override;
    void fields(rt::field_visitor& v) override;
};

}  // namespace waves
