#include "world/wall.hpp"

#include <cmath>

#include "runtime/assets.hpp"

namespace world_types {

namespace {
const rt::sprite_ref spr_wall{"spr_wall"};
}

void wall::on_create() {
    set_sprite(spr_wall.id());
    image_speed = 0;
    // The picture's variant follows the block's place, so a run of blocks never repeats plainly
    // and a room looks the same every time it is entered.
    const auto cx = static_cast<long long>(std::floor(x / 32)), cy = static_cast<long long>(std::floor(y / 32));
    const int frames = spr_wall.info().frames;
    image_index = static_cast<double>(((cx * 7 + cy * 13) % frames + frames) % frames);
}

}  // namespace world_types
