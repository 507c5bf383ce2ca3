#include "runtime/registry.hpp"

namespace screens {

void register_types(rt::registry& r) {
    (void)r;
}

}  // namespace screens
