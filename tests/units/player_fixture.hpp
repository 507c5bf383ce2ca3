// A level room for player 1's tests: the controller and the text table placed first, as the
// game's first room holds them, then what a test places; the view follows the gameplay camera
// as the game's levels do. Frames run one at a time, with input given between them.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/game_logic.hpp"
#include "runtime/assets.hpp"
#include "runtime/draw.hpp"
#include "support/test_world.hpp"
#include "units/solo.hpp"
#include "units/solo2.hpp"

namespace player_test {

inline rt::room_data level(std::vector<rt::placed_actor> placed, double w = 1500, double h = 1500,
                            const std::string& name = "t_level") {
    std::vector<rt::placed_actor> a{{"game_logic"}, {"txt_loca"}};
    a.insert(a.end(), placed.begin(), placed.end());
    rt::room_data r = support::room(name, w, h, std::move(a));
    r.view.follow = "cam_p1";
    r.view.border_x = r.view.border_y = 10000;  // the camera stands at the view's centre
    r.view.clamp = false;
    return r;
}

using support::type;

// An enemy that stands where it is put: a member of the enemy group, 16 x 16 around its origin.
struct standing_enemy : rt::actor {
    standing_enemy() { set_sprite(rt::sprite_id("t_box16")); }
};
// Registers it as "t_standing_enemy"; call before making the room.
inline void register_standing_enemy() {
    support::add_test_assets();
    support::register_type<standing_enemy>("t_standing_enemy", {"o_monster"});
}

// The first drawing of a sprite in a pass, or none.
inline const rt::cmd_sprite* sprite_in(const std::vector<rt::draw_cmd>& pass, const char* name) {
    for (const auto& c : pass)
        if (const auto* s = std::get_if<rt::cmd_sprite>(&c))
            if (s->sprite == rt::sprite_id(name)) return s;
    return nullptr;
}

// The text a pass writes at (x, y), or none.
inline const rt::cmd_text* text_at(const std::vector<rt::draw_cmd>& pass, double x, double y) {
    for (const auto& c : pass)
        if (const auto* t = std::get_if<rt::cmd_text>(&c))
            if (t->x == x && t->y == y) return t;
    return nullptr;
}

struct level_room : support::test_room {
    explicit level_room(std::vector<rt::placed_actor> placed, double w = 1500, double h = 1500,
                        const std::string& name = "t_level")
        : test_room({level(std::move(placed), w, h, name), support::room("t_after")}) {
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
