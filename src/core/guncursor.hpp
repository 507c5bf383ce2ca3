// The crosshair `guncursor`: a turning sight at the mouse pointer while player 1 plays on the
// keyboard scheme. It only shows where the pointer is; player 1 aims and fires with the right
// stick, and only the grenade throw goes where the pointer points.
#pragma once

#include "runtime/actor.hpp"

namespace core {

class guncursor : public rt::actor {
public:
    void on_create() override;
    void on_step() override;
    void on_draw(rt::canvas& c) override;
};

}  // namespace core
