// The game makes its own pictures and sounds: every sprite, sound and tune of data/art/ is
// drawn or synthesised from its recipe at start-up.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/assets.hpp"

namespace art {

// One frame of a sprite: width x height pixels, row by row from the top, each pixel RGBA with
// red in the low byte (0xAABBGGRR), not premultiplied.
struct image {
    int w = 0, h = 0;
    std::vector<std::uint32_t> rgba;
};

// Every frame of a sprite, at the sprite's declared size. Throws std::runtime_error naming the
// sprite and the fault when its recipe is missing or damaged.
std::vector<image> make_sprite(const rt::sprite_info& s);

// Mono samples in [-1, 1] at `rate`, exactly the sound's declared length long.
struct pcm {
    int rate = 44100;
    std::vector<float> samples;
};
pcm make_sound(const rt::sound_info& s);

}  // namespace art
