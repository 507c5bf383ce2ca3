#include "world/obstacles.hpp"

#include <cmath>

#include "runtime/assets.hpp"

namespace world {

namespace {
// A 32 x 32 block from its top-left corner; its centre lies 16 px right of and below it.
const rt::sprite_ref s_block{"spr_block32"};
const rt::sprite_ref s_wall{"spr_wall"};
}  // namespace

wall::wall() { mask_index = s_block.id(); }

void wall::on_create() {
    set_sprite(s_wall.id());
    image_speed = 0;
    // The picture's variant follows the block's place, so a run of blocks never repeats plainly
    // and a room looks the same every time it is entered.
    const auto cx = static_cast<long long>(std::floor(x / 32)), cy = static_cast<long long>(std::floor(y / 32));
    const long long frames = s_wall.info().frames;
    image_index = static_cast<double>(((cx * 7 + cy * 13) % frames + frames) % frames);
}

}  // namespace world
