/*
 * Gives each barrel its sprite on creation and adds no other behaviour.
 */
#include "world/red_barrel.hpp"

#include "runtime/assets.hpp"

namespace world {

namespace {
const rt::sprite_ref spr_red_barrel{"spr_red_barrel"};
}

void red_barrel::on_create() { set_sprite(spr_red_barrel.id()); }

}  // namespace world
