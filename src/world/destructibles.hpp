// The props that bullets, kicks and blasts act on: the explosive barrel, the small crate that
// breaks, and the crate and block that only knock when a shot strikes them.
//
// The barrel's blast breaks the barrels it reaches, and each of those blows in turn, so a row of
// barrels goes off one after another. The controller adds barrels between waves.
#pragma once

#include "runtime/actor.hpp"

namespace world {

// Three bullets or any explosion; blows where it stands. A hedge pushes it out, so a barrel
// dropped onto one rolls clear.
class red_barrel : public rt::actor {
public:
    double life = 3;
    void on_create() override;
    void on_step() override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_destroy() override;
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override { v.real("life", life); }
};

// Six bullets, one kick or any explosion; it stops a rocket, whose blast then breaks it. It
// bursts into boards.
class tite_box : public rt::actor {
public:
    double life = 6;
    void on_create() override;
    void on_step() override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_destroy() override;
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override { v.real("life", life); }
};

// A low crate: shots fly over it with a knock.
class box : public rt::actor {
public:
    void on_create() override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_draw(rt::canvas& c) override;
};

// A stack of heavy crates: a shot knocks on it and ends there with a spark.
class block : public rt::actor {
public:
    void on_create() override;
    void on_collision(rt::type_id with, rt::actor& other) override;
};

}  // namespace world
