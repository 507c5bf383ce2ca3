/*
 * Leaves a fly actor where a corpse is destroyed.
 */
#include "world/switched_off.hpp"

#include "runtime/world.hpp"

namespace world {

namespace {
const rt::type_ref t_o_mouche{"o_mouche"};
}

void corpse_with_flies::on_destroy() { create(t_o_mouche, x, y); }

}  // namespace world
