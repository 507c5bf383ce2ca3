// Player 1 (`solo`), the human player of every room where the players fight on foot. It plays on
// the keyboard scheme (keys to move, the right virtual stick to aim and fire, or both sticks on a
// touch screen) or on the gamepad scheme, wears a skeleton figure with a skin, and meets the level
// through the obstacle types.
//
// A frame of player 1, in the game's frame order:
//   timers       10 and 11 the footsteps (0 fire cooldown, 4 infection tick, 7 flash end and
//                8 melee probe belong to the weapons and the damage rules)
//   frame update nothing while a market screen of player 1 or the pause is up; else the inputs,
//                then the scheme's moves, aim and openings, then the throw, firing and weapon
//                switching, and last the ammunition clamp
//   motion       the left touch stick's built-in motion, then the wall slide on `unit_wall`
//   end of frame the death test and contact damage, then the firing rumble and the gun in hand
//   drawing      the figure (between the muzzle glow and the muzzle flash)
//   overlay      its part of the HUD, in the main and end passes
// What it shares with player 2 is in human_player.hpp; what only player 1's death takes with it
// is in solo_life.cpp.
#pragma once

#include "runtime/actor.hpp"
#include "units/human_player.hpp"

namespace units {

class solo : public human_player {
public:
    static constexpr int run_step_timer = 11;

    solo();

    double direx = 90;    // aim on the keyboard scheme (right stick, grenade throw)

    // This frame's inputs.
    double kup = 0, kdwn = 0, klft = 0, krgt = 0, kaction = 0;
    double l2_trig = 0, next = 0, prev = 0;

    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_end_step() override;
    void on_outside_room() override;
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;

private:
    void read_inputs(int pad);
    void keyboard_scheme();
    // The grenade throw, firing and weapon switching, after the moves.
    void weapons_step();
};

// Holds player 1 still while a screen stands over the game (the pause, its market screens, the
// end screens): no walking, no running, no touch-stick motion, and its legs stop stepping.
void hold_solo(rt::world& w);

// Left by player 1 at its creation: while it stands, the controller's end-of-wave jingle stays
// silent for the rest of the room.
class stop_snd_endwave : public rt::actor {};

}  // namespace units
