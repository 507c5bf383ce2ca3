// The friendly side's projectiles that enemies react to: the standard bullet and the flame puff.
// They carry no damage code; their victims react in their own handlers.
#pragma once

#include "runtime/actor.hpp"

namespace units {

// Flies straight at its speed (the creator adds its own amount and sets the direction) and ends
// after 25 frames, on leaving the room, or when a victim removes it.
class bulletplay_niv1 : public rt::actor {
public:
    double alpha = 1;
    void on_create() override;
    void on_timer(int index) override;
    void on_outside_room() override { remove(); }
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override { v.real("alpha", alpha); }
};

// A puff of the flame thrower: slows and fades while in view, and ends with its animation.
class o_fire : public rt::actor {
public:
    double rota = 0;
    void on_create() override;
    void on_draw(rt::canvas& c) override;
    void on_animation_end() override { remove(); }
    void fields(rt::field_visitor& v) override { v.real("rota", rota); }
};

}  // namespace units
