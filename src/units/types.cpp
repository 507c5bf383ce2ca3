#include "runtime/registry.hpp"

namespace units {

void register_types(rt::registry& r) {
    (void)r;
}

}  // namespace units
