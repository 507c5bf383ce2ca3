/*
 * Gives the two flashes their look and leaves their timing to `cover`; the alarm repeats because
 * `on_destroy` creates a successor.
 */
#include "screens/flashes.hpp"

#include "core/sound.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"

namespace screens {

namespace {
const rt::type_ref t_alarm_flash{"alarm_flash"};
const rt::sound_ref alarmsnd{"alarmsnd"};
constexpr rt::colour alarm_red = rt::make_colour(255, 0, 0);
constexpr double siren_gain = 0.2;
constexpr int siren_priority = 5;
}  // namespace

void explo_flash::on_create() {
    // The base call loads the opening opacity. Without it `alpha` would stay at 0, and the first
    // update would remove the flash before it showed anything.
    cover::on_create();
    depth = -1000;  // over everything in the room
}

void explo_flash::on_draw(rt::canvas& c) {
    draw_rect(c, rt::c_white, -20, -20, w().room_width() + 40, w().room_height() + 40);
}

void alarm_flash::on_create() {
    cover::on_create();
    core::play_unless_playing(w().sound(), alarmsnd.id(), 1, siren_gain, siren_priority);
}

void alarm_flash::on_destroy() { w().create(t_alarm_flash, 0, 0); }

void alarm_flash::on_overlay_begin(rt::canvas& c) { draw_rect(c, alarm_red, -5, -5, 1285, 725); }

}  // namespace screens
