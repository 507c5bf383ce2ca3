// The spiders of the night chase. When the drive boss first falls, a giant spider comes down the
// road after the turret car: it keeps above the car, spits down at it and shakes the road, and
// when it dies (shot, rammed, or past the end of the road) it bursts into twenty small spiders,
// and the drive boss comes back up the road behind the car. The small spiders run down the road
// for a few seconds; a bullet or the car's wheels kill them.
//
// The last chase's boss drops spider spit on the road (`spider_bullet`), a rider like any other.
#pragma once

#include "runtime/actor.hpp"
#include "story/road.hpp"

namespace story {

// One of the spider cries, at a pitch and gain of its own.
void spider_sound(rt::world& w);

class spyder_scroll : public rt::actor {
public:
    static constexpr int shot_timer = 0;
    static constexpr double start_life = 150, row = 150;
    static constexpr double slower_than_road = 17;  // it comes down at 3 px a frame on a full road
    static constexpr double follow_step = 4;
    static constexpr double first_shot = 100, shot_every = 50;
    static constexpr double bullet_damage = 2;
    static constexpr int brood = 20;
    static constexpr double boss_back_x = 700, boss_back_y = 970;
    static constexpr double scale = 0.8;  // it holds the top of the road, under the car's plates

    double life = start_life;
    double yy = row;  // the height it keeps above the car

    void on_create() override;
    void on_step() override;
    void on_timer(int index) override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_destroy() override;
    void fields(rt::field_visitor& v) override;
};

// A small spider runs on at the speed the road had when it was born, for 100 frames.
class mini_spyder_scroll : public rt::actor {
public:
    static constexpr int life_timer = 0;
    static constexpr double lasts = 100, scale = 0.6;
    void on_create() override;
    void on_step() override;
    void on_timer(int index) override;
    void on_collision(rt::type_id with, rt::actor& other) override;
};

class spider_bullet : public road_rider {
public:
    void on_create() override;
    void on_step() override;
};

// The green splash a giant spider leaves on the road.
class greesplash : public rt::actor {
public:
    void on_create() override;
};

}  // namespace story
