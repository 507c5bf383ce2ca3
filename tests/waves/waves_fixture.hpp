// A play room for the wave cycle: the controller and the text table first, then what a test
// places. `t_human` stands in for a human player and `t_enemy` for an enemy of any kind, so the
// cycle runs without the players' and enemies' own rules.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/core_fixture.hpp"
#include "runtime/assets.hpp"
#include "runtime/draw.hpp"

namespace waves_test {

struct t_human : rt::actor {
    void on_create() override { set_sprite(rt::sprite_id("t_box32")); }
};
struct t_enemy : rt::actor {};

inline void register_stand_ins() {
    support::add_test_assets();
    support::register_type<t_human>("t_human", {"o_players"});
    support::register_type<t_enemy>("t_enemy", {"o_monster"});
}

inline std::vector<rt::placed_actor> stand_ins_first(std::vector<rt::placed_actor> placed) {
    register_stand_ins();
    return placed;
}

struct wave_room : core_test::play_room {
    explicit wave_room(std::vector<rt::placed_actor> placed = {{"t_human", 700, 700}}, std::uint64_t seed = 1)
        : play_room(stand_ins_first(std::move(placed)), "", seed) {}

    // The players have killed every enemy.
    void clear_enemies() {
        w().for_each(support::type("o_monster"), [](rt::actor& a) { a.remove(); });
    }
    // A double tap on a touch screen: a right press and its release at an overlay point.
    void double_tap(double ox, double oy) {
        in().mouse_move(ox, oy);
        in().mouse_button_event(rt::mouse_button::right, true);
        frames(1);
        in().mouse_button_event(rt::mouse_button::right, false);
        frames(1);
    }
    bool drew_at(double x, double y, std::string* text = nullptr) {
        for (const rt::drawn_text& t : overlay_texts())
            if (t.x == x && t.y == y) {
                if (text) *text = t.text;
                return true;
            }
        return false;
    }
    static int times(const std::vector<std::string>& names, const std::string& n) {
        return static_cast<int>(std::count(names.begin(), names.end(), n));
    }
    bool playing(const char* sound) { return w().sound().is_playing(rt::sound_id(sound)); }
    double gain(const char* sound) { return w().sound().gain(rt::sound_id(sound)); }
};

}  // namespace waves_test
