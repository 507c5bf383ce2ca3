// The AI mate (`IA_2`): the teammate the computer plays beside player 1 when one player plays.
// It aims at the nearest enemy within 500 px and holds about 200 px from it, firing the standard
// bullet at most every 4 frames while the enemy is nearer than 200 px and no `wall` stands
// between; with no enemy in reach it follows the nearest human player (the president in the
// protection mode). Enemies chase it like any friendly unit; it loses life in their contact and
// to the infection, and its death ends a story game.
//
// A frame of the mate:
//   timers       0 the weapon cooldown, 4 the infection, 10 the footsteps
//   frame update outside the pause: fire, choose the enemy and the unit to follow, turn, step,
//                decide to fire; then, also while paused, step away from a player it touches
//   collisions   pushed out of player 1 and of `unit_wall`
//   end of frame outside the pause: contact damage, then the death test
//   drawing      in view: the glow, the figure, the flash; its portrait in the first slot
#pragma once

#include "runtime/actor.hpp"

namespace units {

class IA_2 : public rt::actor {
public:
    static constexpr int fire_timer = 0, infection_timer = 4, step_timer = 10;
    static constexpr double art_facing = 120;

    double life = 100;
    double shoot = 0;    // fire when the weapon is ready
    double dir = 0;      // the exact aim; bullets fly along it
    double iadir = 0;    // the smoothed facing, not wrapped
    double walk = 0;     // 1 while it moves: the legs step and the footsteps sound
    double spd1 = 4;     // step toward or away from the enemy
    double spd2 = 5;     // step toward the unit followed
    double target = 0;   // the enemy aimed at this frame (its actor id; 0 for none)
    double playerz = 0;  // the unit followed this frame (its actor id; 0 for none)

    void on_create() override;
    void on_destroy() override;
    void on_timer(int index) override;
    void on_step() override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_end_step() override;
    void on_outside_room() override;
    void on_draw(rt::canvas& c) override;
    void on_overlay(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;

private:
    bool paused() const;
    void fire_when_ready();
    void choose();
    void turn_and_step();
    void decide_to_fire();
    void keep_off_the_player();
};

// A marker some rooms hold: a mate made while one stands steps faster.
class IA_Boosterz : public rt::actor {};

}  // namespace units
