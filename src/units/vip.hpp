// The president (`vip`) of the protection mode: he stands where the level puts him and must live
// through the waves. He turns toward the nearest enemy within 500 px and fires a pair of standard
// bullets every 30 frames at one nearer than 200 px with no `wall` between. Enemies chase him as
// any friendly unit, the AI units keep by him, and his death ends the game. In every other mode he
// is gone as soon as he comes.
#pragma once

#include "runtime/actor.hpp"

namespace units {

class vip : public rt::actor {
public:
    static constexpr int fire_timer = 0, flash_timer = 7;
    static constexpr double art_facing = 90;

    double life = 100;
    double shoot = 0;
    double dir = 0;       // the aim
    double iadir = 0;     // the smoothed facing
    double target = 0;    // the nearest enemy this frame (its actor id; 0 for none)
    double drawfire = 0;  // 1 while the muzzle flash shows

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_timer(int index) override;
    void on_destroy() override;
    void on_draw(rt::canvas& c) override;
    void on_overlay(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;

private:
    void fire_when_ready();
};

}  // namespace units
