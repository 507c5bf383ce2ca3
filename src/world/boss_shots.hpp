// The bosses' projectiles. Unlike the players' shots they carry their own damage: the spit takes
// 10 life from the friendly unit it meets, and the killer shot homes on the players' companion
// and leaves it crawling, mortally wounded.
#pragma once

#include "runtime/actor.hpp"

namespace world {

// Flies at 25 along the direction its shooter gives it, and stands still through the pause.
class bullet_boss : public rt::actor {
public:
    void on_create() override;
    void on_step() override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_outside_room() override { remove(); }
    void on_destroy() override;
    void on_draw(rt::canvas& c) override;
};

// Turns straight at the mate, or at player 2 when there is no mate, every frame at 60 px a frame,
// dripping venom; with neither left it is gone.
class bullet_killerboss : public rt::actor {
public:
    static constexpr int drip_timer = 0;
    void on_create() override;
    void on_timer(int index) override;
    void on_step() override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_outside_room() override { remove(); }
    void on_destroy() override;
    void on_draw(rt::canvas& c) override;
};

}  // namespace world
