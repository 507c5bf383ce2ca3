// A level room for player 1's tests: the controller and the text table placed first, as the
// game's first room holds them, then what a test places; the view follows the gameplay camera
// as the game's levels do. Frames run one at a time, with input given between them.
#pragma once

#include <string>
#include <vector>

#include "core/game_logic.hpp"
#include "runtime/fields.hpp"
#include "runtime/registry.hpp"
#include "support/test_world.hpp"
#include "units/solo.hpp"

namespace player_test {

inline rt::room_data level(std::vector<rt::placed_actor> placed, double w = 1500, double h = 1500) {
    std::vector<rt::placed_actor> a{{"game_logic"}, {"txt_loca"}};
    a.insert(a.end(), placed.begin(), placed.end());
    rt::room_data r = support::room("t_level", w, h, std::move(a));
    r.view.follow = "cam_p1";
    r.view.border_x = r.view.border_y = 10000;  // the camera stands at the view's centre
    r.view.clamp = false;
    return r;
}

inline rt::type_id type(const char* name) {
    rt::type_id t = rt::registry::global().find(name);
    if (t < 0) throw std::runtime_error(std::string("no type ") + name);
    return t;
}

struct level_room {
    explicit level_room(std::vector<rt::placed_actor> placed, double w = 1500, double h = 1500)
        : box({level(std::move(placed), w, h), support::room("t_after")}) {
        box.w().start();
    }

    rt::world& w() { return box.w(); }
    rt::input_state& in() { return box.w().input(); }
    void frames(int n) { box.frames(n); }
    core::game_logic& g() { return *core::controller(w()); }
    units::solo* p1() { return w().one<units::solo>(); }
    int count(const char* t) { return w().count(type(t)); }
    rt::actor* first(const char* t) { return w().first(type(t)); }
    rt::actor* create(const char* t, double x = 0, double y = 0) { return w().create(type(t), x, y); }
    double field(const char* t, const char* f) { return rt::field_or(*first(t), f, -12345); }

    // A key held for one frame update: pressed before the frame, released after it.
    void tap(int key) {
        in().key_event(key, true);
        frames(1);
        in().key_event(key, false);
    }
    void pad_on(int slot = 0) { in().pad_connect(slot, true, 100 + static_cast<std::uint64_t>(slot)); }
    // Player 1 on the gamepad scheme from its next frame update on.
    void gamepad_scheme() {
        pad_on(0);
        g().control = 2;
        p1()->control = 2;
    }

    support::sandbox box;
};

}  // namespace player_test
