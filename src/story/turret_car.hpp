// The turret car of the spider chases: Phil drives (four ways, on the keys, player 1's pad or the
// left touch stick) and the gunner in the back fires a turret that heats up. The turret answers
// only the right touch stick, which aims and fires it; on a machine without a touch screen the
// mouse held over that stick does the same.
//
// A held stick fires a pair of bullets every frame and heats the turret by 2 a frame while it
// cools by 1.5 every 2 frames; at 100 it overheats and fires nothing until it is cold again.
// Boss spit, spider spit, the giant spider and barrels cost a life; walkers and small spiders are
// run over for free.
#pragma once

#include "story/cars.hpp"

namespace story {

class car_player2 : public driving_car {
public:
    static constexpr int cooldown_timer = 0, tip_timer = 3, cooling_timer = 4, flash_timer = 7, smoke_timer = 9,
                         dust_timer = 10;
    static constexpr double first_cooling = 10, cooling_every = 2, cooling_step = 1.5;
    static constexpr double dust_every = 5, smoke_every = 5, dust_side = 50, dust_behind = 20;
    static constexpr double climb_step = 8, climb_probe = 50;
    static constexpr double gun_behind = 50;       // the turret stands in the bed, behind the cab
    static constexpr double spread = 6;            // degrees, the whole fan of a pair
    static constexpr double shot_cooldown = 0.8;   // run out by the next frame
    static constexpr double heat_per_shot = 1, overheat = 100;
    static constexpr double shot_gain = 0.4;

    double upbut = 0, dnbut = 0;
    double direx = 90;  // the turret's aim, straight up the road at first
    double shoot = 0;
    double drawfire = 0;
    double chauffe = 0, surchauffe = 0;

    car_player2() : driving_car(30) {}
    void on_create() override;
    void on_timer(int index) override;
    void on_step() override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_destroy() override;
    void on_draw(rt::canvas& c) override;
    void on_overlay(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;

private:
    void read_climb();
    void climb();
    void fire_if_asked();
    void fire_one();
    // A costly hit: a blast at the car and a life gone.
    void blown(rt::actor& other, bool crash);
};

}  // namespace story
