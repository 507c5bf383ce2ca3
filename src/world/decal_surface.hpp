// The decal surface `o_infiniblood`: a 1500 x 1500 render target laid over the room from its
// origin, into which splashes, scorch marks and stopped crate debris draw themselves once, so a
// room full of blood costs one target instead of thousands of actors.
#pragma once

#include "runtime/actor.hpp"
#include "runtime/draw.hpp"

namespace world {

class o_infiniblood : public rt::actor {
public:
    static constexpr int size = 1500;
    double surf = -1;  // the render target

    ~o_infiniblood() override;
    void on_create() override;
    void on_timer(int index) override;
    void on_draw(rt::canvas& c) override;
    void on_room_end() override;
    void on_destroy() override;
    void fields(rt::field_visitor& v) override;

private:
    void release();
    bool clear_pending = false;
};

// Draws a decal once into the first decal surface's target, at its room position. False when no
// decal surface (or no target of one) exists: the decal is then dropped without a trace.
bool bake(rt::actor& decal, rt::canvas& c, int sprite, double frame, double rotation, rt::colour col, double alpha);

}  // namespace world
