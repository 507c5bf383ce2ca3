// The walker `zomb`: the enemy template with the walker's numbers.
#pragma once

#include "world/enemy.hpp"

namespace world {

class zomb : public enemy {
public:
    static const enemy_numbers walker_numbers;
    static const kill_pay walker_pay;

protected:
    const enemy_numbers& numbers() const override { return walker_numbers; }
    const kill_pay& pay() const override { return walker_pay; }
    const char* skeleton_name() const override { return "zomb"; }
    void born() override;
};

// The growl at a spawn, capped so a wave's release does not pile up growls.
void growl(rt::actor& enemy);

}  // namespace world
