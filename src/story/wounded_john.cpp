#include "story/wounded_john.hpp"

#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "story/road.hpp"
#include "units/spray.hpp"

namespace story {

namespace {
const rt::type_ref t_zone_ofdeath{"zone_ofdeath"};
const rt::type_ref t_debris_wall{"debris_wall"};
const rt::type_ref t_jhonn{"jhonn"};
const rt::type_ref t_blood{"blood"};
const rt::type_ref t_bloodbeam{"bloodbeam"};
const rt::type_ref t_splash{"splash"};
const rt::sprite_ref s_creep{"spr_johnn_creep"};

constexpr int trail_drops = 3;
constexpr double on_the_floor = 50;  // under the living, over the stains
}  // namespace

void o_johnn_creep::on_create() {
    set_sprite(s_creep.id());
    image_speed = speed;
    depth = on_the_floor;
    set_timer(trail_timer, first_trail);
    set_timer(end_timer, lasts);
}

// He crawls on through a pause: the players' game stops, his dying does not.
void o_johnn_creep::on_step() {
    rt::world& wd = w();
    rt::actor* target = wd.nearest(t_zone_ofdeath, x, y);
    if (!target) return;
    wd.potential_step(*this, target->x, target->y, crawl, t_debris_wall);
    image_angle = rt::point_direction(x, y, target->x, target->y) - art_turn;
    if (rt::world::gap(*this, *target) <= arrived) remove();
}

void o_johnn_creep::on_timer(int index) {
    if (index == trail_timer) {
        set_timer(trail_timer, trail_every);
        units::spray(*this, t_blood.id(), trail_drops, units::spray_form::death);
        create(t_bloodbeam, x, y);
        create(t_splash, x, y);
    } else if (index == end_timer) {
        remove();
    }
}

// Rubble he runs into pushes him back the way a road rider is pushed aside.
void o_johnn_creep::on_collision(rt::type_id with, rt::actor& other) {
    if (with == t_debris_wall) push_off(*this, other);
}

void o_johnn_creep::on_destroy() { w().create(t_jhonn, x, y); }

}  // namespace story
