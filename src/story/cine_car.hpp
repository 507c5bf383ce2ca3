// The truck in the scene before the chase: its engine running, it creeps into place, then sways a
// little from side to side as if on the move, throwing exhaust and keeping the scene's camera
// shaking, until the scene's last page sends it off the top of the room.
#pragma once

#include "runtime/actor.hpp"

namespace story {

class car_cine : public rt::actor {
public:
    static constexpr int sway_timer = 0, exhaust_timer = 10;
    static constexpr double sway_every = 50, exhaust_every = 4, exhaust_side = 50;
    static constexpr double creep = 0.5, drive = 3;  // px a frame toward (xx, yy)
    static constexpr double shake = 5;
    static constexpr double gunner_below = 50;
    static constexpr double over_the_scene = -10;

    double xx = 736, yy = 446;  // where it drives to
    double endcine = 0;         // 1 once it has crept into place

    void on_create() override;
    void on_timer(int index) override;
    void on_step() override;
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;
};

}  // namespace story
