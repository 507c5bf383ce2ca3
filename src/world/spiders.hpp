// The spiders of the enemy family: the big spider that the late waves send, the giant spider that
// rooms hold, and the small spiders that the big ones and the tough zombies leave when they fall.
// They bleed green.
#pragma once

#include "world/enemy.hpp"

namespace world {

// Tougher on normal than on hard; an explosion costs it 10 and is spent on it. Its fall counts
// toward the secret mission and lets five small spiders loose.
class spider1 : public enemy {
public:
    static const enemy_numbers big_numbers;
    static const kill_pay big_pay;

protected:
    const enemy_numbers& numbers() const override { return big_numbers; }
    const kill_pay& pay() const override { return big_pay; }
    const char* skeleton_name() const override { return "spider1"; }
    void born() override;
    void hit_by_bullet(rt::actor& bullet) override;
    void hit_by_probe(rt::actor& probe, int player) override;
    void hit_by_explosion(rt::actor& zone) override;
    void die() override;
};

// A boss among the enemies: while it lives no wave spawner lasts. It walks over the hedges and
// around the level's solid geometry, shrugs off kicks, and zones wear it down instead of
// killing it. Its fall groans and leaves a vomit burst.
class spider_old : public enemy {
public:
    static const enemy_numbers giant_numbers;
    static const kill_pay giant_pay;

protected:
    const enemy_numbers& numbers() const override { return giant_numbers; }
    const kill_pay& pay() const override { return giant_pay; }
    const char* skeleton_name() const override { return "spider_old"; }
    void born() override;
    rt::type_id chase_obstacle() const override;
    void hit_by_bullet(rt::actor& bullet) override;
    void hit_by_probe(rt::actor& probe, int player) override;
    void hit_by_explosion(rt::actor& zone) override;
    void hit_by_gas(rt::actor& zone) override;
    void hit_by_electric(rt::actor& zone) override;
    void die() override;
    void draw_figure(rt::canvas& c) override;
};

// A small, quick sprite rather than a figure: one bullet, a flame or a blast ends it, a kick
// takes its one life, and it dies on reaching its target or after 3000 frames.
class spyder : public enemy {
public:
    static constexpr int life_timer = 11;
    static const enemy_numbers small_numbers;
    static const kill_pay small_pay;

    void on_timer(int index) override;
    void on_draw(rt::canvas& c) override;

protected:
    const enemy_numbers& numbers() const override { return small_numbers; }
    const kill_pay& pay() const override { return small_pay; }
    const char* skeleton_name() const override { return nullptr; }
    void dress() override;
    void born() override;
    void after_step() override;
    void hit_by_bullet(rt::actor& bullet) override;
    void hit_by_probe(rt::actor& probe, int player) override;
    void hit_by_flame(rt::actor& puff) override;
    void hit_by_explosion(rt::actor& zone) override;
    void hit_by_electric(rt::actor& zone) override;
    void die() override;
};

}  // namespace world
