// A tiny arena for the world's actors: a room built in the test with the controller in it, a
// plain friendly unit to chase and a human-player stand-in.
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

    // The controller's fields by name.
    rt::actor& logic();
    double get(const char* field);
    void set(const char* field, double v);

    support::sandbox s;
};

// A standing shot or kick at (x, y). Players make their probes inside a frame, so a probe lives
// through that frame's collisions; made between frames it needs one more frame on its 1-frame
// timer.
rt::actor* strike(room& a, const char* type, double x, double y);

// A real field of an actor by name (fails the test when missing).
double field(rt::actor& a, const char* name);
void set_field(rt::actor& a, const char* name, double v);

}  // namespace arena
