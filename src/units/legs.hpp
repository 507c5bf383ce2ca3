// Walking legs: a separate picture under a unit's figure that follows the unit and steps while
// it walks. Each unit makes its own legs; the legs go when their owner is gone.
#pragma once

#include <string>

#include "runtime/actor.hpp"
#include "runtime/assets.hpp"
#include "runtime/registry.hpp"

namespace units {

class legs : public rt::actor {
public:
    // `owner`: the unit's type; `dy`: how far below the unit's origin the legs stand.
    legs(const rt::type_ref& owner, const rt::sprite_ref& picture, double dy);

    std::string who;  // the owner's type

    void on_create() override;
    void on_end_step() override;
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;

private:
    const rt::type_ref& owner_;
    const rt::sprite_ref& picture_;
    double dy_;
};

// Player 1's, drawn also while the game is paused.
class leg_solo : public legs {
public:
    leg_solo();
};

}  // namespace units
