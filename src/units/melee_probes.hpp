// The melee probes: strike boxes that a kick sends 35 px ahead for one frame. Enemies and crates
// that they touch react in their own handlers.
#pragma once

#include "runtime/actor.hpp"
#include "runtime/registry.hpp"

namespace units {

class melee_probe : public rt::actor {
public:
    explicit melee_probe(const rt::type_ref& player) : player_(player) {}
    void on_create() override;
    void on_step() override;
    void on_timer(int index) override;

private:
    bool player_exists() const;
    const rt::type_ref& player_;
};

class o_cross : public melee_probe {
public:
    o_cross();
};

class o_cross2 : public melee_probe {
public:
    o_cross2();
};

}  // namespace units
