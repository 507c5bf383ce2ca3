// The melee probes: strike boxes that a kick sends 35 px ahead for one frame. Enemies and crates
// that they touch react in their own handlers.
#pragma once

#include "runtime/actor.hpp"

namespace units {

class melee_probe : public rt::actor {
public:
    explicit melee_probe(const char* player_type) : player_type_(player_type) {}
    void on_create() override;
    void on_step() override;
    void on_timer(int index) override;

private:
    bool player_exists() const;
    const char* player_type_;
};

class o_cross : public melee_probe {
public:
    o_cross() : melee_probe("solo") {}
};

class o_cross2 : public melee_probe {
public:
    o_cross2() : melee_probe("solo2") {}
};

}  // namespace units
