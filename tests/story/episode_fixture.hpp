// A story level or driving room of the game's own types, in a room named as the test asks (the
// level controllers look their rules up by the room's name). The game starts in a room of its own
// that holds the controller and the text table, as the game's first room does, and goes on into
// the level at once, or when the test says, so a test can set the controller up before the level
// starts; after the level come the next room of the order and the main menu.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_logic.hpp"
#include "core/txt_loca.hpp"
#include "runtime/draw.hpp"
#include "runtime/fields.hpp"
#include "support/test_world.hpp"

namespace episodes_test {

inline std::vector<rt::room_data> rooms(const std::string& name, std::vector<rt::placed_actor> placed, double rw, double rh) {
    rt::room_data level = support::room(name, rw, rh, std::move(placed));
    level.view.clamp = false;
    return {support::room("t_start", 1280, 720, {{"game_logic"}, {"txt_loca"}}), level, support::room("t_next"),
            support::room("r_menu")};
}

struct level : support::test_room {
    explicit level(std::vector<rt::placed_actor> placed, const std::string& name = "t_level", double rw = 1500,
                   double rh = 1500, bool go_in = true)
        : test_room(rooms(name, std::move(placed), rw, rh)), name_(name) {
        w().start();
        if (go_in) enter();
    }
    void enter() { w().change_room_now(name_); }
    const std::string& room() { return w().room_name(); }
    rt::actor& one(const char* t) {
        rt::actor* a = first(t);
        if (!a) throw std::runtime_error(std::string("no ") + t);
        return *a;
    }
    // Opens or lifts the pause as the screens do: the overlay stands, or it is gone.
    void pause(bool on) {
        if (on && !count("o_pause")) create("o_pause");
        if (!on)
            for (rt::actor* p : all("o_pause")) p->remove();
    }
    bool says(const std::string& s) {
        auto t = overlay_texts();
        return std::any_of(t.begin(), t.end(), [&](const rt::drawn_text& d) { return d.text == s; });
    }
    static int times(const std::vector<std::string>& names, const char* n) {
        return static_cast<int>(std::count(names.begin(), names.end(), n));
    }
    // Every enemy goes at once, as if shot.
    void clear_enemies() {
        for (rt::actor* a : all("o_monster")) a->remove();
    }

private:
    std::string name_;
};

}  // namespace episodes_test
