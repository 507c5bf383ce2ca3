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
    // The players' legs show on through the pause, standing; the AI units' are hidden with the
    // rest of them, the mate's drawn only in view and the companions' wherever they walk.
    enum class shown { always, in_play, in_play_anywhere };

    // `owner`: the unit's type; `dy`: how far below the unit's origin the legs stand.
    legs(const rt::type_ref& owner, const rt::sprite_ref& picture, double dy, shown when);

    std::string who;  // the owner's type

    void on_create() override;
    void on_end_step() override;
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;

private:
    bool picture_in_view() const;

    const rt::type_ref& owner_;
    const rt::sprite_ref& picture_;
    double dy_;
    shown when_;
};

// Player 1's and player 2's, drawn also while the game is paused.
class leg_solo : public legs {
public:
    leg_solo();
};
class leg_solo2 : public legs {
public:
    leg_solo2();
};

// One footstep of a walking unit: the step sound at a random pitch, at the unit's gain.
void footstep(rt::world& w, double gain);

// The AI mate's, and the story companions'.
class leg_ia : public legs {
public:
    leg_ia();
};
class leg_stan : public legs {
public:
    leg_stan();
};
class leg_phil : public legs {
public:
    leg_phil();
};

}  // namespace units
