// The zombie kinds besides the walker: the weak walker, the runner, the zombie dog, the heavy,
// the exploding zombie and the tough zombie. Each is the enemy template with its own numbers,
// figure and pay; the dog, the exploding zombie and the tough zombie have a few ways of their own.
#pragma once

#include "world/enemy.hpp"

namespace world {

// What sets a zombie kind apart from the walker besides its ways.
struct zombie_traits {
    const enemy_numbers& numbers;
    const kill_pay& pay;
    const char* skeleton;
    bool growls;             // the capped growl at its birth
    bool cries_to_any_kick;  // the hit cry for player 2's kick too, not only player 1's
};

class zombie_kind : public enemy {
public:
    explicit zombie_kind(const zombie_traits& t) : t_(t) {}

protected:
    const enemy_numbers& numbers() const override { return t_.numbers; }
    const kill_pay& pay() const override { return t_.pay; }
    const char* skeleton_name() const override { return t_.skeleton; }
    void born() override;
    bool cries_when_probed_by(int player) const override { return t_.cries_to_any_kick || player == 1; }

private:
    const zombie_traits& t_;
};

// The weak walker: a walker with less life and a slower step, whose score counts only outside
// the story.
class zombcut : public zombie_kind {
public:
    zombcut();
};

// Little life at first, but it grows by a third of the wave; it kicks only at close quarters.
class runner : public zombie_kind {
public:
    runner();
};

// The fastest kind; it falls as a dog.
class zomdog : public zombie_kind {
public:
    zomdog();

protected:
    void death_visuals() override;
};

// The heavy: much life, a slow step, and it never backs away.
class coloss : public zombie_kind {
public:
    coloss();
};

// The heavy's numbers; within 30 px of its target it stands, swells and bursts 25 frames later.
// However it dies, it bursts.
class exploser : public zombie_kind {
public:
    static constexpr int burst_timer = 9;

    double explose = 0;  // 1 once primed

    exploser();
    void on_timer(int index) override;
    void on_animation_update() override;
    void fields(rt::field_visitor& v) override;

protected:
    void born() override;
    void after_step() override;
    void die() override;
};

// The tough zombie: the most life of the zombies, no fear of gas, and three small spiders come
// out of it when it falls.
class zero : public zombie_kind {
public:
    zero();

protected:
    void born() override;
    void die() override;
};

// n small spiders where `e` stands, as big spiders and tough zombies leave them.
void release_small_spiders(rt::actor& e, int n);

}  // namespace world
