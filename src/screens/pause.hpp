// The pause overlay `o_pause`: while it exists, everything that must freeze holds still. A right
// press (a double tap) lifts it 10 frames later.
#pragma once

#include "runtime/actor.hpp"

namespace screens {

class o_pause : public rt::actor {
public:
    void on_input() override;
    void on_timer(int index) override;
    void on_step() override;
    void on_draw(rt::canvas&) override {}
    void on_overlay_begin(rt::canvas& c) override;
};

}  // namespace screens
