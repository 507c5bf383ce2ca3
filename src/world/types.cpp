#include "runtime/registry.hpp"
#include "world/red_barrel.hpp"

namespace world_types {

void register_types(rt::registry& r) {
    // Every enemy kind belongs to it: counts and nearest queries on it cover them all.
    r.group("o_monster");

    r.add<red_barrel>("red_barrel");
}

}  // namespace world_types
