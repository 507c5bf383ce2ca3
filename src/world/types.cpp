#include "runtime/registry.hpp"
#include "world/red_barrel.hpp"
#include "world/spider_old.hpp"
#include "world/switched_off.hpp"

namespace world_types {

void register_types(rt::registry& r) {
    // Every enemy kind belongs to it: counts and nearest queries on it cover them all.
    r.group("o_monster");

    r.add<spider_old>("spider_old");

    r.add<red_barrel>("red_barrel");

    // Switched off: made by others, gone at once.
    r.add<switched_off>("o_smoke");
}

}  // namespace world_types
