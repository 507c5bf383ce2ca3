// The countdown between two waves: it raises the wave counter as it starts, counts 45 seconds
// before the first wave of a level and 30 before the others, lets the players skip the rest, and
// starts the wave by making one spawner per wave number. In the mission mode the countdown that
// reaches wave 11 ends the run instead.
#pragma once

#include "runtime/actor.hpp"

namespace waves {

class next_wave_in : public rt::actor {
public:
    static constexpr int tick_timer = 0;
    // The keyboard and double-tap skips make at most this many spawners.
    static constexpr double skip_spawner_cap = 10;

    double sec = 0;  // whole seconds left

    void on_create() override;
    void on_timer(int index) override;
    void on_input() override;
    void on_step() override;
    void on_destroy() override;
    void on_overlay(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;

    // Removes the countdown and makes `count` wave spawners.
    void start_wave(double count);
    // The wave number, or at most ten: what the keyboard and double-tap skips make.
    double capped_spawners() const;
};

// The double-tap target at the centre of the view: a double tap on it starts the wave at once.
class o_skip_wave : public rt::actor {
public:
    void on_create() override;
    void on_input() override;
    void on_step() override;
};

}  // namespace waves
