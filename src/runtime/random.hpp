// The game's one random generator: seeded, so a run with the same seed and the same input
// repeats exactly. Nothing in the game logic may use another source of randomness.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace rt {

class random {
public:
    explicit random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    std::uint64_t next_u64();
    // Uniform real in [0, n).
    double below(double n) { return unit() * n; }
    // Uniform real in [lo, hi).
    double range(double lo, double hi) { return lo + unit() * (hi - lo); }
    // Uniform integer in [lo, hi], both ends included.
    long long irange(long long lo, long long hi);
    // One of the listed values, each with the same chance.
    template <class T>
    T choose(std::initializer_list<T> values) {
        auto i = static_cast<std::size_t>(irange(0, static_cast<long long>(values.size()) - 1));
        return *(values.begin() + i);
    }
    double unit() { return static_cast<double>(next_u64() >> 11) * (1.0 / 9007199254740992.0); }

private:
    std::uint64_t s_[4]{};
    std::uint64_t seed_ = 1;
};

}  // namespace rt
