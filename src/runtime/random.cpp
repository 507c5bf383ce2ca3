/*
 * Expands a seed into four words of state and steps them to give the sequence. The same seed
 * repeats the same numbers only if the calls come in the same order.
 */
#include "runtime/random.hpp"

namespace rt {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void random::reseed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    for (auto& s : s_) s = splitmix(x);
}

// xoshiro256**: fast, and the same sequence on every platform (unlike the standard distributions).
std::uint64_t random::next_u64() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

long long random::irange(long long lo, long long hi) {
    // An empty range gives lo and uses up no number.
    if (hi < lo) return lo;
    auto span = static_cast<std::uint64_t>(hi - lo) + 1;
    // For 1 to 6 the span is 6, so a raw 13 leaves 1 and gives 2.
    return lo + static_cast<long long>(next_u64() % span);
}

}  // namespace rt
