/*
 * Moves the road of the driving rooms and what lies on it. One shared value, the world's
 * background scroll, holds the road speed: the controller writes it every step, riders copy it
 * into their own speed, and raindrops and splashes add it to y. Spawners sweeping along a route
 * create riders on timers that they set again themselves. A rider class that extends on_create,
 * on_step or on_collision has to pass calls on to road_rider, which sets the heading, refreshes
 * the speed and ends the rider at the bottom marker.
 */
#include "story/road.hpp"

#include <cmath>

#include "core/pause.hpp"
#include "runtime/assets.hpp"
#include "runtime/draw.hpp"
#include "runtime/fields.hpp"

namespace story {

namespace {
const rt::type_ref t_scroll_end{"scroll_end"};
const rt::type_ref t_car_player{"car_player"};
const rt::type_ref t_arbre_scroll{"arbre_scroll"};
const rt::type_ref t_barrel_scroll{"barrel_scroll"};
const rt::type_ref t_zomb_scroll{"zomb_scroll"};
const rt::type_ref t_trash{"trash"};
const rt::type_ref t_blood_scroll{"blood_scroll"};
const rt::type_ref t_explo_flash{"explo_flash"};
const rt::type_ref t_cam_p1{"cam_p1"};
const rt::type_ref t_o_rain_scroll{"o_rain_scroll"};
const rt::type_ref t_o_rain_splashroll{"o_rain_splashroll"};

const rt::sprite_ref s_block32{"spr_block32"};
const rt::sprite_ref s_tree{"tree"};
const rt::sprite_ref s_war{"spr_war"};
const rt::sprite_ref s_barrel{"spr_barrel_scroll"};
const rt::sprite_ref s_trash{"spr_trash"};
const rt::sprite_ref s_walker{"sprite33"};
const rt::sprite_ref s_road_blood{"spr_blood_scroll"};
const rt::sprite_ref s_splat1{"spr_bloodscroll1"};
const rt::sprite_ref s_splat2{"spr_bloodscroll2"};
const rt::sprite_ref s_explo{"spr_explo_scroll"};
const rt::sprite_ref s_glow{"sprite187"};
const rt::sprite_ref s_treeexpl{"treeexpl"};
const rt::sprite_ref s_dust{"spr_smocar"};
const rt::sprite_ref s_rain_splash{"spr_rain_splashroll"};
const rt::path_ref p_road_route{"road_route"};
const rt::sound_ref a_snd_rain{"snd_rain"};

constexpr double straight_down = 270;
constexpr double hazard_speed = 8;   // trees and barrels: frames per frame
constexpr double explo_shake = 6;
constexpr double rain_gain = 0.1;
constexpr int rain_priority = 1;
constexpr double splash_speed = 0.5;
// The sprite of a walker on the road faces up the screen: turned by its facing plus this, it
// looks where it faces.
constexpr double walker_turn = 270;
}  // namespace

// ---------------------------------------------------------------- the road controller

void road_controller::on_step() {
    rt::world& wd = w();
    if (core::paused(wd)) set_road_speed(wd, 0);
    else if (rt::approx(finish, 0)) set_road_speed(wd, full_road_speed);
    else {
        // The run-down keeps no counter: it takes the current speed and writes it back 0.2 lower,
        // so from 20 it needs about 100 steps. The max stops a last subtraction from going below
        // zero, which would scroll the road upward.
        double v = road_speed(wd);
        if (v > 0) v -= run_down;
        set_road_speed(wd, std::max(0.0, v));
    }
}

void scroll_end::on_create() { mask_index = s_block32.id(); }

// ---------------------------------------------------------------- riders

void road_rider::on_create() {
    direction = straight_down;
    ride();
}

void road_rider::on_step() { ride(); }

void road_rider::on_collision(rt::type_id with, rt::actor&) {
    if (with == t_scroll_end && leaves_at_scroll_end_) remove();
}

// Only the rider moves; the other actor is just read. With the other at (100, 100) the push starts
// from (116, 116), so a rider at (116, 90) is sent up: y drops by about 6 and x shifts by at most
// about 0.5.
void push_off(rt::actor& rider, const rt::actor& other) {
    rt::random& rng = rider.w().rng();
    const double dir = rt::point_direction(other.x + 16, other.y + 16, rider.x, rider.y);
    rider.x += rt::lengthdir_x(6, dir + rng.range(-5, 5));
    rider.y += rt::lengthdir_y(6, dir + rng.range(-5, 5));
}

void arbre_scroll::on_create() {
    road_rider::on_create();
    set_sprite(s_tree.id());
    image_speed = hazard_speed;
}

void arbre_scroll::on_draw(rt::canvas& c) {
    c.sprite(s_tree.id(), image_index, x, y);
    c.sprite(s_war.id(), image_index, x, y + reflector_below);
}

void barrel_scroll::on_create() {
    road_rider::on_create();
    set_sprite(s_barrel.id());
    image_speed = hazard_speed;
}

void barrel_scroll::on_draw(rt::canvas& c) {
    c.sprite(s_barrel.id(), image_index, x, y);
    c.sprite(s_war.id(), image_index, x, y);
}

void trash::on_create() {
    road_rider::on_create();
    set_sprite(s_trash.id());
    image_speed = 0;
    sprited = static_cast<double>(w().rng().irange(0, 3));
    image_index = sprited;
}

void zomb_scroll::on_create() {
    road_rider::on_create();
    set_sprite(s_walker.id());
}

void zomb_scroll::on_step() {
    road_rider::on_step();
    // This dir only turns the picture; the walker still travels along direction, straight down
    // with the road. Without a car it keeps its last facing.
    if (const rt::actor* car = w().first(t_car_player)) dir = rt::point_direction(x, y, car->x, car->y);
    image_speed = core::paused(w()) ? 0 : 1;
}

void zomb_scroll::on_collision(rt::type_id with, rt::actor& other) {
    // Whatever is not handled here, the bottom marker included, has to reach road_rider, or the
    // walker would ride on past it.
    if (with == t_barrel_scroll || with == t_zomb_scroll) push_off(*this, other);
    else if (with == t_arbre_scroll) remove();
    else road_rider::on_collision(with, other);
}

void zomb_scroll::on_destroy() { w().create(t_blood_scroll, x, y); }

// A dir of 270, down the screen, gives 540, which is a half turn of the upward-facing picture.
void zomb_scroll::on_draw(rt::canvas& c) { c.sprite(sprite_index, image_index, x, y, 1, 1, dir + walker_turn); }

void blood_scroll::on_create() {
    road_rider::on_create();
    set_sprite(s_road_blood.id());
    image_speed = 0;
    image_angle = w().visual_rng().below(360);
}

void bloodscroll::on_create() {
    road_rider::on_create();
    rota = w().rng().below(360);
    const bool second = w().rng().below(2) >= 1;
    sprited = second ? 1 : 0;
    set_sprite(second ? s_splat2.id() : s_splat1.id());
}

void bloodscroll::on_draw(rt::canvas& c) { c.sprite(sprite_index, image_index, x, y, 1, 1, rota); }

void bloodscroll::fields(rt::field_visitor& v) {
    v.real("rota", rota);
    v.real("sprited", sprited);
}

void explo_scroll::on_create() {
    road_rider::on_create();
    rota = w().rng().below(360);
    set_sprite(s_explo.id());
    w().create(t_explo_flash, x, y);
    w().for_each(t_cam_p1, [](rt::actor& cam) { rt::set_field(cam, "intensity", explo_shake); });
}

void explo_scroll::on_draw(rt::canvas& c) {
    // The canvas is shared, so the additive blending has to go back to normal before the next
    // actor draws.
    c.set_blend(rt::blend_mode::additive);
    c.sprite(sprite_index, image_index, x, y, 1, 1, rota, rt::c_white, image_alpha);
    c.sprite(s_glow.id(), 0, x, y, glow_scale, glow_scale, 0, glow_colour, image_alpha);
    c.set_blend(rt::blend_mode::normal);
    image_alpha -= fade_step;
    if (image_alpha <= 0) remove();
}

void treedie::on_create() {
    road_rider::on_create();
    leaves_at_scroll_end_ = false;
    set_sprite(s_treeexpl.id());
    set_timer(life_timer, lasts);
}

void treedie::on_timer(int index) {
    if (index == life_timer) remove();
}

// It splinters once and stays on its last frame.
void treedie::on_animation_end() {
    image_speed = 0;
    // Frames count from 0, so a picture of 8 frames stops on 7.
    image_index = rt::assets::global().sprite(sprite_index).frames - 1;
}

void treedie::on_draw(rt::canvas& c) { c.sprite(sprite_index, image_index, x, y, scale, scale); }

void o_smocar::on_create() {
    road_rider::on_create();
    // This replaces the road speed that the base on_create set, but only until the next on_step,
    // where road_rider sets it again.
    speed = 0;
    set_sprite(s_dust.id());
    image_speed = 0;
    image_angle = w().visual_rng().below(360);
}

void o_smocar::on_draw(rt::canvas& c) {
    c.sprite(sprite_index, 0, x, y, xscale, yscale, image_angle, rt::c_white, image_alpha);
    // From an alpha of 1 the dust lasts about 50 draws, in which its scale grows from 0.5 to about
    // 5.5.
    image_alpha -= fade_step;
    xscale += grow_step;
    yscale += grow_step;
    if (image_alpha < 0) remove();
}

void o_smocar::fields(rt::field_visitor& v) {
    v.real("xscale", xscale);
    v.real("yscale", yscale);
}

// ---------------------------------------------------------------- spawners

void road_spawner::on_create() { path_start(p_road_route.id(), route_speed, rt::path_end::reverse, true); }

void cre_obj_scroll::on_create() {
    road_spawner::on_create();
    set_timer(tree_timer, 100);
    set_timer(barrel_timer, 250);
    set_timer(walker_timer, 20);
}

// Each timer is set again first; a rider that falls due in a pause is not made at all.
void cre_obj_scroll::on_timer(int index) {
    rt::random& rng = w().rng();
    switch (index) {
        case tree_timer:
            // A timer fires once, so without this line no second tree would come. The tree starts
            // wherever the spawner is on its route.
            set_timer(tree_timer, 20 + rng.below(20));
            if (!core::paused(w())) create(t_arbre_scroll, x, y);
            break;
        case barrel_timer:
            set_timer(barrel_timer, 10 + rng.below(20));
            if (!core::paused(w())) create(t_barrel_scroll, x, y);
            break;
        case walker_timer: {
            set_timer(walker_timer, 5 + rng.below(10));
            if (core::paused(w())) break;
            // Rounded to the nearest whole number: 1.4 makes one walker, 1.6 two and 2.6 three.
            const int group = static_cast<int>(std::lround(1 + rng.below(2)));
            // The group starts on one spot; on contact push_off sends them much the same way, and
            // its random degrees draw them apart.
            for (int i = 0; i < group; ++i) create(t_zomb_scroll, x, y);
            break;
        }
        default: break;
    }
}

void cre_obj_scroll2::on_create() {
    road_spawner::on_create();
    set_timer(trash_timer, 20);
}

void cre_obj_scroll2::on_timer(int index) {
    if (index != trash_timer) return;
    set_timer(trash_timer, 20 + w().rng().below(20));
    if (!core::paused(w())) create(t_trash, x, y);
}

// ---------------------------------------------------------------- rain

void o_rainscroll_gen::on_create() {
    w().sound().set_gain(a_snd_rain.id(), rain_gain);
    w().sound().play(a_snd_rain.id(), rain_priority, true);
    set_timer(drop_timer, 2);
}

// Drops keep coming during a pause; they fall on a road that stands still.
void o_rainscroll_gen::on_timer(int index) {
    if (index != drop_timer) return;
    set_timer(drop_timer, drop_every);
    const rt::view_state& v = w().view();
    // Eight drops come every 10 frames and each lives 14, so at most two batches are in the air.
    for (int i = 0; i < drops; ++i) {
        const double dx = w().visual_rng().range(v.x - margin, v.x + v.w + margin);
        // The margin lets drops start above the view: while one falls, the road can carry its spot
        // 14 times 20, or 280 px, down into sight.
        const double dy = w().visual_rng().range(v.y - margin, v.y + v.h + margin);
        w().create(t_o_rain_scroll, dx, dy);
    }
}

void o_rainscroll_gen::on_room_end() { w().sound().stop(a_snd_rain.id()); }

void o_rain_scroll::on_step() {
    // From 40 at 3 a step, the height is 1 after 13 steps and -2 after the 14th, which removes the
    // drop.
    height -= fall;
    y += road_speed(w());
    if (height <= 0) remove();
}

void o_rain_scroll::on_destroy() { w().create(t_o_rain_splashroll, x, y); }

// Seen from above the view's centre, a drop high up stands out from its spot as far as it is off
// the centre; it closes in as it falls.
void o_rain_scroll::on_draw(rt::canvas& c) {
    const rt::view_state& v = w().view();
    // Both are 0 at the view's centre and 1 or -1 at its edges. The offset grows with the square
    // of the height: at the right edge a height of 40 draws from 1600 to 1764 px out, a height of
    // 1 from 1 to 9.
    const double vx = (x - v.center_x()) / (v.w / 2), vy = (y - v.center_y()) / (v.h / 2);
    const double h = height, h2 = height + 2;
    c.set_colour(grey);
    c.set_alpha(opacity);
    c.line(x + vx * h * h, y + vy * h * h, x + vx * h2 * h2, y + vy * h2 * h2, width);
    c.set_colour(rt::c_white);
    c.set_alpha(1);
}

void o_rain_splashroll::on_create() {
    set_sprite(s_rain_splash.id());
    image_speed = splash_speed;
    image_angle = w().visual_rng().below(360);
}

void o_rain_splashroll::on_step() { y += road_speed(w()); }

}  // namespace story
