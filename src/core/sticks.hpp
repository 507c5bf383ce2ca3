// The virtual sticks: on-screen analog sticks for touch play, fixed in a bottom corner of the
// view. A stick reads the five touch points while the world is drawn and writes its result
// straight into the one actor it drives, which acts on it in the next frame: a left stick gives
// the built-in motion (and player 1's walk flag), a right stick the aim and the fire flag. Touch
// point 0 is also the mouse with its left button, so a press in a square works that stick on a
// machine without a touch screen too.
#pragma once

#include "runtime/actor.hpp"

namespace core {

// What tells the five stick types apart.
struct stick_kind {
    rt::actor* (*driven)(const rt::world&);  // the one actor it drives, if there
    bool aims;            // a right stick: `shoot` and `direx`; else a left stick: the motion
    double speed;         // a left stick's motion speed; below 0: the driven actor's `speeder`
    bool walks;           // a left stick that also writes the `walk` flag
    const char* label;
};

class virtual_stick : public rt::actor {
public:
    explicit virtual_stick(const stick_kind& kind) : kind_(kind) {}

    double analog_width = 350, analog_height = 350;
    double analog_x = 0, analog_y = 0;  // the square's top-left corner, from the view's
    double deadzone = 5;                // margin around the square in which a touch takes it
    double device_used = -1;            // the tracked touch point, -1 while none
    double analog_direction = 0;        // screen sense, for the knob
    double analog_direction_ship = 0;   // the game's sense: the angle handed to the driven actor
    double analog_distance = 0;         // of the touch from the centre, at most half the side
    double point_x = 0, point_y = 0;    // the knob's centre in the room

    void on_create() override;
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;

private:
    bool counts(int point) const;
    void track(int point);
    void write_active();
    void write_release();
    rt::actor* driven() const;
    void draw_stick(rt::canvas& c) const;

    const stick_kind& kind_;
};

// Player 1's: move, and aim and fire.
class o_stick_L : public virtual_stick { public: o_stick_L(); };
class o_stick_R : public virtual_stick { public: o_stick_R(); };
// The cars of the driving sequences: the first car's steering, the turret car's steering and gun.
class o_stick_Lcar1 : public virtual_stick { public: o_stick_Lcar1(); };
class o_stick_Lcar : public virtual_stick { public: o_stick_Lcar(); };
class o_stick_Rcar : public virtual_stick { public: o_stick_Rcar(); };

}  // namespace core
