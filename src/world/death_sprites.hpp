// What is left for a moment where an enemy falls, and two small flashes.
#pragma once

#include "runtime/actor.hpp"

namespace world {

// A death sprite plays for 20 frames (or to the end of its animation) at a random rotation.
class death_sprite : public rt::actor {
public:
    double rota = 0, sprited = -1;
    void on_create() override;
    void on_timer(int index) override;
    void on_animation_end() override { remove(); }
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;

protected:
    virtual int pick_sprite() = 0;
    virtual bool always_drawn() const { return false; }
};

// A fallen zombie: one of two pictures.
class zomdie : public death_sprite {
protected:
    int pick_sprite() override;
};

class o_dogdie : public death_sprite {
protected:
    int pick_sprite() override;
    bool always_drawn() const override { return true; }
};

class spidie : public death_sprite {
public:
    void fields(rt::field_visitor& v) override { v.real("rota", rota); }

protected:
    int pick_sprite() override;
    bool always_drawn() const override { return true; }
};

// The muzzle flash of a figure firing in a cut scene: 5 frames.
class flash_gun_end : public rt::actor {
public:
    void on_create() override;
    void on_timer(int index) override;
};

// A muzzle flash drawn at player 1's facing; no actor makes one, rooms may place it.
class o_fireflamme : public rt::actor {
public:
    void on_draw(rt::canvas& c) override;
};

}  // namespace world
