// Fire, sparks, gas and gore clouds, the explosion flash and the scorch mark.
#pragma once

#include "world/fading.hpp"

namespace world {

// Fire thrown by a dying turret: fast, and faster still for fire2.
class fire1 : public fading {
public:
    fire1();
};
class fire2 : public fading {
public:
    fire2();
};

// The electric spark of a charge passing on and of the electric rocket.
class elec : public fading {
public:
    elec();
};

// The gas cloud's puffs.
class o_gaz : public fading {
public:
    o_gaz();
};

// The gore clouds of an exploding zombie; they fade only in view.
class o_burp : public fading {
public:
    o_burp();
};

// The impact spark of a bullet on a wall, and the electric one on an electrified prop.
class particle : public fading {
public:
    particle();
};
class elec_part : public fading {
public:
    elec_part();
};

// Falling fire at a road barrel the turret car hits: it keeps its speed and grows as it fades.
class fire_croll : public rt::actor {
public:
    double rota = 0, xscale = 0.5, yscale = 0.5;
    void on_create() override;
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;
};

// The explosion flash, with its orange glow.
class exploart : public rt::actor {
public:
    double rota = 0;
    void on_create() override;
    void on_draw(rt::canvas& c) override;
    void on_animation_end() override { remove(); }
    void fields(rt::field_visitor& v) override { v.real("rota", rota); }
};

// The scorch mark of an explosion or a rocket: it fades away in view, or bakes into the decal
// surface the first time the view reaches it.
class object32 : public rt::actor {
public:
    double stay = 1;
    void on_create() override;
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override { v.real("stay", stay); }
};

}  // namespace world
