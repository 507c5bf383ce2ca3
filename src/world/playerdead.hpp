// The infected companions: zombies that still wear a survivor's head. A story companion who
// falls in the infection mode rises as one; the other head only rooms place. They count as
// enemies but pay neither kill count nor money, shrug off kicks and gas, and burn in an electric
// zone for as long as they stand in it. They end by themselves after 3000 frames.
#pragma once

#include "runtime/assets.hpp"
#include "world/enemy.hpp"

namespace world {

class infected_companion : public enemy {
public:
    static constexpr int life_timer = 11;
    static const enemy_numbers companion_numbers;
    static const kill_pay companion_pay;

    explicit infected_companion(const rt::sprite_ref& head) : head_(head) {}
    void on_step() override;
    void on_timer(int index) override;

protected:
    const enemy_numbers& numbers() const override { return companion_numbers; }
    const kill_pay& pay() const override { return companion_pay; }
    const char* skeleton_name() const override { return "playerdead"; }
    void born() override;
    void hit_by_bullet(rt::actor& bullet) override;
    void hit_by_probe(rt::actor& probe, int player) override;
    void hit_by_explosion(rt::actor& zone) override;
    void hit_by_electric(rt::actor& zone) override;
    void die() override;

private:
    void wear_head();
    const rt::sprite_ref& head_;
};

class playerdead2 : public infected_companion {
public:
    playerdead2();
};

class playerdead1 : public infected_companion {
public:
    playerdead1();
};

}  // namespace world
