// The road of the driving rooms: the room's tiled road picture scrolls down at the road speed,
// and everything standing on it rides down with it.
//
//   scroll_gestion_screen2  the road controller: the road runs at 20 while `finish` is 0 (0
//   scroll_gestion_screen0  while paused), then runs down to a stop; both types alike, one a room
//   scroll_end              a marker across the bottom of the room: a rider touching it is gone
//   road riders             trees, barrels, trash, zombies and what the car leaves of them:
//                           each takes the road speed as its own every frame, so it stands still
//                           on the road, stops with it in a pause and slows with it at the end
//   cre_obj_scroll          the road spawners: they sweep across the road along `road_route`
//   cre_obj_scroll2         and drop trees, barrels, zombies, and trash, at random intervals
//   o_rainscroll_gen        rain seen from above, falling on the moving road
#pragma once

#include "runtime/actor.hpp"
#include "runtime/world.hpp"

namespace story {

// The road speed, pixels per frame downward: the scroll speed of the room's road picture.
constexpr double full_road_speed = 20;
inline double road_speed(const rt::world& w) { return w.background_scroll(); }
inline void set_road_speed(rt::world& w, double v) { w.set_background_scroll(v); }

class road_controller : public rt::actor {
public:
    static constexpr double run_down = 0.2;  // per frame, once the drive is over

    double finish = 0;

    void on_step() override;
    void on_draw(rt::canvas&) override {}
    void fields(rt::field_visitor& v) override { v.real("finish", finish); }
};
class scroll_gestion_screen2 : public road_controller {};
class scroll_gestion_screen0 : public road_controller {};

class scroll_end : public rt::actor {
public:
    void on_create() override;
    void on_draw(rt::canvas&) override {}
};

// ---------------------------------------------------------------- riders

class road_rider : public rt::actor {
public:
    void on_create() override;
    void on_step() override;
    void on_collision(rt::type_id with, rt::actor& other) override;

protected:
    void ride() { speed = road_speed(w()); }
    bool leaves_at_scroll_end_ = true;
};

// A tree or a barrel: its picture, and the amber reflector that warns of it.
class arbre_scroll : public road_rider {
public:
    static constexpr double reflector_below = 52;
    void on_create() override;
    void on_draw(rt::canvas& c) override;
};

class barrel_scroll : public road_rider {
public:
    void on_create() override;
    void on_draw(rt::canvas& c) override;
};

class trash : public road_rider {
public:
    double sprited = 0;  // which of the four pictures
    void on_create() override;
    void fields(rt::field_visitor& v) override { v.real("sprited", sprited); }
};

// A walker on the road that turns to face the car while the car is there. Barrels and other
// walkers push it aside; a tree it walks into takes it, and it leaves its blood.
class zomb_scroll : public road_rider {
public:
    double dir = 270;  // facing, toward the car

    void on_create() override;
    void on_step() override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_destroy() override;
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override { v.real("dir", dir); }
};

class blood_scroll : public road_rider {
public:
    void on_create() override;
};

// The splat a walker leaves under the car.
class bloodscroll : public road_rider {
public:
    double rota = 0, sprited = 0;
    void on_create() override;
    void on_animation_end() override { remove(); }
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;
};

// A barrel going up on the road: a flash, a shake, a fireball that fades.
class explo_scroll : public road_rider {
public:
    static constexpr double fade_step = 0.04, glow_scale = 2;
    static constexpr rt::colour glow_colour = 4235519;  // orange
    double rota = 0;

    void on_create() override;
    void on_animation_end() override { remove(); }
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override { v.real("rota", rota); }
};

// A tree the car has broken: it splinters once and lies on the road 100 frames; it does not end
// at the bottom marker.
class treedie : public road_rider {
public:
    static constexpr int life_timer = 0;
    static constexpr double lasts = 100, scale = 1.4;
    void on_create() override;
    void on_timer(int index) override;
    void on_animation_end() override;
    void on_draw(rt::canvas& c) override;
};

// Dust thrown up by the wheels: it spreads and fades as it rides away.
class o_smocar : public road_rider {
public:
    static constexpr double fade_step = 0.02, grow_step = 0.1;
    double xscale = 0.5, yscale = 0.5;
    void on_create() override;
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;
};

// Moves a rider 6 px away from the point 16 px right of and below the other's origin, each
// axis turned by its own few random degrees, so a crowd spreads instead of stacking.
void push_off(rt::actor& rider, const rt::actor& other);

// ---------------------------------------------------------------- spawners

class road_spawner : public rt::actor {
public:
    static constexpr double route_speed = 100;
    void on_create() override;
    void on_draw(rt::canvas&) override {}
};

class cre_obj_scroll : public road_spawner {
public:
    static constexpr int tree_timer = 0, barrel_timer = 1, walker_timer = 2;
    void on_create() override;
    void on_timer(int index) override;
};

class cre_obj_scroll2 : public road_spawner {
public:
    static constexpr int trash_timer = 0;
    void on_create() override;
    void on_timer(int index) override;
};

// ---------------------------------------------------------------- rain

class o_rainscroll_gen : public rt::actor {
public:
    static constexpr int drop_timer = 0;
    static constexpr double drop_every = 10, margin = 200;
    static constexpr int drops = 8;
    void on_create() override;
    void on_timer(int index) override;
    void on_room_end() override;
    void on_draw(rt::canvas&) override {}
};

// A drop falling toward its spot on the road, seen from above the view's centre: its streak
// comes in from outward and meets the ground where it splashes. It lives 14 frames.
class o_rain_scroll : public rt::actor {
public:
    static constexpr double fall = 3, width = 4, opacity = 0.9;
    static constexpr rt::colour grey = 8421504;
    double height = 40;

    void on_step() override;
    void on_destroy() override;
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override { v.real("height", height); }
};

class o_rain_splashroll : public rt::actor {
public:
    void on_create() override;
    void on_step() override;
    void on_animation_end() override { remove(); }
};

}  // namespace story
