#include "runtime/registry.hpp"

namespace waves {

void register_types(rt::registry& r) {
    (void)r;
}

}  // namespace waves
