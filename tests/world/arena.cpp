/*
 * Builds a one-room world with the controller in it and its fields at known values, and makes
 * probes for tests to collide with. Types are registered before the world is built, and the fields
 * are set after it starts.
 */
#include "world/arena.hpp"

#include "runtime/assets.hpp"

namespace arena {

t_friend::t_friend() { set_sprite(rt::sprite_id("t_box16")); }

void register_types() {
    support::add_test_assets();
    support::register_type<t_friend>("t_friend", {"unit_par"});
    support::register_type<t_player>("t_player", {"o_players"});
}

// The comma expression registers the types while the base's argument is evaluated; the constructor
// body would run too late for the placed actors.
room::room(std::vector<rt::placed_actor> actors, double w, double h, const std::string& name)
    : test_room((register_types(), std::vector<rt::room_data>{support::room(name, w, h, std::move(actors))})) {
    box.w().start();
    if (!box.w().exists(type("game_logic"))) box.w().create(type("game_logic"), 0, 0);
    // The controller's start values must not leak into the rules under test.
    for (const char* f : {"zombkill", "money", "xp", "point", "scoresurv", "wave", "difficulty", "story", "mode"})
        set(f, 0);
    set("multi", 1);
    set("mode", 1);
    set("details", 1);
}

rt::actor* strike(room& a, const char* type, double x, double y) {
    rt::actor* s = a.make(type, x, y);
    s->speed = 0;
    if (std::string(type) != "bulletplay_niv1") s->set_timer(0, 2);
    return s;
}

}  // namespace arena
