// A play room for the screens over it: the controller and the text table placed first, as the
// game's first room holds them, then what a test places; after it the next room of the order
// and the main menu, which the screens lead to. The episode and mission-type menus join the
// order only when a test asks for them.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/core_fixture.hpp"
#include "core/game_logic.hpp"
#include "core/txt_loca.hpp"
#include "runtime/draw.hpp"
#include "runtime/fields.hpp"
#include "runtime/registry.hpp"
#include "support/test_world.hpp"

namespace screens_test {

inline rt::type_id type(const char* name) {
    rt::type_id t = rt::registry::global().find(name);
    if (t < 0) throw std::runtime_error(std::string("no type ") + name);
    return t;
}

inline std::vector<rt::room_data> rooms(std::vector<rt::placed_actor> placed, const std::vector<std::string>& menus) {
    std::vector<rt::placed_actor> a{{"game_logic"}, {"txt_loca"}};
    a.insert(a.end(), placed.begin(), placed.end());
    rt::room_data play = support::room("t_play", 1500, 1500, std::move(a));
    play.view.follow = "cam_p1";
    play.view.clamp = false;
    std::vector<rt::room_data> order{play, support::room("t_next"), support::room("r_menu")};
    for (const std::string& m : menus) order.push_back(support::room(m));
    return order;
}

// Overlay passes.
enum pass { begin_pass = 0, main_pass = 1, end_pass = 2 };

struct screen_room {
    explicit screen_room(std::vector<rt::placed_actor> placed = {}, const std::vector<std::string>& menus = {})
        : box(rooms(std::move(placed), menus)) {
        box.w().start();
    }

    rt::world& w() { return box.w(); }
    rt::input_state& in() { return box.w().input(); }
    void frames(int n) { box.frames(n); }
    core::game_logic& g() { return *core::controller(w()); }
    const std::string& room() { return w().room_name(); }
    int count(const char* t) { return w().count(type(t)); }
    rt::actor* first(const char* t) { return w().first(type(t)); }
    rt::actor* create(const char* t, double x = 0, double y = 0) { return w().create(type(t), x, y); }
    double field(const char* t, const char* f) { return rt::field_or(*first(t), f, -12345); }
    const std::string& text(const char* key) { return core_test::text_of(w(), key); }

    // A key or a mouse button down before the next frame and up after it.
    void tap_key(int key) {
        in().key_event(key, true);
        frames(1);
        in().key_event(key, false);
    }
    void click(rt::mouse_button b, double ox = 640, double oy = 360) {
        in().mouse_move(ox, oy);
        in().mouse_button_event(b, true);
        frames(1);
        in().mouse_button_event(b, false);
    }

    // The last frame's drawing.
    const std::vector<rt::draw_cmd>& overlay(pass p) { return w().lists().overlay[p]; }
    std::vector<rt::drawn_text> texts(pass p) { return rt::texts_of(overlay(p)); }
    // The opacity of the first rectangle of that colour in a list, 0 when none is drawn.
    static double rect_alpha(const std::vector<rt::draw_cmd>& list, rt::colour col) {
        for (const rt::draw_cmd& c : list)
            if (const auto* r = std::get_if<rt::cmd_rect>(&c); r && r->col == col) return r->alpha;
        return 0;
    }

    support::sandbox box;
};

}  // namespace screens_test
