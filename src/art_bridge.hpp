// The pictures and sounds that src/art makes, in the form the SDL backend takes them.
#pragma once

#include <vector>

#include "art/art.hpp"
#include "platform/sdl/renderer.hpp"
#include "platform/sdl/sound.hpp"

namespace game {

inline std::vector<platform::picture> art_pictures(const rt::sprite_info& s) {
    std::vector<platform::picture> out;
    for (art::image& im : art::make_sprite(s)) out.push_back({im.w, im.h, std::move(im.rgba)});
    return out;
}

inline platform::samples art_samples(const rt::sound_info& s) {
    art::pcm p = art::make_sound(s);
    return {p.rate, std::move(p.samples)};
}

}  // namespace game
