// Jingles and notice sounds that must not stack: a second request while the sound still plays
// is dropped, so a burst of level-ups or pick-ups is heard once.
#pragma once

#include "runtime/audio.hpp"

namespace core {

// Plays `sound` once at that pitch and gain unless it is playing already; true when it started.
bool play_unless_playing(rt::audio& a, int sound, double pitch, double gain, int priority);

}  // namespace core
