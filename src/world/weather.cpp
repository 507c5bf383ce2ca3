/*
 * Makes rain from short-lived drops and, for the storm, adds lightning on a second timer. A
 * generator scatters drops around the view; each drop counts its height down, removes itself at
 * the ground and leaves a splash from its destroy event. The storm's handlers call the rain's
 * first and then add their own part.
 */
#include "world/weather.hpp"

#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "world/effects.hpp"

namespace world {

namespace {
const rt::type_ref t_o_rain{"o_rain"};
const rt::type_ref t_o_rain_splash{"o_rain_splash"};
const rt::type_ref t_explo_flash{"explo_flash"};
const rt::sound_ref a_snd_rain{"snd_rain"};
const rt::sound_ref a_orage{"orage"};
const rt::sprite_ref s_rain_splash{"spr_rain_splash"};

constexpr double rain_gain = 0.1, thunder_gain = 0.4;
constexpr int weather_priority = 1;
constexpr rt::colour drop_grey = rt::make_colour(128, 128, 128);
}  // namespace

// ---------------------------------------------------------------- generators

void o_rain_gen::on_create() {
    rt::audio& a = w().sound();
    a.set_gain(a_snd_rain.id(), rain_gain);
    a.play(a_snd_rain.id(), weather_priority, true);
    // The first drops come after 2 frames, the later ones at the regular interval.
    set_timer(drop_timer, 2);
}

void o_rain_gen::on_timer(int index) {
    if (index != drop_timer) return;
    set_timer(drop_timer, drop_every);
    // Anywhere over the view and a margin around it, so the streaks that start off screen and
    // fall into it are there too.
    const rt::view_state& v = w().view();
    rt::random& r = w().visual_rng();
    for (int i = 0; i < drops_; ++i) {
        // With a margin of 200 and a view 800 wide, x runs from 200 left of the view to 200 past
        // its right side.
        const double x = v.x - edge + r.below(v.w + 2 * edge);
        const double y = v.y - edge + r.below(v.h + 2 * edge);
        create(t_o_rain, x, y);
    }
}

void o_rain_gen::on_room_end() { w().sound().stop(a_snd_rain.id()); }

void o_rain_gen::fields(rt::field_visitor& v) { v.real("edge", edge); }

void o_rain_gen_temp::on_create() {
    o_rain_gen::on_create();
    set_timer(lightning_timer, w().visual_rng().below(600));
}

void o_rain_gen_temp::on_timer(int index) {
    // Must run for every index: the base handler renews the drop timer and ignores the lightning
    // one.
    o_rain_gen::on_timer(index);
    if (index != lightning_timer) return;
    rt::random& r = w().visual_rng();
    set_timer(lightning_timer, 300 + r.below(800));
    create(t_explo_flash, 0, 0);
    rt::audio& a = w().sound();
    a.set_pitch(a_orage.id(), r.choose({0.97, 1.0, 1.03}));
    a.set_gain(a_orage.id(), thunder_gain);
    a.play(a_orage.id(), weather_priority, false);
}

// ---------------------------------------------------------------- drops

void o_rain::on_create() {
    depth = depth::rain;
    height = 40;
}

void o_rain::on_step() {
    height -= 2;
    // From 40, at 2 a step, a drop lasts 20 steps.
    if (rt::approx_le(height, 0)) remove();
}

void o_rain::on_destroy() { create(t_o_rain_splash, x, y); }

void o_rain::on_draw(rt::canvas& c) {
    const rt::view_state& v = w().view();
    // The offset from the view's centre, scaled to -1 at one edge and 1 at the other.
    const double vx = (x - v.center_x()) / (v.w / 2), vy = (y - v.center_y()) / (v.h / 2);
    // The streak's ends are 4 * height + 4 apart per unit of offset: 1600 to 1764 at height 40,
    // only 4 to 16 at height 2. It shortens and closes on the ground point as the drop falls.
    const double near = height * height, far = (height + 2) * (height + 2);
    c.set_colour(drop_grey);
    c.set_alpha(0.9);
    c.line(x + vx * near, y + vy * near, x + vx * far, y + vy * far, 4);
    // Puts colour and alpha back so the next drawing is not tinted.
    c.set_colour(rt::c_white);
    c.set_alpha(1);
}

void o_rain::fields(rt::field_visitor& v) { v.real("height", height); }

void o_rain_splash::on_create() {
    set_sprite(s_rain_splash.id());
    depth = depth::rain;
    image_angle = w().visual_rng().below(360);
    image_speed = 0.5;
}

}  // namespace world
