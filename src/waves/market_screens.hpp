// Player 2's market screens as the wave cycle meets them: a screen stands while it is open and
// holds its player still; the countdown's end closes them with player 1's.
#pragma once

#include "runtime/actor.hpp"
#include "runtime/registry.hpp"

namespace waves {

class market_screen : public rt::actor {
public:
    explicit market_screen(const rt::type_ref& player) : player_(player) {}
    void on_step() override;

private:
    const rt::type_ref& player_;
};

class marketp2 : public market_screen { public: marketp2(); };
class turretmarket_p2 : public market_screen { public: turretmarket_p2(); };

}  // namespace waves
