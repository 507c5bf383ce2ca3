#include "runtime/registry.hpp"
#include "waves/bonus_coin.hpp"

namespace waves {

void register_types(rt::registry& r) {
    r.add<bonus_coin>("bonus_coin").collides({"o_players"});
}

}  // namespace waves
