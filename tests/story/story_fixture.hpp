// A story room of the game's own types: the controller and the text table placed first, as the
// game's first room holds them, then what a test places; after it the next room of the order and
// the menus the story's fades lead to.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_logic.hpp"
#include "core/txt_loca.hpp"
#include "runtime/fields.hpp"
#include "support/test_world.hpp"

namespace story_test {

inline std::vector<rt::room_data> rooms(const std::string& name, std::vector<rt::placed_actor> placed) {
    std::vector<rt::placed_actor> a{{"game_logic"}, {"txt_loca"}};
    a.insert(a.end(), placed.begin(), placed.end());
    rt::room_data scene = support::room(name, 1504, 1024, std::move(a));
    scene.view.follow = "cam_cine";
    scene.view.clamp = false;
    return {scene, support::room("t_next"), support::room("r_menu"), support::room("r_menustory"),
            support::room("r_menumode")};
}

struct scene : support::test_room {
    explicit scene(std::vector<rt::placed_actor> placed, const std::string& name = "t_scene", bool start = true)
        : test_room(rooms(name, std::move(placed))) {
        if (start) w().start();
    }
    const std::string& room() { return w().room_name(); }
    using test_room::tap;

    // Inputs down before the next frame and up after it.
    void tap() { hold_left(1); }
    void hold_left(int frames_held) {
        in().mouse_button_event(rt::mouse_button::left, true);
        frames(frames_held);
        in().mouse_button_event(rt::mouse_button::left, false);
    }
    void pad(int slot, rt::pad_button b, bool also_tap = false) {
        if (!in().pad_connected(slot)) in().pad_connect(slot, true, 100 + slot);
        in().pad_button_event(slot, b, true);
        if (also_tap) in().mouse_button_event(rt::mouse_button::left, true);
        frames(1);
        in().pad_button_event(slot, b, false);
        if (also_tap) in().mouse_button_event(rt::mouse_button::left, false);
    }
    // The gamepad scheme, with player 1's pad on the first slot.
    void gamepad_scheme() {
        in().pad_connect(0, true, 100);
        g().control = 2;
        g().set_pad_slots();
    }
    double page(const char* box) { return field(box, "txt"); }
    int times(const std::vector<std::string>& names, const char* n) {
        return static_cast<int>(std::count(names.begin(), names.end(), n));
    }
};

}  // namespace story_test
