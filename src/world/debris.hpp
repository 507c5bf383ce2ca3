// Crate debris and blood chunks: pieces that skid to a stop. The crate's debris either bakes
// where it stops or lies there a while; both stop at once on a `debris_wall`.
#pragma once

#include "runtime/actor.hpp"

namespace world {

class skidding : public rt::actor {
public:
    void on_step() override;
    void on_timer(int index) override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_draw(rt::canvas& c) override;

protected:
    void start(double speed_base, double speed_spread, double life);
    virtual void stopped() {}
};

// Debris that bakes where it stops; removed unbaked when its 10 frames end first.
class o_part_b : public skidding {
public:
    void on_create() override;
    void on_draw(rt::canvas& c) override;

protected:
    void stopped() override { bake_now_ = true; }

private:
    bool bake_now_ = false;
};

// Debris that lies where it stops for 400 frames.
class o_part_b_stay : public skidding {
public:
    void on_create() override;
};

// A blood chunk, only at high detail; no actor makes one, rooms may place it.
class o_blshit2 : public skidding {
public:
    void on_create() override;
    void on_draw(rt::canvas& c) override { draw_self(c); }
};

}  // namespace world
