// The cars of the driving rooms. A car is placed in its room, makes its own touch stick, reads
// the keys and player 1's gamepad itself, shakes the camera while the road runs at full speed,
// loses one of its three lives on a costly hit, shows its lives and speed on the overlay, and
// brings the game-over screen when it is wrecked. While the road runs slower than full speed it
// takes no input and drives itself to the middle of the road.
//
//   car_player  the steering car: left and right only, dodging trees and barrels; its drive
//               ends when its 45 ticks have run out
//
// What every car shares is `driving_car`; a car with a turret would add its own fields, timers
// and collisions to it.
#pragma once

#include "core/txt_loca.hpp"
#include "runtime/actor.hpp"

namespace story {

class driving_car : public rt::actor {
public:
    static constexpr double lives = 3;
    static constexpr double tip_frames = 200;
    static constexpr double steer_step = 12;      // px a frame on keys or pad
    static constexpr double tilt_step = 3, tilt_return = 2.7;
    static constexpr double turn_probe = 50, step_probe = 40;
    static constexpr double road_middle = 750;
    static constexpr double self_drive_step = 6;

    double life = lives;
    double help = 1;  // the tip line shows
    double turnleft = 0, turnright = 0, pause = 0, klax = 0;

    void on_room_end() override;
    void fields(rt::field_visitor& v) override;

protected:
    explicit driving_car(double tilt_limit) : tilt_limit_(tilt_limit) {}

    // In the player's hands: no pause and the road at full speed.
    bool driving() const;
    void start_engine();
    void read_inputs();
    // Tilt toward the held side, then the step to that side, each only where no `o_noway` is.
    void steer();
    void open_pause_if_asked();
    void honk_if_asked();
    void self_drive();
    // Paused or not: the tilt comes back toward upright, and the engine follows the pause.
    void settle();
    // A hit: both players' rumble.
    void rumble();
    void crash_sound();

    // The overlay's life frame, life bar, speed and frame, then the tip.
    void draw_life(rt::canvas& c);
    void draw_speed(rt::canvas& c);
    void draw_frame(rt::canvas& c);
    void draw_tip(rt::canvas& c, const core::text_key& tip);

private:
    double tilt_limit_;
};

class car_player : public driving_car {
public:
    static constexpr int drive_timer = 0, tip_timer = 3, smoke_timer = 8, dust_timer = 10;
    static constexpr double drive_ticks = 45, tick_frames = 30;
    static constexpr double road_y = 1344;
    static constexpr double dust_every = 2, smoke_every = 5, dust_side = 50;

    double sec = drive_ticks;  // the drive's ticks left; below 0 after the end

    car_player() : driving_car(40) {}
    void on_create() override;
    void on_timer(int index) override;
    void on_step() override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_destroy() override;
    void on_draw(rt::canvas& c) override;
    void on_overlay(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;

private:
    void end_drive_if_due();
    bool hits_cost() const { return sec > 0; }
};

}  // namespace story
