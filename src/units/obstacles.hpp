// The level's blocking geometry as the friendly side meets it. Each obstacle type is a block
// without behaviour of its own: what it does lies in the actors that react to it.
//
//   unit_wall    player 1, the AI units and the cars slide along it (smooth_collision)
//   bullet_wall  the players' bullets and rockets end on it
//   throw_wall   mines and thrown guns stop dead on it; the sniper's laser ends on it
//   o_noway      probed before a keyboard or gamepad step: a probe that finds one cancels that
//                part of the step
//
// They are 32 x 32 blocks placed by their top-left corner (room data stretches them by scale or
// repeats them), and they show nothing: the level's look comes from the props and walls placed on
// the same spots.
#pragma once

#include "runtime/actor.hpp"
#include "runtime/registry.hpp"

namespace units {

class obstacle : public rt::actor {
public:
    obstacle();
    void on_draw(rt::canvas&) override {}
};

class unit_wall : public obstacle {};
class bullet_wall : public obstacle {};
class throw_wall : public obstacle {};
class o_noway : public obstacle {};

// The wall-slide response, run by a moving unit inside its overlap handler for `obstacle`: back
// to the start-of-frame position, then each axis of this frame's move (built-in motion and steps
// alike) is taken again where it alone meets no block of the obstacle's type. A blocked axis never
// stops the other, and the unit never ends the frame inside a block it started outside of.
void smooth_collision(rt::actor& unit, const rt::actor& obstacle);

// Pushes `unit` out of a 32 x 32 block placed by its top-left corner (or of another actor taken
// as one): x by 6 px away from the block's centre, then y by 6 px away from it as seen from the
// new spot, each direction turned by its own random few degrees, so units pressed together
// spread instead of stacking. Run every frame of the overlap.
void push_out(rt::actor& unit, const rt::actor& obstacle);

// Steps `unit` 1 px at a time toward `dirn` (degrees), at most `max_dist` steps (-1 counts as 0),
// until the next step would overlap the contact. 1 when it stopped at the contact, else 0.
int move_contact_object(rt::actor& unit, double dirn, double max_dist, const rt::actor& contact);
int move_contact_object(rt::actor& unit, double dirn, double max_dist, rt::type_id contact);

}  // namespace units
