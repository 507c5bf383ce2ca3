// What the town of the story looks like: its roads laid over the pavement, the roofs of its
// buildings, a bus, a checkpoint's sandbags, street lamps, the family's house and garden, the
// petrol station and the family's car; the army base in the north with its hangars, tents,
// containers, tower, wall and wire, and the supermarket with its aisles. Each is a picture of its own name that the rooms place,
// at a depth by what it is (on the ground, standing among the units, or a roof over them); none
// of them does anything, and the blocks that stop the units are placed with them. The places of
// the later episodes (the quarry, the tunnels) are pictures of the same kind, in tables of their
// own.
#pragma once

#include <span>

#include "runtime/actor.hpp"
#include "runtime/assets.hpp"
#include "runtime/registry.hpp"

namespace story {

struct town_prop_kind {
    const char* type;
    const rt::sprite_ref* sprite;
    double depth;
    double speed = 0;  // frames a frame: a lamp that turns
};

// Larger draws first: the ground under the stains, furniture and cars under the units, roofs and
// lamps' light over them (a roof hides the wall blocks it stands on).
namespace prop_depth {
constexpr double on_the_ground = 200, standing = 20, roof = -90;
}

class town_prop : public rt::actor {
public:
    void on_create() override;
};

// One picture type per kind; the table must last as long as the game.
void register_props(rt::registry& r, std::span<const town_prop_kind> kinds);
void register_town_props(rt::registry& r);

}  // namespace story
