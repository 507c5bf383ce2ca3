// The pause overlay `o_pause`: while it exists the game is paused, and everything that must
// freeze holds still by asking for it. It keeps the markets shut and the players still, lifts
// 10 frames after a right press (a double tap), and Backspace gives the run up for the main menu.
#pragma once

#include "screens/flow.hpp"

namespace screens {

class o_pause : public run_screen {
public:
    static constexpr int close_timer = 0;
    static constexpr double close_delay = 10;

    void on_input() override;
    void on_timer(int index) override;
    void on_step() override;
    void on_draw(rt::canvas&) override {}
    void on_overlay_begin(rt::canvas& c) override;
};

}  // namespace screens
