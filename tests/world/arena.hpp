// A tiny arena for the world's actors: a room built in the test, a plain friendly unit to chase,
// a human-player stand-in, and the controller's fields the world reads and writes.
#pragma once

#include <string>
#include <vector>

#include "runtime/fields.hpp"
#include "runtime/registry.hpp"
#include "support/test_world.hpp"

namespace arena {

// A friendly unit (a member of unit_par), 16 x 16 around its origin.
struct t_friend : rt::actor {
    t_friend();
};
// A human player as the groups see it.
struct t_player : t_friend {};

// Stands in for the controller while the game's own is not registered.
struct t_logic : rt::actor {
    double difficulty = 0, wave = 0, details = 1, story = 0, multi = 1, mode = 1, control = 1;
    double gampadj1 = 3, gampadj2 = 0;
    double zombkill = 0, money = 0, xp = 0, point = 0, scoresurv = 0;
    void fields(rt::field_visitor& v) override;
};

void register_types();

rt::type_id type(const char* name);

struct room {
    explicit room(std::vector<rt::placed_actor> actors = {}, double w = 1500, double h = 1500);

    rt::world& w() { return s.w(); }
    void frames(int n) { s.frames(n); }
    rt::actor* make(const char* type_name, double x, double y);
    int count(const char* type_name) { return w().count(type(type_name)); }
    rt::actor* first(const char* type_name) { return w().first(type(type_name)); }
    std::vector<rt::actor*> all(const char* type_name) { return w().each(type(type_name)); }

    // The controller's fields.
    rt::actor& logic();
    double get(const char* field);
    void set(const char* field, double v);

    support::sandbox s;
};

// A real field of an actor by name (fails the test when missing).
double field(rt::actor& a, const char* name);
void set_field(rt::actor& a, const char* name, double v);

}  // namespace arena
