// What the two human players share. Player 1 (`solo`) and player 2 (`solo2`) are twins: the same
// fields, the same gamepad moves, weapons, kick, figure, footsteps, wounds and HUD, told apart by
// a few numbers and names held in one row each (`twin`). Player 1 adds the keyboard scheme, the
// touch sticks and the grenade at the pointer; player 2 plays on its gamepad only.
#pragma once

#include "core/game_logic.hpp"
#include "runtime/actor.hpp"
#include "runtime/registry.hpp"
#include "units/player_life.hpp"
#include "units/weapons.hpp"

namespace units {

// A player closer than this to a market crate opens its market, and the crate lights on that
// player's side.
constexpr double crate_reach = 50;

// Where the twins differ in numbers and names.
struct twin {
    int number;                           // 1 or 2: the weapon column, the probe, the thrown gun
    const rt::type_ref& market;           // its weapon market screen
    const rt::type_ref& turret_market;    // its turret market screen
    double core::game_logic::*skin;       // the controller's skin code it wears
    core::player_kit core::game_logic::*carried;  // its kit between rooms
    int (core::game_logic::*pad)() const;         // its pad slot
    const hurt_rules& hurt;
    const hud_layout& hud;
    int run_step_timer;                   // the running footsteps' timer and period; walking
    double run_step_period;               // steps are timer 10, every 15 frames, for both
    double step_gain;
};

class human_player : public rt::actor {
public:
    static constexpr int fire_timer = units::fire_timer, flash_timer = units::flash_timer,
                         melee_timer = units::melee_timer;
    static constexpr int infection_timer = 4, walk_step_timer = 10;
    // The figure's art faces this far from rotation 0.
    static constexpr double art_facing = units::art_facing;

    double control = 1;   // 1 keyboard, mouse or touch; 2 gamepad (player 2: always 2)
    double walk = 0;      // 1 while moving
    double run = 0;       // 1 while running
    double speeder = 7;   // step length: 7 walking, 11 running
    double shoot = 0;     // 1 while the fire input is held
    double attack = 0;    // 1 while the kick plays
    double gre = 0;       // 1 while a throw pose plays
    double gretype = 1;   // 1 grenade, 2 mine, 3 gas
    double wap = 1;       // selected weapon, 1 to 11
    double varnext = 0, varprev = 0;
    double drawfire = 0;  // 1 while the muzzle flash shows
    double dir = 0;
    core::player_kit kit;  // the live kit: life, wap1b to wap11b, frag, mine, gaz

    double facing() const { return image_angle + art_facing; }
    void set_facing(double a) { image_angle = a - art_facing; }
    int number() const { return twin_.number; }

    // What the weapons see of this player.
    armed arms();

    void on_animation_update() override;
    void on_animation_end() override;
    void on_room_end() override;
    void on_overlay(rt::canvas& c) override;
    void on_overlay_end(rt::canvas& c) override;

protected:
    explicit human_player(const twin& t) : twin_(t) {}

    // Its pad slot by the controller (0 in a room without one).
    int pad() const;
    // The skeleton figure standing idle, in the skin of the controller's code; a code outside the
    // seven skins leaves the figure's default.
    void wear_figure();
    // The 0.4 dead zone on its pad slot's sticks.
    void set_stick_deadzone();
    // The carried kit into the live one, the weapon change forgotten.
    void take_carried_kit();

    // Its market screens or the pause stand over the game: its frame update waits.
    bool held_by_screen() const;
    // The gamepad scheme's moves in their order: intent, aim, trigger, kick, the crate on X, the
    // throwable on the d-pad, pause on Start, (the training crate on X for player 1), run, step.
    void gamepad_moves(int pad, bool opens_training_crate);
    // One step along the intent, each axis taken only where a point 8 px beyond it lies on no
    // `o_noway`: a blocked axis does not stop the other, so the player slides along their edges.
    void step_by_probe(double intent_x, double intent_y, double length);
    // Action pressed by a crate (the mission crate only between waves): its weapon market.
    void open_market_at(rt::type_id crate, bool between_waves_only);
    void select_throwable(double delta);
    void run_when(bool held);
    void pause_when(bool pressed);

    // The death test of the end of the frame (also during the pause): false once it removed the
    // player. Then the contact damage, outside the pause.
    bool passes_death_test();
    void contact_wounds();
    void hit_by_blast(rt::actor& zone);
    // Timers shared by both: the infection tick, the flash, the kick's probe and the footsteps.
    void on_timer(int index) override;

    // Around the figure: the glow and laser, the shadow where asked, the figure, the flash.
    void draw_figure(rt::canvas& c, bool with_shadow);

    // The fields both players list by the same names.
    void shared_fields(rt::field_visitor& v);

    const twin& twin_;
    // This frame's inputs that the moves leave for player 1's field list.
    double pressrun = 0, bpause = 0;
    // The walk flag the last frame update left, so the footsteps also follow key and gamepad
    // moves: player 1's left stick clears `walk` in every frame it is not held.
    bool walked_by_update_ = false;
};

// Lists a live kit's fields under the players' names: life, wap1b to wap11b, frag, mine, gaz.
void kit_fields(rt::field_visitor& v, core::player_kit& k);

}  // namespace units
