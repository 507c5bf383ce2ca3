#include "world/arena.hpp"

#include <gtest/gtest.h>

#include "runtime/assets.hpp"

namespace arena {

t_friend::t_friend() { set_sprite(rt::sprite_id("t_box16")); }

void register_types() {
    support::add_test_assets();
    support::register_type<t_friend>("t_friend", {"unit_par"});
    support::register_type<t_player>("t_player", {"o_players"});
}

rt::type_id type(const char* name) {
    rt::type_id t = rt::registry::global().find(name);
    EXPECT_GE(t, 0) << "no type " << name;
    return t;
}

room::room(std::vector<rt::placed_actor> actors, double w, double h)
    : s((register_types(), std::vector<rt::room_data>{support::room("t_arena", w, h, std::move(actors))})) {
    s.w().start();
    if (!s.w().exists(type("game_logic"))) s.w().create(type("game_logic"), 0, 0);
    // The controller's start values must not leak into the rules under test.
    for (const char* f : {"zombkill", "money", "xp", "point", "scoresurv", "wave", "difficulty", "story", "mode"})
        set(f, 0);
    set("multi", 1);
    set("mode", 1);
    set("details", 1);
}

rt::actor* room::make(const char* type_name, double x, double y) { return w().create(type(type_name), x, y); }

rt::actor& room::logic() { return *w().first(type("game_logic")); }
double room::get(const char* f) { return field(logic(), f); }
void room::set(const char* f, double v) { set_field(logic(), f, v); }

rt::actor* strike(room& a, const char* type, double x, double y) {
    rt::actor* s = a.make(type, x, y);
    s->speed = 0;
    if (std::string(type) != "bulletplay_niv1") s->set_timer(0, 2);
    return s;
}

double field(rt::actor& a, const char* name) {
    double v = 0;
    EXPECT_TRUE(rt::get_field(a, name, v)) << a.type_name() << " has no field " << name;
    return v;
}

void set_field(rt::actor& a, const char* name, double v) {
    EXPECT_TRUE(rt::set_field(a, name, v)) << a.type_name() << " has no field " << name;
}

}  // namespace arena
