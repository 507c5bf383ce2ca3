// Two tiny rooms for game_sim's own tests: t_first holds counters of A presses, t_second nothing.
#pragma once

#include <string>
#include <vector>

#include "runtime/assets.hpp"
#include "runtime/draw.hpp"
#include "runtime/registry.hpp"
#include "support/test_world.hpp"

namespace sim_test {

// Counts A presses, shows the count on the overlay, beeps on every press, and draws a random
// number each frame (so a seed shows).
struct t_counter : rt::actor {
    double presses = 0;
    double rolled = 0;
    std::string label = "start";
    void on_step() override {
        if (w().input().key_pressed('A')) {
            ++presses;
            w().sound().play(rt::sound_id("t_beep"), 5, false);
        }
        rolled = w().rng().below(1000);
    }
    void on_overlay(rt::canvas& c) override { c.text(10, 20, "A x" + std::to_string(static_cast<int>(presses))); }
    void fields(rt::field_visitor& v) override {
        v.real("presses", presses);
        v.real("rolled", rolled);
        v.text("label", label);
    }
};

// t_first holds a counter at each point; the counters are members of the group t_counters.
inline rt::room_order counter_rooms(std::vector<rt::placed_actor> counters) {
    support::add_test_assets();
    support::register_group("t_counters");
    support::register_type<t_counter>("t_counter", {"t_counters"});
    rt::registry::global().finalize();
    rt::room_order rooms;
    rooms.add(support::room("t_first", 640, 480, std::move(counters)));
    rooms.add(support::room("t_second", 640, 480));
    return rooms;
}

}  // namespace sim_test
