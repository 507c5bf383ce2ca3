// Jingles and notice sounds that must not stack: a second request while the sound still plays
// is dropped, so a burst of level-ups or pick-ups is heard once.
#pragma once

#include <vector>

#include "runtime/audio.hpp"
#include "runtime/random.hpp"

namespace core {

// Plays `sound` once at that pitch and gain unless it is playing already; true when it started.
bool play_unless_playing(rt::audio& a, int sound, double pitch, double gain, int priority);

// One of the listed values (pitches, gains, the sounds of a set), each with the same chance.
template <class T>
const T& pick(rt::random& r, const std::vector<T>& from) {
    return from[static_cast<std::size_t>(r.irange(0, static_cast<long long>(from.size()) - 1))];
}

}  // namespace core
