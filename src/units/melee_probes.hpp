// The melee probes: strike boxes that a kick sends 35 px ahead for one frame. Enemies and crates
// that they touch react in their own handlers; the probe itself does nothing to them.
#pragma once

#include "runtime/actor.hpp"
#include "runtime/registry.hpp"

namespace units {

class melee_probe : public rt::actor {
public:
    melee_probe(const rt::type_ref& player, double reach) : player_(player), reach_(reach) {}
    void on_create() override;
    void on_step() override;
    void on_timer(int index) override;

private:
    rt::actor* player() const;
    const rt::type_ref& player_;
    double reach_;
};

// Player 1's.
class o_cross : public melee_probe {
public:
    o_cross();
};

// Player 2's.
class o_cross2 : public melee_probe {
public:
    o_cross2();
};

// A shorter probe that nothing sends and nothing reacts to.
class o_crossolo : public melee_probe {
public:
    o_crossolo();
};

}  // namespace units
