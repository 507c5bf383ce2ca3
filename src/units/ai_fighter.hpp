// What the computer-played fighters beside the players share: the AI mate and the story's
// companions. Each aims at the nearest enemy within 500 px and holds about 200 px from it, firing
// the standard bullet at most every 4 frames while the enemy is nearer than 200 px and no `wall`
// stands between; with no enemy in reach it follows a unit of its own choice (the president in the
// protection mode). Enemies chase it like any friendly unit; it loses life in their contact and to
// the infection.
//
// A frame of a fighter:
//   timers       0 the weapon cooldown, 4 the infection, 10 the footsteps
//   frame update outside the pause: fire, choose the enemy and the unit to follow, turn, step,
//                decide to fire; then, also while paused, step away from a player it touches
//   collisions   pushed out of player 1 and of `unit_wall`
//   end of frame outside the pause: contact damage, then the death test
//   drawing      in view: the glow, the figure, the flash
#pragma once

#include "runtime/actor.hpp"
#include "runtime/registry.hpp"

namespace units {

class ai_fighter : public rt::actor {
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

    void on_timer(int index) override;
    void on_step() override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_end_step() override;
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;

    // What tells one fighter from another at its creation.
    struct traits {
        const rt::type_ref& legs;
        double first_step_check;  // frames to the first footstep check
        double step_gain;
    };

protected:
    explicit ai_fighter(const traits& t) : traits_(t) {}

    // The creation that every fighter shares, in its order, wearing the skin of code `skin_code`.
    void start(double skin_code, double toward_enemy, double toward_followed);
    // The unit followed outside the protection mode: the nearest human player, unless a fighter
    // has one of its own.
    virtual rt::actor* followed_outside_protection();
    // The fall every fighter shares after its own rules: its floor stain and the cry, and in the
    // infection, while another friendly unit remains (it still counts itself), `risen` where it fell.
    void fall(rt::type_id risen);

private:
    bool paused() const;
    void fire_when_ready();
    void choose();
    void turn_and_step();
    void decide_to_fire();
    void keep_off_the_player();

    const traits& traits_;
};

}  // namespace units
