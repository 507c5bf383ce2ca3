#include "story/types.hpp"

#include "runtime/registry.hpp"
#include "story/episode_types.hpp"
#include "story/o_market_tuto.hpp"
#include "story/turret_zone_tuto.hpp"

namespace story {

void register_types(rt::registry& r) {
    r.add<turret_zone_tuto>("turret_zone_tuto");
    r.add<o_market_tuto>("o_market_tuto");
    register_episode_types(r);
}

}  // namespace story
