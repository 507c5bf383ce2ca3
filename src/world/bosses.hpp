// The story's spider bosses and the dying boss. They stand apart from the enemy family: each has
// its own list of what hurts it, they count toward no enemy cap or wave end, take no flames, and
// neither turrets nor the AI units aim at them.
//
// `spiderboss` walks at the nearest friendly unit, howls and calls a big spider every 300 frames,
// and once beaten either fires one killer shot at the players' companion and flees (the first
// boss level) or flees at once (the last). The drive bosses `spiderboss2` and `spiderboss3` hold a
// row of the road, follow the turret car and shoot at it; beaten, they walk off the road. The
// dying boss `bossdie` only takes bullets and bursts into gore, moving the story on.
//
// Every boss shows its life bar at the bottom of the screen while it has life left, and draws its
// figure over a shadow of itself.
#pragma once

#include "runtime/actor.hpp"

namespace world {

class boss : public rt::actor {
public:
    double life = 0;

    void on_draw(rt::canvas& c) override;
    void on_overlay(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override { v.real("life", life); }

protected:
    // The bar is drawn only while this holds and life is left.
    virtual bool shows_bar() const { return true; }
    // A bullet spent on the boss: it is gone, `damage` life lost, a green burst where it struck.
    void take_bullet(rt::actor& bullet, double damage);
    void step_toward(double gx, double gy, double step);
};

class spiderboss : public boss {
public:
    static constexpr int count_timer = 0;
    double spd = 4;
    double sec = 5;  // counts of 30 frames to the next howl
    double walk = 0, hurle = 0, attack = 0, fuis = 0;
    double dead = 0;     // 1 once the beaten boss may flee
    double shooted = 0;  // 1 once the killer shot is away
    rt::handle<> target, exitos;
    double dir = 0, iadir = 0;

    void on_create() override;
    void on_timer(int index) override;
    void on_step() override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_animation_update() override;
    void on_animation_end() override;
    void on_outside_room() override;
    void on_destroy() override;
    void fields(rt::field_visitor& v) override;

private:
    void turn();
    void chase();
    void flee();
    void beaten_in_the_first_boss_room();
    void howl();
};

// A drive boss: follows the turret car along its row and shoots at it; beaten, walks off.
class drive_boss : public boss {
public:
    static constexpr int fire_timer = 0, spit_timer = 1;
    double die = 0;
    double yy = 0;  // the row it holds
    rt::handle<> target;
    double dir = 0;

    void on_step() override;
    void on_timer(int index) override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_animation_update() override;
    void on_outside_room() override { remove(); }
    void fields(rt::field_visitor& v) override;

    struct numbers {
        const char* skin;
        double row;
        double exit_dy, exit_speed;  // where and how fast the beaten boss walks off
        double first_fire, fire_period;
    };

protected:
    void start(const numbers& n);
    virtual void walk_off() {}
    virtual void spit() {}

private:
    const numbers* n_ = nullptr;
};

class spiderboss2 : public drive_boss {
public:
    void on_create() override;
    void on_destroy() override;
};

// It drops spider spit onto the road as it goes, and slows the road once beaten.
class spiderboss3 : public drive_boss {
public:
    void on_create() override;
    void on_outside_room() override;
    void on_destroy() override;

protected:
    void walk_off() override;
    void spit() override;
};

class bossdie : public boss {
public:
    void on_create() override;
    void on_step() override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_destroy() override;

protected:
    bool shows_bar() const override;
};

// The dying boss's body bursting, then lying torn open.
class bossdead : public rt::actor {
public:
    void on_create() override;
    void on_animation_end() override;
    void on_draw(rt::canvas& c) override;
};

// Markers of the spider boss's rooms: what it walks at when no friendly unit is left, and where
// the beaten boss flees.
class tankbase : public rt::actor {};
class exit4spiderboss : public rt::actor {};

}  // namespace world
