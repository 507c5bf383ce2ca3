// The players' arsenal: the eleven weapons and their table, the fire rule, weapon switching, the
// muzzle flash and glow, the sniper's laser, the gun in player 1's hand, the throwables and the
// melee kick. Player 1 and player 2 share it; each hands over a view of its own fields, and the
// weapon table has a column set for each of them.
#pragma once

#include <array>
#include <vector>

#include "core/game_logic.hpp"
#include "runtime/actor.hpp"
#include "runtime/assets.hpp"
#include "runtime/draw.hpp"
#include "runtime/registry.hpp"

namespace units {

// One weapon as one player fires it.
struct weapon {
    const rt::type_ref* projectile;
    int count;                   // projectiles per shot
    double spread;               // each leaves within facing +- spread
    double speed_base, speed_random;  // added to the projectile's own speed: base + r(random)
    double cooldown;             // frames on the fire timer; a fraction rounds up
    double flash;                // frames of muzzle flash; 0 for none
    const rt::sound_ref* sound;
    std::vector<double> pitches; // one is picked per shot; empty keeps the sound's last pitch
    double gain;                 // below 0: the gain is not set (player 2's is the controller's)
    double shake;                // written into the gameplay camera at each shot (player 1)
    bool sound_when_silent = false;  // the flame's roar starts only once the last one has ended
};

constexpr int weapon_count = 11;

// The table by player (1 or 2) and weapon number (1 to 11); any other number reads weapon 1.
const weapon& weapon_of(int player, double wap);

// What the weapons need of a player. Both players keep these fields under the same names.
struct armed {
    rt::actor& body;      // position, rotation, timers and figure
    int player;           // 1 or 2
    double& wap;
    double& shoot;
    double& attack;
    double& run;
    double& gre;
    double& gretype;
    double& drawfire;
    double& varnext;
    double& varprev;
    core::player_kit& kit;
};

// The players' timers for the weapons.
constexpr int fire_timer = 0, flash_timer = 7, melee_timer = 8;
// The figure's art faces this far from rotation 0, for both players.
constexpr double art_facing = 120;

inline double facing_of(const rt::actor& body) { return body.image_angle + art_facing; }

// A shot of the selected weapon when the fire input is held, no kick or run is on and the fire
// timer is idle. True when one was fired.
bool fire(armed& a);
// The next and previous inputs, then the passes that skip empty weapons, then the clamp of every
// count of weapons 2 to 11 to 0 or more.
void switch_weapons(armed& a, bool next, bool prev);
// Every count of weapons 2 to 11 below 0 is set to 0; the endless rifle is never touched.
void clamp_ammunition(core::player_kit& kit);

// Timer 7: the muzzle flash ends.
void end_flash(armed& a);

// The kick's first step, while the left trigger is held: the kick pose, and the probe in 5 frames.
void start_kick(armed& a);
// Timer 8: the probe leaves along the facing with the kick's sound (and player 1's shake).
void launch_probe(armed& a);

// Player 1's grenade: thrown at the pointer with the right button (a double tap), standing still,
// not firing, between no waves' countdown, and not during a kick or a throw.
// It turns `direx` (the keyboard scheme's aim) toward the pointer.
void throw_grenade_at_pointer(armed& a, double& direx, bool pressed, bool walking, double pointer_x,
                              double pointer_y);
// Player 2's throws by `gretype` on the RB press: grenade, mine or gas, along the facing.
void throw_by_type(armed& a, bool pressed);

// The world drawing around the figure: before it the glow and the sniper's laser, after it the flash.
void draw_under_figure(const armed& a, rt::canvas& c);
void draw_over_figure(const armed& a, rt::canvas& c);

// Player 1's end-of-frame update: the firing rumble while the flash shows (on the gamepad
// scheme), and the selected weapon's picture in the figure's hand.
void rumble_while_flashing(armed& a, double control);
void hold_weapon_in_hand(armed& a);

// Where shots leave: `reach` px from the player toward facing - 40 degrees (the gun sits on the
// figure's right). The sniper's laser starts at 38 px.
void muzzle_point(const rt::actor& body, double& mx, double& my, double reach = 32);
// The laser runs from its start along the facing, walked 1 px at a time for up to 2000 steps;
// it ends at the first point inside a throw_wall.
void laser_end(const rt::actor& body, double& ex, double& ey);

}  // namespace units
