// The players' market screens as the wave cycle meets them: a screen stands while it is open and
// holds its player still; the countdown's end closes all four.
#pragma once

#include "runtime/actor.hpp"
#include "runtime/registry.hpp"

namespace waves {

class market_screen : public rt::actor {
public:
    // `stop_motion`: the screen also sets its player's motion speed to 0.
    market_screen(const rt::type_ref& player, bool stop_motion) : player_(player), stop_motion_(stop_motion) {}
    void on_step() override;

private:
    const rt::type_ref& player_;
    bool stop_motion_;
};

class market_p1 : public market_screen { public: market_p1(); };
class marketp2 : public market_screen { public: marketp2(); };
class turretmarket_p1 : public market_screen { public: turretmarket_p1(); };
class turretmarket_p2 : public market_screen { public: turretmarket_p2(); };

}  // namespace waves
