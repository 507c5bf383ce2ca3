#include "runtime/registry.hpp"

namespace story {

void register_types(rt::registry& r) {
    (void)r;
}

}  // namespace story
