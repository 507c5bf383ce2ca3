// The generator `turelec` and its barrier `barriere`: the electrified props of the generator
// levels. A standard bullet ends on either with an electric spark (its own reaction); the
// generator loses 1 life to it, and the barrier stands only while a generator does.
#pragma once

#include "runtime/actor.hpp"

namespace world {

class turelec : public rt::actor {
public:
    double life = 200;
    void on_create() override;
    void on_step() override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_destroy() override;
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override { v.real("life", life); }
};

class barriere : public rt::actor {
public:
    void on_create() override;
    void on_step() override;
};

}  // namespace world
