// The saving icon: the disk at the top right of the overlay for 40 frames, shown where the game
// stores progress (the autosave notice, the end screens, the story's end and unlock cards).
#pragma once

#include "runtime/actor.hpp"

namespace screens {

class auto_save_ic : public rt::actor {
public:
    static constexpr double shown_for = 40;

    void on_create() override;
    void on_timer(int index) override;
    void on_draw(rt::canvas&) override {}
    void on_overlay(rt::canvas& c) override;
};

}  // namespace screens
