// A level room for player 1's tests: the controller and the text table placed first, as the
// game's first room holds them, then what a test places; the view follows the gameplay camera
// as the game's levels do. Frames run one at a time, with input given between them.
#pragma once

#include <string>
#include <vector>

#include "core/game_logic.hpp"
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

using support::type;

struct level_room : support::test_room {
    explicit level_room(std::vector<rt::placed_actor> placed, double w = 1500, double h = 1500)
        : test_room({level(std::move(placed), w, h), support::room("t_after")}) {
        box.w().start();
    }

    units::solo* p1() { return w().one<units::solo>(); }
    void pad_on(int slot = 0) { in().pad_connect(slot, true, 100 + static_cast<std::uint64_t>(slot)); }
    // Player 1 on the gamepad scheme from its next frame update on.
    void gamepad_scheme() {
        pad_on(0);
        g().control = 2;
        p1()->control = 2;
    }
};

}  // namespace player_test
