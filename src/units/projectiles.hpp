// The friendly side's projectiles: the standard bullet, the rocket and the electric rocket, the
// two line bullets, the grenades, the proximity mines and the flame puff. Each flies straight by
// built-in motion and ends itself. None carries damage code: enemies, bosses and props react in
// their own handlers, and the explosive ones leave a damage zone where they end.
//
// A creator places a projectile, and right after its own creation has run sets its direction and
// rotation and adds its own amount to the speed the projectile gave itself.
#pragma once

#include "runtime/actor.hpp"
#include "runtime/registry.hpp"

namespace units {

// Flies at +70 and ends after 25 frames, on leaving the room, when a victim removes it, or on a
// bullet_wall, a block of crates or an electrified prop with a spark.
class bulletplay_niv1 : public rt::actor {
public:
    double alpha = 1;  // drawing opacity; above 1 draws fully opaque
    void on_create() override;
    void on_timer(int index) override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_outside_room() override { remove(); }
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override { v.real("alpha", alpha); }
};

// A rocket flies on until it meets an enemy or a bullet_wall (or a crate stops it), even out of
// the room, and explodes wherever it is removed.
class rocket : public rt::actor {
public:
    double alpha = 1;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override { v.real("alpha", alpha); }

protected:
    // Its picture, and a box as thick as the picture's streak.
    void launch(int sprite, int mask, double speed_added, double opacity);
};

// Leaves a scorch mark and an explosion.
class bulletplay_niv2 : public rocket {
public:
    void on_create() override;
    void on_destroy() override;
};

// Leaves ten electric sparks and an electric charge.
class bulletplay_niv3 : public rocket {
public:
    void on_create() override;
    void on_destroy() override;
};

// The line bullets: drawn as a line one frame's travel long, ending on a bullet_wall with a spark.
class line_bullet : public rt::actor {
public:
    void on_collision(rt::type_id with, rt::actor& other) override;
};

// Grey, 1 px wide, at +60 + r(3); its box stretches with its speed.
class bulletplay_niv4 : public line_bullet {
public:
    void on_create() override;
    void on_draw(rt::canvas& c) override;
};

// Yellow, 4 px wide, at +25; it also ends on leaving the room.
class o_bullet : public line_bullet {
public:
    void on_create() override;
    void on_outside_room() override { remove(); }
    void on_draw(rt::canvas& c) override;
};

// A grenade flies over everything, slowing by 1 a frame from 20, spinning and shrinking, and
// explodes where it stops.
class grenade : public rt::actor {
public:
    double direct = 0;  // spin angle
    explicit grenade(const rt::type_ref& thrower) : thrower_(thrower) {}
    void on_create() override;
    void on_step() override;
    void on_destroy() override;
    void fields(rt::field_visitor& v) override { v.real("direct", direct); }

protected:
    const rt::type_ref& thrower_;
};

// Player 1's; during the prologue's grenade lesson its blast also ends the room.
class grenade_bullet : public grenade {
public:
    grenade_bullet();
    void on_destroy() override;
};

class grenade_bullet2 : public grenade {
public:
    grenade_bullet2();
};

// A proximity mine slides from its owner along the owner's facing at 12, slowing by 1, stops dead
// on a throw_wall, and explodes as soon as an enemy comes within 80 px, from its first frame on.
class mine : public rt::actor {
public:
    explicit mine(const rt::type_ref& owner) : owner_(owner) {}
    void on_create() override;
    void on_step() override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_destroy() override;

private:
    const rt::type_ref& owner_;
};

class o_mine1 : public mine {
public:
    o_mine1();
};

class o_mine2 : public mine {
public:
    o_mine2();
};

// A puff of the flame thrower: slows and fades while in view, and ends with its animation.
class o_fire : public rt::actor {
public:
    double rota = 0;
    void on_create() override;
    void on_draw(rt::canvas& c) override;
    void on_animation_end() override { remove(); }
    void fields(rt::field_visitor& v) override { v.real("rota", rota); }
};

}  // namespace units
