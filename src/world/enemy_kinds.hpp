// The enemy kinds the wave spawners send besides the walker, as far as they stand for now: each
// is the enemy template with its own numbers and pay, wearing the walker's figure; their own
// figures and the behaviour only some of them have come with the kinds' own work.
#pragma once

#include "world/enemy.hpp"

namespace world_types {

// A kind that differs from the walker only by its numbers, its pay and whether it growls.
class numbered_kind : public enemy {
public:
    numbered_kind(const enemy_numbers& n, const kill_pay& p, bool growls) : n_(n), p_(p), growls_(growls) {}

protected:
    const enemy_numbers& numbers() const override { return n_; }
    const kill_pay& pay() const override { return p_; }
    const char* skeleton_name() const override { return "zomb"; }
    void born() override;

private:
    const enemy_numbers& n_;
    const kill_pay& p_;
    bool growls_;
};

class zombcut : public numbered_kind { public: zombcut(); };    // the weak walker
class runner : public numbered_kind { public: runner(); };
class zomdog : public numbered_kind { public: zomdog(); };      // the zombie dog, the fastest
class coloss : public numbered_kind { public: coloss(); };      // the heavy
class exploser : public numbered_kind { public: exploser(); };  // the exploding zombie
class zero : public numbered_kind { public: zero(); };          // the tough zombie
class spider1 : public numbered_kind { public: spider1(); };    // the big spider

}  // namespace world_types
