// The bursts beside the zones: an expanding ring with debris, fireballs or gas puffs. Each lives
// 10 frames; its particles fly and fade on after it has ended.
#pragma once

#include "runtime/actor.hpp"

namespace world {

class burst : public rt::actor {
public:
    void on_timer(int index) override;

protected:
    void start();
};

// The explosion burst: a blast zone, a flash and a scorch mark, then a ring and debris.
class shockwave : public burst {
public:
    void on_create() override;
};

// The helicopters' rotor wash: a faint ring.
class onde_helico : public burst {
public:
    void on_create() override;
};

// The turret car's burst at a road barrel: a blast zone and a shake, then a ring, fireballs and
// debris.
class shockcar : public burst {
public:
    void on_create() override;
};

// The gas burst: a short ring and a cloud of gas puffs.
class shockwave_gaz : public burst {
public:
    void on_create() override;
};

// The particles the bursts throw.
enum class burst_particle { ring, faint_ring, short_ring, debris, fireball, gas_puff };
void emit(rt::world& w, burst_particle kind, double x, double y, int count);

}  // namespace world
