// The fade from black with which every room that has a gameplay camera opens: a black cover over
// the whole overlay that clears by 0.03 a frame and goes once it is clear.
#pragma once

#include "runtime/actor.hpp"

namespace screens {

class fadeoutnoir : public rt::actor {
public:
    void on_create() override { image_alpha = 1; }
    void on_step() override;
    void on_draw(rt::canvas&) override {}
    void on_overlay_end(rt::canvas& c) override;
};

}  // namespace screens
