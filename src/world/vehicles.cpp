/*
 * Runs two families of machine on self-renewing timers. A helicopter's start() arms the wash
 * timer; each step then turns the rotor, calls the fly() hook, which does nothing unless
 * overridden, and shakes the cameras. An army vehicle's timer runs from creation and makes smoke
 * only while destroy is 1.
 */
#include "world/vehicles.hpp"

#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "world/links.hpp"

namespace world {

namespace {
const rt::sprite_ref s_helico{"spr_helico"};
const rt::sprite_ref s_rotor{"sprite354"};
const rt::sprite_ref s_car_army{"spr_car_army"};
const rt::sprite_ref s_minigun{"spr_minigun_car"};
const rt::sprite_ref s_car_army_nowap{"spr_car_army_nowap"};
const rt::sound_ref helicosnd{"helicosnd"};

const rt::type_ref t_onde_helico{"onde_helico"};
const rt::type_ref t_o_smoke{"o_smoke"};

constexpr double wash_period = 10;
constexpr double rotor_turn = -50;
constexpr double flight_step = 8;
constexpr double climb_until = 88, climb_turn = 0.8;
constexpr double helicopter_shake = 5;
constexpr double helicopter_scale = 1.2;
constexpr int rotor_priority = 5;
constexpr double smoke_period = 5;
}  // namespace

// ---------------------------------------------------------------- helicopters

void helicopter::start() {
    set_sprite(s_helico.id());
    image_speed = 0;
    image_xscale = image_yscale = helicopter_scale;
    // Lower depths draw nearer the viewer.
    depth = -110;  // over the trees: it flies
    rotative = 0;
    set_timer(wash_timer, wash_period);
}

void helicopter::on_timer(int index) {
    if (index != wash_timer) return;
    // The handler sets the timer again itself; without this line there would be a single wash.
    set_timer(wash_timer, wash_period);
    create(t_onde_helico, x, y);
}

void helicopter::on_step() {
    rotative += rotor_turn;
    fly();
    shake_cameras(w(), helicopter_shake);
}

void helicopter::on_draw(rt::canvas& c) {
    draw_self(c);
    // The rotor is drawn after the body so it lies on top, and at its own angle, so it spins
    // whichever way the body points.
    c.sprite(s_rotor.id(), 0, x, y, helicopter_scale, helicopter_scale, rotative, rt::c_white, 1);
}

void o_helico::on_create() {
    start();
    rt::audio& a = w().sound();
    a.set_gain(helicosnd.id(), 0.5);
    a.play(helicosnd.id(), rotor_priority, true);
}

void o_helico::fly() {
    x -= flight_step;
    // From an angle of 0, about 110 steps of 0.8 reach 88, by which time the machine has moved 880
    // pixels left. After that the angle holds.
    if (image_angle < climb_until) image_angle += climb_turn;
}

void o_helico::on_outside_room() {
    // The sound is started as a loop, so it has to be stopped on both ways out: here and at the
    // room's end.
    w().sound().stop(helicosnd.id());
    remove();
}

void o_helico::on_room_end() { w().sound().stop(helicosnd.id()); }

void o_helictrailer::on_create() { start(); }

// ---------------------------------------------------------------- army vehicles

void army_vehicle::start(int sprite) {
    set_sprite(sprite);
    image_speed = 0;
    destroy = 0;
    set_timer(smoke_timer, smoke_period);
}

void army_vehicle::on_timer(int index) {
    if (index != smoke_timer) return;
    // Renewed before the wreck test, so a vehicle marked wrecked later still starts to smoke
    // within 5 frames.
    set_timer(smoke_timer, smoke_period);
    if (!rt::approx(destroy, 1)) return;
    rt::random& r = w().rng();
    const double dx = r.choose({-50.0, -25.0, 0.0, 25.0, 50.0});
    const double dy = r.choose({-100.0, -90.0, -80.0, -70.0, -60.0, -50.0});
    create(t_o_smoke, x + dx, y + dy);
}

void car_army::on_create() { start(s_car_army.id()); }

void car_army::on_draw(rt::canvas& c) {
    draw_self(c);
    c.sprite(s_minigun.id(), 0, x, y, 1, 1, image_angle, rt::c_white, 1);
}

void car_army_nowap::on_create() { start(s_car_army_nowap.id()); }

}  // namespace world
