#include "runtime/registry.hpp"
#include "screens/end_screens.hpp"
#include "screens/explo_flash.hpp"
#include "screens/pause.hpp"

namespace screens {

void register_types(rt::registry& r) {
    r.add<explo_flash>("explo_flash");
    r.add<o_pause>("o_pause");
    r.add<o_dead_txt>("o_dead_txt");
}

}  // namespace screens
