#include "core/game_logic.hpp"
#include "core/txt_loca.hpp"
#include "runtime/registry.hpp"

namespace core {

void register_types(rt::registry& r) {
    r.add<game_logic>("game_logic").persistent();
    r.add<txt_loca>("txt_loca").persistent();
}

}  // namespace core
