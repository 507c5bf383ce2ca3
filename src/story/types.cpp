#include "runtime/registry.hpp"
#include "story/turret_zone_tuto.hpp"

namespace story {

void register_types(rt::registry& r) {
    r.add<turret_zone_tuto>("turret_zone_tuto");
}

}  // namespace story
