// Blood: droplets thrown by hits and deaths, the splashes they leave, the hit bursts, and the
// floor stains of fallen friendly units (a human player's brings the game-over screen when it
// was the last one).
#pragma once

#include "runtime/registry.hpp"
#include "world/fading.hpp"

namespace world {

// A droplet slows and fades while in view; outside it flies on until it leaves the room. Its
// removal leaves a splash at high detail.
class droplet : public fading {
public:
    droplet(const rt::sprite_ref& sprite, const rt::type_ref& splash_type);
    void on_destroy() override;

private:
    const rt::type_ref& splash_type_;
};

class blood : public droplet {
public:
    blood();
};

class bloodgre : public droplet {
public:
    bloodgre();
};

// The burst at a hit: plays its animation once and ends.
class hit_burst : public rt::actor {
public:
    double dir = 0;
    explicit hit_burst(const rt::sprite_ref& sprite) : sprite_(sprite) {}
    void on_create() override;
    void on_draw(rt::canvas& c) override;
    void on_animation_end() override { remove(); }
    void fields(rt::field_visitor& v) override { v.real("dir", dir); }

private:
    const rt::sprite_ref& sprite_;
    bool drawn_ = false;
};

class bloodbeam : public hit_burst {
public:
    bloodbeam();
};

// The spiders' and bosses' green burst behaves as the red one.
class bloodbeamgre : public hit_burst {
public:
    bloodbeamgre();
};

// A splash waits, unchanged, until the view first reaches it; then it vanishes or, now and
// then, bakes into the decal surface.
class splash_decal : public rt::actor {
public:
    double dir = 0, stay = 1, alfa = 1;
    splash_decal(const rt::sprite_ref& own, const rt::sprite_ref& baked, int stay_one_in);
    void on_create() override;
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;

private:
    const rt::sprite_ref& own_;
    const rt::sprite_ref& baked_;
    int stay_one_in_;
};

class splash : public splash_decal {
public:
    splash();
};

class splashgre : public splash_decal {
public:
    splashgre();
};

// A fallen unit's stain on the floor, fading over about 200 frames, paused or not.
class floor_stain : public rt::actor {
public:
    void on_create() override;
    void on_draw(rt::canvas& c) override;
};

// A human player's stain. When that player was the last, it brings the game-over screen 100
// frames later.
class blood_floor : public floor_stain {
public:
    void on_create() override;
    void on_timer(int index) override;
};

// The stain of the AI mate, the companions and the story figures.
class blood_flooria : public floor_stain {};

}  // namespace world
