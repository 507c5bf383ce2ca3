// The countdown between two waves: it raises the wave counter as it starts, counts 45 seconds
// before the first wave of a level and 30 before the others, and starts the wave by making one
// spawner per wave number. In the mission mode the countdown that reaches wave 11 ends the run.
#pragma once

#include "runtime/actor.hpp"

namespace waves {

class next_wave_in : public rt::actor {
public:
    static constexpr int tick_timer = 0;

    double sec = 0;  // whole seconds left

    void on_create() override;
    void on_timer(int index) override;
    void on_step() override;
    void on_destroy() override;
    void on_overlay(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;

    // Removes the countdown and makes `count` wave spawners.
    void start_wave(double count);
};

}  // namespace waves
