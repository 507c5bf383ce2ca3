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
// Its damage, death and HUD are in solo_life.cpp.
// Player 2 (`solo2`) is told by its differences.
#pragma once

#include <array>

#include "core/game_logic.hpp"
#include "runtime/actor.hpp"
#include "units/weapons.hpp"

namespace units {

// A player closer than this to a market crate opens its market, and the crate lights on that
// player's side.
constexpr double crate_reach = 50;

class solo : public rt::actor {
public:
    static constexpr int fire_timer = units::fire_timer, flash_timer = units::flash_timer,
                         melee_timer = units::melee_timer;
    static constexpr int infection_timer = 4, walk_step_timer = 10, run_step_timer = 11;
    // The figure's art faces this far from rotation 0.
    static constexpr double art_facing = units::art_facing;

    double control = 1;   // 1 keyboard, mouse or touch; 2 gamepad
    double walk = 0;      // 1 while moving
    double run = 0;       // 1 while running
    double speeder = 7;   // step length: 7 walking, 11 running
    double direx = 90;    // aim on the keyboard scheme (right stick, grenade throw)
    double shoot = 0;     // 1 while the fire input is held
    double attack = 0;    // 1 while the kick plays
    double gre = 0;       // 1 while a throw pose plays
    double gretype = 1;   // 1 grenade, 2 mine, 3 gas
    double wap = 1;       // selected weapon, 1 to 11
    double varnext = 0, varprev = 0;
    double drawfire = 0;  // 1 while the muzzle flash shows
    double dir = 0;
    core::player_kit kit;  // the live kit: life, wap1b to wap11b, frag, mine, gaz

    // This frame's inputs.
    double kup = 0, kdwn = 0, klft = 0, krgt = 0, kaction = 0, pressrun = 0, bpause = 0;
    double l2_trig = 0, next = 0, prev = 0;

    double facing() const { return image_angle + art_facing; }
    void set_facing(double a) { image_angle = a - art_facing; }

    void on_create() override;
    void on_destroy() override;
    void on_timer(int index) override;
    void on_step() override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_end_step() override;
    void on_outside_room() override;
    void on_animation_update() override;
    void on_animation_end() override;
    void on_room_end() override;
    void on_draw(rt::canvas& c) override;
    void on_overlay(rt::canvas& c) override;
    void on_overlay_end(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;

    // What the weapons see of player 1.
    armed arms();

private:
    // Hurt and fallen (solo_life.cpp). False once the death test has removed player 1.
    bool survive_end_of_frame();
    void hit_by_blast(rt::actor& zone);
    void infection_tick();

    bool held_by_screen() const;
    void read_inputs(int pad);
    void keyboard_scheme();
    void gamepad_scheme(int pad);
    void step_by_probe(double intent_x, double intent_y, double length);
    // Action pressed by a crate (the mission crate only between waves): the weapon market.
    void open_market_at(rt::type_id crate, bool between_waves_only);
    void select_throwable(double delta);
    void run_when(bool held);
    void pause_when(bool pressed);
    // The grenade throw, firing and weapon switching, after the moves.
    void weapons_step();
    void footstep();
    void set_animation(const char* name);

    // The walk flag the last frame update left, so the footsteps also follow key and gamepad
    // moves: the left stick clears `walk` in every frame it is not held.
    bool walked_by_update_ = false;
};

// Holds player 1 still while a screen stands over the game (the pause, its market screens, the
// end screens): no walking, no running, no touch-stick motion, and its legs stop stepping.
void hold_solo(rt::world& w);

// Lists a live kit's fields under the players' names: life, wap1b to wap11b, frag, mine, gaz.
void kit_fields(rt::field_visitor& v, core::player_kit& k);

// Player 2, always on a gamepad.
class solo2 : public rt::actor {
public:
    double wap = 1;
    double shoot = 0;

    void fields(rt::field_visitor& v) override;
};

// Left by player 1 at its creation: while it stands, the controller's end-of-wave jingle stays
// silent for the rest of the room.
class stop_snd_endwave : public rt::actor {};

}  // namespace units
