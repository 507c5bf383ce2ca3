// The fade to black that ends a level or a scene: after half a second of nothing the screen
// darkens over 50 frames, and once it is black the next room of the order follows.
#pragma once

#include "runtime/actor.hpp"

namespace screens {

// The black cover of the fades over the whole overlay, at that opacity; nothing at 0 or below
// (sums of small steps land on 0 only within the usual tolerance).
void draw_black_cover(rt::canvas& c, double alpha);

class fadein : public rt::actor {
public:
    double alpha = -0.5;

    void on_create() override { alpha = -0.5; }
    void on_step() override;
    void on_destroy() override;
    void on_overlay_end(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override { v.real("alpha", alpha); }
};

}  // namespace screens
