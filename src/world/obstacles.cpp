#include "world/obstacles.hpp"

#include "runtime/assets.hpp"

namespace world_types {

namespace {
// A 32 x 32 block from its top-left corner; its centre lies 16 px right of and below it.
const rt::sprite_ref s_block{"spr_block32"};
}  // namespace

wall::wall() { mask_index = s_block.id(); }
debris_wall::debris_wall() { mask_index = s_block.id(); }
o_zomb_relocate1::o_zomb_relocate1() { mask_index = s_block.id(); }
o_zomb_relocate2::o_zomb_relocate2() { mask_index = s_block.id(); }

}  // namespace world_types
