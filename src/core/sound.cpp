/*
 * Starts a sound only while it is silent; a dropped request changes neither pitch nor gain.
 */
#include "core/sound.hpp"

namespace core {

bool play_unless_playing(rt::audio& a, int sound, double pitch, double gain, int priority) {
    if (a.is_playing(sound)) return false;
    a.set_pitch(sound, pitch);
    a.set_gain(sound, gain);
    return a.play(sound, priority, false) != 0;
}

}  // namespace core
