// The story's fighting companions, Stan (`stan_fight`) and Phil (`phil_fight`): AI fighters that
// story levels place beside the players (units/ai_fighter.hpp). Stan keeps by Amy while she is
// there; both follow the president in the protection mode and the nearest human player
// otherwise. Walking out of the room does not end them, but their death ends the game in every
// mode; in the infection they rise as an infected companion. Their portraits stand below the
// mate's.
#pragma once

#include "units/ai_fighter.hpp"

namespace units {

class companion : public ai_fighter {
public:
    void on_destroy() override;

protected:
    using ai_fighter::ai_fighter;
};

class stan_fight : public companion {
public:
    stan_fight();
    void on_create() override;
    void on_overlay(rt::canvas& c) override;

protected:
    rt::actor* followed_outside_protection() override;
};

class phil_fight : public companion {
public:
    phil_fight();
    void on_create() override;
    void on_overlay(rt::canvas& c) override;
};

}  // namespace units
