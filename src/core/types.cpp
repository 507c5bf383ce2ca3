#include "runtime/registry.hpp"

namespace core {

void register_types(rt::registry& r) {
    (void)r;
}

}  // namespace core
