#include "runtime/registry.hpp"

namespace world_types {

void register_types(rt::registry& r) {
    (void)r;
}

}  // namespace world_types
