/*
 * Removes every zomb_gen actor in the world at the moment of creation.
 */
#include "world/spider_old.hpp"

#include "runtime/world.hpp"

namespace world_types {

namespace {
const rt::type_ref t_zomb_gen{"zomb_gen"};
}

void spider_old::on_create() {
    w().for_each(t_zomb_gen, [](rt::actor& a) { a.remove(); });
}

}  // namespace world_types
