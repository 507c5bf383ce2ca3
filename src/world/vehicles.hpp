// The machines that stand or pass in the story's rooms: the helicopter that flies over (and the
// one that stands with its rotor turning) and the army vehicles, which smoke once wrecked.
#pragma once

#include "runtime/actor.hpp"

namespace world {

// The rotor wash and the shaking view go on through the pause: the machine is not in the fight.
class helicopter : public rt::actor {
public:
    static constexpr int wash_timer = 0;
    double rotative = 0;  // the rotor's angle

    void on_timer(int index) override;
    void on_step() override;
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override { v.real("rotative", rotative); }

protected:
    void start();
    virtual void fly() {}
};

// Flies left across the room, turning toward the top, heard all the while.
class o_helico : public helicopter {
public:
    void on_create() override;
    void on_outside_room() override;
    void on_room_end() override;

protected:
    void fly() override;
};

// Stands with its rotor turning, silent.
class o_helictrailer : public helicopter {
public:
    void on_create() override;
    void on_outside_room() override { remove(); }
};

// An army vehicle: once marked wrecked it smokes above itself every 5 frames.
class army_vehicle : public rt::actor {
public:
    static constexpr int smoke_timer = 0;
    double destroy = 0;  // 1: wrecked

    void on_timer(int index) override;
    void fields(rt::field_visitor& v) override { v.real("destroy", destroy); }

protected:
    void start(int sprite);
};

// The vehicle with its minigun.
class car_army : public army_vehicle {
public:
    void on_create() override;
    void on_draw(rt::canvas& c) override;
};

class car_army_nowap : public army_vehicle {
public:
    void on_create() override;
};

}  // namespace world
