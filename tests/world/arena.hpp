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

using support::type;

struct room : support::test_room {
    explicit room(std::vector<rt::placed_actor> actors = {}, double w = 1500, double h = 1500,
                  const std::string& name = "t_arena");

    rt::actor* make(const char* type_name, double x, double y) { return create(type_name, x, y); }

    // The controller's fields by name.
    rt::actor& logic() { return g(); }
    double get(const char* f) { return support::field(logic(), f); }
    void set(const char* f, double v) { support::set_field(logic(), f, v); }
};

// A standing shot or kick at (x, y). Players make their probes inside a frame, so a probe lives
// through that frame's collisions; made between frames it needs one more frame on its 1-frame
// timer.
rt::actor* strike(room& a, const char* type, double x, double y);

using support::field;
using support::set_field;

}  // namespace arena
